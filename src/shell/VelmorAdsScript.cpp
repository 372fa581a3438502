/*
 * Runs interstitial adverts in a cycle: poll the service until one is ready, show it when asked,
 * and start polling again once it has closed. Two flags carry the state between these steps and
 * decide whether a request to show is accepted.
 */
#include "shell/VelmorAdsScript.h"

#include "engine/DataNode.h"
#include "engine/Log.h"

namespace tumbrix {
namespace {

namespace log = engine::log;
using engine::AdvertResult;

constexpr const char* interstitialPlacement = "video";
constexpr float SECONDS_BETWEEN_POLLS = 0.25f;

}  // namespace

VelmorAdsScript::VelmorAdsScript(const engine::Spawn& pSpawn, engine::AdvertService& pService)
    : Object(pSpawn), mService(pService) {
    becomeInstance(*this);
}

void VelmorAdsScript::onFirstFrame() {
    log::info("Init Velmor Ads");
    // Comes before the first poll, which asks this same service whether the advert is ready.
    mService.initialise(setting("gameID").text(), setting("testMode").flag());
    LoadInterstitial();
}

void VelmorAdsScript::LoadInterstitial() {
    log::info("Loading Velmor Interstitial");
    // An interval asks for another poll after that time; an empty result ends the routine.
    startRoutine([this]() -> std::optional<float> {
        if (!mService.isReady(interstitialPlacement)) return SECONDS_BETWEEN_POLLS;
        log::info("Velmor Interstitial Loaded");
        mInterstitialIsLoaded = true;
        return std::nullopt;
    });
}

bool VelmorAdsScript::ShowInterstitial() {
    if (!mInterstitialIsLoaded || mInterstitialIsShowing) return false;
    const engine::AdvertContent* content = mService.contentOf(interstitialPlacement);
    // The loaded flag stays set here, so a later request tries again without new polling.
    if (content == nullptr) return false;

    log::info("Velmor Interstitial Being Shown");
    // Through `Instance`, because an advert can outlast the object that showed it.
    mService.show(*content, [](AdvertResult result) {
        if (Instance != nullptr) Instance->HandleShowResult(result);
    });
    mInterstitialIsShowing = true;
    return true;
}

void VelmorAdsScript::HandleShowResult(AdvertResult pResult) {
    log::info("Velmor Interstitial Closed");
    // Cleared whatever the result, so a failed or skipped advert is also followed by loading the
    // next.
    mInterstitialIsLoaded = mInterstitialIsShowing = false;
    switch (pResult) {
        case AdvertResult::FAILED: log::error("Video failed to show."); break;
        case AdvertResult::SKIPPED: log::warning("Video was skipped."); break;
        case AdvertResult::FINISHED: log::info("Video completed."); break;
    }
    LoadInterstitial();
}

}  // namespace tumbrix
