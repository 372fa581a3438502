#pragma once

#include "menus/IntroContainer.h"
#include "shell/AnimatedPiece.h"

namespace tumbrix {

/// One button of the options row. It flies out of the level strip to its place on an arc below.
class OtherOptionItemScript final : public PressablePiece {
public:
    enum ITEM_TYPES : int { SHOW_INSTRUCTIONS, PLAY_CURRENT_LEVEL, RATE_GAME, PRIVAC, LOCALE_BTN, MAX };
    enum AVAILABLE_IMAGE : int {
        QUIT_ENABLED,
        INSTRUCT_ENABLED,
        PLAY_ENABLED,
        PLAY_LOCKED_BASE_FRAME,
        RATE_ENABLED,
        PRIVACY_ENABLE,
        LOCALE_ENABLED
    };

    OtherOptionItemScript(const engine::Spawn& pSpawn, ITEM_TYPES pType)
        : PressablePiece(pSpawn), itemType(pType) {}

    void StartAppearing(float pTimeToAppearFor);

    ITEM_TYPES type() const { return itemType; }
    bool IsPressable() const { return IsStandardPressAllowed(); }
    bool IsStandardPressAllowed() const { return IsFullyOnScreen() && !isLocked(); }
    bool IsNoPressAllowed() const { return IsFullyOnScreen() && isLocked(); }

private:
    void onFrame() override;
    /// The play button is, while the selected level is.
    bool isLocked() const;

    ITEM_TYPES itemType;
};

/// The options row: instructions, language, play, rate and privacy.
class OtherOptionContainerScript final : public IntroButtonContainer<OtherOptionItemScript> {
public:
    explicit OtherOptionContainerScript(const engine::Spawn& pSpawn)
        : IntroButtonContainer(pSpawn, "Other Option Buttons", "Prefabs/IntroPrefabs/OtherOptionItem") {}

private:
    void onPressed(OtherOptionItemScript::ITEM_TYPES pType) override;
};

}  // namespace tumbrix
