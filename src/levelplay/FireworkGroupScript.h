#pragma once

#include "engine/Timer.h"
#include "levelplay/FireworkElementScript.h"

namespace tumbrix {

class CurrentLiveMapScript;

struct Burst {
    /// On the map, so that it scrolls with it.
    engine::Vec2 centre;
    int sparks;
    SparkFlight flight;
};

/// Shows one burst at a time from its own pool of sparks. It refuses another while one is running.
class FireworkGroupScript final : public engine::Object {
public:
    /// A burst uses one fewer at most.
    static constexpr int MAX_SPARKS = 15;

    explicit FireworkGroupScript(const engine::Spawn& pSpawn);

    void InitCircularFirework(const Burst& pBurst, float pFirstSparkCircleAngle);
    /// Every second spark takes `pStartVariantBk`.
    void InitAlternatingCircularFirework(const Burst& pBurst, float pFirstSparkCircleAngle,
                                         int pStartVariantBk);
    void InitArcFirework(const Burst& pBurst, float pArcStartAngle, float pArcEndAngle);

    void ManualUpdate(int pMillisPassed, const CurrentLiveMapScript& pMap);
    /// Fades out over a second whatever is running, or is started before the next reset.
    void DisappearFirework() { mIsDisappearing = true; }
    void cancelFirework();
    void ResetObject();
    bool IsRunning() const { return mIsRunning; }

private:
    static constexpr float SECS_FOR_DISAPPEAR = 1;

    static int sparksUsed(const Burst& pBurst) { return std::min(pBurst.sparks, MAX_SPARKS - 1); }
    void start(const Burst& pBurst, float pFirstAngle, float pAngleStep, int pSecondVariant);
    void clear();

    std::array<FireworkElementScript*, MAX_SPARKS> mSparks{};
    engine::Vec2 mCentre;
    /// Where the centre was on the screen a frame ago. The burst stays with that copy of it as the view
    /// wraps.
    float mLastViewportXp = 0;
    bool mIsRunning = false;
    bool mIsDisappearing = false;
    /// The fade out, of `SECS_FOR_DISAPPEAR` seconds.
    engine::Timer<float> mSecsThruDisappear = engine::Timer<float>::lasting(SECS_FOR_DISAPPEAR);
};

}  // namespace tumbrix
