#pragma once

// The raised, glossy look of lettering, buttons and the signs on them.

#include "art/Painter.h"

namespace art {

/// A path thickened by a round pen, and filled as well unless it is only a line.
struct Solid {
    Path path;
    float pen;
    bool filled = false;
};

struct Finish {
    Colour top;
    Colour bottom;
    Colour side;
    /// How far the side shows below the face.
    float depth = 0.04f;
    float outline = 0.028f;
    /// The width of the gleam inside the upper left edges.
    float gleam = 0.022f;

    /// The same colours for something larger or smaller.
    constexpr Finish sized(float pDepth, float pOutline, float pGleam) const {
        return {top, bottom, side, pDepth, pOutline, pGleam};
    }
};

Finish candy(Colour pColour);

/// White, for what stands on a coloured button.
constexpr Finish ENAMEL{.top = WHITE, .bottom = CREAM, .side = rgb(0xD9B9A8), .depth = 0.025f, .gleam = 0};

constexpr Finish GOLD{.top = rgb(0xFFF07A), .bottom = rgb(0xFFAE2B), .side = rgb(0xD9661F)};

/// The colour of a button that cannot be pressed yet.
constexpr Colour LOCKED = rgb(0x8E93B4);

/// Face and side together are centred where the solid is.
void paintRelief(Painter& pPainter, const Solid& pSolid, const Finish& pFinish);

/// A coloured dome in a rim, filling a 1 x 1 picture.
void paintRoundButton(Painter& pPainter, Colour pColour, const Finish& pRim = ENAMEL);

/// A round button with a drawing on it.
void paintIconButton(Painter& pPainter, Colour pColour, std::string_view pDrawing);

/// A triangle that points right, about 0.45 high.
Solid playSign();
Solid crossSign();

/// For the end of a line drawn with that pen. It starts at the origin and points right.
Path arrowHead(float pPen);

/// Part of a circle round the origin, with a head at pToDegrees.
Solid turningArrow(float pRadius, float pFromDegrees, float pToDegrees, float pPen);

}  // namespace art
