/*
 * Plays short levels to their end and checks the results dialog that follows: its texts, where its
 * buttons lead, and how its letters, stars and buttons move. play() starts a level in the
 * fixture's world and stops as the dialog appears, so frame counts in the tests begin there. The
 * world keeps its progress from one play to the next, and tests that play more than once rely on
 * that or allow for it. A group of tests goes back to the intro with the dialog still open, where
 * its buttons must go on working.
 */
#include <gmock/gmock.h>

#include "menus/Texts.h"
#include "shell/CameraPlacement.h"
#include "support/Dialogs.h"
#include "support/Playground.h"

namespace tumbrix {
namespace {

using testing::ElementsAre;

constexpr const char* LEVEL_READY = InGameMasterScript::LEVEL_READY_LOG;

// With no spin the ball falls straight down column 4.
TestLevel winning() {
    // Both stars lie on the way from the entry at 12 to the exit at 4, so the play ends won with
    // two of three stars.
    return TestLevel().entry({4, 12}).put({4, 10}, tile::STAR_RED).put({4, 8}, tile::STAR_BLUE).exit({4, 4});
}
// Has no star and no exit, only the bomb that ends the play.
TestLevel losing() { return TestLevel().put({4, 4}, tile::BOMB); }

class Results : public testing::Test {
protected:
    /// Stops in the dialog's first frame.
    Driver& play(const TestLevel& pMap, DriverOptions pOptions = {}) {
        Driver& game = mWorld.startOn(pMap, std::move(pOptions));
        // Sets the play going. The dialog comes up without further touches.
        game.tap({0, -5});
        EXPECT_TRUE(game.until("Creating and showing PlayOver Dialog"));
        return game;
    }

