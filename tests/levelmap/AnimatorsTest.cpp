/*
 * Checks which tile image is shown at a given time, first by animators on their own and then by
 * cells of a loaded map. Lone animators are handed a clock in milliseconds by expectTimeline. The
 * MapCells tests load a level through begin and move the map's clock one frame at a time with
 * advanceClock. Many of the times lie right before and at a change of image, so a phase that is
 * off by one millisecond is noticed.
 */
#include <set>

#include <gtest/gtest.h>

#include "support/Playground.h"

namespace tumbrix {
namespace {

using namespace tile;
using Timeline = std::vector<std::pair<Millis, TileRef>>;

// The same animator goes through all entries, and its state carries over into a later call, as the
// spring's hit does.
void expectTimeline(auto& pAnimator, const Timeline& pTimeline) {
    for (const auto& [clock, image] : pTimeline) {
        pAnimator.ManualUpdate(clock);
        EXPECT_EQ(pAnimator.getCurTileRef(), image) << "at " << clock;
    }
}

template <typename Member>
void expectTimelineByDefault(const Timeline& pTimeline) {
    Member animator;
    animator.startAnimating(0);
    expectTimeline(animator, pTimeline);
}

// The water has 16 images of 50 ms, 194 to 209, so 799 / 50 = 15 gives 209 and the round starts
// again at 800. A clock before zero shows the first image.
TEST(Animators, FollowTheClockThroughTheirPhases) {
    // clang-format off
    expectTimelineByDefault<Animator_WaterRt_script>({{-60, 194}, {49, 194}, {50, 195}, {799, 209}, {800, 194}});
    expectTimelineByDefault<Animator_Bubbles_Script>({{374, BUBBLES_14}, {375, BUBBLES_15}});
    expectTimelineByDefault<Animator_Electrode_Dn_Script>({
        {499, ELECTRODE_DN_GREEN}, {500, ELECTRODE_DN_ORANGE}, {1499, ELECTRODE_DN_RED},
        {1500, ELECTRODE_DN_POWERED_ON}, {5000, ELECTRODE_DN_GREEN}});
    // The spike comes out in seven images, 8 down to 2, between 1000 and 2000. That is 142.9 ms
    // for each, so image 8 still shows at 1142 and image 7 begins at 1143. It stays out until 2500
    // and then draws back more slowly.
    expectTimelineByDefault<Animator_Spike_Lf_Script>({
        {-1, EMPTY_TILE}, {999, EMPTY_TILE}, {1142, SPIKE_LF_8}, {1143, SPIKE_LF_7}, {1999, SPIKE_LF_2},
        {2000, SPIKE_LF_1}, {2499, SPIKE_LF_1}, {2500, SPIKE_LF_2}, {5999, SPIKE_LF_8}, {6000, EMPTY_TILE}});
    // clang-format on
}

TEST(Animators, SpringsAndCollapsersWaitForAHitOrElseCycle) {
    Animator_Spring_Rt_Script spring;
    spring.startAnimating(0, true);
    expectTimeline(spring, {{1060, SPRING_RT_COMPRESSED}, {7000, SPRING_RT_COMPRESSED}});
    // The hit counts from the clock last given, 7000, so the spring first moves a second later, at
    // 8000.
    spring.triggerAnimation();
    expectTimeline(spring, {{7999, SPRING_RT_COMPRESSED},
                            {8000, SPRING_RT_MIDDLE},
                            {8050, SPRING_RT_EXTENDED},
                            {8150, SPRING_RT_MIDDLE},
                            {9260, SPRING_RT_COMPRESSED}});
    spring.startAnimating(0, false);
    // At 2260 ms after the start a cycling spring is extended, whereas the one that was hit at
    // 7000 lay still again at 9260, just as long after its hit.
    expectTimeline(spring, {{2260, SPRING_RT_EXTENDED}});

    Animator_Collapser_Script collapser;
    collapser.startAnimating(0, false);
    expectTimeline(collapser, {{1399, COLLAPSER_GONE}, {1400, COLLAPSER_STAGE_0}});
    collapser.startAnimating(0, true);
    for (int hit = 0; hit < 9; ++hit) collapser.triggerStep();
    // The hits alone bring it to its end, with the clock still at 0.
    expectTimeline(collapser, {{0, COLLAPSER_GONE}});
}

class MapCells : public testing::Test {
protected:
    // This already advances the clock by one frame, which the tests have to count in.
    void begin(const TestLevel& pLevel) {
        mMap.load(pLevel.data);
        mMap.startClock();
        mMap.advanceClock();
    }

