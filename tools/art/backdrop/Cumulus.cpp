/*
 * Paints a cloud as overlapping billows, each an oval with a ring of puffs, a soft edge and a
 * gradient that darkens towards the foot. The whole heap is built in one layer, thinned out at the
 * bottom there and only then laid on the picture. The random numbers come from the caller, so the
 * order of the calls decides each cloud's shape.
 */
#include "art/backdrop/Cumulus.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

/// An oval ringed with puffs, the larger ones on top.
Path billowShape(Vec2 pCentre, Vec2 pRadii, Random& pRandom) {
    // Leaves room for the puffs: radii of 2 x 1 give a core of 1.64 x 0.64.
    const Vec2 core = pRadii - Vec2{1, 1} * (0.36f * pRadii.y);
    Path shape = Path::ellipse(pCentre, core);
    for (float angle = pRandom.between(0, 30); angle < 360;) {
        const Vec2 way = polar(1, angle);
        const float radius = pRadii.y * pRandom.between(0.22f, way.y < 0 ? 0.46f : 0.3f);
        // Lower puffs are drawn in by half their radius, which keeps the underside flatter.
        const float sunk = way.y < 0 ? 0 : 0.5f * radius;
        shape.add(Path::circle(pCentre + Vec2{way.x * core.x, way.y * (core.y - sunk)}, radius));
        // The divisor is how fast the oval's edge moves per radian, so the step is about 1.08
        // radii along the edge, and neighbouring puffs overlap on the flat and the tight parts
        // alike.
        angle += 62 * radius / std::hypot(core.x * way.y, core.y * way.x);
    }
    return shape;
}

void paintBillow(Painter& pPainter, const Cumulus& pCloud, Vec2 pCentre, Vec2 pRadii, Random& pRandom) {
    constexpr int FEATHER_STEPS = 5;
    const Path shape = billowShape(pCentre, pRadii, pRandom);
    // 1 at the foot, 0 from 0.6 of the cloud's height upwards; at 0.3 it is 0.5.
    const float lowness = std::clamp(1 - (pCloud.foot.y - pCentre.y) / (0.6f * pCloud.size.y), 0.f, 1.f);
    const auto shading = [&](float alpha) {
        return Brush::linear(
            pCentre - Vec2{0.35f, 0.9f} * pRadii.y, pCentre + Vec2{0.3f, 0.75f} * pRadii.y,
            {{0, mix(pCloud.light, pCloud.shade, 0.2f * lowness).withAlpha(alpha)},
             {0.35f, mix(pCloud.light, pCloud.shade, 0.15f + 0.25f * lowness).withAlpha(alpha)},
             {1, pCloud.shade.withAlpha(alpha)}});
    };
    // Strokes go from wide and faint (0.09) to narrow and stronger (0.45). They add up towards the
    // shape, and the widest reaches softness beyond it.
    for (int step = FEATHER_STEPS; step > 0; --step) {
        pPainter.stroke(shape, shading(0.45f / step), 2 * pCloud.softness * step / FEATHER_STEPS);
    }
    pPainter.fill(shape, shading(1));
}

}  // namespace

void paintCumulus(Painter& pPainter, const Cumulus& pCloud, Random& pRandom) {
    /// Back to front, in shares of the cloud's size: across, up from the foot, and the two radii.
    struct Billow {
        float across, up, width, height;
    };
    constexpr Billow BILLOWS[] = {
        {-0.05f, 0.56f, 0.22f, 0.38f}, {0.16f, 0.44f, 0.18f, 0.3f},   {-0.22f, 0.36f, 0.17f, 0.27f},
        {0.32f, 0.26f, 0.15f, 0.19f},  {-0.34f, 0.21f, 0.13f, 0.16f}, {0.02f, 0.25f, 0.23f, 0.23f},
    };

    const Painter::Scope scope(pPainter);
    // Cuts off level whatever hangs below the foot.
    pPainter.clip(Path::box(pCloud.foot - Vec2{pCloud.size.x, 2 * pCloud.size.y},
                            pCloud.foot + Vec2{pCloud.size.x, 0}));
    const float side = pRandom.below(2) == 0 ? -1 : 1;
    const float lean = pRandom.between(-0.45f, 0.35f);
    pPainter.layer(pCloud.opacity, [&] {
        for (const auto& [across, up, width, height] : BILLOWS) {
            // Side mirrors the whole heap, while lean shifts a billow further the higher it is.
            const Vec2 offset{side * (across + lean * (up - 0.2f)) * pCloud.size.x,
                              -up * pRandom.between(0.85f, 1) * pCloud.size.y};
            paintBillow(pPainter, pCloud, pCloud.foot + offset,
                        {width * pCloud.size.x, height * pCloud.size.y}, pRandom);
        }
        // Erases by the alpha of what is painted next, whatever its colour. It has to happen
        // inside the layer, or it would also erase the picture behind the cloud.
        pPainter.blend(CAIRO_OPERATOR_DEST_OUT);
        pPainter.flood(Brush::linear(pCloud.foot - Vec2{0, pCloud.melt * pCloud.size.y},
                                     pCloud.foot - Vec2{0, 0.04f * pCloud.size.y},
                                     {{0, WHITE.withAlpha(0)}, {0.45f, WHITE.withAlpha(0.25f)}, {1, WHITE}}));
    });
}

}  // namespace art
