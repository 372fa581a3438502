/*
 * Checks a writer that takes files from its caller and puts them on disk from a thread of its own.
 * The first test blocks that thread on a pipe, so the order of events is fixed without sleeping.
 * The second relies on the destructor to finish the work.
 */
#include <array>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/FileWriter.h"
#include "engine/Files.h"
#include "engine/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(ThreadedFileWriter, ReturnsWhileTheDiskIsHeldAndTheNewestBytesLand) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "file";
    const fs::path temporary = fs::path(file) += ".tmp";
    // A pipe in the temporary's place holds the writer as long as it is not read, and then fails its sync.
    ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0);
    // A megabyte is more than a pipe holds by default, so the thread stays stuck in this write
    // until the test reads.
    const std::string large(1 << 20, 'a');

    ThreadedFileWriter writer;
    writer.replace(file, large);
    // Opening a pipe for reading blocks until someone opens it for writing. After this line the
    // first job has begun and the later ones can no longer replace it.
    const int pipe = ::open(temporary.c_str(), O_RDONLY);  // once the writer is in it
    ASSERT_GE(pipe, 0);
    writer.replace(file, "second");
    // Takes the place of "second", which is still waiting and so is never written.
    writer.replace(file, "third");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_THAT(writer.takeFailures(), testing::IsEmpty());

    std::string drained;
    std::array<char, 65536> block{};
    // The read gives 0 once the writer has closed its end.
    for (ssize_t count = 0; (count = ::read(pipe, block.data(), block.size())) > 0;)
        drained.append(block.data(), static_cast<std::size_t>(count));
    ::close(pipe);
    writer.finish();
    EXPECT_EQ(drained, large);
    EXPECT_EQ(readFile(file), "third");
    // The failure is that of the first write, whose sync the pipe refuses; it does not stop the
    // next one. Taking the failures also clears them.
    EXPECT_THAT(writer.takeFailures(), testing::ElementsAre(testing::HasSubstr("cannot write")));
    EXPECT_THAT(writer.takeFailures(), testing::IsEmpty());
}

TEST(ThreadedFileWriter, WritesWhatIsPendingBeforeItGoes) {
    const TemporaryFolder folder;
    {
        // The inner block destroys the writer before the file is read and before the folder goes.
        ThreadedFileWriter writer;
        for (const char* bytes : {"one", "two", "three"}) writer.replace(folder.path() / "file", bytes);
    }
    EXPECT_EQ(readFile(folder.path() / "file"), "three");
}

}  // namespace
}  // namespace engine
