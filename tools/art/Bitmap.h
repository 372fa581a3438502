#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/Picture.h"

namespace art {

using engine::PixelSize;

/// One of `engine::Image`'s pixels: straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(PixelRect, PixelRect) = default;
};

/// Rows of pixels from the top down, clear at first.
class Bitmap {
public:
    explicit Bitmap(PixelSize pSize) : mSize(pSize), mPixels(pSize.width * pSize.height) {}

    /// Both throw `engine::Error`.
    static Bitmap load(const std::filesystem::path& pPngFile);
    void save(const std::filesystem::path& pPngFile) const;

    PixelSize size() const { return mSize; }
    int width() const { return mSize.width; }
    int height() const { return mSize.height; }
    Pixel& at(int pX, int pY) { return mPixels[pY * width() + pX]; }
    Pixel at(int pX, int pY) const { return mPixels[pY * width() + pX]; }

    /// A copy of the area. Where the area reaches outside, the nearest edge pixel is repeated.
    Bitmap cut(PixelRect pArea) const;
    void paste(const Bitmap& pSource, int pLeft, int pTop);

    /// Gives clear pixels the colour of the nearest visible ones, which filtering would otherwise mix with
    /// black.
    void bleed();

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    PixelSize mSize;
    std::vector<Pixel> mPixels;
};

}  // namespace art
