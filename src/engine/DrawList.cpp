/*
 * Builds the list of textured quads that make up one picture of the screen. `clear` must come
 * first, because it sizes the tables of corner places that `add` consults for the given screen.
 * Each added quad is copied, joined to the last batch or given a new one, and then has its corners
 * welded to those of earlier quads.
 */
#include "engine/DrawList.h"

#include "engine/Maths.h"

namespace engine {
namespace {

/// The edges of two neighbours may differ by a rounding error. With a pixel's centre between them that is a
/// crack a whole pixel wide, so the second takes the place of the first.
void weld(float& pPlace, std::vector<float>& pClosePlaces) {
    // With 1/64 as the rounding error, a corner at 10.49 lies within 1/32 of the centre 10.5 and
    // is remembered for pixel 10. A later corner at 10.5 differs from it by less than 1/64 and so
    // becomes 10.49 too.
    constexpr float ROUNDING = 1.0f / 64;
    // Written as a negation so that NaN is turned away as well, before the cast to an index.
    if (!(pPlace >= 0 && pPlace < static_cast<float>(pClosePlaces.size()))) return;
    const auto pixel = static_cast<std::size_t>(pPlace);
    if (std::abs(pPlace - pClosePlaces[pixel]) < ROUNDING) {
        pPlace = pClosePlaces[pixel];
    } else if (std::abs(pPlace - (static_cast<float>(pixel) + 0.5f)) < 2 * ROUNDING) {
        pClosePlaces[pixel] = pPlace;
    }
}

}  // namespace

Corners cornersOf(Vec2 pCentre, Vec2 pSize, float pDegrees) {
    const Vec2 axis = pDegrees == 0 ? Vec2{1, 0} : Vec2{cosineOfDegrees(pDegrees), sineOfDegrees(pDegrees)};
    // For centre (10, 10), size (4, 2) and no turn, `right` is (2, 0) and `up` is (0, 1), so the
    // top left corner is (8, 11).
    const Vec2 right = axis * (pSize.x * 0.5f);
    const Vec2 up = Vec2{-axis.y, axis.x} * (pSize.y * 0.5f);
    return {pCentre - right + up, pCentre + right + up, pCentre + right - up, pCentre - right - up};
}

bool Quad::showsOn(PixelSize pScreen) const {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const Vec2 screen = pScreen.asVec2();
    // The comparisons are strict, so a quad that merely touches an edge does not show: with `left`
    // at 800 on a screen 800 wide, 800 < 800 fails.
    return tint.alpha > 0 && std::max(left, 0.0f) < std::min(right, screen.x) &&
           std::max(bottom, 0.0f) < std::min(top, screen.y);
}

void DrawList::clear(PixelSize pScreen) {
    mScreen = pScreen;
    // No place on the screen is within rounding of -1, so it marks a pixel without a remembered
    // corner.
    mCloseXs.assign(pScreen.width, -1);
    mCloseYs.assign(pScreen.height, -1);
    mQuads.clear();
    mBatches.clear();
    mExpected.clear();
}

void DrawList::add(const Texture& pTexture, const Quad& pQuad) {
    // Only the last batch can grow, which keeps the order from back to front: textures A, A, B, A
    // make three batches. The texture is held by address and must outlive its use in the list.
    if (mBatches.empty() || mBatches.back().texture != &pTexture)
        mBatches.push_back({&pTexture, mQuads.size(), 0});
    ++mBatches.back().count;
    for (Vec2& corner : mQuads.emplace_back(pQuad).corners) {
        weld(corner.x, mCloseXs);
        weld(corner.y, mCloseYs);
    }
}

}  // namespace engine
