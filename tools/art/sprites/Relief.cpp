/*
 * Makes flat shapes look raised by painting the same solid many times. paintRelief lays down
 * shifted copies for the outline and the side, then a shaded face and, if wanted, a gleam; the
 * buttons are built on it. The order matters, since each coat hides part of the one before. The
 * signs and arrows at the end only build shapes and paint nothing.
 */
#include "art/sprites/Relief.h"

#include <algorithm>
#include <limits>

#include "art/Props.h"

namespace art {
namespace {

/// Copies of the solid that make up its side; enough that no step shows.
constexpr int SIDE_COPIES = 6;

// The growth counts on both sides of the line, hence twice: a pen of 0.11 grown by 0.028 becomes
// 0.166. A negative growth insets the shape.
void cover(Painter& pPainter, const Solid& pSolid, const Brush& pBrush, float pGrowth, Vec2 pShift = {}) {
    const Path path = pSolid.path.moved(pShift);
    pPainter.stroke(path, pBrush, pSolid.pen + 2 * pGrowth);
    if (pSolid.filled) pPainter.fill(path, pBrush);
}

// Fits the gradient to the height of the solid, pen included, so that small and large shapes run
// through the same colours.
Brush faceBrush(const Solid& pSolid, const Finish& pFinish) {
    float top = std::numeric_limits<float>::max();
    float bottom = -top;
    for (const Path::Step& step : pSolid.path.steps()) {
        if (step.kind == Path::Step::CLOSE) continue;
        top = std::min(top, step.to.y - pSolid.pen / 2);
        bottom = std::max(bottom, step.to.y + pSolid.pen / 2);
    }
    return Brush::vertical(top, bottom, pFinish.top, pFinish.bottom);
}

void paintGleam(Painter& pPainter, const Solid& pSolid, float pWidth) {
    // The layer keeps the erasing below from cutting into the face already painted.
    pPainter.layer(0.8f, [&] {
        cover(pPainter, pSolid, WHITE, -pWidth * 0.8f);
        pPainter.blend(CAIRO_OPERATOR_DEST_OUT);
        // The eraser is slightly larger than the white shape and shifted right and down, so only a
        // sliver at the upper left survives. For a width of 0.022 the shift is 0.0154 and 0.0264.
        cover(pPainter, pSolid, WHITE, -pWidth * 0.5f, Vec2{0.7f, 1.2f} * pWidth);
    });
}

}  // namespace

Finish candy(Colour pColour) {
    return {.top = lit(pColour, 0.35f),
            .bottom = deepened(pColour, 0.12f),
            .side = shaded(deepened(pColour, 0.7f), 0.2f)};
}

void paintRelief(Painter& pPainter, const Solid& pSolid, const Finish& pFinish) {
    const Painter::Scope scope(pPainter);
    pPainter.translate({0, -pFinish.depth / 2});
    // All the outline copies come before the first side copy; otherwise the ink of a lower copy
    // would cover the side above it.
    for (const auto& [colour, growth] : {std::pair{INK, pFinish.outline}, {pFinish.side, 0}}) {
        for (int i = 0; i <= SIDE_COPIES; ++i)
            cover(pPainter, pSolid, colour, growth, {0, pFinish.depth * i / SIDE_COPIES});
    }
    cover(pPainter, pSolid, faceBrush(pSolid, pFinish), 0);
    if (pFinish.gleam > 0) paintGleam(pPainter, pSolid, pFinish.gleam);
}

void paintRoundButton(Painter& pPainter, Colour pColour, const Finish& pRim) {
    constexpr float DOME = 0.385f;
    // Takes only the colours of pRim; its sizes are replaced.
    const Finish rim = pRim.sized(0.04f, 0.028f, 0);
    paintRelief(pPainter, {Path::circle({}, 0.345f), 0.2f, true}, rim);

    const Painter::Scope scope(pPainter);
    // The shift inside paintRelief ended with its scope, so the dome has to be raised again to sit
    // on the rim's face.
    pPainter.translate({0, -rim.depth / 2});
    pPainter.fillOutlined(Path::circle({}, DOME), deepened(pColour, 0.55f), 0.01f,
                          shaded(deepened(pColour, 0.8f), 0.4f));
    pPainter.clip(Path::circle({}, DOME));
    // Shifted up and left, this disc leaves a dark crescent of the base showing at the lower
    // right.
    pPainter.fill(Path::circle({-0.012f, -0.04f}, DOME),
                  Brush::vertical(-DOME, DOME, lit(pColour, 0.22f), deepened(pColour, 0.12f)));
    pPainter.fill(Path::ellipse({-0.03f, -0.2f}, {0.36f, 0.21f}),
                  Brush::vertical(-DOME, 0, WHITE.withAlpha(0.25f), WHITE.withAlpha(0.06f)));
    pPainter.stroke(Path::arc({}, 0.335f, 212, 246), WHITE.withAlpha(0.8f), 0.035f);
    pPainter.fill(Path::circle(polar(0.335f, 199), 0.018f), WHITE.withAlpha(0.8f));
}

void paintIconButton(Painter& pPainter, Colour pColour, std::string_view pDrawing) {
    paintRoundButton(pPainter, pColour);
    pPainter.drawSvg(pDrawing, {0, -0.02f}, {0.62f, 0.62f});
}

Solid playSign() { return {Path::polygon({{-0.09f, -0.16f}, {0.17f, 0}, {-0.09f, 0.16f}}), 0.11f, true}; }

Solid crossSign() { return {Path::parse("M-1,-1 L1,1 M1,-1 L-1,1").scaled(0.135f), 0.125f}; }

Path arrowHead(float pPen) {
    // The spine fills what the pen would leave open in the middle.
    return Path::parse("M0,-0.85 L1.15,0 L0,0.85 Z M0,0 L1,0").scaled(pPen);
}

Solid turningArrow(float pRadius, float pFromDegrees, float pToDegrees, float pPen) {
    // The head leans into the turn; square to the radius it would seem to fly off.
    const float heading = pToDegrees + (pToDegrees > pFromDegrees ? 100 : -100);
    // The head is turned while still at the origin; moved first, it would swing round the circle's
    // centre.
    const Path head = arrowHead(pPen).turned(heading).moved(polar(pRadius, pToDegrees));
    return {Path::arc({}, pRadius, pFromDegrees, pToDegrees).add(head), pPen};
}

}  // namespace art
