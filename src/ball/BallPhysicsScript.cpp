/*
 * Moves the ball through the tile map in short sub-steps. In each, the ring points sample the
 * medium they lie in and change the speed, the ball moves, the ring is rebuilt around its new
 * centre, and the paths of the leading points are traced against the edges of the tiles. A bounce
 * replaces the speed and shifts ball and ring together, so that the next sub-step samples the
 * corrected place. Edges that do not reflect are passed on as events.
 */
#include "ball/BallPhysicsScript.h"

#include <utility>

namespace tumbrix {
namespace {

using engine::floorToInt;
using engine::Vec2;

constexpr float AIR_DENSITY = 0.41f;
constexpr float WATER_DENSITY = 0.37f;
constexpr float BUBBLES_DENSITY_ABOVE_BALL = 0.02f;
constexpr float FLUID_HORIZ_SPEED_PER_SEC_FACTOR = 0.0002f;

constexpr int LONGEST_STEP_MILLIS = 10;
/// A ring point that faces further than this away from the motion trails it, and is not tested.
constexpr float TRAILING_THRESHOLD = 0.18f;

BallPhysicsScript::Ring unitRing() noexcept {
    BallPhysicsScript::Ring ring;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // Sixteen points at 22.5 degrees close the circle. Sine comes first, so point 0 is (0, 1),
        // the top, and point 4 is (1, 0), the right.
        const float degrees = 22.5f * static_cast<float>(i);
        ring[i] = {engine::sineOfDegrees(degrees), engine::cosineOfDegrees(degrees)};
    }
    return ring;
}

const BallPhysicsScript::Ring COLLIDER_BALL_MESH = unitRing();

MapCell cellAt(Vec2 pPoint) { return {floorToInt(pPoint.x), floorToInt(pPoint.y)}; }

/// The ball is in a medium while at least half its ring is, and sounds on entering it.
void noteMedium(bool& pIsIn, int pPointsIn, SoundPlayer& pSounds, sound::SOUND_FX_ONESHOT pEntrySound) {
    // The exchange stores the new answer and hands back the old one, so the sound plays only on
    // the change. Eight of the sixteen points are enough; seven are not.
    const bool wasIn = std::exchange(pIsIn, pPointsIn >= BallPhysicsScript::TOTAL_MESH_POINTS / 2);
    if (pIsIn && !wasIn) pSounds.PlayOneShotSound(pEntrySound, 1);
}

}  // namespace

void BallPhysicsScript::init(Vec2 pStart, float pRadiusFract) {
    // The fields left out take their defaults, so speed and both medium flags are cleared as well.
    // The ring stays as it was until the next `ManualUpdate`.
    mState = {pStart};
    mRadiusFract = pRadiusFract;
}

void BallPhysicsScript::ManualUpdate(int pMillisForThisIteration, const BallWorld& pWorld, BallKind pKind,
                                     float pBallDegreesPerSec) {
    const BallTraits& ball = BALL_TRAITS[pKind];
    // Buoyancy reads the ring before the first sub-step rebuilds it, and the centre or the kind of
    // ball may have changed since the last frame.
    buildRing(ball);
    // A frame of 25 ms runs as 10, 10 and 5. The split matters: 21 ms takes three sub-steps and so
    // gets as many pushes from buoyancy as 30 ms.
    for (int remaining = pMillisForThisIteration; remaining > 0; remaining -= LONGEST_STEP_MILLIS) {
        stepAFewMillis({pWorld, ball, pBallDegreesPerSec, std::min(remaining, LONGEST_STEP_MILLIS)});
    }
}

void BallPhysicsScript::stepAFewMillis(const Step& pStep) {
    applyBuoyancy(pStep);
    // Scaling both parts keeps the direction: (120, -160) has length 200 and becomes (60, -80).
    // This has to come before the displacement is worked out.
    if (const float speed = length(mState.speed); speed > FASTEST)
        mState.speed = mState.speed * (FASTEST / speed);
    const Vec2 displacement = mState.speed * engine::fraction(pStep.millis, 1000);
    const Vec2 moved = mState.centre + displacement;
    // The displacement is kept apart from the wrapped centre. Taken as the difference of two
    // centres, it would span the whole map whenever the ball wraps.
    mState.centre = pStep.world.map.wrappedPosition(moved);  // Up and down too.
    buildRing(pStep.ball);
    collide(pStep, displacement);
}

void BallPhysicsScript::buildRing(const BallTraits& pBall) {
    const float radius = mRadiusFract * 0.5f * pBall.BALL_IMAGE_WIDTH_IN_SPRITE;
    for (int i = 0; i < TOTAL_MESH_POINTS; ++i)
        mPosBallEdgeCoords[i] = mState.centre + COLLIDER_BALL_MESH[i] * radius;
}

void BallPhysicsScript::applyBuoyancy(const Step& pStep) {
    MapState& map = pStep.world.map;
    Vec2 sum;
    int pointsInBubbles = 0;
    int pointsInWaterfall = 0;
    for (const Vec2 point : mPosBallEdgeCoords) {
        // Near the border of the map, rim points can lie outside it although the centre is inside.
        const MapCell cell = map.wrapped(cellAt(point));
        const TileType medium =
            TileConstants::getTileType(map.getAnimatoredTileRef(cell.column, cell.row, pStep.millis));
        pointsInBubbles += medium == TILE_BUBBLES ? 1 : 0;
        pointsInWaterfall += TileConstants::isWaterfall(medium) ? 1 : 0;
        sum += getBouyancyInfluenceAtPoint(medium, pStep);
    }
    noteMedium(mState.inBubbles, pointsInBubbles, pStep.world.sounds, sound::BUBBLES);
    noteMedium(mState.inWaterfall, pointsInWaterfall, pStep.world.sounds, sound::WATERFALL);
    mState.speed += sum / TOTAL_MESH_POINTS;
}

