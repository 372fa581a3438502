#pragma once

#include "engine/DrawList.h"
#include "engine/Input.h"

namespace engine {

/// Covers the whole screen and holds the scene while it is up, as a full-screen advert does on a phone.
class Modal {
public:
    virtual ~Modal() = default;

    /// A frame of the loop in which the scene stands still. All the input is its own.
    virtual void onHeldFrame(const InputFrame& pInput) = 0;
    /// Nothing of the scene is drawn, so it must cover every pixel.
    virtual void drawOver(DrawList& pList) const = 0;
};

}  // namespace engine
