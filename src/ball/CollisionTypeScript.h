#pragma once

namespace tumbrix {

/// What an edge of a tile is made of, and so what a collision event reports.
enum CollisionType : int {
    COLLISON_NONE = 0,
    COLLISON_GRASS,
    COLLISON_SOIL,
    COLLISON_SPRING,
    COLLISON_ELECTRIC,
    COLLISON_SPIKE,
    COLLISON_EXIT,
    COLLISON_COLLAPSER,
    COLLISON_BOMB,

    COLLISON_STAR_YELLOW = 16,
    COLLISON_STAR_GREEN,
    COLLISON_STAR_BLUE,
    COLLISON_STAR_PURPLE,
    COLLISON_STAR_ORANGE,
    COLLISON_STAR_RED,

    // In the order of the ball kinds.
    COLLISON_BALL_VOLLEYBALL,
    COLLISON_BALL_FOOTBALL,
    COLLISON_BALL_BEACHBALL,
    COLLISON_BALL_TENNISBALL,
    COLLISON_BALL_BASKETBALL,
    COLLISON_BALL_BOWLINGBALL,

    COLLISON_UNKNOWN1,
    COLLISON_TYPE_MAX = COLLISON_UNKNOWN1,
};

namespace CollisionTypeScript {

constexpr CollisionType validateCollisionType(int pType) {
    return pType > COLLISON_NONE && pType < COLLISON_TYPE_MAX ? static_cast<CollisionType>(pType)
                                                              : COLLISON_NONE;
}

/// Whether the ball bounces off such an edge. It passes through all others.
constexpr bool reflects(int pType) {
    return pType == COLLISON_GRASS || pType == COLLISON_SOIL || pType == COLLISON_SPRING ||
           pType == COLLISON_COLLAPSER;
}

constexpr bool isDeadly(int pType) {
    return pType == COLLISON_ELECTRIC || pType == COLLISON_SPIKE || pType == COLLISON_BOMB;
}
constexpr bool isStar(int pType) { return pType >= COLLISON_STAR_YELLOW && pType <= COLLISON_STAR_RED; }
constexpr bool isPickUp(int pType) {
    return pType >= COLLISON_BALL_VOLLEYBALL && pType <= COLLISON_BALL_BOWLINGBALL;
}
constexpr int ballKindOfPickUp(int pType) { return pType - COLLISON_BALL_VOLLEYBALL; }

}  // namespace CollisionTypeScript
}  // namespace tumbrix
