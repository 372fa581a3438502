#pragma once

#include "menus/IntroContainer.h"
#include "menus/IntroLevelSelectItemScript.h"

namespace tumbrix {

/// The level strip: its arrows move the selection, and a touch on an unlocked level starts it.
class LevelSelectContainerScript final : public IntroButtonContainer<IntroLevelSelectItemScript> {
public:
    explicit LevelSelectContainerScript(const engine::Spawn& pSpawn)
        : IntroButtonContainer(pSpawn, "Level Select Buttons", "Prefabs/IntroPrefabs/LevelSelectItem") {}

private:
    void onPressed(IntroLevelSelectItemScript::ITEM_TYPES pType) override;
};

}  // namespace tumbrix
