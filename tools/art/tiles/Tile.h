#pragma once

#include <string>

#include "art/Sheet.h"
#include "levelmap/TileRefs.h"

namespace art {

using tumbrix::TileRef;

constexpr int TILE_PIXELS = 128;
constexpr Vec2 TILE_SIZE{1, 1};

inline void addTile(Sheet& pSheet, TileRef pRef, const Sheet::Paint& pPaint) {
    pSheet.add(std::to_string(pRef), {TILE_PIXELS, TILE_PIXELS}, TILE_SIZE, pPaint);
}

/// Paints a thing at its own place and at the eight around it, so that what leaves the tile on one side comes
/// back on the other.
inline void paintWrapped(Painter& pPainter, const Painter::Steps& pSteps) {
    for (const float y : {-1.f, 0.f, 1.f}) {
        for (const float x : {-1.f, 0.f, 1.f}) {
            const Painter::Scope scope(pPainter);
            pPainter.translate({x, y});
            pSteps();
        }
    }
}

}  // namespace art
