#pragma once

#include <vector>

#include "art/Noise.h"
#include "art/Painter.h"

namespace art {

/// From 0 to 1 in that many steps of uneven length.
std::vector<float> unevenSteps(int pSteps, Random& pRandom);

/// Corners round the origin, each between pLeastRadius and 1 from it.
std::vector<Vec2> roughRing(int pCorners, float pLeastRadius, Random& pRandom);

struct Spot {
    Vec2 centre;
    float radius;
};

/// Adds a spot of each radius that finds room inside the tile, clear of those already there and of their
/// repeats in the tiles around.
void scatter(std::vector<Spot>& pSpots, const std::vector<float>& pRadii, Random& pRandom);

/// Lit from the upper left, with a shadow. pRelief, up to 1, is how far it stands out.
void paintStone(Painter& pPainter, const Path& pShape, Colour pColour, float pRelief = 1);

}  // namespace art
