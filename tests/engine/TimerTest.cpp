/*
 * Checks when a timer ends and how much time it hands on to its next round.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/Timer.h"

namespace engine {
namespace {

using Clock = Timer<std::int64_t>;

// Counts the frame in which advance first says no, so the result is at least 1.
int framesUntilTheEnd(Clock& pClock, std::int64_t pStep) {
    int frames = 1;
    while (pClock.advance(pStep)) ++frames;
    return frames;
}

TEST(Timer, AFrameAddsItsTimeBeforeComparingSoTheOneThatReachesTheTotalIsTheLast) {
    struct Case {
        std::int64_t total;
        int frames;
        std::int64_t overrun;
    };
    // With steps of 16, a total of 50 is passed at 64, in the fourth frame, and carryOver leaves
    // 14. A total of 0 still takes one frame.
    for (const auto [total, frames, overrun] :
         {Case{48, 3, 0}, Case{50, 4, 14}, Case{16, 1, 0}, Case{0, 1, 16}}) {
        SCOPED_TRACE(total);
        Clock clock = Clock::lasting(total);
        EXPECT_EQ(framesUntilTheEnd(clock, 16), frames);
        clock.carryOver();
        EXPECT_EQ(clock.elapsed, overrun);
        EXPECT_EQ(clock.total, total);
    }
}

}  // namespace
}  // namespace engine
