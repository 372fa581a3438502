/*
 * Builds outlines as a list of move, line, curve and close steps. The shape builders chain the
 * step methods, each of which appends to the same list and returns the path. Quadratic curves,
 * arcs and splines are all turned into cubics on the way in, so a reader of the steps meets one
 * kind of curve. The transforms work on a copy and leave the original as it was.
 */
#include "art/Path.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace art {
namespace {

/// A Catmull-Rom spline; the ends of an open one stand in for their missing neighbours.
Path spline(const std::vector<Vec2>& pPoints, bool pClosed) {
    // There must be at least one point, since the path starts at the first.
    const int count = static_cast<int>(pPoints.size());
    const auto at = [&](int i) {
        // The loop asks for neighbours from -1 to count + 1. Adding count before the remainder
        // keeps -1 from going negative: with 4 points it becomes 3.
        return pPoints[pClosed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    Path path;
    path.moveTo(at(0));
    for (int i = 0; i < (pClosed ? count : count - 1); ++i) {
        // A Catmull-Rom tangent is half the way between the two neighbours, and a cubic's handle
        // is a third of its tangent, hence the 6. An open curve through x = 0, 6, 12 gets handles
        // at 1 and 4 on its first piece.
        path.curveTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6, at(i + 1));
    }
    return pClosed ? path.close() : path;
}

}  // namespace

Vec2 polar(float pRadius, float pDegrees) {
    const float radians = pDegrees * PI / 180;
    return {pRadius * std::cos(radians), pRadius * std::sin(radians)};
}

Path Path::parse(std::string_view pData) {
    std::string text(pData);
    // Commas become blanks, which the stream skips by itself.
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    Path path;
    for (char command; stream >> command;) {
        Vec2 points[3];
        const auto read = [&](int count) {
            for (int i = 0; i < count; ++i) stream >> points[i].x >> points[i].y;
        };
        switch (command) {
            case 'M': read(1), path.moveTo(points[0]); break;
            case 'L': read(1), path.lineTo(points[0]); break;
            case 'Q': read(2), path.quadTo(points[0], points[1]); break;
            case 'C': read(3), path.curveTo(points[0], points[1], points[2]); break;
            case 'Z': path.close(); break;
            // Each command needs its own letter: in "L 1 1 2 2" the second pair is read as the
            // command '2' and ends up here.
            default: stream.setstate(std::ios::failbit);
        }
        // Also catches missing numbers, after the step was added; the throw discards the path.
        // Reaching the end of the text right after a number is no failure.
        if (!stream) throw std::runtime_error("Bad path data: " + std::string(pData));
    }
    return path;
}

Path Path::ellipse(Vec2 pCentre, Vec2 pRadii) {
    // Scaling works about the origin, so it has to come before the move or the centre would be
    // scaled too.
    return arc({}, 1, 0, 360).close().scaled(pRadii).moved(pCentre);
}

Path Path::arc(Vec2 pCentre, float pRadius, float pFromDegrees, float pToDegrees) {
    return Path().arcTo(pCentre, pRadius, pFromDegrees, pToDegrees);
}

Path Path::box(Vec2 pTopLeft, Vec2 pBottomRight, float pCornerRadius) {
    // These are the centres of the corner arcs, not the corners. The straight sides come from the
    // line that arcTo draws to its start, and the last one from close().
    const Vec2 low = pTopLeft + Vec2{pCornerRadius, pCornerRadius};
    const Vec2 high = pBottomRight - Vec2{pCornerRadius, pCornerRadius};
    return arc(low, pCornerRadius, 180, 270)
        .arcTo({high.x, low.y}, pCornerRadius, 270, 360)
        .arcTo(high, pCornerRadius, 0, 90)
        .arcTo({low.x, high.y}, pCornerRadius, 90, 180)
        .close();
}

Path Path::polyline(const std::vector<Vec2>& pPoints) {
    Path path;
    for (const Vec2 point : pPoints) path.lineTo(point);
    return path;
}

Path Path::polygon(const std::vector<Vec2>& pPoints, float pRounding) {
    if (pRounding <= 0) return polyline(pPoints).close();
    const std::size_t count = pPoints.size();
    Path path;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = pPoints[i];
        const auto towards = [&](Vec2 other) {
            // At most half of each side is used, so that the roundings at its two ends meet but
            // never cross: a side of 0.1 with a rounding of 0.09 gives up 0.05 at each end.
            return corner + normalised(other - corner) * std::min(pRounding, length(other - corner) / 2);
        };
        path.lineTo(towards(pPoints[(i + count - 1) % count]))
            .quadTo(corner, towards(pPoints[(i + 1) % count]));
    }
    return path.close();
}

