/*
 * Paints a sky, then things over it that take on the time of day and the air between. The
 * constructor floods the sky, so it comes before anything else. What distant's callback paints is
 * tinted in a layer of its own, and landmark passes a drawing through it. Mirrored runs its
 * callback twice from one random state, so that the reflection matches.
 */
#include "art/backdrop/Vista.h"

#include <fmt/format.h>

namespace art {

Vista::Vista(Painter& pPainter, const Daylight& pDaylight, std::uint32_t pSeed, float pWidth)
    : mPainter(pPainter), mDaylight(pDaylight), mRandom(pSeed), mWidth(pWidth) {
    // The stops follow a curve through the three colours, since a corner in a gradient shows as a line.
    constexpr int STOPS = 24;
    std::vector<Brush::Stop> stops;
    for (int i = 0; i <= STOPS; ++i) {
        const float at = static_cast<float>(i) / STOPS;
        // Halfway down this weighs a quarter zenith, half middle and a quarter horizon.
        stops.push_back({at, mix(mix(pDaylight.zenith, pDaylight.middle, at),
                                 mix(pDaylight.middle, pDaylight.horizon, at), at)});
    }
    mPainter.flood(Brush::linear({0, TOP}, {0, HORIZON}, stops));
}

void Vista::distant(const Distance& pDistance, const Painter::Steps& pSteps) {
    const Colour air = mix(mDaylight.middle, mDaylight.horizon, 0.25f);
    const Colour mist = mix(mDaylight.middle, mDaylight.horizon, 0.7f);
    mPainter.layer(1, [&] {
        pSteps();
        // Atop paints only where the layer already holds something, so the washes keep to the
        // shape pSteps drew.
        mPainter.blend(CAIRO_OPERATOR_ATOP);
        mPainter.flood(mDaylight.dusk);
        mPainter.flood(air.withAlpha(pDistance.haze));
        mPainter.flood(Brush::vertical(pDistance.mistTop, pDistance.mistBottom, mist.withAlpha(0),
                                       mist.withAlpha(0.8f)));
    });
}

void Vista::mirrored(float pWaterline, const Painter::Steps& pSteps) {
    constexpr float SQUASH = 0.7f;
    constexpr float REACH = 3.2f;
    const Random start = mRandom;
    const auto paintAboveWater = [&] {
        const Painter::Scope scope(mPainter);
        mRandom = start;
        mPainter.clip(Path::box({left(), TOP}, {right(), pWaterline}));
        pSteps();
    };

    mPainter.layer(0.6f, [&] {
        {
            const Painter::Scope scope(mPainter);
            // A height y goes to 1.7 * pWaterline - 0.7 * y: the waterline stays put, and with it
            // at 4 a top at 2 is reflected at 5.4.
            mPainter.translate({0, pWaterline * (1 + SQUASH)});
            mPainter.scale({1, -SQUASH});
            paintAboveWater();
        }
        mPainter.blend(CAIRO_OPERATOR_DEST_OUT);
        mPainter.flood(Brush::vertical(pWaterline, pWaterline + REACH, WHITE.withAlpha(0), WHITE));
        for (float depth = 0.05f; depth < REACH; depth += 0.025f) {
            const Vec2 centre{mRandom.between(left(), right()), pWaterline + depth};
            mPainter.fill(sliver(centre, {mRandom.between(0.4f, 1.2f), 0.012f + 0.014f * depth}),
                          WHITE.withAlpha(0.8f));
        }
    });
    // Starting again here also leaves the generator where a single run of pSteps would, whatever
    // the ripples drew.
    paintAboveWater();
}

void Vista::landmark(std::string_view pName, Vec2 pFoot, float pSize, float pHaze) {
    const Painter::Scope scope(mPainter);
    const Vec2 centre = pFoot - Vec2{0, pSize / 2};
    const Vec2 size{pSize, pSize};
    mPainter.clip(Path::box(centre - size / 2, centre + size / 2));
    distant({pHaze}, [&] { mPainter.drawSvg(fmt::format("sky/{}.svg", pName), centre, size); });
}

Path sliver(Vec2 pCentre, Vec2 pRadii) {
    // A quadratic curve gets half way to its control point, so the 2 gives a half height of
    // exactly pRadii.y.
    return Path::parse("M -1 0 Q 0 -2 1 0 Q 0 2 -1 0 Z").scaled(pRadii).moved(pCentre);
}

}  // namespace art
