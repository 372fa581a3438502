/*
 * Shows a scene in a window: each turn sleeps until the pacer's next frame is due, takes the
 * events, runs the owed frames and draws once, however many frames ran.
 */
#include "engine/desktop/MainLoop.h"

#include <thread>

#include "engine/FramePacer.h"
#include "engine/Log.h"
#include "engine/desktop/EventTranslator.h"
#include "engine/desktop/Renderer.h"

namespace engine {

void runInWindow(Scene& pScene, Window& pWindow) {
    using Clock = FramePacer::Clock;

    Renderer renderer(pWindow, Renderer::Sync::WITH_DISPLAY);
    EventTranslator events(pWindow, pScene.input());
    DrawList list;
    const auto runAndShow = [&](int frames) {
        // A quit request skips the remaining frames, but the picture is still drawn.
        for (; frames > 0 && !pScene.isQuitRequested(); --frames) pScene.runFrame();
        pScene.draw(list);
        renderer.draw(list);
        renderer.present();
    };

    // Comes before the pacer receives its starting time, so a slow first frame lies outside its
    // count.
    runAndShow(1);
    log::info("First picture shown");

    FramePacer pacer(Clock::now());
    while (!pScene.isQuitRequested() && !events.isCloseRequested()) {
        std::this_thread::sleep_until(pacer.nextFrameDue());
        events.poll();
        runAndShow(pacer.takeOwedFrames(Clock::now()));
        if (renderer.isSynchronised()) pacer.followDisplay(Clock::now(), pWindow.refreshRate());
    }
}

}  // namespace engine
