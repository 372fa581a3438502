/*
 * Ties SDL's handles and its video system to the lifetimes of C++ objects, and turns SDL's
 * failures into exceptions. `Video` has to be made before any window and outlive them all.
 */
#include "engine/desktop/Sdl.h"

#include <string_view>

#include <SDL.h>

#include "engine/Error.h"
#include "engine/desktop/MutedStandardError.h"

namespace engine::sdl {

void Deleter::operator()(SDL_Renderer* pRenderer) const { SDL_DestroyRenderer(pRenderer); }
void Deleter::operator()(SDL_Surface* pSurface) const { SDL_FreeSurface(pSurface); }
void Deleter::operator()(SDL_Texture* pTexture) const { SDL_DestroyTexture(pTexture); }
void Deleter::operator()(SDL_Window* pWindow) const { SDL_DestroyWindow(pWindow); }

// SDL keeps only its latest message, so call this before any other SDL function can replace it.
void fail(const char* pDeed) { throw Error("cannot {}: {}", pDeed, SDL_GetError()); }

Video::Video() {
    // Touches and the mouse stay apart, or one touch would arrive as two kinds of event. The hints
    // precede `SDL_Init` so that they hold from the start.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const MutedStandardError muted;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("open the display");
    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Whoever names such a driver, by the hint or by its environment variable, gets it without an
    // error.
    if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        // The destructor does not run for an object whose constructor throws, so SDL is shut down
        // here.
        SDL_Quit();
        throw Error("cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }
    // Or an input method could swallow the back key.
    SDL_StopTextInput();
}

Video::~Video() { SDL_Quit(); }

}  // namespace engine::sdl
