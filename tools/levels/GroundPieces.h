#pragma once

#include <array>
#include <vector>

#include "levelmap/TileRefs.h"
#include "levels/Ground.h"

namespace levels {

/// What a ground reference means: its shape, among the neighbours that it is painted to join.
struct GroundPiece {
    tumbrix::TileRef ref;
    Surroundings surroundings;
};

/// Every ground reference, once. The tiler chooses by this table and the painter paints by it.
const std::vector<GroundPiece>& groundPieces();

/// Plain fill with something buried in it, to be used sparingly.
inline constexpr std::array<tumbrix::TileRef, 4> BURIED_FINDS{
    tumbrix::tile::SOIL_INNER_CONVEX_TOP_LF, tumbrix::tile::SOIL_INNER_CONVEX_TOP_RT,
    tumbrix::tile::SOIL_INNER_CONVEX_BTM_LF, tumbrix::tile::SOIL_INNER_CONVEX_BTM_RT};

}  // namespace levels
