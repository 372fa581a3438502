/*
 * Compiles a level's text and draws the whole map as one PNG, back to front: the sky, the tiles,
 * then the two portals. Positions stay in cells, counted from the bottom left of the map, until
 * add shifts them past the left margin and turns them into pixels. The picture is saved only after
 * compiling and drawing have succeeded; an exception is printed and ends the program with 1.
 */
#include <fmt/core.h>

#include "engine/Files.h"
#include "engine/Maths.h"
#include "engine/Resources.h"
#include "engine/desktop/Screenshot.h"
#include "levels/LevelCompiler.h"

namespace {

using namespace tumbrix;
using engine::Colour;
using engine::Vec2;

constexpr int PIXELS_PER_CELL = 40;
/// Columns that are repeated on either side, dimmed, to show how the level joins across its seam.
constexpr int MARGIN = 2;
constexpr float PORTAL_SIZE = 1.5f;

constexpr Colour PLAIN;
constexpr Colour DIMMED{1, 1, 1, 0.6f};
constexpr Colour ENTRY_TINT{0.3f, 1, 0.3f};
constexpr Colour SKIES[TileConstants::THEME_COUNT]{
    {0.6f, 0.8f, 1}, {0.6f, 0.9f, 0.95f}, {0.45f, 0.35f, 0.6f}};

/// `pCentre` and `pSize` are in cells, from the bottom left of the map.
void add(engine::DrawList& pList, const engine::Picture& pPicture, Vec2 pCentre, Vec2 pSize, Colour pTint) {
    // The margin makes room for the repeated columns: the centre of column -2 is at -1.5, which
    // becomes 0.5 cells or 20 pixels.
    const Vec2 centre = (pCentre + Vec2{MARGIN, 0}) * PIXELS_PER_CELL;
    pList.add(*pPicture.texture,
              {engine::cornersOf(centre, pSize * PIXELS_PER_CELL, 0), pPicture.region, pTint});
}

Vec2 centreOf(int pColumn, int pRow) {
    return {static_cast<float>(pColumn) + 0.5f, static_cast<float>(pRow) + 0.5f};
}

void addTiles(engine::DrawList& pList, const LevelData& pLevel, const engine::Pictures& pTiles) {
    const int columns = pLevel.serialized_MapTotalColumns;
    for (int row = 0; row < pLevel.serialized_MapTotalRows; ++row) {
        for (int column = -MARGIN; column < columns + MARGIN; ++column) {
            // In a map of 20 columns, column -1 shows column 19 and column 20 shows column 0. The
            // two numbers differ only in the margins, which is how the tint below is chosen.
            const int wrapped = engine::wrapIndex(column, columns);
            const TileRef ref = pLevel.serialized_MapTileRefs[getArrayIndex(wrapped, row)];
            if (TileConstants::IsTileImageBlank(ref)) continue;
            // A side of -1 swaps the corners and so mirrors the picture.
            const Vec2 size{TileConstants::IsTileHMirrored(ref) ? -1.0f : 1.0f,
                            TileConstants::IsTileVMirrored(ref) ? -1.0f : 1.0f};
            add(pList, *pTiles[ref], centreOf(column, row), size, wrapped == column ? PLAIN : DIMMED);
        }
    }
}

engine::Image pictureOf(const LevelData& pLevel, engine::Resources& pResources) {
    const engine::PixelSize cells{pLevel.serialized_MapTotalColumns + 2 * MARGIN,
                                  pLevel.serialized_MapTotalRows};
    engine::DrawList list;
    list.clear({cells.width * PIXELS_PER_CELL, cells.height * PIXELS_PER_CELL});
    list.setPixelsPerUnit(PIXELS_PER_CELL);

    // One white pixel, stretched over the whole picture, takes the sky's colour from its tint.
    const engine::Texture white{.size = {1, 1}, .file = {}, .pixels = {255, 255, 255, 255}};
    // The margin is taken off here because add puts it on again: with 24 cells across, 12 - 2 + 2
    // keeps the middle at 12.
    add(list, {&white, {{0, 0}, {1, 1}}, {1, 1}}, cells.asVec2() * 0.5f - Vec2{MARGIN, 0}, cells.asVec2(),
        SKIES[pLevel.serialized_Theme]);

    const engine::DataNode& map = pResources.templateAt("Prefabs/InGamePrefabs/CurrentLiveMap").data;
    // The level counts themes from 0, as SKIES does, while the map's lists count from 1.
    addTiles(list, pLevel,
             pResources.pictures(map[fmt::format("AvailableTiles_Theme{}", pLevel.serialized_Theme + 1)]));

    const engine::Picture& portal = pResources.picture("play/portal");
    const Vec2 size{PORTAL_SIZE, PORTAL_SIZE};
    add(list, portal, centreOf(pLevel.serialized_EntryTileColumn, pLevel.serialized_EntryTileRow), size,
        ENTRY_TINT);
    add(list, portal, centreOf(pLevel.serialized_ExitTileColumn, pLevel.serialized_ExitTileRow), size, PLAIN);
    return engine::screenshotOf(list);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr,
                   "usage: tumbrix-draw-level LEVEL.txt PICTURE.png\nDraws the whole level. The entry is the "
                   "green portal.\n");
        return 2;
    }
    try {
        engine::Resources resources(RESOURCES_DIR);
        pictureOf(levels::compileLevel(argv[1], engine::readFile(argv[1])), resources).savePng(argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
