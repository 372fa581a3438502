/*
 * Supplies a two-component float vector that is passed by value, with its arithmetic; `length` and
 * `normalised` build on `dot`.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    // Compares exactly, with no tolerance, so 0.1f + 0.2f need not equal a stored 0.3f.
    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 pA, Vec2 pB) { return {pA.x + pB.x, pA.y + pB.y}; }
    friend constexpr Vec2 operator-(Vec2 pA, Vec2 pB) { return {pA.x - pB.x, pA.y - pB.y}; }
    friend constexpr Vec2 operator-(Vec2 pA) { return {-pA.x, -pA.y}; }
    friend constexpr Vec2 operator*(Vec2 pA, float pFactor) { return {pA.x * pFactor, pA.y * pFactor}; }
    friend constexpr Vec2 operator/(Vec2 pA, float pDivisor) { return {pA.x / pDivisor, pA.y / pDivisor}; }
    constexpr Vec2& operator+=(Vec2 pOther) { return *this = *this + pOther; }
};

constexpr float dot(Vec2 pA, Vec2 pB) { return pA.x * pB.x + pA.y * pB.y; }

inline float length(Vec2 pVector) { return std::sqrt(dot(pVector, pVector)); }

/// The vector at unit length; a zero vector stays zero.
inline Vec2 normalised(Vec2 pVector) {
    // The test avoids dividing by zero: {3, 4} has length 5 and gives {0.6, 0.8}, while {0, 0} is
    // returned unchanged.
    const float size = length(pVector);
    return size > 0 ? pVector / size : pVector;
}

}  // namespace engine
