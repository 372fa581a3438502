#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/Vec2.h"
#include "levelmap/MapState.h"

// All in map coordinates and single precision. Nothing here knows the map's size, so nothing is wrapped.

namespace tumbrix {

using MapCoordScript = engine::Vec2;

struct MapLineScript {
    MapCoordScript mStart;
    MapCoordScript mEnd;
};

/// The cells that a line passes through, in the order in which it reaches them.
class LineTileListScript {
public:
    static constexpr std::size_t ARRAY_MAX = 128;

    /// A line through the very corner of a cell does not list the two cells that it only grazes.
    void generateTileList(const MapLineScript& pLine);

    std::size_t getTotalTilesCovered() const { return numEntries; }
    std::span<const MapCell> cells() const { return std::span(mCells).first(numEntries); }

private:
    std::array<MapCell, ARRAY_MAX> mCells;
    std::size_t numEntries = 0;
};

namespace IntersectionScript {

constexpr float det(float pA, float pB, float pC, float pD) { return pA * pD - pB * pC; }

/// Where two segments cross, their ends included. Parallel ones never do, nor does one without length.
std::optional<MapCoordScript> testForIntersect(const MapLineScript& pProjectedBallPoint,
                                               const MapLineScript& pTileEdge);

}  // namespace IntersectionScript

/// Angles are in radians, anticlockwise.
namespace VecCalcScript {

/// From -pi to pi: negative for a vector that points left, pi for one that points straight down.
float getAngleInRadiansToRotateVectorToUpVector(engine::Vec2 pVector);
engine::Vec2 performRotation(engine::Vec2 pVector, float pRadians);

}  // namespace VecCalcScript
}  // namespace tumbrix
