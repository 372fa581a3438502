/*
 * Paints suns, moons, clouds, stars and other things of the air straight onto a Vista's painter,
 * in the colours of its daylight. Heights grow downwards, so a smaller y is higher in the sky.
 * Nothing is kept between calls except the state inside the Vista, above all its random stream: a
 * draw added, dropped or moved here changes whatever is painted after it from the same stream. The
 * functions cover what is already there, so the caller sets the depth by the order of its calls.
 */
#include "art/backdrop/Heavens.h"

#include <cmath>

#include "art/backdrop/Cumulus.h"

namespace art {
namespace {

// The fourth power keeps most specks tiny: a draw of 0.5 gives a size of 0.0625 and a disc of
// radius 0.0099, against 0.023 for a draw of 1.
void paintSpeck(Vista& pVista, Vec2 pCentre, float pOpacity) {
    const float size = std::pow(pVista.random().between(0, 1), 4.f);
    const Colour colour = pVista.daylight().light;
    pVista.painter().glow(pCentre, 0.03f + 0.09f * size, colour.withAlpha(0.25f * pOpacity));
    pVista.painter().fill(Path::circle(pCentre, 0.009f + 0.014f * size), colour.withAlpha(pOpacity));
}

/// The far or the near half of the rings round a moon of radius 1.
void paintRings(Painter& pPainter, Colour pColour, float pSide) {
    const Painter::Scope scope(pPainter);
    // With pSide -1 the box covers the upper half, with 1 the lower. Both reach 0.002 past the
    // middle line, so that no seam shows where the halves meet. The clip comes before the
    // flattening scale, so it is measured in moon radii.
    pPainter.clip(Path::box({-3, -0.002f * pSide}, {3, 3 * pSide}));
    pPainter.scale({1, 0.24f});
    // The strokes run from 1.35 to 1.55, 1.61 to 1.91 and 1.99 to 2.09, which leaves two thin gaps
    // between the rings and stays inside the clip's reach of 3.
    pPainter.stroke(Path::circle({}, 1.45f), pColour.withAlpha(0.55f), 0.2f);
    pPainter.stroke(Path::circle({}, 1.76f), pColour.withAlpha(0.85f), 0.3f);
    pPainter.stroke(Path::circle({}, 2.04f), pColour.withAlpha(0.45f), 0.1f);
}

}  // namespace

void paintSun(Vista& pVista, Vec2 pCentre, float pRadius) {
    const Colour light = pVista.daylight().light;
    const Colour core = lit(light, 0.6f);
    pVista.painter().glow(pCentre, 3.5f + 2 * pRadius, light.withAlpha(0.55f));
    pVista.painter().glow(pCentre, 2.2f * pRadius, light.withAlpha(0.6f));
    // The flood is not bounded by a shape; it is the fade to alpha 0 at pRadius that gives the
    // disc its soft rim.
    pVista.painter().flood(
        Brush::radial(pCentre, pRadius,
                      {{0, core.withAlpha(0.9f)}, {0.8f, core.withAlpha(0.55f)}, {1, core.withAlpha(0)}}));
}

void paintSunbeams(Vista& pVista, Vec2 pCentre, float pOpacity) {
    constexpr float REACH = 11;
    const Colour light = pVista.daylight().light;
    const Brush fading =
        Brush::radial(pCentre, REACH, {{0, light.withAlpha(0.45f)}, {1, light.withAlpha(0)}});
    pVista.painter().layer(pOpacity, [&] {
        // Beams cannot touch. Neighbours start at least 17 degrees apart and reach at most 1.15 *
        // 5.5 = 6.3 to either side, and stopping short of 345 leaves the same kind of gap before
        // the first beam at 0.
        for (float angle = 0; angle < 345; angle += pVista.random().between(17, 29)) {
            const float width = pVista.random().between(2.5f, 5.5f);
            // Four nested wedges add up towards the middle of the beam, which softens its sides.
            for (const float share : {1.15f, 1.f, 0.85f, 0.7f}) {
                pVista.painter().fill(Path().moveTo(pCentre).arcTo(pCentre, REACH, angle - share * width,
                                                                   angle + share * width),
                                      fading);
            }
        }
    });
}

// The colours fill the outer part of the radius: at 6.2 the violet lies near 5.0 and the coral
// near 6.0. The full circle is painted, so the scene has to cover the lower half with land.
void paintRainbow(Vista& pVista, Vec2 pCentre, float pRadius) {
    pVista.painter().layer(0.42f, [&] {
        pVista.painter().flood(Brush::radial(pCentre, pRadius,
                                             {{0.4f, WHITE.withAlpha(0)},
                                              {0.77f, WHITE.withAlpha(0.4f)},
                                              {0.81f, lit(VIOLET, 0.2f)},
                                              {0.845f, lit(BLUE, 0.1f)},
                                              {0.88f, lit(LEAF, 0.25f)},
                                              {0.91f, lit(SUN, 0.15f)},
                                              {0.94f, lit(ORANGE, 0.1f)},
                                              {0.968f, lit(CORAL, 0.2f)},
                                              {1, PINK.withAlpha(0)}}));
    });
}

void paintWisps(Vista& pVista, float pTop, float pBottom, int pCount) {
    constexpr int STRANDS = 9;
    Painter& painter = pVista.painter();
    Random& random = pVista.random();
    for (int i = 0; i < pCount; ++i) {
        // Wisps alternate right and left and sit in the middle of equal slices of height. Three
        // between -6 and -2 land at about -5.3, -4 and -2.7.
        const Vec2 centre{(i % 2 == 0 ? 1 : -1) * random.between(0.8f, 4),
                          std::lerp(pTop, pBottom, (i + 0.5f) / pCount)};
        for (int strand = 0; strand < STRANDS; ++strand) {
            // The scope belongs inside the loop, or the shift, tilt and squash of one strand would
            // carry over into the next.
            const Painter::Scope scope(painter);
            const float along = random.between(-1, 1);
            // The same draw moves the strand sideways and up, so the wisp as a whole climbs to the
            // right, as its tilted strands do.
            painter.translate(centre + Vec2{1.2f * along, random.between(-0.22f, 0.22f) - 0.2f * along});
            painter.rotate(-5);
            painter.scale({random.between(1, 2.2f), random.between(0.04f, 0.15f)});
            painter.glow({}, 1, pVista.daylight().light.withAlpha(0.2f));
        }
    }
}

void paintCloudTower(Vista& pVista, Vec2 pFoot, Vec2 pSize, float pOpacity) {
    const Daylight& day = pVista.daylight();
    const Colour shade = mix(mix(day.zenith, day.middle, 0.7f), day.light, 0.4f);
    paintCumulus(pVista.painter(), {pFoot, pSize, lit(day.light, 0.3f), shade, pOpacity}, pVista.random());
}

void paintCloudBank(Vista& pVista, float pFoot, float pHeight, float pOpacity) {
    Random& random = pVista.random();
    // The first cloud starts up to one pHeight inside the left edge. Clouds are 2.8 heights wide
    // but 1.5 apart, so at a height of 2 they are 5.6 wide every 3 and overlap into a closed bank.
    // pHeight must be above 0, because it is also the step.
    for (float x = pVista.left() + random.between(0, pHeight); x < pVista.right() + pHeight;
         x += 1.5f * pHeight) {
        const float height = pHeight * random.between(0.7f, 1.15f);
        paintCloudTower(pVista, {x, pFoot + random.between(-0.1f, 0.1f)}, {2.8f * pHeight, height}, pOpacity);
    }
}

void paintBirds(Vista& pVista, Vec2 pCentre, int pCount) {
    const Path bird = Path::parse(
        "M -1 -0.25 Q -0.4 -0.7 0 -0.08 Q 0.4 -0.75 1 -0.35 Q 0.4 -0.42 0 0.2 Q -0.4 -0.38 -1 -0.25 Z");
    Random& random = pVista.random();
    for (int i = 0; i < pCount; ++i) {
        // pCentre is the place of the first bird, not the middle of the flock. The others trail
        // off to the right and upwards, with the odd ones 0.26 lower, so that they form two loose
        // lines.
        const Vec2 place =
            pCentre + Vec2{0.3f * i, -0.12f * i + (i % 2) * 0.26f + random.between(-0.08f, 0.08f)};
        pVista.painter().fill(
            bird.scaled(random.between(0.08f, 0.14f)).turned(random.between(-20, 12)).moved(place),
            shaded(pVista.daylight().zenith, 0.3f).withAlpha(0.5f));
    }
}

void paintStarfield(Vista& pVista, int pCount) {
    Random& random = pVista.random();
    for (int i = 0; i < pCount; ++i) {
        // Drawn first because it sets both the height and the opacity. A star three quarters of
        // the way down keeps a quarter of its strength, and at the horizon nothing is left.
        const float lowness = random.between(0, 1);
        const Vec2 place{random.between(pVista.left(), pVista.right()),
                         std::lerp(Vista::TOP, Vista::HORIZON, lowness)};
        paintSpeck(pVista, place, (1 - lowness) * random.between(0.35f, 0.9f));
    }
}

void paintGalaxy(Vista& pVista, Vec2 pFrom, Vec2 pTo) {
    constexpr int VEILS = 50;
    constexpr int SPECKS = 700;
    Random& random = pVista.random();
    const auto somewhere = [&] {
        const float along = random.between(0, 1);
        // Two even draws are added, so offsets near 0 are the likeliest and the band thins out
        // towards 1.8 above and below its line.
        const float stray = random.between(-0.9f, 0.9f);
        return pFrom + (pTo - pFrom) * along + Vec2{0, stray + random.between(-0.9f, 0.9f)};
    };
    for (int i = 0; i < VEILS; ++i) {
        // Taken in a statement of its own, since C++ leaves open which argument of one call is
        // evaluated first and the draws must keep their order.
        const Vec2 centre = somewhere();
        const Colour tint = lit(i % 2 == 0 ? PINK : BLUE, 0.5f);
        pVista.painter().glow(centre, random.between(0.6f, 1.5f), tint.withAlpha(0.1f));
    }
    for (int i = 0; i < SPECKS; ++i) paintSpeck(pVista, somewhere(), 0.3f);
}

void paintCrescent(Vista& pVista, Vec2 pCentre, float pRadius) {
    Painter& painter = pVista.painter();
    const Colour light = pVista.daylight().light;
    painter.glow(pCentre, 3.4f * pRadius, light.withAlpha(0.28f));
    // The layer holds the disc apart from the sky, so that the erasing below bites into the moon
    // and not into the picture. The glow stays outside and survives the bite.
    painter.layer(0.75f, [&] {
        painter.fill(Path::circle(pCentre, pRadius), lit(light, 0.4f));
        // These angles lie on the lower left, opposite the bite at -30, where the crescent is
        // about 0.44 radii thick at its widest.
        for (const float angle : {95.f, 128.f, 172.f, 204.f}) {
            painter.fill(Path::circle(pCentre + polar(0.79f * pRadius, angle),
                                      pVista.random().between(0.05f, 0.11f) * pRadius),
                         pVista.daylight().middle.withAlpha(0.2f));
        }
        painter.blend(CAIRO_OPERATOR_DEST_OUT);
        // When erasing, the alpha of the brush counts and its colour does not. At 0.94 a faint
        // trace of the dark side remains.
        painter.flood(Brush::radial(pCentre + polar(0.48f * pRadius, -30), 1.04f * pRadius,
                                    {{0.92f, WHITE.withAlpha(0.94f)}, {1, WHITE.withAlpha(0)}}));
    });
}

void paintRingedMoon(Vista& pVista, Vec2 pCentre, float pRadius) {
    Painter& painter = pVista.painter();
    const Daylight& day = pVista.daylight();
    painter.glow(pCentre, 2.6f * pRadius, day.light.withAlpha(0.25f));
    painter.layer(0.6f, [&] {
        // From here on the moon is a circle of radius 1 at the origin, as paintRings expects. The
        // far rings come first, then the disc over them, then the near rings.
        painter.translate(pCentre);
        painter.scale(pRadius);
        painter.rotate(-18);
        paintRings(painter, day.light, -1);
        {
            // The clip to the disc must end with this block, or the near rings would be cut off at
            // the moon's edge.
            const Painter::Scope scope(painter);
            painter.clip(Path::circle({}, 1));
            painter.flood(day.light);
            for (float y = -0.85f; y < 0.9f; y += pVista.random().between(0.16f, 0.34f)) {
                painter.stroke(Path().moveTo({-1, y - 0.1f}).quadTo({0, y + 0.3f}, {1, y - 0.1f}),
                               PINK.withAlpha(0.25f), pVista.random().between(0.04f, 0.16f));
            }
            // The centre of the shade lies 0.64 from the middle, so the far rim is 1.64 away and
            // gets nearly the full dark of the last stop at 1.65.
            painter.flood(
                Brush::radial({-0.4f, -0.5f}, 1.65f,
                              {{0.35f, day.middle.withAlpha(0)}, {1, mix(day.middle, day.zenith, 0.6f)}}));
        }
        paintRings(painter, day.light, 1);
    });
}

void paintAurora(Vista& pVista, Vec2 pFrom, Vec2 pTo, float pHeight, Colour pColour) {
    constexpr int RAYS = 520;
    const std::uint32_t seed = pVista.nextSeed();
    for (int i = 0; i < RAYS; ++i) {
        // Stays below 1, so the sine under the square root further down is not negative. It is 0
        // at the start and close to 0 at the end, which fades the curtain out on both sides.
        const float along = static_cast<float>(i) / RAYS;
        // The sideways swing folds the curtain over itself, where it shines brighter.
        const Vec2 swing{0.4f * std::sin(15 * along + seed),
                         0.3f * std::cos(15 * along + seed) + 0.5f * noise({4 * along, 0.5f}, seed)};
        const Vec2 hem = pFrom + (pTo - pFrom) * along + swing;
        const Vec2 tip = hem + Vec2{0.12f, -1} * pHeight * (1 + 0.3f * noise({30 * along, 3.5f}, seed));
        const float strength =
            std::sqrt(std::sin(PI * along)) * (0.1f + 0.05f * noise({70 * along, 7.5f}, seed));
        // Strokes 0.14 wide stand much closer together than that, about 0.02 apart on a curtain 11
        // long. Several overlap at a given spot, which is why a single ray is so weak.
        pVista.painter().stroke(Path::polyline({hem, tip}),
                                Brush::linear(hem, tip,
                                              {{0, pColour.withAlpha(0)},
                                               {0.09f, pColour.withAlpha(strength)},
                                               {0.4f, pColour.withAlpha(0.45f * strength)},
                                               {1, PINK.withAlpha(0)}}),
                                0.14f);
    }
}

void paintComet(Vista& pVista, Vec2 pHead, Vec2 pTailEnd) {
    constexpr int STRANDS = 60;
    Painter& painter = pVista.painter();
    Random& random = pVista.random();
    const Colour light = pVista.daylight().light;
    for (int i = 0; i < STRANDS; ++i) {
        // The ends scatter a little further down than up. Those above pTailEnd turn teal and the
        // rest pink, so the tail splits into two tints.
        const Vec2 end = pTailEnd + Vec2{0, random.between(-0.8f, 1.1f)};
        const Colour tint = lit(end.y < pTailEnd.y ? TEAL : PINK, 0.6f);
        // The control point 0.55 above the middle bows the strand upwards, and the tint runs out
        // at 0.9 so that no blunt end shows.
        painter.stroke(
            Path().moveTo(pHead).quadTo((pHead + end) / 2 - Vec2{0, 0.55f}, end),
            Brush::linear(
                pHead, end,
                {{0, light.withAlpha(0.05f)}, {0.4f, tint.withAlpha(0.045f)}, {0.9f, tint.withAlpha(0)}}),
            random.between(0.04f, 0.24f));
    }
    // Painted last, to cover the point where the strands meet.
    painter.glow(pHead, 0.8f, light.withAlpha(0.3f));
    painter.glow(pHead, 0.17f, WHITE.withAlpha(0.8f));
}

}  // namespace art
