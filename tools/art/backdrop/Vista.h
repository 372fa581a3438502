#pragma once

#include <string_view>

#include "art/Noise.h"
#include "art/Painter.h"

namespace art {

/// The time of day.
struct Daylight {
    Colour zenith;
    Colour middle;
    Colour horizon;
    /// What sun or moon lays on clouds, snow and water.
    Colour light;
    /// Washed over everything on the ground; clear at noon.
    Colour dusk = WHITE.withAlpha(0);
};

/// A landscape being painted from back to front. Things are given their noon colours; the vista then dims
/// them to the time of day and sinks them into the air, which is what makes the backdrop recede.
class Vista {
public:
    static constexpr Vec2 SIZE{10, 14};
    /// A whole backdrop, a sky or a card, is baked this large.
    static constexpr PixelSize PIXELS{880, 1232};
    static constexpr float RIGHT = SIZE.x / 2;
    static constexpr float LEFT = -RIGHT;
    static constexpr float BOTTOM = SIZE.y / 2;
    static constexpr float TOP = -BOTTOM;
    static constexpr float HORIZON = 2;

    /// How much air lies in front of a thing (0 to 1), and the heights between which mist swallows its foot.
    struct Distance {
        float haze;
        float mistTop = BOTTOM;
        float mistBottom = 2 * BOTTOM;
    };

    /// Paints the bare sky. Wider than `SIZE`, the land goes on to both sides and the sky above stays as it
    /// is.
    Vista(Painter& pPainter, const Daylight& pDaylight, std::uint32_t pSeed, float pWidth = SIZE.x);

    float left() const { return -mWidth / 2; }
    float right() const { return mWidth / 2; }

    Painter& painter() { return mPainter; }
    Random& random() { return mRandom; }
    const Daylight& daylight() const { return mDaylight; }
    /// For noise().
    std::uint32_t nextSeed() { return mRandom.below(1 << 16); }

    void distant(const Distance& pDistance, const Painter::Steps& pSteps);
    /// Paints what stands in water, and its reflection.
    void mirrored(float pWaterline, const Painter::Steps& pSteps);
    /// A square drawing from assets/art/sky, standing on the middle of its lower edge.
    void landmark(std::string_view pName, Vec2 pFoot, float pSize, float pHaze);

private:
    Painter& mPainter;
    Daylight mDaylight;
    Random mRandom;
    float mWidth;
};

/// A long thin shape, pointed at both ends: a ripple or a wisp.
Path sliver(Vec2 pCentre, Vec2 pRadii);

}  // namespace art
