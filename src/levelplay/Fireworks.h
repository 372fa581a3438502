#pragma once

#include "ball/CollisionTypeScript.h"
#include "engine/Random.h"
#include "levelplay/FireworkGroupScript.h"

namespace tumbrix {

/// The pool of firework groups, and what burst each event gets.
class Fireworks {
public:
    static constexpr int MAX_FIREWORKS = 10;

    explicit Fireworks(engine::Scene& pScene);

    /// The burst for an exit, collapser, bomb, star or pick-up, if a group is free.
    void activateFirework(engine::Vec2 pInMap, CollisionType pType);
    /// Answers whether a group was free.
    bool splash(engine::Vec2 pInMap);

    void step(const CurrentLiveMapScript& pMap);
    void fadeOut();
    void reset();

private:
    FireworkGroupScript* freeGroup() const;

    engine::Random& mRandom;
    std::array<FireworkGroupScript*, MAX_FIREWORKS> mFireworks{};
};

}  // namespace tumbrix
