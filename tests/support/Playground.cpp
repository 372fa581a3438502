/*
 * Builds small levels in memory and runs the game on a private copy of the test resources. A level
 * is encoded into a resource file, and the game is then started on that folder with its own data
 * folder and a recording audio. Changes to resources belong before the start that should see them.
 */
#include "support/Playground.h"

#include "engine/Error.h"
#include "engine/Files.h"

namespace tumbrix {

namespace fs = std::filesystem;

TestLevel::TestLevel(int pColumns, int pRows) {
    data.serialized_MapTotalColumns = pColumns;
    data.serialized_MapTotalRows = pRows;
    // The sizes must be set first, as `fillRow` reads the column count. By default the exit lands
    // in row 28 of 30, far above the entry in row 6.
    fillRow(3, tile::GRASS_FLAT_MID).entry({4, 6}).exit({0, pRows - 2});
}

// Writes tile and animator together, so putting a tile without naming an animator also resets the
// cell's animator to 0.
TestLevel& TestLevel::put(MapCell pCell, TileRef pTile, int pAnimator) {
    data.serialized_MapTileRefs[getArrayIndex(pCell.column, pCell.row)] = pTile;
    data.serialized_TileAnimatorRefs[getArrayIndex(pCell.column, pCell.row)] = pAnimator;
    return *this;
}

TestLevel& TestLevel::fillRow(int pRow, TileRef pTile) {
    for (int column = 0; column < data.serialized_MapTotalColumns; ++column) put({column, pRow}, pTile);
    return *this;
}

TestLevel& TestLevel::entry(MapCell pCell) {
    data.serialized_EntryTileColumn = pCell.column;
    data.serialized_EntryTileRow = pCell.row;
    return *this;
}

TestLevel& TestLevel::exit(MapCell pCell) {
    // Clears the former exit tile first, so that moving the exit leaves just one on the map.
    std::ranges::replace(data.serialized_MapTileRefs, tile::EXIT_TILE, tile::EMPTY_TILE);
    data.serialized_ExitTileColumn = pCell.column;
    data.serialized_ExitTileRow = pCell.row;
    return put(pCell, tile::EXIT_TILE);
}

TestLevel& TestLevel::time(TileType pFamily, std::vector<Millis> pTimings) {
    data.animators[familyIndexOf(pFamily)] = {std::move(pTimings), 1};
    return *this;
}

// Links stand in for the files, and writing a resource replaces only its link.
Playground::Playground() {
    // The iterator gives a directory before its contents, so the folder exists by the time links
    // are made in it.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(TEST_RESOURCES_DIR)) {
        const fs::path copy = mResources.path() / entry.path().lexically_relative(TEST_RESOURCES_DIR);
        if (entry.is_directory()) {
            fs::create_directory(copy);
        } else {
            fs::create_symlink(entry, copy);
        }
    }
}

void Playground::write(const std::string& pResource, std::string_view pBytes) const {
    engine::replaceFile(mResources.path() / pResource, pBytes);
}

void Playground::edit(const std::string& pResource, std::string_view pOld, std::string_view pNew) const {
    std::string bytes = engine::readFile(mResources.path() / pResource);
    // If the old text is absent, `find` answers `npos` and `replace` throws `std::out_of_range`,
    // so a stale edit cannot pass unnoticed.
    write(pResource, bytes.replace(bytes.find(pOld), pOld.size(), pNew));
}

void Playground::setLevel(int pLevel, const TestLevel& pMap) const {
    write(levelResourcePath(pLevel) + ".nrbf", encodeLevelData(pMap.data));
}

Driver& Playground::start(DriverOptions pOptions) {
    pOptions.resources = mResources.path();
    pOptions.dataFolder = mDataFolder.path();
    pOptions.audio = &audio;
    // The old game is destroyed before the new one is built, so the two never share the data
    // folder. References from an earlier start are dangling from here on.
    mDriver.reset();
    mDriver = std::make_unique<Driver>(std::move(pOptions));
    return *mDriver;
}

Driver& Playground::startOnIntro(DriverOptions pOptions) {
    Driver& game = start(std::move(pOptions));
    game.wait(70);
    return game;
}

Driver& Playground::startOn(const TestLevel& pMap, DriverOptions pOptions) {
    pOptions.level = pOptions.level.value_or(1);
    setLevel(*pOptions.level, pMap);
    Driver& game = start(std::move(pOptions));
    if (!game.until(InGameMasterScript::LEVEL_READY_LOG, 300)) throw engine::Error("the level did not start");
    return game;
}

// Answers the index in the template's list, or the length of that list if the object shows none of
// its pictures.
int imageOf(const engine::SpriteObject& pObject, const std::string& pTemplate) {
    const engine::Pictures& pictures = pObject.scene().resources().templateAt(pTemplate).pictures;
    return static_cast<int>(std::ranges::find(pictures, pObject.sprite().picture()) - pictures.begin());
}

}  // namespace tumbrix
