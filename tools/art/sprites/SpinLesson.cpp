/*
 * Paints a scene and its mirror image side by side, each in its own frame. The parts are laid from
 * back to front: landscape, hop, ball, then slider and finger. They share coordinates with the
 * origin at the frame's centre and y growing downwards. A part that moves or scales the painter
 * does so in a scope of its own, so the next one finds those coordinates unchanged.
 */
#include "art/sprites/SpinLesson.h"

#include "art/sprites/Controls.h"
#include "art/sprites/Relief.h"

namespace art {
namespace {

// The scene is painted going left, and mirrored to go right.
constexpr Vec2 SCENE_HALF_SIZE{2.01f, 1.35f};
constexpr float GROUND = 0.2f;
constexpr float BALL_SIZE = 0.82f;
// The ball rests on the ground if it reaches 0.425 of its picture's size from the centre, which
// puts the centre at 0.2 - 0.3485 = -0.1485.
constexpr Vec2 BALL{1.1f, GROUND - BALL_SIZE * 0.425f};

void paintLandscape(Painter& pPainter) {
    pPainter.flood(Brush::vertical(-SCENE_HALF_SIZE.y, GROUND, lit(BLUE, 0.45f), lit(BLUE, 0.88f)));
    pPainter.fillOutlined(
        Path::box({-3, GROUND + OUTLINE}, {3, 2}),
        Brush::vertical(GROUND, SCENE_HALF_SIZE.y, mix(EARTH, DEEP_EARTH, 0.5f), DEEP_EARTH));
    Path turf = Path::box({-3, GROUND + OUTLINE}, {3, GROUND + 0.14f});
    // The tufts are 0.25 wide and 0.22 apart, so they overlap, and they run past the frame's sides
    // at 2.01.
    for (int i = -10; i <= 10; ++i) turf.add(Path::ellipse({0.22f * i, GROUND + 0.14f}, {0.125f, 0.07f}));
    pPainter.fill(turf, LEAF);
}

/// The hop that follows the bounce, to where the ball will be next.
void paintHop(Painter& pPainter) {
    constexpr float PEN = 0.11f;
    constexpr Vec2 START{0.42f, -0.22f};
    constexpr Vec2 BEND{-0.3f, -1.6f};
    constexpr Vec2 END{-1.06f, -0.72f};
    // The head's 130 degrees match the end of the curve, which runs from BEND to END by (-0.76,
    // 0.88). Move either point and the angle must follow.
    const Path hop = Path().moveTo(START).quadTo(BEND, END).add(arrowHead(PEN).turned(130).moved(END));
    paintRelief(pPainter, {hop, PEN}, ENAMEL);
    pPainter.layer(0.5f, [&] {
        pPainter.drawSvg("common/football.svg", {-1.5f, BALL.y}, {BALL_SIZE, BALL_SIZE});
    });
}

void paintSpinningBall(Painter& pPainter) {
    const Painter::Scope scope(pPainter);
    pPainter.translate(BALL);
    pPainter.drawSvg("common/football.svg", {}, {BALL_SIZE, BALL_SIZE});
    // The end angle is below the start, so the arrow runs anticlockwise over the top, as a ball
    // rolling left turns.
    paintRelief(pPainter, turningArrow(0.56f, 22, -112, 0.11f), GOLD);
}

void paintFingerOnSlider(Painter& pPainter) {
    constexpr float SCALE = 0.47f;
    const Painter::Scope scope(pPainter);
    pPainter.translate({0, 1.02f});
    pPainter.scale(SCALE);
    for (const float side : {1.f, -1.f}) {
        const Painter::Scope half(pPainter);
        pPainter.scale({side, 1});
        // Brings the half's inner edge to x = 0, where its mirror image meets it.
        pPainter.translate({-SLIDER_HALF_SIZE.x / 2, 0});
        pPainter.clip(Path::box(-SLIDER_HALF_SIZE / 2, SLIDER_HALF_SIZE / 2));
        pPainter.layer(1, [&] { paintSliderHalf(pPainter); });
    }
    // The scopes of the halves have ended, so the same shift is applied again to a point given in
    // a half's coordinates.
    pPainter.translate(sliderPoint(2.35f) - Vec2{SLIDER_HALF_SIZE.x / 2, 0});
    pPainter.scale(1.35f);
    paintLocator(pPainter, true);
    pPainter.rotate(-56);
    pPainter.drawSvg("dialogs/hand.svg", {0.14f, 0.72f}, {1.6f, 1.6f});
}

}  // namespace

void paintSpinLesson(Painter& pPainter) {
    const Path frame = Path::box(-SCENE_HALF_SIZE, SCENE_HALF_SIZE, 0.25f);
    for (const float side : {1.f, -1.f}) {
        const Painter::Scope scope(pPainter);
        pPainter.scale({side, 1});
        // Places the scene's centre at -4.2 + 2.01 + 0.05 = -2.14, or at 2.14 when mirrored.
        pPainter.translate({-SPIN_LESSON_SIZE.x / 2 + SCENE_HALF_SIZE.x + 0.05f, 0});
        // Stroked before the clip, which would cut off the outer half; the landscape then covers
        // the inner half.
        pPainter.stroke(frame, INK, 2 * OUTLINE);
        pPainter.clip(frame);
        paintLandscape(pPainter);
        paintHop(pPainter);
        paintSpinningBall(pPainter);
        paintFingerOnSlider(pPainter);
    }
}

}  // namespace art
