/*
 * Checks that the tiles chosen for a sketched ground agree with the edges the game collides with.
 * The piece table is first compared with the collision table, reference by reference; then whole
 * grids go through `tileGround`, a random one against rules worked out here and small drawn ones
 * against expected tiles and faults. Row 0 is the bottom row throughout, though the sketches are
 * written top row first.
 */
#include <set>

#include <gmock/gmock.h>

#include "ball/MapTileCollideScript.h"
#include "engine/Random.h"
#include "levels/GroundPieces.h"
#include "levels/GroundTiler.h"
#include "levels/Scenery.h"
#include "tools/GroundSketch.h"

namespace levels {
namespace {

using namespace tumbrix;
using namespace tumbrix::tile;
using engine::Vec2;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// An edge counts in either direction, since the two tables need not run round a shape the same
// way. The collision table is built once and kept for later calls.
bool hasEdge(TileRef pRef, Vec2 pStart, Vec2 pEnd, CollisionType pType) {
    static const MapTileCollideScript TABLE;
    return std::ranges::any_of(TABLE.edgesOf(pRef), [&](const CollisionEdge& edge) {
        return edge.type == pType &&
               ((edge.start == pStart && edge.end == pEnd) || (edge.start == pEnd && edge.end == pStart));
    });
}

TEST(GroundPieces, EachGroundReferenceCollidesOnJustItsExposedFaces) {
    const MapTileCollideScript table;
    // A multiset, so that a reference listed twice among the pieces shows up as a count of 2
    // below.
    std::multiset<TileRef> refs;
    for (const auto& [ref, around] : groundPieces()) {
        refs.insert(ref);
        std::size_t exposed = 0;
        for (const Face& face : around.facesOf(0, 0)) {
            if (!face.exposed) continue;
            ++exposed;
            const bool isGrass = around.at(0, 0).grass && face.looksUp();
            EXPECT_TRUE(hasEdge(ref, face.start, face.end, isGrass ? COLLISON_GRASS : COLLISON_SOIL)) << ref;
        }
        // Every exposed face has found its edge by now, so equal numbers mean that the reference
        // has no edge beyond those.
        EXPECT_EQ(exposed, table.edgesOf(ref).size()) << ref;
    }
    for (TileRef ref = 0; ref < MAX_DEFINED; ++ref) {
        // Ground references lie in two ranges, from `SOIL_SOLID` up to but excluding
        // `BUSH_0_1PART_LF`, and above `BALL_BOWLING`. Each must occur once among the pieces, and
        // other references not at all.
        const bool isGround = (ref >= SOIL_SOLID && ref < BUSH_0_1PART_LF) || ref > BALL_BOWLING;
        EXPECT_EQ(refs.count(ref), isGround ? 1U : 0U) << ref;
    }
}

TEST(GroundTiler, GivesEveryExposedFaceOfABlockAnEdgeAcrossTheSeamToo) {
    constexpr int SIZE = 40;
    engine::Random random(1);
    GroundGrid ground(SIZE, std::vector<Ground>(SIZE));
    for (auto& row : ground) {
        // Two of the four glyphs are dots, so about half the cells come out as dots and blocks
        // meet in many combinations.
        for (Ground& cell : row) cell = *groundOf("..#="[random.below(4)]);
    }
    const auto isAir = [&](int column, int row) {
        // Columns wrap, so column -1 reads column 39 and the seam is tested like any other place.
        // Rows beyond the grid do not count as air, which leaves the outer faces of the top and
        // bottom rows closed.
        return row >= 0 && row < SIZE && ground[row][(column + SIZE) % SIZE].shape == GroundShape::AIR;
    };

    const Tiling tiling = tileGround(ground);

    std::size_t loneBareBlocks = 0;
    for (int row = 0; row < SIZE; ++row) {
        for (int column = 0; column < SIZE; ++column) {
            const TileRef ref = tiling.tiles[row][column];
            // Listed as top, right, bottom, left, to match the sides of the block's outline in the
            // loop below.
            const std::array open{isAir(column, row + 1), isAir(column + 1, row), isAir(column, row - 1),
                                  isAir(column - 1, row)};
            const bool isGrass = ground[row][column].grass;
            if (isAir(column, row)) {
                EXPECT_EQ(ref, EMPTY_TILE);
            } else if (std::ranges::count(open, true) == 4) {
                // A block with air on all four sides has a tile only if it is grass. A bare one
                // stays empty and must be reported as a fault.
                EXPECT_EQ(ref, isGrass ? GRASS_FLAT_ON_FLOAT : EMPTY_TILE);
                loneBareBlocks += isGrass ? 0 : 1;
            } else if (ref != EMPTY_TILE) {
                const std::vector<Vec2>& corners = outlineOf(GroundShape::BLOCK);
                for (int side = 0; side < 4; ++side) {
                    // Only the top of a grass block collides as grass; its other sides are soil.
                    const CollisionType type = side == 0 && isGrass ? COLLISON_GRASS : COLLISON_SOIL;
                    EXPECT_EQ(hasEdge(ref, corners[side], corners[(side + 1) % 4], type), open[side])
                        << column << ", " << row;
                }
            } else {
                ADD_FAILURE() << "no tile at " << column << ", " << row;
            }
        }
    }
    // Makes sure that the random grid held the special case at all. The next check then allows no
    // faults besides those.
    EXPECT_GT(loneBareBlocks, 0U);
    EXPECT_EQ(tiling.faults.size(), loneBareBlocks);
}

TEST(GroundTiler, CarriesTurfAndRimUnderSlopesAndAroundCorners) {
    const Tiling tiling = tileGround(gridOf({
        "..........",
        ".R=CD..##.",
        "=====###=#",
    }));
    EXPECT_THAT(tiling.faults, testing::IsEmpty());
    // This is the bottom row. Cell 8 is drawn as grass but has a block on top of it, so a soil
    // corner is expected there, while cells 1 and 4 keep grass under the slopes `R` and `D`.
    EXPECT_THAT(tiling.tiles[0],
                ElementsAre(GRASS_FLAT_END_LF_INSOIL, GRASS_45_LF_JOIN, testing::_, testing::_,
                            GRASS_30_RT_END_IN_SOIL, SOIL_EDGE_TOP, SOIL_EDGE_TOP, SOIL_INNER_TOP_LF,
                            SOIL_INNER_TOP_RT, SOIL_EDGE_TOP));
}

TEST(GroundTiler, ReportsTheCellsThatNoTileSuits) {
    const Tiling tiling = tileGround(gridOf({
        ".......",
        ".r#.R=.",
        "..#.==.",
        "..#....",
    }));
    // The fields are column, row from the bottom, and message. The first fault is the grass under
    // the slope `R`, the second the slope `r`, which has air beneath it.
    EXPECT_THAT(tiling.faults,
                ElementsAre(FieldsAre(4, 1, HasSubstr("turf")), FieldsAre(1, 2, HasSubstr("exposed"))));
}

TEST(GroundTiler, ScattersTuftsOnlyOverGrassAndOverNothingElse) {
    const GroundGrid ground = gridOf({std::string(30, '.'), std::string(20, '=') + std::string(10, '#')});
    TileGrid tiles = tileGround(ground).tiles;
    // The upper row now has three stretches of ten: occupied cells over grass, free cells over
    // grass, and free cells over bare soil. Only the middle one may receive tufts.
    std::fill_n(tiles[1].begin(), 10, BOMB);

    scatterTufts(ground, tiles);

    const std::span row(tiles[1]);
    EXPECT_THAT(row.first(10), testing::Each(BOMB));
    EXPECT_THAT(row.subspan(10, 10), testing::Contains(testing::AnyOf(BUSH_0_1PART_LF, BUSH_0_1PART_RT)));
    EXPECT_THAT(row.last(10), testing::Each(EMPTY_TILE));
}

TEST(Scenery, MirroredPartsSwapSides) {
    EXPECT_EQ(BIG_TREE.partAt(0, 3, false), BIGTREE_PART1_FD);
    EXPECT_EQ(BIG_TREE.partAt(0, 0, true), BIGTREE_PART8_BK);
}

}  // namespace
}  // namespace levels
