/*
 * Turns map characters into convex outlines and works out, for a cell among its eight neighbours,
 * which sides touch air and where grass shows. A character is looked up in a table whose row
 * number is the shape's enum value, and the geometry comes from that row's outline. Solidity tests
 * decide which faces are exposed, the exposed upper faces of a grassy cell form its surface, and
 * the ends of that surface tell whether the turf stops in soil. Corners lie on quarters of a cell,
 * which floats hold exactly, so points can be compared with ==.
 */
#include "levels/Ground.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace levels {
namespace {

using engine::Vec2;

struct ShapeRow {
    char bare;
    char grassy;
    std::vector<Vec2> outline;
};

// The corners of a cell and the middles of its sides.
constexpr Vec2 NW{-0.5f, 0.5f}, N{0, 0.5f}, NE{0.5f, 0.5f}, E{0.5f, 0};
constexpr Vec2 SE{0.5f, -0.5f}, S{0, -0.5f}, SW{-0.5f, -0.5f}, W{-0.5f, 0};
constexpr char NO_GLYPH = '\0';

/// In the order of `GroundShape`.
const std::vector<ShapeRow>& shapes() {
    // A row's position is its `GroundShape` value, so a new shape goes to the same place in both
    // lists. Corners run clockwise, and upward faces must come first, from left to right:
    // `grassSurfaceOf` joins them in this order, and a rotated '(' would yield a scrambled
    // surface.
    static const std::vector<ShapeRow> SHAPES{
        {'.', NO_GLYPH, {}},
        {'#', '=', {NW, NE, SE, SW}},
        {'r', 'R', {SW, NE, SE}},
        {'f', 'F', {NW, SE, SW}},
        {'a', 'A', {SW, E, SE}},
        {'b', 'B', {W, NE, SE, SW}},
        {'c', 'C', {NW, E, SE, SW}},
        {'d', 'D', {W, SE, SW}},
        {'q', NO_GLYPH, {NW, NE, SE}},
        {'p', NO_GLYPH, {NW, NE, SW}},
        {'1', NO_GLYPH, {NW, NE, E}},
        {'2', NO_GLYPH, {NW, NE, SE, W}},
        {'3', NO_GLYPH, {NW, NE, E, SW}},
        {'4', NO_GLYPH, {NW, NE, W}},
        {'h', NO_GLYPH, {SW, N, NE, SE}},
        {'i', NO_GLYPH, {S, NE, SE}},
        {'j', NO_GLYPH, {NW, S, SW}},
        {'k', NO_GLYPH, {NW, N, SE, SW}},
        {'5', NO_GLYPH, {NW, NE, SE, S}},
        {'6', NO_GLYPH, {NW, NE, S, SW}},
        {'7', NO_GLYPH, {N, NE, SE}},
        {'8', NO_GLYPH, {NW, N, SW}},
        {'u', NO_GLYPH, {NW, NE, {0.25f, 0.25f}, {-0.25f, 0.25f}}},
        {NO_GLYPH, '<', {NW, NE, SE, W}},
        {NO_GLYPH, '>', {NW, NE, E, SW}},
        {NO_GLYPH, '(', {{0, 0.25f}, {0.25f, 0.5f}, NE, SE, {0, 0}}},
        {NO_GLYPH, ')', {NW, {-0.25f, 0.5f}, {0, 0.25f}, {0, 0}, SW}},
        {NO_GLYPH, '[', {{-0.25f, 0.25f}, N, NE, SE, S, {-0.25f, 0}}},
        {NO_GLYPH, ']', {NW, N, {0.25f, 0.25f}, {0.25f, 0}, S, SW}},
        {NO_GLYPH, 'O', {NW, NE, E, {0.25f, -0.25f}, {-0.25f, -0.25f}, W}},
    };
    return SHAPES;
}

Vec2 offset(int pRight, int pUp) { return {static_cast<float>(pRight), static_cast<float>(pUp)}; }

/// Points away from the ground.
Vec2 outward(Vec2 pStart, Vec2 pEnd) { return normalised(Vec2{pStart.y - pEnd.y, pEnd.x - pStart.x}); }

/// Every shape is convex.
bool contains(const std::vector<Vec2>& pOutline, Vec2 pPoint) {
    for (std::size_t i = 0; i < pOutline.size(); ++i) {
        const Vec2 start = pOutline[i];
        // A point is outside as soon as it lies beyond one side. A point exactly on a side gives 0
        // and counts as inside.
        if (dot(pPoint - start, outward(start, pOutline[(i + 1) % pOutline.size()])) > 0) return false;
    }
    return !pOutline.empty();
}

}  // namespace

