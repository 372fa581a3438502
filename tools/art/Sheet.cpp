/*
 * Collects painted bitmaps under names and writes them as one texture with a JSON index. The add
 * methods all end in the one that takes a bitmap, where names are checked and equal bitmaps
 * merged. Nothing is packed until write(), which pads the bitmaps, places them and records where
 * each name's pixels are.
 */
#include "art/Sheet.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "art/Packer.h"

namespace art {
namespace {

PixelRect grownBy(PixelRect pRect, int pMargin) {
    // A negative margin shrinks the rectangle, which write() uses to take the padding off again.
    return {pRect.x - pMargin, pRect.y - pMargin, pRect.width + 2 * pMargin, pRect.height + 2 * pMargin};
}

Bitmap readyToFilter(Bitmap pBitmap) {
    pBitmap.bleed();
    return pBitmap.cut(grownBy({0, 0, pBitmap.width(), pBitmap.height()}, Sheet::EXTRUSION));
}

void writeText(const std::filesystem::path& pFile, const std::string& pText) {
    std::ofstream stream(pFile);
    stream << pText;
    // Closing flushes the buffer, so that a late failure such as a full disk is seen by the check
    // below.
    stream.close();
    if (!stream) throw std::runtime_error("Cannot write " + pFile.string());
}

}  // namespace

Bitmap Sheet::paint(PixelSize pPixels, Vec2 pSize, const Paint& pPaint) const {
    Painter painter(pPixels, pSize, mDrawings);
    pPaint(painter);
    return painter.bitmap();
}

void Sheet::add(const std::string& pName, Bitmap pBitmap, Vec2 pSize) {
    if (mPictures.contains(pName)) throw std::runtime_error("Two pictures are named " + pName);
    // If no equal bitmap is found, this is the index that the new one is about to get.
    const std::size_t index = std::ranges::find(mBitmaps, pBitmap) - mBitmaps.begin();
    if (index == mBitmaps.size()) mBitmaps.push_back(std::move(pBitmap));
    // The size belongs to the name, so two names can show the same pixels at different sizes.
    mPictures[pName] = {index, pSize};
}

void Sheet::add(const std::string& pName, PixelSize pPixels, Vec2 pSize, const Paint& pPaint) {
    add(pName, paint(pPixels, pSize, pPaint), pSize);
}

void Sheet::addSvg(const std::string& pName, PixelSize pPixels, Vec2 pSize, std::string_view pFile) {
    add(pName, pPixels, pSize, [&](Painter& painter) { painter.drawSvg(pFile, {}, pSize); });
}

void Sheet::write(const std::filesystem::path& pFolder, const std::string& pName) const {
    std::vector<Bitmap> padded;
    std::vector<PixelSize> sizes;
    // Bitmaps, padded copies, sizes and places all go by the same index.
    for (const Bitmap& bitmap : mBitmaps) sizes.push_back(padded.emplace_back(readyToFilter(bitmap)).size());

    const Packing packing = pack(sizes);
    Bitmap texture(packing.size);
    for (std::size_t i = 0; i < padded.size(); ++i)
        texture.paste(padded[i], packing.places[i].x, packing.places[i].y);

    std::vector<std::string> entries;
    for (const auto& [name, picture] : mPictures) {
        // The game gets the rectangle without its padding: a 64 x 84 place at (10, 10) is listed
        // as 60 x 80 at (12, 12).
        const PixelRect rect = grownBy(packing.places[picture.bitmap], -EXTRUSION);
        entries.push_back(fmt::format(R"(  "{}": {{"rect": [{}, {}, {}, {}], "size": [{}, {}]}})", name,
                                      rect.x, rect.y, rect.width, rect.height, picture.size.x,
                                      picture.size.y));
    }

    std::filesystem::create_directories(pFolder);
    texture.save(pFolder / (pName + ".png"));
    writeText(pFolder / (pName + ".json"),
              fmt::format("{{\"width\": {}, \"height\": {}, \"pictures\": {{\n{}\n}}}}\n", texture.width(),
                          texture.height(), fmt::join(entries, ",\n")));
}

}  // namespace art
