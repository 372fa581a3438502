/*
 * Paints the sprites of the controls: half a slider, its locator, a portal and a waiting sign. The
 * slider is measured by distance from the middle of the screen. From that, sliderPoint gives the
 * place on the arch and trackRadius the width there, and track, chevrons and arrow are all placed
 * by them, so a change to either carries through. The other sprites are painted round the origin,
 * from back to front.
 */
#include "art/sprites/Controls.h"

#include <cmath>

#include "art/Props.h"
#include "art/sprites/Relief.h"

namespace art {
namespace {

constexpr float ARCH_RISE = 0.75f;
/// From the middle of the screen to its edge, in the slider's units: 4.21 at the widest, 4.33 on a tall
/// phone.
constexpr float SCREEN_REACH = 4.25f;
constexpr float TRACK_LENGTH = 3.4f;

// The square keeps the track thin for long: 0.13 at the middle, about 0.2 at 1.7 and 0.42 at the
// far end. It also copes with the slightly negative distances of the overrun.
float trackRadius(float pDistance) {
    return std::lerp(0.13f, 0.42f, std::pow(pDistance / TRACK_LENGTH, 2.f));
}

/// Runs on past the middle of the screen, so that the halves meet without a line between them.
Path track(float pMargin) {
    constexpr float OVERRUN = 0.3f;
    constexpr float STEP = 0.02f;
    // All the discs go into one path, so a translucent brush is not laid on twice where they
    // overlap.
    Path discs;
    for (float distance = TRACK_LENGTH; distance > -OVERRUN; distance -= STEP) {
        discs.add(Path::circle(sliderPoint(distance), trackRadius(distance) + pMargin));
    }
    return discs;
}

/// One arm of the portal's whirlpool, tapering inwards.
Path whirl(float pWidthDegrees) {
    constexpr int STEPS = 16;
    const auto point = [&](int step, float side) {
        const float inward = float(step) / STEPS;
        return polar(std::lerp(0.38f, 0.2f, std::pow(inward, 0.8f)),
                     105 * inward + side * pWidthDegrees * (1 - inward));
    };
    Path path;
    // Stops short of the last step, where the width is nothing and both sides meet, so that the
    // second loop alone sets the tip.
    for (int step = 0; step < STEPS; ++step) path.lineTo(point(step, -0.5f));
    for (int step = STEPS; step >= 0; --step) path.lineTo(point(step, 0.5f));
    return path.close();
}

}  // namespace

Vec2 sliderPoint(float pDistance) {
    // Distance 0 lies on the picture's right edge at (2, -0.75); 3.4 gives about (-1.4, -0.23),
    // lower because the cosine falls to nothing at the screen's edge.
    return {SLIDER_HALF_SIZE.x / 2 - pDistance, -ARCH_RISE * std::cos(PI / 2 * pDistance / SCREEN_REACH)};
}

void paintSliderHalf(Painter& pPainter) {
    {
        // Each band replaces the middle of the one before, so that the level shows through the track.
        const Painter::Scope scope(pPainter);
        pPainter.blend(CAIRO_OPERATOR_SOURCE);
        pPainter.fill(track(0.045f), INK.withAlpha(0.7f));
        pPainter.fill(track(0.02f), CREAM);
        pPainter.fill(track(-0.02f),
                      Brush::linear({sliderPoint(0).x, 0}, {sliderPoint(TRACK_LENGTH).x, 0},
                                    {{0, INK.withAlpha(0.35f)}, {1, shaded(VIOLET, 0.5f).withAlpha(0.55f)}}));
    }

    for (const float distance : {0.85f, 1.3f, 1.78f, 2.3f}) {
        // The tip points left, and the turn follows the fall of the arch: 12.65 degrees at 2.3,
        // where the slope is about 11.8.
        const Path chevron = Path::parse("M0.45,-0.8 L-0.35,0 L0.45,0.8")
                                 .scaled(trackRadius(distance) * 0.55f)
                                 .turned(-5.5f * distance);
        pPainter.stroke(chevron.moved(sliderPoint(distance)),
                        mix(CREAM, SUN, distance / 2.3f).withAlpha(0.9f), trackRadius(distance) * 0.26f);
    }

    const Solid arrow = turningArrow(0.21f, 140, -115, 0.08f);
    pPainter.stroke(arrow.path.moved(sliderPoint(TRACK_LENGTH)), SUN, arrow.pen);
}

void paintLocator(Painter& pPainter, bool pHeld) {
    if (pHeld) {
        pPainter.flood(Brush::radial({}, 0.5f, {{0.75f, GOLD.top}, {1, GOLD.top.withAlpha(0)}}));
    }
    const Painter::Scope scope(pPainter);
    // Applied whether held or not, so the button keeps its size when the halo appears. The halo is
    // painted before this and so reaches the full half unit.
    pPainter.scale(0.84f);
    paintRoundButton(pPainter, pHeld ? mix(SUN, ORANGE, 0.35f) : BLUE);
    for (const float side : {-1.f, 1.f}) {
        const Path arrow = Path::polygon({{0.095f, -0.1f}, {0.23f, 0}, {0.095f, 0.1f}}).scaled({side, 1});
        paintRelief(pPainter, {arrow.moved({0, -0.015f}), 0.06f, true}, ENAMEL);
    }
}

void paintPortal(Painter& pPainter) {
    constexpr int ARMS = 6;
    constexpr float RING = 0.385f;
    constexpr Colour SHINE = rgb(0x8CFFF0);
    constexpr Colour DEPTHS = rgb(0x6A2FD0);
    // The stops are fractions of 0.5. White lies at radius 0.4, under the ring painted later,
    // which covers 0.326 to 0.444; beyond that only the golden glow shows.
    pPainter.flood(Brush::radial({}, 0.5f,
                                 {{0.38f, DEPTHS.withAlpha(0)},
                                  {0.52f, DEPTHS.withAlpha(0.25f)},
                                  {0.61f, DEPTHS},
                                  {0.7f, shaded(DEPTHS, 0.5f)},
                                  {0.8f, WHITE},
                                  {0.88f, GOLD.top.withAlpha(0.8f)},
                                  {1, GOLD.top.withAlpha(0)}}));
    for (int arm = 0; arm < ARMS; ++arm) {
        const Colour colour = arm % 2 == 0 ? SHINE : lit(PINK, 0.3f);
        pPainter.fill(whirl(34).turned(360.f * arm / ARMS),
                      Brush::radial({}, RING, {{0.42f, WHITE.withAlpha(0.15f)}, {0.72f, colour}}));
    }

    const Path ring = Path::circle({}, RING);
    pPainter.stroke(ring, INK, 0.118f);
    // Narrower than the ink by 0.044, which leaves a line of 0.022 on either side.
    pPainter.stroke(
        ring, Brush::radial({}, 0.5f, {{0.69f, ORANGE}, {0.76f, GOLD.top}, {0.8f, SUN}, {0.85f, ORANGE}}),
        0.074f);
    for (int arm = 0; arm < ARMS; ++arm) {
        const float angle = 360.f * arm / ARMS;
        if (arm % 2 == 0) {
            pPainter.fillOutlined(twinkle({RING, 0}, 0.088f).turned(angle), WHITE, 0.017f);
        } else {
            pPainter.fillOutlined(Path::circle(polar(RING, angle), 0.03f), PINK, 0.014f);
        }
    }
}

void paintWaiting(Painter& pPainter) {
    // It turns anticlockwise, so the ball's trail lies clockwise of it.
    constexpr float ORBIT = 0.31f;
    constexpr Colour TRAIL[] = {SUN, ORANGE, CORAL, PINK, VIOLET, BLUE, TEAL};
    float angle = -90 + 52;
    float radius = 0.085f;
    for (const Colour colour : TRAIL) {
        const Vec2 centre = polar(ORBIT, angle);
        pPainter.fillOutlined(Path::circle(centre, radius),
                              Brush::radial(centre, radius, {{0, lit(colour, 0.4f)}, {1, colour}}), 0.018f);
        // Steps by the radius before it shrinks, so the gaps close up along with the balls: 40.65
        // degrees at first, and the seventh ball lies near 163, well short of the football at 270.
        angle += 16 + 290 * radius;
        radius *= 0.86f;
    }
    pPainter.drawSvg("common/football.svg", polar(ORBIT, -90), {0.4f, 0.4f});
}

}  // namespace art
