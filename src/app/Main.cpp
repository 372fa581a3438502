/*
 * Starts the desktop game. `main` declares the options, and `run` parses them and then calls
 * `play`, which builds the platform's parts, the game on top of them, and runs the loop in the
 * window.
 */
#include <cstdlib>
#include <random>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/Log.h"
#include "engine/desktop/DesktopSystem.h"
#include "engine/desktop/MainLoop.h"
#include "engine/desktop/OpenAlAudio.h"
#include "engine/desktop/PangoTypesetter.h"

namespace tumbrix {
namespace {

constexpr const char* PROGRAM = "tumbrix";

// The locals are destroyed in reverse order, so the game goes before the window, sound, typesetter
// and resources that it was given.
void play(const CommandLine& pOptions, bool pFullScreen) {
    engine::Resources resources(pOptions.resourceFolder);
    engine::DesktopSystem system(pOptions.dataFolder.empty() ? engine::DesktopSystem::usualDataFolder(PROGRAM)
                                                             : pOptions.dataFolder);
    engine::Window window({.title = "Tumbrix", .size = pOptions.size, .fullScreen = pFullScreen});
    window.setIcon(resources.fileOf("Pictures/icon", ".png"));
    engine::OpenAlAudio audio;
    engine::PangoTypesetter typesetter;

    Game game({window, audio, system, typesetter}, resources, {.seed = std::random_device()()});
    engine::runInWindow(game.scene(), window);
}

}  // namespace
}  // namespace tumbrix

// The handler around the whole body catches what is thrown while the options are being set up,
// before `run` and its own handlers are reached.
int main(int argc, char** argv) try {
    tumbrix::CommandLine options(tumbrix::PROGRAM,
                                 "Spin a bouncing ball to the top, ahead of the rising water.");
    bool fullScreen = false;
    options.add_flag("--fullscreen", fullScreen, "Fill the screen, if it is upright");
    options.set_version_flag("--version", "Tumbrix " TUMBRIX_VERSION);
    // Captured by reference, because `fullScreen` gets its value only when `run` parses, after
    // this lambda is made.
    return options.run(argc, argv, [&] { tumbrix::play(options, fullScreen); });
} catch (const std::exception& failure) {
    engine::log::error("{}", failure.what());
    return EXIT_FAILURE;
}
