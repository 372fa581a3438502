/*
 * Works out from the alpha of the PNG files how much the intro's pictures cover one another,
 * without rendering a frame. Placed combines a sprite's position, scale and rotation with a
 * picture and answers how solid it is at a point of the world; the tests walk a fine grid over
 * such pictures and add up the points. Each test plays the animation two frames at a time and
 * keeps the worst value with the frame it came from. Failures are reported after the last frame,
 * so that one run names them together.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Maths.h"
#include "engine/desktop/Image.h"
#include "menus/IntroMasterScript.h"
#include "shell/GameAreas.h"
#include "support/Playground.h"

namespace tumbrix {
namespace {

using engine::Vec2;
using Strip = IntroLevelSelectItemScript;

/// Where a picture would stand if a sprite showed it, and how solid it is at a point of the world.
class Placed {
public:
    // Takes a snapshot of the sprite, so a moving sprite needs a new Placed for each frame. The
    // picture is held by reference and has to outlive it.
    Placed(const engine::Sprite& pSprite, const engine::Picture& pPicture)
        : mPicture(pPicture),
          mCentre(pSprite.position()),
          mSize{pPicture.size.x * pSprite.scale().x, pPicture.size.y * pSprite.scale().y},
          mAxis{engine::cosineOfDegrees(pSprite.rotation()), engine::sineOfDegrees(pSprite.rotation())} {}

    /// 0 outside the picture.
    int alphaAt(Vec2 pPoint) const {
        const Vec2 offset = pPoint - mCentre;
        // Projects the point on the picture's own axes, where 0 to 1 runs from left to right and
        // from top to bottom. The second is subtracted because the world's y grows upwards and
        // texture rows grow downwards. For an unrotated picture of 2 by 2 round the origin, the
        // point (0.5, 0.5) gives across = 0.75 and down = 0.25.
        const float across = dot(offset, mAxis) / mSize.x + 0.5f;
        const float down = 0.5f - dot(offset, Vec2{-mAxis.y, mAxis.x}) / mSize.y;
        // The upper limits are left out, so that a point on the far edge does not read the column
        // or row after the picture's region, which may belong to a neighbour in the same texture.
        if (across < 0 || across >= 1 || down < 0 || down >= 1) return 0;
        const auto [min, max] = mPicture.region;
        const engine::Image& texture = imageOf(*mPicture.texture);
        const auto x = static_cast<int>(std::lerp(min.x, max.x, across));
        const auto y = static_cast<int>(std::lerp(min.y, max.y, down));
        return texture.at(x, y)[engine::Image::ALPHA];
    }

    /// A square round every point that the picture can show.
    engine::Rect bounds() const {
        // Half the diagonal is the farthest that a corner can be from the centre at any rotation.
        // A picture of 3 by 4 gives a reach of 2.5 and a square with sides of 5.
        const float reach = std::hypot(mSize.x, mSize.y) / 2;
        return engine::Rect::around(mCentre, {2 * reach, 2 * reach});
    }

private:
    // Shared by all Placed objects, because alphaAt() runs for every grid point and must not read
    // the PNG again. A std::map keeps its elements in place as it grows, so references handed out
    // earlier stay valid.
    static const engine::Image& imageOf(const engine::Texture& pTexture) {
        static std::map<std::filesystem::path, engine::Image> loaded;
        if (!loaded.contains(pTexture.file))
            loaded.emplace(pTexture.file, engine::Image::loadPng(pTexture.file));
        return loaded.at(pTexture.file);
    }

    const engine::Picture& mPicture;
    Vec2 mCentre;
    // Negative along an axis where the sprite's scale is, which mirrors the lookup in alphaAt().
    // The hypot() in bounds() drops the sign.
    Vec2 mSize;
    Vec2 mAxis;
};

// The sprite must be showing a picture.
Placed placed(const engine::Sprite& pSprite) { return {pSprite, *pSprite.picture()}; }

/// Faint enough to pass for the edge of a shape's smoothing.
constexpr int FAINT = 64;
/// The share of a star that a number may hide.
constexpr float MOST_OF_A_STAR_COVERED = 0.4f;
/// About a pixel of a large phone's screen.
constexpr float GRAIN = 0.01f;

/// How much of the world `pFront` and `pBack` both show, in square units.
float overlap(const Placed& pFront, const Placed& pBack) {
    // Walks just the part that both squares share. Where they do not meet, the loops do not run
    // and the area stays 0.
    const engine::Rect a = pFront.bounds();
    const engine::Rect b = pBack.bounds();
    float area = 0;
    for (float y = std::max(a.min.y, b.min.y); y < std::min(a.max.y, b.max.y); y += GRAIN) {
        for (float x = std::max(a.min.x, b.min.x); x < std::min(a.max.x, b.max.x); x += GRAIN) {
            // Each point solid in both pictures stands for one grid cell of 0.01 * 0.01, so 50
            // such points make 0.005 square units.
            if (pFront.alphaAt({x, y}) > FAINT && pBack.alphaAt({x, y}) > FAINT) area += GRAIN * GRAIN;
        }
    }
    return area;
}

class IntroPictures : public testing::TestWithParam<engine::PixelSize> {
protected:
    Driver& begin() {
        DriverOptions options;
        options.size = GetParam();
        options.adverts = false;
        return mWorld.start(options);
    }

    Playground mWorld;
};

TEST_P(IntroPictures, NoPieceOfTheTitleCoversAnotherAsItAppearsCyclesAndLeaves) {
    Driver& game = begin();
    game.wait(1);
    const auto pieces = game.scene().findAll<IntroTitlePiece>();
    // The pieces are named below by their index in TITLE_PIECES, so both lists must have the same
    // length.
    ASSERT_EQ(pieces.size(), TITLE_PIECES.size());

    // The most that each pair shows in the same place, and when.
    std::map<std::string, std::pair<float, int>> touching;
    const auto look = [&] {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                if (!pieces[i]->isActive() || !pieces[j]->isActive()) continue;
                const float area = overlap(placed(pieces[i]->sprite()), placed(pieces[j]->sprite()));
                const std::string pair =
                    fmt::format("{} and {}", TITLE_PIECES[i].templateName, TITLE_PIECES[j].templateName);
                // The test for 0 comes first because touching[pair] creates an entry when it is
                // looked up, and each entry becomes a failure at the end.
                if (area > 0 && area > touching[pair].first) touching[pair] = {area, game.framesRun()};
            }
        }
    };
    // Appearing, then a whole cycle and the first step of the next, which turns where appearing ended.
    constexpr int FRAMES = 60 * (1 + 7 + 1);
    // 540 frames in steps of two make 270 looks.
    for (int frame = 0; frame < FRAMES; frame += 2) {
        game.wait(2);
        look();
    }
    // Starting a level makes the title leave, which the next 35 looks follow.
    game.tap(game.scene()
                 .findAll<OtherOptionItemScript>()[OtherOptionItemScript::PLAY_CURRENT_LEVEL]
                 ->sprite()
                 .position());
    for (int frame = 0; frame < 70; frame += 2) {
        game.wait(2);
        look();
    }
    // Shows that the looks went on until the piece had gone, and did not stop halfway through its
    // leaving.
    EXPECT_FALSE(pieces.front()->isActive()) << "the title has left";
    for (const auto& [pair, worst] : touching)
        ADD_FAILURE() << pair << " share " << worst.first << " square units at frame " << worst.second;
}

TEST_P(IntroPictures, EveryLevelNumberStaysOnItsBadgeAndOffItsStarsThroughAWholePulse) {
    Driver& game = begin();
    game.wait(70);
    const auto items = game.scene().findAll<Strip>();
    engine::Resources& resources = game.scene().resources();
    // Badge and stars are placed once, as they stand after 70 frames. The pictures are named here
    // and not taken from the sprites, so the measurement does not depend on the stars that the
    // selected level has.
    const Placed badge(items[Strip::CUR_LEVEL_PLACEHOLDER]->sprite(), resources.picture("intro/open"));
    const Placed stars(items[Strip::CUR_LEVEL_LOW_LAYER]->sprite(), resources.picture("intro/stars3"));
    // A reference, so that it follows the sprite as it pulses.
    const engine::Sprite& number = items[Strip::CUR_LEVEL_OVERLAY]->sprite();

    // Of each number, the most that leaves the badge, and the most that covers any one star, and when.
    struct Worst {
        float outside = 0;
        int outsideAt = 0;
        float onAStar = 0;
        int onAStarAt = 0;
    };
    // Indexed by the level number itself, hence one element more than LAST_LEVEL.
    std::array<Worst, LAST_LEVEL + 1> worst{};
    const Vec2 starsCentre = items[Strip::CUR_LEVEL_LOW_LAYER]->sprite().position();
    const float third = items[Strip::CUR_LEVEL_LOW_LAYER]->sprite().scale().x / 6;
    const auto starOf = [&](Vec2 pPoint) {
        // The centre of the row gives 1.5 and so star 1, one third to the left gives 0.5 and star
        // 0, one third to the right 2.5 and star 2. The clamp keeps points at the outer ends with
        // the outer stars.
        return std::clamp(static_cast<int>((pPoint.x - starsCentre.x) / third + 1.5f), 0, 2);
    };
    // The solid area of each star, needed before the frames run because it turns covered area into
    // a share.
    std::array<float, 3> starArea{};
    const engine::Rect starBounds = stars.bounds();
    for (float y = starBounds.min.y; y < starBounds.max.y; y += GRAIN) {
        for (float x = starBounds.min.x; x < starBounds.max.x; x += GRAIN) {
            if (stars.alphaAt({x, y}) > FAINT) starArea[starOf({x, y})] += GRAIN * GRAIN;
        }
    }
    for (int frame = 0; frame < 5 * 60; frame += 2) {
        game.wait(2);
        for (int level = FIRST_LEVEL; level <= LAST_LEVEL; ++level) {
            // Puts each number's picture in turn on the one moving sprite, so a single pulse tests
            // all levels and not just the selected one.
            const Placed shown(number, resources.picture(fmt::format("intro/number{}", level)));
            const engine::Rect bounds = shown.bounds();
            float outside = 0;
            std::array<float, 3> onStar{};
            for (float y = bounds.min.y; y < bounds.max.y; y += GRAIN) {
                for (float x = bounds.min.x; x < bounds.max.x; x += GRAIN) {
                    if (shown.alphaAt({x, y}) <= FAINT) continue;
                    if (badge.alphaAt({x, y}) <= FAINT) outside += GRAIN * GRAIN;
                    if (stars.alphaAt({x, y}) > FAINT) {
                        const int star = starOf({x, y});
                        // With a star of 0.5 square units, each covered point adds 0.0001 / 0.5 =
                        // 0.0002, and 2000 points reach the limit of 0.4.
                        onStar[star] += GRAIN * GRAIN / starArea[star];
                    }
                }
            }
            Worst& mostOf = worst[level];
            // The two maxima are kept apart, since they may fall in different frames: this one
            // carries the star values over unchanged.
            if (outside > mostOf.outside)
                mostOf = {outside, game.framesRun(), mostOf.onAStar, mostOf.onAStarAt};
            // The most covered star counts, not the sum of the three.
            const float onAStar = *std::ranges::max_element(onStar);
            if (onAStar > mostOf.onAStar) {
                mostOf.onAStar = onAStar;
                mostOf.onAStarAt = game.framesRun();
            }
        }
    }
    for (int level = FIRST_LEVEL; level <= LAST_LEVEL; ++level) {
        SCOPED_TRACE(fmt::format("number {}", level));
        // A limit of 0 means that one solid grid point off the badge is enough to fail.
        EXPECT_LE(worst[level].outside, 0.0f) << "off the badge at frame " << worst[level].outsideAt;
        // As it turns over, a number passes over the stars, but each of them always shows most of itself.
        EXPECT_LE(worst[level].onAStar, MOST_OF_A_STAR_COVERED) << "at frame " << worst[level].onAStarAt;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, IntroPictures,
                         testing::Values(engine::PixelSize{1080, 1920}, engine::PixelSize{1600, 1000}),
                         [](const auto& pInfo) {
                             return fmt::format("{}x{}", pInfo.param.width, pInfo.param.height);
                         });

}  // namespace
}  // namespace tumbrix
