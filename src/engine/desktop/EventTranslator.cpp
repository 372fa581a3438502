/*
 * Drains SDL's event queue into calls on `Input`. Fingers and the left mouse button both go
 * through `press`, which turns fractions of the window into pixels with y upward.
 */
#include "engine/desktop/EventTranslator.h"

#include <SDL.h>

namespace engine {

void EventTranslator::poll() {
    SDL_PumpEvents();
    // Measured before any event is translated, because `press` scales by the window's size.
    mWindow.measure();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) translate(event);
}

void EventTranslator::translate(const SDL_Event& pEvent) {
    switch (pEvent.type) {
        case SDL_QUIT: mCloseRequested = true; break;
        case SDL_WINDOWEVENT:
            if (pEvent.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
            // A release that happens while another window has the focus may not be reported here,
            // so everything is let go now.
            mInput.releaseAll();
            mMouseIsDown = false;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Holding the key sends repeated key-downs, which are skipped.
            if (pEvent.key.keysym.sym == SDLK_ESCAPE && pEvent.key.repeat == 0)
                mInput.setBackKey(pEvent.type == SDL_KEYDOWN);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION: press(pEvent.tfinger.fingerId, {pEvent.tfinger.x, pEvent.tfinger.y}); break;
        case SDL_FINGERUP: mInput.release(pEvent.tfinger.fingerId); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: translateMouse(pEvent); break;
        default: break;
    }
}

void EventTranslator::translateMouse(const SDL_Event& pEvent) {
    if (pEvent.type == SDL_MOUSEMOTION) {
        // SDL also makes mouse events out of touches; they are dropped because the finger events
        // already report them.
        if (mMouseIsDown && pEvent.motion.which != SDL_TOUCH_MOUSEID)
            press(Pointer::MOUSE, mWindow.fractionAt(pEvent.motion.x, pEvent.motion.y));
    } else if (pEvent.button.button == SDL_BUTTON_LEFT && pEvent.button.which != SDL_TOUCH_MOUSEID) {
        mMouseIsDown = pEvent.type == SDL_MOUSEBUTTONDOWN;
        if (mMouseIsDown) {
            press(Pointer::MOUSE, mWindow.fractionAt(pEvent.button.x, pEvent.button.y));
        } else {
            mInput.release(Pointer::MOUSE);
        }
    }
}

void EventTranslator::press(Pointer::Id pId, Vec2 pFraction) {
    const Vec2 size = mWindow.size().asVec2();
    // In a window 600 high, a fraction of 0.25 from the top becomes 0.75 * 600 = 450 from the
    // bottom.
    mInput.press(pId, {pFraction.x * size.x, (1 - pFraction.y) * size.y});
}

}  // namespace engine
