/*
 * Draws one sprite of the level strip. Its place, layer and image follow from the item type, and
 * the level and its lock and stars are read from the progress anew each frame, so a changed
 * selection shows without the items being told. A frame moves the pulse clock, then the piece, and
 * then picks the image. Only a number image lets the pulse alter the pose, which is a local copy,
 * so the scaling never builds up from frame to frame.
 */
#include "menus/IntroLevelSelectItemScript.h"

#include "engine/Maths.h"
#include "shell/Accelerator.h"
#include "shell/PersistentScript.h"

namespace tumbrix {
namespace {

using namespace Accelerator;
using Item = IntroLevelSelectItemScript;

enum Layer : int { SORT_BTM, SORT_MID, SORT_TOP };
enum Column : int { LEFT_ARROW = -2, PREVIOUS, SELECTED, NEXT, RIGHT_ARROW };

/// An item's scale, and so the pitch of the columns.
constexpr float ITEM_SIZE = 1.5f;
constexpr float NUMBER_LIFT = 0.025f;

// A level's number rests, winds up, and swells and settles again.
constexpr std::array LEVEL_NUM_ANIM_TIME_PER_STEP{3.0f, 0.5f, 1.5f};
constexpr float LEVEL_NUM_MIN_SCALE = 0.45f;
constexpr float LEVEL_NUM_MAX_SCALE = 0.75f;

// Relies on the order of `ITEM_TYPES`: five frames, five low items, three numbers. A type put in
// the wrong run would land in the wrong layer.
Layer layerOf(Item::ITEM_TYPES pType) {
    if (pType >= Item::PREV_LEVEL_OVERLAY) return SORT_TOP;
    return pType >= Item::PREV_BUTTON ? SORT_MID : SORT_BTM;
}

// Measures the distance from the middle item of the type's own layer. `PREV_BUTTON` is 5 and
// `CUR_LEVEL_LOW_LAYER` 7, which gives -2, the left arrow; `NEXT_LEVEL_OVERLAY` is 12 against 11,
// which gives 1, the next level.
Column columnOf(Item::ITEM_TYPES pType) {
    constexpr std::array MIDDLE_OF_LAYER{Item::CUR_LEVEL_PLACEHOLDER, Item::CUR_LEVEL_LOW_LAYER,
                                         Item::CUR_LEVEL_OVERLAY};
    return static_cast<Column>(pType - MIDDLE_OF_LAYER[layerOf(pType)]);
}

/// Slows into `pPeak`, which it reaches `pPeakAt` of the way, and speeds away from it.
float overPeak(float pFrom, float pPeak, float pTo, float pPeakAt, float pDone) {
    if (pDone < pPeakAt) return engine::mix(pFrom, pPeak, DecelerateLinearValue(pDone / pPeakAt));
    return engine::mix(pPeak, pTo, AccelerateLinearValue((pDone - pPeakAt) / (1 - pPeakAt)));
}

}  // namespace

IntroLevelSelectItemScript::IntroLevelSelectItemScript(const engine::Spawn& pSpawn, ITEM_TYPES pType)
    : PressablePiece(pSpawn), itemType(pType) {
    mSprite.setOrder(layerOf(itemType));
}

void IntroLevelSelectItemScript::StartAppearing(float pTimeToAppearFor) {
    // The columns lie at -3, -1.5, 0, 1.5 and 3.
    const float x = ITEM_SIZE * static_cast<float>(columnOf(itemType));
    const float y = layerOf(itemType) == SORT_TOP ? NUMBER_LIFT : 0;
    startAppearing({{{x, 0}}, {{x, y}, ITEM_SIZE, 0, 1}}, pTimeToAppearFor);
}

int IntroLevelSelectItemScript::levelOf(ITEM_TYPES pType) {
    Progress& progress = hub().progress();
    // Clamped first, so that the neighbours are levels too.
    const int selected = progress.GetSelectedLevelNumber();
    switch (columnOf(pType)) {
        case PREVIOUS: return progress.GetPreviousLevelNumber();
        case NEXT: return progress.GetNextLevelNumber();
        default: return selected;
    }
}

void IntroLevelSelectItemScript::onFrame() {
    advancePulse();
    advance();
    Pose drawn = pressAdjustedPose();
    // The numbers are the last of the images, so this test picks out them alone. A lock shown in
    // the number's place keeps still.
    if (showImage(chooseImage()) >= NUM_00) applyPulse(drawn);
    SetTransform(drawn);
}

int IntroLevelSelectItemScript::chooseImage() const {
    const Layer layer = layerOf(itemType);
    if (columnOf(itemType) == LEFT_ARROW) return layer == SORT_BTM ? FRAME_LEFT_EMPTY : REWIND;
    if (columnOf(itemType) == RIGHT_ARROW) return layer == SORT_BTM ? FRAME_RIGHT_EMPTY : FFORWARD;
    if (layer == SORT_BTM) return FRAME_CENTRE_WITH_LOCK;

    const int level = levelOf(itemType);
    // Holds for both upper layers, so a locked level shows neither stars nor number.
    if (hub().progress().IsLevelLocked(level)) return BASE_LOCK;
    if (layer == SORT_TOP) return NUM_00 + level;
    // The clamp keeps a count out of the images on either side: 2 stars give `DESEL_2_STARS`, and
    // -1 gives `DESEL_0_STARS`.
    return DESEL_0_STARS + std::clamp(hub().progress().GetNumStarsCollected(level), 0, STARS_PER_LEVEL);
}

void IntroLevelSelectItemScript::advancePulse() {
    levelNumTimeThruStep += engine::FRAME_SECONDS;
    if (levelNumTimeThruStep < LEVEL_NUM_ANIM_TIME_PER_STEP[levelNumStepNum]) return;
    // Carries the overshoot into the next step instead of dropping it, so the cycle keeps to its 5
    // seconds.
    levelNumTimeThruStep -= LEVEL_NUM_ANIM_TIME_PER_STEP[levelNumStepNum];
    levelNumStepNum = (levelNumStepNum + 1) % static_cast<int>(LEVEL_NUM_ANIM_TIME_PER_STEP.size());
}

// The scale runs 0.45 at rest, then down to 0.27 and up to 0.75, then up to 1.35 and back to 0.45.
// Each step begins at the scale where the last one ended, so a change to one end needs the same
// change in its neighbour. The turns are whole ones, one in the second step and two in the third.
void IntroLevelSelectItemScript::applyPulse(Pose& pPose) const {
    const float done = levelNumTimeThruStep / LEVEL_NUM_ANIM_TIME_PER_STEP[levelNumStepNum];
    if (levelNumStepNum == 0) {
        pPose.scale *= LEVEL_NUM_MIN_SCALE;
    } else if (levelNumStepNum == 1) {
        pPose.scale *=
            overPeak(LEVEL_NUM_MIN_SCALE, LEVEL_NUM_MIN_SCALE * 0.6f, LEVEL_NUM_MAX_SCALE, 0.2f, done);
        pPose.rotation = AccelDecelLinearValue(done) * 360;
    } else {
        pPose.scale *=
            overPeak(LEVEL_NUM_MAX_SCALE, LEVEL_NUM_MAX_SCALE * 1.8f, LEVEL_NUM_MIN_SCALE, 0.5f, done);
        pPose.rotation = DecelAccelLinearValue(done) * 720;
    }
}

}  // namespace tumbrix
