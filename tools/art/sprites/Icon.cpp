/*
 * Paints the icon from back to front, so that the tile, its rays and the hill lie beneath the ball
 * and the gold arrow round it.
 */
#include "art/sprites/Relief.h"
#include "art/sprites/SpriteSheets.h"

namespace art {

void paintIcon(Painter& pPainter) {
    const Path tile = Path::box({-0.46f, -0.46f}, {0.46f, 0.46f}, 0.2f);
    pPainter.fillOutlined(tile, Brush::radial({}, 0.6f, {{0.4f, lit(BLUE, 0.6f)}, {1, BLUE}}), 0.028f);
    // The clip holds to the end of the function; without it the rays, 1 unit long, and the wide
    // hill would spill past the tile's rounded corners.
    pPainter.clip(tile);
    for (int ray = 0; ray < 12; ++ray) {
        pPainter.fill(Path::polygon({{}, polar(1, 30.f * ray), polar(1, 30.f * ray + 14)}),
                      WHITE.withAlpha(0.2f));
    }
    pPainter.fillOutlined(Path::ellipse({0, 0.72f}, {0.85f, 0.45f}),
                          Brush::vertical(0.27f, 0.55f, lit(LEAF, 0.2f), DEEP_LEAF), 0.025f);
    pPainter.fill(Path::ellipse({0, 0.375f}, {0.2f, 0.04f}), shaded(DEEP_LEAF, 0.3f).withAlpha(0.55f));

    pPainter.drawSvg("common/football.svg", {}, {0.7f, 0.7f});
    paintRelief(pPainter, turningArrow(0.34f, 175, 295, 0.07f), GOLD.sized(0.015f, 0.024f, 0));
}

}  // namespace art
