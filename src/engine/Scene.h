#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Input.h"
#include "engine/Modal.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace engine {

/// Looks straight at the world, with the world's y upward.
struct Camera {
    Vec2 position;
    /// Half the height of the view, in world units.
    float orthographicSize = 1;
};

/// Owns the objects, calls them frame by frame, and is their way to everything else in the engine.
class Scene {
public:
    Scene(Platform pPlatform, Resources& pResources, std::uint64_t pSeed);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Makes an object from the template at a resource path. It lives until it is destroyed.
    template <typename Class, typename... Args>
    Class& create(const std::string& pPath, Args&&... pArgs) {
        auto object =
            std::make_unique<Class>(Spawn{*this, mResources.templateAt(pPath)}, std::forward<Args>(pArgs)...);
        Class& created = *object;
        adopt(std::move(object));
        return created;
    }

    /// Says which class stands behind a template path, for code that knows only an interface of it.
    template <typename Class>
    void bind(const std::string& pPath) {
        mBindings[pPath] = [](Scene& scene, const std::string& path) -> Object& {
            return scene.create<Class>(path);
        };
    }

    template <typename Interface>
    Interface& createBound(const std::string& pPath) {
        return dynamic_cast<Interface&>(mBindings.at(pPath)(*this, pPath));
    }

    /// Runs the objects for `FRAME_SECONDS` of game time, or only the modal that holds the scene.
    void runFrame();
    /// Counts the frames of game time begun, so that the one under way has its own number.
    std::uint64_t frameNumber() const { return mFrameNumber; }
    void draw(DrawList& pList);

    /// From the next frame until `letGo`, a frame runs only `pModal`, which takes all the input and is all
    /// that is drawn: the objects get no calls, the routines wait, no game time passes and the sounds pause.
    void hold(Modal& pModal);
    /// The next frame is the game's, and the sounds go on from where they were.
    void letGo();
    bool isHeld() const { return mHolder != nullptr; }

    /// From now on the objects are called in another order every frame, to show that nothing relies on it.
    void shuffleCallOrder(std::uint64_t pSeed) { mShuffler.emplace(pSeed); }

    void requestQuit() { mQuitRequested = true; }
    bool isQuitRequested() const { return mQuitRequested; }

    Display& display() const { return mPlatform.display; }
    Audio& audio() const { return mPlatform.audio; }
    System& system() const { return mPlatform.system; }
    Typesetter& typesetter() const { return mPlatform.typesetter; }
    Resources& resources() const { return mResources; }
    Input& input() { return mInput; }
    Random& random() { return mRandom; }
    Camera& camera() { return mCamera; }

    /// The active objects of a class, oldest first. It asks every object, some 15 microseconds among 460:
    /// fine now and then, as at a new press on a canvas, but not for every object in every frame.
    template <typename Class>
    std::vector<Class*> findAll() const {
        std::vector<Class*> found;
        for (const auto& object : mObjects) {
            if (auto* match = dynamic_cast<Class*>(object.get()); match && object->isActive())
                found.push_back(match);
        }
        return found;
    }
    std::size_t objectCount() const { return mObjects.size(); }

private:
    friend class Object;

    struct WaitingRoutine {
        const Object* owner;
        Routine step;
        float secondsToWait;
    };

    void adopt(std::unique_ptr<Object> pObject);
    void runHeldFrame();
    void shuffle();
    template <typename Call>
    void callActiveObjects(Call pCall);
    void resumeRoutines();
    void deleteDestroyedObjects();
    void drawSprites(DrawList& pList);

    Platform mPlatform;
    Resources& mResources;
    Input mInput;
    Random mRandom;
    Camera mCamera;
    std::optional<Random> mShuffler;
    bool mQuitRequested = false;
    std::uint64_t mFrameNumber = 0;
    Modal* mHolder = nullptr;
    bool mIsAudioPaused = false;

    std::map<std::string, Object& (*)(Scene&, const std::string&)> mBindings;
    std::vector<std::unique_ptr<Object>> mObjects;
    std::vector<Object*> mCallOrder;
    std::vector<const SpriteObject*> mSpriteObjects;
    std::vector<std::size_t> mDrawOrder;
    std::list<WaitingRoutine> mRoutines;
};

}  // namespace engine
