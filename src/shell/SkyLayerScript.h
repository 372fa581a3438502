#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Timer.h"

namespace tumbrix {

/// A sky image stretched over the playfield. Two of them make a cross-fade.
class SkyLayerScript final : public engine::SpriteObject {
public:
    explicit SkyLayerScript(const engine::Spawn& pSpawn);

    void ActivateItem(int pImage, bool pFadeOn, float pFadeTime);
    void ChangeImage(int pImage);
    void DisableItem();
    void SetLayerName(const std::string& pName);
    void SetSortingOrder(int pPlace);

    int GetCurrentImage() const { return currentImage; }
    bool IsFadingOn() const { return fadingOn; }
    bool IsLocalEnabledFlagSet() const { return isActive(); }

private:
    void onFrame() override;
    void fitToScreen();
    void SetAlpha() { mSprite.setAlpha(fadingOn ? timeThroughFade.done() : 1); }

    std::string nameForDebug = "unknown";
    int currentImage = 0;
    bool fadingOn = false;
    /// The fade in, of `totalTimeForFade` seconds.
    engine::Timer<float> timeThroughFade = engine::Timer<float>::lasting(1);
};

}  // namespace tumbrix
