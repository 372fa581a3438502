/*
 * Turns a level record into the bytes of a level file and back. One table of member names and
 * pointers serves both directions, so the reader and the writer cannot disagree about what a
 * record holds. Decoding fills a fresh record through those pointers and then checks its sizes,
 * positions, tile references and animator settings, so a caller gets either a checked record or an
 * exception.
 */
#include "levelmap/LevelData.h"

#include "engine/Error.h"
#include "engine/Nrbf.h"
#include "shell/GameData.h"

namespace tumbrix {
namespace {

using namespace MapConstants;
using engine::Error;

// The description holds pointers into `pLevel`, so the record must stay alive and in place for as
// long as the description is in use.
engine::nrbf::Description describe(LevelData& pLevel) {
    std::vector<engine::nrbf::Member> members{
        {"serialized_LevelNumber", &pLevel.serialized_LevelNumber},
        {"serialized_Theme", &pLevel.serialized_Theme},
        {"serialized_MapTotalColumns", &pLevel.serialized_MapTotalColumns},
        {"serialized_MapTotalRows", &pLevel.serialized_MapTotalRows},
        {"serialized_SkyType", &pLevel.serialized_SkyType},
        {"serialized_MapTileRefs", &pLevel.serialized_MapTileRefs},
        {"serialized_TileAnimatorRefs", &pLevel.serialized_TileAnimatorRefs},
        {"serialized_EntryTileColumn", &pLevel.serialized_EntryTileColumn},
        {"serialized_EntryTileRow", &pLevel.serialized_EntryTileRow},
        {"serialized_ExitTileColumn", &pLevel.serialized_ExitTileColumn},
        {"serialized_ExitTileRow", &pLevel.serialized_ExitTileRow},
    };
    // Two blocks follow the eleven fixed members, each with one slot per family. With twenty
    // families the timings take slots 11 to 30 and the counts take 31 to 50.
    const std::size_t firstTimings = members.size();
    const std::size_t firstCount = firstTimings + ANIMATOR_FAMILY_COUNT;
    members.resize(firstCount + ANIMATOR_FAMILY_COUNT);
    for (std::size_t i = 0; i < ANIMATOR_FAMILY_COUNT; ++i) {
        const AnimatorFamily& family = ANIMATOR_FAMILIES[i];
        AnimatorSettings& settings = pLevel.animators[i];
        members[firstTimings + i] = {std::string("serialized_") + family.timingsName, &settings.timings};
        // The counts are stored in an order of their own. `placeOfCount` must therefore be
        // different for each family and below the family count, or a slot would be left without a
        // name and pointer.
        members[firstCount + family.placeOfCount] = {
            std::string("serialized_TotalActive_") + family.countName, &settings.totalActive};
    }
    return {"LevelData", std::move(members)};
}

// Both bounds are allowed values.
void requireWithin(const char* pWhat, int pValue, int pLowest, int pHighest) {
    if (pValue < pLowest || pValue > pHighest)
        throw Error("{} {} is outside {} to {}", pWhat, pValue, pLowest, pHighest);
}

// The map's size is checked first, because the limits for the entry and the exit come from it:
// with 9 columns, the last valid entry column is 8.
void validate(const LevelData& pLevel) {
    const int columns = pLevel.serialized_MapTotalColumns;
    const int rows = pLevel.serialized_MapTotalRows;
    requireWithin("the column count", columns, MAP_MIN_COLUMNS, MAP_MAX_COLUMNS);
    requireWithin("the row count", rows, MAP_MIN_ROWS, MAP_MAX_ROWS);
    requireWithin("the entry column", pLevel.serialized_EntryTileColumn, 0, columns - 1);
    requireWithin("the entry row", pLevel.serialized_EntryTileRow, 0, rows - 1);
    requireWithin("the exit column", pLevel.serialized_ExitTileColumn, 0, columns - 1);
    requireWithin("the exit row", pLevel.serialized_ExitTileRow, 0, rows - 1);

    const std::span<const TileRef> refs = pLevel.serialized_MapTileRefs;
    // A grid may be longer than the 27 by 300 cells that a map can hold. References past those
    // 8100 are never loaded, so they are not checked.
    for (const TileRef ref : refs.first(std::min<std::size_t>(refs.size(), MAP_MAX_CELLS))) {
        requireWithin("the tile reference", ref, 0, tile::MAX_DEFINED - 1);
    }
    // These pools are built only to be thrown away. Settings that their constructor rejects then
    // fail here, before `MapState::load` builds pools from the same table.
    [[maybe_unused]] const AnimatorPools trial(pLevel.animators);
}

}  // namespace

// Both grids start as zeros. Each family gets one default timing for every member of every group
// in its pool.
LevelData::LevelData() : serialized_MapTileRefs(MAP_MAX_CELLS), serialized_TileAnimatorRefs(MAP_MAX_CELLS) {
    for (std::size_t i = 0; i < ANIMATOR_FAMILY_COUNT; ++i) {
        const int capacity = ANIMATOR_FAMILIES[i].poolSize * ANIMATOR_FAMILIES[i].groupSize;
        animators[i].timings.assign(capacity, AnimatorSettings::DEFAULT_MILLIS);
    }
}

std::string levelResourcePath(int pLevel) {
    // `at` throws for a number beyond the table.
    return std::string("SerializedLevels/serialized") + GAME_AREA_SERIALIZE_ID.at(pLevel);
}

// Taken by value because the description needs pointers to a record that can be written to, which
// a const reference would not give.
std::string encodeLevelData(LevelData pLevel) {
    return engine::nrbf::write(describe(pLevel), STORED_LIBRARY_NAME);
}

LevelData decodeLevelData(std::string_view pBytes) {
    LevelData level;
    engine::nrbf::read(pBytes, describe(level));
    validate(level);
    return level;
}

}  // namespace tumbrix
