#pragma once

// Things that appear in more than one sheet.

#include <array>
#include <string_view>

#include "art/Painter.h"
#include "ball/BallKinds.h"

namespace art {

/// Each ball's picture in the play sheet and its drawing in art/common, "<name>.svg", in the order of the
/// kinds.
inline constexpr std::array<std::string_view, tumbrix::BALL_BOWLINGBALL + 1> BALL_NAMES{
    "volleyball", "football", "beachBall", "tennisBall", "basketball", "bowlingBall"};

/// The game's plump star, upright, just inside a 1 x 1 picture however it is turned.
Path starShape();

/// The star, faceted and outlined.
void paintStar(Painter& pPainter, Colour pColour);

/// The hollow that a missing star leaves.
void paintStarSocket(Painter& pPainter, Colour pColour);

/// A four-pointed glint.
Path twinkle(Vec2 pCentre, float pRadius);

}  // namespace art
