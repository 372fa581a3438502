#pragma once

#include <array>

#include "shell/AnimatedPiece.h"

namespace tumbrix {

/// All that differs between the pieces of the title. Each keeps its place but for a few steps of the cycle,
/// in which it lies lower; it makes a full turn on the way down.
struct TitlePieceData {
    const char* templateName;
    engine::Vec2 position;
    float scale;
    int firstLowStep;
    int lastLowStep;
    float turnGoingDown;
    float turnAtFirstStep = 0;
};

inline constexpr TitlePieceData IntroTitleVantorScript{
    "IntroTitleVantor", {-2.15f, 4}, 1.6f, 5, 7, -360, 360};
inline constexpr TitlePieceData IntroTitleBScript{"IntroTitleB", {-2, 3}, 1.2f, 2, 3, -360};
inline constexpr TitlePieceData IntroTitleAScript{"IntroTitleA", {-1, 3}, 1.2f, 3, 4, 360};
inline constexpr TitlePieceData IntroTitleL1Script{"IntroTitleL1", {0, 3}, 1.2f, 4, 5, -360};
inline constexpr TitlePieceData IntroTitleL2Script{"IntroTitleL2", {1, 3}, 1.2f, 5, 6, 360};
inline constexpr TitlePieceData IntroTitleQuelmScript{"IntroTitleQuelm", {2.5f, 3}, 1.2f, 6, 7, -360};

inline constexpr std::array TITLE_PIECES{IntroTitleVantorScript, IntroTitleBScript,  IntroTitleAScript,
                                         IntroTitleL1Script,     IntroTitleL2Script, IntroTitleQuelmScript};

/// Flies out from the centre, then steps through a cycle that sends a wave along the title.
class IntroTitlePiece final : public AnimatedPiece {
public:
    static constexpr int HIGHEST_CYCLE_STEP = 7;

    IntroTitlePiece(const engine::Spawn& pSpawn, const TitlePieceData& pData)
        : AnimatedPiece(pSpawn), mData(pData) {}

    /// Every step of the cycle takes as long as appearing does.
    void StartAppearing(float pTimeToAppearFor);
    int GetCurrentOnScreenCycle() const { return screenCycleCurrentStep; }

private:
    void onFrame() override;
    int getNextScreenCycleNum() const { return screenCycleCurrentStep % HIGHEST_CYCLE_STEP + 1; }
    Pose poseOfStep(int pStep) const;

    const TitlePieceData& mData;
    int screenCycleCurrentStep = 0;
};

}  // namespace tumbrix
