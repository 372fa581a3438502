/*
 * Tests the ball's movement at two levels. The first test calls bounceOff alone, with a table of
 * surfaces, normals and spins. The others use the fixture, which steps a real BallPhysicsScript
 * over small maps built for the purpose: load a map, place the ball with init, run some
 * milliseconds, then read its state. Speeds are in cells per second and y points up.
 */
#include <gtest/gtest.h>

#include "support/Playground.h"

namespace tumbrix {
namespace {

using engine::Vec2;

TEST(Bounce, DependsOnTheSurfaceAndTheSpinButNotOnTheFall) {
    struct Case {
        const char* name;
        CollisionType type;
        Vec2 normal;
        Vec2 speed;
        float spin;
        Bounce expected;
    };
    using enum Bounce::Kind;
    // A fall of 1 on grass and of 30 on the collapser both rebound at 14.0125, so the fall does
    // not count. Spin of 540 adds sideways speed on a floor, with its own sign, but leaves the
    // wall case alone: (-3, 2) only has its x turned round.
    const Case cases[] = {
        {"grass", COLLISON_GRASS, {0, 1}, {0, -1}, 0, {{0, 14.0125f}, UP}},
        {"spin", COLLISON_COLLAPSER, {0, 1}, {0, -30}, 540, {{3.1726f, 14.0125f}, UP}},
        {"at the limit", COLLISON_SOIL, {0, 1}, {-30, -1}, -540, {{-3.3897f, 8.1125f}, UP}},
        {"wall", COLLISON_SOIL, {1, 0}, {-3, 2}, 540, {{3, 2}, WALL}},
        {"ceiling", COLLISON_SOIL, {0, -1}, {0, 9}, 540, {{0, -2.75f}, SIDE}},
        {"overhang facing right", COLLISON_SOIL, {1, -1}, {-1, 1}, 0, {{1.3410f, -2.4585f}, SIDE}},
        {"overhang facing left", COLLISON_SOIL, {-1, -1}, {1, 1}, 0, {{-3.1289f, -5.7364f}, SIDE}},
        {"spring on a wall", COLLISON_SPRING, {1, 0}, {-3, 0}, 0, {{14.75f, 0}, SIDE}},
    };
    for (const auto& [name, type, normal, speed, spin, expected] : cases) {
        // A refused bounce becomes a default one, so the case fails in the comparisons below, with
        // its name, instead of throwing here.
        const Bounce bounce =
            bounceOff({{}, {}, type, normalised(normal)}, speed, spin, 2.95f).value_or(Bounce{});
        EXPECT_LT(length(bounce.speed - expected.speed), 0.001f) << name;
        EXPECT_EQ(bounce.kind, expected.kind) << name;
    }
    // Away from the floor, along it or at rest: without speed into the surface there is no bounce.
    for (const Vec2 notInto : {Vec2{3, 0}, Vec2{0, 1}, Vec2{0, 0}})
        EXPECT_FALSE(bounceOff({{}, {}, COLLISON_GRASS, {0, 1}}, notInto, 0, 2.95f));
}

struct Hop {
    float risen = 0;
    float travelled = 0;
    float seconds = 0;
};

class Physics : public testing::Test {
protected:
    void run(int pMillis, BallKind pKind, float pSpin = 0) {
        mBall.ManualUpdate(pMillis, {mMap, mCollideDefs, mEvents, mSounds}, pKind, pSpin);
    }

    /// Drops the ball at full spin and measures from the frame of its first bounce to that of its second.
    Hop hop(BallKind pKind, float pFloorY, float pDrop) {
        // The height of the centre when the ball lies on the floor; both the drop and the rise are
        // measured from it.
        const float restY = pFloorY + BALL_TRAITS[pKind].BALL_IMAGE_WIDTH_IN_SPRITE / 2;
        mBall.init({4.5f, restY + pDrop}, 1);
        while (mBall.state().speed.y <= 0) run(engine::FRAME_MILLIS, pKind, MAX_DEGREES_PER_SEC);

        Hop hop;
        BallState before;
        // In free flight gravity only lowers the vertical speed, so a frame in which it grows must
        // hold the next bounce. Sinking back to the resting height ends the hop as well.
        do {
            before = mBall.state();
            run(engine::FRAME_MILLIS, pKind, MAX_DEGREES_PER_SEC);
            hop.risen = std::max(hop.risen, mBall.state().centre.y - restY);
            // Distance is summed from the speed, since the position wraps at the sides of the map:
            // a beach ball goes over 30 cells in one hop off the spring.
            hop.travelled += before.speed.x * engine::fraction(engine::FRAME_MILLIS, 1000);
            hop.seconds += engine::FRAME_SECONDS;
        } while (mBall.state().speed.y < before.speed.y && mBall.state().centre.y > restY);
        return hop;
    }

