#include "ball/Bounce.h"

#include "ball/BallKinds.h"
#include "ball/Geometry.h"
#include "shell/Accelerator.h"

namespace tumbrix {
namespace {

using engine::Vec2;
using VecCalcScript::getAngleInRadiansToRotateVectorToUpVector;
using VecCalcScript::performRotation;

// Along the map's axes, whichever way the surface faces, and before the ball's size factor.
constexpr Vec2 GRASS_BOUNCE_SPEED_PER_SEC_UP{1.875f, 4.75f};
constexpr Vec2 SOIL_BOUNCE_SPEED_PER_SEC_UP{1.5f, 2.75f};
constexpr Vec2 SPRING_BOUNCE_SPEED_PER_SEC_UP{5, 7};

/// How much the normal outweighs the way the ball came.
constexpr float PULL_OF_NORMAL = 2;
constexpr float FULL_SPIN_DEGREES = 35;
constexpr float WIDEST_DEFLECTION_RADIANS = 0.87266463f;

constexpr float STEEP_DEGREES = 75;
constexpr float STEEP_SPAN_DEGREES = 105;
constexpr Vec2 SLOWEST_STEEP_SPEED{1.5f, 2.75f};

/// The angle from the normal at which the ball leaves, clockwise. Spin has less grip on a steep surface.
float deflection(float pSidewaysShare, float pBallDegreesPerSec, float pSteepness) {
    const float carried = getAngleInRadiansToRotateVectorToUpVector({pSidewaysShare, PULL_OF_NORMAL});
    const float grip = 1 - std::max(pSteepness, 0.0f);
    const float spin =
        Accelerator::AccelDecelLinearValue(pBallDegreesPerSec / MAX_DEGREES_PER_SEC * grip, -1, 1);
    return std::clamp(carried + spin * FULL_SPIN_DEGREES * engine::DEGREES_TO_RADIANS,
                      -WIDEST_DEFLECTION_RADIANS, WIDEST_DEFLECTION_RADIANS);
}

Vec2 surfaceSpeeds(CollisionType pType, float pBallSizeFactor, float pSteepness) {
    if (pType == COLLISON_SPRING) return SPRING_BOUNCE_SPEED_PER_SEC_UP * pBallSizeFactor;
    const Vec2 full =
        (pType == COLLISON_SOIL ? SOIL_BOUNCE_SPEED_PER_SEC_UP : GRASS_BOUNCE_SPEED_PER_SEC_UP) *
        pBallSizeFactor;
    if (pSteepness < 0) return full;
    const Vec2 reduced = full - full * pSteepness;
    return {std::max(reduced.x, SLOWEST_STEEP_SPEED.x), std::max(reduced.y, SLOWEST_STEEP_SPEED.y)};
}

}  // namespace

std::optional<Bounce> bounceOff(const CollisionEdge& pEdge, Vec2 pSpeed, float pBallDegreesPerSec,
                                float pBallSizeFactor) {
    const Vec2 normal = pEdge.normal;
    const float tilt = getAngleInRadiansToRotateVectorToUpVector(normal);
    const Vec2 incoming = performRotation(normalised(pSpeed), tilt);  // As if the surface were a floor.
    if (incoming.y >= 0) return std::nullopt;

    if (pEdge.type != COLLISON_SPRING && normal.y == 0 && pSpeed.x != 0)
        return Bounce{{-pSpeed.x, pSpeed.y}, Bounce::Kind::WALL};

    // From 0 where steep begins to 1 for a ceiling. The tilt is signed, so a surface that faces left is never
    // steep. The levels are built on that.
    const float steepness = (tilt * engine::RADIANS_TO_DEGREES - STEEP_DEGREES) / STEEP_SPAN_DEGREES;
    const float angle = deflection(incoming.x, pBallDegreesPerSec, steepness);
    const Vec2 direction = normalised(performRotation(normal, -angle));
    const Vec2 speeds = surfaceSpeeds(pEdge.type, pBallSizeFactor, steepness);
    Vec2 speed{speeds.x * direction.x, speeds.y * direction.y};
    if (std::abs(normal.x) >= normal.y) return Bounce{speed, Bounce::Kind::SIDE};

    // Steering costs no height.
    speed.y = static_cast<float>(speed.y * (1 / std::cos(static_cast<double>(angle))));
    return Bounce{speed, Bounce::Kind::UP};
}

}  // namespace tumbrix
