/*
 * Plays one frame of the rules. Each event changes first the map, then the play, and is then told
 * to the watcher; a ball still playing is then measured against the water, which sinks it or
 * rises. What changes is kept in the caller's `PlayState` and `MapState`, so one `PlayRules` can
 * serve many plays.
 */
#include "levelplay/PlayRules.h"

#include "engine/FrameTime.h"

namespace tumbrix {
namespace {

using namespace CollisionTypeScript;

/// A spring leaps, a collapser crumbles a stage, and a star, bomb or pick-up leaves its cell.
void changeMap(CollisionEvent pEvent, MapState& pMap) {
    const auto [column, row] = pEvent.cell;
    if (pEvent.type == COLLISON_SPRING || pEvent.type == COLLISON_COLLAPSER) {
        const TileType type = TileConstants::getTileType(pMap.getTileRefAt(column, row));
        pMap.animators().visit(type, pMap.getAnimatorRefAt(column, row), [](auto& animator) {
            // One lambda serves animators of differing types: each gets the trigger it has, and
            // one with neither is left alone.
            if constexpr (requires { animator.triggerAnimation(); }) animator.triggerAnimation();
            if constexpr (requires { animator.triggerStep(); }) animator.triggerStep();
        });
    } else if (pEvent.type == COLLISON_BOMB || isStar(pEvent.type) || isPickUp(pEvent.type)) {
        pMap.setTile(column, row, TileConstants::EMPTY_TILE_REF_FOR_THEMES, 0);
    }
}

/// Reaching the exit wins, even in the frame in which the ball was lost.
void changePlay(CollisionEvent pEvent, PlayState& pPlay) {
    if (pEvent.type == COLLISON_EXIT) {
        pPlay.fate = Fate::AT_EXIT;
    } else if (isDeadly(pEvent.type) && !pPlay.hasWon()) {
        pPlay.fate = pEvent.type == COLLISON_BOMB ? Fate::BOMBED : Fate::STRUCK;
    } else if (isStar(pEvent.type)) {
        ++pPlay.stars;
    } else if (isPickUp(pEvent.type)) {
        pPlay.kind = static_cast<BallKind>(ballKindOfPickUp(pEvent.type));
    }
}

int ringPointsUnder(const BallPhysicsScript::Ring& pRing, float pWaterLine) {
    return static_cast<int>(
        std::ranges::count_if(pRing, [pWaterLine](engine::Vec2 point) { return point.y < pWaterLine; }));
}

}  // namespace

void PlayRules::playFrame(PlayState& pPlay, std::span<const CollisionEvent> pEvents,
                          const BallPhysicsScript::Ring& pRing, MapState& pMap, PlayWatcher& pWatcher) const {
    // `first` must not be asked for more than the span holds, hence the smaller of the two.
    for (const CollisionEvent event : pEvents.first(std::min(pEvents.size(), MOST_EVENTS_PER_FRAME))) {
        changeMap(event, pMap);
        changePlay(event, pPlay);
        pWatcher.reacted(event, pPlay);
    }
    if (!pPlay.isPlaying()) return;

    const int under = ringPointsUnder(pRing, pPlay.waterLine);
    pWatcher.wetted(under);
    // Once more than half of the ring is under.
    if (under > BallPhysicsScript::TOTAL_MESH_POINTS / 2) {
        pPlay.fate = Fate::SUNK;
        return pWatcher.sank();
    }
    // Rises after the test, so the new height counts from the next frame. With 20 rows it stops at
    // 21.
    pPlay.waterLine = std::min(pPlay.waterLine + mRisePerSec * engine::FRAME_SECONDS, mHighestWater);
}

}  // namespace tumbrix
