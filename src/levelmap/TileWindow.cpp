#include "levelmap/TileWindow.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace tumbrix {

using engine::floorToInt;
using engine::Vec2;

TileWindow::TileWindow(engine::Scene& pScene) {
    for (SingleMapTileScript*& sprite : VisibleMapTiles)
        sprite = &pScene.create<SingleMapTileScript>("Prefabs/InGamePrefabs/SingleMapTile");
}

void TileWindow::parkAll() {
    for (SingleMapTileScript* sprite : VisibleMapTiles) sprite->DisableTile();
    engine::log::info("Generated {} tiles for map", std::exchange(mNewlyCreated, 0));
    engine::log::info("Disabled {} map tiles", POOL_SIZE);
}

void TileWindow::useTheme(const engine::Pictures& pTileImages) {
    for (SingleMapTileScript* sprite : VisibleMapTiles) sprite->ReceiveSpriteArrayRef(pTileImages);
}

void TileWindow::show(MapState& pMap, Vec2 pCentre, float pAlphaFract) {
    const float halfWidth = screen().getVisibleScreenRightXDistFromCentre();
    const MapCell firstCell{floorToInt(pCentre.x - halfWidth),
                            floorToInt(pCentre.y - screen().getPhysicalScreenTopYDistFromCentre())};
    const Vec2 firstPosition = firstCell.centre() - pCentre;
    Window window{firstCell,
                  {engine::snappedForSeams(firstPosition.x), engine::snappedForSeams(firstPosition.y)},
                  PAD - floorToInt(-2 * halfWidth),
                  pAlphaFract};

    // Across the seam the view has moved the short way.
    const float scrollX = pMap.nearestCopyX(mPrevFrameMapXpAtScreenCtr, pCentre.x) - pCentre.x;
    mPrevFrameMapXpAtScreenCtr = pCentre.x;

    RepositionExistingVisibleTiles(pMap, window, scrollX);
    ExtractNewVisibleTilesForCurrentFrame(pMap, window);
}

void TileWindow::RepositionExistingVisibleTiles(MapState& pMap, Window& pWindow, float pScrollX) {
    for (SingleMapTileScript* sprite : VisibleMapTiles) {
        if (!sprite->IsTileActiveAndOnScreen()) continue;
        const float x = sprite->sprite().position().x + pScrollX;
        const MapCell place{floorToInt(x - pWindow.firstPosition.x + 0.5f),
                            sprite->GetMapRow() - pWindow.firstCell.row};
        const bool isInWindow =
            place.column >= 0 && place.column < pWindow.columns && place.row >= 0 && place.row < MAX_ROWS;

        const TileRef image =
            isInWindow
                ? pMap.getAnimatoredTileRef(sprite->GetMapColumn(), sprite->GetMapRow(), engine::FRAME_MILLIS)
                : tile::EMPTY_TILE;
        if (TileConstants::IsTileImageBlank(image)) {
            sprite->DisableTile();
        } else {
            sprite->VisibleTileUpdate(pWindow.positionOf(place), pWindow.alpha, image);
            pWindow.isTaken[Window::indexOf(place)] = true;
        }
    }
}

void TileWindow::ExtractNewVisibleTilesForCurrentFrame(MapState& pMap, const Window& pWindow) {
    auto* free = VisibleMapTiles.begin();
    for (MapCell place; place.column < pWindow.columns; ++place.column) {
        const int column = engine::wrapIndex(pWindow.firstCell.column + place.column, pMap.getTotalColumns());
        for (place.row = 0; place.row < MAX_ROWS; ++place.row) {
            if (pWindow.isTaken[Window::indexOf(place)]) continue;
            const int row = pWindow.firstCell.row + place.row;
            const TileRef image = pMap.getAnimatoredTileRef(column, row, engine::FRAME_MILLIS);
            if (TileConstants::IsTileImageBlank(image)) continue;

            while ((*free)->IsTileActiveAndOnScreen()) ++free;  // The pool has a sprite for every place.
            (*free)->AssignToActualMapTile({column, row});
            (*free)->VisibleTileUpdate(pWindow.positionOf(place), pWindow.alpha, image);
        }
    }
}

}  // namespace tumbrix
