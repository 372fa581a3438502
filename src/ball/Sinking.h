#pragma once

#include "ball/BallPhysicsScript.h"

namespace tumbrix {

inline int ringPointsUnder(const BallPhysicsScript::Ring& pRing, float pWaterLine) {
    return static_cast<int>(
        std::ranges::count_if(pRing, [pWaterLine](engine::Vec2 point) { return point.y < pWaterLine; }));
}

/// The ball sinks once more than half of its ring is under water.
inline bool sinksAt(const BallPhysicsScript::Ring& pRing, float pWaterLine) {
    return ringPointsUnder(pRing, pWaterLine) > BallPhysicsScript::TOTAL_MESH_POINTS / 2;
}

}  // namespace tumbrix
