#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Files.h"
#include "engine/Random.h"
#include "engine/TemporaryFolder.h"
#include "shell/SaveFile.h"

namespace tumbrix {
namespace {

/// Differs from the next one at both ends of the file.
GameData numbered(int pNumber) {
    GameData data;
    data.sr_runningScore = data.sr_numStars.back() = pNumber;
    return data;
}

/// Saves one record after another, with a byte into the pipe before each, on the game's writing thread.
/// Each save is waited for, so that no save is folded into the next and the byte counts the saves begun.
[[noreturn]] void saveForEver(const std::filesystem::path& pFolder, int pNumber, int pPipe) {
    engine::ThreadedFileWriter writer;
    const SaveFile file(pFolder, writer);
    while (::write(pPipe, "s", 1) == 1) {
        file.save(numbered(++pNumber));
        writer.finish();
    }
    ::_exit(1);
}

TEST(KilledSave, LeavesTheOldFileOrTheNewOne) {
    const engine::TemporaryFolder folder;
    engine::replaceFile(folder.path() / "savedata.dat", encodeGameData(numbered(0)));
    engine::Random random(1);
    int stored = 0;

    for (int kill = 0; kill < 1000; ++kill) {
        std::array<int, 2> pipe{};
        ASSERT_EQ(::pipe(pipe.data()), 0);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) saveForEver(folder.path(), stored, pipe[1]);
        ::close(pipe[1]);

        char byte = 0;
        int lastBegun = stored + static_cast<int>(::read(pipe[0], &byte, 1));
        std::this_thread::sleep_for(std::chrono::microseconds(random.below(3000)));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        while (::read(pipe[0], &byte, 1) == 1) ++lastBegun;
        ::close(pipe[0]);

        const GameData found = decodeGameData(engine::readFile(folder.path() / "savedata.dat"));
        ASSERT_TRUE(found == numbered(lastBegun) || found == numbered(lastBegun - 1)) << "kill " << kill;
        stored = found.sr_runningScore;
    }
    EXPECT_GT(stored, 0) << "no save was ever finished";
}

}  // namespace
}  // namespace tumbrix
