// Waterfalls and bubbles. All of it moves a whole number of tiles in a loop, so that the loop closes.

#include <cmath>

#include "art/Noise.h"
#include "art/tiles/Hazards.h"
#include "art/tiles/Tile.h"

namespace art {
namespace {

using namespace tumbrix::tile;

constexpr int FRAMES = 16;
constexpr Colour WATER = rgb(0x4FB4F5, 0.72f);
constexpr Colour DEEP_WATER = rgb(0x2C86E0);
constexpr Colour FOAM = rgb(0xF0FCFF);

struct Fall {
    TileRef firstFrame;
    bool hasLeftBank;
    bool hasRightBank;
};

constexpr Fall FALLS[] = {
    {WATERFALL_1PART_ANIM00, true, true},
    {WATERFALL_3PART_LF_ANIM00, true, false},
    {WATERFALL_3PART_CT_ANIM00, false, false},
    {WATERFALL_3PART_RT_ANIM00, false, true},
};

float phaseOf(int pFrame) { return static_cast<float>(pFrame) / FRAMES; }

/// One side of the water from top to bottom: rippling, or else well outside the tile.
std::vector<Vec2> bank(float pSide, bool pShows, float pPhase) {
    constexpr int POINTS = 48;
    std::vector<Vec2> points;
    for (int i = 0; i <= POINTS; ++i) {
        const float y = 1.5f * static_cast<float>(i) / POINTS - 0.75f;
        const float angle = 2 * PI * (y - 2 * pPhase) + pSide;
        const float ripple = 0.014f * std::sin(angle) + 0.012f * std::sin(2 * angle + 1);
        points.push_back({pSide * (pShows ? 0.45f + ripple : 1), y});
    }
    return points;
}

/// A falling drop of light or shade: thin at the top, round at the bottom.
void paintStreak(Painter& pPainter, Vec2 pHead, Vec2 pSize, Colour pColour) {
    const Path streak =
        Path::arc({}, pSize.x / 2, 0, 180).lineTo({-pSize.x / 4, -pSize.y}).lineTo({pSize.x / 4, -pSize.y});
    const Painter::Scope scope(pPainter);
    pPainter.translate({pHead.x, std::remainder(pHead.y, 1.f)});
    paintWrapped(pPainter,
                 [&] { pPainter.fill(streak, Brush::vertical(-pSize.y, 0, pColour.withAlpha(0), pColour)); });
}

void paintStreaks(Painter& pPainter, const Fall& pFall, float pPhase) {
    struct Shower {
        int streaks;
        float width;
        float tilesPerLoop;
        Colour colour;
    };
    constexpr Shower SHOWERS[] = {
        {4, 0.17f, 1, DEEP_WATER.withAlpha(0.4f)},
        {5, 0.11f, 2, rgb(0xB4ECFF, 0.6f)},
        {6, 0.04f, 3, FOAM.withAlpha(0.9f)},
    };
    Random random(static_cast<std::uint32_t>(pFall.firstFrame));
    for (const auto& [streaks, width, tilesPerLoop, colour] : SHOWERS) {
        for (int i = 0; i < streaks; ++i) {
            const float lane =
                (static_cast<float>(i) + random.between(0.35f, 0.65f)) / static_cast<float>(streaks);
            const float start = static_cast<float>(i) * 0.41f + random.between(0, 0.3f);
            paintStreak(pPainter, {lane - 0.5f, start + tilesPerLoop * pPhase},
                        {width * random.between(0.7f, 1), random.between(0.45f, 0.9f)}, colour);
        }
    }
}

void paintFall(Painter& pPainter, const Fall& pFall, float pPhase) {
    std::vector<Vec2> outline = bank(-1, pFall.hasLeftBank, pPhase);
    const std::vector<Vec2> right = bank(1, pFall.hasRightBank, pPhase);
    outline.insert(outline.end(), right.rbegin(), right.rend());
    const Path water = Path::polygon(outline);

    pPainter.layer(1, [&] {
        pPainter.clip(water);
        pPainter.flood(WATER);
        paintStreaks(pPainter, pFall, pPhase);
        pPainter.stroke(water, FOAM.withAlpha(0.3f), 0.18f);
        pPainter.stroke(water, FOAM, 0.07f);
    });
    pPainter.stroke(water, DEEP_WATER, 0.018f);
}

void paintBubble(Painter& pPainter, Vec2 pCentre, float pRadius) {
    const Path skin = Path::circle(pCentre, pRadius);
    pPainter.stroke(Path::circle(pCentre, pRadius + 0.015f), DEEP_WATER, 0.022f);
    pPainter.fill(skin,
                  Brush::radial(pCentre, pRadius, {{0.4f, rgb(0xB4ECFF, 0.2f)}, {1, rgb(0xB4F4FF, 0.75f)}}));
    pPainter.stroke(skin, FOAM, 0.014f);
    pPainter.stroke(Path::arc(pCentre, pRadius * 0.64f, 10, 80), PINK.withAlpha(0.5f), pRadius * 0.16f);
    pPainter.stroke(Path::arc(pCentre, pRadius * 0.58f, 205, 250), WHITE, pRadius * 0.28f);
}

void paintBubbles(Painter& pPainter, float pPhase) {
    struct Bubble {
        Vec2 start;
        float radius;
    };
    // None leaves the tile sideways, or the edge of a field of them would cut it.
    constexpr Bubble BUBBLES[] = {
        {{-0.24f, -0.28f}, 0.16f}, {{0.28f, 0.1f}, 0.125f},  {{-0.08f, 0.27f}, 0.09f},
        {{0.17f, -0.33f}, 0.07f},  {{-0.36f, 0.12f}, 0.05f}, {{0.38f, 0.43f}, 0.045f},
        {{0.02f, -0.05f}, 0.035f},
    };
    paintWrapped(pPainter, [&] {
        for (const auto& [start, radius] : BUBBLES) {
            const float sway = 0.025f * std::sin(2 * PI * (pPhase + start.x * 3));
            paintBubble(pPainter, {start.x + sway, std::remainder(start.y - pPhase, 1.f)}, radius);
        }
    });
}

}  // namespace

void addWaterfalls(Sheet& pSheet) {
    for (const Fall& fall : FALLS) {
        for (int frame = 0; frame < FRAMES; ++frame) {
            addTile(pSheet, fall.firstFrame + frame,
                    [&](Painter& painter) { paintFall(painter, fall, phaseOf(frame)); });
        }
    }
}

void addBubbles(Sheet& pSheet) {
    for (int frame = 0; frame < FRAMES; ++frame) {
        addTile(pSheet, BUBBLES_00 + frame, [&](Painter& painter) { paintBubbles(painter, phaseOf(frame)); });
    }
}

}  // namespace art
