#pragma once

#include <filesystem>

#include "replay/Script.h"
#include "solve/Route.h"

// Where the solver meets the whole game, run without a window. All of it throws `engine::Error`.

namespace solve {

/// The baked level, with the launch as the game itself plays it.
Course loadCourse(const std::filesystem::path& pResources, int pLevel);

std::filesystem::path routeFile(const std::filesystem::path& pFolder, int pLevel);
tumbrix::Script readRoute(const std::filesystem::path& pFolder, int pLevel);
/// The route as a replay script.
std::string scriptOf(const Route& pRoute);

struct Replay {
    bool winsAllStars = false;
    /// The spin in each frame of play.
    std::vector<float> rates{};

    int frames() const { return static_cast<int>(rates.size()); }
};

Replay replayInGame(const std::filesystem::path& pResources, int pLevel, const tumbrix::Script& pScript);

}  // namespace solve
