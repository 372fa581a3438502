#pragma once

#include "shell/AnimatedPiece.h"

namespace tumbrix {

/// One sprite of the level strip, which is five columns in three layers: frames, then arrows and stars or
/// locks, which take the touches, then the level numbers.
class IntroLevelSelectItemScript final : public PressablePiece {
public:
    // clang-format off
    enum ITEM_TYPES : int {
        PREV_BUTTON_PLACEHOLDER, PREV_LEVEL_PLACEHOLDER, CUR_LEVEL_PLACEHOLDER, NEXT_LEVEL_PLACEHOLDER, NEXT_BUTTON_PLACEHOLDER,
        PREV_BUTTON, PREV_LEVEL_LOW_LAYER, CUR_LEVEL_LOW_LAYER, NEXT_LEVEL_LOW_LAYER, NEXT_BUTTON,
        PREV_LEVEL_OVERLAY, CUR_LEVEL_OVERLAY, NEXT_LEVEL_OVERLAY,
        MAX,
    };

    enum AVAILABLE_IMAGE : int {
        FRAME_LEFT_EMPTY, FRAME_CENTRE_WITH_LOCK, FRAME_RIGHT_EMPTY, REWIND, FFORWARD, BASE_LOCK, BASE_GREEN,
        DESEL_0_STARS, DESEL_1_STARS, DESEL_2_STARS, DESEL_3_STARS,
        SEL_0_STARS_UNUSED, SEL_1_STARS_UNUSED, SEL_2_STARS_UNUSED, SEL_3_STARS_UNUSED,
        NUM_00, NUM_01, NUM_02, NUM_03, NUM_04, NUM_05, NUM_06, NUM_07,
        NUM_08, NUM_09, NUM_10, NUM_11, NUM_12, NUM_13, NUM_14, NUM_15,
    };
    // clang-format on

    IntroLevelSelectItemScript(const engine::Spawn& pSpawn, ITEM_TYPES pType);

    void StartAppearing(float pTimeToAppearFor);

    ITEM_TYPES type() const { return itemType; }
    bool IsPressable() const { return itemType >= PREV_BUTTON && itemType <= NEXT_BUTTON; }
    /// The level in the column of a type, which must not be an arrow's.
    static int levelOf(ITEM_TYPES pType);

private:
    void onFrame() override;
    int chooseImage() const;
    void advancePulse();
    void applyPulse(Pose& pPose) const;

    ITEM_TYPES itemType;
    int levelNumStepNum = 0;
    float levelNumTimeThruStep = 0;
};

}  // namespace tumbrix
