#pragma once

#include <string>

#include "engine/Object.h"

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
    void SetAlpha() { mSprite.setAlpha(fadingOn ? timeThroughFade / totalTimeForFade : 1); }

    std::string nameForDebug = "unknown";
    int currentImage = 0;
    bool fadingOn = false;
    float timeThroughFade = 0;
    float totalTimeForFade = 1;
};

}  // namespace tumbrix
