// Waterfalls and bubbles. Each loops in 16 frames: the water moves a whole number of tiles in a loop, and
// each bubble is born again at the same place, so that the loop closes.

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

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

/// The ring round a bubble is thinner on a small one, so that a speck is not all ring.
float ringOf(float pRadius) { return std::min(0.022f, 0.45f * pRadius); }

/// How far from its centre a bubble of that radius is painted.
float reachOf(float pRadius) { return pRadius + 1.2f * ringOf(pRadius); }

void paintBubble(Painter& pPainter, Vec2 pCentre, float pRadius) {
    const float ring = ringOf(pRadius);
    const Path skin = Path::circle(pCentre, pRadius);
    pPainter.stroke(Path::circle(pCentre, pRadius + ring * 0.7f), DEEP_WATER, ring);
    pPainter.fill(skin,
                  Brush::radial(pCentre, pRadius, {{0.4f, rgb(0xB4ECFF, 0.2f)}, {1, rgb(0xB4F4FF, 0.75f)}}));
    pPainter.stroke(skin, FOAM, 0.6f * ring);
    pPainter.stroke(Path::arc(pCentre, pRadius * 0.64f, 10, 80), PINK.withAlpha(0.5f), pRadius * 0.16f);
    pPainter.stroke(Path::arc(pCentre, pRadius * 0.58f, 205, 250), WHITE, pRadius * 0.28f);
}

/// 0 at the ends of 0..1 and 1 in between, rising over the first pRise and falling over the last pFall.
float swell(float pShare, float pRise, float pFall) {
    const auto eased = [](float amount) {
        const float a = std::clamp(amount, 0.f, 1.f);
        return a * a * (3 - 2 * a);
    };
    return eased(pShare / pRise) * eased((1 - pShare) / pFall);
}

/// Tiles the current climbs in a loop. All bubbles rise alike, and so read as one current.
constexpr float CLIMB = 0.8f;

/// Every cell of a column shows the same frame, so a bubble that crossed an edge of its tile would be cut
/// where the column ends. Each bubble lives inside its tile: it is born, grows as it rises and bursts, and
/// then the next one is born at the same place, once a loop.
struct Rise {
    Vec2 birth;
    float radius;
    /// How far into its loop the bubble is at frame 0, 0..1.
    float start;
    /// The share of the loop for which it lives.
    float life;
    float swayPhase;
};

struct Drawn {
    Vec2 centre;
    float radius;
};

/// How far from the tile's centre a bubble may reach, leaving a pixel and more.
constexpr float FURTHEST = 0.5f - 1.5f / TILE_PIXELS;
constexpr float SWAY = 0.015f;

Drawn bubbleOf(const Rise& pRise, int pFrame) {
    const float age = std::fmod(pRise.start + phaseOf(pFrame), 1.f);
    if (age >= pRise.life) return {pRise.birth, 0};
    const float sway = SWAY * std::sin(2 * PI * (2 * age + pRise.swayPhase));
    return {pRise.birth + Vec2{sway, -CLIMB * age}, pRise.radius * swell(age / pRise.life, 0.15f, 0.1f)};
}

/// The least room between a bubble and the others, in this tile and the ones around it, over the frames in
/// which both show; below 0 when they touch, or when the bubble does not keep inside its tile by a pixel and
/// more.
float roomOf(const Rise& pRise, const std::vector<Rise>& pOthers) {
    float room = 1;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const Drawn bubble = bubbleOf(pRise, frame);
        if (bubble.radius <= 0) continue;
        const float reach = reachOf(bubble.radius);
        if (std::max(std::abs(bubble.centre.x), std::abs(bubble.centre.y)) + reach > FURTHEST) return -1;
        for (const Rise& other : pOthers) {
            const Drawn near = bubbleOf(other, frame);
            if (near.radius <= 0) continue;
            // Small bubbles may come closer together than large ones.
            const float least = reach + reachOf(near.radius) + 0.015f + 0.3f * (bubble.radius + near.radius);
            for (const float x : {-1.f, 0.f, 1.f}) {
                for (const float y : {-1.f, 0.f, 1.f}) {
                    room = std::min(room, length(bubble.centre - near.centre - Vec2{x, y}) - least);
                }
            }
        }
    }
    return room;
}

