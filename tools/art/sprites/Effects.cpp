/*
 * Paints the frames of an explosion, spinning fireballs, glowing stars and bits of debris, and
 * adds them to a sheet. Fire and smoke are built from two shapes, rings of round puffs and jagged
 * bangs. Both are drawn from a seed, so a frame comes out the same at each baking. The explosion
 * takes its sizes and colours from a table with one entry per frame, while fireballs and debris
 * work out theirs from the frame number.
 */
#include "art/sprites/Effects.h"

#include <fmt/format.h>

#include "art/Noise.h"
#include "art/Props.h"
#include "art/sprites/SpriteSheets.h"

namespace art {
namespace {

constexpr Colour SMOKE = rgb(0xB7A9C6);

struct Puff {
    Vec2 centre;
    float radius;
};

// A puff strays by up to a fifth of its share of the circle, 8 degrees either way for nine, and
// large ones alternate with small. The same count and seed give the same pattern at any spread and
// radius.
std::vector<Puff> ringOfPuffs(int pCount, float pSpread, float pRadius, std::uint32_t pSeed) {
    Random random(pSeed);
    std::vector<Puff> puffs;
    for (int i = 0; i < pCount; ++i) {
        const float angle = 360 * (i + random.between(-0.2f, 0.2f)) / pCount;
        const float spread = pSpread * random.between(0.8f, 1.05f);
        puffs.push_back({polar(spread, angle), pRadius * (i % 2 == 0 ? random.between(0.95f, 1.15f)
                                                                     : random.between(0.55f, 0.8f))});
    }
    return puffs;
}

/// Round puffs with one outline between them, each lit from the upper left.
void paintPuffs(Painter& pPainter, const std::vector<Puff>& pPuffs, Colour pLight, Colour pShade,
                float pOutline) {
    // All outlines come first, so the fills hide the inner half of each and whatever runs through
    // a neighbour; pOutline is the width left outside. With 0 there is no line.
    for (const auto& [centre, radius] : pPuffs)
        pPainter.stroke(Path::circle(centre, radius), INK, 2 * pOutline);
    for (const auto& [centre, radius] : pPuffs) {
        pPainter.fill(Path::circle(centre, radius), pShade);
        // Shifted by 0.172 of the radius and 0.8 as large, the light reaches 0.972 and stays
        // inside its puff.
        pPainter.fill(Path::circle(centre - Vec2{0.1f, 0.14f} * radius, radius * 0.8f), pLight);
    }
}

/// A comic-book bang: uneven points with hollow sides.
Path bang(float pRadius, std::uint32_t pSeed) {
    constexpr int POINTS = 11;
    Random random(pSeed);
    Path path;
    path.moveTo(polar(pRadius, 0));
    for (int i = 1; i <= POINTS; ++i) {
        // The last point falls on the first, at 360 degrees, so it has to reach the full radius to
        // meet it. In between, even points are long and odd ones short.
        const float reach = i == POINTS  ? 1
                            : i % 2 == 0 ? random.between(0.9f, 1)
                                         : random.between(0.68f, 0.85f);
        path.quadTo(polar(pRadius * 0.4f, 360 * (i - 0.5f) / POINTS),
                    polar(pRadius * reach, 360.f * i / POINTS));
    }
    return path.close();
}

void paintBang(Painter& pPainter, float pRadius, std::uint32_t pSeed, float pOutline) {
    pPainter.fillOutlined(bang(pRadius, pSeed), Brush::radial({}, pRadius, {{0.5f, ORANGE}, {0.9f, CORAL}}),
                          pOutline);
    // The same seed gives the same shape, so the yellow follows the outline at 0.74 of its size;
    // the white has another seed and its own points.
    pPainter.fill(bang(pRadius * 0.74f, pSeed), SUN);
    pPainter.fill(bang(pRadius * 0.46f, pSeed + 1), WHITE);
}

/// A ring of puffs: how far out they lie and how large they are. Nothing, when they have no size.
struct Cloud {
    float spread = 0;
    float puff = 0;
    Colour light{};
    Colour shade{};
};

struct ExplosionFrame {
    float bang;
    Cloud outer;
    Cloud core;
};

// The last frame spreads widest: 0.355 * 1.05 + 0.085 * 1.15 and a line of 0.019 make 0.49, just
// inside the half unit.
constexpr ExplosionFrame EXPLOSION[] = {
    {0.46f, {}, {}},
    {0.46f, {0.19f, 0.14f, SUN, ORANGE}, {0.08f, 0.1f, WHITE, CREAM}},
    {0, {0.25f, 0.175f, ORANGE, CORAL}, {0.13f, 0.12f, lit(SUN, 0.5f), SUN}},
    {0, {0.265f, 0.165f, SMOKE, shaded(SMOKE, 0.35f)}, {0.12f, 0.115f, SUN, ORANGE}},
    {0,
     {0.275f, 0.155f, lit(SMOKE, 0.4f), shaded(SMOKE, 0.15f)},
     {0.12f, 0.11f, shaded(SMOKE, 0.2f), shaded(SMOKE, 0.45f)}},
    {0, {0.295f, 0.135f, CREAM, SMOKE}, {}},
    {0, {0.325f, 0.11f, CREAM, SMOKE}, {}},
    {0, {0.355f, 0.085f, CREAM, SMOKE}, {}},
};

void paintExplosion(Painter& pPainter, int pIndex) {
    constexpr float LINE = 0.019f;
    const auto& [bangRadius, outer, core] = EXPLOSION[pIndex];
    pPainter.rotate(7.f * pIndex);
    if (bangRadius > 0) paintBang(pPainter, bangRadius, pIndex, LINE);
    if (outer.puff > 0) {
        // The fixed seed keeps the outer ring's pattern from frame to frame as it spreads; the
        // core below changes with the index.
        std::vector<Puff> puffs = ringOfPuffs(9, outer.spread, outer.puff, 5);
        // First in the list and so under the ring, this puff closes the hole in the middle. From
        // frame 5 on there is no core, and the hole stays open.
        if (core.puff > 0) puffs.insert(puffs.begin(), {{}, outer.spread});
        paintPuffs(pPainter, puffs, outer.light, outer.shade, bangRadius > 0 ? 0 : LINE);
    }
    if (core.puff > 0) {
        std::vector<Puff> puffs = ringOfPuffs(6, core.spread, core.puff, pIndex);
        puffs.push_back({{}, core.puff});
        paintPuffs(pPainter, puffs, core.light, core.shade, 0);
    }
}

void paintFireball(Painter& pPainter, int pFrame) {
    pPainter.rotate(24.f * pFrame);
    if (pFrame % 3 == 0) return paintBang(pPainter, 0.44f, pFrame, 0.045f);
    std::vector<Puff> puffs = ringOfPuffs(9, 0.25f, 0.155f, pFrame);
    puffs.push_back({{}, 0.24f});
    paintPuffs(pPainter, puffs, ORANGE, CORAL, 0.045f);
    pPainter.fill(bang(pFrame % 3 == 1 ? 0.34f : 0.26f, pFrame), SUN);
    pPainter.glow({}, 0.2f, WHITE);
}

void paintDebris(Painter& pPainter, const Path& pShape, Colour pColour) {
    pPainter.fillOutlined(pShape, shaded(pColour, 0.28f), 0.07f);
    // Keeps the shifted light off the outline at the upper left, while the dark fill stays bare at
    // the lower right. Nothing here lifts the clip, so this comes last in a picture.
    pPainter.clip(pShape);
    pPainter.fill(pShape.moved({-0.08f, -0.11f}), Brush::vertical(-0.4f, 0.3f, lit(pColour, 0.35f), pColour));
}

}  // namespace

void addExplosion(Sheet& pSheet) {
    // Larger than the ball, because the game shrinks it from its first frame on.
    constexpr float SIZE = 1.8f;
    for (int i = 0; i < std::ssize(EXPLOSION); ++i) {
        // From 248 for the first frame down to 80 for the eighth; a twelfth would bring it below
        // zero.
        const int pixels = 248 - 24 * i;
        pSheet.add(fmt::format("explode{}", i), {pixels, pixels}, UNIT * SIZE, [i](Painter& painter) {
            painter.scale(SIZE);
            paintExplosion(painter, i);
        });
    }
}

void addSparks(Sheet& pSheet) {
    constexpr std::pair<const char*, Colour> STARS[] = {{"Yellow", SUN}, {"Orange", ORANGE},
                                                        {"Red", CORAL},  {"Purple", VIOLET},
                                                        {"Blue", BLUE},  {"Green", LEAF}};
    for (const auto& star : STARS) {
        // Unlike a star that can be collected, a spark has a bright edge in place of the ink.
        pSheet.add(fmt::format("sparkStar{}", star.first), {128, 128}, UNIT, [&](Painter& painter) {
            painter.glow({}, 0.5f, lit(star.second, 0.3f));
            painter.fillOutlined(
                starShape().scaled(0.8f),
                Brush::radial({}, 0.36f, {{0, lit(star.second, 0.75f)}, {0.7f, star.second}}), 0.03f, WHITE);
        });
    }

    for (int frame = 0; frame < 6; ++frame) {
        for (const auto& [stem, facing] : {std::pair{"sparkBlast", 1.f}, {"sparkBlastBack", -1.f}}) {
            pSheet.add(fmt::format("{}{}", stem, frame), {96, 96}, UNIT,
                       [frame, mirror = facing](Painter& painter) {
                           // Flipped before the fireball turns itself, so the mirrored frames also
                           // spin the other way.
                           painter.scale({mirror, 1});
                           paintFireball(painter, frame);
                       });
        }
    }

    constexpr struct {
        const char* stem;
        Colour colour;
        const char* shape;
    } DEBRIS[] = {
        {"sparkWater", lit(BLUE, 0.4f),
         "M0,-40 C10,-20 27,-6 27,11 C27,46 -27,46 -27,11 C-27,-6 -10,-20 0,-40 Z"},
        {"sparkSoil", EARTH, "M-32,-12 Q-24,-38 4,-32 Q36,-30 34,2 Q34,32 0,32 Q-40,28 -32,-12 Z"},
        {"sparkGrass", LEAF, "M-26,30 Q-34,-26 26,-30 Q34,26 -26,30 Z"},
        {"sparkRubble", rgb(0xD9B48A), "M-34,-14 L-8,-36 L30,-24 L37,12 L8,34 L-28,24 Z"},
    };
    for (const auto& debris : DEBRIS) {
        for (int frame = 0; frame < 4; ++frame) {
            pSheet.add(fmt::format("{}{}", debris.stem, frame), {56, 56}, UNIT, [&](Painter& painter) {
                // The shape is turned before paintDebris lights it, so the light stays at the
                // upper left in all four frames.
                paintDebris(painter, Path::parse(debris.shape).scaled(0.01f).turned(90.f * frame),
                            debris.colour);
            });
        }
    }
}

}  // namespace art
