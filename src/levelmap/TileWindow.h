#pragma once

#include <bitset>
#include <span>

#include "engine/FrameTime.h"
#include "levelmap/SingleMapTileScript.h"
#include "shell/CameraPlacement.h"

namespace tumbrix {

/// Draws the part of the map that is in view from a pool of sprites, one for each place the screen needs,
/// which grows when the screen does. It deals in places on the screen, not in cells: a map narrower than the
/// view shows some cells twice.
class TileWindow {
public:
    /// Makes no sprite yet: the first `parkAll` makes as many as the screen needs.
    explicit TileWindow(engine::Scene& pScene) : mScene(pScene) {}

    /// Also grows the pool if the screen now shows more places than it has sprites.
    void parkAll();
    void useTheme(const engine::Pictures& pTileImages);

    /// One frame. `pCentre` is the map position at the centre of the screen.
    void show(MapState& pMap, engine::Vec2 pCentre, float pAlphaFract);

private:
    /// Around the view, so that a place is drawn before it comes into sight.
    static constexpr int PAD = 2;
    static constexpr int MAX_ROWS =
        static_cast<int>(CameraPlacement::REQUIRED_HEIGHT_OF_SCREEN_MAP_UNITS) + PAD;
    static constexpr int MAX_COLUMNS =
        static_cast<int>(CameraPlacement::DESIRED_WIDTH_OF_VISIBLE_SCREEN_MAP_UNITS) + PAD;
    /// The widest playfield's window, which no pool outgrows.
    static constexpr int POOL_SIZE = MAX_ROWS * MAX_COLUMNS;
    /// The cells in the rows of a window, on the widest map.
    static constexpr int CELLS = MAX_ROWS * MapConstants::MAP_MAX_COLUMNS;

    /// The block of places around the view in one frame.
    struct Window {
        /// Its bottom left place: the cell, not wrapped, and where that is on the screen.
        MapCell firstCell;
        engine::Vec2 firstPosition;
        int columns;
        float alpha;
        std::bitset<POOL_SIZE> isTaken{};
        /// What each cell in it shows this frame, by row of the window. Asking moves an arc's flicker on, so
        /// a cell that shows twice is asked once, and shows the same in both places.
        std::bitset<CELLS> isAsked{};
        std::array<TileRef, CELLS> images{};

        /// `pCell` is wrapped into the map, and its row lies in the window.
        TileRef imageOf(MapState& pMap, MapCell pCell) {
            const int index = (pCell.row - firstCell.row) * MapConstants::MAP_MAX_COLUMNS + pCell.column;
            if (!isAsked[index]) {
                isAsked[index] = true;
                images[index] = pMap.getAnimatoredTileRef(pCell.column, pCell.row, engine::FRAME_MILLIS);
            }
            return images[index];
        }

        engine::Vec2 positionOf(MapCell pPlace) const {
            return firstPosition +
                   engine::Vec2{static_cast<float>(pPlace.column), static_cast<float>(pPlace.row)};
        }
        static int indexOf(MapCell pPlace) { return pPlace.row * MAX_COLUMNS + pPlace.column; }
    };

    /// The columns of places that the screen needs now.
    static int visibleColsWithPad();
    /// Makes the sprites that a window of so many columns lacks, and answers how many.
    int growPoolTo(int pColumns);
    std::span<SingleMapTileScript* const> pool() const { return {VisibleMapTiles.data(), mPoolSize}; }

    void RepositionExistingVisibleTiles(MapState& pMap, Window& pWindow, float pScrollX);
    void ExtractNewVisibleTilesForCurrentFrame(MapState& pMap, Window& pWindow);

    engine::Scene& mScene;
    std::array<SingleMapTileScript*, POOL_SIZE> VisibleMapTiles{};
    std::size_t mPoolSize = 0;
    const engine::Pictures* mTileImages = nullptr;
    float mPrevFrameMapXpAtScreenCtr = 0;
};

}  // namespace tumbrix