    engine::log::ScopedSink mQuiet{{}};
    engine::Random mRandom{1};
    RecordingSounds mSounds;
    MapState mMap{mRandom, mSounds};
};

TEST_F(MapCells, AnArcSoundsAsItComesOnAndHoldsEachImageForATenthOfASecond) {
    // The arc is off for 1000 ms, and the offset starts it at 975. The frame in begin brings it to
    // about 992, still off, and the next to about 1008, when it comes on.
    begin(TestLevel().put({2, 8}, ELECTRIC_ARC_V1_FD).time(TILE_ELECTRIC_ARC_V, {1000, 4000, 975}));
    EXPECT_EQ(mMap.getAnimatoredTileRef(2, 8, 16), EMPTY_TILE);
    mMap.advanceClock();

    std::set<TileRef> images;
    TileRef previous = EMPTY_TILE;
    for (int query = 0; query < 24; ++query) {
        const TileRef image = mMap.getAnimatoredTileRef(2, 8, 16);
        EXPECT_EQ(TileConstants::getTileType(image), TILE_ELECTRIC_ARC_V);
        // Six frames make a tenth of a second, so the image may change at queries 0, 6, 12 and 18
        // but not between them.
        EXPECT_TRUE(query % 6 == 0 || image == previous) << query;
        images.insert(previous = image);
        mMap.advanceClock();
    }
    EXPECT_GT(images.size(), 1U);
    // The sound belongs to the moment of coming on and must not repeat in the frames that follow.
    EXPECT_EQ(mSounds.played, std::vector<int>{sound::ARC_ON});
}

TEST_F(MapCells, ACellWhoseAnimatorIsNotInUseShowsItsStoredImage) {
    TestLevel level;
    // Animator 0 comes fully out after 1 ms and stays so for a second, so its cell shows
    // SPIKE_UP_1. The count of 99 must not make the cell on animator 1 move.
    level.time(TILE_SPIKE_UP, {0, 1, 1000, 1, 0}).data.animators[familyIndexOf(TILE_SPIKE_UP)].totalActive =
        99;
    begin(level.put({0, 4}, SPIKE_UP_5, 0)
              .put({1, 4}, SPIKE_UP_5, 1)
              .put({2, 4}, SPIKE_UP_5, -1)
              .put({3, 4}, SPIKE_DN_5));
    const TileRef expected[] = {SPIKE_UP_1, SPIKE_UP_5, SPIKE_UP_5, SPIKE_DN_5};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(mMap.getAnimatoredTileRef(column, 4, 0), expected[column]);
    EXPECT_EQ(mMap.getAnimatoredTileRef(9, 3, 0), EMPTY_TILE);
}

TEST_F(MapCells, ALevelsOffsetHoldsWhateverWasPlayedBefore) {
    TestLevel level;
    level.put({2, 4}, ELECTRODE_UP_GREEN);
    begin(level.time(TILE_ELECTRODE_UP, {500, 500, 500, 500, 0}));
    begin(level.time(TILE_ELECTRODE_UP, {500, 500, 500, 500, 1200}));
    // With phases of 500 ms, 1200 and one frame fall into the third, which is red. Starting from
    // the first level's offset of 0 would still show green.
    EXPECT_EQ(mMap.getAnimatoredTileRef(2, 4, 0), ELECTRODE_UP_RED);
}

}  // namespace
}  // namespace tumbrix
