#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/Picture.h"

namespace engine {

/// RGBA bytes from the top left; alpha is not premultiplied.
struct Image {
    static constexpr int CHANNELS = 4;
    static constexpr int ALPHA = 3;

    PixelSize size;
    std::vector<std::uint8_t> bytes;

    /// All transparent black.
    static Image ofSize(PixelSize pSize);
    /// Throws `Error`.
    static Image loadPng(const std::filesystem::path& pFile);
    /// Throws `Error`.
    void savePng(const std::filesystem::path& pFile) const;

    /// Each pixel is the mean of four; an odd side is rounded up.
    Image halved() const;
    bool isOpaque() const;

    std::uint8_t* at(int pX, int pY) { return &bytes[offsetOf(pX, pY)]; }
    const std::uint8_t* at(int pX, int pY) const { return &bytes[offsetOf(pX, pY)]; }

private:
    std::size_t offsetOf(int pX, int pY) const {
        return (static_cast<std::size_t>(pY) * size.width + pX) * CHANNELS;
    }
};

}  // namespace engine