    // Must stay above mMap, as mSounds must: members are built in the order of their declaration,
    // and the initialiser of mMap takes both.
    engine::Random mRandom{1};
    RecordingSounds mSounds;
    MapState mMap{mRandom, mSounds};
    MapTileCollideScript mCollideDefs;
    NonReflectEventsScript mEvents;
    BallPhysicsScript mBall;
};

TEST_F(Physics, EveryBallHopsAsTheLevelsExpect) {
    // Each floor tile with the height of its surface. The tiles fill row 3, so a full one ends at
    // 4, while the compressed spring ends at 3.4.
    const std::pair<TileRef, float> floors[] = {
        {tile::GRASS_FLAT_MID, 4}, {tile::SOIL_EDGE_TOP, 4}, {tile::SPRING_UP_COMPRESSED, 3.4f}};
    // For each ball the rise, the distance and the seconds of one hop, on the three floors in the
    // order above.
    const std::pair<BallKind, std::array<Hop, 3>> figures[] = {
        {BALL_BOWLINGBALL, {{{1.82f, 1.68f, 0.55f}, {0.59f, 0.78f, 0.32f}, {4.04f, 6.80f, 0.83f}}}},
        {BALL_VOLLEYBALL, {{{2.20f, 2.04f, 0.67f}, {0.73f, 0.94f, 0.38f}, {4.76f, 7.89f, 0.97f}}}},
        {BALL_BASKETBALL, {{{2.68f, 2.44f, 0.80f}, {0.88f, 1.15f, 0.47f}, {5.90f, 9.78f, 1.20f}}}},
        {BALL_FOOTBALL, {{{3.73f, 3.41f, 1.12f}, {1.24f, 1.59f, 0.65f}, {8.10f, 13.43f, 1.65f}}}},
        {BALL_TENNISBALL, {{{5.42f, 4.93f, 1.62f}, {1.80f, 2.28f, 0.93f}, {11.87f, 19.66f, 2.42f}}}},
        {BALL_BEACHBALL, {{{8.59f, 7.82f, 2.57f}, {2.87f, 3.62f, 1.48f}, {18.68f, 30.76f, 3.78f}}}},
    };
    for (std::size_t floor = 0; floor < std::size(floors); ++floor) {
        mMap.load(TestLevel(27, 40).fillRow(3, floors[floor].first).data);
        for (const auto& [kind, hops] : figures) {
            // A frame's two sub-steps are unequal, and a hop is a frame longer or shorter by the one it
            // starts in. The figures are for one of the two, so several drops are tried.
            float leastError = 1;
            // Starts above the tolerance, so the test fails unless some drop comes close.
            for (const float drop : {0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}) {
                const Hop got = hop(kind, floors[floor].second, drop);
                const Hop& expected = hops[floor];
                // The error of a drop is the worst of its three figures, so one and the same hop
                // has to match in all of them.
                leastError = std::min(leastError, std::max({std::abs(got.risen - expected.risen),
                                                            std::abs(got.travelled - expected.travelled),
                                                            std::abs(got.seconds - expected.seconds)}));
            }
            EXPECT_LE(leastError, 0.05f) << "ball " << kind << " on floor " << floor;
        }
    }
}

TEST_F(Physics, EverySubStepAddsAWholeIncrementAndTheBallWrapsBothWays) {
    mMap.load(TestLevel().data);
    mBall.init({}, 1);
    mBall.setState({{0.01f, 0.01f}, {-10, 0}});
    run(25, BALL_VOLLEYBALL);
    // The 25 ms are covered in three sub-steps, and each takes the full 0.351 off the speed
    // however long it is.
    EXPECT_NEAR(mBall.state().speed.y, 3 * -0.351f, 1e-5f);
    // In 25 ms the ball goes 0.25 to the left, from 0.01 to -0.24, and comes back in on a map 9
    // cells wide at 8.76. Gravity takes it just below 0 as well, so it reappears at the top.
    EXPECT_NEAR(mBall.state().centre.x, 8.76f, 1e-4f);
    EXPECT_GT(mBall.state().centre.y, 29.9f);
}

TEST_F(Physics, InBubblesSpinPushesTheBallSideways) {
    mMap.load(TestLevel().fillRow(10, tile::BUBBLES_00).data);
    mBall.init({4.5f, 10.5f}, 1);
    run(20, BALL_BOWLINGBALL, -540);
    // Two sub-steps make up the 20 ms. In each the negative spin pushes to the left, and the lift
    // of the bubbles outweighs gravity by 0.052.
    EXPECT_LT(length(mBall.state().speed - Vec2{-0.2808f, 0.052f} * 2), 1e-5f);
    // One sound for the whole run, although the ball was in bubbles for both sub-steps.
    EXPECT_EQ(mSounds.played, std::vector<int>{sound::BUBBLES});
}

TEST_F(Physics, ABallHeldAgainstSheerRockInBubblesGathersNoRunawaySpeed) {
    // A shaft of bubbles in column 4 beside a rock face at x = 4.
    TestLevel level;
    for (int row = 5; row < 25; ++row)
        level.put({3, row}, tile::SOIL_EDGE_RIGHT).put({4, row}, tile::BUBBLES_00);
    mMap.load(level.data);
    // Two ring points touch the rock or nearly; spin then pins the ball there, and only the lift is left.
    for (const float offset : {0.0f, 0.01f}) {
        // The ring points nearest the rock lie at 67.5 degrees and reach about 0.924 of the radius
        // to the left. Offset 0 puts them right on the face, 0.01 just clear of it.
        const float radius = BALL_TRAITS[BALL_BOWLINGBALL].BALL_IMAGE_WIDTH_IN_SPRITE / 2;
        mBall.init({4 + radius * engine::sineOfDegrees(67.5f) + offset, 10.5f}, 1);
        float fastest = 0;
        // Thirty seconds give a small gain per frame time to build up, and the peak is kept
        // because a later frame could hide it.
        for (int frame = 0; frame < 30 * engine::FRAMES_PER_SECOND; ++frame) {
            run(engine::FRAME_MILLIS, BALL_BOWLINGBALL, -MAX_DEGREES_PER_SEC);
            fastest = std::max(fastest, length(mBall.state().speed));
        }
        EXPECT_LE(fastest, BallPhysicsScript::FASTEST) << "offset " << offset;
    }
}

}  // namespace
}  // namespace tumbrix
