/*
 * Shows one map cell through a reusable sprite. The picture array must be supplied before the
 * first update, and assigning a cell forces that update to set the picture.
 */
#include "levelmap/SingleMapTileScript.h"

namespace tumbrix {

void SingleMapTileScript::AssignToActualMapTile(MapCell pCell) {
    mCell = pCell;
    renderImageSpriteNum = tile::EMPTY_TILE;  // Never shown, so whatever comes first is pushed.
    setActive(true);
}

void SingleMapTileScript::VisibleTileUpdate(engine::Vec2 pPosition, float pMasterAlpha,
                                            TileRef pTileImageRef) {
    mSprite.setPosition(pPosition);
    // The position is set on each update, but the picture and size only when the image or the fade
    // has changed.
    if (pTileImageRef != renderImageSpriteNum || pMasterAlpha != mSprite.colour().alpha)
        SetAnimFrame(pTileImageRef, pMasterAlpha);
}

void SingleMapTileScript::SetAnimFrame(TileRef pTileImageRef, float pAlpha) {
    renderImageSpriteNum = pTileImageRef;
    mSprite.setPicture((*mCurSpriteArray)[pTileImageRef]);
    mSprite.setAlpha(pAlpha);
    // A negative size flips the picture. At an alpha of 0.5, a tile mirrored left to right is -0.5
    // wide and 0.5 high.
    mSprite.setSize({TileConstants::IsTileHMirrored(pTileImageRef) ? -pAlpha : pAlpha,
                     TileConstants::IsTileVMirrored(pTileImageRef) ? -pAlpha : pAlpha});
}

}  // namespace tumbrix
