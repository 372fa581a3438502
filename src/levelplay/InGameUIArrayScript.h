#pragma once

#include "levelplay/InGameUIItemScript.h"
#include "levelplay/Slider.h"

namespace tumbrix {

/// The controls of a level: the quit button, the slider with its locator, and the two portals.
class InGameUIArrayScript final : public engine::Object,
                                  public LifeCycleGroup<InGameUIItemScript, InGameUIItemScript::MAX> {
public:
    /// Where something is put to be out of sight.
    static constexpr engine::Vec2 PARKED{-1000, 1000};

    explicit InGameUIArrayScript(const engine::Spawn& pSpawn);

    void ResetAllToPassive();
    void StartAppearing();
    void StartDisappearing();
    bool IsPassive() const { return std::ranges::any_of(mParts, &LifeCycle::IsPassive); }

    /// In screen units. The entrance is only shown until the first touch.
    void ReceiveEntranceAndExitCoords(engine::Vec2 pEntrance, engine::Vec2 pExit);
    /// Reads the touches, but only while the controls are fully on screen.
    void ManualUpdate();

    bool HasFirstTouchOccurred() const { return firstTouchDetected; }
    bool WasFirstTouchOnQuit() const { return firstTouchWasOnQuit; }
    float GetSliderPosAsDegreesPerSec() const { return IsFullyOnScreen() ? mSlider.degreesPerSec() : 0; }

private:
    InGameUIItemScript& item(InGameUIItemScript::ITEM_TYPES pType) const { return *mParts[pType]; }
    /// Answers whether the point is on the slider.
    bool handleInteraction(engine::Vec2 pPoint);
    void placeLocator(bool pPressed);

    Slider mSlider;
    bool firstTouchDetected = false;
    bool firstTouchWasOnQuit = false;
};

}  // namespace tumbrix
