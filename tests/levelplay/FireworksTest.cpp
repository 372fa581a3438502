/*
 * Drops the ball through a column of twelve stars faster than the bursts die away, to check that
 * running out of firework groups costs only the sparks and never the count.
 */
#include <gtest/gtest.h>

#include "levelplay/FireworkElementScript.h"
#include "support/Playground.h"

namespace tumbrix {
namespace {

TEST(Fireworks, AStarCountsEvenWhenNoGroupIsFreeForIt) {
    TestLevel level(9, 40);
    for (int row = 5; row < 17; ++row) level.put({4, row}, tile::STAR_GREEN);
    Playground world;
    Driver& game = world.startOn(level.entry({4, 18}));
    game.touch({0, -5});
    game.wait(90);
    EXPECT_EQ(game.levelPlay().GetNumStarsCollected(), 12);
    // Two of the twelve stars find no group, so ten get their burst.
    EXPECT_EQ(game.countLogged("NO SPARE FIREWORKS"), 2);
    EXPECT_EQ(world.audio.timesStarted("CollectStar3"), 1);
    // Long enough for the last burst to end, after which no spark may be left in the scene.
    game.wait(125);
    EXPECT_TRUE(game.scene().findAll<FireworkElementScript>().empty());
}

}  // namespace
}  // namespace tumbrix
