/*
 * Keeps a pool of tile sprites matched to the part of the map in view. For each frame `show` turns
 * the map position at the screen centre into a window of places and makes two passes over it. The
 * first moves the sprites that are still in view and marks their places as taken; the second gives
 * the places left over to idle sprites. The order matters, since the second pass reads those marks
 * and reuses the sprites that the first has let go.
 */
#include "levelmap/TileWindow.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace tumbrix {

using engine::floorToInt;
using engine::Vec2;

void TileWindow::parkAll() {
    // Growing comes first, so that the new sprites are disabled along with the old.
    const int generated = growPoolTo(visibleColsWithPad());
    for (SingleMapTileScript* sprite : pool()) sprite->DisableTile();
    engine::log::info("Generated {} tiles for map", generated);
    engine::log::info("Disabled {} map tiles", mPoolSize);
}

void TileWindow::useTheme(const engine::Pictures& pTileImages) {
    // Only the address is kept, for sprites that `growPoolTo` makes later, so the pictures must
    // outlive their use here.
    mTileImages = &pTileImages;
    for (SingleMapTileScript* sprite : pool()) sprite->ReceiveSpriteArrayRef(pTileImages);
}

int TileWindow::visibleColsWithPad() {
    const float halfWidth = screen().getVisibleScreenRightXDistFromCentre();
    // Subtracting the floor of a negative rounds the width up: a half width of 5.3 gives 2 + 11 =
    // 13 columns.
    return halfWidth > 0 ? PAD - floorToInt(-2 * halfWidth) : MAX_COLUMNS;
}

// The pool does not shrink, and a smaller window just leaves sprites idle. `pColumns` may not
// exceed `MAX_COLUMNS`, the width that the array is sized for.
int TileWindow::growPoolTo(int pColumns) {
    const auto wanted = static_cast<std::size_t>(MAX_ROWS) * static_cast<std::size_t>(pColumns);
    const std::size_t before = mPoolSize;
    for (; mPoolSize < wanted; ++mPoolSize) {
        SingleMapTileScript& sprite =
            mScene.create<SingleMapTileScript>("Prefabs/InGamePrefabs/SingleMapTile");
        if (mTileImages != nullptr) sprite.ReceiveSpriteArrayRef(*mTileImages);
        VisibleMapTiles[mPoolSize] = &sprite;
    }
    return static_cast<int>(mPoolSize - before);
}

void TileWindow::show(MapState& pMap, Vec2 pCentre, float pAlphaFract) {
    const int columns = visibleColsWithPad();
    // Only a resize makes the window outgrow the pool, never steady play.
    growPoolTo(columns);
    const float halfWidth = screen().getVisibleScreenRightXDistFromCentre();
    const MapCell firstCell{floorToInt(pCentre.x - halfWidth),
                            floorToInt(pCentre.y - screen().getPhysicalScreenTopYDistFromCentre())};
    const Vec2 firstPosition = firstCell.centre() - pCentre;
    Window window{firstCell,
                  {engine::snappedForSeams(firstPosition.x), engine::snappedForSeams(firstPosition.y)},
                  columns,
                  pAlphaFract};

    // Across the seam the view has moved the short way.
    const float scrollX = pMap.nearestCopyX(mPrevFrameMapXpAtScreenCtr, pCentre.x) - pCentre.x;
    // Stored after `scrollX` is worked out, which needs the old value. A view that went from 10 to
    // 10.25 shifts its sprites by -0.25.
    mPrevFrameMapXpAtScreenCtr = pCentre.x;

    RepositionExistingVisibleTiles(pMap, window, scrollX);
    ExtractNewVisibleTilesForCurrentFrame(pMap, window);
}

void TileWindow::RepositionExistingVisibleTiles(MapState& pMap, Window& pWindow, float pScrollX) {
    for (SingleMapTileScript* sprite : pool()) {
        if (!sprite->IsTileActiveAndOnScreen()) continue;
        const float x = sprite->sprite().position().x + pScrollX;
        // The half rounds to the nearest place, which absorbs the small shifts of snapping: 0.98
        // places from the first becomes place 1. The column comes from the screen position because
        // one cell may show in two places.
        const MapCell place{floorToInt(x - pWindow.firstPosition.x + 0.5f),
                            sprite->GetMapRow() - pWindow.firstCell.row};
        const bool isInWindow =
            place.column >= 0 && place.column < pWindow.columns && place.row >= 0 && place.row < MAX_ROWS;

        // `imageOf` may be asked only about rows of the window, so a sprite outside it takes the
        // empty tile and is disabled below.
        const TileRef image = isInWindow
                                  ? pWindow.imageOf(pMap, {sprite->GetMapColumn(), sprite->GetMapRow()})
                                  : tile::EMPTY_TILE;
        if (TileConstants::IsTileImageBlank(image)) {
            sprite->DisableTile();
        } else {
            sprite->VisibleTileUpdate(pWindow.positionOf(place), pWindow.alpha, image);
            pWindow.isTaken[Window::indexOf(place)] = true;
        }
    }
}

void TileWindow::ExtractNewVisibleTilesForCurrentFrame(MapState& pMap, Window& pWindow) {
    const auto sprites = pool();
    // The search goes on from the last sprite found, so one pass over the pool serves the whole
    // window.
    auto free = sprites.begin();
    for (MapCell place; place.column < pWindow.columns; ++place.column) {
        // Columns wrap but rows do not: on a map of 40 columns, column -2 is read as 38.
        const int column = engine::wrapIndex(pWindow.firstCell.column + place.column, pMap.getTotalColumns());
        for (place.row = 0; place.row < MAX_ROWS; ++place.row) {
            if (pWindow.isTaken[Window::indexOf(place)]) continue;
            const int row = pWindow.firstCell.row + place.row;
            const TileRef image = pWindow.imageOf(pMap, {column, row});
            if (TileConstants::IsTileImageBlank(image)) continue;

            free = std::find_if(free, sprites.end(),
                                [](auto* sprite) { return !sprite->IsTileActiveAndOnScreen(); });
            if (free == sprites.end())
                return;  // The pool is as large as the window, so this is only a guard.
            (*free)->AssignToActualMapTile({column, row});
            (*free)->VisibleTileUpdate(pWindow.positionOf(place), pWindow.alpha, image);
        }
    }
}

}  // namespace tumbrix