Vec2 BallPhysicsScript::getBouyancyInfluenceAtPoint(TileType pMedium, const Step& pStep) const {
    float sideways = 0;
    // A volleyball in air gets 0.41 - 0.545 = -0.135, times 2.6 at full size, or about -0.35 units
    // a second in each sub-step. A waterfall's density is lower than air's, so balls sink faster
    // in it.
    float density = TileConstants::isWaterfall(pMedium) ? WATER_DENSITY : AIR_DENSITY;
    if (pMedium == TILE_BUBBLES) {
        sideways = pStep.degreesPerSec * FLUID_HORIZ_SPEED_PER_SEC_FACTOR;
        // The ball's own density cancels out below, so every kind gets the same lift of 0.02
        // before the size factor.
        density = pStep.ball.BALL_DENSITY + BUBBLES_DENSITY_ABOVE_BALL;
    }
    return Vec2{sideways, density - pStep.ball.BALL_DENSITY} * calcBallSizeFactorForBouyancy();
}

/// Of all the ring points that bounce, the deepest decides; of equals, the first.
void BallPhysicsScript::collide(const Step& pStep, Vec2 pDisplacement) {
    const Vec2 direction = normalised(pDisplacement);
    BouncesHeard heard;
    Contact deepest;
    for (int i = 0; i < TOTAL_MESH_POINTS; ++i) {
        // The negated ring point faces inwards. For a ball falling straight down the top point
        // gives 1 and is skipped, while the two at the sides give 0 and are tested along with the
        // seven below them.
        if (dot(direction, -COLLIDER_BALL_MESH[i]) > TRAILING_THRESHOLD) continue;
        const Vec2 point = mPosBallEdgeCoords[i];
        const Contact contact = tracePoint(pStep, {point - pDisplacement, point}, heard);
        if (contact.depth > deepest.depth) deepest = contact;
    }

    if (deepest.depth > 0) {
        // The speed changes only here, after the loop, so every point bounces from the same
        // incoming speed.
        if (length(deepest.speed) != 0) mState.speed = deepest.speed;
        mState.centre += deepest.deformation;
        for (Vec2& point : mPosBallEdgeCoords) point += deepest.deformation;
    }
    // Noted over all points, so a sub-step plays each sound at most once, even for a bounce that
    // was not the deepest.
    if (heard.up) pStep.world.sounds.PlayOneShotSound(pStep.ball.upBounceSound, 1);
    if (heard.side) pStep.world.sounds.PlayOneShotSound(pStep.ball.sideBounceSound, 1);
}

/// Follows one point's path as far as the first cell in which it crosses any edge. If it bounces off several
/// there, the last gives the bounce but the deepest gives the depth.
BallPhysicsScript::Contact BallPhysicsScript::tracePoint(const Step& pStep, const MapLineScript& pPath,
                                                         BouncesHeard& pHeard) {
    MapState& map = pStep.world.map;
    Contact contact;
    mTilesCoveredByMove.generateTileList(pPath);
    for (const MapCell cell : mTilesCoveredByMove.cells()) {
        // The wrapped cell serves for looking up the tile and reporting events. The edges are
        // placed around the unwrapped one, because the path may run past the border and has to
        // meet them there.
        const MapCell inMap = map.wrapped(cell);
        bool hasCrossed = false;
        for (const CollisionEdge& edge : pStep.world.collideDefs.edgesOf(
                 map.getAnimatoredTileRef(inMap.column, inMap.row, pStep.millis))) {
            const auto crossing = IntersectionScript::testForIntersect(
                pPath, {edge.start + cell.centre(), edge.end + cell.centre()});
            if (!crossing) continue;
            // Set before the bounce is known, so an edge that only raises an event also ends the
            // trace after this cell.
            hasCrossed = true;
            const auto bounce = newVectorReflection(pStep, edge, inMap);
            if (!bounce) continue;

            // A path that ends at height 2.9 after crossing a floor at 3 gives an upward shift of
            // 0.1.
            const Vec2 deformation = *crossing - pPath.mEnd;
            contact = {bounce->speed, deformation, std::max(contact.depth, length(deformation))};
            pHeard.up |= bounce->kind == Bounce::Kind::UP;
            pHeard.side |= bounce->kind == Bounce::Kind::SIDE;
        }
        if (hasCrossed) break;
    }
    return contact;
}

/// What crossing an edge means: an event, a bounce, or, for springs and collapsers, both.
std::optional<Bounce> BallPhysicsScript::newVectorReflection(const Step& pStep, const CollisionEdge& pEdge,
                                                             MapCell pCell) const {
    if (!CollisionTypeScript::reflects(pEdge.type)) {
        // Runs for each point and sub-step that crosses the edge, so one cell can be reported
        // several times in a frame.
        pStep.world.events.addEvent({pEdge.type, pCell});
        return std::nullopt;
    }
    const auto bounce = bounceOff(pEdge, mState.speed, pStep.degreesPerSec, calcBallSizeFactorForReflect());
    // Without a bounce the ball is not moving into the edge, and a spring or collapser must not
    // react then.
    if (bounce && (pEdge.type == COLLISON_SPRING || pEdge.type == COLLISON_COLLAPSER))
        pStep.world.events.addEvent({pEdge.type, pCell});
    return bounce;
}

}  // namespace tumbrix
