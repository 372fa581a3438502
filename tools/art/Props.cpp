/*
 * Paints the star, its empty socket and the glint in units of about one picture, leaving size and
 * place to the caller's transform. Star and socket share one outline, so they cover the same area.
 */
#include "art/Props.h"

namespace art {

Path starShape() { return Path::star(5, 0.492f, 0.262f, 0.09f); }

void paintStar(Painter& pPainter, Colour pColour) {
    const Painter::Scope scope(pPainter);
    pPainter.fillOutlined(
        starShape(),
        Brush::linear({-0.2f, -0.35f}, {0.2f, 0.4f},
                      {{0, lit(pColour, 0.45f)}, {0.5f, pColour}, {1, deepened(pColour, 0.3f)}}));
    // Clipping after the outline is drawn trims only the facets and highlights.
    pPainter.clip(starShape());
    for (int tip = 0; tip < 5; ++tip) {
        const float angle = 72.f * tip - 90;
        // Darkens one half of each tip, always the one facing right or down, as if lit from the
        // upper left. The triangles overshoot the star and rely on the clip.
        const float awayFromLight = tip < 2 ? 36 : -36;
        pPainter.fill(Path::polygon({{}, polar(0.6f, angle), polar(0.6f, angle + awayFromLight)}),
                      deepened(pColour, 0.8f).withAlpha(0.33f));
    }
    pPainter.glow({-0.03f, -0.04f}, 0.26f, lit(pColour, 0.6f).withAlpha(0.8f));
    pPainter.stroke(Path::polyline({{-0.025f, -0.35f}, {-0.095f, -0.21f}}), WHITE.withAlpha(0.9f), 0.045f);
    pPainter.stroke(Path::polyline({{-0.21f, -0.145f}, {-0.29f, -0.13f}}), WHITE.withAlpha(0.75f), 0.04f);
}

void paintStarSocket(Painter& pPainter, Colour pColour) {
    const Painter::Scope scope(pPainter);
    pPainter.fillOutlined(starShape(), shaded(pColour, 0.22f), OUTLINE, shaded(pColour, 0.45f));
    pPainter.clip(starShape());
    pPainter.fill(starShape().moved({0.02f, 0.055f}), pColour);
}

Path twinkle(Vec2 pCentre, float pRadius) {
    Path path;
    path.moveTo(polar(pRadius, 0));
    // Controls close to the centre pull the sides inwards, which leaves four thin points.
    for (int i = 1; i <= 4; ++i) path.quadTo(polar(pRadius * 0.15f, 90.f * i - 45), polar(pRadius, 90.f * i));
    return path.close().moved(pCentre);
}

}  // namespace art
