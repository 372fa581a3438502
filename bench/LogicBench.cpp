// What a frame of game logic costs while the ball is in play, and what it allocates: no picture is drawn.
//
// A full map of 27 x 300 cells is compared with a small one that just fills the view, both as densely set
// with ground and hazards. A frame should cost the same on both: the game looks only at what is in view.
// Then each of the game's own levels that has a route is played by it; the busiest sets the bar.

#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

#include "engine/Log.h"
#include "replay/Driver.h"
#include "replay/ScriptPlayer.h"
#include "solve/RealGame.h"
#include "support/CountingAllocator.h"
#include "support/Playground.h"

namespace tumbrix {
namespace {

const std::filesystem::path ROUTES = std::filesystem::path(ASSETS_DIR) / "levels";

/// What the frames timed allocate. The driver keeps every log line, which allocates, so the frames that log
/// something are counted apart.
class Allocations {
public:
    template <typename RunFrame>
    void count(const Driver& pGame, RunFrame pRunFrame) {
        const std::size_t before = support::allocationsSoFar();
        const std::size_t lines = pGame.log().size();
        pRunFrame();
        if (pGame.log().size() == lines)
            mQuiet += support::allocationsSoFar() - before;
        else
            ++mLoggingFrames;
    }

    /// Allocations a frame in the frames that log nothing, and the share of frames that log something.
    void report(benchmark::State& pState) const {
        constexpr auto PER_FRAME = benchmark::Counter::kAvgIterations;
        pState.counters["allocations"] = benchmark::Counter(static_cast<double>(mQuiet), PER_FRAME);
        pState.counters["logging"] = benchmark::Counter(static_cast<double>(mLoggingFrames), PER_FRAME);
    }

private:
    std::size_t mQuiet = 0;
    std::size_t mLoggingFrames = 0;
};

/// Ground and every animated hazard that leaves a ball alone, one kind a row, six rows over.
TileRef denseCell(int pColumn, int pRow) {
    switch (pRow % 6) {
        case 0: return pColumn % 4 == 3 ? tile::EMPTY_TILE : tile::GRASS_FLAT_MID;
        case 1: return pColumn % 4 == 0 ? tile::SPRING_UP_COMPRESSED : tile::EMPTY_TILE;
        case 2: return pColumn % 3 == 0 ? tile::BUBBLES_00 : tile::EMPTY_TILE;
        case 3: return pColumn % 3 == 1 ? tile::WATERFALL_1PART_ANIM00 : tile::EMPTY_TILE;
        case 4: return pColumn % 2 == 0 ? tile::ELECTRIC_ARC_H1_FD : tile::EMPTY_TILE;
        default:
            if (pColumn % 5 == 0) return tile::STAR_RED;
            return pColumn % 5 == 2 ? tile::COLLAPSER_STAGE_0 : tile::EMPTY_TILE;
    }
}

/// Dense cells everywhere but for a grass floor in `pFloor`, and seven clear rows over it for the ball.
TestLevel denseLevel(int pColumns, int pRows, int pFloor) {
    TestLevel level(pColumns, pRows);
    for (int row = 0; row < pRows; ++row) {
        for (int column = 0; column < pColumns; ++column) {
            const bool clear = row > pFloor && row <= pFloor + 7;
            level.put({column, row}, clear ? tile::EMPTY_TILE : denseCell(column, row));
        }
    }
    level.time(TILE_ELECTRIC_ARC_H, {500, 500, 0}).time(TILE_SPRING_UP, {100, 50, 100, 50});
    return level.fillRow(pFloor, tile::GRASS_FLAT_MID).entry({4, pFloor + 2}).exit({0, pRows - 1});
}

/// Steps the game one frame at a time, with the slider moved now and then as a player would.
void playFrames(benchmark::State& pState, const TestLevel& pLevel) {
    const engine::log::ScopedSink quiet({});
    Playground world;
    Driver& game = world.startOn(pLevel);
    world.audio.started.reserve(100000);
    game.touch({3, -5});
    game.wait(300);

    int frame = 0;
    Allocations allocations;
    for (auto _ : pState) {
        if (frame % 50 == 0) game.release();
        if (frame % 50 == 20) game.touch({static_cast<float>(frame % 9) - 4, -5});
        allocations.count(game, [&] { game.wait(1); });
        ++frame;
    }
    allocations.report(pState);
    if (!game.levelPlay().GetGameBall().isMode_INPLAY()) pState.SkipWithError("the ball left play");
}

void FullMap(benchmark::State& pState) { playFrames(pState, denseLevel(27, 300, 250)); }
void SmallMap(benchmark::State& pState) { playFrames(pState, denseLevel(11, 40, 25)); }

// Enough frames to be steady, and few enough that the water stays below the ball.
BENCHMARK(FullMap)->Iterations(10000)->Repetitions(5)->ReportAggregatesOnly()->Unit(benchmark::kMicrosecond);
BENCHMARK(SmallMap)->Iterations(10000)->Repetitions(5)->ReportAggregatesOnly()->Unit(benchmark::kMicrosecond);

/// The level played by its route, one frame an iteration. Only frames with the ball in play are timed: when
/// it leaves play, the level starts again untimed.
void playRoute(benchmark::State& pState, int pLevel) {
    const Script route = solve::readRoute(ROUTES, pLevel);
    std::unique_ptr<Driver> game;
    std::optional<ScriptPlayer> play;
    const auto isInPlay = [&] { return game->levelPlay().GetGameBall().isMode_INPLAY(); };
    const auto startPlay = [&] {
        play.reset();
        game.reset();  // There is one game at a time.
        game = std::make_unique<Driver>(DriverOptions{.resources = TEST_RESOURCES_DIR, .level = pLevel});
        play.emplace(route, *game);
        while (!isInPlay()) {
            if (!play->step())
                throw engine::Error("the route of level {} never puts the ball in play", pLevel);
        }
    };

    startPlay();
    Allocations allocations;
    for (auto _ : pState) {
        allocations.count(*game, [&] { play->step(); });
        if (!isInPlay()) {
            pState.PauseTiming();
            startPlay();
            pState.ResumeTiming();
        }
    }
    allocations.report(pState);
}

void RoutedLevel(benchmark::State& pState, int pLevel) try {
    playRoute(pState, pLevel);
} catch (const engine::Error& failure) {
    pState.SkipWithError(failure.what());
}

}  // namespace
}  // namespace tumbrix

int main(int argc, char** argv) {
    for (int level = tumbrix::FIRST_LEVEL; level <= tumbrix::LAST_LEVEL; ++level) {
        if (!exists(solve::routeFile(tumbrix::ROUTES, level))) continue;
        benchmark::RegisterBenchmark(fmt::format("Level/{:02}", level).c_str(), tumbrix::RoutedLevel, level)
            ->Iterations(3000)
            ->Repetitions(5)
            ->ReportAggregatesOnly()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
