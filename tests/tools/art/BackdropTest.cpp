/*
 * Reads the finished backdrop pictures back from the built resources and checks their pixels. A
 * picture is cut out of its sheet first, so the loops see nothing of its neighbours. Skies must be
 * opaque and clearly brighter than the ink colour, and clouds must fade out before their border.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "art/Bitmap.h"
#include "art/Palette.h"
#include "engine/Resources.h"
#include "shell/GameAreas.h"

namespace art {
namespace {

Bitmap baked(const std::string& pName) {
    engine::Resources resources(TEST_RESOURCES_DIR);
    const engine::Picture& picture = resources.picture(pName);
    const auto whole = [](float value) { return static_cast<int>(value); };
    const auto [min, max] = picture.region;
    return Bitmap::load(picture.texture->file)
        .cut({whole(min.x), whole(min.y), whole(max.x - min.x), whole(max.y - min.y)});
}

// The result keeps the scale of its inputs, since the weights add up to 1.
float brightness(float pRed, float pGreen, float pBlue) {
    return 0.3f * pRed + 0.59f * pGreen + 0.11f * pBlue;
}

TEST(Backdrop, EverySkyIsOpaqueAndLightEnoughForTheInkLineToShow) {
    // The parts of INK run from 0 to 1 and those of a bitmap from 0 to 255, hence the factor 255.
    const float darkest = 1.7f * 255 * brightness(INK.r, INK.g, INK.b);
    for (int level = tumbrix::FIRST_LEVEL; level <= tumbrix::LAST_LEVEL; ++level) {
        const int index = level - tumbrix::FIRST_LEVEL;
        const Bitmap sky = baked(fmt::format("sky{}/sky", index));
        for (int y = 0; y < sky.height(); ++y) {
            for (int x = 0; x < sky.width(); ++x) {
                const auto [r, g, b, a] = sky.at(x, y);
                ASSERT_TRUE(a == 255 && brightness(r, g, b) > darkest)
                    << "sky " << index << " at " << x << ", " << y;
            }
        }
    }
}

TEST(Backdrop, NoCloudIsCutOffByTheEdgeOfItsPicture) {
    for (const auto& [stem, count] : {std::pair{"base", 4}, {"top", 8}}) {
        for (int number = 1; number <= count; ++number) {
            const Bitmap cloud = baked(fmt::format("clouds/{}{}", stem, number));
            // The highest alpha on the four sides; it stays 0 only if each border pixel is fully
            // clear.
            std::uint8_t rim = 0;
            for (int x = 0; x < cloud.width(); ++x)
                rim = std::max({rim, cloud.at(x, 0).a, cloud.at(x, cloud.height() - 1).a});
            for (int y = 0; y < cloud.height(); ++y)
                rim = std::max({rim, cloud.at(0, y).a, cloud.at(cloud.width() - 1, y).a});
            EXPECT_EQ(rim, 0) << stem << number;
        }
    }
}

}  // namespace
}  // namespace art
