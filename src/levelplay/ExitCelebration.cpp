/*
 * Sets off exit fireworks from two independent countdowns, which `step` lowers by one frame at a
 * time. `begin` has to come first, since it fixes the area and the first delay of the series
 * around the exit.
 */
#include "levelplay/ExitCelebration.h"

#include "engine/Log.h"
#include "levelmap/CurrentLiveMapScript.h"

namespace tumbrix {
namespace {

constexpr float EXIT_AREA_REACH = 2;

/// As shares of the way from the centre of the view to its side.
constexpr std::array<float, STARS_PER_LEVEL> PLACES_ACROSS_VIEW{0, -0.5f, 0.5f};

}  // namespace

void ExitCelebration::begin(engine::Vec2 pBallInMap) {
    mExitArea = pBallInMap;
    // The first wait, 250 to 750 ms, is shorter than the 500 to 1000 ms between later bursts.
    mMillisTillNextExitFirework = static_cast<engine::Millis>(mRandom.between(250, 750));
}

void ExitCelebration::step(const CurrentLiveMapScript& pMap, int pStars) {
    stepAroundExit();
    stepAcrossView(pMap, pStars);
}

void ExitCelebration::stepAroundExit() {
    mMillisTillNextExitFirework -= engine::FRAME_MILLIS;
    if (mMillisTillNextExitFirework >= 0) return;
    mMillisTillNextExitFirework = static_cast<engine::Millis>(mRandom.between(500, 1000));

    const engine::Vec2 offset{mRandom.between(-EXIT_AREA_REACH, EXIT_AREA_REACH),
                              mRandom.between(-EXIT_AREA_REACH, EXIT_AREA_REACH)};
    mFireworks.activateFirework(mExitArea + offset, COLLISON_EXIT);
    engine::log::info("PlayScreen Exit FireWork");
}

void ExitCelebration::stepAcrossView(const CurrentLiveMapScript& pMap, int pStars) {
    mTimeTillNextExitFirework -= engine::FRAME_SECONDS;
    if (mTimeTillNextExitFirework > 0) return;
    mTimeTillNextExitFirework = mRandom.between(1, 2.5f);

    // Steps on before use: with three stars and a last index of 0, the bursts go left, right, then
    // centre. With one star or none it stays at the centre.
    if (++mLastExitFireworkTriggered >= std::min(pStars, STARS_PER_LEVEL)) mLastExitFireworkTriggered = 0;
    const float x =
        PLACES_ACROSS_VIEW[mLastExitFireworkTriggered] * screen().getVisibleScreenRightXDistFromCentre();
    // The place is turned into map coordinates, because a burst is anchored to the map and scrolls
    // with it.
    mFireworks.activateFirework(
        {pMap.get_MapCoordFromVirtualXp(x, true), pMap.get_MapCoordFromVirtualYp(0, true)}, COLLISON_EXIT);
}

}  // namespace tumbrix
