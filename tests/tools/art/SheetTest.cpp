/*
 * Builds sheets, writes them to a temporary folder and reads the PNG and JSON back, so the checks
 * cover what a loader would meet. Pictures are looked up by name through their "rect", whose first
 * two numbers are the top left corner in the texture. Test patterns carry their coordinates in red
 * and green, so a shifted or swapped pixel shows.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "art/Noise.h"
#include "art/Packer.h"
#include "art/Sheet.h"
#include "engine/DataNode.h"
#include "engine/TemporaryFolder.h"

namespace art {
namespace {

/// A sheet as the game would load it.
struct WrittenSheet {
    Bitmap texture;
    engine::DataNode pictures;

    std::vector<float> rectOf(const std::string& pName) const { return pictures[pName]["rect"].numbers(4); }

    /// Counted from the picture's top left; may reach into what lies round it.
    Pixel pixelOf(const std::string& pName, int pX, int pY) const {
        const std::vector<float> rect = rectOf(pName);
        return texture.at(static_cast<int>(rect[0]) + pX, static_cast<int>(rect[1]) + pY);
    }
};

WrittenSheet written(const Sheet& pSheet) {
    const engine::TemporaryFolder folder;
    pSheet.write(folder.path(), "test");
    return {Bitmap::load(folder.path() / "test.png"),
            engine::DataNode::load(folder.path() / "test.json")["pictures"]};
}

/// Opaque, with no two pixels alike.
Bitmap pattern(PixelSize pSize, std::uint8_t pBlue) {
    Bitmap bitmap(pSize);
    // The counters are bytes, so neither side may exceed 255, or its loop would not end.
    for (std::uint8_t y = 0; y < pSize.height; ++y) {
        for (std::uint8_t x = 0; x < pSize.width; ++x) bitmap.at(x, y) = {x, y, pBlue, 255};
    }
    return bitmap;
}

TEST(Sheet, EveryPictureKeepsItsPixelsInsideTwoCopiesOfItsEdges) {
    Random random(1);
    std::vector<Bitmap> bitmaps;
    Sheet sheet("");
    for (std::uint8_t i = 0; i < 40; ++i) {
        // The blue value differs by picture, so no two are identical and share pixels.
        bitmaps.push_back(pattern({1 + random.below(30), 1 + random.below(30)}, i));
        sheet.add(std::to_string(i), bitmaps.back(), {1, 1});
    }

    const WrittenSheet result = written(sheet);
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        const auto [width, height] = bitmaps[i].size();
        // Starts 2 pixels outside. For a width of 5, x runs from -2 to 6, and 5 and 6 are clamped
        // to column 4.
        for (int y = -2; y < height + 2; ++y) {
            for (int x = -2; x < width + 2; ++x) {
                ASSERT_EQ(result.pixelOf(std::to_string(i), x, y),
                          bitmaps[i].at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)))
                    << "picture " << i << " at " << x << ", " << y;
            }
        }
    }
}

TEST(Sheet, FaintAndClearPixelsHaveTheColourOfTheShapeSoNoDarkFringeShows) {
    Sheet sheet("");
    sheet.add("disc", {12, 12}, {1, 1},
              [](Painter& painter) { painter.fill(Path::circle({}, 0.3f), rgb(0xFFFF00)); });
    sheet.add("neighbour", pattern({12, 12}, 255), {1, 1});

    const WrittenSheet result = written(sheet);
    EXPECT_EQ(result.pixelOf("disc", 6, 6).a, 255);
    EXPECT_EQ(result.pixelOf("disc", 0, 0).a, 0);
    for (int y = -2; y < 14; ++y) {
        for (int x = -2; x < 14; ++x) {
            const Pixel pixel = result.pixelOf("disc", x, y);
            // Alpha is compared with itself, so it may take any value, while the colour must hold
            // even where alpha is 0.
            ASSERT_EQ(pixel, (Pixel{255, 255, 0, pixel.a})) << "at " << x << ", " << y;
        }
    }
}

TEST(Sheet, IdenticalPicturesSharePixelsButKeepTheirOwnSizes) {
    Sheet sheet("");
    sheet.add("small", pattern({4, 4}, 0), {1, 1});
    sheet.add("large", pattern({4, 4}, 0), {4, 1.5f});

    const WrittenSheet result = written(sheet);
    EXPECT_EQ(result.rectOf("small"), result.rectOf("large"));
    // One copy of 4 pixels with a border of 2 on both sides makes 8.
    EXPECT_EQ(result.texture.size(), (PixelSize{8, 8}));
    EXPECT_EQ(result.pictures["large"]["size"].vec2(), (Vec2{4, 1.5f}));
}

TEST(Sheet, RefusesARepeatedNameAMissingDrawingAndMoreThanATextureHolds) {
    Sheet sheet("");
    sheet.add("ball", pattern({4, 4}, 0), {1, 1});
    // The pixels differ from the first ball's, so it is the name that is refused.
    EXPECT_THROW(sheet.add("ball", pattern({4, 4}, 1), {1, 1}), std::runtime_error);
    EXPECT_THROW(sheet.addSvg("ghost", {4, 4}, {1, 1}, "missing.svg"), std::runtime_error);

    // Sizes are packed as given, with no border added: four squares of 1024 fill 2048 by 2048
    // exactly.
    EXPECT_EQ(pack(std::vector<PixelSize>(4, {1024, 1024})).size, (PixelSize{2048, 2048}));
    EXPECT_THROW(pack(std::vector<PixelSize>(5, {1024, 1024})), std::runtime_error);
    EXPECT_THROW(pack({{2049, 1}}), std::runtime_error);
}

}  // namespace
}  // namespace art
