/*
 * Paints the ground and what stands on it: hills with their cover, mountains, water, sea stacks,
 * crystal spires and fireflies. A Ridge is the common base of the hills, as its curve gives the
 * outline of the land and also the place of trees and field strips. Larger shapes are painted
 * inside the Vista's distant call, which gets their haze and two heights, and a sea stack also
 * goes through mirrored. Shapes and scatter come from the Vista's random stream, so the order of
 * the draws is part of the picture.
 */
#include "art/backdrop/Terrain.h"

#include <cmath>

namespace art {
namespace {

constexpr Colour COOL_SHADOW = rgb(0x4B4FA8);
constexpr Colour SANDSTONE = rgb(0xFFA868);
constexpr Colour TURF = rgb(0x7CC47A);

/// What stands lower in the picture is nearer, and so larger.
float perspective(float pY) { return 0.55f + 0.24f * std::max(0.f, pY - 1); }

// A tree of size 1 stands about 1.06 high on pFoot. The crown has to come after the trunk, whose
// top at 0.4 ends inside it. The shadow leans to the right, away from the lit upper left of the
// crown.
void paintRoundTree(Painter& pPainter, Vec2 pFoot, float pSize, Colour pColour) {
    Path crown = Path::circle({0, -0.72f}, 0.34f);
    crown.add(Path::circle({-0.26f, -0.44f}, 0.26f)).add(Path::circle({0.25f, -0.46f}, 0.29f));
    pPainter.fill(Path::ellipse(pFoot + Vec2{0.2f * pSize, 0}, Vec2{0.5f, 0.08f} * pSize),
                  pColour.withAlpha(0.3f));
    pPainter.stroke(Path::polyline({pFoot, pFoot - Vec2{0, 0.4f * pSize}}), shaded(pColour, 0.3f),
                    0.09f * pSize);
    pPainter.fill(crown.scaled(pSize).moved(pFoot),
                  Brush::linear(pFoot - Vec2{0.3f, 1} * pSize, pFoot + Vec2{0.2f, -0.2f} * pSize,
                                {{0, lit(pColour, 0.35f)}, {1, pColour}}));
}

void paintPine(Painter& pPainter, Vec2 pFoot, float pSize, Colour pColour) {
    // Static, so the outline is parsed on the first call and then reused for the many trees of a
    // hill. It rises 1.3 above the foot and reaches 0.1 below it.
    static const Path PINE = Path::parse(
        "M 0 -1.3 Q 0.06 -1.05 0.17 -0.88 L 0.09 -0.88 Q 0.15 -0.66 0.27 -0.5 L 0.16 -0.5 Q 0.22 -0.26 0.36 "
        "-0.08 L 0 0.1 "
        "L -0.36 -0.08 Q -0.22 -0.26 -0.16 -0.5 L -0.27 -0.5 Q -0.15 -0.66 -0.09 -0.88 L -0.17 -0.88 Q -0.06 "
        "-1.05 0 -1.3 Z");
    const Vec2 half{0.2f * pSize, 0};
    pPainter.fill(PINE.scaled(pSize).moved(pFoot),
                  Brush::linear(pFoot - half, pFoot + half, {{0, lit(pColour, 0.16f)}, {1, pColour}}));
}

/// Strips that fan out down the slope, with hedges between.
void paintFields(Vista& pVista, const Hill& pHill) {
    Painter& painter = pVista.painter();
    Random& random = pVista.random();
    const float size = perspective(pHill.ridge.level);
    int field = 0;
    // The boundaries bend to the right by up to 2.95 on their way down, so starting 3 to the left
    // of the picture keeps its left side covered by fields.
    for (float x = pVista.left() - 3; x < pVista.right(); x += random.between(1, 1.9f)) {
        const Vec2 top = pHill.ridge.at(x);
        // The curve of a boundary down the slope from the ridge. At t = 1 it is 2.5 to the right
        // of its start and 2.4 below.
        const auto along = [&](float t) {
            return top + Vec2{3.6f * t - 1.1f * t * t, 0.7f * t + 1.7f * t * t};
        };
        // A strip takes in everything to the right of its boundary, and the next strip paints over
        // that. What remains of it is the band between two boundaries, so the loop must run from
        // left to right.
        Path strip = Path().moveTo({pVista.right() + 4, Vista::TOP}).lineTo({x, Vista::TOP});
        for (float t = 0; t < 1.8f; t += 0.05f) strip.lineTo(along(t));
        const Colour crops[] = {pHill.colour, mix(pHill.colour, SUN, 0.45f),
                                mix(pHill.colour, pHill.growth, 0.35f), lit(pHill.colour, 0.25f)};
        {
            const Painter::Scope scope(painter);
            // Keeps the crop to where the hill is already painted, since the strip itself reaches
            // up to the top of the picture. The scope ends this mode before the hedge.
            painter.blend(CAIRO_OPERATOR_ATOP);
            painter.fill(strip.lineTo({pVista.right() + 4, Vista::BOTTOM}),
                         crops[field++ % std::size(crops)]);
        }
        Path hedge;
        for (float t = 0; t < 1; t += 0.016f * size) {
            // The hedge is painted in the normal mode, so dots that would float above the ridge
            // have to be left out here. They take no draw from the random stream either.
            if (along(t).y >= pHill.ridge.at(along(t).x).y)
                hedge.add(Path::circle(along(t), random.between(0.025f, 0.06f) * size));
        }
        painter.fill(hedge, mix(pHill.colour, pHill.growth, 0.6f));
    }
}

void paintCopses(Vista& pVista, const Hill& pHill) {
    // The summit is left open for a landmark.
    constexpr float CLEARING = 1.1f;
    // The noise makes trees gather in clumps along x, and the seed gives this hill its own pattern
    // of them.
    const std::uint32_t seed = pVista.nextSeed();
    const float size = 0.42f * perspective(pHill.ridge.level);
    // Rows from the ridge downwards, so that nearer trees cover those behind.
    for (const float below : {0.04f, 0.3f, 0.75f}) {
        for (float x = pVista.left(); x < pVista.right(); x += size * pVista.random().between(0.45f, 1.1f)) {
            const bool onSummit = std::abs(x - pHill.ridge.crest) < CLEARING;
            // The bar rises from about 0.11 in the top row to 0.33 in the lowest, so the trees
            // thin out down the slope. A skipped place makes no draws for position or size.
            if (onSummit || noise({1.1f * x, 3.7f * below}, seed) < 0.1f + 0.3f * below) continue;
            const Vec2 foot = pHill.ridge.at(x) + Vec2{0, below + pVista.random().between(0, 0.1f)};
            paintRoundTree(pVista.painter(), foot, size * pVista.random().between(0.7f, 1.25f), pHill.growth);
        }
    }
}

void paintPines(Vista& pVista, const Hill& pHill) {
    const std::uint32_t seed = pVista.nextSeed();
    const float size = 0.55f * perspective(pHill.ridge.level);
    // Steps of at most 0.55 sizes are less than the width of a typical pine, so the trees close up
    // into a forest edge.
    for (float x = pVista.left(); x < pVista.right(); x += size * pVista.random().between(0.2f, 0.55f)) {
        const float height =
            size * (pVista.random().between(0.75f, 1.15f) + 0.6f * noise({0.7f * x, 0.5f}, seed));
        // The foot is sunk 0.1 below the ridge line. paintHill fills the land after the pines,
        // which hides the trunks' ends.
        paintPine(pVista.painter(), pHill.ridge.at(x) + Vec2{0, 0.1f}, height, pHill.growth);
    }
}

/// A craggy line down from a summit, which leaves it steeply and flattens towards the foot.
std::vector<Vec2> spur(Vec2 pSummit, Vec2 pFoot, float pRoughness, Random& pRandom) {
    // The result has one point more than this: the exact summit at index 0, then nine crags.
    // paintPeak picks points out by index.
    constexpr int CRAGS = 9;
    const Vec2 fall = pFoot - pSummit;
    std::vector<Vec2> points{pSummit};
    for (int i = 1; i <= CRAGS; ++i) {
        const float down = static_cast<float>(i) / CRAGS;
        // The jog swings from side to side and grows with the square root of the way down, so it
        // is 0 at the summit and the two sides of a peak meet in one point.
        const float jog = (i % 2 == 0 ? 1 : -1) * pRandom.between(0, pRoughness) * fall.y * std::sqrt(down);
        // Halfway down, the line has gone 0.5 * 0.85 = 0.425 of the way across. That makes it
        // steep at the top and flatter below.
        points.push_back(pSummit + Vec2{fall.x * down * (0.7f + 0.3f * down) + jog, fall.y * down});
    }
    return points;
}

// Joins two lines that start at the same point into one closed shape: up the left one and down the
// right one. From L0 L1 L2 and R0 R1 R2 it makes L2 L1 R0 R1 R2, dropping L0 as a double of R0.
// pLeft must not be empty, and pRight is a copy because it is extended.
Path between(const std::vector<Vec2>& pLeft, std::vector<Vec2> pRight, float pRounding) {
    pRight.insert(pRight.begin(), pLeft.rbegin(), pLeft.rend() - 1);
    return Path::polygon(pRight, pRounding);
}

void paintPeak(Vista& pVista, const Range& pRange, Vec2 pSummit) {
    Painter& painter = pVista.painter();
    Random& random = pVista.random();
    // The peak goes on for 0.8 below the foot of its range, so that its base does not end in plain
    // sight. A summit at 0.6 over a foot at 2.2 gives 2.4, and its sides then land 2.4 to 3.84
    // out, before the jog.
    const float height = pRange.foot + 0.8f - pSummit.y;
    const auto spurTo = [&](float across, float roughness) {
        return spur(pSummit, pSummit + Vec2{across, 1} * height, roughness, random);
    };
    // Kept under a name because the gullies below start from its crags. It also fixes that the
    // left side is drawn from the random stream before the right.
    const std::vector<Vec2> left = spurTo(-random.between(1, 1.6f), 0.09f);
    const Path outline = between(left, spurTo(random.between(1, 1.6f), 0.09f), 0.12f);

    const Painter::Scope scope(painter);
    // The rock, snow, shadow and gullies all run past the outline and rely on this clip.
    painter.clip(outline);
    painter.flood(pRange.rock);
    if (pRange.snow > 0) {
        // Starts with two corners above the summit, right and then left, and goes on with the
        // tongues from left to right, so the outline does not cross itself. Even tongues hang
        // lower than odd ones.
        std::vector<Vec2> cap{pSummit + Vec2{height, -1}, pSummit + Vec2{-height, -1}};
        for (int i = -12; i <= 12; ++i) {
            const float tongue = i % 2 == 0 ? random.between(0.85f, 1.4f) : random.between(0.65f, 0.95f);
            cap.push_back(pSummit + Vec2{0.05f * i * (0.5f + tongue), pRange.snow * tongue} * height);
        }
        painter.fill(Path::polygon(cap, 0.12f), lit(pVista.daylight().light, 0.6f));
    }
    const Colour shadow = COOL_SHADOW.withAlpha(0.3f);
    // The shadow's edge falls almost straight from the summit. The two corners far to the right
    // then take in the whole right side, which puts the light on the left.
    painter.fill(Path::polyline(spurTo(0.12f, 0.1f))
                     .lineTo(pSummit + Vec2{2, 1} * height)
                     .lineTo(pSummit + Vec2{height, -1}),
                 shadow);
    for (const int crag : {2, 4}) {
        const Vec2 start = left[crag];
        const float drop = pSummit.y + height - start.y;
        // Both lines of a gully begin at the same crag, as between needs, and spread apart down to
        // the peak's base. From crag 2, which lies 2/9 of the way down, they fall the remaining
        // 7/9.
        const std::vector<Vec2> gully = spur(start, start + Vec2{-0.25f, 1} * drop, 0.07f, random);
        painter.fill(between(gully, spur(start, start + Vec2{0.12f, 1} * drop, 0.05f, random), 0.03f),
                     shadow.withAlpha(0.14f));
    }
}

}  // namespace

// A smaller y is higher, so the swell is subtracted. At the crest the bracket is 1 + 0.22 *
// cos(0.4) = 1.2, so level 2.5 and swell 0.65 give about 1.72. The second wave is out of step with
// the first, so later crests differ in height. The wavelength must not be 0.
Vec2 Ridge::at(float pX) const {
    const float phase = 2 * PI * (pX - crest) / wavelength;
    return {pX, level - swell * (std::cos(phase) + 0.22f * std::cos(2.3f * phase + 0.4f))};
}

Path Ridge::land(float pLeft, float pRight, float pBottom) const {
    // Pushes the sides and bottom of the shape out of view, so that its straight edges do not
    // show.
    constexpr float OVERHANG = 1;
    Path outline;
    for (float x = pLeft - OVERHANG; x < pRight + OVERHANG; x += 0.05f) outline.lineTo(at(x));
    return outline.lineTo({pRight + OVERHANG, pBottom + OVERHANG})
        .lineTo({pLeft - OVERHANG, pBottom + OVERHANG})
        .close();
}

void paintHill(Vista& pVista, const Hill& pHill) {
    const Ridge& ridge = pHill.ridge;
    // The heights go from near the top of the swell to well below its trough; a level of 2.5 with
    // a swell of 0.65 gives 1.85 and 5.35.
    pVista.distant({pHill.haze, ridge.level - ridge.swell, ridge.level + ridge.swell + 2.2f}, [&] {
        // The order carries the result: pines go behind the land, field strips need the land under
        // them to be kept to its shape, and trees stand on top of both.
        if (pHill.cover == Hill::PINES) paintPines(pVista, pHill);
        pVista.painter().fill(ridge.land(pVista.left(), pVista.right()), pHill.colour);
        if (pHill.cover == Hill::FIELDS) paintFields(pVista, pHill);
        if (pHill.cover == Hill::FIELDS || pHill.cover == Hill::COPSES) paintCopses(pVista, pHill);
    });
}

// Summits are painted in the order given, so the list has to run from back to front.
void paintMountains(Vista& pVista, const Range& pRange, const std::vector<Vec2>& pSummits) {
    for (const Vec2 summit : pSummits) {
        const float height = pRange.foot - summit.y;
        pVista.distant({pRange.haze, summit.y + 0.3f * height, pRange.foot + 0.3f}, [&] {
            for (const float side : {-1.f, 1.f}) {
                const float out = pVista.random().between(0.25f, 0.6f);
                // The shoulders come before the main peak and lie lower. For a height of 1.6 they
                // stand 0.4 to 0.96 to the side and 0.27 to 0.65 below the summit.
                paintPeak(pVista, pRange, summit + Vec2{side * out, 0.68f * out} * height);
            }
            paintPeak(pVista, pRange, summit);
        });
    }
}

void paintWater(Vista& pVista, float pShore, Colour pColour, float pShine) {
    constexpr int RIPPLES = 420;
    Painter& painter = pVista.painter();
    Random& random = pVista.random();
    const Daylight& day = pVista.daylight();
    painter.fill(Path::box({pVista.left(), pShore}, {pVista.right(), Vista::BOTTOM}),
                 Brush::linear({0, pShore}, {0, Vista::BOTTOM},
                               {{0, mix(pColour, day.horizon, 0.5f)},
                                {0.25f, mix(pColour, day.horizon, 0.2f)},
                                {1, mix(pColour, day.zenith, 0.35f)}}));
    for (int i = 0; i < RIPPLES; ++i) {
        // Squaring crowds the ripples towards the shore, where they look further away: a draw of
        // 0.5 gives 0.25. The lower bound of 0.06 keeps them just off the shore line.
        const float nearness = std::pow(random.between(0.06f, 1), 2.f);
        const bool glitters = i % 3 == 0;
        const float stray = random.between(-1, 1);
        // Multiplying stray by its own size keeps its sign but draws the glitter in towards
        // pShine; 0.5 becomes 0.25. The track widens as it comes nearer. The other ripples spread
        // as far left as right, which takes x 0 as the middle of the picture.
        const float x =
            glitters ? pShine + stray * std::abs(stray) * (0.9f + 1.4f * nearness) : stray * pVista.right();
        const Vec2 radii{random.between(0.12f, 0.4f) * (0.6f + 2 * nearness), 0.008f + 0.03f * nearness};
        const Colour colour = glitters ? day.light.withAlpha(0.5f - 0.35f * nearness)
                                       : (i % 3 == 1 ? day.light : day.zenith).withAlpha(0.15f);
        painter.fill(sliver({x, std::lerp(pShore, Vista::BOTTOM, nearness)}, radii), colour);
    }
}

void paintSeaStack(Vista& pVista, Vec2 pFoot, Vec2 pSize, float pHaze) {
    constexpr int LEDGES = 9;
    Painter& painter = pVista.painter();
    Random& random = pVista.random();
    const auto flank = [&](float side) {
        // Chosen once for a flank: from the ledge after it the rock stands out by another 0.13, so
        // the two sides get their step at different heights.
        const int shelf = 2 + random.below(5);
        // The first point does not depend on side, so flanks share it, as between requires. It
        // also shifts the ledges by one: points[2] belongs to i = 1.
        std::vector<Vec2> points{pFoot - Vec2{0.05f * pSize.x, 1.03f * pSize.y}};
        for (int i = 0; i <= LEDGES; ++i) {
            const float down = static_cast<float>(i) / LEDGES;
            const float reach = (i == 0 ? 0.18f : 0.25f) + 0.1f * down + 0.25f * std::pow(down, 4.f) +
                                (i > shelf ? 0.13f : 0) + random.between(-0.04f, 0.04f);
            points.push_back(pFoot + Vec2{side * reach * pSize.x, (1.04f * down - 1) * pSize.y});
        }
        return points;
    };
    const std::vector<Vec2> left = flank(-1);
    const Path outline = between(left, flank(1), 0.07f * pSize.x);
    // A flank at 0.3 of the reach runs down just right of the middle. The two corners then take in
    // everything to its right as the shaded side.
    const Path shadedSide = Path::polyline(flank(0.3f))
                                .lineTo(pFoot + Vec2{pSize.x, 1})
                                .lineTo(pFoot + Vec2{pSize.x, -2 * pSize.y});

    // The outline and the shaded side are settled before this call, so they do not depend on draws
    // made while painting.
    pVista.mirrored(pFoot.y, [&] {
        pVista.distant({pHaze, pFoot.y - 0.6f * pSize.y, pFoot.y + 0.6f * pSize.y}, [&] {
            painter.fill(outline, SANDSTONE);
            {
                const Painter::Scope scope(painter);
                painter.clip(outline);
                for (float up = 0.2f; up < pSize.y; up += random.between(0.15f, 0.4f)) {
                    const Path band = Path::parse("M -1 -0.1 Q 0 0.14 1 -0.02")
                                          .scaled(0.8f * pSize.x)
                                          .moved(pFoot - Vec2{0, up});
                    const Colour colour = random.below(2) == 0 ? CREAM : CORAL;
                    painter.stroke(band, colour.withAlpha(0.25f), random.between(0.04f, 0.14f));
                }
            }
            Path scrub;
            for (float across = -0.2f; across < 0.22f; across += 0.055f) {
                // Tufts to the side of the middle sit lower, by 1.8 * 0.2 * 0.2 = 0.07 widths at
                // the left end, which rounds off the top.
                const Vec2 centre =
                    pFoot + Vec2{across * pSize.x, -pSize.y + 1.8f * across * across * pSize.x};
                scrub.add(Path::circle(centre, random.between(0.06f, 0.11f) * pSize.x));
            }
            for (const int ledge : {2, 8})
                scrub.add(
                    Path::ellipse(left[ledge] + Vec2{0.06f * pSize.x, 0}, Vec2{0.08f, 0.05f} * pSize.x));
            painter.fill(scrub, TURF);
            // Set after the scrub, so the shadow falls on rock and plants alike but not beyond
            // them.
            painter.blend(CAIRO_OPERATOR_ATOP);
            painter.fill(shadedSide, COOL_SHADOW.withAlpha(0.25f));
        });
    });
    // A bright line over the foot, painted last and outside the mirror, covers the seam between
    // the stack and its reflection.
    painter.fill(sliver(pFoot, {pSize.x, 0.035f}), pVista.daylight().light.withAlpha(0.55f));
}

void paintSpires(Vista& pVista, Vec2 pFoot, float pHeight, Colour pColour, float pHaze) {
    /// The tilt in degrees and the share of the height, back to front.
    constexpr Vec2 FAN[] = {{-11, 0.68f}, {13, 0.76f}, {1, 1}, {-26, 0.42f}, {27, 0.46f}, {-5, 0.36f}};
    const Path whole = Path::parse("M -0.06 0.1 L -0.085 -0.86 L 0 -1 L 0.085 -0.87 L 0.06 0.1 Z");
    const Path litFacet = Path::parse("M -0.06 0.1 L -0.085 -0.86 L 0 -1 L -0.03 -0.84 L -0.02 0.1 Z");
    const Path darkFacet = Path::parse("M 0.06 0.1 L 0.085 -0.87 L 0 -1 L 0.04 -0.84 L 0.03 0.1 Z");
    Painter& painter = pVista.painter();
    painter.glow(pFoot - Vec2{0, 0.45f * pHeight}, 0.75f * pHeight, pColour.withAlpha(0.2f));
    pVista.distant({pHaze, pFoot.y - 0.6f * pHeight, pFoot.y + 0.3f * pHeight}, [&] {
        for (const auto [tilt, share] : FAN) {
            const Painter::Scope scope(painter);
            // The shift, the turn and the scale go in this order, so a crystal is stretched along
            // its own axis and leans from its foot. Those that lean further also stand further
            // out.
            painter.translate(pFoot + Vec2{0.005f * tilt * pHeight, 0});
            painter.rotate(tilt + pVista.random().between(-4, 4));
            // The width shrinks with the root of the share, so small crystals stay stout: a share
            // of 0.36 gives 0.6 of the width.
            painter.scale(Vec2{std::sqrt(share), share * pVista.random().between(0.85f, 1.1f)} * pHeight);
            painter.fill(whole, Brush::vertical(-1, 0, lit(pColour, 0.3f), mix(pColour, COOL_SHADOW, 0.5f)));
            painter.fill(litFacet, WHITE.withAlpha(0.4f));
            painter.fill(darkFacet, COOL_SHADOW.withAlpha(0.35f));
        }
    });
}

// Spreads the lights evenly from pTop to the bottom of the picture. They are painted without haze,
// so a scene calls this last to keep them bright in front of the land.
void paintFireflies(Vista& pVista, float pTop, Colour pColour) {
    constexpr int FIREFLIES = 46;
    Random& random = pVista.random();
    for (int i = 0; i < FIREFLIES; ++i) {
        const Vec2 place{random.between(pVista.left(), pVista.right()), random.between(pTop, Vista::BOTTOM)};
        pVista.painter().glow(place, random.between(0.06f, 0.15f), pColour.withAlpha(0.22f));
        pVista.painter().glow(place, 0.03f, pColour.withAlpha(0.7f));
    }
}

}  // namespace art
