#pragma once

#include "art/Painter.h"

namespace art {

/// The locator passes 0.75 above the middle of the slider, so the picture is higher than the slider's 1.5 to
/// hold the upper half of the track.
constexpr Vec2 SLIDER_HALF_SIZE{4, 2};

/// The locator's centre in the left half's picture, pDistance to the left of the middle of the screen.
Vec2 sliderPoint(float pDistance);

/// The left half. Mirrored it is the right half, whose arrow then turns the other way.
void paintSliderHalf(Painter& pPainter);

// Each of these fills a 1 x 1 picture.
void paintLocator(Painter& pPainter, bool pHeld);
void paintPortal(Painter& pPainter);
void paintWaiting(Painter& pPainter);

}  // namespace art
