/*
 * Drives a layer of clouds as a fixed pool, created once and switched on in batches. Each cloud
 * grows, drifts with its own wind, wraps round the screen and switches itself off once it has
 * shrunk to nothing. The layer adds vertical movement from the change in map focus, and makes a
 * new batch when no cloud is left.
 */
#include "shell/CloudArrayScript.h"

#include <algorithm>

#include "engine/Maths.h"
#include "engine/Scene.h"
#include "shell/CameraPlacement.h"
#include "shell/GameControllerScript.h"

namespace tumbrix {
namespace {

constexpr float SECONDS_TO_SCALE = 1;
constexpr int FEWEST_CLOUDS = 4;

/// Moves along one axis. What has wholly left the screen on the side it is heading for comes in on the other.
float movedAndWrapped(float pPosition, float pDistance, float pHalfScreen, float pCloudSize) {
    // With a half screen of 5 and a cloud of 2 the limit is 6, so -6.1 comes back in at 5.9 and
    // keeps its overshoot.
    const float limit = pHalfScreen + pCloudSize / 2;
    const float moved = pPosition + pDistance;
    if (pDistance < 0 && moved < -limit) return moved + 2 * limit;
    if (pDistance > 0 && moved > limit) return moved - 2 * limit;
    return moved;
}

}  // namespace

CloudSingleScript::CloudSingleScript(const engine::Spawn& pSpawn, const CloudKind& pKind)
    : SpriteObject(pSpawn), mKind(pKind) {
    DisableItem();
}

int CloudSingleScript::GetRandomCloudImage() const {
    // Drawn a little short of the count, so the last image comes up a little less often than the others.
    const auto images = static_cast<float>(origin().pictures.size());
    return engine::floorToInt(scene().random().between(0, images - 0.01f));
}

void CloudSingleScript::ActivateItem(float pXp, float pYp, int pImage) {
    setActive(true);
    showImage(pImage);
    mSprite.setPosition({pXp, pYp});
    mSprite.setScale(0);
    scalingOff = false;
    windSpeedX = scene().random().between(-mKind.strongestWind, mKind.strongestWind);
}

void CloudSingleScript::moveCloud(float pXDist, float pYdist) {
    const engine::Vec2 from = mSprite.position();
    const engine::Vec2 size = mSprite.picture()->size;
    // Sideways a cloud wraps at the edge of the playfield, vertically at that of the physical
    // screen. The picture's full size counts, even while the cloud is still growing.
    mSprite.setPosition(
        {movedAndWrapped(from.x, pXDist, screen().getVisibleScreenRightXDistFromCentre(), size.x),
         movedAndWrapped(from.y, pYdist, screen().getPhysicalScreenTopYDistFromCentre(), size.y)});
}

void CloudSingleScript::onFrame() {
    const float growth = (scalingOff ? -engine::FRAME_SECONDS : engine::FRAME_SECONDS) / SECONDS_TO_SCALE;
    mSprite.setScale(std::clamp(mSprite.scale().x + growth, 0.0f, 1.0f));
    // Tested after the growth, because a new cloud starts at scale 0 and would otherwise go off in
    // its first frame. The clamp makes the exact comparison reliable.
    if (mSprite.scale().x == 0) DisableItem();
    moveCloud(windSpeedX * engine::FRAME_SECONDS, 0);
}

CloudArrayScript::CloudArrayScript(const engine::Spawn& pSpawn, const CloudLayer& pLayer)
    : Object(pSpawn), mLayer(pLayer) {
    // The clouds start switched off, so the first frame finds none active and generates a batch.
    for (CloudSingleScript*& cloud : CloudArray)
        cloud = &scene().create<CloudSingleScript>(mLayer.clouds.cloudTemplate, mLayer.clouds);
}

void CloudArrayScript::DisappearClouds() {
    // Counted before the clouds are told to go. The flag stops the parallax movement until the
    // next batch clears it.
    cloudsDisappearing = CountActiveClouds() > 0;
    for (CloudSingleScript* cloud : CloudArray) cloud->DisappearCloud();
}

int CloudArrayScript::CountActiveClouds() const {
    return static_cast<int>(std::ranges::count_if(CloudArray, &CloudSingleScript::IsLocalEnabledFlagSet));
}

void CloudArrayScript::onFrame() {
    const float focus = GameControllerScript::Instance->getCurrentMapYPAtScreenCentre();
    if (CountActiveClouds() == 0) {
        GenerateClouds();
    } else if (!cloudsDisappearing) {
        for (CloudSingleScript* cloud : CloudArray) {
            if (cloud->IsLocalEnabledFlagSet())
                cloud->moveCloud(0, mLayer.parallax * (focus - lastKnownMapYPOfScreenCentre));
        }
    }
    // Kept up to date even when no cloud was moved, or the next batch would jump by all the
    // scrolling since.
    lastKnownMapYPOfScreenCentre = focus;
}

void CloudArrayScript::GenerateClouds() {
    cloudsDisappearing = false;
    engine::Random& random = scene().random();
    const int count = FEWEST_CLOUDS + random.below(MAX_CLOUDS - FEWEST_CLOUDS);
    const float span = screen().getPhysicalViewHeightUnits() + 1;
    const float right = screen().getVisibleScreenRightXDistFromCentre();

    // One to a band, and never in a band's lowest unit, so that they do not bunch.
    float bandTop = span / 2;
    for (CloudSingleScript* cloud : std::span(CloudArray).first(count)) {
        // With a span of 15 and 5 clouds a band is 3 units high: the first runs from 7.5 down to
        // 4.5, and its cloud lies between 5.5 and 7.5.
        const float bandBottom = bandTop - span / static_cast<float>(count);
        const float x = random.between(-right, right);
        const float y = random.between(bandBottom + 1, bandTop);
        cloud->ActivateItem(x, y, cloud->GetRandomCloudImage());
        bandTop = bandBottom;
    }
}

}  // namespace tumbrix
