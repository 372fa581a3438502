#pragma once

#include "engine/DrawList.h"
#include "engine/desktop/Image.h"

namespace engine {

/// The picture that the window would show, made without a display. Throws `Error`.
Image screenshotOf(const DrawList& pList);

}  // namespace engine
