// Spikes, springs, electrodes and arcs. Each is painted pointing up and then turned.

#include <cmath>

#include "art/Noise.h"
#include "art/Props.h"
#include "art/tiles/Hazards.h"
#include "art/tiles/Tile.h"

namespace art {
namespace {

using namespace tumbrix::tile;

enum class Pointing { UP, DOWN, LEFT, RIGHT };

/// A run of frames. The game flips a mirrored one, so that is painted as the run that it mirrors.
struct Run {
    // The reference of frame 0; later frames take the references that follow it, in order.
    TileRef first;
    Pointing pointing;
};

/// Flips rather than turns where that keeps the light at the upper left.
void pointTo(Painter& pPainter, Pointing pPointing) {
    if (pPointing == Pointing::RIGHT) pPainter.rotate(90);
    if (pPointing == Pointing::LEFT) pPainter.rotate(-90);
    // The flip is set after the turn and so acts on the upright picture before it. A highlight at
    // x = -0.25 goes to x = 0.25, and the turn then lifts it to the top of the tile; without the
    // flip it would end up at the bottom.
    if (pPointing == Pointing::LEFT) pPainter.scale({-1, 1});
    if (pPointing == Pointing::DOWN) pPainter.scale({1, -1});
}

// Turns the painter first and then calls pPaint, which therefore paints upright for every run and
// needs to know only its frame. Four runs of 7 frames add 28 tiles.
void addRuns(Sheet& pSheet, std::initializer_list<Run> pRuns, int pFrames,
             void (*pPaint)(Painter&, int pFrame)) {
    for (const Run& run : pRuns) {
        for (int frame = 0; frame < pFrames; ++frame) {
            addTile(pSheet, run.first + frame, [&](Painter& painter) {
                pointTo(painter, run.pointing);
                pPaint(painter, frame);
            });
        }
    }
}

/// Shades a thing as a cylinder that stands upright.
Brush rounded(Colour pColour, float pHalfWidth) {
    // The two ends differ only in x, so height does not change the shade. At a half width of 0.22
    // the brightest stop lies at x = -0.11.
    return Brush::linear(
        {-pHalfWidth, 0}, {pHalfWidth, 0},
        {{0, pColour}, {0.25f, lit(pColour, 0.55f)}, {0.55f, pColour}, {1, shaded(pColour, 0.35f)}});
}

void paintSpike(Painter& pPainter, int pFrame) {
    constexpr float SINKING_PER_FRAME = 0.1f;
    pPainter.drawSvg("hazards/spike.svg", {0, SINKING_PER_FRAME * static_cast<float>(pFrame)}, TILE_SIZE);
}

void paintCoil(Painter& pPainter, float pTop, float pBottom) {
    constexpr int TURNS = 3;
    constexpr float RADIUS = 0.22f;
    constexpr float WIRE = 0.036f;
    const float pitch = (pBottom - pTop) / TURNS;
    // The back and front halves of the turns are gathered apart, so that the whole back is painted
    // before any of the front and the front crosses over it.
    Path behind;
    Path inFront;
    for (int turn = 0; turn < TURNS; ++turn) {
        const float y = pTop + pitch * static_cast<float>(turn);
        behind.moveTo({RADIUS, y}).lineTo({-RADIUS, y + pitch / 2});
        inFront.moveTo({-RADIUS, y + pitch / 2}).quadTo({0, y + pitch * 0.9f}, {RADIUS, y + pitch});
    }
    pPainter.stroke(behind, INK, WIRE + OUTLINE);
    pPainter.stroke(behind, shaded(STEEL, 0.45f), WIRE);
    pPainter.stroke(inFront, INK, WIRE + OUTLINE);
    pPainter.stroke(inFront, rounded(lit(STEEL, 0.3f), RADIUS), WIRE);
}

void paintSpring(Painter& pPainter, int pFrame) {
    constexpr float HALF_WIDTH = 0.35f - OUTLINE;
    // At rest the pad lies where the ball bounces.
    const float top = 0.1f + OUTLINE - 0.23f * static_cast<float>(pFrame);
    // The coil's foot stays at 0.44 while the pad rises 0.23 with each frame, so the coil
    // stretches. It is painted first because the pad, which reaches down to top + 0.09, has to
    // cover its upper end at top + 0.08.
    paintCoil(pPainter, top + 0.08f, 0.44f);
    pPainter.fillOutlined(Path::box({-HALF_WIDTH, 0.455f}, {HALF_WIDTH, 0.6f}, 0.03f),
                          rounded(VIOLET, HALF_WIDTH));
    pPainter.fillOutlined(Path::box({-HALF_WIDTH, top}, {HALF_WIDTH, top + 0.09f}, 0.045f),
                          Brush::vertical(top, top + 0.1f, lit(PINK, 0.2f), deepened(PINK, 0.4f)));
    pPainter.stroke(Path::polyline({{-0.25f, top + 0.03f}, {-0.06f, top + 0.03f}}), WHITE.withAlpha(0.8f),
                    0.025f);
}

/// A zigzag from pFrom up to the top of the tile. It leaves straight and in the middle, to meet the next one
/// however that is flipped.
Path zigzag(float pFrom, int pBends, Random& pRandom) {
    constexpr float STRAIGHT = 0.03f;
    // The straight pieces at both ends come off the height first. With pFrom 0.5 and 5 bends, 0.94
    // is left and a step is 0.188.
    const float step = (pFrom + 0.5f - 2 * STRAIGHT) / static_cast<float>(pBends);
    Path path = Path::polyline({{0, pFrom + STRAIGHT}, {0, pFrom - STRAIGHT}});
    for (int bend = 0; bend < pBends; ++bend) {
        const float reach = pRandom.between(0.04f, 0.11f);
        // Bends go right and left in turn. Each stays in the middle half of its own step, so two
        // in a row are at least half a step apart in height and the line does not double back.
        path.lineTo({bend % 2 == 0 ? reach : -reach,
                     pFrom - STRAIGHT - step * (static_cast<float>(bend) + pRandom.between(0.25f, 0.75f))});
    }
    return path.lineTo({0, STRAIGHT - 0.5f}).lineTo({0, -0.6f});
}

void paintBolt(Painter& pPainter, float pFrom, std::uint32_t pSeed) {
    constexpr Colour HAZE = rgb(0xE050FF);
    const auto haze = [&](float alpha) { return HAZE.withAlpha(alpha); };
    Random random(pSeed);
    // About five bends to a tile's height: 5 from 0.5, and 3 from 0.14, where 3.2 is rounded.
    const int bends = static_cast<int>(std::lround((pFrom + 0.5f) * 5));
    const Path bolt = zigzag(pFrom, bends, random);
    // Drawn from the same generator after the bolt, so it takes other numbers. The negative scale
    // sends its first bend left where the bolt's goes right, and widens its reach to at most
    // 0.165.
    const Path stray = zigzag(pFrom, bends + 1, random).scaled({-1.5f, 1});

    const Painter::Scope scope(pPainter);
    cairo_set_line_join(pPainter.cairo(), CAIRO_LINE_JOIN_MITER);
    pPainter.fill(
        Path::box({-0.3f, -0.6f}, {0.3f, pFrom}),
        Brush::linear(
            {-0.3f, 0}, {0.3f, 0},
            {{0, haze(0)}, {0.25f, haze(0.18f)}, {0.5f, haze(0.65f)}, {0.75f, haze(0.18f)}, {1, haze(0)}}));
    pPainter.stroke(stray, WHITE.withAlpha(0.9f), 0.018f);
    pPainter.stroke(bolt, INK, 0.115f);
    pPainter.stroke(bolt, SUN, 0.07f);
    pPainter.stroke(bolt, WHITE, 0.026f);
}

void paintArc(Painter& pPainter, int pFrame) {
    constexpr int DRAWINGS = 4;
    // Later frames repeat the four drawings: frame 5 gives 1 and so seed 35, as frame 1 does.
    paintBolt(pPainter, 0.5f, static_cast<std::uint32_t>(pFrame % DRAWINGS) * 31 + 4);
}

/// The lamps count up as well as change colour, for a player who cannot tell green from red.
void paintLamps(Painter& pPainter, int pFrame, Colour pColour) {
    for (int lamp = 0; lamp < 3; ++lamp) {
        const Vec2 centre{0.16f * static_cast<float>(lamp - 1), 0.385f};
        pPainter.fillOutlined(Path::circle(centre, 0.048f),
                              lamp <= pFrame ? lit(pColour, 0.15f) : shaded(STEEL, 0.7f), 0.016f);
    }
}

void paintElectrode(Painter& pPainter, int pFrame) {
    constexpr Colour SIGNALS[] = {LEAF, ORANGE, CORAL, rgb(0xFFF27A)};
    constexpr Vec2 DOME{0, 0.2f};
    // There is one colour for each of the 4 frames that addElectrodes asks for; a higher frame
    // would read past the end.
    const Colour signal = SIGNALS[pFrame];
    // A frame's number is its distance from the green reference, so the four runs must keep their
    // states in the same order.
    const bool isPowered = pFrame == ELECTRODE_UP_POWERED_ON - ELECTRODE_UP_GREEN;

    // Comes first so that the dome, whose top is at 0.035, covers the bolt's foot at 0.14.
    if (isPowered) paintBolt(pPainter, 0.14f, 9);
    pPainter.glow({0, 0.12f}, 0.38f, signal.withAlpha(0.25f * static_cast<float>(pFrame + 1)));
    pPainter.fillOutlined(
        Path::ellipse(DOME, {0.225f, 0.165f}),
        Brush::radial(DOME - Vec2{0.06f, 0.08f}, 0.28f,
                      {{0, lit(signal, 0.7f)}, {0.45f, signal}, {1, deepened(signal, 0.4f)}}));
    pPainter.stroke(Path::parse("M -0.15 0.14 Q -0.12 0.085 -0.05 0.075"), WHITE.withAlpha(0.9f), 0.028f);
    pPainter.fillOutlined(
        Path::polygon({{-0.265f, 0.26f}, {0.265f, 0.26f}, {0.33f, 0.56f}, {-0.33f, 0.56f}}, 0.03f),
        rounded(rgb(0x8890B4), 0.33f));
    pPainter.fillOutlined(Path::box({-0.27f, 0.235f}, {0.27f, 0.275f}, 0.02f), rounded(rgb(0xE8A040), 0.27f),
                          0.022f);
    paintLamps(pPainter, pFrame, signal);
    if (isPowered) pPainter.fill(twinkle({0, 0.02f}, 0.17f), WHITE);
}

}  // namespace

void addSpikes(Sheet& pSheet) {
    using enum Pointing;
    // The downward and leftward runs are painted as up and right because the game flips them
    // itself.
    addRuns(pSheet, {{SPIKE_UP_1, UP}, {SPIKE_DN_1, UP}, {SPIKE_RT_1, RIGHT}, {SPIKE_LF_1, RIGHT}}, 7,
            paintSpike);
}

void addSprings(Sheet& pSheet) {
    using enum Pointing;
    addRuns(pSheet,
            {{SPRING_UP_COMPRESSED, UP},
             {SPRING_DN_COMPRESSED, DOWN},
             {SPRING_LF_COMPRESSED, LEFT},
             {SPRING_RT_COMPRESSED, RIGHT}},
            3, paintSpring);
}

void addElectrodes(Sheet& pSheet) {
    using enum Pointing;
    addRuns(pSheet,
            {{ELECTRODE_UP_GREEN, UP},
             {ELECTRODE_DN_GREEN, UP},
             {ELECTRODE_LF_GREEN, RIGHT},
             {ELECTRODE_RT_GREEN, RIGHT}},
            4, paintElectrode);
}

void addArcs(Sheet& pSheet) {
    addRuns(pSheet, {{ELECTRIC_ARC_V1_FD, Pointing::UP}, {ELECTRIC_ARC_H1_FD, Pointing::RIGHT}}, 16,
            paintArc);
}

}  // namespace art
