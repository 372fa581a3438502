/*
 * Tests how the pacer turns elapsed time into a number of frames to run, without real waiting: all
 * times are made up. One test calls it at chosen moments. The others run simulate, which plays the
 * main loop against a display of a given rate and tells how evenly frames met refreshes and how
 * many ran per second. Near a multiple of 60 Hz the pacer should lock to the display, elsewhere
 * follow the clock.
 */
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "engine/FramePacer.h"
#include "engine/Random.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Time = FramePacer::Clock::time_point;

constexpr auto FRAME = FramePacer::FRAME;

// A display as it is and as it is described; the two rates may differ, as when 59.94 is reported
// as 59.
struct Machine {
    double refreshRate;
    /// As the desktop reports it.
    int nominalRate;
    bool waitsForRefresh = true;
};

struct Outcome {
    double framesPerSecond = 0;
    /// How often a picture followed the last after so many refreshes, with so many frames between them.
    std::map<std::pair<long, int>, int> steps;
};

/// The main loop on a made-up clock, with uneven work and late waking. The first seconds are not counted.
Outcome simulate(const Machine& pMachine) {
    constexpr double SETTLING = 20;
    constexpr double MEASURED = 200;
    const auto timeAt = [](double seconds) {
        return Time(std::chrono::nanoseconds(std::llround(seconds * 1e9)));
    };

    Random random(1);
    // The pacer starts 7 ms off the refreshes, which fall on multiples of the period from 0, so it
    // has to find their rhythm itself.
    FramePacer pacer(timeAt(0.007));
    Outcome outcome;
    long lastRefresh = 0;
    for (double now = 0; now < SETTLING + MEASURED;) {
        // Sleeps until the next frame is due, or not at all if that moment has passed; the clock
        // must not run backwards.
        now = std::max(now, std::chrono::duration<double>(pacer.nextFrameDue().time_since_epoch()).count());
        now += random.between(0.00001f, 0.0005f);
        const int frames = pacer.takeOwedFrames(timeAt(now));
        now += random.between(0.0005f, 0.0025f);
        // The first refresh after the work is done. At 60 Hz work ending at 0.020 s gives 1.2,
        // rounded up to refresh 2, and the picture appears at 0.0333 s.
        const long refresh = std::lround(std::ceil(now * pMachine.refreshRate));
        if (pMachine.waitsForRefresh) now = static_cast<double>(refresh) / pMachine.refreshRate;
        // Told after the wait, so that the pacer sees the moment of the refresh and not that of
        // the end of the work.
        pacer.followDisplay(timeAt(now), pMachine.nominalRate);
        if (now > SETTLING) {
            // Adds up to a rate: 12000 frames over the 200 measured seconds give 60.
            outcome.framesPerSecond += frames / MEASURED;
            ++outcome.steps[{refresh - lastRefresh, frames}];
        }
        lastRefresh = refresh;
    }
    return outcome;
}

TEST(FramePacer, OwesWhatTheClockSaysButFourAtMost) {
    const Time start(1s);
    FramePacer pacer(start);
    EXPECT_EQ(pacer.takeOwedFrames(start), 1);
    EXPECT_EQ(pacer.takeOwedFrames(start + FRAME - 1ms), 0);
    // The frame at the start is taken already, so frames 1 to 3 are owed here. The 5 ms left over
    // count towards the fourth, which stays due at 4 * FRAME.
    EXPECT_EQ(pacer.takeOwedFrames(start + 3 * FRAME + 5ms), 3);
    EXPECT_EQ(pacer.nextFrameDue(), start + 4 * FRAME) << "the part of a frame is carried over";

    // An hour is about 216000 frames; running them all would freeze the game, so four run and the
    // others are dropped.
    EXPECT_EQ(pacer.takeOwedFrames(start + 1h), 4);
    EXPECT_EQ(pacer.takeOwedFrames(start + 1h), 0) << "the rest is forgiven";
}

TEST(FramePacer, ShowsEveryFrameEquallyLongNearSixtyHertzOrAMultiple) {
    for (const Machine machine :
         {Machine{60, 60}, {59.94, 59}, {59.94, 60}, {60.3, 60}, {119.88, 120}, {240.1, 240}}) {
        const Outcome outcome = simulate(machine);
        // A single kind of step in 200 seconds means no picture was held longer or shorter than
        // the rest. At 119.88 Hz that step is two refreshes with one frame, at 240.1 Hz four.
        ASSERT_EQ(outcome.steps.size(), 1U) << machine.refreshRate;
        EXPECT_EQ(outcome.steps.begin()->first, std::pair(std::lround(machine.refreshRate / 60), 1));
    }
}

TEST(FramePacer, KeepsToTheClockOnAnyOtherDisplay) {
    // At 144 Hz a frame would last 2.4 refreshes, and at 30 Hz each picture needs two frames, so
    // steps are uneven and only the average is checked. The last two do not wait for the refresh
    // at all.
    for (const Machine machine : {Machine{30, 30},
                                  {50, 50},
                                  {75, 75},
                                  {144, 144},
                                  {165, 165},
                                  {60, 0},
                                  {60, 60, false},
                                  {120, 120, false}}) {
        EXPECT_NEAR(simulate(machine).framesPerSecond, 60, 0.02) << machine.refreshRate;
    }
}

}  // namespace
}  // namespace engine
