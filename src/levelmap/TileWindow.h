#pragma once

#include <bitset>

#include "levelmap/SingleMapTileScript.h"
#include "shell/CameraPlacement.h"

namespace tumbrix {

/// Draws the part of the map that is in view from a fixed pool of sprites. It deals in places on the screen,
/// not in cells: a map narrower than the view shows some cells twice.
class TileWindow {
public:
    explicit TileWindow(engine::Scene& pScene);

    void parkAll();
    void useTheme(const engine::Pictures& pTileImages);

    /// One frame. `pCentre` is the map position at the centre of the screen.
    void show(MapState& pMap, engine::Vec2 pCentre, float pAlphaFract);

private:
    /// Enough for the widest playfield, so that no resize outgrows the pool.
    static constexpr int PAD = 2;
    static constexpr int MAX_ROWS =
        static_cast<int>(CameraPlacement::REQUIRED_HEIGHT_OF_SCREEN_MAP_UNITS) + PAD;
    static constexpr int MAX_COLUMNS =
        static_cast<int>(CameraPlacement::DESIRED_WIDTH_OF_VISIBLE_SCREEN_MAP_UNITS) + PAD;
    static constexpr int POOL_SIZE = MAX_ROWS * MAX_COLUMNS;

    /// The block of places around the view in one frame.
    struct Window {
        /// Its bottom left place: the cell, not wrapped, and where that is on the screen.
        MapCell firstCell;
        engine::Vec2 firstPosition;
        int columns;
        float alpha;
        std::bitset<POOL_SIZE> isTaken{};

        engine::Vec2 positionOf(MapCell pPlace) const {
            return firstPosition +
                   engine::Vec2{static_cast<float>(pPlace.column), static_cast<float>(pPlace.row)};
        }
        static int indexOf(MapCell pPlace) { return pPlace.row * MAX_COLUMNS + pPlace.column; }
    };

    void RepositionExistingVisibleTiles(MapState& pMap, Window& pWindow, float pScrollX);
    void ExtractNewVisibleTilesForCurrentFrame(MapState& pMap, const Window& pWindow);

    std::array<SingleMapTileScript*, POOL_SIZE> VisibleMapTiles{};
    /// For the log, which tells of them once.
    int mNewlyCreated = POOL_SIZE;
    float mPrevFrameMapXpAtScreenCtr = 0;
};

}  // namespace tumbrix
