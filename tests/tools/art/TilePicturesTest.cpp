/*
 * Compares the baked tile sheets with the collision table and tiles with their neighbours. Tiles
 * turns a point in a tile into a pixel of the sheet, undoing any mirroring, and the tests sample
 * through it: ground is outlined where its edges lie, hazards are as large as their edges, and
 * joining tiles agree in colour along their shared side. Points are in tile widths from the centre
 * with y upward, as the collision edges are, so the two compare without conversion.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "art/Bitmap.h"
#include "ball/MapTileCollideScript.h"
#include "engine/Resources.h"
#include "levels/GroundPieces.h"
#include "tools/GroundSketch.h"

namespace art {
namespace {

using namespace tumbrix;
using namespace tumbrix::tile;
using engine::Vec2;

/// A baked sheet of tiles, seen as the game draws them.
class Tiles {
public:
    explicit Tiles(const std::string& pSheet)
        : mSheet(pSheet),
          mTexture(Bitmap::load(fmt::format("{}/Pictures/{}.png", TEST_RESOURCES_DIR, pSheet))) {}

    /// From the tile's centre, y upward. Clear outside the tile.
    Pixel at(TileRef pRef, Vec2 pPoint) {
        // Past the region the sheet holds other pixels, which are no part of this tile.
        if (std::abs(pPoint.x) >= 0.5f || std::abs(pPoint.y) >= 0.5f) return {};
        const auto [low, high] = mResources.picture(fmt::format("{}/{}", mSheet, pRef)).region;
        // A mirrored ref is sampled from the opposite side. With a region 64 wide starting at 10,
        // x = 0.25 reads 10 + 0.75 * 64 = 58, or 26 when mirrored.
        const float x = TileConstants::IsTileHMirrored(pRef) ? -pPoint.x : pPoint.x;
        const float y = TileConstants::IsTileVMirrored(pRef) ? -pPoint.y : pPoint.y;
        // Bitmap rows run downward, so y is subtracted: y = 0.25 lands a quarter of the way down.
        return mTexture.at(static_cast<int>(std::lerp(low.x, high.x, 0.5f + x)),
                           static_cast<int>(std::lerp(low.y, high.y, 0.5f - y)));
    }

    /// The share of a tile's right or top side along which the next tile shows a plainly different colour.
    float brokenShare(TileRef pRef, Vec2 pTowards, TileRef pNext) {
        constexpr int SAMPLES = 100;
        int broken = 0;
        for (int i = 0; i < SAMPLES; ++i) {
            // Swapping the parts of pTowards gives the direction along the side, which works for
            // RIGHTWARD and UPWARD. The points run from -0.495 to 0.495, so the very corners are
            // left out.
            const Vec2 along =
                Vec2{pTowards.y, pTowards.x} * ((static_cast<float>(i) + 0.5f) / SAMPLES - 0.5f);
            const Pixel a = at(pRef, along + pTowards * 0.499f);
            const Pixel b = at(pNext, along - pTowards * 0.499f);
            // Weighting by alpha makes clear pixels equal whatever their colour. Two opaque pixels
            // count as different when a channel is more than 40 apart.
            const int step = std::max({std::abs(a.r * a.a - b.r * b.a), std::abs(a.g * a.a - b.g * b.a),
                                       std::abs(a.b * a.a - b.b * b.a)});
            broken += step > 40 * 255 ? 1 : 0;
        }
        return static_cast<float>(broken) / SAMPLES;
    }

private:
    engine::Resources mResources{TEST_RESOURCES_DIR};
    std::string mSheet;
    Bitmap mTexture;
};

constexpr Vec2 RIGHTWARD{1, 0};
constexpr Vec2 UPWARD{0, 1};
/// Not zero, because a line that crosses a border aslant also differs from one pixel to the next.
constexpr float MOST_BROKEN = 0.15f;

bool isInk(Pixel pPixel) { return pPixel.a > 200 && std::max({pPixel.r, pPixel.g, pPixel.b}) < 90; }
bool isGreen(Pixel pPixel) { return pPixel.g > std::max(pPixel.r, pPixel.b); }

/// Square to the edge, which its bounce normal need not be.
Vec2 outwardOf(const CollisionEdge& pEdge) {
    // The edge turned by a quarter, with its sign taken from the bounce normal. An edge from
    // (-0.5, 0.5) to (0.5, 0.5) whose normal points up gives (0, 1).
    const Vec2 across = normalised(Vec2{pEdge.start.y - pEdge.end.y, pEdge.end.x - pEdge.start.x});
    return dot(across, pEdge.normal) > 0 ? across : -across;
}

Vec2 middleOf(const CollisionEdge& pEdge) { return (pEdge.start + pEdge.end) / 2; }

class ThemePictures : public testing::TestWithParam<const char*> {
protected:
    Tiles mTiles{GetParam()};
};

TEST_P(ThemePictures, GroundIsOutlinedWhereItCollidesAndGreenWhereItIsGrass) {
    const MapTileCollideScript table;
    for (const levels::GroundPiece& piece : levels::groundPieces()) {
        SCOPED_TRACE(piece.ref);
        for (const CollisionEdge& edge : table.edgesOf(piece.ref)) {
            const Vec2 outward = outwardOf(edge);
            // Tufts grow on the lower part of a slope, and corners are rounded.
            const Vec2 high = edge.start.y > edge.end.y ? edge.start : edge.end;
            const bool isLong = length(edge.end - edge.start) >= 1;
            // On an edge of length 1 or more the point lies three quarters of the way to the
            // higher end: a slope from (-0.5, -0.5) to (0.5, 0.5) is sampled at (0.25, 0.25).
            const Vec2 point = isLong ? (middleOf(edge) + high) / 2 : middleOf(edge);

            // Just outside must be clear and just inside must be the ink line. On edges facing up,
            // 0.07 in is the surface behind that line. Where the edge is the tile's own border,
            // the outer point leaves the tile and reads as clear.
            EXPECT_EQ(mTiles.at(piece.ref, point + outward * 0.02f).a, 0);
            EXPECT_TRUE(isInk(mTiles.at(piece.ref, point - outward * 0.018f)));
            if (outward.y > 0) {
                EXPECT_EQ(isGreen(mTiles.at(piece.ref, point - outward * 0.07f)),
                          edge.type == COLLISON_GRASS);
            }
        }
    }
}

TEST_P(ThemePictures, NeighboursThatTheTilerChoosesJoin) {
    const levels::Tiling tiling = levels::tileGround(levels::gridOf({
        ".................",
        "..AB=CD....ab#cd.",
        ".R#####F..r#####f",
        "=#######==#######",
        "#################",
        "####34.12##p.q###",
        ".................",
    }));
    ASSERT_TRUE(tiling.faults.empty());
    const levels::TileGrid& tiles = tiling.tiles;
    // Rows count from the bottom, so row + 1 lies above. The top row is visited just as a
    // neighbour, which loses nothing because the sketch leaves it empty.
    for (std::size_t row = 0; row + 1 < tiles.size(); ++row) {
        for (std::size_t column = 0; column < tiles[row].size(); ++column) {
            const TileRef ref = tiles[row][column];
            // The right neighbour of the last column is the first, since the map closes on itself.
            for (const auto& [towards, next] :
                 {std::pair{RIGHTWARD, tiles[row][(column + 1) % tiles[row].size()]},
                  std::pair{UPWARD, tiles[row + 1][column]}}) {
                if (ref == EMPTY_TILE || next == EMPTY_TILE) continue;
                EXPECT_LT(mTiles.brokenShare(ref, towards, next), MOST_BROKEN) << ref << " and " << next;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemePictures, testing::Values("meadow", "canyon", "twilight"));

struct Bounds {
    // Starts inside out, so the first point sets all four sides. A picture without ink keeps these
    // values and fails the size test.
    Vec2 low{1, 1};
    Vec2 high{-1, -1};

    void add(Vec2 pPoint) {
        low = {std::min(low.x, pPoint.x), std::min(low.y, pPoint.y)};
        high = {std::max(high.x, pPoint.x), std::max(high.y, pPoint.y)};
    }
};

// Takes 100 samples each way, 0.01 apart, well below the slack allowed.
Bounds inkBoundsOf(Tiles& pTiles, TileRef pRef) {
    Bounds bounds;
    for (float y = -0.495f; y < 0.5f; y += 0.01f) {
        for (float x = -0.495f; x < 0.5f; x += 0.01f) {
            if (isInk(pTiles.at(pRef, {x, y}))) bounds.add({x, y});
        }
    }
    return bounds;
}

TEST(HazardPictures, EachIsAsLargeAsItCollidesAndFacesTheSameWay) {
    constexpr float SLACK = 0.09f;
    const MapTileCollideScript table;
    Tiles tiles("hazards");
    // A spring is at its collision shape only while it rests.
    std::vector<TileRef> refs{SPRING_UP_COMPRESSED, SPRING_DN_COMPRESSED, SPRING_LF_COMPRESSED,
                              SPRING_RT_COMPRESSED, COLLAPSER_STAGE_5};
    // Relies on these refs being consecutive, blank ones included.
    for (TileRef ref = SPIKE_UP_1; ref <= ELECTRIC_ARC_V4_BKMIR; ++ref) {
        if (!TileConstants::IsTileImageBlank(ref)) refs.push_back(ref);
    }
    for (const TileRef ref : refs) {
        Bounds shape;
        for (const CollisionEdge& edge : table.edgesOf(ref)) {
            shape.add(edge.start);
            shape.add(edge.end);
        }
        const Bounds ink = inkBoundsOf(tiles, ref);
        EXPECT_LT(length(ink.low - shape.low), SLACK) << ref;
        EXPECT_LT(length(ink.high - shape.high), SLACK) << ref;
    }
}

TEST(HazardPictures, CurrentsAndArcsJoinTheirNeighbours) {
    Tiles tiles("hazards");
    for (int frame = 0; frame < 16; ++frame) {
        // A current meets the same frame of itself or of its other parts, while the electrode
        // pictures are held against 16 arc pictures in turn.
        const struct {
            TileRef ref;
            Vec2 towards;
            TileRef next;
        } joins[] = {
            {WATERFALL_1PART_ANIM00 + frame, UPWARD, WATERFALL_1PART_ANIM00 + frame},
            {WATERFALL_3PART_LF_ANIM00 + frame, RIGHTWARD, WATERFALL_3PART_CT_ANIM00 + frame},
            {WATERFALL_3PART_CT_ANIM00 + frame, RIGHTWARD, WATERFALL_3PART_RT_ANIM00 + frame},
            {BUBBLES_00 + frame, RIGHTWARD, BUBBLES_00 + frame},
            {ELECTRODE_LF_POWERED_ON, RIGHTWARD, ELECTRIC_ARC_H1_FD + frame},
            {ELECTRIC_ARC_V1_FD + frame, UPWARD, ELECTRODE_DN_POWERED_ON},
        };
        for (const auto& [ref, towards, next] : joins) {
            EXPECT_LT(tiles.brokenShare(ref, towards, next), MOST_BROKEN) << ref << " and " << next;
        }
    }
}

// Every cell of a bubble column shows the same frame at once, so what touched an edge of the tile would be
// cut off where the column ends, beside rock or air.
TEST(HazardPictures, BubblesKeepInsideTheirTile) {
    constexpr int SAMPLES = 200;
    Tiles tiles("hazards");
    for (TileRef ref = BUBBLES_00; ref <= BUBBLES_15; ++ref) {
        int touching = 0;
        for (int i = 0; i < SAMPLES; ++i) {
            const float along = (static_cast<float>(i) + 0.5f) / SAMPLES - 0.5f;
            for (const Vec2 edge :
                 {Vec2{along, 0.499f}, Vec2{along, -0.499f}, Vec2{0.499f, along}, Vec2{-0.499f, along}}) {
                touching += tiles.at(ref, edge).a > 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(touching, 0) << ref;
    }
}

// Bubbles that kept to the middle of their tiles would make a column a stack of boxes.
TEST(HazardPictures, BubblesFillTheirTileAsFarUpAndDownAsInTheMiddle) {
    constexpr int BANDS = 16;
    constexpr int SAMPLES = 64;
    Tiles tiles("hazards");
    std::array<float, BANDS> shown{};
    for (TileRef ref = BUBBLES_00; ref <= BUBBLES_15; ++ref) {
        for (int y = 0; y < BANDS * 4; ++y) {
            for (int x = 0; x < SAMPLES; ++x) {
                const Vec2 point{(static_cast<float>(x) + 0.5f) / SAMPLES - 0.5f,
                                 (static_cast<float>(y) + 0.5f) / (BANDS * 4) - 0.5f};
                // Four sample rows go into one band, summed over all frames; band 0 is at the
                // bottom.
                shown[y / 4] += static_cast<float>(tiles.at(ref, point).a);
            }
        }
    }
    // The sixteenths next to the outermost ones, which a bubble can only just reach.
    const float bottom = (shown[1] + shown[2]) / 2;
    const float top = (shown[BANDS - 2] + shown[BANDS - 3]) / 2;
    // Bands 4 to 11, eight of them. The sum must start from 0.f, or accumulate would add in int.
    const float middle = std::accumulate(&shown[4], &shown[BANDS - 4], 0.f) / (BANDS - 8);
    EXPECT_GT(bottom, 0.6f * middle);
    EXPECT_GT(top, 0.6f * middle);
}

}  // namespace
}  // namespace art