/// Where across the tile a bubble rises. A quarter of them keep as close to a side as they can, so that the
/// sides are as full as the middle.
float guessLane(Random& pRandom, float pRadius) {
    const float side = FURTHEST - reachOf(pRadius) - SWAY;
    const float chance = pRandom.unit();
    // Not all at one distance, or they would line up along the side.
    const float hug = side - pRandom.between(0, 0.04f);
    if (chance < 0.125f) return -hug;
    if (chance < 0.25f) return hug;
    return pRandom.between(-side, side);
}

/// The lowest place a bubble can be born: it starts small, so nearer the edge than its whole size.
float lowestBirthOf(float pRadius) { return 0.5f - reachOf(pRadius) * 0.6f; }

Rise guessRise(Random& pRandom, float pRadius) {
    const float lowest = lowestBirthOf(pRadius);
    const float birth = std::min(pRandom.between(-0.2f, 0.7f), lowest);
    const float burst = std::max(birth - CLIMB * pRandom.between(0.3f, 1), -lowest);
    return {{guessLane(pRandom, pRadius), birth},
            pRadius,
            pRandom.unit(),
            (birth - burst) / CLIMB,
            pRandom.unit()};
}

/// A bubble that is born at the bottom edge of its tile, or bursts at the top edge, at that moment of the
/// loop.
Rise guessRiseAtEdge(Random& pRandom, float pRadius, bool pBornAtEdge, float pMoment) {
    const float lowest = lowestBirthOf(pRadius);
    const float life = pRandom.between(0.3f, 0.8f);
    const float birth = pBornAtEdge ? lowest : -lowest + CLIMB * life;
    const float ageThen = pBornAtEdge ? 0 : life;
    return {{guessLane(pRandom, pRadius), birth},
            pRadius,
            std::fmod(ageThen - pMoment + 1, 1.f),
            life,
            pRandom.unit()};
}

/// Bubbles are born and burst at every height, so that no line marks where one tile meets the next. First
/// come, for every frame, one just born at the bottom edge and one about to burst at the top edge, so that
/// the edges are as full as the middle in each frame; then the large ones, then small ones in the gaps. Each
/// goes where it leaves the most room of many guesses, which spreads them evenly.
std::vector<Rise> layOutRises() {
    constexpr int LARGE = 36;
    constexpr int SMALL = 84;
    constexpr int GUESSES = 150;
    Random random(BUBBLES_00);
    std::vector<Rise> rises;
    const auto place = [&](const std::function<Rise()>& guess) {
        std::optional<Rise> best;
        float bestRoom = 0;
        for (int i = 0; i < GUESSES; ++i) {
            const Rise rise = guess();
            // One that lives shorter only blinks.
            if (rise.life < 0.25f) continue;
            const float room = roomOf(rise, rises);
            if (room > bestRoom) {
                best = rise;
                bestRoom = room;
            }
        }
        if (best) rises.push_back(*best);
    };
    for (int frame = 0; frame < FRAMES; ++frame) {
        for (const bool bornAtEdge : {true, false}) {
            const float radius = random.between(0.025f, 0.05f);
            // Born, or bursting, in the step before the frame.
            const float moment = (static_cast<float>(frame) - random.unit()) / FRAMES;
            place([&] { return guessRiseAtEdge(random, radius, bornAtEdge, moment); });
        }
    }
    for (int i = 0; i < LARGE; ++i) {
        const float radius = std::lerp(0.075f, 0.04f, static_cast<float>(i) / LARGE);
        place([&] { return guessRise(random, radius); });
    }
    for (int i = 0; i < SMALL; ++i) {
        const float radius = std::lerp(0.03f, 0.018f, static_cast<float>(i) / SMALL);
        place([&] { return guessRise(random, radius); });
    }
    return rises;
}

void paintBubbles(Painter& pPainter, int pFrame) {
    static const std::vector<Rise> RISES = layOutRises();
    for (const Rise& rise : RISES) {
        const Drawn bubble = bubbleOf(rise, pFrame);
        if (bubble.radius > 0) paintBubble(pPainter, bubble.centre, bubble.radius);
    }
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
        addTile(pSheet, BUBBLES_00 + frame, [&](Painter& painter) { paintBubbles(painter, frame); });
    }
}

}  // namespace art
