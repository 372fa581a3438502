// Sea cliffs of banded sandstone, under wiry lime grass.

#include <cmath>

#include "art/tiles/Land.h"
#include "art/tiles/Stones.h"
#include "art/tiles/TileSheets.h"

namespace art {
namespace {

/// A bed of rock, from its top down to the next one's.
struct Stratum {
    float top;
    Colour colour;
};

// The last one runs on into the tile below.
constexpr Stratum STRATA[] = {
    {-0.41f, rgb(0xD0703C)}, {-0.2f, rgb(0xDB8548)}, {-0.11f, rgb(0xC66238)},
    {0.13f, rgb(0xBA5636)},  {0.22f, rgb(0xD47940)}, {0.39f, rgb(0xC8673A)},
};

/// It wanders differently in each tile, but is level at the sides and meets them at its own height.
Path bedding(float pHeight, Random& pRandom) {
    constexpr int POINTS = 24;
    const float swell = pRandom.between(-0.035f, 0.035f);
    const float ripple = pRandom.between(-0.03f, 0.03f);
    std::vector<Vec2> points;
    for (int i = -1; i <= POINTS + 1; ++i) {
        const float along = static_cast<float>(i) / POINTS;
        const float freedom = std::pow(std::sin(along * PI), 2.f);
        points.push_back({along - 0.5f, pHeight + freedom * (swell + ripple * std::sin(along * 2 * PI))});
    }
    return Path::polyline(points);
}

void paintStrata(Painter& pPainter, Random& pRandom) {
    pPainter.flood(std::rbegin(STRATA)->colour);
    for (const auto& [top, colour] : STRATA) {
        const Path line = bedding(top, pRandom);
        pPainter.fill(Path(line).lineTo({0.6f, 0.6f}).lineTo({-0.6f, 0.6f}).close(), colour);
        pPainter.stroke(line, lit(colour, 0.3f).withAlpha(0.3f), 0.012f);
    }
}

void paintCrack(Painter& pPainter, const Spot& pSpot, Random& pRandom) {
    const float lean = pRandom.between(-0.3f, 0.3f);
    const Path crack = Path::polygon(
        {{lean, -1}, {0.3f, -0.25f}, {0.02f, 0.25f}, {-lean, 1}, {-0.2f, 0.2f}, {0.08f, -0.3f}});
    const Path placed = crack.scaled(pSpot.radius).moved(pSpot.centre);
    pPainter.fill(placed.moved({0.012f, 0.004f}), CREAM.withAlpha(0.2f));
    pPainter.fill(placed, rgb(0x9A4431));
}

void paintPit(Painter& pPainter, const Spot& pSpot) {
    const Path pit = Path::ellipse(pSpot.centre, {pSpot.radius, pSpot.radius * 0.5f});
    pPainter.fill(pit.moved({0.003f, 0.01f}), CREAM.withAlpha(0.22f));
    pPainter.fill(pit, rgb(0xAB4E33));
}

void paintSandstone(Painter& pPainter, Random& pRandom) {
    paintStrata(pPainter, pRandom);
    std::vector<Spot> spots;
    scatter(spots, {0.11f, 0.055f, 0.035f, 0.025f, 0.02f, 0.02f}, pRandom);
    if (pRandom.below(3) == 0) paintCrack(pPainter, spots.front(), pRandom);
    for (std::size_t i = 1; i < spots.size(); ++i) paintPit(pPainter, spots[i]);
}

Path slabShape(Random& pRandom) {
    const auto corner = [&](float x, float y) {
        return Vec2{x * pRandom.between(0.88f, 1), y * pRandom.between(0.7f, 0.95f)};
    };
    return Path::polygon({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)}, 0.45f);
}

void hangBlade(Path& pEdge, Vec2 pFrom, Vec2 pTo, float pDepth) {
    const float width = pTo.x - pFrom.x;
    const float waist = (pFrom.y + pDepth) / 2;
    pEdge.quadTo({pFrom.x + width * 0.15f, waist + 0.02f}, {pFrom.x + width * 0.8f, pDepth})
        .quadTo({pFrom.x + width * 0.72f, waist}, pTo);
}

void paintBlossom(Painter& pPainter, Random& pRandom) {
    if (pRandom.below(8) != 0) return;
    pPainter.fill(Path::star(5, 0.055f, 0.026f, 0.02f), PINK);
    pPainter.fill(Path::circle({}, 0.012f), CREAM);
}

constexpr Land CANYON{
    .folder = "canyon",
    .paintFill = paintSandstone,
    .crust = rgb(0xEDA25A),
    .crustStone = rgb(0xF6C27E),
    .stoneShape = slabShape,
    .turf = {rgb(0xDDF55C), rgb(0x9FDB32), rgb(0x4FA83A), 6, hangBlade, paintBlossom},
};

}  // namespace

void paintCanyon(Sheet& pSheet) { paintLand(pSheet, CANYON); }

}  // namespace art
