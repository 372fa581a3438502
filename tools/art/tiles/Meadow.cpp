// Brown earth full of pebbles, under thick green grass.

#include "art/tiles/Land.h"
#include "art/tiles/Stones.h"
#include "art/tiles/Tile.h"
#include "art/tiles/TileSheets.h"

namespace art {
namespace {

constexpr Colour LOAM = rgb(0x8A4C30);
constexpr Colour CLOD = rgb(0x9A5A38);
constexpr Colour PEBBLE = rgb(0xB48560);

Path pebbleShape(Random& pRandom) { return Path::blob(roughRing(7, 0.88f, pRandom)); }

void paintLump(Painter& pPainter, const Spot& pSpot, Random& pRandom) {
    const Path shape = pebbleShape(pRandom).scaled({pSpot.radius, pSpot.radius * 0.78f});
    const Path placed = shape.turned(pRandom.between(-25, 25)).moved(pSpot.centre);
    // Size decides the look: 0.13 gives a clod in low relief, 0.055 a pebble that stands out, and
    // 0.025 a flat fleck without shading.
    if (pSpot.radius > 0.08f) {
        paintStone(pPainter, placed, mix(LOAM, CLOD, pRandom.between(0.5f, 1)), 0.25f);
    } else if (pSpot.radius > 0.04f) {
        paintStone(pPainter, placed, mix(CLOD, PEBBLE, pRandom.between(0.1f, 0.8f)), 0.7f);
    } else {
        pPainter.fill(placed, pRandom.below(2) == 0 ? shaded(LOAM, 0.25f) : mix(LOAM, PEBBLE, 0.5f));
    }
}

void paintEarth(Painter& pPainter, Random& pRandom) {
    pPainter.flood(LOAM);
    // These lie across the borders and hide the lanes that would show between tiles.
    const std::vector<Spot> shared{
        {{0.47f, -0.14f}, 0.13f}, {{-0.16f, 0.48f}, 0.11f}, {{0.46f, 0.46f}, 0.025f}};
    paintWrapped(pPainter, [&] {
        // Started afresh for each of the nine copies, and apart from pRandom, so that a lump cut
        // by a border has the same shape and colour on both sides of it and in every tile.
        Random same(3);
        for (const Spot& spot : shared) paintLump(pPainter, spot, same);
    });
    // The shared lumps go in first so that scatter keeps clear of them; the loop below starts
    // after them because they are painted already.
    std::vector<Spot> spots = shared;
    scatter(spots, {0.19f, 0.14f, 0.1f, 0.07f, 0.055f, 0.045f, 0.025f, 0.022f, 0.02f, 0.02f, 0.016f, 0.016f},
            pRandom);
    for (std::size_t i = shared.size(); i < spots.size(); ++i) paintLump(pPainter, spots[i], pRandom);
}

void hangLeaf(Path& pEdge, Vec2 pFrom, Vec2 pTo, float pDepth) {
    const float width = pTo.x - pFrom.x;
    // Three quarters of the way down to the tip: from 0.1 to a depth of 0.2 it is 0.175. With the
    // control points near the notches this makes a full leaf with a pointed tip.
    const float belly = pFrom.y + (pDepth - pFrom.y) * 0.75f;
    pEdge.quadTo({pFrom.x + width * 0.08f, belly}, {pFrom.x + width * 0.5f, pDepth})
        .quadTo({pTo.x - width * 0.08f, belly}, pTo);
}

void paintDaisy(Painter& pPainter, Random& pRandom) {
    // About one call in seven leaves a daisy; the others paint nothing.
    if (pRandom.below(7) != 0) return;
    for (int petal = 0; petal < 5; ++petal) {
        pPainter.fill(Path::circle(polar(0.024f, 72.f * static_cast<float>(petal) - 90), 0.017f), CREAM);
    }
    pPainter.fill(Path::circle({}, 0.015f), SUN);
}

constexpr Land MEADOW{
    .folder = "meadow",
    .paintFill = paintEarth,
    .crust = EARTH,
    .crustStone = rgb(0xD49E62),
    .stoneShape = pebbleShape,
    .turf = {rgb(0xA9E84E), LEAF, DEEP_LEAF, 4, hangLeaf, paintDaisy},
};

}  // namespace

void paintMeadow(Sheet& pSheet) { paintLand(pSheet, MEADOW); }

}  // namespace art