    Playground mWorld;
};

TEST_F(Results, TheTextTellsHowThePlayEndedAndWhatIsOpen) {
    const struct {
        int level;
        TestLevel map;
        std::vector<const char*> keys;
        const char* next;
    } plays[] = {
        {1, losing(), {"gameovermainnexttime"}, "gameovernextlocked"},
        {1, winning(), {"gameovermainWelldone", "gameovermainnextavailable"}, "gameoverplaynext"},
        {1, losing(), {"gameovermainnexttime", "gameovermainnextavailable"}, "gameoverplaynext"},
        {15, losing(), {"gameovermainnexttime", "gameovermainnextavailable"}, "gameoverplaynext"},
        {15,
         winning(),
         {"gameovermainWelldone", "gameovermaingamecompletel1", "gameovermaingamecompletel2"},
         "gameoverplaynext"},
    };
    for (const auto& [level, map, keys, next] : plays) {
        Driver& game = play(map, {.level = level});
        std::string body;
        // Paragraphs are parted by an empty line, and the invitation to choose comes last with
        // none after it.
        for (const char* key : keys) body += localText(key) + "\n\n";
        EXPECT_EQ(textOf(game, "MainBodyText"), body + localText("gameovermainnchooseoption"));
        EXPECT_EQ(textOf(game, "NextText"), localText(next));
    }
}

TEST_F(Results, EachButtonLeadsToItsArea) {
    // The last case wraps round: after level 15 comes level 1.
    const std::tuple<int, const char*, int> cases[] = {{3, "QuitToIntroButton", INTRO},
                                                       {3, "ReplayButton", 3},
                                                       {3, "NextLevelButton", 4},
                                                       {15, "NextLevelButton", 1}};
    for (const auto& [level, button, area] : cases) {
        SCOPED_TRACE(button);
        Driver& game = play(winning(), {.shuffle = 5, .level = level});
        game.wait(1);
        tapButton(game, button);
        EXPECT_FALSE(isDialogOpen(game));
        // The intro and a level announce themselves with different log lines, so the area decides
        // which one to wait for.
        EXPECT_TRUE(game.until(area == INTRO ? "Intro Appearing" : LEVEL_READY, 300));
        EXPECT_EQ(hub().GetGameControllerScript().GetCurrentGameArea(), area);
    }
}

TEST_F(Results, ALockedNextLevelHasNoButton) {
    Driver& game = play(losing());
    tapButton(game, "NextLevelButton");
    // Gives a wrongly accepted tap time to take effect: the dialog must still be in front
    // afterwards and level 2 still locked.
    game.wait(60);
    EXPECT_FALSE(frontDialog(game).widget("NextLevelSign").active);
    EXPECT_EQ(frontDialog(game).widget("NextLevelBaseImage").image, 5);
    EXPECT_TRUE(hub().progress().IsLevelLocked(2));
}

TEST_F(Results, QuitAfterTheBackKeyLeavesAnIntroThatStillStartsLevels) {
    // Quits just after the intro begins to appear, during its appearing, and long after it.
    for (const int framesOnIntro : {1, 30, 120}) {
        SCOPED_TRACE(framesOnIntro);
        Driver& game = play(losing());
        game.back();
        ASSERT_TRUE(game.until("Intro Appearing", 300));
        game.wait(framesOnIntro);
        tapButton(game, "QuitToIntroButton");
        ASSERT_TRUE(game.until("Intro Appearing", 300));
        EXPECT_FALSE(isDialogOpen(game));

        // Lets the intro settle before its play button is pressed, which shows that quitting over
        // it did no harm.
        game.wait(70);
        pressOption(game, OtherOptionItemScript::PLAY_CURRENT_LEVEL);
        EXPECT_TRUE(game.until(LEVEL_READY, 300));
    }
}

TEST_F(Results, LeftOverTheIntroTheyGiveWayToANewPlay) {
    Driver& game = play(losing());
    game.back();
    ASSERT_TRUE(game.until("Intro Appearing", 300));
    game.wait(70);
    // Without this, the check after the new level has started would pass even if the back key had
    // closed the dialog.
    ASSERT_TRUE(isDialogOpen(game));

    pressOption(game, OtherOptionItemScript::PLAY_CURRENT_LEVEL);
    ASSERT_TRUE(game.until(LEVEL_READY, 300));
    EXPECT_FALSE(isDialogOpen(game));
    // The new play has to reach results of its own, though older ones were still open when it was
    // started.
    game.tap({0, -5});
    EXPECT_TRUE(game.until("Creating and showing PlayOver Dialog", 600));
}

TEST_F(Results, LeftOverTheIntroTheyOpenNoLockedLevel) {
    for (const auto& [button, level] : {std::pair{"ReplayButton", 1}, {"NextLevelButton", 2}}) {
        SCOPED_TRACE(button);
        Driver& game = play(winning());
        game.back();
        ASSERT_TRUE(game.until("Intro Appearing", 300));
        // Selects another level behind the dialog. Its buttons must go by the level that was
        // played, 1 or the one after it, and not by this selection, which would lead to 9 or 10.
        hub().progress().SetSelectedLevelNumber(9);

        tapButton(game, button);
        ASSERT_TRUE(game.until(LEVEL_READY, 300));
        EXPECT_EQ(hub().GetGameControllerScript().GetCurrentGameArea(), level);
        EXPECT_TRUE(hub().progress().IsLevelLocked(10));
    }
}

TEST_F(Results, ThePanelIsClearOfTheQuitButtonOnEveryScreen) {
    for (const engine::PixelSize size :
         {engine::PixelSize{1080, 1920}, {1080, 2400}, {1536, 2048}, {500, 700}}) {
        Driver& game = play(losing(), {.size = size});
        const engine::Sprite& quit = game.scene().findAll<InGameUIItemScript>().front()->sprite();
        // The quit button has to be in the upper half, because the panel is compared with its
        // lower edge.
        ASSERT_GT(quit.position().y, 0);
        engine::Canvas& dialog = frontDialog(game);
        // The panel is measured on the canvas and the sprite in the world, so the panel's top is
        // first turned into screen units.
        EXPECT_LT(screen().toScreenUnits(dialog.areaOf(dialog.widget("panel")).max).y,
                  quit.position().y - quit.size().y / 2);
    }
}

/// The half seconds, counted from 0, in which each widget swells to its largest.
std::vector<std::vector<int>> pulsesOf(Driver& pGame, const std::vector<std::string>& pWidgets, int pFrames) {
    std::vector<std::vector<int>> pulses(pWidgets.size());
    // Looks before it waits, so frame 0 is the frame in which the caller stopped. The game is
    // pFrames further on when this returns.
    for (int frame = 0; frame < pFrames; ++frame, pGame.wait(1)) {
        for (std::size_t i = 0; i < pWidgets.size(); ++i) {
            // Just below the peak, so that rounding does not hide it.
            const bool isLargest = frontDialog(pGame).widget(pWidgets[i]).scale > 1.249f;
            // Frames 30 to 59 all give 1. A peak that lasts for several frames of one half second
            // is noted once.
            if (isLargest && !std::ranges::count(pulses[i], frame / 30)) pulses[i].push_back(frame / 30);
        }
    }
    return pulses;
}

TEST_F(Results, ThePulseRunsAlongGameAndBackAlongOver) {
    Driver& game = play(losing());
    EXPECT_FALSE(frontDialog(game).widget("FinishedStar1Script").active);
    std::vector<std::string> letters;
    // The order of the pulse: along GAME from the left, then along OVER from its last letter to
    // its first.
    for (const char* letter : {"GameG", "GameA", "GameM", "GameE", "OverR", "OverE", "OverV", "OverO"})
        letters.push_back(fmt::format("Finished{}Script", letter));
    // 360 frames are the half seconds 0 to 11. The first letter swells at 1 and again at 11, so a
    // round takes five seconds, and the second round of the others lies beyond the end.
    const std::vector<std::vector<int>> expected{{1, 11}, {2}, {3}, {4}, {5}, {6}, {7}, {8}};
    EXPECT_EQ(pulsesOf(game, letters, 360), expected);
}

TEST_F(Results, TheStarsShowTheCountAndTurnAndPulseOutOfStep) {
    Driver& game = play(winning());
    engine::Canvas& dialog = frontDialog(game);
    EXPECT_FALSE(dialog.widget("FinishedGameGScript").active);
    const std::vector<std::string> stars{"FinishedStar1Script", "FinishedStar2Script", "FinishedStar3Script"};
    // Reads one field of all three stars, given as a pointer to a member, so that images and
    // rotations can be compared in the same way.
    const auto each = [&](auto field) {
        return std::array{dialog.widget(stars[0]).*field, dialog.widget(stars[1]).*field,
                          dialog.widget(stars[2]).*field};
    };
    // The two collected stars show image 0 and the missing one image 1.
    EXPECT_THAT(each(&engine::Widget::image), ElementsAre(0, 0, 1));

    game.wait(9);
    EXPECT_THAT(each(&engine::Widget::rotation),
                testing::Pointwise(testing::FloatNear(0.01f), {30, 210, 270}));
    // Half seconds count from here, nine frames into the dialog. The third star swells first and
    // the others follow three half seconds apart.
    EXPECT_THAT(pulsesOf(game, stars, 240), ElementsAre(ElementsAre(7), ElementsAre(4), ElementsAre(1)));
}

TEST_F(Results, TheButtonsRunThroughTheirPicturesAndBack) {
    Driver& game = play(winning());
    game.wait(2);
    std::map<std::string, std::string> shown{
        {"ReplayBaseImage", ""}, {"ReplaySign", ""}, {"NextLevelBaseImage", ""}, {"NextLevelSign", ""}};
    // Takes 21 samples six frames apart and adds one digit to each string. This works because the
    // image numbers stay below 10.
    for (int tenth = 0; tenth < 21; ++tenth, game.wait(6)) {
        for (auto& [name, images] : shown) images += std::to_string(frontDialog(game).widget(name).image);
    }
    // The four widgets move together: up from 0 to 4, a stay there, back down to 0, a rest, and
    // the start of the next round with the last digit.
    EXPECT_THAT(shown, testing::Each(testing::Pair(testing::_, "000012344444321000001")));
}

}  // namespace
}  // namespace tumbrix
