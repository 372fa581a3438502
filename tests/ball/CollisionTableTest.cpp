/*
 * Pins down the collision table of the map tiles: first its overall size, then single edges picked
 * from shapes in different directions. The totals reveal a shape or edge that is lost or added,
 * the samples one that is turned wrongly.
 */
#include <gtest/gtest.h>

#include "ball/MapTileCollideScript.h"

namespace tumbrix {
namespace {

TEST(CollisionTable, HasEveryShapeAndEdge) {
    const MapTileCollideScript table;
    int shapes = 0;
    std::size_t edges = 0;
    // Starts at -1 and includes MAX_DEFINED; edges are also asked of tiles that have no shape.
    for (TileRef ref = -1; ref <= tile::MAX_DEFINED; ++ref) {
        shapes += table.doesTileHaveCollisionMesh(ref) ? 1 : 0;
        edges += table.edgesOf(ref).size();
    }
    EXPECT_EQ(shapes, 201);
    EXPECT_EQ(edges, 667U);
}

TEST(CollisionTable, TurnsSharedShapesAndKeepsTheirIrregularRows) {
    struct Case {
        TileRef ref;
        std::size_t index;
        CollisionEdge edge;
    };
    // A normal need not be perpendicular to its edge: the first case rises at 45 degrees, yet its
    // normal is (-0.24, 0.97) and not (-0.71, 0.71). Cases that give no normal expect the member's
    // default.
    const Case cases[] = {
        {tile::GRASS_45_LF_MAIN,
         0,
         {{-0.5f, -0.5f}, {0.5f, 0.5f}, COLLISON_GRASS, {-0.2425356f, 0.9701425f}}},
        {tile::SPIKE_UP_7, 1, {{-0.3f, -0.3f}, {0.3f, -0.3f}, COLLISON_SPIKE}},
        {tile::SPIKE_RT_3, 0, {{-0.5f, 0.3f}, {-0.2f, 0.3f}, COLLISON_SOIL, {0, 1}}},
        {tile::SPIKE_LF_1, 2, {{-0.3f, 0.3f}, {-0.3f, -0.3f}, COLLISON_SPIKE}},
        {tile::SPIKE_DN_2, 4, {{-0.3f, -0.1f}, {-0.3f, 0.5f}, COLLISON_SOIL, {-1, 0}}},
        {tile::ELECTRODE_LF_POWERED_ON,
         5,
         {{0, -0.1f}, {-0.1f, -0.25f}, COLLISON_SOIL, {-0.4472136f, -0.8944272f}}},
        {tile::ELECTRODE_RT_RED,
         0,
         {{0.5f, -0.35f}, {0.1f, -0.25f}, COLLISON_SOIL, {-0.2425356f, -0.9701425f}}},
        {tile::SPRING_LF_EXTENDED,
         1,
         {{0.1f, -0.35f}, {0.1f, 0.35f}, COLLISON_SPRING, {-0.8944272f, 0.4472136f}}},
        {tile::SPRING_RT_MIDDLE, 0, {{-0.5f, -0.35f}, {-0.1f, -0.35f}, COLLISON_SOIL, {0, -1}}},
        {tile::STAR_RED, 7, {{0.2f, -0.15f}, {-0.45f, 0.15f}, COLLISON_STAR_RED}},
    };
    const MapTileCollideScript table;
    for (const auto& [ref, index, expected] : cases) {
        const CollisionEdge& edge = table.edgesOf(ref)[index];
        // Ends and type must match exactly; only the normal, given to seven places, has a
        // tolerance.
        EXPECT_TRUE(edge.start == expected.start && edge.end == expected.end && edge.type == expected.type)
            << ref;
        EXPECT_LT(length(edge.normal - expected.normal), 1e-6f) << ref;
    }
}

}  // namespace
}  // namespace tumbrix
