#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Vec2.h"

namespace levels {

/// The solid part of one cell, with the character that stands for it. A slope rises or falls from left to
/// right. Where there are two characters, the second is the shape with grass on it.
enum class GroundShape : std::uint8_t {
    AIR,    ///< .
    BLOCK,  ///< # =

    RISE,       ///< r R: 45 degrees
    FALL,       ///< f F
    RISE_LOW,   ///< a A: a shallow hill reads "abcd"
    RISE_HIGH,  ///< b B
    FALL_HIGH,  ///< c C
    FALL_LOW,   ///< d D

    CEILING_FALL,        ///< q: 45 degrees, solid at the upper right
    CEILING_RISE,        ///< p: solid at the upper left
    CEILING_FALL_THIN,   ///< 1: a shallow belly reads "1234"
    CEILING_FALL_THICK,  ///< 2
    CEILING_RISE_THICK,  ///< 3
    CEILING_RISE_THIN,   ///< 4

    STEEP_RISE_FOOT,  ///< h: a steep peak is "ij" over "hk"
    STEEP_RISE_TIP,   ///< i
    STEEP_FALL_TIP,   ///< j
    STEEP_FALL_FOOT,  ///< k

    STEEP_CEILING_FALL_ROOT,  ///< 5: a stalactite is "56" over "78"
    STEEP_CEILING_RISE_ROOT,  ///< 6
    STEEP_CEILING_FALL_TIP,   ///< 7
    STEEP_CEILING_RISE_TIP,   ///< 8

    STUB,  ///< u: a quarter of a cell that hangs under a block

    // These always have grass.
    TAPER_LEFT,   ///< <: the end of a ledge, flat on top and cut away below
    TAPER_RIGHT,  ///< >
    NOSE_LEFT,    ///< (: the rounded end of a ledge, half a cell long
    NOSE_RIGHT,   ///< )
    BROW_LEFT,    ///< [: a rounded end over a 7
    BROW_RIGHT,   ///< ]: over an 8
    ISLET,        ///< O: what a grass block becomes when it stands alone; its lowest quarter is air
};

struct Ground {
    GroundShape shape = GroundShape::AIR;
    bool grass = false;

    friend bool operator==(Ground, Ground) = default;
};

/// The ground that a character stands for, if any.
std::optional<Ground> groundOf(char pGlyph);

/// The corners of a shape, clockwise, from the cell's centre with y upward. Air has none.
const std::vector<engine::Vec2>& outlineOf(GroundShape pShape);

/// One side of a shape's outline. The ground lies to the right of it.
struct Face {
    engine::Vec2 start;
    engine::Vec2 end;
    bool exposed = false;  ///< Some of it borders on air.

    bool looksUp() const { return end.x > start.x; }
};

/// The band of grass that shows in a cell: its own, or what hangs into it from the slope above.
struct Turf {
    std::vector<engine::Vec2> surface;  ///< From left to right; empty where there is no grass.
    bool endsLeft = false;              ///< It stops in the soil, rather than run on or reach a brink.
    bool endsRight = false;
};

/// A cell and its eight neighbours. Offsets and points are from the middle cell, with y upward.
class Surroundings {
public:
    Surroundings() = default;
    /// From three rows of three characters, the top row first, with a space between rows.
    explicit Surroundings(std::string_view pGlyphs);

    Ground& at(int pRight, int pUp) { return mCells[pUp + 1][pRight + 1]; }
    Ground at(int pRight, int pUp) const { return mCells[pUp + 1][pRight + 1]; }

    bool isSolid(engine::Vec2 pPoint) const;
    /// The outline of one of the nine cells. Whatever lies beyond them counts as solid.
    std::vector<Face> facesOf(int pRight, int pUp) const;
    /// Those of all eight: their rims may reach into the middle cell.
    std::vector<Face> neighboursExposedFaces() const;
    Turf turf() const;

private:
    std::vector<engine::Vec2> grassSurfaceOf(int pRight, int pUp) const;
    bool turfEndsAt(engine::Vec2 pEnd) const;

    std::array<std::array<Ground, 3>, 3> mCells{};
};

}  // namespace levels
