#pragma once

#include <array>
#include <span>
#include <vector>

#include "ball/CollisionTypeScript.h"
#include "engine/Vec2.h"
#include "levelmap/TileConstants.h"

namespace tumbrix {

/// One straight edge of a tile, relative to the tile's centre, y upward.
struct CollisionEdge {
    engine::Vec2 start;
    engine::Vec2 end;
    CollisionType type = COLLISON_NONE;
    /// The way the ball leaves, at unit length. Not always square to the edge: floor slopes lean less than
    /// they look, so that they can be climbed. Mostly zero on an edge that does not reflect.
    engine::Vec2 normal{};
};

/// The collision shape of every tile image. All themes share it.
class MapTileCollideScript {
public:
    MapTileCollideScript();

    /// The edges in the order in which they are tested; none for a reference without geometry.
    std::span<const CollisionEdge> edgesOf(TileRef pTileRef) const {
        if (!TileConstants::isInCatalogue(pTileRef)) return {};
        return TILE_COLLIDE_BOUNDS[pTileRef];
    }

    bool doesTileHaveCollisionMesh(TileRef pTileRef) const { return !edgesOf(pTileRef).empty(); }

    /// -1 for a reference without geometry.
    int getTotalCollideEdgesForTile(TileRef pTileRef) const {
        return doesTileHaveCollisionMesh(pTileRef) ? static_cast<int>(edgesOf(pTileRef).size()) : -1;
    }

private:
    std::array<std::vector<CollisionEdge>, tile::MAX_DEFINED> TILE_COLLIDE_BOUNDS;
};

}  // namespace tumbrix
