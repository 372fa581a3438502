// Split slate with crystals in it, under moss that glows.

#include "art/tiles/Land.h"
#include "art/tiles/Stones.h"
#include "art/tiles/TileSheets.h"

namespace art {
namespace {

constexpr Colour JOINT = rgb(0x2C285E);
constexpr Colour SLATE = rgb(0x383674);
constexpr Colour PALE_SLATE = rgb(0x444488);
constexpr Colour GLOW = rgb(0xD2FFE9);
constexpr float JOINT_WIDTH = 0.024f;

/// The heart of a slab, which takes all the rock that is nearer to it than to any other.
struct Heart {
    Vec2 at;
    // How far the slab's colour goes from SLATE, at 0, to PALE_SLATE, at 1.
    float paleness;
};

/// These repeat in every tile, and are close enough together to keep a tile's own slabs off its border.
constexpr Heart BORDER_HEARTS[] = {
    {{0.46f, 0.47f}, 0.3f}, {{-0.04f, -0.47f}, 0.6f}, {{-0.46f, -0.03f}, 0.45f}};

// Two hearts of the tile's own, 0.22 apart about a middle that strays a little, come before 27
// copies of the border's three.
std::vector<Heart> heartsOf(Random& pRandom) {
    const Vec2 middle{pRandom.between(-0.04f, 0.04f), pRandom.between(-0.04f, 0.04f)};
    const Vec2 apart = polar(0.11f, pRandom.between(0, 360));
    std::vector<Heart> hearts{{middle + apart, pRandom.between(0, 1)},
                              {middle - apart, pRandom.between(0, 1)}};
    // The copies around the tile give a slab at the border the same neighbours as in the next
    // tile, so its two parts meet.
    for (const float y : {-1.f, 0.f, 1.f}) {
        for (const float x : {-1.f, 0.f, 1.f}) {
            for (const Heart& heart : BORDER_HEARTS)
                hearts.push_back({heart.at + Vec2{x, y}, heart.paleness});
        }
    }
    return hearts;
}

/// Cuts away what lies beyond the line through pPoint that faces pOutward.
std::vector<Vec2> cutAt(const std::vector<Vec2>& pCorners, Vec2 pPoint, Vec2 pOutward) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < pCorners.size(); ++i) {
        const Vec2 from = pCorners[i];
        const Vec2 to = pCorners[(i + 1) % pCorners.size()];
        const float fromBeyond = dot(from - pPoint, pOutward);
        const float toBeyond = dot(to - pPoint, pOutward);
        if (fromBeyond <= 0) kept.push_back(from);
        // An edge that crosses the line gets a corner there. With from 1 inside and to 3 beyond,
        // the share is -1 / (-1 - 3), a quarter of the way. The two sides differ here, so the
        // divisor cannot be 0.
        if ((fromBeyond <= 0) != (toBeyond <= 0))
            kept.push_back(from + (to - from) * (fromBeyond / (fromBeyond - toBeyond)));
    }
    return kept;
}

Path slabAround(Vec2 pHeart, const std::vector<Heart>& pHearts) {
    std::vector<Vec2> corners{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
    for (const Heart& other : pHearts) {
        // The heart itself is told by its place; it gives no direction to cut in.
        if (other.at == pHeart) continue;
        const Vec2 outward = normalised(other.at - pHeart);
        // The cut lies half a joint's width short of the midpoint. The other slab is cut back as
        // far, which leaves a gap of 0.024 where the flooded joint colour shows.
        corners = cutAt(corners, (pHeart + other.at) / 2 - outward * (JOINT_WIDTH / 2), outward);
    }
    return Path::polygon(corners, 0.035f);
}

void paintSlate(Painter& pPainter, Random& pRandom) {
    pPainter.flood(JOINT);
    const std::vector<Heart> hearts = heartsOf(pRandom);
    for (const auto& [at, paleness] : hearts) {
        paintStone(pPainter, slabAround(at, hearts), mix(SLATE, PALE_SLATE, paleness), 0.2f);
    }
    std::vector<Spot> glints;
    scatter(glints, {0.06f, 0.06f}, pRandom);
    for (const auto& [centre, radius] : glints) {
        // Both places are found before either is turned down, and about one in four gets a glint.
        if (pRandom.below(4) != 0) continue;
        const Colour colour = lit(pRandom.below(2) == 0 ? TEAL : PINK, 0.3f);
        pPainter.glow(centre, radius, colour.withAlpha(0.3f));
        pPainter.fill(Path::star(2, 0.03f, 0.018f).turned(20).moved(centre), colour.withAlpha(0.75f));
    }
}

Path shardShape(Random& pRandom) {
    const auto near = [&](float x, float y) {
        // Only the two lower corners stray: x by up to 0.2, and y between 0.65 and 1, which keeps
        // them within the 1 that Land allows.
        return Vec2{x + pRandom.between(-0.2f, 0.2f), y * pRandom.between(0.65f, 1)};
    };
    return Path::polygon({{-0.8f, -1}, {0.8f, -1}, {1, 0.1f}, near(0.6f, 1), near(-0.6f, 1), {-1, 0.1f}},
                         0.1f);
}

void hangDrip(Path& pEdge, Vec2 pFrom, Vec2 pTo, float pDepth) {
    const float width = pTo.x - pFrom.x;
    const Vec2 tip{pFrom.x + width / 2, pDepth};
    // Level handles at the notches and the tip let the edge turn smoothly. At a width of 0.2 they
    // are 0.056 and 0.084 long, so the tip is rounder than the notches.
    const Vec2 shoulder{width * 0.28f, 0};
    const Vec2 bulge{width * 0.42f, 0};
    pEdge.curveTo(pFrom + shoulder, tip - bulge, tip).curveTo(tip + bulge, pTo - shoulder, pTo);
}

void paintSpore(Painter& pPainter, Random& pRandom) {
    const float radius = pRandom.between(0.008f, 0.02f);
    pPainter.glow({}, radius * 4, GLOW.withAlpha(0.5f));
    pPainter.fill(Path::circle({}, radius), WHITE);
}

constexpr Land TWILIGHT{
    .folder = "twilight",
    .paintFill = paintSlate,
    .crust = rgb(0x7876C8),
    .crustStone = rgb(0xA4A4E6),
    .stoneShape = shardShape,
    .turf = {rgb(0xA8FFD6), rgb(0x45E0B0), rgb(0x1E9C9A), 3, hangDrip, paintSpore},
};

}  // namespace

void paintTwilight(Sheet& pSheet) { paintLand(pSheet, TWILIGHT); }

}  // namespace art
