#pragma once

#include <functional>
#include <optional>

#include "engine/FrameTime.h"
#include "engine/Sprite.h"

namespace engine {

class DataNode;
class Scene;
struct Template;

/// What the scene hands to an object's constructor, which is its creation call.
struct Spawn {
    Scene& scene;
    const Template& origin;
};

/// What is drawn over the sprites, back to front.
enum class Pass { CANVAS, GUI };

/// One step of a cooperative routine. It answers the seconds to wait before the next, or none when it is
/// done.
using Routine = std::function<std::optional<float>()>;

/// Something that lives in a scene and takes its calls. An inactive object gets none and is not drawn.
/// Nothing may rely on the order in which objects are called within a frame.
class Object {
public:
    explicit Object(const Spawn& pSpawn) : mScene(pSpawn.scene), mOrigin(pSpawn.origin) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void setActive(bool pActive) { mActive = pActive; }
    bool isActive() const { return mActive && !mDestroyed; }

    /// The object is inactive from now on, and gone by the end of the frame.
    void destroy() { mDestroyed = true; }

    Scene& scene() const { return mScene; }

protected:
    const Template& origin() const { return mOrigin; }
    /// A value of the object's template.
    DataNode setting(const char* pKey) const;

    /// Takes the first step at once. The routine pauses while the object is inactive and ends with it.
    void startRoutine(Routine pRoutine);

private:
    friend class Scene;

    /// Once, before the first `onFrame`.
    virtual void onFirstFrame() {}
    virtual void onFrame() {}
    /// After every object's `onFrame`.
    virtual void onAfterFrame() {}
    /// Only when a picture is wanted, so it must not change the game.
    virtual void onDraw(Pass /*pPass*/, DrawList& /*pList*/) const {}
    /// Just before it is deleted, active or not. The other objects are all still there.
    virtual void onDestroy() {}

    Scene& mScene;
    const Template& mOrigin;
    bool mActive = true;
    bool mStarted = false;
    bool mDestroyed = false;
};

/// An object drawn as one sprite on its template's layer, at first with the template's first picture.
class SpriteObject : public Object {
public:
    explicit SpriteObject(const Spawn& pSpawn);

    const Sprite& sprite() const { return mSprite; }

protected:
    /// Shows one of the template's pictures. The index is clamped to those it has; answers the one used.
    int showImage(int pIndex);

    Sprite mSprite;
};

/// Keeps the one object of a class within everybody's reach.
template <typename Self>
class SingleInstance {
public:
    static inline Self* Instance = nullptr;

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

protected:
    SingleInstance() = default;
    ~SingleInstance() {
        if (mIsInstance) Instance = nullptr;
    }

    /// The first thing a constructor does. A second object is destroyed, and should skip the rest.
    bool becomeInstance(Self& pSelf) {
        mIsInstance = Instance == nullptr;
        if (mIsInstance) {
            Instance = &pSelf;
        } else {
            pSelf.destroy();
        }
        return mIsInstance;
    }

private:
    bool mIsInstance = false;
};

}  // namespace engine
