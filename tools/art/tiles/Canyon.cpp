// Sea cliffs of banded sandstone, under wiry lime grass.

#include "art/tiles/Land.h"
#include "art/tiles/Stones.h"
#include "art/tiles/TileSheets.h"

namespace art {
namespace {

/// A bed of rock, from its top down to the next one's.
struct Stratum {
    // In tile units from the tile's centre, with y running down, so the tile spans -0.5 to 0.5.
    float top;
    Colour colour;
};

// The last one runs on into the tile below, as the first.
constexpr Stratum STRATA[] = {
    {-0.66f, rgb(0xBE5A3C)}, {-0.37f, rgb(0xD17342)}, {0.0f, rgb(0xDA8E56)},
    {0.09f, rgb(0xC7663F)},  {0.34f, rgb(0xBE5A3C)},
};
constexpr Colour CREVICE = rgb(0x964036);

/// The top of a bed. It steps up and down differently in each tile, but meets the sides at its own height.
Path bedding(float pHeight, Random& pRandom) {
    // The ranges keep the points in order from left to right: the first step ends by -0.14, the
    // second lies within -0.08 to 0.14, and the third runs from 0.2 at the earliest to 0.42 at the
    // latest.
    const float first = pRandom.between(-0.4f, -0.2f);
    const float second = pRandom.between(-0.08f, 0.08f);
    const float third = pRandom.between(0.2f, 0.36f);
    const float left = pHeight + pRandom.between(-0.035f, 0.035f);
    const float right = pHeight + pRandom.between(-0.035f, 0.035f);
    constexpr float RUN = 0.06f;
    // The sides and foot lie well outside the tile, so only the stepped top shows, even when
    // paintBed shifts the shape.
    return Path::polygon({{-1, pHeight},
                          {first, pHeight},
                          {first + RUN, left},
                          {second, left},
                          {second + RUN, right},
                          {third, right},
                          {third + RUN, pHeight},
                          {1, pHeight},
                          {1, 1},
                          {-1, 1}},
                         0.03f);
}

/// A split down through a bed, wide where the weather has worn its top. The next bed covers its foot.
void paintSplit(Painter& pPainter, float pTop, Colour pRock, Random& pRandom) {
    // The shade reaches 0.15 to the left, so at x = -0.3 it ends at -0.45, and no split needs the
    // next tile to finish it.
    const float x = pRandom.between(-0.3f, 0.3f);
    const float kink = pRandom.between(-0.06f, 0.06f);
    const Path split = Path::polygon({{-0.07f, -0.04f},
                                      {0.07f, -0.04f},
                                      {0.012f, 0.06f},
                                      {kink + 0.012f, 0.18f},
                                      {kink / 2, 0.46f},
                                      {kink - 0.012f, 0.18f},
                                      {-0.012f, 0.06f}},
                                     0.02f)
                           .moved({x, pTop});
    pPainter.fill(Path::polygon({{x, pTop - 0.04f},
                                 {x - 0.1f, pTop - 0.04f},
                                 {x - 0.15f, pTop + 0.46f},
                                 {x + kink / 2, pTop + 0.46f},
                                 {x + kink, pTop + 0.18f}}),
                  CREVICE.withAlpha(0.16f));
    pPainter.fill(split.moved({0.018f, 0}), lit(pRock, 0.2f));
    pPainter.fill(split, mix(pRock, CREVICE, 0.7f));
}

// Fills one shape four times: two faint shadows that fall on the bed above, then the lit rock,
// then the bed's own colour 0.028 lower, which leaves a lit lip along the top.
void paintBed(Painter& pPainter, const Stratum& pBed, float pBottom, Random& pRandom) {
    const Path bed = bedding(pBed.top, pRandom);
    pPainter.fill(bed.moved({0, -0.05f}), CREVICE.withAlpha(0.16f));
    pPainter.fill(bed.moved({0, -0.016f}), CREVICE.withAlpha(0.45f));
    pPainter.fill(bed, lit(pBed.colour, 0.16f));
    pPainter.fill(bed.moved({0, 0.028f}), pBed.colour);

    const bool staysInTile = pBed.top > -0.5f && pBottom < 0.5f;
    // A split across the tile's edge would not go on in the next tile. Of the five beds, only
    // those from -0.37 to 0 and from 0.09 to 0.34 can split; the one between them is too thin.
    if (!staysInTile || pBottom - pBed.top < 0.2f || pRandom.below(5) == 0) return;
    const Painter::Scope scope(pPainter);
    pPainter.clip(bed);
    paintSplit(pPainter, pBed.top, pBed.colour, pRandom);
}

void paintSandstone(Painter& pPainter, Random& pRandom) {
    // From the top down, since each bed is filled to below the tile and the next has to cover its
    // lower part.
    for (std::size_t i = 0; i < std::size(STRATA); ++i) {
        paintBed(pPainter, STRATA[i], i + 1 < std::size(STRATA) ? STRATA[i + 1].top : 1, pRandom);
    }
    std::vector<Spot> grit;
    scatter(grit, {0.03f, 0.024f, 0.018f, 0.016f, 0.014f, 0.012f, 0.012f, 0.01f, 0.01f}, pRandom);
    for (const auto& [centre, radius] : grit) {
        pPainter.fill(Path::polygon(roughRing(5, 0.8f, pRandom), 0.2f).scaled(radius).moved(centre),
                      pRandom.below(2) == 0 ? CREVICE.withAlpha(0.4f) : CREAM.withAlpha(0.25f));
    }
}

// Keeps within -1 to 1 both ways, because paintCrustStones scales it to the half length and depth
// that it has fitted to the tile.
Path slabShape(Random& pRandom) {
    const auto corner = [&](float x, float y) {
        return Vec2{x * pRandom.between(0.88f, 1), y * pRandom.between(0.7f, 0.95f)};
    };
    return Path::polygon({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)}, 0.45f);
}

// The edge must already end at pFrom. pDepth is the y of the tip, not a length: from {0, 0} to
// {0.1, 0} with a depth of 0.2, the tip is at {0.08, 0.2}, so the blade leans towards pTo.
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
