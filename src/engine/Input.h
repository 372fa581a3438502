#pragma once

#include <cstdint>
#include <vector>

#include "engine/Vec2.h"

namespace engine {

/// A finger, or the mouse while its primary button is held.
struct Pointer {
    using Id = std::int64_t;
    static constexpr Id MOUSE = -1;

    Id id = 0;
    /// In pixels from the bottom left of the screen.
    Vec2 position;
    /// This is the first frame of the press.
    bool began = false;
};

/// The input as one frame sees it.
struct InputFrame {
    /// The fingers that are down, oldest first; without any, the mouse.
    std::vector<Pointer> pointers;
    /// The presses that have ended since the last frame, where they ended.
    std::vector<Pointer> lifted;
    bool backKeyHeld = false;
    bool backKeyBegan = false;
};

/// Turns events, which come at any time, into frames. A press shorter than a frame is seen for one frame.
class Input {
public:
    Input();

    /// A pointer goes down, or moves if it is down already.
    void press(Pointer::Id pId, Vec2 pPosition);
    void release(Pointer::Id pId);
    void setBackKey(bool pDown);
    /// For when the events that would end the presses will not come.
    void releaseAll();

    void beginFrame();

    const InputFrame& frame() const { return mFrame; }

    /// While input is captured, it all goes to `capturedFrame()`. A press that was down during a capture
    /// never reaches `frame()` again, even if it outlasts the capture.
    void setCaptured(bool pCaptured) { mCaptured = pCaptured; }
    const InputFrame& capturedFrame() const { return mCapturedFrame; }

private:
    struct Press {
        Pointer::Id id;
        Vec2 position;
        bool seen = false;
        bool released = false;
        bool captured = false;
    };

    Press* held(Pointer::Id pId);
    void report(const Press& pPress, bool pFingerIsDown);

    std::vector<Press> mPresses;
    bool mCaptured = false;
    InputFrame mFrame;
    InputFrame mCapturedFrame;
};

}  // namespace engine
