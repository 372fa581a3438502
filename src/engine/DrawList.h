#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/Picture.h"

namespace engine {

/// The corners of a picture's top left, top right, bottom right and bottom left.
using Corners = std::array<Vec2, 4>;

/// A rectangle of `pSize` about `pCentre`, turned anticlockwise, y upward. A negative size flips it.
Corners cornersOf(Vec2 pCentre, Vec2 pSize, float pDegrees);

struct Quad {
    /// In pixels from the bottom left of the screen, like touches.
    Corners corners;
    /// In the texture's pixels, from its top left.
    Rect region;
    Colour tint;

    /// False if it is transparent, has no area or lies outside the screen.
    bool showsOn(PixelSize pScreen) const;
};

/// Everything in one picture of the screen, back to front. Kept from frame to frame, it stops allocating.
class DrawList {
public:
    /// A run of quads from one texture: one draw call.
    struct Batch {
        const Texture* texture;
        std::size_t first;
        std::size_t count;
    };

    void clear(PixelSize pScreen);
    void add(const Texture& pTexture, const Quad& pQuad);
    /// A texture that is not drawn yet, but soon may be: a renderer can bring it in beforehand.
    void expect(const Texture& pTexture) { mExpected.push_back(&pTexture); }

    /// How large a world unit is on the screen.
    void setPixelsPerUnit(float pPixels) { mPixelsPerUnit = pPixels; }
    float pixelsPerUnit() const { return mPixelsPerUnit; }

    PixelSize screen() const { return mScreen; }
    std::span<const Batch> batches() const { return mBatches; }
    std::span<const Quad> quadsOf(const Batch& pBatch) const {
        return std::span(mQuads).subspan(pBatch.first, pBatch.count);
    }
    std::span<const Texture* const> expected() const { return mExpected; }

private:
    PixelSize mScreen;
    float mPixelsPerUnit = 1;
    /// By pixel column and row, the last corner that lay almost on its centre.
    std::vector<float> mCloseXs;
    std::vector<float> mCloseYs;
    std::vector<Quad> mQuads;
    std::vector<Batch> mBatches;
    std::vector<const Texture*> mExpected;
};

}  // namespace engine
