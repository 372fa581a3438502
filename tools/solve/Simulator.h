#pragma once

#include <cstdint>

#include "levelplay/PlayRules.h"
#include "solve/Course.h"

namespace solve {

using tumbrix::Fate;

inline constexpr int COLLAPSERS = tumbrix::familyOf(tumbrix::TILE_COLLAPSER).poolSize;
inline constexpr int HITS_TO_COLLAPSE = tumbrix::tile::COLLAPSER_GONE - tumbrix::tile::COLLAPSER_STAGE_0;
/// A set of stars has a bit for each of the first of `Course::items`.
inline constexpr unsigned ALL_STARS = (1U << tumbrix::STARS_PER_LEVEL) - 1;

/// A water line that never reaches the map.
inline constexpr float NO_WATER = -1e6f;

/// All that differs between two moments of play in one level. Small, so that a search can keep many.
struct Moment {
    tumbrix::BallState ball;
    tumbrix::PlayState play;
    /// Frames since the launch.
    int frame = 0;
    float clock = 0;
    /// A bit for each of `Course::items`.
    std::uint64_t taken = 0;
    std::array<std::uint8_t, COLLAPSERS> collapserHits{};

    bool isPlaying() const { return play.isPlaying(); }
    bool isLost() const { return play.isLost(); }
    unsigned stars() const { return taken & ALL_STARS; }
    tumbrix::MapCell cell() const {
        return {engine::floorToInt(ball.centre.x), engine::floorToInt(ball.centre.y)};
    }
};

/// Plays a level with the game's own physics, hazards and rules, from any moment. For one thread at a time.
class Simulator final : private tumbrix::SoundPlayer, private tumbrix::PlayWatcher {
public:
    explicit Simulator(const Course& pCourse);
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    const Course& course() const { return mCourse; }
    const tumbrix::MapState& map() const { return mMap; }
    const tumbrix::MapTileCollideScript& collideDefs() const { return mCollideDefs; }
    /// Just before the ball's first frame.
    Moment start() const;

    const Moment& now() const { return mNow; }
    void goTo(const Moment& pMoment);
    /// One frame on from now.
    void step(float pRate);

    /// Holds a rate for at least `pLeastFrames`, and on until the play ends or the slider is about to matter
    /// again: before a bounce that spin bends, or in bubbles. In between there is nothing to decide.
    Moment hop(const Moment& pFrom, float pRate, int pLeastFrames = SHORTEST_HOLD_FRAMES);

private:
    void PlayOneShotSound(int pSoundToPlay, float pPitch) override;
    void reacted(tumbrix::CollisionEvent pEvent, const tumbrix::PlayState& pNow) override;
    void wetted(int /*pRingPointsUnder*/) override {}
    void sank() override {}
    void restoreBombs();
    void restoreItems(std::uint64_t pTaken);
    void restoreCollapsers(const Moment& pMoment);
    bool didSpinMatter(const Moment& pBefore, float pRate);

    const Course& mCourse;
    engine::Random mFlicker{0};
    tumbrix::MapState mMap{mFlicker, *this};
    tumbrix::MapTileCollideScript mCollideDefs;
    tumbrix::PlayRules mRules;
    tumbrix::NonReflectEventsScript mEvents;
    /// Those that have gone off since the last `goTo`, which puts them back.
    std::vector<tumbrix::MapCell> mBlownUp;
    tumbrix::BallPhysicsScript mPhysics;
    tumbrix::AnimatorPool<tumbrix::Animator_Collapser_Script> mWholeCollapsers;
    Moment mNow;
    bool mHasBounced = false;
};

}  // namespace solve
