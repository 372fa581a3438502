#include "art/tiles/Land.h"

#include <algorithm>

#include <fmt/format.h>

#include "art/tiles/GroundPainter.h"
#include "art/tiles/Tile.h"
#include "levels/Scenery.h"

namespace art {
namespace {

using namespace tumbrix::tile;

/// A drawing that holds several things on a grid of tiles.
struct Board {
    std::string_view file;
    Vec2 size;
};

constexpr Board PLANTS{"plants.svg", {6, 4}};
constexpr Board FINDS{"finds.svg", {4, 1}};

/// A plant, and the column and row of its top left tile on the board.
struct Planting {
    levels::Scenery plant;
    int column;
    int row;
};

constexpr Planting PLANTINGS[] = {
    {levels::BIG_TREE, 0, 0},   {levels::SMALL_TREE, 2, 0}, {levels::TUFT, 4, 0},
    {levels::SMALL_BUSH, 4, 1}, {levels::WIDE_BUSH, 2, 2},  {levels::HEDGE, 2, 3},
};
// These two grow on slopes, and are rooted in the middle of their tile.
constexpr Vec2 BLADES{5, 0};
constexpr Vec2 SPRIG{5, 1};
/// The slopes that grow a sprig rather than blades.
constexpr TileRef WITH_BUSH[] = {GRASS_30_LF_1_WITH_BUSH, GRASS_30_LF_2_WITH_BUSH, GRASS_30_RT_1_WITH_BUSH,
                                 GRASS_30_RT_2_WITH_BUSH};

void drawTileOf(Painter& pPainter, const Land& pLand, const Board& pBoard, Vec2 pTile) {
    const Painter::Scope scope(pPainter);
    pPainter.clip(Path::box(-TILE_SIZE / 2, TILE_SIZE / 2));
    pPainter.drawSvg(fmt::format("{}/{}", pLand.folder, pBoard.file), (pBoard.size - TILE_SIZE) / 2 - pTile,
                     pBoard.size);
}

/// Only a slope leaves room in its own tile for something to grow out of it.
void paintSlopeGrowth(Painter& pPainter, const Land& pLand, const levels::GroundPiece& pPiece) {
    if (!pPiece.surroundings.at(0, 0).grass) return;
    const std::vector<Vec2> surface = pPiece.surroundings.turf().surface;
    const auto [low, high] = std::ranges::minmax(surface, {}, &Vec2::y);
    if (std::abs(high.x - low.x) < 1) return;

    const Painter::Scope scope(pPainter);
    pPainter.translate(inPicture(low + (high - low) * 0.28f));
    drawTileOf(pPainter, pLand, PLANTS, std::ranges::count(WITH_BUSH, pPiece.ref) > 0 ? SPRIG : BLADES);
}

void addGround(Sheet& pSheet, const Land& pLand) {
    for (const levels::GroundPiece& piece : levels::groundPieces()) {
        addTile(pSheet, piece.ref, [&](Painter& painter) {
            paintSlopeGrowth(painter, pLand, piece);
            paintGround(painter, pLand, piece);
            const auto find = std::ranges::find(levels::BURIED_FINDS, piece.ref);
            if (find == levels::BURIED_FINDS.end()) return;
            drawTileOf(painter, pLand, FINDS, {static_cast<float>(find - levels::BURIED_FINDS.begin()), 0});
        });
    }
}

void addPlants(Sheet& pSheet, const Land& pLand) {
    const PixelSize pixels{static_cast<int>(PLANTS.size.x) * TILE_PIXELS,
                           static_cast<int>(PLANTS.size.y) * TILE_PIXELS};
    const Bitmap board = pSheet.paint(pixels, PLANTS.size, [&](Painter& painter) {
        painter.drawSvg(fmt::format("{}/{}", pLand.folder, PLANTS.file), {}, PLANTS.size);
    });
    for (const auto& [plant, column, row] : PLANTINGS) {
        for (int part = 0; part < plant.columns * plant.rows; ++part) {
            const Bitmap tile =
                board.cut({(column + part % plant.columns) * TILE_PIXELS,
                           (row + part / plant.columns) * TILE_PIXELS, TILE_PIXELS, TILE_PIXELS});
            pSheet.add(std::to_string(plant.firstPart + part), tile, TILE_SIZE);
            pSheet.add(std::to_string(plant.firstMirroredPart + part), tile, TILE_SIZE);
        }
    }
}

}  // namespace

void paintLand(Sheet& pSheet, const Land& pLand) {
    addGround(pSheet, pLand);
    addPlants(pSheet, pLand);
}

}  // namespace art
