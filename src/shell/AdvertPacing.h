#pragma once

#include "engine/AdvertService.h"
#include "engine/Scene.h"

namespace tumbrix {

/// Asks for an interstitial every one to three changes of area. Nothing in the game waits for one.
class AdvertPacing {
public:
    AdvertPacing(engine::Scene& pScene, engine::AdvertService& pService)
        : mScene(pScene), mService(pService) {}

    /// Creates the advert object if there is none.
    void InitVelmorAds();
    void MaintainAds() { InitVelmorAds(); }

    void DecSceneCountAndShowInterstitialIfCountedDown(bool pForceOnNow);
    static bool IsAdBlockingScreen();

private:
    engine::Scene& mScene;
    engine::AdvertService& mService;
    int mSceneCountTillInterstitial = 1;
};

}  // namespace tumbrix
