#pragma once

#include "engine/Scene.h"
#include "engine/desktop/Window.h"

namespace engine {

/// Runs the scene in real time until it quits or the window is closed. Throws `Error`.
void runInWindow(Scene& pScene, Window& pWindow);

}  // namespace engine
