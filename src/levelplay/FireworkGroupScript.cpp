/*
 * Spreads one burst over a ring or an arc of sparks and keeps it at its point of the map as the
 * view scrolls. The `Init` methods work out the angle between sparks and share `start`, which does
 * nothing while a burst is running. `ManualUpdate` moves the sparks and frees the group once none
 * is active.
 */
#include "levelplay/FireworkGroupScript.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "levelmap/CurrentLiveMapScript.h"

namespace tumbrix {

FireworkGroupScript::FireworkGroupScript(const engine::Spawn& pSpawn) : Object(pSpawn) {
    for (FireworkElementScript*& spark : mSparks)
        spark = &scene().create<FireworkElementScript>("Prefabs/InGamePrefabs/Fireworkelement");
    ResetObject();
}

void FireworkGroupScript::InitCircularFirework(const Burst& pBurst, float pFirstSparkCircleAngle) {
    InitAlternatingCircularFirework(pBurst, pFirstSparkCircleAngle, pBurst.flight.mVariant);
}

void FireworkGroupScript::InitAlternatingCircularFirework(const Burst& pBurst, float pFirstSparkCircleAngle,
                                                          int pStartVariantBk) {
    if (pBurst.sparks < 1) return;
    // A ring has as many gaps as sparks: 8 sparks stand 45 degrees apart and the last, 315 degrees
    // on, does not meet the first. The check above keeps the division from zero.
    start(pBurst, pFirstSparkCircleAngle, 360 / static_cast<float>(sparksUsed(pBurst)), pStartVariantBk);
}

void FireworkGroupScript::InitArcFirework(const Burst& pBurst, float pArcStartAngle, float pArcEndAngle) {
    if (pBurst.sparks < 2) return;
    // An arc has a spark at both ends, so one gap fewer: 6 sparks from 150 to 210 degrees stand 12
    // apart. Hence the minimum of two.
    start(pBurst, pArcStartAngle,
          (pArcEndAngle - pArcStartAngle) / static_cast<float>(sparksUsed(pBurst) - 1),
          pBurst.flight.mVariant);
}

void FireworkGroupScript::start(const Burst& pBurst, float pFirstAngle, float pAngleStep,
                                int pSecondVariant) {
    if (mIsRunning) return;
    mIsRunning = true;
    mCentre = pBurst.centre;
    // Zero is the middle of the view, so the first update picks the copy of the centre nearest to
    // it.
    mLastViewportXp = 0;
    for (int i = 0; i < sparksUsed(pBurst); ++i) {
        SparkFlight flight = pBurst.flight;
        if (i % 2 == 1) flight.mVariant = pSecondVariant;
        mSparks[i]->activate(flight, pFirstAngle + static_cast<float>(i) * pAngleStep);
    }
}

void FireworkGroupScript::ManualUpdate(int pMillisPassed, const CurrentLiveMapScript& pMap) {
    // The fade runs on frame time, not on `pMillisPassed`, and goes on even while no burst is
    // running.
    if (mIsDisappearing && !mSecsThruDisappear.advance(engine::FRAME_SECONDS)) cancelFirework();
    if (!mIsRunning) return;

    mLastViewportXp = pMap.nearestCopyX(pMap.getVirtualXpOfMapColumnPos(mCentre.x), mLastViewportXp);
    const engine::Vec2 centre{mLastViewportXp, pMap.getVirtualYpOfMapRowPos(mCentre.y)};
    const float masterAlpha = 1 - mSecsThruDisappear.done();
    for (FireworkElementScript* spark : mSparks) spark->ManualUpdate(pMillisPassed, centre, masterAlpha);
    // Sparks beyond the burst's number are inactive, so they do not hold the group back.
    mIsRunning = std::ranges::any_of(mSparks, &FireworkElementScript::IsActive);
}

void FireworkGroupScript::cancelFirework() {
    if (!mIsRunning) return;
    engine::log::info("Firework getting cancelled");
    clear();
}

void FireworkGroupScript::ResetObject() {
    engine::log::info("Firework resetting sparks");
    clear();
}

void FireworkGroupScript::clear() {
    mIsRunning = mIsDisappearing = false;
    // Without this the next burst would start partly faded.
    mSecsThruDisappear.elapsed = 0;
    for (FireworkElementScript* spark : mSparks) spark->DeactivateAndReset();
}

}  // namespace tumbrix
