/*
 * Reads the command line into DriverOptions, loads the script and plays it through a Driver. With
 * a trace file, runWithTrace opens it and wraps the same run. Only a desktop build has a
 * typesetter and takes screenshots. A std::exception from any of these steps ends in main's
 * handler, which logs it and makes the exit code a failure.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "replay/Driver.h"
#include "replay/Script.h"
#include "shell/GameAreas.h"

#ifdef TUMBRIX_DESKTOP
#include "engine/desktop/PangoTypesetter.h"
#include "engine/desktop/Screenshot.h"
#endif

namespace tumbrix {
namespace {

void run(const Script& pScript, DriverOptions pOptions) {
#ifdef TUMBRIX_DESKTOP
    // Declared before the driver, which keeps a pointer to it, and so destroyed after it.
    engine::PangoTypesetter typesetter;
    pOptions.typesetter = &typesetter;
    Driver driver(std::move(pOptions));
    // A shot draws the scene as it stands and runs no frame, so taking one does not shift the
    // frames that follow.
    pScript.run(driver, [&](const std::string& file) {
        engine::DrawList list;
        driver.scene().draw(list);
        engine::screenshotOf(list).savePng(file);
    });
#else
    Driver driver(std::move(pOptions));
    pScript.run(driver);
#endif
}

void runWithTrace(const Script& pScript, DriverOptions pOptions, const std::string& pTraceFile) {
    std::ofstream trace(pTraceFile);
    pOptions.trace = &trace;
    // If the file did not open, nothing is played: the stream stays failed and the check at the
    // end throws.
    if (trace) run(pScript, std::move(pOptions));
    // Closing writes out what is still buffered, so a full disk may show only now. The check has
    // to come after it.
    trace.close();
    if (!trace) throw engine::Error("cannot write {}", pTraceFile);
}

}  // namespace
}  // namespace tumbrix

int main(int argc, char** argv) try {
    using namespace tumbrix;

    std::cout << std::unitbuf;  // Or an error would overtake the log.
    DriverOptions driver{.log = &std::cout};
    std::string scriptFile;
    std::optional<std::string> traceFile;

    CommandLine options("tumbrix-replay",
                        "Plays a script through the real game, with no window and at full speed.");
    // The options write straight into these variables when the line is parsed, so the variables
    // must live until options.run returns. What is not given keeps its default.
    options.add_option("SCRIPT", scriptFile, "One command a line: until, touch, wait, release, back, shot")
        ->required();
    options.add_option("--seed", driver.seed, "The seed of the game's random numbers")->type_name("N");
    options.add_option("--shuffle", driver.shuffle, "The seed of the per-frame call order")->type_name("N");
    options
        .add_option("--level", driver.level,
                    "Request this level as soon as the intro is current, with no adverts")
        ->check(CLI::Range(int{LEVEL_01}, int{LEVEL_15}).description(""))
        ->type_name("N");
    options.add_flag_callback(
        "--no-adverts", [&] { driver.adverts = false; }, "Never show an advert");
    options.add_option("--trace", traceFile, "Write the ball's state there, frame by frame")
        ->type_name("FILE");

    return options.run(argc, argv, [&] {
        driver.resources = options.resourceFolder;
        driver.dataFolder = options.dataFolder;
        driver.size = options.size.value_or(driver.size);
        const Script script(engine::readFile(scriptFile), scriptFile);
        traceFile ? runWithTrace(script, driver, *traceFile) : run(script, driver);
    });
} catch (const std::exception& failure) {
    engine::log::error("{}", failure.what());
    return EXIT_FAILURE;
}
