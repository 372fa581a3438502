#pragma once

#include "art/tiles/Land.h"
#include "levels/Ground.h"

namespace art {

/// Paints as much of the turf as shows in this tile, if any.
void paintTurf(Painter& pPainter, const TurfStyle& pStyle, const levels::Turf& pTurf, Random& pRandom);

}  // namespace art
