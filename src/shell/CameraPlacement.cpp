/*
 * Holds the view at 14 map units high and derives its width from the shape of the screen. The
 * check after each frame recalculates only when the pixel size has changed, and the conversions
 * between pixels and map units rest on that last measurement.
 */
#include "shell/CameraPlacement.h"

#include "engine/Log.h"
#include "engine/Scene.h"

namespace tumbrix {

namespace log = engine::log;
using engine::Vec2;

CameraPlacement::CameraPlacement(const engine::Spawn& pSpawn) : Object(pSpawn) {
    if (!becomeInstance(*this)) return;
    askForUprightWindow();
    engine::Camera& camera = scene().camera();
    camera.orthographicSize = viewportHeightHalf_InUnits;
    log::info("Start Camera x,y,z = {} ,{}, 0", camera.position.x, camera.position.y);
    revalidateScreenSize();
}

void CameraPlacement::askForUprightWindow() {
    engine::Display& display = scene().display();
    if (display.isFullScreen()) {
        log::info("FullScreen Detected");
        if (display.resolution().width > display.resolution().height) {
            display.leaveFullScreen();
            log::info("Forcing drop down to windowed");
        }
    }
    // Asked afresh, not as an else, because the step above may just have left full screen.
    if (!display.isFullScreen()) {
        log::info("Windowed screen detected");
        constexpr float SHAPE =
            DESIRED_WIDTH_OF_VISIBLE_SCREEN_MAP_UNITS / REQUIRED_HEIGHT_OF_SCREEN_MAP_UNITS;
        const int height = display.safeAreaTop();
        // A height of 1000 asks for a width of 714, the fraction being cut off.
        display.requestWindowSize({static_cast<int>(SHAPE * static_cast<float>(height)), height});
    }
}

void CameraPlacement::revalidateScreenSize() {
    const engine::PixelSize size = scene().display().size();
    // The stored size starts at -1 by -1, so the first call does measure.
    if (size == mLastKnownSize) return;
    mLastKnownSize = size;
    // A screen of 600 by 1200 gives 7 / 1200 * 600 = 3.5, a view 7 units wide.
    viewportWidthHalf_InUnits = viewportHeightHalf_InUnits / size.asVec2().y * size.asVec2().x;

    log::info("Screen w,h = {} ,{}", size.width, size.height);
    log::info("Resized Screen Height map units = {}", getPhysicalViewHeightUnits());
    log::info("Resized Screen Width map units = {}", getPhysicalViewWidthUnits());
}

Vec2 CameraPlacement::toScreenUnits(Vec2 pPixel) const {
    const Vec2 pixels = mLastKnownSize.asVec2();
    // With that view, pixel 450 across lies at (0.75 - 0.5) * 7 = 1.75 units right of the centre.
    return {(pPixel.x / pixels.x - 0.5f) * getPhysicalViewWidthUnits(),
            (pPixel.y / pixels.y - 0.5f) * getPhysicalViewHeightUnits()};
}

Vec2 CameraPlacement::toPixel(Vec2 pScreenUnits) const {
    const Vec2 pixels = mLastKnownSize.asVec2();
    return {(pScreenUnits.x / getPhysicalViewWidthUnits() + 0.5f) * pixels.x,
            (pScreenUnits.y / getPhysicalViewHeightUnits() + 0.5f) * pixels.y};
}

}  // namespace tumbrix
