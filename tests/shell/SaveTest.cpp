/*
 * Checks that progress survives on disk: defaults on a first launch, a file from another writer,
 * numbers out of range, damaged files, a full disk, and saving only when something has changed.
 * The tests usually put a file in place, start the game on it, and then compare what the game
 * reports with what is stored. A file has to be in place before the start, since that is when it
 * is read.
 */
#include <climits>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/FileWriter.h"
#include "engine/Files.h"
#include "engine/TemporaryFolder.h"
#include "support/Playground.h"

namespace tumbrix {
namespace {

namespace fs = std::filesystem;
using engine::readFile;
using engine::replaceFile;

class Save : public testing::Test {
protected:
    // Reads the file itself rather than the running game, so it shows only what was really
    // written.
    GameData stored() const { return decodeGameData(readFile(mWorld.saveFile())); }

    Playground mWorld;
    const std::string mSample = readFile(TEST_DATA_DIR "/savedata.dat");
};

TEST_F(Save, AFirstLaunchWritesTheDefaultsInTheSystemsLanguage) {
    // The last two, a language without a slot and no language at all, fall back to US.
    const std::pair<const char*, LANGUAGES> cases[] = {
        {"pt", PORTUGAL}, {"zh", CHINA}, {"en", US}, {"ko", US}, {"", US}};
    for (const auto& [system, slot] : cases) {
        // Without this the later cases would find the file of the one before and would not be
        // first launches.
        fs::remove(mWorld.saveFile());
        const Driver& game = mWorld.start({.language = system});
        EXPECT_EQ(game.countLogged("NumLaunches = 2"), 1);
        EXPECT_EQ(game.countLogged("Error"), 0);
        EXPECT_EQ(hub().language().GetCurrentLanguageName(), SLOT_LANGUAGES[slot].name);
        EXPECT_EQ(stored().sr_currentLanguageSelection, slot);
    }
    EXPECT_EQ(std::ranges::count(stored().sr_levelLocked, true), 28);
}

TEST_F(Save, AnotherWritersFileLoadsAndOnlyItsLaunchCountChanges) {
    replaceFile(mWorld.saveFile(), mSample);
    mWorld.start();
    Progress& progress = hub().progress();
    EXPECT_EQ(progress.GetSelectedLevelNumber(), 4);
    EXPECT_EQ(progress.GetHighScore(), 1234);
    EXPECT_EQ(hub().language().GetCurrentLanguageName(), "German");
    // Level 1 has three stars, level 2 two, level 3 one and level 4 none.
    for (const int level : {1, 2, 3, 4}) EXPECT_EQ(progress.GetNumStarsCollected(level), 4 - level);
    EXPECT_TRUE(progress.IsLevelUnlocked(4));
    EXPECT_TRUE(progress.IsLevelLocked(5));
    EXPECT_TRUE(progress.HasUserDeniedPersonalisedAds());

    GameData saved = stored();
    EXPECT_EQ(saved.sr_emptyint.front(), 55);
    EXPECT_EQ(saved.sr_emptyint.back(), -19);
    EXPECT_TRUE(saved.sr_emptyBool.back());
    // Checks the count of 8 and then puts it back to 7, so that everything else can be compared
    // byte for byte with the sample.
    EXPECT_EQ(saved.sr_numLaunches--, 8);
    EXPECT_EQ(encodeGameData(saved), mSample);
}

TEST_F(Save, ExtremeNumbersAreBroughtIntoRange) {
    for (const int extreme : {INT_MIN, INT_MAX}) {
        GameData data;
        data.sr_selectedLevelNumber = data.sr_numLaunches = data.sr_currentLanguageSelection =
            data.sr_numStars[2] = extreme;
        data.sr_levelLocked[1] = true;
        replaceFile(mWorld.saveFile(), encodeGameData(data));
        mWorld.start();

        const bool high = extreme > 0;
        Progress& progress = hub().progress();
        // A launch adds one, but the highest number stays where it is instead of overflowing.
        EXPECT_EQ(progress.numLaunches(), high ? INT_MAX : INT_MIN + 1);
        // The order of these calls matters. Next and previous first work from the stored number:
        // INT_MAX has 1 as its next and INT_MAX - 1 as its previous.
        EXPECT_EQ(progress.GetNextLevelNumber(), high ? 1 : INT_MIN + 1) << "taken as stored";
        EXPECT_EQ(progress.GetPreviousLevelNumber(), high ? INT_MAX - 1 : 15);
        // Asking for the selected level brings it into 1 to 15 and keeps the result. From 15 the
        // next wraps to 1 and the previous is 14, while from 1 they are 2 and 15.
        EXPECT_EQ(progress.GetSelectedLevelNumber(), high ? 15 : 1);
        EXPECT_EQ(progress.GetNextLevelNumber(), high ? 1 : 2) << "once clamped";
        EXPECT_EQ(progress.GetPreviousLevelNumber(), high ? 14 : 15);
        EXPECT_EQ(progress.language(), high ? US : BRASIL);
        EXPECT_EQ(progress.GetNumStarsCollected(2), high ? 3 : 0);
        // Level 1 is open even though the file says it is locked.
        EXPECT_TRUE(progress.IsLevelUnlocked(1));
    }
}

TEST_F(Save, EveryTruncationStartsTheGameWithTheDamagedFileKept) {
    const fs::path kept = fs::path(mWorld.saveFile()) += ".damaged";
    // Covers each length from an empty file to one byte short of the whole.
    for (std::size_t size = 0; size < mSample.size(); ++size) {
        replaceFile(mWorld.saveFile(), mSample.substr(0, size));
        const Driver& game = mWorld.start();
        ASSERT_EQ(game.countLogged("Error: The save file"), 1) << size;
        ASSERT_EQ(readFile(kept), mSample.substr(0, size));
        // The game has started over from the defaults, with this launch counted.
        ASSERT_EQ(stored().sr_numLaunches, 2);
        // Frees the name for the next round, as a copy already kept is not overwritten.
        fs::remove(kept);
    }
}

TEST_F(Save, ASecondDamagedFileDoesNotReplaceTheFirst) {
    // An array one entry short still encodes, but it counts as damage when the file is read.
    GameData shortArray;
    shortArray.sr_numStars.pop_back();
    for (const std::string& bytes : {std::string("first"), encodeGameData(shortArray)}) {
        replaceFile(mWorld.saveFile(), bytes);
        mWorld.start();
    }
    EXPECT_EQ(readFile(mWorld.saveFile().string() + ".damaged"), "first");
    EXPECT_EQ(readFile(mWorld.saveFile().string() + ".damaged2"), encodeGameData(shortArray));
}

TEST_F(Save, OnAFullDiskTheOldFileStaysWholeAndTheGameGoesOn) {
    replaceFile(mWorld.saveFile(), mSample);
    // On Linux a write to /dev/full fails for lack of space. The link stands where the new file is
    // written first, so the failure comes before the old file is replaced.
    fs::create_symlink("/dev/full", mWorld.saveFile().string() + ".tmp");
    const Driver& game = mWorld.startOnIntro();
    EXPECT_EQ(game.countLogged("Error: Progress was not saved"), 1);
    EXPECT_EQ(readFile(mWorld.saveFile()), mSample);
    EXPECT_TRUE(hub().IsGameControllerOnIntro());
}

TEST_F(Save, OnlyRealChangesAreSaved) {
    Driver& game = mWorld.start();
    Progress& progress = hub().progress();
    game.clearLog();
    // None of these changes anything: 16, 20 and 30 lie beyond the last level, level 1 is already
    // selected and open, and level 3 has no stars yet.
    progress.SetSelectedLevelNumber(16);
    progress.SetSelectedLevelNumber(1);
    progress.UnlockLevel(20);
    progress.UnlockLevel(1);
    progress.SetNumStarsCollected(30, 2);
    progress.SetNumStarsCollected(3, 0);
    EXPECT_THAT(game.log(), testing::IsEmpty());

    // Going back from level 1 wraps to 15, the first locked level is 2, and 7 beats a high score
    // of 0.
    progress.SelectPreviousLevel();
    progress.UnlockNextLockedLevel();
    progress.AddToRunningScore(7);
    progress.CheckAndTransfer_ScoreToHigh();
    EXPECT_EQ(stored().sr_selectedLevelNumber, 15);
    EXPECT_FALSE(stored().sr_levelLocked[2]);
    EXPECT_EQ(stored().sr_highScore, 7);
}

TEST(SaveOnAThread, AFailureIsLoggedOnTheThreadThatSaves) {
    const engine::TemporaryFolder folder;
    fs::create_symlink("/dev/full", folder.path() / "savedata.dat.tmp");
    std::vector<std::pair<std::thread::id, std::string>> logged;
    // Notes for each line the thread on which it was logged.
    const engine::log::ScopedSink sink([&logged](engine::log::Level pLevel, std::string_view pLine) {
        logged.emplace_back(std::this_thread::get_id(), engine::log::decorated(pLevel, pLine));
    });
    {
        // The log is examined only after this block, when the writer has been destroyed.
        engine::ThreadedFileWriter writer;
        const SaveFile file(folder.path(), writer);
        file.save(GameData());
    }
    ASSERT_EQ(logged.size(), 1);
    EXPECT_EQ(logged[0].first, std::this_thread::get_id());
    EXPECT_THAT(logged[0].second, testing::StartsWith("Error: Progress was not saved: cannot write"));
}

}  // namespace
}  // namespace tumbrix
