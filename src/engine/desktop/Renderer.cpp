/*
 * Draws a list of textured quads into an SDL window. `draw` first has the texture cache prepare
 * the list, then clears the picture and sends each batch as triangles in one call. The result
 * stays hidden until `present`, so `readBack` belongs between the two. The batches share one
 * vertex buffer, which is emptied and filled again for each.
 */
#include "engine/desktop/Renderer.h"

#include <algorithm>

#include <SDL.h>

namespace engine {
namespace {

// Limits each part first, as a value beyond 1 would wrap around in a byte: 1.2 gives 255.
SDL_Color bytesOf(Colour pColour) {
    const auto byte = [](float part) {
        return static_cast<Uint8>(std::lrint(std::clamp(part, 0.0f, 1.0f) * 255));
    };
    return {byte(pColour.red), byte(pColour.green), byte(pColour.blue), byte(pColour.alpha)};
}

}  // namespace

// The cache is declared after the renderer that it uses, so it is made later and its textures are
// destroyed earlier. Without a current OpenGL context `mSynchronised` stays false.
Renderer::Renderer(Window& pWindow, Sync pSync)
    : mWindow(pWindow),
      mRenderer(sdl::own(SDL_CreateRenderer(pWindow.handle(), -1, 0), "draw in the window")),
      mTextures(*mRenderer) {
    // Not asked of the renderer: where the driver refuses, it would stand in with a clock that is 4 % fast.
    if (pSync == Sync::WITH_DISPLAY)
        mSynchronised = SDL_GL_GetCurrentContext() != nullptr && SDL_GL_SetSwapInterval(1) == 0;
}

// Defined here because `SDL_Vertex` is incomplete in the header.
Renderer::~Renderer() = default;

int Renderer::draw(const DrawList& pList) {
    // Must come first: `copyOf` knows only textures that have been prepared. If this throws, a
    // window still hidden stays so.
    mTextures.prepare(pList);
    mWindow.show();
    SDL_SetRenderDrawColor(mRenderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(mRenderer.get());
    int calls = 0;
    // In the list's order, as later batches cover earlier ones. Batches with nothing to draw are
    // not counted.
    for (const DrawList::Batch& batch : pList.batches()) calls += drawBatch(pList, batch) ? 1 : 0;
    return calls;
}

Image Renderer::readBack() const {
    Image image = Image::ofSize(mWindow.size());
    const SDL_Rect area{0, 0, image.size.width, image.size.height};
    // This format means the bytes red, green, blue and alpha in that order on any machine.
    if (SDL_RenderReadPixels(mRenderer.get(), &area, SDL_PIXELFORMAT_RGBA32, image.bytes.data(),
                             image.size.width * Image::CHANNELS) != 0)
        sdl::fail("read the picture");
    return image;
}

void Renderer::present() { SDL_RenderPresent(mRenderer.get()); }

bool Renderer::drawBatch(const DrawList& pList, const DrawList::Batch& pBatch) {
    const TextureCache::Copy* copy = mTextures.copyOf(*pBatch.texture);
    // Still loading, so the batch is left out of this picture.
    if (copy == nullptr) return false;

    mVertices.clear();
    bool isOpaque = copy->isOpaque;
    for (const Quad& quad : pList.quadsOf(pBatch)) {
        if (!quad.showsOn(pList.screen())) continue;
        addQuad(quad, pList.screen().asVec2().y, copy->scale);
        // One translucent quad makes the whole batch blend, as the mode holds for the entire call.
        // Quads off the screen have no say.
        isOpaque &= quad.tint.alpha >= 1;
    }
    if (mVertices.empty()) return false;

    SDL_SetTextureBlendMode(copy->texture.get(), isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Without indices, each three vertices make a triangle.
    if (SDL_RenderGeometry(mRenderer.get(), copy->texture.get(), mVertices.data(),
                           static_cast<int>(mVertices.size()), nullptr, 0) != 0)
        sdl::fail("draw");
    return true;
}

void Renderer::addQuad(const Quad& pQuad, float pScreenHeight, Vec2 pTextureScale) {
    constexpr int TWO_TRIANGLES[] = {0, 1, 2, 0, 2, 3};
    const auto [min, max] = pQuad.region;
    // In the same order as the quad's corners, as one index picks from both.
    const Corners inTexture{min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}};
    const SDL_Color tint = bytesOf(pQuad.tint);
    for (const int corner : TWO_TRIANGLES) {
        // Quads have y upward and SDL has it downward: on a screen 720 high, 700 becomes 20. The
        // scale turns pixels of the original into fractions: 128 of 512 is 0.25.
        mVertices.push_back({{pQuad.corners[corner].x, pScreenHeight - pQuad.corners[corner].y},
                             tint,
                             {inTexture[corner].x * pTextureScale.x, inTexture[corner].y * pTextureScale.y}});
    }
}

}  // namespace engine
