/*
 * Paints a body of water and cuts it into strips stacked on top of each other. The upper strips
 * show one scene through windows a unit high, and the last is a plain gradient that continues it.
 * Every upper strip repaints the whole scene, so the scene must come out identical each time or
 * the seams would show.
 */
#include "art/sprites/Water.h"

#include <cmath>

#include <fmt/format.h>

#include "art/Noise.h"

namespace art {
namespace {

constexpr Vec2 STRIP_SIZE{10, 1};
constexpr PixelSize SURFACE_PIXELS{1280, 128};
constexpr PixelSize DEPTH_PIXELS{640, 64};
/// Those that keep their height. The one below them is stretched to the bottom of the screen.
constexpr int UPPER_STRIPS = 3;
constexpr float HALF_WIDTH = STRIP_SIZE.x / 2;

constexpr Colour SHALLOW = rgb(0xC8DEF2);
constexpr Colour DEEP = rgb(0xB4C6E6);
constexpr Colour DEEPEST = rgb(0x9CAAD4);

/// A row of crests with round troughs between them, from beyond one side to beyond the other.
Path waves(float pTop, float pHeight, float pPhase) {
    // STRIP_SIZE.x holds exactly eight of these, so the waves at a strip's right side carry on at
    // its left.
    constexpr float LENGTH = 1.25f;
    Path path;
    for (float x = -HALF_WIDTH - 0.2f; x < HALF_WIDTH + 0.2f; x += 0.02f) {
        // The 0.05 rounds off the crests, which would otherwise be sharp points. The root runs
        // from 0.22 to 1.02, so the next line puts crests near pTop and troughs near pTop +
        // pHeight.
        const float fall = std::sqrt(0.05f + std::pow(std::sin(PI * (x / LENGTH + pPhase)), 2.f));
        path.lineTo({x, pTop + pHeight * (fall - 0.22f) / 0.8f});
    }
    return path;
}

// Closes the shape well outside the picture, so that an outline shows only along the waves.
Path below(Path pSurface) {
    return pSurface.lineTo({HALF_WIDTH + 1, UPPER_STRIPS + 1})
        .lineTo({-HALF_WIDTH - 1, UPPER_STRIPS + 1})
        .close();
}

void paintSurface(Painter& pPainter) {
    pPainter.fill(below(waves(0.03f, 0.15f, 0.5f)), DEEP.withAlpha(0.75f));
    const Path front = waves(0.05f, 0.19f, 0);
    pPainter.fillOutlined(below(front), WHITE, OUTLINE, rgb(0x50508C));
    // Starts lower than the white shape, which stays visible as a band along the crests. The
    // gradient reaches DEEP at the depth where the last strip begins with it.
    pPainter.fill(below(waves(0.22f, 0.13f, 0.04f)), Brush::vertical(0.3f, UPPER_STRIPS, SHALLOW, DEEP));
    pPainter.fill(below(waves(0.72f, 0.12f, 0.45f)),
                  Brush::vertical(0.7f, 1.6f, DEEP.withAlpha(0.3f), DEEP.withAlpha(0)));
}

void paintGlintsAndBubbles(Painter& pPainter) {
    constexpr int COUNT = 26;
    // The fixed start value repeats the same bubbles for every strip, so one that crosses a seam
    // matches on both sides.
    Random random(7);
    for (int i = 0; i < COUNT; ++i) {
        const float x = STRIP_SIZE.x * (i + random.between(0.1f, 0.9f)) / COUNT - HALF_WIDTH;
        if (i % 2 == 0) {
            const Vec2 start{x, random.between(0.46f, 0.66f)};
            pPainter.stroke(Path::polyline({start, start + Vec2{random.between(0.1f, 0.34f), 0}}),
                            WHITE.withAlpha(0.8f), 0.045f);
        }
        // Even the largest bubble ends above UPPER_STRIPS, at about 2.91, so the plain strip below
        // never cuts one off.
        const Vec2 centre{x, random.between(0.9f, UPPER_STRIPS - 0.2f)};
        const float radius = random.between(0.035f, 0.1f);
        pPainter.fill(Path::circle(centre, radius), WHITE.withAlpha(0.25f));
        pPainter.stroke(Path::circle(centre, radius), WHITE.withAlpha(0.75f), 0.02f);
    }
}

}  // namespace

void addWater(Sheet& pSheet) {
    for (int strip = 0; strip < UPPER_STRIPS; ++strip) {
        pSheet.add(fmt::format("water{}", strip), strip == 0 ? SURFACE_PIXELS : DEPTH_PIXELS, STRIP_SIZE,
                   [strip](Painter& painter) {
                       // The origin is the picture's centre: strip 1 moves the scene up by 1.5 and
                       // so shows depths 1 to 2.
                       painter.translate({0, -0.5f - strip});
                       paintSurface(painter);
                       paintGlintsAndBubbles(painter);
                   });
    }
    // Nothing changes from side to side, so 8 pixels are enough for the full width.
    pSheet.add(fmt::format("water{}", UPPER_STRIPS), {8, DEPTH_PIXELS.height}, STRIP_SIZE,
               [](Painter& painter) { painter.flood(Brush::vertical(-0.5f, 0.5f, DEEP, DEEPEST)); });
}

}  // namespace art
