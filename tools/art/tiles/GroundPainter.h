#pragma once

#include "art/tiles/Land.h"
#include "levels/GroundPieces.h"

namespace art {

/// The map's y runs up, a picture's down.
constexpr Vec2 inPicture(Vec2 pPoint) { return {pPoint.x, -pPoint.y}; }

/// Fill, crust, turf and ink. The ink lies just inside the exposed faces, where the ball bounces.
void paintGround(Painter& pPainter, const Land& pLand, const levels::GroundPiece& pPiece);

}  // namespace art
