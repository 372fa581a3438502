/*
 * Turns each frame's touches into a spin rate and a request to quit, and moves the locator and
 * portals. Pointers become screen units and are tested against the controls; those on the slider
 * are averaged and stepped through `mSlider`, whose position then places the locator. The
 * first-touch flags stay set until `ResetAllToPassive`, which has to run before the controls serve
 * another play.
 */
#include "levelplay/InGameUIArrayScript.h"

#include "engine/Log.h"
#include "engine/Maths.h"
#include "shell/Accelerator.h"
#include "shell/CameraPlacement.h"
#include "shell/PersistentScript.h"

namespace tumbrix {
namespace {

namespace log = engine::log;
using engine::Vec2;
using enum InGameUIItemScript::ITEM_TYPES;

constexpr float SECONDS_TO_COME_OR_GO = 1;

// The locator rides an arch, and grows towards its ends.
constexpr float ARCH_HEIGHT = 0.75f;
constexpr float LOCATOR_SCALE_AT_CENTRE = 0.75f;
constexpr float LOCATOR_SCALE_AT_ENDS = 1.125f;

}  // namespace

InGameUIArrayScript::InGameUIArrayScript(const engine::Spawn& pSpawn) : Object(pSpawn) {
    // Made in the order of the enum, because `item()` finds a part by its type as index.
    for (int type = 0; type < InGameUIItemScript::MAX; ++type) {
        mParts[type] = &scene().create<InGameUIItemScript>("Prefabs/InGamePrefabs/InGameUIItem",
                                                           static_cast<InGameUIItemScript::ITEM_TYPES>(type));
    }
    log::info("Activated In Game UI Buttons");
}

void InGameUIArrayScript::ResetAllToPassive() {
    mSlider = {};
    firstTouchDetected = firstTouchWasOnQuit = false;
    for (InGameUIItemScript* part : mParts) part->ResetInGameUIItemToPassive();
}

void InGameUIArrayScript::StartAppearing() {
    log::info("UI Scale adjust = {}", InGameUIItemScript::layoutFactor());
    for (InGameUIItemScript* part : mParts) part->StartAppearing(SECONDS_TO_COME_OR_GO);
}

void InGameUIArrayScript::StartDisappearing() {
    log::info("In Game UI Buttons starting disappear");
    for (InGameUIItemScript* part : mParts) part->StartDisappearing(SECONDS_TO_COME_OR_GO);
}

void InGameUIArrayScript::ReceiveEntranceAndExitCoords(Vec2 pEntrance, Vec2 pExit) {
    // A parked portal still goes through `SetPortalPos`, so it keeps turning while out of sight.
    item(ENTRANCE_SPINNER)
        .SetPortalPos(item(ENTRANCE_SPINNER).IsFullyOnScreen() && !firstTouchDetected ? pEntrance : PARKED);
    item(EXIT_SPINNER).SetPortalPos(item(EXIT_SPINNER).IsFullyOnScreen() ? pExit : PARKED);
}

void InGameUIArrayScript::ManualUpdate() {
    float sumOfXp = 0;
    int fingers = 0;
    for (const engine::Pointer& pointer : scene().input().frame().pointers) {
        const Vec2 point = screen().toScreenUnits(pointer.position);
        // Asked anew for each pointer: a touch on quit can start the controls leaving, and the
        // fingers after it must then not count.
        if (!IsFullyOnScreen() || !handleInteraction(point)) continue;
        sumOfXp += point.x;
        ++fingers;
    }
    if (!IsFullyOnScreen()) return item(SLIDER_LOCATOR).SetLocatorPos(PARKED, 0, false);

    // Fingers at 1 and 3 steer to 2. With none there is nothing to divide by, and the empty value
    // lets the locator drift back.
    mSlider.step(fingers > 0 ? std::optional(sumOfXp / static_cast<float>(fingers)) : std::nullopt,
                 screen().getVisibleScreenRightXDistFromCentre());
    placeLocator(fingers > 0);
}

bool InGameUIArrayScript::handleInteraction(Vec2 pPoint) {
    // Every control under the point reacts, so all are tested first: quitting takes the controls off at once.
    const bool isOnQuit = item(QUIT).isHitBy(pPoint);
    const bool isOnSlider = item(SLIDERBAR_LEFT).isHitBy(pPoint);  // The two halves share one hotspot.
    const bool isOnEntrance = item(ENTRANCE_SPINNER).isHitBy(pPoint);
    // A touch that misses all three does not count as the first, so the entrance stays shown.
    firstTouchDetected |= isOnQuit || isOnSlider || isOnEntrance;
    if (isOnQuit) {
        firstTouchWasOnQuit = true;
        log::info("In Game Quit Game Pressed....");
        item(QUIT).notifyTouchDetected();
        hub().PrepareForQuitToIntro();
    }
    if (isOnEntrance) {
        log::info("Entrance Spinner touched....");
        playSound(sound::BUTTON_PRESS_03);
    }
    return isOnSlider;
}

void InGameUIArrayScript::placeLocator(bool pPressed) {
    const float locatorRenderScaleAdjust = InGameUIItemScript::layoutFactor();
    const float x = mSlider.locatorXp();
    // At an `outward` of 0 and a layout factor of 1 the locator sits 0.75 above the bar at scale
    // 0.75; at 0.5 it is 0.375 above at scale 0.9375; at 1 it is level with the bar.
    const float outward =
        Accelerator::AccelerateLinearValue(std::abs(x) / screen().getVisibleScreenRightXDistFromCentre());
    const float y =
        item(SLIDERBAR_LEFT).GetCurCentreYp() + ARCH_HEIGHT * locatorRenderScaleAdjust * (1 - outward);
    const float scale =
        engine::mix(LOCATOR_SCALE_AT_CENTRE, LOCATOR_SCALE_AT_ENDS, outward) * locatorRenderScaleAdjust;
    item(SLIDER_LOCATOR).SetLocatorPos({x, y}, scale, pPressed);
}

}  // namespace tumbrix