Path Path::curve(const std::vector<Vec2>& pPoints) { return spline(pPoints, false); }

Path Path::blob(const std::vector<Vec2>& pPoints) { return spline(pPoints, true); }

Path Path::star(int pTips, float pOuterRadius, float pInnerRadius, float pRounding) {
    std::vector<Vec2> corners;
    corners.reserve(2 * pTips);
    for (int i = 0; i < 2 * pTips; ++i) {
        // Tips and notches alternate. With 5 tips they are 36 degrees apart, starting at -90,
        // which is up because y grows downwards.
        corners.push_back(polar(i % 2 == 0 ? pOuterRadius : pInnerRadius, 180.f * i / pTips - 90));
    }
    return polygon(corners, pRounding);
}

Path& Path::moveTo(Vec2 pTo) {
    mSteps.push_back({Step::MOVE, pTo});
    return *this;
}

Path& Path::lineTo(Vec2 pTo) {
    mSteps.push_back({mSteps.empty() ? Step::MOVE : Step::LINE, pTo});
    return *this;
}

Path& Path::quadTo(Vec2 pControl, Vec2 pTo) {
    // The same curve as a cubic: from (0, 0) by (3, 0) to (3, 3) the controls are (2, 0) and (3,
    // 1). The start is read from the last step, so there must be one, and not a CLOSE, which holds
    // no position.
    return curveTo((mSteps.back().to + pControl * 2) / 3, (pTo + pControl * 2) / 3, pTo);
}

Path& Path::curveTo(Vec2 pControl1, Vec2 pControl2, Vec2 pTo) {
    // The end point goes before the controls, in the order of Step's fields.
    mSteps.push_back({Step::CURVE, pTo, pControl1, pControl2});
    return *this;
}

Path& Path::arcTo(Vec2 pCentre, float pRadius, float pFromDegrees, float pToDegrees) {
    // One cubic follows a circle closely for up to a quarter turn.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(pToDegrees - pFromDegrees) / 90)));
    // Keeps the sign, so a backward arc also gets a negative handle, which turns its controls
    // round. At least one piece avoids a division by zero for an empty arc.
    const float sweep = (pToDegrees - pFromDegrees) / pieces;
    // Four thirds of the tangent of a quarter of the sweep; 720 is 180 times that 4. A quarter
    // turn gives about 0.552 of the radius.
    const float handle = pRadius * 4 / 3 * std::tan(sweep * PI / 720);
    lineTo(pCentre + polar(pRadius, pFromDegrees));
    for (int i = 0; i < pieces; ++i) {
        const float from = pFromDegrees + sweep * i;
        const Vec2 end = pCentre + polar(pRadius, from + sweep);
        curveTo(mSteps.back().to + polar(handle, from + 90), end - polar(handle, from + sweep + 90), end);
    }
    return *this;
}

Path& Path::close() {
    mSteps.push_back({Step::CLOSE});
    return *this;
}

Path& Path::add(const Path& pOther) {
    mSteps.insert(mSteps.end(), pOther.mSteps.begin(), pOther.mSteps.end());
    return *this;
}

Path Path::moved(Vec2 pOffset) const { return mapped({1, 0}, {0, 1}, pOffset); }

Path Path::scaled(Vec2 pFactors) const { return mapped({pFactors.x, 0}, {0, pFactors.y}, {}); }

// The y axis is turned along with the x axis: at 90 degrees, (1, 0) goes to (0, 1) and (0, 1) to
// (-1, 0).
Path Path::turned(float pDegrees) const { return mapped(polar(1, pDegrees), polar(1, pDegrees + 90), {}); }

Path Path::mapped(Vec2 pXAxis, Vec2 pYAxis, Vec2 pOrigin) const {
    Path path = *this;
    for (Step& step : path.mSteps) {
        // Controls need the same mapping as the ends, or curves would lose their shape.
        for (Vec2* point : {&step.to, &step.control1, &step.control2}) {
            *point = pOrigin + pXAxis * point->x + pYAxis * point->y;
        }
    }
    return path;
}

}  // namespace art
