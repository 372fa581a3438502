/*
 * Creates the advert object on demand and counts calls down to the next interstitial, drawing a
 * new count when one is shown.
 */
#include "shell/AdvertPacing.h"

#include "engine/Log.h"
#include "engine/Maths.h"
#include "shell/VelmorAdsScript.h"

namespace tumbrix {

void AdvertPacing::InitVelmorAds() {
    if (VelmorAdsScript::Instance != nullptr) return;
    engine::log::info("Creating Velmor Ads Object");
    mScene.create<VelmorAdsScript>("Prefabs/UnderlyingStuff/VelmorAdsContainer", mService);
}

void AdvertPacing::DecSceneCountAndShowInterstitialIfCountedDown(bool pForceOnNow) {
    if (mSceneCountTillInterstitial > 0) --mSceneCountTillInterstitial;
    if (mSceneCountTillInterstitial > 0 && !pForceOnNow) return;

    engine::log::info("Velmor Interstitial should be shown....seeing if ready....");
    if (VelmorAdsScript::Instance == nullptr) return;
    // Rounding down gives 1, 2 or 3, with 3 about half as likely as the others.
    const int nextCount = engine::floorToInt(mScene.random().between(1, 3.5f));
    // If nothing was shown, a count of zero stays, and the next call tries again.
    if (VelmorAdsScript::Instance->ShowInterstitial()) mSceneCountTillInterstitial = nextCount;
}

bool AdvertPacing::IsAdBlockingScreen() {
    return VelmorAdsScript::Instance != nullptr && VelmorAdsScript::Instance->IsInterstitialShowing();
}

}  // namespace tumbrix
