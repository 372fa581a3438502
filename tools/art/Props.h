#pragma once

// Things that appear in more than one sheet.

#include "art/Painter.h"

namespace art {

/// The game's plump star, upright, just inside a 1 x 1 picture however it is turned.
Path starShape();

/// The star, faceted and outlined.
void paintStar(Painter& pPainter, Colour pColour);

/// The hollow that a missing star leaves.
void paintStarSocket(Painter& pPainter, Colour pColour);

/// A four-pointed glint.
Path twinkle(Vec2 pCentre, float pRadius);

/// The shadow tone of a bright colour: richer, where shaded() would turn it muddy.
Colour deepened(Colour pColour, float pAmount);

}  // namespace art
