#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levelmap/AnimatorPools.h"
#include "levelmap/MapConstants.h"

namespace tumbrix {

/// Where a cell is in the grids, whatever the map's own width. Row 0 is the bottom row.
constexpr int getArrayIndex(int pColumn, int pRow) { return pColumn + MapConstants::MAP_MAX_COLUMNS * pRow; }

/// The record in a level file.
struct LevelData {
    /// Empty grids, and timings for whole pools.
    LevelData();

    std::int32_t serialized_LevelNumber = 0;
    std::int32_t serialized_Theme = 0;
    std::int32_t serialized_MapTotalColumns = 0;
    std::int32_t serialized_MapTotalRows = 0;
    std::int32_t serialized_SkyType = 0;
    /// The two grids may be of any length: a cell that they lack is empty.
    std::vector<TileRef> serialized_MapTileRefs;
    std::vector<std::int32_t> serialized_TileAnimatorRefs;
    std::int32_t serialized_EntryTileColumn = 0;
    std::int32_t serialized_EntryTileRow = 0;
    std::int32_t serialized_ExitTileColumn = 0;
    std::int32_t serialized_ExitTileRow = 0;
    /// The forty members that `ANIMATOR_FAMILIES` names.
    AnimatorSettingsTable animators;
};

/// The resource path of a level from 1 to 15.
std::string levelResourcePath(int pLevel);

std::string encodeLevelData(LevelData pLevel);

/// Throws `engine::Error` for anything but one whole record of a level that can be played.
LevelData decodeLevelData(std::string_view pBytes);

}  // namespace tumbrix
