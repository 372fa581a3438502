// The game's own fifteen levels. When one of these fails after a change, scripts/prove.sh is the next step.

#include <set>

#include <gtest/gtest.h>

#include "engine/FrameTime.h"
#include "engine/Log.h"
#include "solve/AimlessPlay.h"
#include "solve/RealGame.h"
#include "solve/TextMap.h"

namespace solve {
namespace {

using namespace tumbrix;

const std::filesystem::path ROUTES = std::filesystem::path(TEST_ASSETS_DIR) / "levels";

// Holds one level by its number, with its course and a simulator for it. The members are made in
// this order: the log is silenced before anything loads, and the simulator needs the course.
class Level : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test bodies from running, so they can read the route without
        // checking that it exists.
        if (!exists(routeFile(ROUTES, GetParam()))) GTEST_SKIP() << "no route yet";
    }

    const engine::log::ScopedSink silence{{}};
    const Course course = loadCourse(TEST_RESOURCES_DIR, GetParam());
    Simulator simulator{course};
};

TEST_P(Level, RouteWinsThreeStarsWellAheadOfTheWater) {
    // Plays the route in the game itself, not in the simulator.
    const Replay replay = replayInGame(TEST_RESOURCES_DIR, GetParam(), readRoute(ROUTES, GetParam()));
    EXPECT_TRUE(replay.winsAllStars);
    EXPECT_LT(replay.frames(), course.allowedFrames());
}

TEST_P(Level, RouteCouldBePlayedByHand) {
    using enum Script::Command::Verb;
    const Script route = readRoute(ROUTES, GetParam());
    const auto& commands = route.commands();
    std::set<float> positions;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].verb != TOUCH) continue;
        positions.insert(commands[i].point.x);
        // The command after each touch must last at least 15 frames, which gives a hand time to
        // move. A route that ends in a touch fails too, because at() throws.
        EXPECT_GE(commands.at(i + 1).frames, 15) << "after line " << commands[i].line;
    }
    // A player has to find these places on the slider again, so a route may use no more than
    // seven.
    EXPECT_LE(positions.size(), 7U);
}

TEST_P(Level, HoldingStillNeitherWinsNorKillsAtTheEntry) {
    EXPECT_FALSE(winsByHoldingStill(simulator));
    // With no spin the ball must last until the water takes it, so nothing near the entry may kill
    // it first.
    EXPECT_EQ(holdStill(simulator, 0).play.fate, Fate::SUNK);
}

TEST_P(Level, RandomPlayStaysOutOfTheGroundAndInTheMap) {
    const Replay replay = replayInGame(TEST_RESOURCES_DIR, GetParam(), readRoute(ROUTES, GetParam()));
    std::vector<Moment> starts;
    // Feeds the simulator the spin rates recorded in the game and keeps the moment before each
    // step. These become starting points for random play all along the route.
    for (const float rate : replay.rates) {
        starts.push_back(simulator.now());
        simulator.step(rate);
    }
    // Without this agreement the saved moments would not be ones the game can reach, and the
    // search below would prove nothing.
    ASSERT_EQ(simulator.now().play.fate, Fate::AT_EXIT)
        << "the simulator does not play the route as the game does";

    constexpr int TEN_MINUTES = 10 * 60 * engine::FRAMES_PER_SECOND;
    EXPECT_EQ(listPlaces(findLeaks(simulator, starts, TEN_MINUTES, 0)), "");
}

// The end of a Range is not included, hence the one added to the last level.
INSTANTIATE_TEST_SUITE_P(All, Level, testing::Range(FIRST_LEVEL, LAST_LEVEL + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace solve
