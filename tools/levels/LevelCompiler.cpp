/*
 * Compiles the text of one level into a LevelData record, or throws at the first check that fails.
 * After the glyphs and the two outer rows have been checked, a single Draft passes through the
 * stages: ground, items, hazards, plants. Each stage writes tiles over or around what the earlier
 * ones left, so their order matters. The last step copies the finished tiles and the map's size
 * into the record.
 */
#include "levels/LevelCompiler.h"

#include <fmt/format.h>

#include "engine/Error.h"
#include "levels/Hazards.h"
#include "levels/Planting.h"

namespace levels {
namespace {

using namespace tumbrix;
using namespace tumbrix::tile;

constexpr char ENTRY = '@';
constexpr char EXIT = 'X';
constexpr char STAR = '*';

/// A star's colour is put right afterwards.
const std::map<char, TileRef> ITEMS{
    {ENTRY, ENTRY_TILE}, {EXIT, EXIT_TILE}, {STAR, STAR_YELLOW}, {'!', BOMB},        {'L', BALL_FOOT},
    {'T', BALL_TENNIS},  {'H', BALL_BEACH}, {'K', BALL_BASKET},  {'V', BALL_VOLLEY}, {'G', BALL_BOWLING}};

// Only the stem is compared, so the folder and the extension play no part. The result also picks
// the width that the map must have.
int levelNumberOf(const std::filesystem::path& pFile) {
    for (int level = FIRST_LEVEL; level <= LAST_LEVEL; ++level) {
        if (pFile.stem() == GAME_AREA_SERIALIZE_ID[level]) return level;
    }
    throw engine::Error("{}: a level's file is named level01.txt to level15.txt", pFile.string());
}

// Must run before layGround, which turns a glyph without ground into a default Ground: a slip of
// the pen would otherwise vanish without a word.
void requireKnownGlyphs(const LevelText& pText) {
    for (const Cell cell : pText.cells()) {
        const char glyph = pText.at(cell);
        const bool isKnown = groundOf(glyph) || ITEMS.contains(glyph) ||
                             std::ranges::count(HAZARD_GLYPHS, glyph) > 0 ||
                             std::ranges::count(PLANT_GLYPHS, glyph) > 0;
        if (!isKnown) pText.refuse(cell, fmt::format("'{}' stands for nothing", glyph));
    }
}

/// The ball wraps from top to bottom too, and must never get the chance.
void requireClosedRow(const LevelText& pText, int pRow, std::string_view pName) {
    for (Cell cell{0, pRow}; cell.column < pText.columns(); ++cell.column) {
        if (pText.at(cell) != '#')
            pText.refuse(cell, fmt::format("the {} is not closed: it must be all '#'", pName));
    }
}

/// Tells of all the faults at once, because one slip of the pen often makes several.
void layGround(Draft& pDraft) {
    const LevelText& text = pDraft.text;
    pDraft.ground.resize(text.rows());
    // Cells come row by row from the bottom left, so each push_back lands at the index of its own
    // column.
    for (const Cell cell : text.cells())
        pDraft.ground[cell.row].push_back(groundOf(text.at(cell)).value_or(Ground{}));

    Tiling tiling = tileGround(pDraft.ground);
    std::vector<std::string> faults;
    for (const auto& [column, row, reason] : tiling.faults) {
        faults.push_back(
            text.blame({column, row}, fmt::format("open edge at '{}': {}", text.at({column, row}), reason)));
    }
    // Joined back to front: row 0 is the last line of the map, so faults found from the bottom up
    // read in the order of the file.
    if (!faults.empty()) throw engine::Error("{}", fmt::join(faults.rbegin(), faults.rend(), "\n"));
    pDraft.tiles = std::move(tiling.tiles);
}

std::vector<Cell> findExactly(const LevelText& pText, int pCount, char pGlyph, std::string_view pName) {
    std::vector<Cell> cells = pText.find({&pGlyph, 1});
    const std::string reason =
        fmt::format("a level has {} {} '{}', not {}", pCount, pName, pGlyph, cells.size());
    // With one too many, the last cell found takes the blame: of two '@', the higher one, or the
    // right one in the same row. With too few there is no cell to point at, so the "map" line is
    // named instead.
    if (std::ssize(cells) > pCount) pText.refuse(cells.back(), reason);
    if (std::ssize(cells) < pCount) pText.refuse(reason);
    return cells;
}

void placeItems(Draft& pDraft) {
    const LevelText& text = pDraft.text;
    for (const auto& [glyph, tile] : ITEMS) {
        for (const Cell cell : text.find({&glyph, 1})) pDraft.tileAt(cell) = tile;
    }

    const Cell entry = findExactly(text, 1, ENTRY, "entry").front();
    pDraft.record.serialized_EntryTileColumn = entry.column;
    pDraft.record.serialized_EntryTileRow = entry.row;

    const Cell exit = findExactly(text, 1, EXIT, "exit").front();
    pDraft.record.serialized_ExitTileColumn = exit.column;
    pDraft.record.serialized_ExitTileRow = exit.row;

    // Stars come from the lowest up, and from left to right within a row, which is the order of
    // the colours in the text. Both lists hold STARS_PER_LEVEL entries, so one index serves both.
    // For "red blue green", the lowest star becomes red.
    const std::vector<Cell> stars = findExactly(text, STARS_PER_LEVEL, STAR, "stars");
    for (std::size_t i = 0; i < stars.size(); ++i) pDraft.tileAt(stars[i]) = text.stars()[i];
}

LevelData finished(Draft pDraft, int pLevel) {
    LevelData& record = pDraft.record;
    record.serialized_LevelNumber = pLevel;
    record.serialized_Theme = MapConstants::GetLevelTheme(pLevel);
    record.serialized_MapTotalColumns = pDraft.text.columns();
    record.serialized_MapTotalRows = pDraft.text.rows();
    for (const Cell cell : pDraft.text.cells()) {
        record.serialized_MapTileRefs[getArrayIndex(cell.column, cell.row)] = pDraft.tileAt(cell);
    }
    // The record is reached through a reference, so without the move it would be copied.
    return std::move(record);
}

}  // namespace

LevelData compileLevel(const std::filesystem::path& pFile, std::string_view pText) {
    const int level = levelNumberOf(pFile);
    const LevelText text(pFile.string(), pText, LEVEL_WIDTHS_IN_TILES[level]);
    requireKnownGlyphs(text);
    requireClosedRow(text, 0, "floor");
    // Planting relies on this row: a plant that grows too high meets ground here and is refused
    // before it can leave the map.
    requireClosedRow(text, text.rows() - 1, "top");

    Draft draft{text};
    layGround(draft);
    placeItems(draft);
    placeHazards(draft);
    plantScenery(draft);
    return finished(std::move(draft), level);
}

}  // namespace levels
