/*
 * Checks that ScriptPlayer turns a script into steps of one game frame, with the same outcome as
 * giving the commands to the Driver directly. The fixture owns the running game; a test starts
 * one, plays a script on it through step() and compares counts of steps and frames, traces, shots
 * or the error thrown. step() answers false once the script has ended.
 */
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Error.h"
#include "engine/Log.h"
#include "levelplay/InGameMasterScript.h"
#include "replay/Driver.h"
#include "replay/ScriptPlayer.h"

namespace tumbrix {
namespace {

using testing::ThrowsMessage;

constexpr const char* READY = InGameMasterScript::LEVEL_READY_LOG;
constexpr const char* LAUNCHED = "GameBall Set to LIVE GAME MODE";

class ScriptPlayerTest : public testing::Test {
protected:
    /// Steps to the end of the script, expecting one frame a step and none after. Answers the steps.
    static int playOut(ScriptPlayer& pPlayer, Driver& pGame) {
        int steps = 0;
        // The count is taken before each step, so the body can see that a true answer came with
        // exactly one more frame.
        for (int frames = pGame.framesRun(); pPlayer.step(); frames = pGame.framesRun()) {
            EXPECT_EQ(pGame.framesRun(), frames + 1) << "step " << steps;
            ++steps;
        }
        const int frames = pGame.framesRun();
        // A finished player must stay finished and leave the game still.
        EXPECT_FALSE(pPlayer.step());
        EXPECT_EQ(pGame.framesRun(), frames);
        return steps;
    }

    /// Level 1, in a game of its own: there is one game at a time.
    Driver& start(std::ostream* pTrace = nullptr) {
        // The old game has to go first, as assigning alone would build the new one while the old
        // still lives. References from an earlier start() are dead from here on.
        mGame.reset();
        mGame = std::make_unique<Driver>(
            DriverOptions{.resources = TEST_RESOURCES_DIR, .level = 1, .trace = pTrace});
        return *mGame;
    }

private:
    // Declared before mGame, so it is destroyed after it and the game's end is silent too.
    const engine::log::ScopedSink mSilence{{}};
    std::unique_ptr<Driver> mGame;
};

TEST_F(ScriptPlayerTest, RunsOneFrameAStepForEveryFrameTheScriptTakes) {
    struct Case {
        const char* script;
        int frames;
    };
    // touch, release and wait 0 take no frame of their own, so the last script takes 2 + 0 + 1 =
    // 3.
    for (const auto [text, frames] : {Case{"", 0},
                                      {"touch 1 -5\nrelease\nwait 0\n# a remark", 0},
                                      {"wait 3", 3},
                                      {"touch 0 -5\nwait 2\nrelease\nwait 0\nwait 1", 3}}) {
        Driver& game = start();
        const Script script(text, "case");
        ScriptPlayer player(script, game);
        EXPECT_EQ(playOut(player, game), frames) << text;
    }
}

TEST_F(ScriptPlayerTest, PlaysARouteAsTheDriverPlaysItsCommands) {
    const Script script(
        fmt::format("until {}\nwait 15\ntouch -4.9 -5\nuntil {}\nwait 25\ntouch 2.4 -5\nwait 40\n"
                    "release\nwait 10",
                    READY, LAUNCHED),
        "route");
    std::stringstream stepwise;
    Driver& game = start(&stepwise);
    ScriptPlayer player(script, game);
    const int steps = playOut(player, game);

    std::stringstream byHand;
    Driver& other = start(&byHand);
    // The driver reports a vain wait by its answer, where the player throws.
    ASSERT_TRUE(other.until(READY));
    other.wait(15);
    other.touch({-4.9f, -5});
    ASSERT_TRUE(other.until(LAUNCHED));
    other.wait(25);
    other.touch({2.4f, -5});
    other.wait(40);
    other.release();
    other.wait(10);

    EXPECT_EQ(steps, other.framesRun());
    // Two empty traces would be equal as well.
    EXPECT_NE(stepwise.str(), "");
    EXPECT_EQ(stepwise.str(), byHand.str());
}

TEST_F(ScriptPlayerTest, TakesAShotBetweenFramesOrThrowsWithNothingToTakeIt) {
    const Script script("wait 2\nshot first.png\nwait 1\nshot second.png", "shots");
    Driver& game = start();
    std::vector<std::pair<std::string, int>> shots;
    ScriptPlayer player(script, game,
                        [&](const std::string& file) { shots.emplace_back(file, game.framesRun()); });
    // The second shot follows the last frame, so the step that answers false still has to take it.
    EXPECT_EQ(playOut(player, game), 3);
    EXPECT_EQ(shots, (std::vector<std::pair<std::string, int>>{{"first.png", 2}, {"second.png", 3}}));

    ScriptPlayer blind(script, game);
    EXPECT_TRUE(blind.step());
    EXPECT_TRUE(blind.step());
    EXPECT_THAT([&] { blind.step(); },
                ThrowsMessage<engine::Error>(testing::StrEq("shots:2: this build cannot take a shot")));
}

TEST_F(ScriptPlayerTest, ThrowsWhenAnUntilWaitsInVainAndAtOnceWhenTheGameHasQuit) {
    const Script script("wait 1\nuntil never logged", "vain");
    Driver& game = start();
    ScriptPlayer player(script, game);
    EXPECT_THAT([&] { playOut(player, game); },
                ThrowsMessage<engine::Error>(testing::StrEq("vain:2: \"never logged\" was never logged")));
    // One frame for the wait, then the full patience of until.
    EXPECT_EQ(game.framesRun(), 1 + Driver::PATIENCE_FRAMES);

    // The back key on the intro quits, once the level is requested and left again. No step runs a frame
    // after.
    Driver& quitting = start();
    const Script quit(
        fmt::format("until {}\nback\nuntil Intro Appearing\nwait 5\nback\nwait 3\nuntil never logged", READY),
        "quit");
    ScriptPlayer toQuit(quit, quitting);
    int steps = 0;
    EXPECT_THAT(
        [&] {
            while (toQuit.step()) ++steps;
        },
        ThrowsMessage<engine::Error>(testing::StrEq("quit:7: \"never logged\" was never logged")));
    // The three steps of "wait 3" come after the quit: they still answer true but run no frame.
    EXPECT_EQ(steps, quitting.framesRun() + 3);
    EXPECT_TRUE(quitting.hasQuit());
}

}  // namespace
}  // namespace tumbrix
