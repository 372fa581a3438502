/*
 * Runs the small animations of the results dialog and writes each frame's outcome straight to a
 * widget. A pulsing piece alternates between a wait and a pulse on one clock, and a star turns on
 * top of that same step.
 */
#include "menus/ResultsPieces.h"

#include "engine/FrameTime.h"
#include "shell/Accelerator.h"

namespace tumbrix {
namespace {

using engine::FRAME_SECONDS;

constexpr float FULL_CIRCLE = 360;
constexpr float STAR_DEGREES_PER_SECOND = 180;
// The closing 0 joins the four at the start when the index wraps, so both ends rest for five
// steps.
constexpr std::array CYCLE_FRAMES{0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4, 4, 3, 2, 1, 0};

}  // namespace

void PulsingPiece::SetStartingTimeOffset(float pAmountThruFullCycle) {
    // For a letter, 0.9 of the 5 second cycle is 4.5 seconds, which is half a second into the
    // pulse.
    const float seconds = (mTimeTotalWaitState + PULSE_TIME_TOTAL) * pAmountThruFullCycle;
    mPulsing = seconds >= mTimeTotalWaitState;
    mTimeThruCurState = mPulsing ? seconds - mTimeTotalWaitState : seconds;
    mWidget.scale = pulseFactor();
}

void PulsingPiece::step() {
    mTimeThruCurState += FRAME_SECONDS;
    const float length = mPulsing ? PULSE_TIME_TOTAL : mTimeTotalWaitState;
    if (mTimeThruCurState >= length) {
        mPulsing = !mPulsing;
        // Carries the overshoot into the next state, so pieces started at different offsets keep
        // their spacing.
        mTimeThruCurState -= length;
    }
    mWidget.scale = pulseFactor();
}

float PulsingPiece::pulseFactor() const {
    if (!mPulsing) return 1;
    const float done = mTimeThruCurState / PULSE_TIME_TOTAL;
    // The scale falls to 0.75, rises to 1.25 by three quarters and returns to 1, meeting the wait
    // state without a jump.
    if (done < 0.25f) return 1 - 0.25f * Accelerator::AccelDecelLinearValue(4 * done);
    if (done < 0.75f) return 0.75f + 0.5f * Accelerator::AccelDecelLinearValue(2 * (done - 0.25f));
    return 1.25f - 0.25f * Accelerator::AccelDecelLinearValue(4 * (done - 0.75f));
}

void StarPiece::SetStartingRotationAndTimeOffset(float pAmountThruRotateCircle, float pAmountThruFullCycle) {
    SetStartingTimeOffset(pAmountThruFullCycle);
    mWidget.rotation = pAmountThruRotateCircle * FULL_CIRCLE * mRotInvertFactor;
}

void StarPiece::step() {
    PulsingPiece::step();
    float& rotation = mWidget.rotation;
    rotation += STAR_DEGREES_PER_SECOND * FRAME_SECONDS * mRotInvertFactor;
    if (rotation > FULL_CIRCLE) rotation -= FULL_CIRCLE;
    if (rotation < 0) rotation += FULL_CIRCLE;
}

void FrameCycler::step() {
    // The countdown stands still meanwhile, and the cycle later resumes where it stopped.
    if (mOptionDisabled) {
        mWidget.showImage(FRAME_5_DISABLED);
        return;
    }
    mTimeTillAnimStep -= FRAME_SECONDS;
    if (mTimeTillAnimStep > 0) return;
    mTimeTillAnimStep += TIME_PER_ANIM_STEP;
    mCurFrame = (mCurFrame + 1) % CYCLE_FRAMES.size();
    mWidget.showImage(CYCLE_FRAMES[mCurFrame]);
}

}  // namespace tumbrix
