/*
 * Maps the finger to the locator, or lets the locator drift home, then derives the spin from
 * wherever it is, so the spin fades with the drift. Call `step` once a frame, as the drift
 * advances by a frame's time.
 */
#include "levelplay/Slider.h"

#include "ball/BallKinds.h"
#include "engine/FrameTime.h"
#include "engine/Maths.h"
#include "shell/Accelerator.h"

namespace tumbrix {

void Slider::step(std::optional<float> pFingerXp, float pHalfWidth) {
    // The locator keeps a unit away from each edge. A sliver of a window must still leave it some room.
    const float width = 2 * pHalfWidth;
    // For a half-width of 5 the travel is 8: a finger at 5 puts the locator at 4, and below 10 / 8
    // * 4 / 5 gives the full rate.
    const float travel = std::max(width - 2, pHalfWidth / 2);
    if (pFingerXp) {
        locatorDriftingBackToCentre = false;
        locatorRenderXp = travel / width * *pFingerXp;
    } else {
        driftBack(pHalfWidth);
    }
    mSliderPosAsDegreesPerSec = width / travel * locatorRenderXp / pHalfWidth * MAX_DEGREES_PER_SEC;
}

void Slider::driftBack(float pHalfWidth) {
    if (locatorDriftingBackToCentre) {
        locatorDriftingBackToCentre = locatorDriftToCentreTimeElapsed.advance(engine::FRAME_SECONDS);
        const float from = locatorDriftToCentreFrom;
        const float evenXp = engine::mix(from, 0.0f, locatorDriftToCentreTimeElapsed.done());
        // Ends on exactly 0, or the test below would start another drift.
        locatorRenderXp =
            locatorDriftingBackToCentre ? Accelerator::AccelerateLinearValue(evenXp, from, 0) : 0;
    } else if (locatorRenderXp != 0) {
        locatorDriftingBackToCentre = true;
        locatorDriftToCentreFrom = locatorRenderXp;
        locatorDriftToCentreTimeElapsed =
            engine::Timer<float>::lasting(std::abs(locatorRenderXp) / pHalfWidth);
    }
}

}  // namespace tumbrix
