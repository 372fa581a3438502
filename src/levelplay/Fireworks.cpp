/*
 * Chooses the burst for each event and gives it to the first group that is not running. The
 * constant flights are patterns: they are copied, and given a random turn or a ball's image where
 * the event calls for it. When all groups are busy the burst is dropped, and only `splash` tells
 * its caller so.
 */
#include "levelplay/Fireworks.h"

#include "engine/Log.h"
#include "engine/Scene.h"

namespace tumbrix {
namespace {

using engine::Vec2;

// clang-format off
constexpr SparkFlight EXIT_SPARK{
    .mFullLifeCycleMillis = 2000, .mVariant = spark::STAR_YELLOW, .mCycleMillisPerStep = 50,
    .expansion = {0.25f, 5}, .gravity = {0, 0}, .mStartSizeRelativeToMapTile = 1, .scale = {0.5f, 1.5f}};
// The fall adds to the flight: a spark going straight down would end 3 + 1 = 4 units below the
// centre.
constexpr SparkFlight COLLAPSER_SPARK{
    .mFullLifeCycleMillis = 1000, .mVariant = spark::COLLAPSE_0, .mCycleMillisPerStep = 200,
    .expansion = {0.25f, 3}, .gravity = {0, -1}, .mStartSizeRelativeToMapTile = 0.35f, .scale = {1, 0.25f}};
constexpr SparkFlight BOMB_SPARK{
    .mFullLifeCycleMillis = 1500, .mVariant = spark::SMALL_EXPLODE_FD_0, .mCycleMillisPerStep = 200,
    .expansion = {0.2f, 5}, .gravity = {0, -2}, .mStartSizeRelativeToMapTile = 0.45f, .scale = {1, 2}};
// Has no cycle step, so the sparks keep one image while they shrink to nothing.
constexpr SparkFlight STAR_SPARK{
    .mFullLifeCycleMillis = 2000, .mVariant = spark::STAR_YELLOW,
    .expansion = {0, 5}, .gravity = {0, -2}, .mStartSizeRelativeToMapTile = 1, .scale = {1, 0}};
// The variant is only a base, to which `activateFirework` adds the kind of ball.
constexpr SparkFlight PICK_UP_SPARK{
    .mFullLifeCycleMillis = 2000, .mVariant = spark::VOLLEYBALL,
    .expansion = {0, 5}, .gravity = {0, -2}, .mStartSizeRelativeToMapTile = 0.75f, .scale = {0, 1}};
// A spark going straight up would end 1 unit above the water, 2.5 out less 1.5 of fall.
constexpr SparkFlight SPLASH_SPARK{
    .mFullLifeCycleMillis = 1200, .mVariant = spark::WATER_0, .mCycleMillisPerStep = 300,
    .expansion = {0.25f, 2.5f}, .gravity = {0, -1.5f}, .mStartSizeRelativeToMapTile = 0.15f,
    .scale = {1, 0.5f}};
// clang-format on

SparkFlight circling(SparkFlight pFlight, float pDegreesPerSec) {
    // The flight came by value, so the constant it was copied from is unchanged.
    pFlight.mCircleDegreesPerSec = pDegreesPerSec;
    return pFlight;
}

/// Each spark also spins against the turn of the ring.
SparkFlight whirling(SparkFlight pFlight, float pDegreesPerSec) {
    pFlight.mSpinDegreesPerSec = -pDegreesPerSec;
    return circling(pFlight, pDegreesPerSec);
}

}  // namespace

Fireworks::Fireworks(engine::Scene& pScene) : mRandom(pScene.random()) {
    engine::log::info("Instantiating fireworks");
    for (FireworkGroupScript*& group : mFireworks)
        group = &pScene.create<FireworkGroupScript>("Prefabs/InGamePrefabs/FireworkGroup");
}

void Fireworks::activateFirework(Vec2 pInMap, CollisionType pType) {
    // A type with no branch below starts nothing, and the group stays free.
    FireworkGroupScript* group = freeGroup();
    if (group == nullptr) return engine::log::info("NO SPARE FIREWORKS");

    const auto eitherWay = [this] { return mRandom.unit() < 0.5f ? 1.0f : -1.0f; };
    if (pType == COLLISON_EXIT) {
        const float direction = -eitherWay();
        // At 90 to 180 degrees a second for two seconds, the ring makes between half a turn and a
        // whole one.
        group->InitCircularFirework({pInMap, 10, whirling(EXIT_SPARK, direction * mRandom.between(90, 180))},
                                    18);
    } else if (pType == COLLISON_COLLAPSER) {
        // Centred on 180 degrees, so the sparks drop in a narrow fan below the collapser.
        group->InitArcFirework({pInMap, 6, COLLAPSER_SPARK}, 150, 210);
    } else if (pType == COLLISON_BOMB) {
        // The odd sparks begin in the second explosion series and the even ones in the first, and
        // each then cycles within its own series.
        group->InitAlternatingCircularFirework({pInMap, 11, circling(BOMB_SPARK, 400 * eitherWay())}, 0,
                                               spark::SMALL_EXPLODE_BK_0);
    } else if (CollisionTypeScript::isStar(pType)) {
        group->InitCircularFirework({pInMap, 8, whirling(STAR_SPARK, 300 * eitherWay())}, 18);
    } else if (CollisionTypeScript::isPickUp(pType)) {
        SparkFlight flight = PICK_UP_SPARK;
        // Relies on the ball images following the order of the kinds: kind 2 turns `VOLLEYBALL`
        // into `BEACHBALL`.
        flight.mVariant += CollisionTypeScript::ballKindOfPickUp(pType);
        // About half of the 51.4 degrees between 7 sparks, so the ring is symmetrical, with one
        // spark straight down and none straight up.
        group->InitCircularFirework({pInMap, 7, flight}, 25.7f);
    }
}

bool Fireworks::splash(Vec2 pInMap) {
    FireworkGroupScript* group = freeGroup();
    // A fan above the water, from 80 degrees on the right of upright to 80 on the left.
    if (group != nullptr) group->InitArcFirework({pInMap, 10, SPLASH_SPARK}, -80, 80);
    return group != nullptr;
}

void Fireworks::step(const CurrentLiveMapScript& pMap) {
    // Idle groups are updated too, since a fade that was asked for runs on in them.
    for (FireworkGroupScript* group : mFireworks) group->ManualUpdate(engine::FRAME_MILLIS, pMap);
}

void Fireworks::fadeOut() {
    for (FireworkGroupScript* group : mFireworks) group->DisappearFirework();
}

void Fireworks::reset() {
    for (FireworkGroupScript* group : mFireworks) group->ResetObject();
}

FireworkGroupScript* Fireworks::freeGroup() const {
    const auto* const free = std::ranges::find(mFireworks, false, &FireworkGroupScript::IsRunning);
    return free == mFireworks.end() ? nullptr : *free;
}

}  // namespace tumbrix
