/*
 * Checks that sounds out of range are brought into it and that a sound not yet loaded stays
 * silent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Playground.h"

namespace tumbrix {
namespace {

using testing::ElementsAre;
using Start = RecordingAudio::Start;

TEST(Sounds, LoadOneAFrameAndClampTheirNumberAndPitch) {
    Playground world;
    Driver& game = world.start();
    game.wait(34);
    world.audio.started.clear();
    // The first request for 99 starts nothing. One frame later the same number plays the last
    // sound, with pitch 3 cut to 2.
    hub().sounds().PlayOneShotSound(99, 1);
    hub().sounds().PlayOneShotSound(-5, 0.1f);
    game.wait(1);
    hub().sounds().PlayOneShotSound(99, 3);
    hub().sounds().PlayOneShotSound(sound::SPRING, 1.2f);
    EXPECT_THAT(world.audio.started,
                ElementsAre(Start{"ButtonPress02", 0.5f}, Start{"Waterfall", 2}, Start{"Spring", 1.2f}));
}

}  // namespace
}  // namespace tumbrix
