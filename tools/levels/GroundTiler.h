#pragma once

#include <string>
#include <vector>

#include "levelmap/TileRefs.h"
#include "levels/Ground.h"

namespace levels {

/// Grids are indexed [row][column], with row 0 at the bottom and all rows of one length.
using GroundGrid = std::vector<std::vector<Ground>>;
using TileGrid = std::vector<std::vector<tumbrix::TileRef>>;

/// A cell for which the catalogue has no tile.
struct TilingFault {
    int column;
    int row;
    std::string reason;
};

struct Tiling {
    TileGrid tiles;  ///< Empty in the air and at a fault.
    std::vector<TilingFault> faults;
};

/// Gives each cell the tile that has exactly the edges of its exposed faces and best joins its neighbours.
/// Columns wrap, and the rows beyond the map count as solid. Grass under other ground is ignored.
///
/// What the catalogue lacks:
/// - a bare block that stands alone;
/// - a slope without ground under it (over it, for a ceiling) and behind it, except that R, F, A, B, C and D
///   may end in a drop;
/// - under R, F, A or D, whose turf hangs into the cell below, anything but a block that is covered on all
///   sides but the slope's low one, or the ceiling that runs parallel (p, q, 3 and 2 in that order).
Tiling tileGround(const GroundGrid& pGround);

/// Puts a tuft into about half of the cells over level grass that are still empty. Call it last.
void scatterTufts(const GroundGrid& pGround, TileGrid& pTiles);

}  // namespace levels
