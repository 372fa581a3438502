/*
 * Draws the water as a stack of strips hung below the water line, the last one filling the space
 * down to the bottom of the screen. The array creates the strips and passes each call on to all of
 * them, while each strip works out its own position, visibility and fade. A fade advances only
 * through the per-frame update, and a reset is what ends it.
 */
#include "levelmap/RisingWaterArrayScript.h"

#include <utility>

#include "engine/Scene.h"
#include "levelmap/CurrentLiveMapScript.h"

namespace tumbrix {
namespace {

// Indexed by theme. The alpha is the opacity before any fade.
constexpr std::array<engine::Colour, TileConstants::THEME_COUNT> MODULATIONS{{
    {0.5f, 0.6f, 1, 0.75f},
    {0.2f, 0.6f, 1, 0.75f},
    {0.7f, 0.5f, 1, 0.75f},
}};

}  // namespace

RisingWaterStripScript::RisingWaterStripScript(const engine::Spawn& pSpawn, int pVariant)
    : SpriteObject(pSpawn), mCurVariant(pVariant) {
    showImage(mCurVariant);
    ResetObject();
}

void RisingWaterStripScript::ResetObject() {
    RemoveFromScreen();
    fadingOff = false;
    // With nothing elapsed the strip is back at full opacity, whatever length the last fade had.
    timeThruFadeOff.elapsed = 0;
}

void RisingWaterStripScript::StartFadingOff(float pTimeFor) {
    // The flag is set and tested in one step, so a repeated call cannot restart the timer.
    if (!std::exchange(fadingOff, true)) timeThruFadeOff = engine::Timer<float>::lasting(pTimeFor);
}

void RisingWaterStripScript::ManualUpdate(float pMapYpOfWaterLevel, const CurrentLiveMapScript& pMap) {
    if (fadingOff) timeThruFadeOff.advance(engine::FRAME_SECONDS);

    const float screenBottom = screen().getPhysicalScreenBottomYDistFromCentre();
    // The line is snapped before the strip's whole-number offset is taken off, so that
    // neighbouring strips share an edge exactly. With the snapped line at 2, the strips start at
    // 2, 1, 0 and -1.
    const float top = engine::snappedForSeams(pMap.getVirtualYpOfMapRowPos(pMapYpOfWaterLevel)) -
                      static_cast<float>(mCurVariant);
    // The last strip stretches to the screen's bottom but is never less than one unit tall, so its
    // height stays positive even when its top is below the screen.
    const float bottom = mCurVariant == STRIP_BOTTOM ? std::min(screenBottom, top - 1) : top - 1;
    // Visibility is decided anew on each update, so a strip hidden by a reset returns with the
    // next update that finds it in view.
    setActive(top > screenBottom && bottom < screen().getPhysicalScreenTopYDistFromCentre());

    engine::Colour colour = MODULATIONS[pMap.getTheme()];
    // The timer runs on after the fade has finished, and the cap keeps the alpha from going below
    // zero.
    colour.alpha *= 1 - std::min(timeThruFadeOff.done(), 1.0f);
    mSprite.setColour(colour);
    mSprite.setPosition({0, (top + bottom) / 2});
    mSprite.setSize({2 * screen().getVisibleScreenRightXDistFromCentre(), top - bottom});
}

RisingWaterArrayScript::RisingWaterArrayScript(const engine::Spawn& pSpawn) : Object(pSpawn) {
    int variant = 0;
    // The position in the array is the variant, and so also the number of units below the water
    // line.
    for (RisingWaterStripScript*& strip : mWaterStrips) {
        strip = &scene().create<RisingWaterStripScript>("Prefabs/InGamePrefabs/RisingWaterStrip", variant++);
    }
}

void RisingWaterArrayScript::ResetObject() {
    for (RisingWaterStripScript* strip : mWaterStrips) strip->ResetObject();
}

void RisingWaterArrayScript::StartFadeOff() {
    for (RisingWaterStripScript* strip : mWaterStrips) strip->StartFadingOff(1);
}

void RisingWaterArrayScript::ManualUpdate(float pMapYpOfWaterLevel, const CurrentLiveMapScript& pMap) {
    for (RisingWaterStripScript* strip : mWaterStrips) strip->ManualUpdate(pMapYpOfWaterLevel, pMap);
}

}  // namespace tumbrix
