#pragma once

#include <vector>

#include "engine/desktop/TextureCache.h"
#include "engine/desktop/Window.h"

struct SDL_Vertex;

namespace engine {

/// Draws into a window, with one call for each batch. Every failure is thrown as an `Error`.
class Renderer {
public:
    enum class Sync { WITH_DISPLAY, NONE };

    Renderer(Window& pWindow, Sync pSync);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Shows the window if it is still hidden. Answers the number of draw calls.
    int draw(const DrawList& pList);
    /// What has been drawn and not yet presented.
    Image readBack() const;
    void present();

    /// Whether `present` waits for the display's refresh.
    bool isSynchronised() const { return mSynchronised; }

private:
    bool drawBatch(const DrawList& pList, const DrawList::Batch& pBatch);
    void addQuad(const Quad& pQuad, float pScreenHeight, Vec2 pTextureScale);

    Window& mWindow;
    sdl::Owned<SDL_Renderer> mRenderer;
    TextureCache mTextures;
    bool mSynchronised = false;
    std::vector<SDL_Vertex> mVertices;
};

}  // namespace engine
