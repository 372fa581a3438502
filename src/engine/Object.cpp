/*
 * Gives objects access to their template's values, starts their routines and shows their
 * template's pictures.
 */
#include "engine/Object.h"

#include <algorithm>

#include "engine/Scene.h"

namespace engine {

DataNode Object::setting(const char* pKey) const { return mOrigin.data[pKey]; }

void Object::startRoutine(Routine pRoutine) {
    // The first step runs inside this call, and a routine that finishes with it is never queued.
    if (const auto wait = pRoutine()) mScene.mRoutines.push_back({this, std::move(pRoutine), *wait});
}

SpriteObject::SpriteObject(const Spawn& pSpawn) : Object(pSpawn), mSprite(pSpawn.origin.layer) {
    if (!origin().pictures.empty()) showImage(0);
}

int SpriteObject::showImage(int pIndex) {
    const Pictures& pictures = origin().pictures;
    if (pictures.empty()) origin().data.fail("has no pictures");
    // With three pictures, 7 becomes 2 and -1 becomes 0. The list must not be empty here, or the
    // upper bound would fall below the lower.
    const int index = std::clamp(pIndex, 0, static_cast<int>(pictures.size()) - 1);
    if (pictures[index] == nullptr) origin().data.fail("a picture has no name");
    mSprite.setPicture(pictures[index]);
    return index;
}

}  // namespace engine
