#include "engine/FramePacer.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

/// The game's speed may be one part in so many off, for the sake of an even picture.
constexpr int TOLERANCE = 50;

}  // namespace

int FramePacer::takeOwedFrames(Clock::time_point pNow) {
    if (pNow < mDue) return 0;
    const auto owed = (pNow - mDue) / FRAME + 1;
    mDue += owed * FRAME;
    return static_cast<int>(std::min<Clock::rep>(owed, MOST_FRAMES_AT_ONCE));
}

void FramePacer::followDisplay(Clock::time_point pNow, int pRefreshRate) {
    const int refreshesPerFrame = (pRefreshRate + FRAMES_PER_SECOND / 2) / FRAMES_PER_SECOND;
    const int evenRate = refreshesPerFrame * FRAMES_PER_SECOND;
    if (evenRate <= 0 || std::abs(pRefreshRate - evenRate) * TOLERANCE > evenRate) return;

    // A frame best begins one refresh before it is to be shown. One that is far from that is left to the
    // clock, because a driver may promise to wait for the refresh and not do it.
    const Clock::duration error = pNow + FRAME - FRAME / refreshesPerFrame - mDue;
    if (std::chrono::abs(error) < FRAME / 4) mDue += std::clamp(error, -FRAME / TOLERANCE, FRAME / TOLERANCE);
}

}  // namespace engine
