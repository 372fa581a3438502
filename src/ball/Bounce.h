#pragma once

#include <optional>

#include "ball/MapTileCollideScript.h"

namespace tumbrix {

struct Bounce {
    /// Decides the sound. A wall makes none.
    enum class Kind { UP, SIDE, WALL };

    engine::Vec2 speed;
    Kind kind;
};

/// How the ball leaves a reflecting edge; none if it is not moving into it.
///
/// A bounce is no mirror image. The surface alone sets how fast the ball leaves, and it leaves near the
/// normal, tilted by the way it came and by its spin. Only an upright wall mirrors its speed.
std::optional<Bounce> bounceOff(const CollisionEdge& pEdge, engine::Vec2 pSpeed, float pBallDegreesPerSec,
                                float pBallSizeFactor);

}  // namespace tumbrix
