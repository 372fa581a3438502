#pragma once

#include <optional>

#include "engine/Timer.h"

namespace tumbrix {

/// Where the slider's locator is, and the spin that asks for: full rate at the edges of the playfield, none
/// at its centre. Positions are in screen units; `pHalfWidth` is the playfield's.
class Slider {
public:
    /// One frame, with the average x of the fingers on the slider, if any. Let go, it drifts back to the
    /// centre.
    void step(std::optional<float> pFingerXp, float pHalfWidth);

    float locatorXp() const { return locatorRenderXp; }
    float degreesPerSec() const { return mSliderPosAsDegreesPerSec; }

private:
    void driftBack(float pHalfWidth);

    float locatorRenderXp = 0;
    float mSliderPosAsDegreesPerSec = 0;
    bool locatorDriftingBackToCentre = false;
    float locatorDriftToCentreFrom = 0;
    /// The drift back, of `locatorDriftToCentreMaxTime` seconds.
    engine::Timer<float> locatorDriftToCentreTimeElapsed;
};

}  // namespace tumbrix
