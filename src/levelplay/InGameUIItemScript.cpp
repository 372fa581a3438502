/*
 * Gives one control its picture, its timed coming and going, and its hit test. `ON_DATA` holds the
 * look and poses by type, and `shownPose()` fits them to the window. Each frame advances the
 * tween, but only the quit button and slider halves are drawn from it; the locator and portals go
 * where `SetLocatorPos` and `SetPortalPos` last put them.
 */
#include "levelplay/InGameUIItemScript.h"

#include "engine/Log.h"
#include "shell/CameraPlacement.h"

namespace tumbrix {
namespace {

using engine::Vec2;
using Item = InGameUIItemScript;

constexpr int SORT_BTM = 0;
constexpr int SORT_MID = 1;
/// As the middle: made after the quit button and locator, on their sheet, the entrance is drawn over them.
constexpr int SORT_TOP = 1;

constexpr float SLIDER_HALF_WIDTH = 4;
constexpr float SLIDER_HEIGHT = 1.5f;
constexpr float PORTAL_SCALE = 1.5f;
constexpr float PORTAL_SECONDS_PER_TURN = 2;

struct ItemLook {
    Item::AVAILABLE_IMAGE image;
    int sortingOrder;
    PosePair poses;
};

// Indexed by `itemType`, so the rows must keep the order of `ITEM_TYPES`. For the slider halves
// `shownPose()` replaces the shown y and scales the x.
constexpr ItemLook ON_DATA[Item::MAX] = {
    {Item::QUIT_BUTTON,
     SORT_MID,
     {{}, {{0, CameraPlacement::REQUIRED_HEIGHT_OF_SCREEN_MAP_UNITS / 2 - 3}, 1, 0, 1}}},
    {Item::SLIDER_HALF, SORT_BTM, {{{-2, 0}}, {{-2, -4}, 1, 0, 1}}},
    {Item::SLIDER_HALF, SORT_BTM, {{{2, 0}}, {{2, -4}, 1, 0, 1}}},
    {Item::LOCATOR_DIMMED, SORT_MID, {{}, {{0, -4}, 0.6f, 0, 1}}},
    {Item::SPINNER, SORT_TOP, {{}, {{0, -6}, 1, 0, 1}}},
    {Item::SPINNER, SORT_BTM, {{}, {{0, 6}, 1.3f, 0, 1}}},
};

}  // namespace

InGameUIItemScript::InGameUIItemScript(const engine::Spawn& pSpawn, ITEM_TYPES pType)
    : PressablePiece(pSpawn), itemType(pType) {
    showImage(ON_DATA[itemType].image);
    mSprite.setOrder(ON_DATA[itemType].sortingOrder);
}

void InGameUIItemScript::ResetInGameUIItemToPassive() {
    mStage = Stage::PASSIVE;
    portalRotateTime = 0;
    cancelPressAdjustment();
    setActive(false);
}

float InGameUIItemScript::layoutFactor() {
    // A half-width of 4.25 gives (8.5 - 0.5) / 8 = 1; one of 2.25 gives 0.5.
    return (2 * screen().getVisibleScreenRightXDistFromCentre() - 0.5f) / (2 * SLIDER_HALF_WIDTH);
}

Pose InGameUIItemScript::shownPose() const {
    const float layout = layoutFactor();
    Pose shown = ON_DATA[itemType].poses.shown;
    shown.scale *= layout;
    if (isSliderHalf()) {
        // Scaling x with the picture keeps the halves meeting at the centre. The y keeps the bar's
        // lower edge one unit above the bottom of the screen at any scale.
        shown.position = {shown.position.x * layout,
                          screen().getPhysicalScreenBottomYDistFromCentre() + 1 + layout * SLIDER_HEIGHT / 2};
    }
    return shown;
}

void InGameUIItemScript::StartAppearing(float pTimeToAppearFor) {
    engine::log::info("Appear UI Item");
    startAppearing({ON_DATA[itemType].poses.hidden, shownPose()}, pTimeToAppearFor);
}

bool InGameUIItemScript::isHitBy(Vec2 pPoint) const {
    if (!IsStandardPressAllowed() || IsPressAdjustmentShowing()) return false;
    // The sprite's position is where the entrance was last put, so once parked it is out of reach
    // of a touch.
    if (!isSliderHalf()) return isWithinSquare(pPoint, mSprite.position(), pose().scale);

    // Far more than the slider's picture, so that a thumb need not find it.
    const float top = screen().getPhysicalScreenTopYDistFromCentre();
    // With a top of 8 this takes y from -8 to 4, the lower three quarters of the screen.
    return std::abs(pPoint.x) < screen().getVisibleScreenRightXDistFromCentre() && pPoint.y > -top &&
           pPoint.y < top / 2;
}

void InGameUIItemScript::SetLocatorPos(Vec2 pPosition, float pScale, bool pPressed) {
    showImage(pPressed ? LOCATOR_HILIT : LOCATOR_DIMMED);
    SetTransform({pPosition, pScale, 0, 1});
}

void InGameUIItemScript::SetPortalPos(Vec2 pPosition) {
    portalRotateTime += engine::FRAME_SECONDS;
    // Subtracting a turn, not starting again from 0, keeps the excess, so the speed stays even.
    if (portalRotateTime >= PORTAL_SECONDS_PER_TURN) portalRotateTime -= PORTAL_SECONDS_PER_TURN;
    const float turn = portalRotateTime / PORTAL_SECONDS_PER_TURN * 360;
    SetTransform({pPosition, PORTAL_SCALE, itemType == EXIT_SPINNER ? -turn : turn, 1});
}

void InGameUIItemScript::onFrame() {
    setShownPose(shownPose());  // The window may have been resized.
    advance();
    // The locator and portals must stop here, or their tween pose would overwrite the place they
    // were given.
    if (itemType != QUIT && !isSliderHalf()) return;
    const Pose drawn = pressAdjustedPose();
    SetTransform(drawn);
    // The right half is the left one's picture mirrored. This has to follow `SetTransform`, which
    // sets the scale too.
    if (itemType == SLIDERBAR_RIGHT) mSprite.setScale({-drawn.scale, drawn.scale});
}

}  // namespace tumbrix
