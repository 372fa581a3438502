/*
 * Plays the intro by tapping where its sprites stand and reads the outcome from the pictures
 * shown, the progress, the log and the save file. Each test calls begin() first, which restores
 * the same save and sets the driver that the other helpers use. Two rows of items are involved,
 * the level strip and the other options, and spriteOf() and press() take the row as a template
 * argument.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "menus/IntroMasterScript.h"
#include "support/Playground.h"

namespace tumbrix {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using Strip = IntroLevelSelectItemScript;
using Option = OtherOptionItemScript;

/// Levels 1 to 4 are open, with 3, 2, 1 and no stars; level 4 is selected.
class Intro : public testing::Test {
protected:
    // Writes the save before the start so that the game comes up with it, which also lets a loop
    // call begin() again and meet the same levels. Adverts are turned off whatever the caller
    // passes.
    Driver& begin(DriverOptions pOptions = {}) {
        engine::replaceFile(mWorld.saveFile(), engine::readFile(TEST_DATA_DIR "/savedata.dat"));
        pOptions.adverts = false;
        return *(mGame = &mWorld.startOnIntro(std::move(pOptions)));
    }

    template <typename Item>
    const engine::Sprite& spriteOf(typename Item::ITEM_TYPES pType) const {
        // The item type is used as an index, so findAll() has to return the items in the order of
        // the enum.
        return mGame->scene().findAll<Item>()[pType]->sprite();
    }

    template <typename Item>
    void press(typename Item::ITEM_TYPES pType) const {
        mGame->tap(spriteOf<Item>(pType).position());
        // Slightly longer than the quarter of a second after which a held arrow acts again.
        mGame->wait(16);
    }

    /// Stars or lock, then number or lock, for the previous, selected and next level.
    std::vector<int> levelImages() const {
        const auto items = mGame->scene().findAll<Strip>();
        std::vector<int> images;
        // Items 6 to 8 carry stars or a lock and items 10 to 12 the numbers, taken in turn so that
        // the two images of a level stand together.
        for (const int type : {6, 10, 7, 11, 8, 12})
            images.push_back(imageOf(*items[type], "Prefabs/IntroPrefabs/LevelSelectItem"));
        return images;
    }

    Playground mWorld;
    Driver* mGame = nullptr;
};

TEST_F(Intro, TheStripShowsStarsAndLocksAndItsArrowsWrapRound) {
    begin();
    EXPECT_THAT(levelImages(), ElementsAre(Strip::DESEL_1_STARS, Strip::NUM_00 + 3, Strip::DESEL_0_STARS,
                                           Strip::NUM_00 + 4, Strip::BASE_LOCK, Strip::BASE_LOCK));
    // Three steps back from level 4 select level 1, whose left neighbour is then the locked last
    // level.
    for (int i = 0; i < 3; ++i) press<Strip>(Strip::PREV_BUTTON);
    EXPECT_THAT(levelImages(), ElementsAre(Strip::BASE_LOCK, Strip::BASE_LOCK, Strip::DESEL_3_STARS,
                                           Strip::NUM_00 + 1, Strip::DESEL_2_STARS, Strip::NUM_00 + 2));
    press<Strip>(Strip::PREV_BUTTON);
    // The fourth step wraps from 1 to 15. It is read from the file, which shows that an arrow
    // press is saved too.
    EXPECT_EQ(decodeGameData(engine::readFile(mWorld.saveFile())).sr_selectedLevelNumber, 15);
}

TEST_F(Intro, AHeldArrowGrowsAndActsFourTimesASecondHoweverManyFingersHoldIt) {
    Driver& game = begin();
    const engine::Sprite& arrow = spriteOf<Strip>(Strip::NEXT_BUTTON);
    const float restingScale = arrow.scale().x;
    game.touch(arrow.position(), 0);
    game.touch(arrow.position(), 1);
    // At 60 frames a second the arrow acts every 15 frames, so 55 frames hold four steps, from
    // level 4 to 8. Counting both fingers would go further.
    game.wait(55);
    EXPECT_EQ(hub().progress().GetSelectedLevelNumber(), 8);
    EXPECT_FLOAT_EQ(arrow.scale().x, restingScale * 1.15f);
}

TEST_F(Intro, AnyUnlockedLevelOnTheStripStartsAndSoDoesThePlayButton) {
    // Points of the world: the left, middle and right level of the strip, then the play button.
    // After one step back from 4, the strip shows levels 2, 3 and 4.
    const std::pair<Vec2, int> cases[] = {{{-1.2f, 0}, 2}, {{0, 0.5f}, 3}, {{1.2f, 0}, 4}, {{0, -1.8f}, 3}};
    for (const auto& [point, level] : cases) {
        Driver& game = begin({.size = {1080, 1920}, .shuffle = level});
        press<Strip>(Strip::PREV_BUTTON);
        game.tap(point);
        ASSERT_TRUE(game.until("Map Appearing", 65));
        EXPECT_EQ(hub().GetGameControllerScript().GetCurrentGameArea(), level);
        EXPECT_TRUE(game.scene().findAll<Strip>().empty());
    }
}

TEST_F(Intro, ALockedLevelDoesNotStart) {
    Driver& game = begin();
    // Level 5 is tried in three ways: as the right neighbour, then, once the arrow has selected
    // it, in the middle and with the play button. The one button sound expected below is the
    // arrow's.
    press<Strip>(Strip::NEXT_LEVEL_LOW_LAYER);
    press<Strip>(Strip::NEXT_BUTTON);
    press<Strip>(Strip::CUR_LEVEL_LOW_LAYER);
    press<Option>(Option::PLAY_CURRENT_LEVEL);
    EXPECT_EQ(game.countLogged("PLAY"), 0);
    EXPECT_EQ(mWorld.audio.timesStarted("ButtonPress03"), 1);
    EXPECT_EQ(imageOf(*game.scene().findAll<Option>()[Option::PLAY_CURRENT_LEVEL],
                      "Prefabs/IntroPrefabs/OtherOptionItem"),
              Option::PLAY_LOCKED_BASE_FRAME);
}

TEST_F(Intro, TouchesAreIgnoredUnderADialogAndTheFirstAfterItIsSwallowedByBothRowsInAnyCallOrder) {
    const auto closeInstructions = [this] {
        hub().dialogs().RequestInstructionsOFF();
        mGame->wait(1);
    };
    // Each shuffle runs the scene's calls in another order, so neither row may depend on being
    // called before the other.
    for (std::uint64_t shuffle = 1; shuffle <= 6; ++shuffle) {
        SCOPED_TRACE(shuffle);
        begin({.shuffle = shuffle});
        hub().dialogs().RequestInstructionsON();
        mGame->wait(1);
        press<Strip>(Strip::PREV_BUTTON);
        closeInstructions();
        // The press made under the dialog has changed nothing. The first press after closing still
        // leaves 4, and the second one moves to 3.
        for (const int selected : {4, 3}) {
            press<Strip>(Strip::PREV_BUTTON);
            EXPECT_EQ(hub().progress().GetSelectedLevelNumber(), selected);
        }

        press<Option>(Option::SHOW_INSTRUCTIONS);
        closeInstructions();
        // The same for the row of options: the first press requests nothing and the second opens
        // the instructions again.
        for (const bool requested : {false, true}) {
            press<Option>(Option::SHOW_INSTRUCTIONS);
            EXPECT_EQ(hub().dialogs().HasUserRequestedInstructionsDialog(), requested);
        }
    }
}

TEST_F(Intro, WhateverBringsItBackWhileALevelIsWantedTheIntroLeavesAgain) {
    Driver& game = begin();
    hub().PrepareForNewGame(3, true);
    game.wait(30);
    // Brings the intro back halfway through its leaving, while level 3 is still wanted.
    game.scene().findAll<IntroMasterScript>().front()->StartAppearing();
    EXPECT_TRUE(game.until("Calling Intro Disappear func", 1));
    ASSERT_TRUE(game.until("Map Appearing", 65)) << "or the change to the level would never complete";
    EXPECT_EQ(hub().GetGameControllerScript().GetCurrentGameArea(), 3);
}

TEST_F(Intro, AWaveRunsThroughTheTitleEverySevenSeconds) {
    Driver& game = begin();
    game.wait(50);
    // One string per second and one sign per title piece, with v for a lowered one. The second and
    // the last string are equal because they lie seven seconds apart.
    for (const char* expected :
         {"------", "-v----", "-vv---", "--vv--", "v--vv-", "v---vv", "v----v", "------", "-v----"}) {
        std::string low;
        for (const IntroTitlePiece* piece : game.scene().findAll<IntroTitlePiece>()) {
            // The first piece has a higher limit than the rest, and `low` is empty just while that
            // piece is looked at. After undoing the factor 8 / 6.5, a piece at 3.0 is low if it is
            // the first and not if it is a later one.
            low += piece->sprite().position().y / (8 / 6.5f) < (low.empty() ? 3.75f : 2.75f) ? 'v' : '-';
        }
        EXPECT_EQ(low, expected);
        game.wait(60);
    }
}

}  // namespace
}  // namespace tumbrix
