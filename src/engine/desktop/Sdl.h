#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine::sdl {

struct Deleter {
    void operator()(SDL_Renderer* pRenderer) const;
    void operator()(SDL_Surface* pSurface) const;
    void operator()(SDL_Texture* pTexture) const;
    void operator()(SDL_Window* pWindow) const;
};

template <typename Thing>
using Owned = std::unique_ptr<Thing, Deleter>;

/// Throws an `Error`: "cannot ", the deed and SDL's reason.
[[noreturn]] void fail(const char* pDeed);

/// Takes what an SDL function has made, or fails.
template <typename Thing>
Owned<Thing> own(Thing* pThing, const char* pDeed) {
    if (pThing == nullptr) fail(pDeed);
    return Owned<Thing>(pThing);
}

/// The connection to the display. Throws `Error` if there is none.
class Video {
public:
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

}  // namespace engine::sdl
