#pragma once

#include "engine/Input.h"
#include "engine/desktop/Window.h"

union SDL_Event;

namespace engine {

/// Turns the window's events into touches and the back key.
class EventTranslator {
public:
    EventTranslator(Window& pWindow, Input& pInput) : mWindow(pWindow), mInput(pInput) {}

    /// Takes all the events that are waiting.
    void poll();
    bool isCloseRequested() const { return mCloseRequested; }

private:
    void translate(const SDL_Event& pEvent);
    void translateMouse(const SDL_Event& pEvent);
    /// `pFraction` is of the window's sides, from its top left.
    void press(Pointer::Id pId, Vec2 pFraction);

    Window& mWindow;
    Input& mInput;
    bool mMouseIsDown = false;
    bool mCloseRequested = false;
};

}  // namespace engine
