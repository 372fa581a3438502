#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/Vec2.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
    constexpr Vec2 asVec2() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 pCentre, Vec2 pSize) {
        return {pCentre - pSize / 2, pCentre + pSize / 2};
    }

    constexpr Vec2 centre() const { return (min + max) / 2; }
    constexpr Vec2 size() const { return max - min; }
    constexpr bool contains(Vec2 pPoint) const {
        return pPoint.x >= min.x && pPoint.x < max.x && pPoint.y >= min.y && pPoint.y < max.y;
    }
};

/// Each part from 0 to 1; alpha is not premultiplied.
struct Colour {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    friend constexpr bool operator==(Colour, Colour) = default;
};

/// Pixels for a renderer to draw from: a file that it loads when it needs to, or pixels made on the fly.
struct Texture {
    /// Never used twice in a process, so a renderer can keep its own copy under it.
    std::uint64_t id = newId();
    PixelSize size;
    std::filesystem::path file;
    /// RGBA bytes from the top left, for a texture without a file.
    std::vector<std::uint8_t> pixels;
    /// How fine most of a file's pictures are, for a renderer to tell when it can do with fewer pixels.
    float pixelsPerUnit = 0;
    /// The game can do without it: a file that cannot be decoded is a warning, not an error.
    bool isOptional = false;
    /// Set by the renderer that has found so.
    mutable bool failed = false;

    static std::uint64_t newId() {
        static std::uint64_t last = 0;
        return ++last;
    }
};

struct Picture {
    const Texture* texture = nullptr;
    /// In the texture's pixels, from its top left.
    Rect region;
    /// In world units, at scale 1.
    Vec2 size;
};

using Pictures = std::vector<const Picture*>;

}  // namespace engine
