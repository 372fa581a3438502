#pragma once

#include <filesystem>

#include "solve/Survey.h"

// What `tumbrix-solve` does with a level. Each tells its findings on standard output, answers whether the
// level has passed, and throws `engine::Error` if it cannot do its work.

namespace solve {

struct Options {
    std::filesystem::path resources;
    /// The folder of the route files.
    std::filesystem::path routes;
    int clumsyTries = 20;
    bool showsMap = false;
};

/// Finds a route, and writes it once the real game has played it to the exit with three stars.
bool solveLevel(Crew& pCrew, const Survey& pSurvey, const Options& pOptions);

/// Prints the level's row of the table, then a line for everything that is wrong with it.
bool checkLevel(Crew& pCrew, const Survey& pSurvey, const Options& pOptions);

void printTableHead();

}  // namespace solve