std::optional<Ground> groundOf(char pGlyph) {
    // Without this test '\0' would match the first row, whose grassy glyph is NO_GLYPH.
    if (pGlyph == NO_GLYPH) return std::nullopt;
    const auto row = std::ranges::find_if(
        shapes(), [&](const ShapeRow& shape) { return shape.bare == pGlyph || shape.grassy == pGlyph; });
    if (row == shapes().end()) return std::nullopt;
    // '=' is found in row 1 as the grassy glyph, which gives BLOCK with grass; '#' gives the same
    // shape without.
    return Ground{static_cast<GroundShape>(row - shapes().begin()), row->grassy == pGlyph};
}

const std::vector<Vec2>& outlineOf(GroundShape pShape) {
    return shapes()[static_cast<std::size_t>(pShape)].outline;
}

Surroundings::Surroundings(std::string_view pGlyphs) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Rows are four characters apart because of the space: index 6 is row 1, column 2,
            // hence at(1, 0). Text that is too short or a character unknown to `groundOf` throws.
            at(column - 1, 1 - row) = groundOf(pGlyphs.at(row * 4 + column)).value();
        }
    }
}

bool Surroundings::isSolid(Vec2 pPoint) const {
    // Finds the cell that holds the point. A half rounds away from zero, so x = 0.5 belongs to the
    // right neighbour and x = -0.5 to the left one.
    const int right = static_cast<int>(std::lround(pPoint.x));
    const int up = static_cast<int>(std::lround(pPoint.y));
    if (std::abs(right) > 1 || std::abs(up) > 1) return true;
    return contains(outlineOf(at(right, up).shape), pPoint - offset(right, up));
}

std::vector<Face> Surroundings::facesOf(int pRight, int pUp) const {
    const std::vector<Vec2>& outline = outlineOf(at(pRight, pUp).shape);
    std::vector<Face> faces;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 start = outline[i] + offset(pRight, pUp);
        const Vec2 end = outline[(i + 1) % outline.size()] + offset(pRight, pUp);
        // A neighbour covers all of a side, one half of it, or none.
        const auto isCovered = [&](float along) {
            // The probe sits just off the side, at a quarter or three quarters of its length.
            // Above a '#' with an 'i' on top, the left probe meets air and the right one soil, so
            // the side counts as exposed.
            return isSolid(start + (end - start) * along + outward(start, end) * 0.01f);
        };
        faces.push_back({start, end, !isCovered(0.25f) || !isCovered(0.75f)});
    }
    return faces;
}

std::vector<Face> Surroundings::neighboursExposedFaces() const {
    std::vector<Face> faces;
    for (int up = -1; up <= 1; ++up) {
        for (int right = -1; right <= 1; ++right) {
            if (right == 0 && up == 0) continue;
            std::ranges::copy_if(facesOf(right, up), std::back_inserter(faces), &Face::exposed);
        }
    }
    return faces;
}

Turf Surroundings::turf() const {
    Turf turf{grassSurfaceOf(0, 0)};
    if (turf.surface.empty()) {
        turf.surface = grassSurfaceOf(0, 1);
        // The cell above has its bottom at y = 0.5 here. The turf of an 'R' starts there and hangs
        // into this cell, whereas that of a '=' lies at 1.5 and does not.
        if (std::ranges::none_of(turf.surface, [](Vec2 point) { return point.y == 0.5f; })) return {};
    }
    turf.endsLeft = turfEndsAt(turf.surface.front());
    turf.endsRight = turfEndsAt(turf.surface.back());
    return turf;
}

std::vector<Vec2> Surroundings::grassSurfaceOf(int pRight, int pUp) const {
    std::vector<Vec2> surface;
    if (!at(pRight, pUp).grass) return surface;
    for (const Face& face : facesOf(pRight, pUp)) {
        if (!face.exposed || !face.looksUp()) continue;
        if (surface.empty()) surface.push_back(face.start);
        surface.push_back(face.end);
    }
    return surface;
}

bool Surroundings::turfEndsAt(Vec2 pEnd) const {
    const int side = pEnd.x > 0 ? 1 : -1;
    // An end at the bottom corner is left to the cell below, and an end inside the cell, as on a
    // '(', is a brink.
    const bool showsInThisCell = std::abs(pEnd.x) == 0.5f && pEnd.y > -0.5f && pEnd.y <= 0.5f;
    // Looks a little past the border and below the turf: air there means a brink, not an end in
    // soil.
    if (!showsInThisCell || !isSolid(pEnd + Vec2{static_cast<float>(side) * 0.02f, -0.1f})) return false;
    // The turf runs on if a neighbour on that side, level with this cell or one higher or lower,
    // has a surface through the very same point.
    return std::ranges::none_of(
        std::array{-1, 0, 1}, [&](int up) { return std::ranges::count(grassSurfaceOf(side, up), pEnd) > 0; });
}

}  // namespace levels
