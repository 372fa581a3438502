#pragma once

#include "shell/AnimatedPiece.h"

namespace tumbrix {

/// One of the controls. The locator and the portals are placed from outside: their tween only times them.
class InGameUIItemScript final : public PressablePiece {
public:
    enum ITEM_TYPES : int {
        QUIT,
        SLIDERBAR_LEFT,
        SLIDERBAR_RIGHT,
        SLIDER_LOCATOR,
        ENTRANCE_SPINNER,
        EXIT_SPINNER,
        MAX
    };
    enum AVAILABLE_IMAGE : int { QUIT_BUTTON, SLIDER_HALF, LOCATOR_DIMMED, LOCATOR_HILIT, SPINNER };

    InGameUIItemScript(const engine::Spawn& pSpawn, ITEM_TYPES pType);

    void ResetInGameUIItemToPassive();
    void StartAppearing(float pTimeToAppearFor);

    /// The scale of the controls: that at which the slider fills the playfield but for half a unit.
    static float layoutFactor();

    bool IsStandardPressAllowed() const {
        return IsFullyOnScreen() && itemType != SLIDER_LOCATOR && itemType != EXIT_SPINNER;
    }
    bool isHitBy(engine::Vec2 pPoint) const;
    float GetCurCentreYp() const { return pose().position.y; }

    void SetLocatorPos(engine::Vec2 pPosition, float pScale, bool pPressed);
    /// Also turns the portal on by one frame's worth.
    void SetPortalPos(engine::Vec2 pPosition);

private:
    void onFrame() override;
    Pose shownPose() const;
    bool isSliderHalf() const { return itemType == SLIDERBAR_LEFT || itemType == SLIDERBAR_RIGHT; }

    ITEM_TYPES itemType;
    float portalRotateTime = 0;
};

}  // namespace tumbrix
