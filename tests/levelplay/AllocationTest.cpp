// A program of its own, because it links the counting allocator.

#include <gtest/gtest.h>

#include "support/CountingAllocator.h"
#include "support/Playground.h"

namespace tumbrix {
namespace {

TEST(Allocation, SteadyPlayMakesNone) {
    // The map is crowded with springs, stars, bubbles, a waterfall, a ledge and arcs, so that many
    // kinds of reaction happen while counting.
    TestLevel level(11, 60);
    for (int column = 0; column < 11; column += 2)
        level.put({column, 4}, tile::SPRING_UP_COMPRESSED).put({column, 11}, tile::STAR_RED);
    level.fillRow(8, tile::BUBBLES_00)
        .fillRow(9, tile::WATERFALL_1PART_ANIM00)
        .fillRow(14, tile::SOIL_LEDGE_CTR);
    level.fillRow(15, tile::ELECTRIC_ARC_H1_FD).time(TILE_ELECTRIC_ARC_H, {500, 500, 0});
    Playground world;
    Driver& game = world.startOn(level);
    // Log lines and the list of started sounds belong to the test's own bookkeeping. Dropping the
    // first and reserving room for the second keeps them out of the count.
    const engine::log::ScopedSink quiet({});
    world.audio.started.reserve(10000);
    game.touch({3, -5});
    // A warm-up, so that whatever is allocated once at the start of play falls before the
    // baseline.
    game.wait(300);

    const std::size_t before = support::allocationsSoFar();
    for (int frame = 0; frame < 1200; ++frame) {
        // In each 50 frames the slider is free for 20 and held for 30, at places from -4 to 4.
        if (frame % 50 == 0) game.release();
        if (frame % 50 == 20) game.touch({static_cast<float>(frame % 9) - 4, -5});
        game.wait(1);
    }
    EXPECT_EQ(support::allocationsSoFar() - before, 0U);
    // Shows that the counter works, since a dead one would also give a difference of 0.
    EXPECT_GT(before, 0U);
    // A play that had ended early would leave little to measure.
    EXPECT_TRUE(game.levelPlay().GetGameBall().isMode_INPLAY());
}

}  // namespace
}  // namespace tumbrix
