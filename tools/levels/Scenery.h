#pragma once

#include "levelmap/TileRefs.h"

namespace levels {

/// A plant that covers a rectangle of cells, with its bottom row standing on level ground. The ball passes
/// through it. Its parts are numbered as one reads: from left to right, the top row first.
struct Scenery {
    int columns;
    int rows;
    tumbrix::TileRef firstPart;
    tumbrix::TileRef firstMirroredPart;

    /// The tile for a cell of the rectangle, counted from its bottom left.
    constexpr tumbrix::TileRef partAt(int pColumn, int pRow, bool pMirrored) const {
        const int rowStart = (rows - 1 - pRow) * columns;
        return pMirrored ? firstMirroredPart + rowStart + columns - 1 - pColumn
                         : firstPart + rowStart + pColumn;
    }
};

inline constexpr Scenery TUFT{1, 1, tumbrix::tile::BUSH_0_1PART_LF, tumbrix::tile::BUSH_0_1PART_RT};
inline constexpr Scenery SMALL_BUSH{1, 1, tumbrix::tile::BUSH_1_1PART_FD, tumbrix::tile::BUSH_1_1PART_REV};
inline constexpr Scenery WIDE_BUSH{3, 1, tumbrix::tile::BUSH_2_3PART_PT1_FD,
                                   tumbrix::tile::BUSH_2_3PART_PT1_REV};
inline constexpr Scenery HEDGE{4, 1, tumbrix::tile::BUSH_3_4PART_PT1_FD, tumbrix::tile::BUSH_3_4PART_PT1_REV};
inline constexpr Scenery SMALL_TREE{2, 2, tumbrix::tile::SMLTREE_PART1_FD, tumbrix::tile::SMLTREE_PART1_BK};
inline constexpr Scenery BIG_TREE{2, 4, tumbrix::tile::BIGTREE_PART1_FD, tumbrix::tile::BIGTREE_PART1_BK};

}  // namespace levels
