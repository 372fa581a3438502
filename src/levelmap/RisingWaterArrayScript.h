#pragma once

#include <array>

#include "engine/Object.h"
#include "engine/Timer.h"

namespace tumbrix {

class CurrentLiveMapScript;

/// One band of the water, as wide as the playfield. The last reaches to the bottom of the screen.
class RisingWaterStripScript final : public engine::SpriteObject {
public:
    enum AVAILABLE_VARIANTS : int { STRIP_TOP, STRIP_SECOND, STRIP_THIRD, STRIP_BOTTOM };

    RisingWaterStripScript(const engine::Spawn& pSpawn, int pVariant);

    void ResetObject();
    /// Ignored while the strip is fading already.
    void StartFadingOff(float pTimeFor);
    void ManualUpdate(float pMapYpOfWaterLevel, const CurrentLiveMapScript& pMap);
    void RemoveFromScreen() { setActive(false); }
    bool query_isOnScreen() const { return isActive(); }

private:
    int mCurVariant;
    bool fadingOff = false;
    /// The fade out, of `timeForFadeOff` seconds.
    engine::Timer<float> timeThruFadeOff = engine::Timer<float>::lasting(1);
};

/// Draws the rising water. Where its line is, and what it does to the ball, is for level play to say.
class RisingWaterArrayScript final : public engine::Object {
public:
    explicit RisingWaterArrayScript(const engine::Spawn& pSpawn);

    void ResetObject();
    void StartFadeOff();
    void ManualUpdate(float pMapYpOfWaterLevel, const CurrentLiveMapScript& pMap);

private:
    std::array<RisingWaterStripScript*, RisingWaterStripScript::STRIP_BOTTOM + 1> mWaterStrips{};
};

}  // namespace tumbrix
