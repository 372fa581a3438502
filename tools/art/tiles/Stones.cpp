/*
 * Draws spacings, corners and places from the caller's generator, and shades a shape as a stone.
 * The first three functions move the generator on, so the order of calls is part of the result.
 * Spots are placed in a tile 1 wide, centred on the origin, that repeats on every side.
 */
#include "art/tiles/Stones.h"

#include <algorithm>
#include <cmath>

namespace art {

std::vector<float> unevenSteps(int pSteps, Random& pRandom) {
    std::vector<float> marks{0};
    for (int i = 0; i < pSteps; ++i) marks.push_back(marks.back() + pRandom.between(1, 1.9f));
    const float total = marks.back();
    // Steps of 1, 1.5 and 1.5 become the marks 0, 0.25, 0.625 and 1. At least one step is needed,
    // or this divides 0 by 0.
    for (float& mark : marks) mark /= total;
    return marks;
}

std::vector<Vec2> roughRing(int pCorners, float pLeastRadius, Random& pRandom) {
    const float start = pRandom.between(0, 360);
    std::vector<Vec2> corners;
    for (int i = 0; i < pCorners; ++i) {
        const float turn =
            (static_cast<float>(i) + pRandom.between(-0.2f, 0.2f)) / static_cast<float>(pCorners);
        corners.push_back(polar(pRandom.between(pLeastRadius, 1), start + 360 * turn));
    }
    return corners;
}

void scatter(std::vector<Spot>& pSpots, const std::vector<float>& pRadii, Random& pRandom) {
    constexpr int TRIES = 30;
    constexpr float GAP = 0.03f;
    for (const float radius : pRadii) {
        const float reach = 0.5f - radius - GAP / 2;
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            const Vec2 centre{pRandom.between(-reach, reach), pRandom.between(-reach, reach)};
            const auto touches = [&](const Spot& other) {
                const Vec2 apart = centre - other.centre;
                // The remainder takes the shorter way round the repeating tile: x of 0.45 and
                // -0.45 are 0.1 apart, not 0.9.
                return std::hypot(std::remainder(apart.x, 1.f), std::remainder(apart.y, 1.f)) <
                       radius + other.radius + GAP;
            };
            if (std::ranges::any_of(pSpots, touches)) continue;
            pSpots.push_back({centre, radius});
            break;
        }
    }
}

void paintStone(Painter& pPainter, const Path& pShape, Colour pColour, float pRelief) {
    pPainter.fill(pShape.moved({0.008f, 0.018f}), INK.withAlpha(0.3f * pRelief));
    pPainter.fill(pShape, lit(pColour, 0.3f * pRelief));
    // What each fill leaves uncovered makes the relief: a lit rim at the upper left and a shaded
    // one at the lower right. The scope keeps the clips from reaching what is painted after the
    // stone.
    const Painter::Scope scope(pPainter);
    pPainter.clip(pShape);
    pPainter.fill(pShape.moved({0.012f, 0.018f}), shaded(pColour, 0.18f * pRelief));
    pPainter.clip(pShape.moved({0.012f, 0.018f}));
    pPainter.fill(pShape.moved({-0.018f, -0.028f}), pColour);
}

}  // namespace art
