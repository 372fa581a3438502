/*
 * Reads level numbers and options from the command line, then works through the levels one by one.
 * Each level gets its own course, crew and survey, which go to either the solver or the checker.
 * The exit code reports success only if every level passed.
 */
#include <CLI/CLI.hpp>

#include "engine/Error.h"
#include "engine/Log.h"
#include "solve/Commands.h"
#include "solve/RealGame.h"

// Takes what the loop below does not catch, so such a failure ends the whole run, while an
// `engine::Error` costs only its own level.
int main(int pArgumentCount, char** pArguments) try {
    solve::Options options{BAKED_RESOURCES_DIR, ROUTES_DIR};
    std::vector<int> levels;
    bool checks = false;
    float grain = 1;
    int threads = 3;

    CLI::App app("Finds the three-star route through a level of Tumbrix, or checks the level.");
    app.add_option("levels", levels, "Level numbers")
        ->required()
        ->check(CLI::Range(tumbrix::FIRST_LEVEL, tumbrix::LAST_LEVEL));
    app.add_flag("--check", checks, "Replay the route that is there, and measure the level");
    app.add_flag("--map", options.showsMap, "Show the route on a map");
    app.add_option("--grain", grain, "2 or 3 finds ways that need fine aim, slowly")->check(CLI::Range(1, 4));
    app.add_option("--tries", options.clumsyTries, "Plays of the clumsy player")->check(CLI::PositiveNumber);
    app.add_option("--threads", threads, "No result depends on it")->check(CLI::Range(1, 256));
    app.add_option("--resources", options.resources, "The baked resources");
    app.add_option("--routes", options.routes, "The folder of the route files");
    CLI11_PARSE(app, pArgumentCount, pArguments);

    const engine::log::ScopedSink silence({});
    if (checks) solve::printTableHead();
    bool allPass = true;
    for (const int level : levels) {
        try {
            const solve::Course course = solve::loadCourse(options.resources, level);
            // The crew keeps working on this course, so `course` must outlive it. `&=` does not
            // short-circuit: a level is still played after an earlier one has failed.
            solve::Crew crew(course, threads);
            allPass &=
                (checks ? solve::checkLevel : solve::solveLevel)(crew, solve::Survey(crew, grain), options);
        } catch (const engine::Error& failure) {
            fmt::print(stderr, "Error: {}\n", failure.what());
            allPass = false;
        }
        std::fflush(stdout);
    }
    return allPass ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "Error: {}\n", failure.what());
    return EXIT_FAILURE;
}
