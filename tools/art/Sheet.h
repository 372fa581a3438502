#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "art/Bitmap.h"
#include "art/Painter.h"

namespace art {

/// Named pictures that the game loads as one texture.
class Sheet {
public:
    /// How far each picture's edge pixels are repeated round it, so that filtering never reads a neighbour.
    static constexpr int EXTRUSION = 2;

    using Paint = std::function<void(Painter&)>;

    /// pDrawings is the folder of the SVG files.
    explicit Sheet(std::filesystem::path pDrawings) : mDrawings(std::move(pDrawings)) {}

    /// Paints without adding: for a large picture that is then cut into several.
    Bitmap paint(PixelSize pPixels, Vec2 pSize, const Paint& pPaint) const;

    /// pSize is in map units. Pictures with the same pixels are stored once.
    void add(const std::string& pName, Bitmap pBitmap, Vec2 pSize);
    void add(const std::string& pName, PixelSize pPixels, Vec2 pSize, const Paint& pPaint);
    void addSvg(const std::string& pName, PixelSize pPixels, Vec2 pSize, std::string_view pFile);

    /// Writes <pName>.png and <pName>.json.
    void write(const std::filesystem::path& pFolder, const std::string& pName) const;

private:
    struct Picture {
        std::size_t bitmap;
        Vec2 size;
    };

    std::filesystem::path mDrawings;
    std::vector<Bitmap> mBitmaps;
    std::map<std::string, Picture> mPictures;
};

}  // namespace art
