#pragma once

#include "levelplay/Fireworks.h"

namespace tumbrix {

/// The two series of fireworks that go on from the exit until the level is left: a quick one around the
/// exit, and a slow one across the middle of the view that takes up a place for each star.
class ExitCelebration {
public:
    ExitCelebration(Fireworks& pFireworks, engine::Random& pRandom)
        : mFireworks(pFireworks), mRandom(pRandom) {}

    void begin(engine::Vec2 pBallInMap);
    void step(const CurrentLiveMapScript& pMap, int pStars);

private:
    void stepAroundExit();
    void stepAcrossView(const CurrentLiveMapScript& pMap, int pStars);

    Fireworks& mFireworks;
    engine::Random& mRandom;
    engine::Vec2 mExitArea;
    engine::Millis mMillisTillNextExitFirework = 0;
    // These two carry on from one play to the next.
    float mTimeTillNextExitFirework = 0;
    int mLastExitFireworkTriggered = 0;
};

}  // namespace tumbrix
