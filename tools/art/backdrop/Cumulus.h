#pragma once

#include "art/Noise.h"
#include "art/Painter.h"

namespace art {

/// A heap of billows that melts away towards its foot.
struct Cumulus {
    Vec2 foot;
    Vec2 size;
    Colour light;
    Colour shade;
    float opacity = 1;
    /// How far its outline is feathered.
    float softness = 0.03f;
    /// The share of its height over which it thins out.
    float melt = 0.42f;
};

void paintCumulus(Painter& pPainter, const Cumulus& pCloud, Random& pRandom);

}  // namespace art
