#include <gtest/gtest.h>

#include "ball/MapTileCollideScript.h"

namespace tumbrix {
namespace {

TEST(CollisionTable, HasEveryShapeAndEdge) {
    const MapTileCollideScript table;
    int shapes = 0;
    std::size_t edges = 0;
    for (TileRef ref = -1; ref <= tile::MAX_DEFINED; ++ref) {
        shapes += table.doesTileHaveCollisionMesh(ref) ? 1 : 0;
        edges += table.edgesOf(ref).size();
    }
    EXPECT_EQ(shapes, 201);
    EXPECT_EQ(edges, 667U);
}

}  // namespace
}  // namespace tumbrix
