#pragma once

#include "engine/AdvertService.h"
#include "engine/Scene.h"

namespace tumbrix {

struct GameOptions {
    std::uint64_t seed = 1;
    bool adverts = true;
};

/// The whole game on a platform, ready for its first frame. There can be one at a time.
class Game {
public:
    /// Throws `engine::Error` for a resource that is missing or malformed; so may any frame.
    Game(engine::Platform pPlatform, engine::Resources& pResources, const GameOptions& pOptions);

    engine::Scene& scene() { return mScene; }

private:
    engine::NoAdverts mNoAdverts;
    engine::Scene mScene;
};

}  // namespace tumbrix
