#pragma once

#include "engine/DrawList.h"

namespace engine {

/// A picture placed in the world. This is also the render cache: a value that has not changed is not pushed,
/// and the corners are only worked out again after one that has.
class Sprite {
public:
    explicit Sprite(int pLayer) : mLayer(pLayer) {}

    void setPicture(const Picture* pPicture) { push(mPicture, pPicture); }
    void setPosition(Vec2 pPosition) { push(mPosition, pPosition); }
    /// A negative factor flips the picture.
    void setScale(Vec2 pScale) { push(mScale, pScale); }
    void setScale(float pScale) { setScale({pScale, pScale}); }
    /// Stretches the current picture to `pSize` world units.
    void setSize(Vec2 pSize) { setScale({pSize.x / mPicture->size.x, pSize.y / mPicture->size.y}); }
    /// Anticlockwise.
    void setRotation(float pDegrees) { push(mRotation, pDegrees); }
    void setColour(Colour pColour) { mColour = pColour; }
    void setAlpha(float pAlpha) { mColour.alpha = pAlpha; }
    /// Within a layer, a higher order is drawn in front.
    void setOrder(int pOrder) { mOrder = pOrder; }

    const Picture* picture() const { return mPicture; }
    Vec2 position() const { return mPosition; }
    Vec2 scale() const { return mScale; }
    Vec2 size() const { return {mPicture->size.x * mScale.x, mPicture->size.y * mScale.y}; }
    float rotation() const { return mRotation; }
    Colour colour() const { return mColour; }
    int layer() const { return mLayer; }
    int order() const { return mOrder; }

    /// In world units. The sprite must have a picture.
    const Corners& corners() const {
        if (mCornersAreStale) mCorners = cornersOf(mPosition, size(), mRotation);
        mCornersAreStale = false;
        return mCorners;
    }

private:
    template <typename Value>
    void push(Value& pHeld, const Value& pNew) {
        if (pHeld == pNew) return;
        pHeld = pNew;
        mCornersAreStale = true;
    }

    const Picture* mPicture = nullptr;
    Vec2 mPosition;
    Vec2 mScale{1, 1};
    float mRotation = 0;
    Colour mColour;
    int mLayer;
    int mOrder = 0;
    mutable Corners mCorners;
    mutable bool mCornersAreStale = true;
};

}  // namespace engine
