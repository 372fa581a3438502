#pragma once

#include "menus/IntroTitlePiece.h"
#include "menus/LevelSelectContainerScript.h"
#include "menus/OtherOptionContainerScript.h"

namespace tumbrix {

class IntroTitleContainerScript final : public IntroContainer<IntroTitlePiece, TITLE_PIECES.size()> {
public:
    explicit IntroTitleContainerScript(const engine::Spawn& pSpawn);
};

/// The front screen: the title, the level strip and the options row, which come and go together.
class IntroMasterScript final : public engine::Object,
                                public IntroMaster,
                                public LifeCycleGroup<GroupLifeCycle, 3> {
public:
    explicit IntroMasterScript(const engine::Spawn& pSpawn);

    void ManualUpdate() override;
    void StartAppearing();
    void StartDisappearing() override;
    void SetToDisappearComplete() override;
    void EnsureActive() override { setActive(true); }
    void EnsureInactive() override { setActive(false); }

    /// The title alone decides.
    bool IsDisappearComplete() const override { return introTitle.IsDisappearComplete(); }

private:
    IntroTitleContainerScript& introTitle;
    LevelSelectContainerScript& introLevelSel;
    OtherOptionContainerScript& introOtherOptions;
};

}  // namespace tumbrix
