#include "art/tiles/TurfPainter.h"

#include "art/tiles/GroundPainter.h"
#include "art/tiles/Stones.h"

// Turf is painted level, with y the depth under its surface, and sheared onto a slope. It has the same depth
// at both sides of every tile, so any two turfs join.

namespace art {
namespace {

/// The tile under a slope paints the rest of the same turf, so the two must draw the same numbers.
constexpr std::uint32_t SLOPE_SEED = 11;
constexpr float OVERHANG = 0.1f;

/// One layer of the turf: how deep its notches lie, and between which depths its tongues end.
struct Fringe {
    float notch;
    float shortest;
    float longest;
};

constexpr Fringe UNDER_LAYER{0.26f, 0.34f, 0.42f};
constexpr Fringe MIDDLE_LAYER{0.19f, 0.25f, 0.32f};
constexpr Fringe TOP_LAYER{0.11f, 0.15f, 0.2f};

Path fringe(const TurfStyle& pStyle, const Fringe& pFringe, int pTongues, Random& pRandom) {
    const std::vector<float> notches = unevenSteps(pTongues, pRandom);
    Path path = Path::polyline(
        {{-0.5f - OVERHANG, -OVERHANG}, {-0.5f - OVERHANG, pFringe.notch}, {-0.5f, pFringe.notch}});
    for (int i = 0; i < pTongues; ++i) {
        pStyle.hang(path, {notches[i] - 0.5f, pFringe.notch}, {notches[i + 1] - 0.5f, pFringe.notch},
                    pRandom.between(pFringe.shortest, pFringe.longest));
    }
    return path.lineTo({0.5f + OVERHANG, pFringe.notch}).lineTo({0.5f + OVERHANG, -OVERHANG}).close();
}

/// What is left of the tile when an end that stops in the soil is rounded off.
Path reachOf(const levels::Turf& pTurf) {
    const auto side = [](bool ends) { return ends ? 0.5f : 2.f; };
    const float left = -side(pTurf.endsLeft);
    const float right = side(pTurf.endsRight);
    return Path::polyline({{left, -1}, {left, 0}})
        .curveTo({left, 0.25f}, {left + 0.12f, 0.42f}, {left + 0.45f, 0.5f})
        .lineTo({right - 0.45f, 0.5f})
        .curveTo({right - 0.12f, 0.42f}, {right, 0.25f}, {right, 0})
        .lineTo({right, -1})
        .close();
}

/// A rounded end's short bevel is not followed: the turf is deep enough to cover it.
void shearOnto(Painter& pPainter, const std::vector<Vec2>& pSurface) {
    const Vec2 left = inPicture(pSurface.front());
    const Vec2 right = inPicture(pSurface.back());
    const bool isStraight = pSurface.size() == 2;
    const cairo_matrix_t shear{1, isStraight ? right.y - left.y : 0,         0, 1,
                               0, isStraight ? (left.y + right.y) / 2 : -0.5};
    cairo_transform(pPainter.cairo(), &shear);
}

void paintSpecks(Painter& pPainter, const TurfStyle& pStyle, Random& pRandom) {
    for (const float x : {-0.3f, 0.f, 0.3f}) {
        const Painter::Scope scope(pPainter);
        pPainter.translate({x + pRandom.between(-0.1f, 0.1f), pRandom.between(0.16f, 0.24f)});
        pStyle.paintSpeck(pPainter, pRandom);
    }
}

}  // namespace

void paintTurf(Painter& pPainter, const TurfStyle& pStyle, const levels::Turf& pTurf, Random& pRandom) {
    if (pTurf.surface.empty()) return;
    Random slopeRandom(SLOPE_SEED);
    Random& random = pTurf.surface.front().y == pTurf.surface.back().y ? pRandom : slopeRandom;
    const Path under = fringe(pStyle, UNDER_LAYER, pStyle.tongues, random);
    const Path middle = fringe(pStyle, MIDDLE_LAYER, pStyle.tongues + 1, random);
    const Path top = fringe(pStyle, TOP_LAYER, pStyle.tongues + 3, random);
    const Path reach = reachOf(pTurf);
    const Colour line = shaded(pStyle.dark, 0.6f);

    const Painter::Scope scope(pPainter);
    shearOnto(pPainter, pTurf.surface);
    pPainter.clip(reach);
    pPainter.fill(under.moved({0, 0.065f}), INK.withAlpha(0.3f));
    pPainter.layer(1, [&] {
        pPainter.fillOutlined(under, pStyle.dark, 0.018f, line);
        pPainter.fill(middle,
                      Brush::vertical(0.1f, 0.34f, pStyle.middle, mix(pStyle.middle, pStyle.dark, 0.3f)));
        pPainter.fill(top,
                      Brush::vertical(0.04f, 0.22f, pStyle.light, mix(pStyle.light, pStyle.middle, 0.4f)));
        paintSpecks(pPainter, pStyle, random);
        pPainter.blend(CAIRO_OPERATOR_ATOP);
        pPainter.stroke(reach, line, 0.04f);
    });
}

}  // namespace art
