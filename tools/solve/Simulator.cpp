/*
 * Plays one level on a single map that changes as it goes, and can jump to any moment. `goTo`
 * compares the wanted moment with `mNow` and repairs only what differs, so `mNow` must always
 * describe the map. `step` plays a frame through physics and rules, whose callbacks note what was
 * hit, and `hop` repeats it until a new choice of rate could matter.
 */
#include "solve/Simulator.h"

#include "engine/FrameTime.h"

namespace solve {
namespace {

using namespace tumbrix;

/// No flight lasts this long, unless it never ends.
constexpr int LONGEST_HOP_FRAMES = 10 * engine::FRAMES_PER_SECOND;

}  // namespace

Simulator::Simulator(const Course& pCourse)
    : mCourse(pCourse), mRules(MapConstants::WATER_RISE_RATES[pCourse.number], pCourse.rows()) {
    mMap.load(pCourse.level);
    mMap.startClock();
    // Copied before any play, as the state from which `restoreCollapsers` starts again.
    mWholeCollapsers = mMap.animators().pool<Animator_Collapser_Script>();
    mPhysics.init({}, MapConstants::BALL_RADIUS_FRACT_OF_MAP_TILE[pCourse.number]);
    goTo(start());
}

Moment Simulator::start() const {
    return {.ball = {mMap.entryCell().centre()}, .play = {}, .clock = mCourse.launch.clock};
}

void Simulator::goTo(const Moment& pMoment) {
    // A moment has no record of bombs, so they are put back on every jump.
    restoreBombs();
    if (pMoment.taken != mNow.taken) restoreItems(pMoment.taken);
    if (pMoment.collapserHits != mNow.collapserHits) restoreCollapsers(pMoment);
    mMap.setClock(pMoment.clock);
    mPhysics.setState(pMoment.ball);
    mNow = pMoment;
}

void Simulator::restoreBombs() {
    for (const MapCell cell : mBlownUp) mMap.setTile(cell.column, cell.row, mCourse.tileAt(cell), 0);
    mBlownUp.clear();
}

// Bit i belongs to item i: 5 (binary 101) empties the cells of the first and third items and
// refills the rest.
void Simulator::restoreItems(std::uint64_t pTaken) {
    for (const MapCell cell : mCourse.items) {
        mMap.setTile(cell.column, cell.row, (pTaken & 1U) != 0 ? tile::EMPTY_TILE : mCourse.tileAt(cell), 0);
        pTaken >>= 1U;
    }
}

void Simulator::restoreCollapsers(const Moment& pMoment) {
    mMap.animators().pool<Animator_Collapser_Script>() = mWholeCollapsers;
    // The hits are dealt out again from the whole state. An index without hits is not looked up,
    // as there may be no collapser for it.
    for (int i = 0; i < COLLAPSERS; ++i) {
        for (int hit = 0; hit < pMoment.collapserHits[i]; ++hit)
            mMap.animators().getCollapser(i)->triggerStep();
    }
}

void Simulator::step(float pRate) {
    // Bounces and events count for one frame only, so both are cleared before the physics can
    // report new ones.
    mHasBounced = false;
    mEvents.ResetObject();
    mPhysics.ManualUpdate(engine::FRAME_MILLIS, {mMap, mCollideDefs, mEvents, *this}, mNow.play.kind, pRate);
    mRules.playFrame(mNow.play, mEvents.events(), mPhysics.ring(), mMap, *this);
    mMap.advanceClock();

    mNow.ball = mPhysics.state();
    mNow.clock = mMap.clock();
    ++mNow.frame;
}

void Simulator::reacted(CollisionEvent pEvent, const PlayState& /*pNow*/) {
    using namespace CollisionTypeScript;
    if (pEvent.type == COLLISON_BOMB) mBlownUp.push_back(pEvent.cell);
    // The bit is the item's index in the course: the third item adds 4.
    if (isPickUp(pEvent.type) || isStar(pEvent.type))
        mNow.taken |= std::uint64_t{1}
                      << (std::ranges::find(mCourse.items, pEvent.cell) - mCourse.items.begin());
    if (pEvent.type == COLLISON_COLLAPSER) {
        const int index = mMap.getAnimatorRefAt(pEvent.cell.column, pEvent.cell.row);
        if (const auto* collapser = mMap.animators().getCollapser(index))
            mNow.collapserHits[index] = static_cast<std::uint8_t>(collapser->getCurFrameNumber());
    }
}

void Simulator::PlayOneShotSound(int pSoundToPlay, float /*pPitch*/) {
    const BallTraits& ball = BALL_TRAITS[mNow.play.kind];
    // Bounces are recognised by the sound they ask for.
    mHasBounced |= pSoundToPlay == ball.upBounceSound || pSoundToPlay == ball.sideBounceSound;
}

Moment Simulator::hop(const Moment& pFrom, float pRate, int pLeastFrames) {
    goTo(pFrom);
    for (int frames = 0; frames < LONGEST_HOP_FRAMES && mNow.isPlaying(); ++frames) {
        const Moment before = mNow;
        step(pRate);
        // With 8 least frames, the ninth step is the first that can end the hop. The moment before
        // it is returned, so the next rate still shapes that bounce.
        if (frames < pLeastFrames) continue;
        if (mNow.ball.inBubbles || (mHasBounced && didSpinMatter(before, pRate))) return before;
    }
    return mNow;
}

/// Plays the latest frame again at another rate.
bool Simulator::didSpinMatter(const Moment& pBefore, float pRate) {
    const Moment after = mNow;
    goTo(pBefore);
    // Turns the other way at full speed, so the trial is far from the rate that was played.
    step(pRate > 0 ? -MAX_DEGREES_PER_SEC : MAX_DEGREES_PER_SEC);
    const bool differs = length(mNow.ball.speed - after.ball.speed) > 0.01f;
    // The trial has overwritten the present, and `hop` may have to go on from it.
    goTo(after);
    return differs;
}

}  // namespace solve
