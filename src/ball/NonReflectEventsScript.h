#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "ball/CollisionTypeScript.h"
#include "levelmap/MapState.h"

namespace tumbrix {

/// The ball has touched an edge of this type in this cell, which is wrapped into the map.
struct CollisionEvent {
    CollisionType type = COLLISON_NONE;
    MapCell cell;

    friend constexpr bool operator==(CollisionEvent, CollisionEvent) = default;
};

/// What the ball has touched in one frame, in the order it did, each thing once.
class NonReflectEventsScript {
public:
    static constexpr std::size_t MAX_ARRAY_SIZE = 512;

    void ResetObject() { totalEventsAdded = 0; }

    /// False for a repeat, and when the queue is full.
    bool addEvent(CollisionEvent pEvent) {
        if (isEventDefined(pEvent) || totalEventsAdded == MAX_ARRAY_SIZE) return false;
        mEvents[totalEventsAdded++] = pEvent;
        return true;
    }

    bool isEventDefined(CollisionEvent pEvent) const { return std::ranges::count(events(), pEvent) > 0; }
    std::size_t getTotalEvents() const { return totalEventsAdded; }
    std::span<const CollisionEvent> events() const { return std::span(mEvents).first(totalEventsAdded); }

private:
    std::array<CollisionEvent, MAX_ARRAY_SIZE> mEvents;
    std::size_t totalEventsAdded = 0;
};

}  // namespace tumbrix
