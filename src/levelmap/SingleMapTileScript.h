#pragma once

#include "engine/Object.h"
#include "levelmap/MapState.h"

namespace tumbrix {

/// A pooled sprite that shows one map cell at a time.
class SingleMapTileScript final : public engine::SpriteObject {
public:
    explicit SingleMapTileScript(const engine::Spawn& pSpawn) : SpriteObject(pSpawn) { DisableTile(); }

    void ReceiveSpriteArrayRef(const engine::Pictures& pArray) { mCurSpriteArray = &pArray; }

    void AssignToActualMapTile(MapCell pCell);
    /// Shows an image that is not blank. The map's fade sets both its opacity and its size.
    void VisibleTileUpdate(engine::Vec2 pPosition, float pMasterAlpha, TileRef pTileImageRef);
    void DisableTile() { setActive(false); }

    bool IsTileActiveAndOnScreen() const { return isActive(); }
    int GetMapColumn() const { return mCell.column; }
    int GetMapRow() const { return mCell.row; }

private:
    void SetAnimFrame(TileRef pTileImageRef, float pAlpha);

    const engine::Pictures* mCurSpriteArray = nullptr;
    MapCell mCell;
    TileRef renderImageSpriteNum = tile::EMPTY_TILE;
};

}  // namespace tumbrix
