#pragma once

#include <array>

#include "ball/BallKinds.h"
#include "ball/Bounce.h"
#include "ball/Geometry.h"
#include "ball/NonReflectEventsScript.h"

namespace tumbrix {

/// Everything that the ball's physics reads or tells.
struct BallWorld {
    MapState& map;
    const MapTileCollideScript& collideDefs;
    NonReflectEventsScript& events;
    SoundPlayer& sounds;
};

/// All that the physics carries from one frame to the next. In map units and seconds.
struct BallState {
    engine::Vec2 centre;
    engine::Vec2 speed{};
    bool inBubbles = false;
    bool inWaterfall = false;
};

/// Moves the ball. It feels the map through a ring of points on its rim, clockwise from the top.
///
/// This is the game's feel. The order of the steps and their single precision are part of it, and so is the
/// quirk that buoyancy acts once per sub-step however short that is.
class BallPhysicsScript {
public:
    static constexpr int TOTAL_MESH_POINTS = 16;
    /// The ball's speed is held to this many map units a second: a tile a sub-step, half as fast again as any
    /// fall in the levels. A ball that spin holds against sheer rock in bubbles stays where it is while the
    /// bubbles lift it, and would otherwise gather speed without end, to be flung through the ground once it
    /// comes free.
    static constexpr float FASTEST = 100;
    using Ring = std::array<engine::Vec2, TOTAL_MESH_POINTS>;

    /// Puts the ball at rest. `pRadiusFract` is the level's scale for its size.
    void init(engine::Vec2 pStart, float pRadiusFract);

    /// One frame of a ball in play.
    void ManualUpdate(int pMillisForThisIteration, const BallWorld& pWorld, BallKind pKind,
                      float pBallDegreesPerSec);

    void setPositionDuringExitOrSinking(engine::Vec2 pCentre) { mState.centre = pCentre; }

    const BallState& state() const { return mState; }
    void setState(const BallState& pState) { mState = pState; }
    /// As the last frame in play left it.
    const Ring& ring() const { return mPosBallEdgeCoords; }

private:
    /// What stays the same through one sub-step.
    struct Step {
        const BallWorld& world;
        const BallTraits& ball;
        float degreesPerSec;
        int millis;
    };

    /// The bounce of one ring point, and the shift that puts that point back on the edge.
    struct Contact {
        engine::Vec2 speed;
        engine::Vec2 deformation;
        float depth = 0;
    };

    struct BouncesHeard {
        bool up = false;
        bool side = false;
    };

    float calcBallSizeFactorForBouyancy() const { return mRadiusFract * 2.6f; }
    float calcBallSizeFactorForReflect() const { return mRadiusFract * 2.95f; }

    void stepAFewMillis(const Step& pStep);
    void buildRing(const BallTraits& pBall);
    void applyBuoyancy(const Step& pStep);
    engine::Vec2 getBouyancyInfluenceAtPoint(TileType pMedium, const Step& pStep) const;
    void collide(const Step& pStep, engine::Vec2 pDisplacement);
    Contact tracePoint(const Step& pStep, const MapLineScript& pPath, BouncesHeard& pHeard);
    std::optional<Bounce> newVectorReflection(const Step& pStep, const CollisionEdge& pEdge,
                                              MapCell pCell) const;

    BallState mState;
    float mRadiusFract = 1;
    Ring mPosBallEdgeCoords{};
    LineTileListScript mTilesCoveredByMove;
};

}  // namespace tumbrix
