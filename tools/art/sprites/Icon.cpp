#include "art/Props.h"
#include "art/sprites/SpriteSheets.h"

namespace art {

void paintIcon(Painter& pPainter) {
    const Path tile = Path::box({-0.46f, -0.46f}, {0.46f, 0.46f}, 0.2f);
    pPainter.fillOutlined(tile, Brush::vertical(-0.46f, 0.3f, BLUE, lit(TEAL, 0.7f)), 0.028f);
    pPainter.clip(tile);
    pPainter.fillOutlined(Path::ellipse({-0.15f, 0.72f}, {0.85f, 0.43f}),
                          Brush::vertical(0.3f, 0.48f, lit(LEAF, 0.2f), DEEP_LEAF), 0.025f);
    pPainter.fill(Path::parse("M-0.33,0.29 Q-0.42,-0.12 -0.1,-0.25 L0.05,0.15 Q-0.22,0.08 -0.33,0.29 Z"),
                  Brush::linear({-0.33f, 0.29f}, {-0.15f, -0.1f}, {{0, WHITE.withAlpha(0.5f)}, {1, SUN}}));
    pPainter.drawSvg("common/football.svg", {0.07f, -0.06f}, {0.72f, 0.72f});
    pPainter.fill(twinkle({-0.3f, -0.3f}, 0.09f), WHITE);
}

}  // namespace art
