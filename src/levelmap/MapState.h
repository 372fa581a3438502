#pragma once

#include "engine/Maths.h"
#include "engine/Vec2.h"
#include "levelmap/LevelData.h"
#include "shell/SoundPlayer.h"

namespace tumbrix {

struct MapCell {
    int column = 0;
    int row = 0;

    friend constexpr bool operator==(MapCell, MapCell) = default;
    constexpr engine::Vec2 centre() const {
        return {static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f};
    }
};

/// A level as the ball meets it: its cells, its animators and their clock. A plain value that needs no scene.
/// One map unit is one tile; y grows upward from row 0, and the last column is followed by the first.
class MapState {
public:
    /// The arcs flicker by `pRandom` and crackle through `pSounds`. Neither has any bearing on play.
    MapState(engine::Random& pRandom, SoundPlayer& pSounds) : mRandom(&pRandom), mSounds(&pSounds) {}

    /// Back to a small empty map, with all animators stopped.
    void clear();
    /// Replaces everything, so a level plays the same whatever came before it. Every collapser starts whole.
    void load(const LevelData& pLevel);
    /// Sets the clock to 0 and starts the level's animators.
    void startClock();
    /// One frame on: the animators take their new images.
    void advanceClock();
    /// In seconds.
    float clock() const { return mAliveTime; }
    /// Forwards or back. Spikes, electrodes and arcs depend on nothing else.
    void setClock(float pSeconds);

    int getTotalColumns() const { return mMapTotalColumns; }
    int getTotalRows() const { return mMapTotalRows; }
    MapCell entryCell() const { return mEntryTile; }
    MapCell exitCell() const { return mExitTile; }
    AnimatorPools& animators() { return mAnimators; }

    bool doesTileExist(int pColumn, int pRow) const {
        return pColumn >= 0 && pColumn < mMapTotalColumns && pRow >= 0 && pRow < mMapTotalRows;
    }

    // These do not wrap: outside the map all is empty.
    TileRef getTileRefAt(int pColumn, int pRow) const {
        return doesTileExist(pColumn, pRow) ? mMapTileRefs[getArrayIndex(pColumn, pRow)] : tile::EMPTY_TILE;
    }
    int getAnimatorRefAt(int pColumn, int pRow) const {
        return doesTileExist(pColumn, pRow) ? mTileAnimatorRefs[getArrayIndex(pColumn, pRow)] : 0;
    }
    void setTile(int pCol, int pRow, TileRef pTileRef, int pAnimRef);

    /// The image that a cell shows now. Not a pure read: an arc's cell counts `pMillis` towards its next
    /// flicker, and sounds if the arc has just come on.
    TileRef getAnimatoredTileRef(int pCol, int pRow, int pMillis) {
        const TileRef stored = getTileRefAt(pCol, pRow);
        return TileConstants::doesTileHaveAnimator(stored) ? animatedImage({pCol, pRow}, stored, pMillis)
                                                           : stored;
    }

    MapCell wrapped(MapCell pCell) const {
        return {engine::wrapIndex(pCell.column, mMapTotalColumns),
                engine::wrapIndex(pCell.row, mMapTotalRows)};
    }
    /// Moved by whole map sizes into the map, as far as its cell is by the wrap above. Below 0 the place in
    /// the cell is rounded, so that a position just below 0 comes out at the map's size itself.
    engine::Vec2 wrappedPosition(engine::Vec2 pPoint) const {
        const MapCell cell{engine::floorToInt(pPoint.x), engine::floorToInt(pPoint.y)};
        const MapCell inMap = wrapped(cell);
        return {(pPoint.x - static_cast<float>(cell.column)) + static_cast<float>(inMap.column),
                (pPoint.y - static_cast<float>(cell.row)) + static_cast<float>(inMap.row)};
    }
    /// For a position less than a map size outside the map: the size added or taken in one rounding. Below 0
    /// that can differ from `wrappedPosition`, which rounds twice there.
    float wrappedOnceX(float pX) const { return wrappedOnce(pX, mMapTotalColumns); }
    float wrappedOnceY(float pY) const { return wrappedOnce(pY, mMapTotalRows); }

    /// `pX` moved by whole map widths to lie as near to `pNearTo` as it can.
    float nearestCopyX(float pX, float pNearTo) const;

protected:
    SoundPlayer& sounds() const { return *mSounds; }

private:
    /// An arc's cell holds each image for a while.
    struct Flicker {
        std::int16_t millisLeft = 0;
        std::int16_t image = tile::EMPTY_TILE;
    };

    static float wrappedOnce(float pPosition, int pCount) {
        const auto size = static_cast<float>(pCount);
        if (pPosition < 0) pPosition += size;
        return pPosition >= size ? pPosition - size : pPosition;
    }

    TileRef animatedImage(MapCell pCell, TileRef pStored, int pMillis);
    TileRef flickered(MapCell pCell, TileRef pFresh, int pMillis);

    template <typename Value>
    using Grid = std::array<Value, MapConstants::MAP_MAX_CELLS>;

    engine::Random* mRandom;
    SoundPlayer* mSounds;
    int mMapTotalColumns = 9;
    int mMapTotalRows = 20;
    MapCell mEntryTile{-1, -1};
    MapCell mExitTile{-1, -1};
    Grid<TileRef> mMapTileRefs{};
    Grid<int> mTileAnimatorRefs{};
    Grid<Flicker> mFlicker{};
    AnimatorPools mAnimators;
    float mAliveTime = 0;
};

}  // namespace tumbrix
