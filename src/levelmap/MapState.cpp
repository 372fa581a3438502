/*
 * Keeps a level's cells and animators in step with one clock. Loading replaces the whole state,
 * starting the clock sets the animators going, and each later step hands them the new time. The
 * image of an animated cell is then worked out on request from its stored reference and its
 * animator, with arcs passing through a further hold that makes them flicker.
 */
#include "levelmap/MapState.h"

#include "engine/FrameTime.h"
#include "engine/Log.h"

namespace tumbrix {
namespace {

constexpr int FLICKER_MILLIS = 100;

// A short source leaves the remaining cells as they were, and a long one is cut off.
void copyWhatFits(const std::vector<std::int32_t>& pFrom, std::span<std::int32_t> pTo) {
    std::copy_n(pFrom.begin(), std::min(pFrom.size(), pTo.size()), pTo.begin());
}

}  // namespace

// Assigning a new value puts each field back to its initialiser, including fields added later.
// Only the random source and the sound player carry over.
void MapState::clear() { *this = MapState(*mRandom, *mSounds); }

void MapState::load(const LevelData& pLevel) {
    // This has to come first: a short grid does not overwrite the cells beyond its end, which
    // would otherwise keep the previous level's tiles.
    clear();
    mMapTotalColumns = pLevel.serialized_MapTotalColumns;
    mMapTotalRows = pLevel.serialized_MapTotalRows;
    mEntryTile = {pLevel.serialized_EntryTileColumn, pLevel.serialized_EntryTileRow};
    mExitTile = {pLevel.serialized_ExitTileColumn, pLevel.serialized_ExitTileRow};
    mAnimators = AnimatorPools(pLevel.animators);

    copyWhatFits(pLevel.serialized_MapTileRefs, mMapTileRefs);
    copyWhatFits(pLevel.serialized_TileAnimatorRefs, mTileAnimatorRefs);
    // A file may store a collapser at any stage, even gone, so all of them are set back to the
    // first.
    const auto isCollapser = [](TileRef ref) { return TileConstants::getTileType(ref) == TILE_COLLAPSER; };
    std::ranges::replace_if(mMapTileRefs, isCollapser, tile::COLLAPSER_STAGE_0);
}

void MapState::startClock() {
    mAliveTime = 0;
    mAnimators.validateAnimators(0, true);
}

void MapState::advanceClock() { setClock(mAliveTime + engine::FRAME_SECONDS); }

void MapState::setClock(float pSeconds) {
    mAliveTime = pSeconds;
    // The animators work in whole milliseconds and the fraction is dropped: 1.25 seconds becomes
    // 1250.
    mAnimators.step(static_cast<Millis>(mAliveTime * 1000));
}

void MapState::setTile(int pCol, int pRow, TileRef pTileRef, int pAnimRef) {
    const int index = getArrayIndex(pCol, pRow);
    if (index < 0 || index >= MapConstants::MAP_MAX_CELLS) return;
    mMapTileRefs[index] = pTileRef;
    mTileAnimatorRefs[index] = pAnimRef;
    // With no time left on its hold, an arc placed here takes a fresh image when it is next drawn,
    // not one left by the previous tile.
    mFlicker[index] = {};
    if (pTileRef == TileConstants::ENTRY_TILE_REF_FOR_THEMES) mEntryTile = {pCol, pRow};
    if (pTileRef == TileConstants::EXIT_TILE_REF_FOR_THEMES) mExitTile = {pCol, pRow};
}

// Adding a half before the floor rounds to the nearest number of widths. With 9 columns, 8.5 seen
// from 0.5 gives 8 / 9 + 0.5, about 1.39, so one width is taken off and the result is -0.5.
float MapState::nearestCopyX(float pX, float pNearTo) const {
    const auto width = static_cast<float>(mMapTotalColumns);
    return pX - width * static_cast<float>(engine::floorToInt((pX - pNearTo) / width + 0.5f));
}

TileRef MapState::animatedImage(MapCell pCell, TileRef pStored, int pMillis) {
    const TileType type = TileConstants::getTileType(pStored);
    TileRef image = pStored;
    mAnimators.visit(type, getAnimatorRefAt(pCell.column, pCell.row), [&](const auto& animator) {
        // Chosen at compile time for each animator type: those that can report an arc coming on
        // also need the random source to pick an image.
        if constexpr (requires { animator.hasArcJustTurnedOn(); }) {
            image = animator.getCurTileRef(*mRandom);
            if (!animator.hasArcJustTurnedOn()) return;
            mSounds->PlayOneShotSound(sound::ARC_ON, 1);
            engine::log::info("ARC ON SOUND");
        } else {
            image = animator.getCurTileRef();
        }
    });
    // An empty image skips the hold, so an arc disappears at once and does not linger for the rest
    // of its flicker.
    const bool isArc = type == TILE_ELECTRIC_ARC_H || type == TILE_ELECTRIC_ARC_V;
    return isArc && image != tile::EMPTY_TILE ? flickered(pCell, image, pMillis) : image;
}

// Time overrun is carried into the next hold, which keeps the average rate steady. With 10 ms left
// and a step of 16, the count goes to -6, a new image is taken and 94 ms remain.
TileRef MapState::flickered(MapCell pCell, TileRef pFresh, int pMillis) {
    Flicker& flicker = mFlicker[getArrayIndex(pCell.column, pCell.row)];
    int millisLeft = flicker.millisLeft - pMillis;
    if (millisLeft <= 0) {
        millisLeft += FLICKER_MILLIS;
        flicker.image = static_cast<std::int16_t>(pFresh);
    }
    flicker.millisLeft = static_cast<std::int16_t>(millisLeft);
    return flicker.image;
}

}  // namespace tumbrix
