#include "engine/Scene.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace engine {

Scene::Scene(Platform pPlatform, Resources& pResources, std::uint64_t pSeed)
    : mPlatform(pPlatform), mResources(pResources), mRandom(pSeed) {}

Scene::~Scene() {
    for (const auto& object : mObjects) object->destroy();
    deleteDestroyedObjects();
}

void Scene::adopt(std::unique_ptr<Object> pObject) {
    if (const auto* drawn = dynamic_cast<const SpriteObject*>(pObject.get())) mSpriteObjects.push_back(drawn);
    mCallOrder.push_back(pObject.get());
    mObjects.push_back(std::move(pObject));
}

template <typename Call>
void Scene::callActiveObjects(Call pCall) {
    // By index, because a call may create objects, which join at the end.
    for (std::size_t i = 0; i < mCallOrder.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Object& object = *mCallOrder[i];
        if (object.isActive() && !object.mStarted) {
            object.mStarted = true;
            object.onFirstFrame();
        }
        if (object.isActive()) pCall(object);
    }
}

void Scene::runFrame() {
    mInput.beginFrame();
    if (mHolder != nullptr) return runHeldFrame();
    ++mFrameNumber;
    if (mShuffler) shuffle();
    callActiveObjects([](Object& /*object*/) {});  // The first-frame calls that are due come before all else.
    callActiveObjects([](Object& object) { object.onFrame(); });
    resumeRoutines();
    callActiveObjects([](Object& object) { object.onAfterFrame(); });
    deleteDestroyedObjects();
}

void Scene::hold(Modal& pModal) {
    mHolder = &pModal;
    mInput.setCaptured(true);
}

void Scene::letGo() {
    mHolder = nullptr;
    mInput.setCaptured(false);
    if (std::exchange(mIsAudioPaused, false)) audio().resumeAll();
}

void Scene::runHeldFrame() {
    // Not at `hold`, which comes in the middle of a frame: the sounds that the rest of it starts pause too.
    if (!std::exchange(mIsAudioPaused, true)) audio().pauseAll();
    mHolder->onHeldFrame(mInput.capturedFrame());
}

void Scene::shuffle() {
    for (int count = static_cast<int>(mCallOrder.size()); count > 1; --count) {
        std::swap(mCallOrder[count - 1], mCallOrder[mShuffler->below(count)]);
    }
}

void Scene::resumeRoutines() {
    for (auto routine = mRoutines.begin(); routine != mRoutines.end();) {
        std::optional<float> wait = routine->secondsToWait;
        if (routine->owner->isActive()) {
            *wait -= FRAME_SECONDS;
            // To the nearest frame, so that rounding does not add one.
            if (*wait < FRAME_SECONDS / 2) wait = routine->step();
        }
        routine->secondsToWait = wait.value_or(0);
        routine = wait ? std::next(routine) : mRoutines.erase(routine);
    }
}

void Scene::deleteDestroyedObjects() {
    const auto isDestroyed = [](const auto& object) { return object->mDestroyed; };
    if (std::ranges::none_of(mObjects, isDestroyed)) return;

    // An object's last call may destroy others, so go on until all the destroyed have had theirs.
    std::vector<std::unique_ptr<Object>> doomed;
    for (auto next = std::ranges::find_if(mObjects, isDestroyed); next != mObjects.end();
         next = std::ranges::find_if(mObjects, isDestroyed)) {
        doomed.push_back(std::move(*next));
        mObjects.erase(next);
        doomed.back()->onDestroy();
    }
    std::erase_if(mRoutines, [&](const WaitingRoutine& routine) { return isDestroyed(routine.owner); });
    std::erase_if(mSpriteObjects, isDestroyed);
    std::erase_if(mCallOrder, isDestroyed);
}

void Scene::draw(DrawList& pList) {
    pList.clear(display().size());
    if (mHolder != nullptr) return mHolder->drawOver(pList);
    drawSprites(pList);
    for (const Pass pass : {Pass::CANVAS, Pass::GUI}) {
        for (const auto& object : mObjects) {
            if (object->isActive()) object->onDraw(pass, pList);
        }
    }
}

void Scene::drawSprites(DrawList& pList) {
    mDrawOrder.clear();
    for (std::size_t i = 0; i < mSpriteObjects.size(); ++i) {
        if (mSpriteObjects[i]->isActive() && mSpriteObjects[i]->sprite().picture() != nullptr)
            mDrawOrder.push_back(i);
    }
    // Sprites of one layer and order may come in any sequence, so they are grouped by texture.
    std::ranges::sort(mDrawOrder, {}, [this](std::size_t index) {
        const Sprite& sprite = mSpriteObjects[index]->sprite();
        return std::tuple(sprite.layer(), sprite.order(), sprite.picture()->texture->id, index);
    });

    const Vec2 screenCentre = pList.screen().asVec2() * 0.5f;
    const float pixelsPerUnit = screenCentre.y / mCamera.orthographicSize;
    pList.setPixelsPerUnit(pixelsPerUnit);
    for (const std::size_t index : mDrawOrder) {
        const Sprite& sprite = mSpriteObjects[index]->sprite();
        Quad quad{sprite.corners(), sprite.picture()->region, sprite.colour()};
        for (Vec2& corner : quad.corners) corner = screenCentre + (corner - mCamera.position) * pixelsPerUnit;
        pList.add(*sprite.picture()->texture, quad);
    }
}

}  // namespace engine
