/*
 * Collects presses as events arrive and sorts them into two frames, the ordinary and the captured
 * one, when `beginFrame` is called. A press stays in the list until a frame has shown it as down
 * and a later one has reported its end. The back key travels the same way under an id of its own.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {
namespace {

/// The back key is kept as one more press, so that it latches and is captured like the others.
constexpr Pointer::Id BACK_KEY = -2;

/// Room for all fingers, so that play does not allocate.
constexpr std::size_t USUAL_PRESSES = 16;

}  // namespace

Input::Input() {
    mPresses.reserve(USUAL_PRESSES);
    mFrame.pointers.reserve(USUAL_PRESSES);
    mFrame.lifted.reserve(USUAL_PRESSES);
}

void Input::press(Pointer::Id pId, Vec2 pPosition) {
    if (Press* press = held(pId)) {
        press->position = pPosition;
    } else {
        // Also reached when an earlier press of this id is released but not yet reported, so two
        // quick taps remain two presses.
        mPresses.push_back({pId, pPosition});
    }
}

void Input::release(Pointer::Id pId) {
    if (Press* press = held(pId)) press->released = true;
}

void Input::setBackKey(bool pDown) { pDown ? press(BACK_KEY, {}) : release(BACK_KEY); }

void Input::releaseAll() {
    for (Press& press : mPresses) press.released = true;
}

void Input::beginFrame() {
    for (InputFrame* frame : {&mFrame, &mCapturedFrame}) {
        frame->pointers.clear();
        frame->lifted.clear();
        frame->backKeyHeld = frame->backKeyBegan = false;
    }
    // A tap that begins and ends between two frames is not over in the first, which shows it as
    // begun. In the second it is seen and released, so it goes to `lifted` and is erased.
    const auto isOver = [](const Press& press) { return press.seen && press.released; };
    const bool fingerIsDown = std::ranges::any_of(mPresses, [&](const Press& press) {
        return press.id != Pointer::MOUSE && press.id != BACK_KEY && !isOver(press);
    });
    for (Press& press : mPresses) {
        // Set before reporting and never cleared, so a press stays with the captured frame to its
        // end.
        press.captured |= mCaptured;
        report(press, fingerIsDown);
    }
    // Must come before the marking as seen, or a short tap would be erased without its end being
    // reported.
    std::erase_if(mPresses, isOver);
    for (Press& press : mPresses) press.seen = true;
}

// Finds the press of this id that is still down, or null. The pointer holds only until `mPresses`
// next changes its size.
Input::Press* Input::held(Pointer::Id pId) {
    const auto found = std::ranges::find_if(
        mPresses, [&](const Press& press) { return press.id == pId && !press.released; });
    return found == mPresses.end() ? nullptr : &*found;
}

void Input::report(const Press& pPress, bool pFingerIsDown) {
    InputFrame& frame = pPress.captured ? mCapturedFrame : mFrame;
    const bool isDown = !pPress.seen || !pPress.released;
    if (pPress.id == BACK_KEY) {
        // Merged with `|=`, since an ended press and a new one of the back key can fall in the
        // same frame.
        frame.backKeyHeld |= isDown;
        frame.backKeyBegan |= !pPress.seen;
    } else if (pPress.id != Pointer::MOUSE || !pFingerIsDown) {
        (isDown ? frame.pointers : frame.lifted).push_back({pPress.id, pPress.position, !pPress.seen});
    }
}

}  // namespace engine
