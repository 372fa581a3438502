#pragma once

#include <algorithm>

#include "engine/Object.h"

namespace tumbrix {

/// Fits the view to the screen. Distances are in map units from the centre of the screen, y upward. The
/// physical screen is all there is; the visible screen is the playfield, between the edge masks.
class CameraPlacement final : public engine::Object, public engine::SingleInstance<CameraPlacement> {
public:
    static constexpr float DESIRED_WIDTH_OF_VISIBLE_SCREEN_MAP_UNITS = 10;
    static constexpr float REQUIRED_HEIGHT_OF_SCREEN_MAP_UNITS = 14;

    explicit CameraPlacement(const engine::Spawn& pSpawn);

    void revalidateScreenSize();

    float getPhysicalViewHeightUnits() const { return 2 * viewportHeightHalf_InUnits; }
    float getPhysicalViewWidthUnits() const { return 2 * viewportWidthHalf_InUnits; }
    float getPhysicalScreenTopYDistFromCentre() const { return viewportHeightHalf_InUnits; }
    float getPhysicalScreenBottomYDistFromCentre() const { return -viewportHeightHalf_InUnits; }
    float getPhysicalScreenRightXDistFromCentre() const { return viewportWidthHalf_InUnits; }
    float getPhysicalScreenLeftXDistFromCentre() const { return -viewportWidthHalf_InUnits; }

    float getVisibleScreenRightXDistFromCentre() const {
        return std::min(viewportWidthHalf_InUnits, DESIRED_WIDTH_OF_VISIBLE_SCREEN_MAP_UNITS / 2);
    }
    float getVisibleScreenLeftXDistFromCentre() const { return -getVisibleScreenRightXDistFromCentre(); }
    float getEdgeMaskUnitWidthPerSide() const {
        return viewportWidthHalf_InUnits - getVisibleScreenRightXDistFromCentre();
    }
    bool areEdgeMasksRequired() const { return getEdgeMaskUnitWidthPerSide() > 0; }

    /// Where a touch is. Pixels count from the bottom left.
    engine::Vec2 toScreenUnits(engine::Vec2 pPixel) const;
    engine::Vec2 toPixel(engine::Vec2 pScreenUnits) const;

private:
    void onAfterFrame() override { revalidateScreenSize(); }
    void askForUprightWindow();

    float viewportHeightHalf_InUnits = REQUIRED_HEIGHT_OF_SCREEN_MAP_UNITS / 2;
    float viewportWidthHalf_InUnits = 0;
    engine::PixelSize mLastKnownSize{-1, -1};
};

inline const CameraPlacement& screen() { return *CameraPlacement::Instance; }

}  // namespace tumbrix
