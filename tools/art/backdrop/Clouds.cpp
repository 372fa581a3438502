#include <span>

#include <fmt/format.h>

#include "art/backdrop/Backdrop.h"
#include "art/backdrop/Cumulus.h"

namespace art {
namespace {

constexpr float PIXELS_PER_UNIT = 100;
/// Thin below, so that a landmark shows through a passing cloud.
constexpr float CLOUD_MELT = 0.65f;
constexpr Colour CLOUD_SHADE = rgb(0xE8E6FC);

constexpr PixelSize BASE_CLOUDS[] = {{448, 160}, {384, 128}, {320, 128}, {512, 160}};
constexpr PixelSize TOP_CLOUDS[] = {{256, 128}, {256, 128}, {192, 128}, {192, 128},
                                    {512, 128}, {512, 128}, {512, 256}, {512, 256}};

/// Clouds pass over night skies too and must never look firm enough to bounce on, so all are faint.
struct CloudLayer {
    const char* stem;
    float opacity;
    float softness;
};
constexpr CloudLayer BASE{"base", 0.16f, 0.14f};
constexpr CloudLayer TOP{"top", 0.44f, 0.06f};

void addClouds(Sheet& pSheet, const CloudLayer& pLayer, std::span<const PixelSize> pSizes, Random& pRandom) {
    int number = 0;
    for (const PixelSize pixels : pSizes) {
        const Vec2 size =
            Vec2{static_cast<float>(pixels.width), static_cast<float>(pixels.height)} / PIXELS_PER_UNIT;
        const Vec2 room = size * 0.96f - Vec2{2, 1} * pLayer.softness;
        pSheet.add(fmt::format("{}{}", pLayer.stem, ++number), pixels, size, [&](Painter& painter) {
            paintCumulus(
                painter,
                {{0, size.y / 2}, room, WHITE, CLOUD_SHADE, pLayer.opacity, pLayer.softness, CLOUD_MELT},
                pRandom);
        });
    }
}

/// It is stretched to any width, so it changes only from top to bottom.
void paintEdgeMask(Painter& pPainter) {
    pPainter.flood(
        Brush::linear({0, -0.5f}, {0, 0.5f}, {{0, rgb(0x1F1A3A)}, {0.6f, rgb(0x2C2145)}, {1, INK}}));
}

}  // namespace

void paintClouds(Sheet& pSheet) {
    Random random(7);
    addClouds(pSheet, BASE, BASE_CLOUDS, random);
    addClouds(pSheet, TOP, TOP_CLOUDS, random);
    pSheet.add("edgeMask", {4, 256}, {1, 1}, paintEdgeMask);
}

}  // namespace art
