/*
 * Finds the map cells that a straight line passes through, the point where two segments cross, and
 * the turn that brings a vector upright. The walk keeps one cursor per axis and moves whichever
 * reaches its next cell boundary first. The crossing test compares determinants and divides only
 * once it knows that there is a crossing.
 */
#include "ball/Geometry.h"

#include "engine/Maths.h"

namespace tumbrix {
namespace {

using engine::Vec2;

/// A line's walk from cell to cell along one axis.
class AxisWalk {
public:
    // A line that stays in one cell gets step 1, so a single step takes it beyond the end.
    AxisWalk(float pFrom, float pTo)
        : mFrom(pFrom),
          mCell(engine::floorToInt(pFrom)),
          mLast(engine::floorToInt(pTo)),
          mStep(mLast < mCell ? -1 : 1) {}

    int cell() const { return mCell; }
    bool isAtEnd() const { return mCell == mLast; }
    bool isBeyondEnd() const { return mCell == mLast + mStep; }
    void step() { mCell += mStep; }

    /// From the line's start to where it leaves the current cell.
    float distanceToBoundary() const {
        // Measured from the line's start, not from the current cell: going up from 2.3 it gives
        // 0.7 in cell 2, then 1.7 in cell 3.
        return mStep > 0 ? static_cast<float>(mCell + 1) - mFrom : mFrom - static_cast<float>(mCell);
    }

private:
    float mFrom;
    int mCell;
    int mLast;
    int mStep;
};

}  // namespace

void LineTileListScript::generateTileList(const MapLineScript& pLine) {
    AxisWalk column(pLine.mStart.x, pLine.mEnd.x);
    AxisWalk row(pLine.mStart.y, pLine.mEnd.y);
    const bool inOneColumn = column.isAtEnd();
    const bool inOneRow = row.isAtEnd();

    numEntries = 0;
    while (numEntries < ARRAY_MAX && !column.isBeyondEnd() && !row.isBeyondEnd()) {
        mCells[numEntries++] = {column.cell(), row.cell()};
        if (inOneColumn) {
            row.step();
        } else if (inOneRow) {
            column.step();
        } else {
            // Both measured as horizontal travel.
            const Vec2 run = pLine.mEnd - pLine.mStart;
            const float toNextColumn = column.distanceToBoundary();
            // The rows differ here, so run.y is not zero. From (0.5, 0.5) to (2.5, 1.5) the first
            // comparison is 0.5 against 2 * 0.5 = 1, so the column moves first; the cells are (0,
            // 0), (1, 0), (1, 1), (2, 1).
            const float toNextRow = std::abs(run.x / run.y) * row.distanceToBoundary();
            if (toNextColumn <= toNextRow) column.step();
            if (toNextColumn >= toNextRow) row.step();
        }
    }
}

std::optional<MapCoordScript> IntersectionScript::testForIntersect(const MapLineScript& pProjectedBallPoint,
                                                                   const MapLineScript& pTileEdge) {
    const auto [p1, p2] = pProjectedBallPoint;
    const auto [p3, p4] = pTileEdge;
    const Vec2 a = p2 - p1;
    const Vec2 b = p3 - p4;
    const Vec2 c = p1 - p3;

    // The crossing lies d / f of the way along the path and e / f along the edge.
    const float f = det(a.y, a.x, b.y, b.x);
    const float d = det(b.y, b.x, c.y, c.x);
    const float e = det(a.x, a.y, c.x, c.y);
    const auto isOnSegment = [f](float share) {
        // The share is compared with f before any division, and f can have either sign, hence two
        // ranges.
        return f > 0 ? share >= 0 && share <= f : share <= 0 && share >= f;
    };
    if (f == 0 || !isOnSegment(d) || !isOnSegment(e)) return std::nullopt;

    const float d1 = det(p1.x, p1.y, p2.x, p2.y);
    const float d2 = det(p3.x, p3.y, p4.x, p4.y);
    return Vec2{det(d1, -a.x, d2, b.x), det(d1, -a.y, d2, b.y)} / f;
}

float VecCalcScript::getAngleInRadiansToRotateVectorToUpVector(Vec2 pVector) {
    const Vec2 unit = normalised(pVector);
    const float angle = engine::arcCosine(unit.y);
    return unit.x < 0 ? -angle : angle;
}

Vec2 VecCalcScript::performRotation(Vec2 pVector, float pRadians) {
    const float sine = engine::sine(pRadians);
    const float cosine = engine::cosine(pRadians);
    return {cosine * pVector.x - sine * pVector.y, sine * pVector.x + cosine * pVector.y};
}

}  // namespace tumbrix
