#pragma once

#include "engine/ui/Widget.h"

// What moves in the results dialog. Each piece works one of its widgets, and is stepped by the dialog.

namespace tumbrix {

/// Waits, then shrinks, swells and settles, over and over.
class PulsingPiece {
public:
    static constexpr float PULSE_TIME_TOTAL = 1;

    PulsingPiece(engine::Widget& pWidget, float pWaitTime)
        : mWidget(pWidget), mTimeTotalWaitState(pWaitTime) {}

    void SetToHidden() { mWidget.active = false; }
    void SetStartingTimeOffset(float pAmountThruFullCycle);
    void step();

protected:
    engine::Widget& mWidget;

private:
    float pulseFactor() const;

    float mTimeTotalWaitState;
    float mTimeThruCurState = 0;
    bool mPulsing = false;
};

/// Of "GAME OVER".
class LetterPiece final : public PulsingPiece {
public:
    static constexpr float WAIT_TIME_TOTAL = 4;

    explicit LetterPiece(engine::Widget& pWidget) : PulsingPiece(pWidget, WAIT_TIME_TOTAL) {}
};

/// Turns as well.
class StarPiece final : private PulsingPiece {
public:
    static constexpr float WAIT_TIME_TOTAL = 3;
    enum VARIANTS { STAR_COLLECTED, STAR_NOT_COLLECTED };

    explicit StarPiece(engine::Widget& pWidget) : PulsingPiece(pWidget, WAIT_TIME_TOTAL) {}

    using PulsingPiece::SetToHidden;
    void SetImageToStarCollected() { mWidget.showImage(STAR_COLLECTED); }
    void SetImageToStarNOTCollected() { mWidget.showImage(STAR_NOT_COLLECTED); }
    void SetRotationAsForward() { mRotInvertFactor = 1; }
    void SetRotationAsBackward() { mRotInvertFactor = -1; }
    /// The direction must be set first.
    void SetStartingRotationAndTimeOffset(float pAmountThruRotateCircle, float pAmountThruFullCycle);
    void step();

private:
    float mRotInvertFactor = 1;
};

/// Runs through five pictures and back, resting at each end.
class FrameCycler {
public:
    /// Only the frames behind the buttons have it.
    static constexpr int FRAME_5_DISABLED = 5;

    explicit FrameCycler(engine::Widget& pWidget) : mWidget(pWidget) {}

    void ReceiveEnableState(bool pEnableBtn) { mOptionDisabled = !pEnableBtn; }
    void SetToHidden() { mWidget.active = false; }
    void step();

private:
    static constexpr float TIME_PER_ANIM_STEP = 0.1f;

    engine::Widget& mWidget;
    bool mOptionDisabled = false;
    std::size_t mCurFrame = 0;
    float mTimeTillAnimStep = TIME_PER_ANIM_STEP;
};

using FinishedNextLevelBaseScript = FrameCycler;
using FinishedNextReScript = FrameCycler;
using FinishedReplayBaseScript = FrameCycler;
using FinishedReplayTopButtonScript = FrameCycler;

}  // namespace tumbrix
