/*
 * Drives one piece of the title: each finished tween picks the next step of the cycle and sets off
 * for that step's pose. The step count starts at 0, so the first move after appearing goes to step
 * 1, the pose already reached.
 */
#include "menus/IntroTitlePiece.h"

namespace tumbrix {

void IntroTitlePiece::StartAppearing(float pTimeToAppearFor) {
    screenCycleCurrentStep = 0;
    startAppearing({{}, poseOfStep(1)}, pTimeToAppearFor);
}

void IntroTitlePiece::onFrame() {
    if (advanceTween() && IsFullyOnScreen()) {
        screenCycleCurrentStep = getNextScreenCycleNum();
        continueTo(poseOfStep(screenCycleCurrentStep));
    }
    SetTransform(pose());
}

// A piece at height 3 with low steps 2 to 3 sinks to 2.5 in step 2, stays there for step 3 and is
// back at 3 in step 4.
Pose IntroTitlePiece::poseOfStep(int pStep) const {
    constexpr float DROP = 0.5f;
    Pose target{mData.position, mData.scale, 0, 1};
    if (pStep >= mData.firstLowStep && pStep <= mData.lastLowStep) target.position.y -= DROP;
    if (pStep == mData.firstLowStep) target.rotation = mData.turnGoingDown;
    if (pStep == 1) target.rotation = mData.turnAtFirstStep;
    return target;
}

}  // namespace tumbrix
