/*
 * Holds a level together with facts worked out before play, chiefly the list of its items. The
 * constructor lists the stars first and checks their number before it adds the pick-ups, so the
 * stars come first in the list.
 */
#include "solve/Course.h"

#include "engine/Error.h"
#include "engine/FrameTime.h"

namespace solve {
namespace {

using namespace tumbrix;

constexpr std::size_t MOST_ITEMS = 64;

void listItems(Course& pCourse, TileRef pFirst, TileRef pLast) {
    for (int row = 0; row < pCourse.rows(); ++row) {
        for (int column = 0; column < pCourse.columns(); ++column) {
            const TileRef ref = pCourse.tileAt({column, row});
            if (ref >= pFirst && ref <= pLast) pCourse.items.push_back({column, row});
        }
    }
}

}  // namespace

Course::Course(int pNumber, LevelData pLevel, const Launch& pLaunch)
    : number(pNumber), level(std::move(pLevel)), launch(pLaunch) {
    listItems(*this, tile::STAR_YELLOW, tile::STAR_RED);
    if (items.size() != STARS_PER_LEVEL) throw engine::Error("level {} has {} stars", number, items.size());
    listItems(*this, tile::BALL_VOLLEY, tile::BALL_BOWLING);
    if (items.size() > MOST_ITEMS) throw engine::Error("level {} has over {} items", number, MOST_ITEMS);
}

// An index outside the tile array reads as empty; a negative one becomes huge when made unsigned,
// so it ends there too.
TileRef Course::tileAt(MapCell pCell) const {
    const std::size_t index = getArrayIndex(pCell.column, pCell.row);
    return index < level.serialized_MapTileRefs.size() ? level.serialized_MapTileRefs[index]
                                                       : tile::EMPTY_TILE;
}

int Course::floodFrames() const {
    // With the exit at row 60, 60 frames a second and a rate of 0.5, this gives 7200 frames; a
    // fraction is dropped.
    return static_cast<int>(static_cast<float>(level.serialized_ExitTileRow * engine::FRAMES_PER_SECOND) /
                            MapConstants::WATER_RISE_RATES[number]);
}

float secondsOf(int pFrames) { return engine::fraction(pFrames, engine::FRAMES_PER_SECOND); }

}  // namespace solve
