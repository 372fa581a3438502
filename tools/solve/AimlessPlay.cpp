/*
 * Plays the simulator with spin that ignores where the ball is: one rate held to the end, or rates
 * drawn at random to hunt for places where the ball gets into the ground. Each play first puts the
 * caller's simulator at a starting moment and leaves it wherever the play stopped. The random hunt
 * compares the ball's centre before and after a frame.
 */
#include "solve/AimlessPlay.h"

#include "engine/FrameTime.h"

namespace solve {
namespace {

using namespace tumbrix;
using engine::Vec2;

constexpr int LONGEST_RANDOM_PLAY_FRAMES = 15 * engine::FRAMES_PER_SECOND;
constexpr int MEAN_RANDOM_HOLD_FRAMES = 30;

/// Ground has no inside but by its edges, so this asks whether the ball's centre has passed one, or has come
/// into a tile of ground that has none.
bool entersGround(const Simulator& pSimulator, Vec2 pFrom, Vec2 pTo) {
    // The map wraps sideways, so the path starts from the copy of the old position nearest the new
    // one; otherwise a ball crossing the seam would seem to sweep the whole width.
    const MapState& map = pSimulator.map();
    const MapLineScript path{{map.nearestCopyX(pFrom.x, pTo.x), pFrom.y}, pTo};
    LineTileListScript crossed;
    crossed.generateTileList(path);
    return std::ranges::any_of(crossed.cells(), [&](MapCell cell) {
        // The tile is looked up by its wrapped cell, but its edges are set around the unwrapped
        // centre, where the path runs.
        const TileRef ref = pSimulator.course().tileAt(map.wrapped(cell));
        if (TileConstants::getTileType(ref) != TILE_STD || ref == tile::ENTRY_TILE) return false;
        const auto edges = pSimulator.collideDefs().edgesOf(ref);
        return edges.empty() || std::ranges::any_of(edges, [&](const CollisionEdge& edge) {
                   return CollisionTypeScript::reflects(edge.type) &&
                          IntersectionScript::testForIntersect(
                              path, {edge.start + cell.centre(), edge.end + cell.centre()});
               });
    });
}

bool hasLeaked(const Simulator& pSimulator, Vec2 pFrom) {
    const Vec2 to = pSimulator.now().ball.centre;
    // With 40 rows, a change in height of 20 or more within one frame counts as leaving the map,
    // and no path is traced for it.
    const bool isInMap = std::abs(to.y - pFrom.y) < static_cast<float>(pSimulator.course().rows()) / 2;
    return !isInMap || entersGround(pSimulator, pFrom, to);
}

}  // namespace

Moment holdStill(Simulator& pSimulator, float pRate) {
    pSimulator.goTo(pSimulator.start());
    while (pSimulator.now().isPlaying()) pSimulator.step(pRate);
    return pSimulator.now();
}

bool winsByHoldingStill(Simulator& pSimulator) {
    const auto& rates = pSimulator.course().launch.rates;
    return std::ranges::any_of(
        std::array{-MAX_DEGREES_PER_SEC, rates.front(), rates[CENTRE], rates.back(), MAX_DEGREES_PER_SEC},
        [&](float rate) { return holdStill(pSimulator, rate).play.hasWon(); });
}

std::vector<Moment> findLeaks(Simulator& pSimulator, std::span<const Moment> pStarts, int pFrames,
                              std::uint64_t pSeed) {
    engine::Random random(pSeed);
    std::vector<Moment> leaks;
    float rate = 0;
    int framesLeft = 0;
    for (int frame = 0; frame < pFrames; ++frame) {
        // The count starts at zero and a leak sets it back to zero, so both lead to a fresh start
        // here.
        if (--framesLeft <= 0 || !pSimulator.now().isPlaying()) {
            Moment start = pStarts[random.below(static_cast<int>(pStarts.size()))];
            start.play.waterLine = NO_WATER;
            pSimulator.goTo(start);
            framesLeft = LONGEST_RANDOM_PLAY_FRAMES;
        }
        if (random.below(MEAN_RANDOM_HOLD_FRAMES) == 0) rate = random.between(-1, 1) * MAX_DEGREES_PER_SEC;

        const Moment before = pSimulator.now();
        pSimulator.step(rate);
        if (!hasLeaked(pSimulator, before.ball.centre)) continue;
        leaks.push_back(before);
        framesLeft = 0;
    }
    return leaks;
}

}  // namespace solve
