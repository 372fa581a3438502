/*
 * Turns a touch by the ball into a change of the map: springs and collapsers are animated, stars,
 * bombs and pick-ups have their cell emptied, and other types change nothing.
 */
#include "ball/MapReactions.h"

namespace tumbrix {

void applyEventToMap(CollisionEvent pEvent, MapState& pMap) {
    const auto [column, row] = pEvent.cell;
    if (pEvent.type == COLLISON_SPRING || pEvent.type == COLLISON_COLLAPSER) {
        const TileType type = TileConstants::getTileType(pMap.getTileRefAt(column, row));
        pMap.animators().visit(type, pMap.getAnimatorRefAt(column, row), [](auto& animator) {
            // Decided at compile time for each animator type; one with neither member is left
            // alone.
            if constexpr (requires { animator.triggerAnimation(); }) animator.triggerAnimation();
            if constexpr (requires { animator.triggerStep(); }) animator.triggerStep();
        });
    } else if (pEvent.type == COLLISON_BOMB || CollisionTypeScript::isStar(pEvent.type) ||
               CollisionTypeScript::isPickUp(pEvent.type)) {
        pMap.setTile(column, row, TileConstants::EMPTY_TILE_REF_FOR_THEMES, 0);
    }
}

}  // namespace tumbrix
