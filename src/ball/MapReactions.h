#pragma once

#include "ball/NonReflectEventsScript.h"

namespace tumbrix {

/// What an event does to the map itself: a spring leaps, a collapser crumbles a stage, and a star, bomb or
/// pick-up leaves its cell.
void applyEventToMap(CollisionEvent pEvent, MapState& pMap);

}  // namespace tumbrix
