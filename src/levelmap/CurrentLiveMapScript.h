#pragma once

#include "engine/Object.h"
#include "engine/Timer.h"
#include "levelmap/MapState.h"
#include "levelmap/TileWindow.h"
#include "shell/LifeCycle.h"

namespace tumbrix {

/// The map of the level being played: it loads it, fades it in and out, and keeps the view on the ball.
/// Viewport and virtual positions are the same thing: map units from the centre of the screen.
class CurrentLiveMapScript final : public engine::Object, public MapState, public LifeCycle {
public:
    /// How far above the ball the view is centred.
    static constexpr float RENDER_OFFSET_FROM_BALL_YP = 1.25f;

    explicit CurrentLiveMapScript(const engine::Spawn& pSpawn);

    void ResetToPassive();
    /// Answers the level's number, or, having logged why it cannot be played, -1.
    int ExtractSerializedMapIfAvailable(int pLevelNum);
    /// Puts the view on the entry, starts the hazards and begins to appear.
    void startLiveGameLevel();
    void StartAppearing(float pTimeToAppearFor);
    void StartDisappearing(float pTimeToDisappearFor);

    /// One frame, after the ball has moved.
    void ManualUpdate(engine::Vec2 pBallInMap);

    int getTheme() const { return mTheme; }
    int getSkyType() const { return mSkyType; }
    void setSkyType(int pType) { mSkyType = std::clamp(pType, 0, 15); }
    float getBtmClampYp() const;
    float getTopClampYp() const;

    /// These do not wrap.
    float getViewportXpOfMapColumnPos(float pColumnPos) const { return pColumnPos - mViewCentre.x; }
    float getViewportYpOfMapRowPos(float pRowPos) const { return pRowPos - mViewCentre.y; }
    float getVirtualXpOfMapColumnPos(float pColumnPos) const {
        return getViewportXpOfMapColumnPos(pColumnPos);
    }
    float getVirtualYpOfMapRowPos(float pRowPos) const { return getViewportYpOfMapRowPos(pRowPos); }
    engine::Vec2 toViewport(engine::Vec2 pInMap) const { return pInMap - mViewCentre; }
    engine::Vec2 getEntryTileTranslate() const { return toViewport(entryCell().centre()); }
    engine::Vec2 getExitTileCtrTranslate() const { return toViewport(exitCell().centre()); }
    /// The wrap is a single correction each way.
    float get_MapCoordFromVirtualXp(float pXp_virtual, bool pWrapIntoExisitingRange) const;
    float get_MapCoordFromVirtualYp(float pYp_virtual, bool pWrapIntoExisitingRange) const;

private:
    LevelData readLevel(int pLevelNum) const;
    void startFade(Stage pStage, float pSeconds);
    void advanceFade();
    void SetToFullyOnScreen() override;
    void SetToDisappearComplete() override;
    float fadeFactor() const;
    void centreViewAbove(engine::Vec2 pInMap);
    void rewardClimb(float pBallYpInMap);

    std::array<engine::Pictures, TileConstants::THEME_COUNT> mAvailableTiles;
    TileWindow mTiles;
    int mTheme = 0;
    int mSkyType = 0;
    engine::Vec2 mViewCentre;

    /// The fade in or out, of `totalTimeForAnimStep` seconds.
    engine::Timer<float> timeThroughAnimStep = engine::Timer<float>::lasting(1);
    bool updateHasBeenInvokedAtLeastOnce = false;

    bool mRewardLoopsActive = false;
    int mRewardLoopsTriggered = 0;
};

}  // namespace tumbrix
