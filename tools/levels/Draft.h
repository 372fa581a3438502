#pragma once

#include "levelmap/LevelData.h"
#include "levels/GroundTiler.h"
#include "levels/LevelText.h"

namespace levels {

/// A level on its way from text to record: what the compiler's stages share.
struct Draft {
    const LevelText& text;
    GroundGrid ground{};
    TileGrid tiles{};
    /// Has its tiles copied in last of all.
    tumbrix::LevelData record{};

    tumbrix::TileRef& tileAt(Cell pCell) { return tiles[pCell.row][text.wrapped(pCell).column]; }

    /// Whether the neighbour on that side turns a whole flat face of ground to the cell.
    bool isBacked(Cell pCell, Cell pSide) const {
        const auto [column, row] = text.wrapped(pCell + pSide);
        const bool isIslet = tiles[row][column] == tumbrix::tile::GRASS_FLAT_ON_FLOAT;
        Surroundings around;
        around.at(pSide.column, pSide.row) = isIslet ? Ground{GroundShape::ISLET} : ground[row][column];
        const engine::Vec2 out{static_cast<float>(pSide.column), static_cast<float>(pSide.row)};
        const engine::Vec2 along{out.y, out.x};
        return around.isSolid(out * 0.51f + along * 0.4f) && around.isSolid(out * 0.51f - along * 0.4f);
    }
};

}  // namespace levels
