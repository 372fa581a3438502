#include "solve/RealGame.h"

#include <sstream>
#include <utility>

#include "engine/Error.h"
#include "engine/Files.h"
#include "levelplay/InGameMasterScript.h"
#include "replay/Driver.h"

namespace solve {
namespace {

using namespace tumbrix;

constexpr const char* READY = InGameMasterScript::LEVEL_READY_LOG;
constexpr const char* RESULTS = "STARS = 3";

/// The slider may come alive a frame after the message, depending on the order of calls.
constexpr int FRAMES_BEFORE_TOUCH = 15;
/// The first touch is read in one frame and launches the ball in the next.
constexpr int FRAMES_BEFORE_LAUNCH = 1;
constexpr float FINGER_Y = -5;

Launch measureLaunch(const std::filesystem::path& pResources, int pLevel) {
    Driver driver({.resources = pResources, .level = pLevel});
    if (!driver.until(READY)) throw engine::Error("level {} does not start", pLevel);
    driver.wait(FRAMES_BEFORE_TOUCH);
    driver.touch({0, FINGER_Y});
    driver.wait(FRAMES_BEFORE_LAUNCH);

    Launch launch{.clock = driver.levelPlay().liveMap().clock()};
    std::ranges::transform(FINGER_XS, launch.rates.begin(), [&](float x) {
        driver.touch({x, FINGER_Y});
        driver.wait(1);
        return driver.levelPlay().controls().GetSliderPosAsDegreesPerSec();
    });
    return launch;
}

/// The frame that ends a play is traced in another mode, but was played too.
std::vector<float> ratesInPlay(std::istream& pTrace) {
    std::vector<float> rates;
    for (std::array<float, 9> line{}; pTrace;) {
        for (float& number : line) pTrace >> number;
        const auto [frame, mode, kind, x, y, speedX, speedY, rate, waterLine] = line;
        if (pTrace && static_cast<int>(mode) >= INPLAY) rates.push_back(rate);
        if (static_cast<int>(mode) > INPLAY) break;
    }
    return rates;
}

}  // namespace

Course loadCourse(const std::filesystem::path& pResources, int pLevel) {
    const std::string bytes = engine::readFile(pResources / (levelResourcePath(pLevel) + ".nrbf"));
    return {pLevel, decodeLevelData(bytes), measureLaunch(pResources, pLevel)};
}

std::filesystem::path routeFile(const std::filesystem::path& pFolder, int pLevel) {
    return pFolder / fmt::format("{}.route", GAME_AREA_SERIALIZE_ID.at(pLevel));
}

std::string scriptOf(const Route& pRoute) {
    std::string script = fmt::format("until {}\nwait {}\n", READY, FRAMES_BEFORE_TOUCH);
    int lead = FRAMES_BEFORE_LAUNCH;
    for (const auto [position, frames] : pRoute) {
        // Only the last hold can be short, and the ball is in the exit by then.
        script += fmt::format("touch {} {}\nwait {}\n", FINGER_XS[position], FINGER_Y,
                              std::exchange(lead, 0) + std::max(frames, SHORTEST_HOLD_FRAMES));
    }
    return script + fmt::format("release\nuntil {}\n", RESULTS);
}

Replay replayInGame(const std::filesystem::path& pResources, int pLevel, const Script& pScript) {
    std::stringstream trace;
    Driver driver({.resources = pResources, .level = pLevel, .trace = &trace});
    try {
        pScript.run(driver);
    } catch (const engine::Error&) {
        return {false, ratesInPlay(trace)};  // It has waited in vain for its three stars.
    }
    return {driver.countLogged(RESULTS) > 0, ratesInPlay(trace)};
}

Script readRoute(const std::filesystem::path& pFolder, int pLevel) {
    const std::filesystem::path file = routeFile(pFolder, pLevel);
    return {engine::readFile(file), file.string()};
}

}  // namespace solve
