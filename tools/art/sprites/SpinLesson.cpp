#include "art/sprites/SpinLesson.h"

#include "art/sprites/Controls.h"
#include "art/sprites/Relief.h"

namespace art {
namespace {

// The scene is painted going left, and mirrored to go right.
constexpr Vec2 SCENE_HALF_SIZE{2.02f, 1.36f};
constexpr float GROUND = 0.28f;
constexpr float BALL_SIZE = 0.86f;
constexpr Vec2 BALL{0.95f, GROUND - BALL_SIZE * 0.425f};

void paintLandscape(Painter& pPainter) {
    pPainter.flood(Brush::vertical(-SCENE_HALF_SIZE.y, GROUND, lit(BLUE, 0.45f), lit(BLUE, 0.88f)));
    pPainter.fillOutlined(Path::box({-3, GROUND + OUTLINE}, {3, 2}),
                          Brush::vertical(GROUND, SCENE_HALF_SIZE.y, EARTH, mix(EARTH, DEEP_EARTH, 0.6f)));
    Path turf = Path::box({-3, GROUND + OUTLINE}, {3, GROUND + 0.14f});
    for (int i = -10; i <= 10; ++i) turf.add(Path::ellipse({0.22f * i, GROUND + 0.14f}, {0.125f, 0.07f}));
    pPainter.fill(turf, LEAF);
}

/// The hop that follows the bounce: a dotted arc that ends in an arrow.
void paintHop(Painter& pPainter) {
    const auto at = [](float along) {
        return Vec2{0.5f - 2.15f * along, -0.2f - 3.3f * along * (1 - along)};
    };
    for (int i = 0; i < 9; ++i) {
        constexpr float DOTS[] = {0.06f, 0.135f, 0.22f, 0.32f, 0.43f, 0.55f, 0.66f, 0.76f, 0.845f};
        pPainter.fillOutlined(Path::circle(at(DOTS[i]), 0.055f), WHITE, 0.028f);
    }
    const Solid head = playSign();
    paintRelief(pPainter, {head.path.turned(123).moved(at(0.97f)), 0.08f, true}, ENAMEL);
}

void paintSpinningBall(Painter& pPainter) {
    const Painter::Scope scope(pPainter);
    pPainter.translate(BALL);
    pPainter.drawSvg("common/football.svg", {}, {BALL_SIZE, BALL_SIZE});
    paintRelief(pPainter, turningArrow(0.6f, 10, -108, 0.13f), GOLD);
}

void paintFingerOnSlider(Painter& pPainter) {
    constexpr float SCALE = 0.47f;
    const Painter::Scope scope(pPainter);
    pPainter.translate({0, 1.05f});
    pPainter.scale(SCALE);
    for (const float side : {1.f, -1.f}) {
        const Painter::Scope half(pPainter);
        pPainter.scale({side, 1});
        pPainter.translate({-SLIDER_HALF_SIZE.x / 2, 0});
        pPainter.clip(Path::box(-SLIDER_HALF_SIZE / 2, SLIDER_HALF_SIZE / 2));
        paintSliderHalf(pPainter);
    }
    pPainter.translate(sliderPoint(2.4f) - Vec2{SLIDER_HALF_SIZE.x / 2, 0});
    pPainter.scale(1.35f);
    paintLocator(pPainter, true);
    pPainter.rotate(-52);
    pPainter.drawSvg("dialogs/hand.svg", {0.14f, 0.72f}, {1.6f, 1.6f});
}

}  // namespace

void paintSpinLesson(Painter& pPainter) {
    const Path frame = Path::box(-SCENE_HALF_SIZE, SCENE_HALF_SIZE, 0.25f);
    for (const float side : {1.f, -1.f}) {
        const Painter::Scope scope(pPainter);
        pPainter.scale({side, 1});
        pPainter.translate({-SPIN_LESSON_SIZE.x / 2 + SCENE_HALF_SIZE.x + 0.04f, 0});
        pPainter.stroke(frame, INK, 2 * OUTLINE);
        pPainter.clip(frame);
        paintLandscape(pPainter);
        paintHop(pPainter);
        paintSpinningBall(pPainter);
        paintFingerOnSlider(pPainter);
    }
}

}  // namespace art
