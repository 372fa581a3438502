#pragma once

#include "engine/FrameTime.h"
#include "engine/Maths.h"
#include "engine/Object.h"

namespace tumbrix {

namespace spark {

// clang-format off
enum AVAILABLE_VARIANTS : int {
    STAR_YELLOW, STAR_ORANGE, STAR_RED, STAR_PURPLE, STAR_BLUE, STAR_GREEN,
    SMALL_EXPLODE_FD_0, SMALL_EXPLODE_FD_1, SMALL_EXPLODE_FD_2, SMALL_EXPLODE_FD_3, SMALL_EXPLODE_FD_4, SMALL_EXPLODE_FD_5,
    SMALL_EXPLODE_BK_0, SMALL_EXPLODE_BK_1, SMALL_EXPLODE_BK_2, SMALL_EXPLODE_BK_3, SMALL_EXPLODE_BK_4, SMALL_EXPLODE_BK_5,
    WATER_0, WATER_1, WATER_2, WATER_3,
    SOIL_0, SOIL_1, SOIL_2, SOIL_3,
    GRASS_0, GRASS_1, GRASS_2, GRASS_3,
    COLLAPSE_0, COLLAPSE_1, COLLAPSE_2, COLLAPSE_3,
    VOLLEYBALL, FOOTBALL, BEACHBALL, TENNISBALL, BASKETBALL, BOWLINGBALL,  // In the order of the ball kinds.
    MAX,
};
// clang-format on

}  // namespace spark

/// How a spark flies out from the centre of its burst while it fades away. Distances are in map units.
struct SparkFlight {
    /// A value that changes evenly over the spark's life.
    struct Ramp {
        float from;
        float to;

        float at(float pLifeFraction) const { return engine::mix(from, to, pLifeFraction); }
    };

    engine::Millis mFullLifeCycleMillis = 0;
    int mVariant = 0;
    /// How long each image of the variant's cycle shows; 0 for no cycling.
    engine::Millis mCycleMillisPerStep = 0;
    /// How fast the spark turns about itself, and round the centre.
    float mSpinDegreesPerSec = 0;
    float mCircleDegreesPerSec = 0;
    Ramp expansion{};
    /// A vertical offset; negative is down.
    Ramp gravity{};
    float mStartSizeRelativeToMapTile = 1;
    Ramp scale{};
};

/// One pooled spark.
class FireworkElementScript final : public engine::SpriteObject {
public:
    explicit FireworkElementScript(const engine::Spawn& pSpawn) : SpriteObject(pSpawn) {
        DeactivateAndReset();
    }

    /// `pCircleAngle` is its direction from the centre in degrees: 0 is up, 90 left.
    void activate(const SparkFlight& pFlight, float pCircleAngle);
    /// `pCentre` is where the burst's centre is on the screen now.
    void ManualUpdate(int pMillisPassed, engine::Vec2 pCentre, float pMasterAlpha);
    void DeactivateAndReset() { setActive(false); }
    bool IsActive() const { return isActive(); }

    /// The first and last image of the cycle that an image belongs to; 0 for what is no image.
    static int getMinCycleVariantForCurVariant(int pVariant);
    static int getMaxCycleVariantForCurVariant(int pVariant);

private:
    void cycleImage(int pMillisPassed);

    SparkFlight mFlight;
    engine::Millis mActiveMillisCur = 0;
    engine::Millis mCycleCurMillis = 0;
    float mSpinAngle_degrees = 0;
    float mCircleAngle_degrees = 0;
};

}  // namespace tumbrix
