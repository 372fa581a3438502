/*
 * Shows one sky image at a time, sized to the visible area and optionally faded in. A layer starts
 * disabled; activating it picks the image and restarts the fade timer, which each frame then
 * advances until it runs out. Size and alpha are set both on activation and in every frame.
 */
#include "shell/SkyLayerScript.h"

#include "engine/Log.h"
#include "shell/CameraPlacement.h"

namespace tumbrix {

namespace log = engine::log;

SkyLayerScript::SkyLayerScript(const engine::Spawn& pSpawn) : SpriteObject(pSpawn) {
    log::info("Instantiating Sky Layer");
    DisableItem();
}

void SkyLayerScript::ActivateItem(int pImage, bool pFadeOn, float pFadeTime) {
    log::info("Enabling Sky Layer {} ", nameForDebug);
    setActive(true);
    ChangeImage(pImage);
    fadingOn = pFadeOn;
    timeThroughFade = engine::Timer<float>::lasting(pFadeTime);
    log::info("Sky Layer  {} enabled, scale = {}, {}", nameForDebug, mSprite.scale().x, mSprite.scale().y);
    // Applied at once, so that the sprite does not keep the alpha of its last use until the next
    // frame.
    SetAlpha();
}

void SkyLayerScript::ChangeImage(int pImage) {
    currentImage = showImage(pImage);
    fitToScreen();
}

void SkyLayerScript::DisableItem() {
    setActive(false);
    fadingOn = false;
    log::info("Sky Layer {} Disabled", nameForDebug);
}

void SkyLayerScript::SetLayerName(const std::string& pName) {
    log::info("Sky Layer name change to {}", pName);
    nameForDebug = pName;
}

void SkyLayerScript::SetSortingOrder(int pPlace) {
    mSprite.setOrder(pPlace);
    log::info("Sky Layer  {} sort order is {}", nameForDebug, pPlace);
}

void SkyLayerScript::onFrame() {
    if (fadingOn) {
        // The flag drops when the timer runs out, and from then on SetAlpha gives 1.
        fadingOn = timeThroughFade.advance(engine::FRAME_SECONDS);
        if (!fadingOn) log::info("Sky Layer {}  Fade On Finished", nameForDebug);
    }
    fitToScreen();  // Every frame, or a window that is made wider would show bare strips.
    SetAlpha();
}

void SkyLayerScript::fitToScreen() {
    // Widens the image by a tenth: 5 units from centre to edge give 2 * 5 * 1.1 = 11.
    constexpr float OVERHANG = 1.1f;
    mSprite.setSize({2 * screen().getVisibleScreenRightXDistFromCentre() * OVERHANG,
                     screen().getPhysicalViewHeightUnits()});
}

}  // namespace tumbrix
