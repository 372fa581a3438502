/*
 * Keeps two sky layers and two cloud layers, and changes the sky by fading a new picture in on the
 * upper sky layer. When the fade is over, the lower layer takes that picture and the upper one is
 * switched off, ready for the next change. The layer pointers are null until createLayers has run.
 */
#include "shell/Backdrop.h"

#include <cmath>

#include "engine/Maths.h"
#include "engine/Scene.h"
#include "shell/CloudArrayScript.h"
#include "shell/SkyLayerScript.h"

namespace tumbrix {
namespace {

constexpr float CROSS_FADE_SECONDS = 2;
constexpr float FASTEST_DRIFT = 5;
constexpr float CHANCE_OF_NO_CHANGE = 0.4f;
/// Just short of the sky count, so that the last sky comes up a little less often than the others.
constexpr float HIGHEST_SKY_DRAW = 14.99f;

}  // namespace

// Level 1 gives sky 0, and all levels from 15 on share sky 14.
int Backdrop::skyOfLevel(int pLevel) { return std::clamp(pLevel - 1, 0, SKY_COUNT - 1); }

void Backdrop::createLayers() {
    for (const CloudLayer* layer : {&BaseCloudArrayScript, &TopCloudArrayScript}) {
        mClouds.push_back(&mScene.create<CloudArrayScript>(layer->arrayTemplate, *layer));
    }
    for (SkyLayerScript** layer : {&SkyLowLayer, &SkyOverLayer}) {
        *layer = &mScene.create<SkyLayerScript>("Prefabs/Background/SkyLayer");
    }
    SkyLowLayer->SetLayerName("LowLayer");
    SkyOverLayer->SetLayerName("OverLayer");
    SkyLowLayer->SetSortingOrder(0);
    SkyOverLayer->SetSortingOrder(1);
    // A different sky must be showing below, or the transition to sky 0 would be ignored as no
    // change.
    SkyLowLayer->ActivateItem(SKY_COUNT - 1, false, 1);
    AttemptBeginSkyTransition(0);
}

void Backdrop::wander() {
    currentMapFocusYP += TEMP_YScrollCur * engine::FRAME_SECONDS;
    TEMP_YScrollTimeThruChange += engine::FRAME_SECONDS;
    if (TEMP_YScrollTimeThruChange < TEMP_YScrollTimeTotal) return;

    engine::Random& random = mScene.random();
    // The speed drawn last time takes effect now. When no new one is drawn, the same speed is
    // adopted again at the next change point.
    TEMP_YScrollCur = TEMP_YScrollTo;
    TEMP_YScrollTimeTotal = random.between(4, 10);
    TEMP_YScrollTimeThruChange = 0;
    if (random.unit() <= CHANCE_OF_NO_CHANGE) return;
    TEMP_YScrollTo = random.between(-FASTEST_DRIFT, FASTEST_DRIFT);
    if (!SkyOverLayer->IsLocalEnabledFlagSet())
        AttemptBeginSkyTransition(static_cast<int>(std::floor(random.between(0, HIGHEST_SKY_DRAW))));
}

void Backdrop::AttemptBeginSkyTransition(int pTargetSky) {
    if (SkyOverLayer->IsLocalEnabledFlagSet() || pTargetSky == SkyLowLayer->GetCurrentImage()) return;
    SkyOverLayer->ActivateItem(pTargetSky, true, CROSS_FADE_SECONDS);
}

void Backdrop::MaintainSky() {
    if (!SkyOverLayer->IsLocalEnabledFlagSet() || SkyOverLayer->IsFadingOn()) return;
    // The lower layer must have the new picture before the upper one goes, or the old sky would
    // show again.
    SkyLowLayer->ChangeImage(SkyOverLayer->GetCurrentImage());
    SkyOverLayer->DisableItem();
}

void Backdrop::DisappearClouds() {
    for (CloudArrayScript* layer : mClouds) layer->DisappearClouds();
}

}  // namespace tumbrix
