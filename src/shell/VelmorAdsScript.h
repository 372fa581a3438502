#pragma once

#include "engine/AdvertService.h"
#include "engine/Object.h"

namespace tumbrix {

/// Keeps an interstitial ready, and shows it on request.
class VelmorAdsScript final : public engine::Object, public engine::SingleInstance<VelmorAdsScript> {
public:
    VelmorAdsScript(const engine::Spawn& pSpawn, engine::AdvertService& pService);

    /// Answers whether there was one to show.
    bool ShowInterstitial();
    bool IsInterstitialLoaded() const { return mInterstitialIsLoaded; }
    bool IsInterstitialShowing() const { return mInterstitialIsShowing; }

private:
    void onFirstFrame() override;
    void LoadInterstitial();
    void HandleShowResult(engine::AdvertResult pResult);

    engine::AdvertService& mService;
    bool mInterstitialIsLoaded = false;
    bool mInterstitialIsShowing = false;
};

}  // namespace tumbrix
