#pragma once

#include <chrono>

#include "engine/FrameTime.h"

namespace engine {

/// Says when the loop runs frames, and how many. It reads no clock of its own.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration FRAME = Clock::duration(std::chrono::seconds(1)) / FRAMES_PER_SECOND;
    /// After a longer hold-up the game loses the time rather than race to catch up.
    static constexpr int MOST_FRAMES_AT_ONCE = 4;

    explicit FramePacer(Clock::time_point pStart) : mDue(pStart) {}

    /// The loop sleeps until then.
    Clock::time_point nextFrameDue() const { return mDue; }

    /// The frames to run now. They count as run.
    int takeOwedFrames(Clock::time_point pNow);

    /// A picture has just gone to a display, in step with its refresh. If that is near the frame rate or a
    /// multiple of it, the frames follow the display, so that none is dropped or shown twice.
    void followDisplay(Clock::time_point pNow, int pRefreshRate);

private:
    Clock::time_point mDue;
};

}  // namespace engine
