#pragma once

#include <array>

#include "engine/Object.h"

namespace tumbrix {

/// All that differs between the clouds of the two layers, and between the layers themselves.
struct CloudKind {
    const char* cloudTemplate;
    /// In map units a second, either way.
    float strongestWind;
};
struct CloudLayer {
    const char* arrayTemplate;
    CloudKind clouds;
    float parallax;
};

inline constexpr CloudKind BaseCloudSingleScript{"Prefabs/Background/BaseCloud", 0.2f};
inline constexpr CloudKind TopCloudSingleScript{"Prefabs/Background/TopCloud", 0.4f};
inline constexpr CloudLayer BaseCloudArrayScript{"Prefabs/Background/BaseCloudArray", BaseCloudSingleScript,
                                                 0.25f};
inline constexpr CloudLayer TopCloudArrayScript{"Prefabs/Background/TopCloudArray", TopCloudSingleScript,
                                                0.5f};

/// One cloud: it grows in, drifts with its own wind and wraps round the screen until it is told to shrink
/// away.
class CloudSingleScript final : public engine::SpriteObject {
public:
    CloudSingleScript(const engine::Spawn& pSpawn, const CloudKind& pKind);

    int GetRandomCloudImage() const;
    void ActivateItem(float pXp, float pYp, int pImage);
    void moveCloud(float pXDist, float pYdist);
    void DisappearCloud() { scalingOff = true; }
    void DisableItem() { setActive(false); }
    bool IsLocalEnabledFlagSet() const { return isActive(); }

private:
    /// Comes once the cloud is first scattered, and hides it: the array finds none in use and scatters again.
    void onFirstFrame() override { DisableItem(); }
    void onFrame() override;

    const CloudKind& mKind;
    float windSpeedX = 0;
    bool scalingOff = false;
};

/// A layer of clouds. Whenever none is left it scatters a new set.
class CloudArrayScript final : public engine::Object {
public:
    static constexpr int MAX_CLOUDS = 8;

    CloudArrayScript(const engine::Spawn& pSpawn, const CloudLayer& pLayer);

    void DisappearClouds();
    bool AreCloudsDisappearing() const { return cloudsDisappearing; }
    int CountActiveClouds() const;

private:
    void onFrame() override;
    void GenerateClouds();

    const CloudLayer& mLayer;
    std::array<CloudSingleScript*, MAX_CLOUDS> CloudArray{};
    bool cloudsDisappearing = false;
    float lastKnownMapYPOfScreenCentre = 0;
};

}  // namespace tumbrix
