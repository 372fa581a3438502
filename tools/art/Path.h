#pragma once

#include <numbers>
#include <string_view>
#include <vector>

#include "engine/Vec2.h"

namespace art {

using engine::Vec2;

constexpr float PI = std::numbers::pi_v<float>;

/// Angles are in degrees, from the x axis towards the y axis: clockwise in a picture.
Vec2 polar(float pRadius, float pDegrees);

/// Lines and curves, as a value. Round shapes all wind the same way, so several added together fill as one.
class Path {
public:
    struct Step {
        enum Kind { MOVE, LINE, CURVE, CLOSE } kind;
        Vec2 to{};
        Vec2 control1{};
        Vec2 control2{};
    };

    /// From SVG path data with the absolute commands M, L, Q, C and Z.
    static Path parse(std::string_view pData);
    static Path circle(Vec2 pCentre, float pRadius) { return ellipse(pCentre, {pRadius, pRadius}); }
    static Path ellipse(Vec2 pCentre, Vec2 pRadii);
    static Path arc(Vec2 pCentre, float pRadius, float pFromDegrees, float pToDegrees);
    static Path box(Vec2 pTopLeft, Vec2 pBottomRight, float pCornerRadius = 0);
    static Path polyline(const std::vector<Vec2>& pPoints);
    /// Closed, with each corner rounded off from pRounding before it to pRounding after it.
    static Path polygon(const std::vector<Vec2>& pPoints, float pRounding = 0);
    /// An open smooth curve through the points.
    static Path curve(const std::vector<Vec2>& pPoints);
    /// A closed smooth curve through the points.
    static Path blob(const std::vector<Vec2>& pPoints);
    /// Centred on the origin, with a tip straight up.
    static Path star(int pTips, float pOuterRadius, float pInnerRadius, float pRounding = 0);

    Path& moveTo(Vec2 pTo);
    /// Starts the path if it is empty.
    Path& lineTo(Vec2 pTo);
    Path& quadTo(Vec2 pControl, Vec2 pTo);
    Path& curveTo(Vec2 pControl1, Vec2 pControl2, Vec2 pTo);
    /// A line to the start of the arc, then the arc.
    Path& arcTo(Vec2 pCentre, float pRadius, float pFromDegrees, float pToDegrees);
    Path& close();
    Path& add(const Path& pOther);

    [[nodiscard]] Path moved(Vec2 pOffset) const;
    [[nodiscard]] Path scaled(float pFactor) const { return scaled({pFactor, pFactor}); }
    [[nodiscard]] Path scaled(Vec2 pFactors) const;
    [[nodiscard]] Path turned(float pDegrees) const;

    const std::vector<Step>& steps() const { return mSteps; }

private:
    Path mapped(Vec2 pXAxis, Vec2 pYAxis, Vec2 pOrigin) const;

    std::vector<Step> mSteps;
};

}  // namespace art
