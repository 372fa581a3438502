/*
 * Reads and writes PNG files through libpng's simplified interface, and halves images in memory.
 * Pixels are held as four bytes each whatever the file's own format, so the code that handles them
 * deals with one layout.
 */
#include "engine/desktop/Image.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <system_error>

#include <png.h>

#include "engine/Error.h"

namespace engine {
namespace {

/// So that a damaged header cannot ask for gigabytes.
constexpr png_uint_32 LONGEST_SIDE = 16384;

/// Colours count by their alpha, or what is invisible would tint the edge of what is not.
void writeMean(const std::array<const std::uint8_t*, 4>& pPixels, std::uint8_t* pMean) {
    int alpha = 0;
    for (const std::uint8_t* pixel : pPixels) alpha += pixel[Image::ALPHA];
    // If all four are invisible, weighting would divide by zero; if all are opaque, the weights
    // cancel out. A plain mean serves both.
    const bool weighAlike = alpha == 0 || alpha == 4 * 255;
    for (int channel = 0; channel < Image::ALPHA; ++channel) {
        int sum = 0;
        for (const std::uint8_t* pixel : pPixels)
            sum += pixel[channel] * (weighAlike ? 1 : pixel[Image::ALPHA]);
        // Adding half the divisor rounds to nearest. One opaque pixel with red 200 among three
        // invisible ones gives (51000 + 127) / 255 = 200, where a plain mean would darken it to
        // 50.
        pMean[channel] = static_cast<std::uint8_t>(weighAlike ? (sum + 2) / 4 : (sum + alpha / 2) / alpha);
    }
    pMean[Image::ALPHA] = static_cast<std::uint8_t>((alpha + 2) / 4);
}

}  // namespace

Image Image::ofSize(PixelSize pSize) {
    // Widening the first factor makes the whole product `std::size_t`, so it does not overflow
    // int.
    return {pSize,
            std::vector<std::uint8_t>(static_cast<std::size_t>(pSize.width) * pSize.height * CHANNELS)};
}

Image Image::loadPng(const std::filesystem::path& pFile) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const auto failure = [&](const char* reason) {
        return Error("cannot read {}: {}", pFile.string(), reason);
    };

    // This reads just the header, so the size can be checked before memory is set aside for the
    // pixels.
    if (!png_image_begin_read_from_file(&png, pFile.c_str())) throw failure(png.message);
    if (std::max(png.width, png.height) > LONGEST_SIDE) {
        // Stopping between begin and finish leaves libpng's reading state to be freed here.
        png_image_free(&png);
        throw failure("too large");
    }
    // Set after the header is read, which fills in the file's own format; libpng then converts to
    // RGBA while finishing.
    png.format = PNG_FORMAT_RGBA;
    Image image = ofSize({static_cast<int>(png.width), static_cast<int>(png.height)});
    if (!png_image_finish_read(&png, nullptr, image.bytes.data(), 0, nullptr)) throw failure(png.message);
    return image;
}

void Image::savePng(const std::filesystem::path& pFile) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = size.width;
    png.height = size.height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // Given a name, libpng would delete whatever it fails to write to, even a device.
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(pFile.c_str(), "wb"),
                                                                  std::fclose);
    // Flushing brings out a late write error, such as a full disk, while it can still be thrown;
    // the closing in the destructor would lose it.
    if (!file || !png_image_write_to_stdio(&png, file.get(), 0, bytes.data(), 0, nullptr) ||
        std::fflush(file.get()) != 0)
        throw Error("cannot write {}: {}", pFile.string(), std::generic_category().message(errno));
}

Image Image::halved() const {
    Image half = ofSize({(size.width + 1) / 2, (size.height + 1) / 2});
    for (int y = 0; y < half.size.height; ++y) {
        // On an odd side the last row or column stands in for its missing neighbour: width 5
        // becomes 3, and x = 2 reads column 4 twice.
        const int lower = std::min(2 * y + 1, size.height - 1);
        for (int x = 0; x < half.size.width; ++x) {
            const int right = std::min(2 * x + 1, size.width - 1);
            writeMean({at(2 * x, 2 * y), at(right, 2 * y), at(2 * x, lower), at(right, lower)},
                      half.at(x, y));
        }
    }
    return half;
}

bool Image::isOpaque() const {
    // Visits the alpha bytes alone; an image without pixels counts as opaque.
    for (std::size_t i = ALPHA; i < bytes.size(); i += CHANNELS) {
        if (bytes[i] != 255) return false;
    }
    return true;
}

}  // namespace engine
