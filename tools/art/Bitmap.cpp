/*
 * Moves pictures between PNG files and rows of pixels, copies areas of them, and spreads colour
 * into clear pixels. load and save copy the whole block of bytes at once, which relies on Pixel
 * and engine::Image having the same layout. bleed works on a copy that grown widens pixel by
 * pixel, with colourAround choosing each new colour, and takes over the colours alone.
 */
#include "art/Bitmap.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>

#include "engine/desktop/Image.h"

namespace art {
namespace {

// The memcpy calls in load and save depend on this: a change to Pixel must stop the build, not
// scramble the channels.
static_assert(sizeof(Pixel) == engine::Image::CHANNELS && offsetof(Pixel, a) == engine::Image::ALPHA);

/// Enough for a picture drawn at an eighth of its size.
constexpr int BLEED_PIXELS = 8;

/// The mean colour of the neighbours whose alpha is not zero, if there are any.
std::optional<Pixel> colourAround(const Bitmap& pBitmap, int pX, int pY) {
    int r = 0, g = 0, b = 0, count = 0;
    for (int y = std::max(pY - 1, 0); y <= std::min(pY + 1, pBitmap.height() - 1); ++y) {
        for (int x = std::max(pX - 1, 0); x <= std::min(pX + 1, pBitmap.width() - 1); ++x) {
            const Pixel pixel = pBitmap.at(x, y);
            if (pixel.a == 0) continue;
            r += pixel.r;
            g += pixel.g;
            b += pixel.b;
            ++count;
        }
    }
    if (count == 0) return {};
    const auto mean = [count](int sum) { return static_cast<std::uint8_t>(sum / count); };
    // Full alpha makes the new pixel count as visible in the next round of growing; bleed drops
    // this alpha at the end.
    return Pixel{mean(r), mean(g), mean(b), 255};
}

/// Grows what is visible by one pixel all round.
Bitmap grown(const Bitmap& pBitmap) {
    // Results go into a copy while pBitmap stays as it was. In place, a pixel filled a moment ago
    // would colour its neighbour too, and one pass would smear along the whole row.
    Bitmap result = pBitmap;
    for (int y = 0; y < pBitmap.height(); ++y) {
        for (int x = 0; x < pBitmap.width(); ++x) {
            if (pBitmap.at(x, y).a == 0) result.at(x, y) = colourAround(pBitmap, x, y).value_or(Pixel{});
        }
    }
    return result;
}

}  // namespace

Bitmap Bitmap::load(const std::filesystem::path& pPngFile) {
    const engine::Image image = engine::Image::loadPng(pPngFile);
    Bitmap bitmap(image.size);
    std::memcpy(bitmap.mPixels.data(), image.bytes.data(), image.bytes.size());
    return bitmap;
}

void Bitmap::save(const std::filesystem::path& pPngFile) const {
    engine::Image image = engine::Image::ofSize(mSize);
    std::memcpy(image.bytes.data(), mPixels.data(), image.bytes.size());
    image.savePng(pPngFile);
}

Bitmap Bitmap::cut(PixelRect pArea) const {
    Bitmap piece({pArea.width, pArea.height});
    for (int y = 0; y < pArea.height; ++y) {
        for (int x = 0; x < pArea.width; ++x) {
            // With pArea.x = -2, columns 0, 1 and 2 of the piece all read column 0 here. Clamping
            // needs a bitmap of at least one pixel.
            piece.at(x, y) =
                at(std::clamp(pArea.x + x, 0, width() - 1), std::clamp(pArea.y + y, 0, height() - 1));
        }
    }
    return piece;
}

void Bitmap::paste(const Bitmap& pSource, int pLeft, int pTop) {
    for (int y = 0; y < pSource.height(); ++y) {
        // Replaces pixels, alpha included, without blending or clipping: the source must fit
        // wholly inside this bitmap.
        for (int x = 0; x < pSource.width(); ++x) at(pLeft + x, pTop + y) = pSource.at(x, y);
    }
}

void Bitmap::bleed() {
    Bitmap colours = *this;
    for (int i = 0; i < BLEED_PIXELS; ++i) colours = grown(colours);
    for (std::size_t i = 0; i < mPixels.size(); ++i) {
        const Pixel colour = colours.mPixels[i];
        // Visible pixels get their own colour back, since grown changes clear ones alone, and
        // alpha stays, so the picture looks the same unfiltered.
        mPixels[i] = {colour.r, colour.g, colour.b, mPixels[i].a};
    }
}

}  // namespace art
