/*
 * Draws a list of quads in plain code, pixel by pixel, onto an opaque image. `screenshotOf`
 * decodes each texture once and passes its quads to `paint` in the list's order. That turns the
 * corners to y downward, tests the centre of each pixel in their bounding box, and blends in a
 * filtered sample where the quad covers it.
 */
#include "engine/desktop/Screenshot.h"

#include <map>

#include "engine/Maths.h"
#include "engine/desktop/TextureSource.h"

namespace engine {
namespace {

/// Red, green, blue and alpha, from 0 to 255.
using Sample = std::array<float, Image::CHANNELS>;

// A texel's colour belongs to its centre, so half a pixel comes off: 3.0 lies midway between
// texels 2 and 3. Rounding is downward also below zero: 0.2 gives texel -1 and a weight of 0.7.
Sample bilinear(const Image& pImage, Vec2 pPlace) {
    const Vec2 fromCentres = pPlace - Vec2{0.5f, 0.5f};
    const int left = floorToInt(fromCentres.x);
    const int top = floorToInt(fromCentres.y);
    const Vec2 weight = fromCentres - PixelSize{left, top}.asVec2();
    const auto texel = [&](int x, int y) {
        // Places beyond the border repeat the outermost texel.
        return pImage.at(std::clamp(x, 0, pImage.size.width - 1), std::clamp(y, 0, pImage.size.height - 1));
    };
    const std::array near{texel(left, top), texel(left + 1, top), texel(left, top + 1),
                          texel(left + 1, top + 1)};

    Sample sample{};
    for (int channel = 0; channel < Image::CHANNELS; ++channel) {
        sample[channel] = mix(mix<float>(near[0][channel], near[1][channel], weight.x),
                              mix<float>(near[2][channel], near[3][channel], weight.x), weight.y);
    }
    return sample;
}

// Leaves the pixel's alpha alone, so an opaque screen stays opaque. With an untinted sample of 200
// and a cover of 0.5, a pixel of 100 becomes 150.
void blend(std::uint8_t* pPixel, const Sample& pSample, Colour pTint) {
    const auto limited = [](float part) { return std::clamp(part, 0.0f, 1.0f); };
    const std::array tint{pTint.red, pTint.green, pTint.blue};
    const float cover = pSample[Image::ALPHA] / 255 * limited(pTint.alpha);
    for (int channel = 0; channel < Image::ALPHA; ++channel) {
        const float mixed = mix<float>(pPixel[channel], pSample[channel] * limited(tint[channel]), cover);
        pPixel[channel] = static_cast<std::uint8_t>(std::lrint(mixed));
    }
}

// A product of two floats is exact in a double, which helps `covers` to recognise a point that
// lies right on an edge.
double cross(Vec2 pA, Vec2 pB) { return static_cast<double>(pA.x) * pB.y - static_cast<double>(pA.y) * pB.x; }

/// With y downward and to 1/256 of a pixel, as a graphics card has them.
Corners onImage(Corners pCorners, PixelSize pSize) {
    const auto snapped = [](float value) { return std::round(value * 256) / 256; };
    for (Vec2& corner : pCorners) corner = {snapped(corner.x), pSize.asVec2().y - snapped(corner.y)};
    return pCorners;
}

/// A point on an edge belongs to just one of the two quads that share it. `pWinding` has the area's sign.
bool covers(const Corners& pCorners, double pWinding, Vec2 pPoint) {
    for (std::size_t i = 0; i < pCorners.size(); ++i) {
        const Vec2 along = pCorners[(i + 1) % pCorners.size()] - pCorners[i];
        // Edges of a mirrored quad run the other way round. Reversing them keeps the inside on the
        // positive side.
        const Vec2 edge = pWinding > 0 ? along : -along;
        const double side = cross(edge, pPoint - pCorners[i]);
        // These are the left and the top edges. Two neighbours run along their common edge in
        // opposite directions, so one of them owns it: a centre at 10.5 on a border at 10.5 goes
        // to the quad on the right.
        const bool ownsEdge = edge.y < 0 || (edge.y == 0 && edge.x > 0);
        if (side < 0 || (side == 0 && !ownsEdge)) return false;
    }
    return true;
}

/// The pixels that the corners span along one axis, as the first and the one after the last.
std::pair<int, int> spanOf(const Corners& pCorners, float Vec2::*pAxis, int pCount) {
    const auto [low, high] = std::ranges::minmax(pCorners, {}, pAxis);
    const auto limited = [&](float place) {
        return static_cast<int>(std::clamp(place, 0.0f, static_cast<float>(pCount)));
    };
    // Corners from 2.3 to 5.6 give 2 and 6, so pixels 2 to 5. Off the screen both ends meet at the
    // same limit, and the span is empty.
    return {limited(low.*pAxis), limited(high.*pAxis + 1)};
}

void paint(Image& pScreen, const Quad& pQuad, const Image& pSource, float pSourceScale) {
    const Corners corners = onImage(pQuad.corners, pScreen.size);
    const Vec2 across = corners[1] - corners[0];
    const Vec2 down = corners[3] - corners[0];
    const double area = cross(across, down);
    // A quad without area covers nothing, and the area is divided by below.
    if (area == 0) return;

    const auto [left, right] = spanOf(corners, &Vec2::x, pScreen.size.width);
    const auto [top, bottom] = spanOf(corners, &Vec2::y, pScreen.size.height);
    const Rect& region = pQuad.region;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Vec2 centre = PixelSize{x, y}.asVec2() + Vec2{0.5f, 0.5f};
            if (!covers(corners, area, centre)) continue;
            // Expresses the offset as shares of `across` and `down`. With across (10, 0), down (0,
            // 20) and an offset of (2.5, 5), the area is 200 and both cross products are 50, so
            // the place is a quarter of the way along each side of the region. The area's sign
            // cancels out in mirrored quads.
            const Vec2 offset = centre - corners[0];
            const Vec2 place{
                mix(region.min.x, region.max.x, static_cast<float>(cross(offset, down) / area)),
                mix(region.min.y, region.max.y, static_cast<float>(cross(across, offset) / area))};
            // The region is in the original's pixels, while the source may have been decoded at
            // another scale.
            blend(pScreen.at(x, y), bilinear(pSource, place * pSourceScale), pQuad.tint);
        }
    }
}

}  // namespace

Image screenshotOf(const DrawList& pList) {
    Image screen = Image::ofSize(pList.screen());
    // Sets the alpha here once, because `blend` never writes it.
    for (std::size_t i = Image::ALPHA; i < screen.bytes.size(); i += Image::CHANNELS) screen.bytes[i] = 255;

    // By the texture's id, so that one used in several batches is decoded only once.
    std::map<std::uint64_t, Image> sources;
    for (const DrawList::Batch& batch : pList.batches()) {
        const Texture& texture = *batch.texture;
        const Detail detail = detailFor(texture, pList);
        try {
            if (!texture.failed && !sources.contains(texture.id))
                sources[texture.id] = imageOf(texture, detail);
        } catch (const Error& failure) {
            giveUpOn(texture, failure);
        }
        // There is no image to draw from, so its quads are left out and the rest of the picture is
        // still made.
        if (texture.failed) continue;
        for (const Quad& quad : pList.quadsOf(batch)) {
            if (quad.showsOn(screen.size)) paint(screen, quad, sources[texture.id], scaleOf(detail));
        }
    }
    return screen;
}

}  // namespace engine
