#pragma once

#include <vector>

namespace engine {
class Scene;
}

namespace tumbrix {

class CloudArrayScript;
class SkyLayerScript;

/// The controller's sky and clouds.
class Backdrop {
public:
    static constexpr int SKY_COUNT = 15;
    static int skyOfLevel(int pLevel);

    explicit Backdrop(engine::Scene& pScene) : mScene(pScene) {}

    void createLayers();

    /// One frame on the intro: the focus drifts, and now and then takes a new speed and a new sky.
    void wander();
    float focusY() const { return currentMapFocusYP; }

    /// Ignored during a cross-fade, and for the sky that is showing.
    void AttemptBeginSkyTransition(int pTargetSky);
    void MaintainSky();
    void DisappearClouds();

private:
    engine::Scene& mScene;
    std::vector<CloudArrayScript*> mClouds;
    SkyLayerScript* SkyLowLayer = nullptr;
    SkyLayerScript* SkyOverLayer = nullptr;

    float currentMapFocusYP = 0;
    float TEMP_YScrollCur = 0;
    /// The speed that the next change point adopts.
    float TEMP_YScrollTo = 0;
    float TEMP_YScrollTimeThruChange = 0;
    float TEMP_YScrollTimeTotal = 1;
};

}  // namespace tumbrix
