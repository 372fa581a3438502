// The cards have no words but the game's name, since it speaks ten languages, and leave the top right corner
// to the close button. Each is composed in the middle 10 x 14 units and goes on around it, so that the game
// can fill a screen of any usual shape with it.

#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "art/Props.h"
#include "art/backdrop/Backdrop.h"
#include "art/backdrop/Dither.h"
#include "art/backdrop/Terrain.h"
#include "art/sprites/Controls.h"
#include "art/sprites/SpriteSheets.h"

namespace art {
namespace {

/// Everything is larger than in play, and so is its outline.
constexpr float LINE = 2 * OUTLINE;

/// Enough for a window of 16 x 10 and a phone of 9 x 20 to show the middle whole.
constexpr Vec2 CARD = {22.4f, 22.4f};
// 80 pixels to a unit: 22.4 x 80 = 1792. Change it together with CARD.
constexpr PixelSize CARD_PIXELS{1792, 1792};
// The origin is the middle of the card, and y grows downwards.
constexpr float CARD_LEFT = -CARD.x / 2;
constexpr float CARD_RIGHT = CARD.x / 2;
constexpr float CARD_TOP = -CARD.y / 2;
constexpr float CARD_BOTTOM = CARD.y / 2;

/// The landscape, as wide as the card, with a sky that deepens above it on a tall screen.
void paintCardLandscape(Painter& pPainter, int pIndex) {
    paintLandscape(pPainter, pIndex, CARD.x);
    // The tint fades to nothing at the landscape's top edge, so that no seam shows there.
    pPainter.fill(Path::box({CARD_LEFT, CARD_TOP}, {CARD_RIGHT, Vista::TOP}),
                  Brush::vertical(CARD_TOP, Vista::TOP, INK.withAlpha(0.22f), INK.withAlpha(0)));
}

// Where paintAt puts something that is drawn round the origin. For a ball, drawn 1 unit wide, the
// size is its diameter on the card.
struct Placing {
    Vec2 centre;
    float size;
    float turn = 0;
};

void paintAt(Painter& pPainter, const Placing& pPlacing, const Sheet::Paint& pPaint) {
    // Callers go on painting in card units afterwards, so the transform has to end with this
    // scope.
    const Painter::Scope scope(pPainter);
    // Moving first keeps the centre in card units; the turn and the scale then act about that
    // centre.
    pPainter.translate(pPlacing.centre);
    pPainter.rotate(pPlacing.turn);
    pPainter.scale(pPlacing.size);
    pPaint(pPainter);
}

void paintBall(Painter& pPainter, tumbrix::BallKind pKind, const Placing& pPlacing) {
    // The halo reaches half as far again as the ball's own radius, so it shows as a rim of light
    // behind it.
    pPainter.glow(pPlacing.centre, 0.75f * pPlacing.size, WHITE.withAlpha(0.7f));
    paintAt(pPainter, pPlacing, [&](Painter& painter) {
        painter.drawSvg(fmt::format("common/{}.svg", BALL_NAMES[pKind]), {}, {1, 1});
    });
    // Painted outside paintAt, so the highlight stays at the upper left however the ball is
    // turned. For a ball of 2.7 it lies 0.54 from the centre.
    pPainter.glow(pPlacing.centre + polar(0.2f * pPlacing.size, -125), 0.19f * pPlacing.size,
                  WHITE.withAlpha(0.6f));
}

void paintShiningStar(Painter& pPainter, Colour pColour, const Placing& pPlacing) {
    paintAt(pPainter, pPlacing, [&](Painter& painter) {
        painter.glow({}, 0.95f, lit(pColour, 0.6f).withAlpha(0.7f));
        paintStar(painter, pColour);
        // The glints sit beyond the star's 0.492 radius, one at the upper right and one at the
        // left, and turn and grow with it.
        painter.fill(twinkle({0.42f, -0.42f}, 0.14f).add(twinkle({-0.52f, 0.2f}, 0.09f)), WHITE);
    });
}

/// The path of a hop as far as its top, widening to the ball.
void paintTrail(Painter& pPainter, Vec2 pFrom, Vec2 pTop, float pWidth, Colour pColour) {
    // Level with the top and less than a third of the way across, so the trail rises steeply and
    // arrives flat.
    const Vec2 bend{std::lerp(pFrom.x, pTop.x, 0.3f), pTop.y};
    // Half the trail's blunt end, slanted to suit the direction of the hop; the two angles mirror
    // each other. The other end is a single point at pFrom.
    const Vec2 half = polar(pWidth / 2, pFrom.x < pTop.x ? 55 : 125);
    pPainter.fill(Path()
                      .moveTo(pFrom)
                      .quadTo(bend - half * 0.8f, pTop - half)
                      .lineTo(pTop + half)
                      .quadTo(bend + half * 0.8f, pFrom),
                  Brush::linear(pFrom, pTop,
                                {{0, WHITE.withAlpha(0.6f)}, {0.75f, lit(pColour, 0.25f).withAlpha(0.9f)}}));
}

void paintGround(Painter& pPainter, const Ridge& pRidge, Colour pTurf, Colour pSoil) {
    constexpr int PEBBLES = 58;
    // Reaches down to the card's bottom edge, so it covers whatever was painted there before.
    const Path land = pRidge.land(CARD_LEFT, CARD_RIGHT, CARD_BOTTOM);
    pPainter.fillOutlined(land, Brush::vertical(pRidge.level, CARD_BOTTOM, pSoil, shaded(pSoil, 0.5f)), LINE);
    const Painter::Scope scope(pPainter);
    // Keeps the layers, pebbles and turf inside the land, and so off the sky.
    pPainter.clip(land);
    // Older layers of earth, which a tall screen shows.
    for (const float depth : {2.4f, 4.2f}) {
        // A flatter swell with its crest shifted by the depth, so that the layers don't simply
        // repeat the surface.
        const Ridge layer{pRidge.level + depth, 0.6f * pRidge.swell, pRidge.crest + depth, pRidge.wavelength};
        pPainter.fill(layer.land(CARD_LEFT, CARD_RIGHT, CARD_BOTTOM), shaded(pSoil, 0.3f).withAlpha(0.35f));
    }

    Random random(3);
    for (int i = 0; i < PEBBLES; ++i) {
        // Pebbles are spread evenly across, about 0.39 apart, and only their depth below the
        // surface is random. CARD.x comes first in the product, so i / PEBBLES is never an integer
        // division.
        const Vec2 place = pRidge.at(CARD_LEFT + CARD.x * i / PEBBLES) + Vec2{0, random.between(0.9f, 5.5f)};
        pPainter.fill(Path::ellipse(place, Vec2{0.17f, 0.11f} * random.between(0.5f, 1.2f)),
                      lit(pSoil, 0.4f).withAlpha(0.6f));
    }
    Path turf;
    // Tufts are 0.68 wide and 0.5 apart, so they overlap without gaps. The extra half unit carries
    // the row past the right edge.
    for (float x = CARD_LEFT; x < CARD_RIGHT + 0.5f; x += 0.5f)
        turf.add(Path::ellipse(pRidge.at(x) + Vec2{0, 0.15f}, {0.34f, 0.42f}));
    // One path for all tufts matters here: filled one by one, the translucent shadow would be
    // darker wherever two overlap. The three fills, from low to high, make a shadow, a dark rim
    // and the lit top.
    pPainter.fill(turf.moved({0, 0.16f}), INK.withAlpha(0.25f));
    pPainter.fill(turf, shaded(pTurf, 0.15f));
    pPainter.fill(turf.moved({0, -0.17f}), pTurf);
    // The clip hides the outer half of the stroke, so 0.09 of it shows.
    pPainter.stroke(land, lit(pTurf, 0.45f), 0.18f);
}

/// From the heaviest to the lightest, each hopping higher than the last.
void sixBalls(Painter& pPainter) {
    using namespace tumbrix;
    // The tops climb from left to right, as a smaller y is higher. The order is also the painting
    // order, so a later ball lies over an earlier one.
    constexpr struct {
        BallKind kind;
        Colour trail;
        Vec2 top;
    } BALLS[] = {
        {BALL_BOWLINGBALL, VIOLET, {-3.5f, 3.5f}}, {BALL_VOLLEYBALL, BLUE, {-2.15f, 2.4f}},
        {BALL_BASKETBALL, ORANGE, {-0.8f, 1.25f}}, {BALL_FOOTBALL, TEAL, {0.55f, 0.05f}},
        {BALL_TENNISBALL, SUN, {1.9f, -1.2f}},     {BALL_BEACHBALL, PINK, {3.3f, -2.5f}},
    };
    constexpr Ridge MEADOW{5.3f, 0.2f, 0, 16};
    paintCardLandscape(pPainter, 4);
    // All trails come before the ground, which covers their feet, and all balls after it, so that
    // no trail crosses a ball. Each trail starts on the meadow 1.2 units left of its top.
    for (const auto& [kind, trail, top] : BALLS)
        paintTrail(pPainter, MEADOW.at(top.x - 1.2f), top, 1.5f, trail);
    paintGround(pPainter, MEADOW, LEAF, EARTH);
    // The turn follows the place, from -28 at the far left to about 26 at the far right, as if the
    // balls rolled along.
    for (const auto& [kind, trail, top] : BALLS) paintBall(pPainter, kind, {top, 1.85f, 8 * top.x});
    paintShiningStar(pPainter, SUN, {{-2.9f, -1.3f}, 1.5f, -14});
    paintAt(pPainter, {{-0.7f, -4.8f}, 3.3f, -5}, paintTitleWord);
}

void starsAndPortal(Painter& pPainter) {
    constexpr Placing BALL{{-1.7f, 2.3f}, 2.7f, 20};
    constexpr Placing PORTAL{{1.9f, -0.7f}, 4.4f};
    constexpr Ridge MOSS{5.4f, 0.35f, -3, 14};
    paintCardLandscape(pPainter, 5);
    // Ends at the ball's centre, where the ball painted later hides the blunt end.
    paintTrail(pPainter, MOSS.at(-4.1f), BALL.centre, 1.9f, TEAL);
    paintGround(pPainter, MOSS, lit(TEAL, 0.3f), shaded(VIOLET, 0.3f));
    pPainter.glow(PORTAL.centre, PORTAL.size, CREAM.withAlpha(0.55f));
    // Light inside the ring, 1.85 units in radius, painted first so that the portal's own picture
    // lies over its edge.
    pPainter.fill(Path::circle(PORTAL.centre, 0.42f * PORTAL.size),
                  Brush::radial(PORTAL.centre, 0.42f * PORTAL.size, {{0, WHITE}, {1, lit(VIOLET, 0.3f)}}));
    paintAt(pPainter, PORTAL, paintPortal);
    paintBall(pPainter, tumbrix::BALL_FOOTBALL, BALL);
    paintShiningStar(pPainter, ORANGE, {{-2.2f, -1.3f}, 1.8f, -24});
    paintShiningStar(pPainter, SUN, {{-0.5f, -3.7f}, 2.1f, -4});
    paintShiningStar(pPainter, LEAF, {{2.1f, -4.3f}, 1.8f, 14});
    paintAt(pPainter, {{0, 5.35f}, 3.3f, -3}, paintTitleWord);
}

void paintWave(Painter& pPainter, const Ridge& pWave, Colour pColour) {
    // Filled down to the card's bottom, so each wave hides the lower part of whatever was painted
    // before it. That is how outOfTheWater puts things between waves.
    const Path water = pWave.land(CARD_LEFT, CARD_RIGHT, CARD_BOTTOM);
    pPainter.fillOutlined(
        water, Brush::vertical(pWave.level, CARD_BOTTOM, lit(pColour, 0.2f), shaded(pColour, 0.3f)), LINE);
    const Painter::Scope scope(pPainter);
    // Leaves the inner half of both strokes: a faint band 0.35 deep with a white crest of 0.13 on
    // it.
    pPainter.clip(water);
    pPainter.stroke(water, WHITE.withAlpha(0.3f), 0.7f);
    pPainter.stroke(water, WHITE, 0.26f);
}

void paintSplash(Painter& pPainter) {
    const Path crown = Path::parse(
        "M -0.9 0.3 Q -0.6 -0.1 -0.95 -0.35 Q -1.12 -0.52 -0.92 -0.58 Q -0.68 -0.58 -0.48 -0.25 Q -0.42 -0.5 "
        "-0.55 -0.8 "
        "Q -0.6 -1.02 -0.4 -0.98 Q -0.2 -0.85 -0.12 -0.35 Q 0 -0.2 0.15 -0.38 Q 0.3 -0.9 0.55 -1 Q 0.76 "
        "-1.02 0.66 -0.8 "
        "Q 0.46 -0.5 0.52 -0.22 Q 0.75 -0.55 1 -0.52 Q 1.16 -0.44 1 -0.3 Q 0.62 -0.08 0.9 0.3 Z");
    const Path drop = Path::parse("M 0 0.14 Q -0.13 -0.09 0 -0.1 Q 0.13 -0.09 0 0.14 Z");
    pPainter.fillOutlined(crown, Brush::vertical(-0.8f, 0.2f, WHITE, lit(BLUE, 0.45f)), LINE / 2);
    for (const float angle : {-58.f, -40.f, -19.f, 14.f, 62.f}) {
        // Moved first and turned second, so each drop swings round the splash's origin: 0 would be
        // straight up, -58 is far to the left. Its pointed end faces the origin.
        pPainter.fillOutlined(drop.moved({0, -1.4f}).turned(angle), lit(BLUE, 0.8f), LINE / 2.5f);
    }
}

/// Rising through the deep water that a tall screen shows.
void paintBubbles(Painter& pPainter, float pTop, float pBottom) {
    constexpr int BUBBLES = 60;
    Random random(7);
    for (int i = 0; i < BUBBLES; ++i) {
        // Braces fix the order of the two random calls, x before y. As arguments of an ordinary
        // function they could be taken in either order.
        const Vec2 place{random.between(CARD_LEFT, CARD_RIGHT), random.between(pTop, pBottom)};
        const float radius = random.between(0.05f, 0.2f);
        pPainter.stroke(Path::circle(place, radius), WHITE.withAlpha(0.45f), 0.04f);
        // The glint's far edge is about 0.8 of the radius from the centre, so it stays inside the
        // bubble.
        pPainter.fill(Path::circle(place + Vec2{-0.35f, -0.35f} * radius, 0.3f * radius),
                      WHITE.withAlpha(0.6f));
    }
}

void outOfTheWater(Painter& pPainter) {
    constexpr Placing BALL{{0.9f, -0.7f}, 4.2f, 12};
    constexpr Placing SPLASH{{-2.3f, 4.6f}, 1.8f};
    paintCardLandscape(pPainter, 2);
    // Painted from back to front. The splash stands at 4.6, between the waves at 4.2 and 4.85, so
    // the nearer wave covers its foot.
    paintWave(pPainter, {4.2f, 0.12f, 1, 2.6f}, mix(BLUE, TEAL, 0.4f));
    paintTrail(pPainter, SPLASH.centre, BALL.centre, 3, lit(SUN, 0.4f));
    paintAt(pPainter, SPLASH, paintSplash);
    paintWave(pPainter, {4.85f, 0.15f, 0, 3}, BLUE);
    paintWave(pPainter, {6, 0.18f, 1.6f, 3.5f}, shaded(BLUE, 0.12f));
    // Starts below the front wave's level of 6, so that no bubble floats in the air.
    paintBubbles(pPainter, 7, CARD_BOTTOM);
    // After all the waves, so that the ball is clear of the water and covers the end of its trail.
    paintBall(pPainter, tumbrix::BALL_BEACHBALL, BALL);
    paintShiningStar(pPainter, SUN, {{3.6f, -2.7f}, 1.5f, 16});
    paintAt(pPainter, {{-0.7f, -4.8f}, 3.3f, -5}, paintTitleWord);
}

// paintCard's index counts in this order.
constexpr void (*CARDS[])(Painter&) = {sixBalls, starsAndPortal, outOfTheWater};

}  // namespace

void paintCard(Sheet& pSheet, int pIndex) {
    // std::ssize is signed, so the index is compared without a conversion. With three cards, -1
    // and 3 both throw.
    if (pIndex < 0 || pIndex >= std::ssize(CARDS))
        throw std::out_of_range("There is no card " + std::to_string(pIndex));
    // withoutBands needs the finished bitmap, hence paint() and then add(). The name is fixed, so
    // a second card in the same sheet would throw.
    pSheet.add("card", withoutBands(pSheet.paint(CARD_PIXELS, CARD, CARDS[pIndex])), CARD);
}

}  // namespace art
