#pragma once

#include "engine/DrawList.h"

// Drawing straight onto the screen, in pixels from its bottom left.

namespace engine {

/// A picture that is cut in nine, so that it can be stretched without stretching its corners.
struct Slicing {
    /// The side of a corner, in the picture's own units.
    float cut = 0;
    /// How large that is drawn.
    float corner = 0;
};

void drawPicture(DrawList& pList, const Picture& pPicture, Rect pArea, Colour pTint = {}, float pDegrees = 0);
void drawSliced(DrawList& pList, const Picture& pPicture, Rect pArea, Slicing pSlicing, Colour pTint = {});
void fillScreen(DrawList& pList, Colour pColour);

}  // namespace engine
