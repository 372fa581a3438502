#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include <CLI/CLI.hpp>

#include "engine/Picture.h"

namespace tumbrix {

/// The command line of a program that runs the game, with the options that they all have.
class CommandLine : public CLI::App {
public:
    CommandLine(const std::string& pProgram, const std::string& pDescription);

    /// Reads the arguments and calls `pProgram`. Whatever fails is told in one line. Answers the exit status.
    int run(int pCount, const char* const* pArguments, const std::function<void()>& pProgram);

    std::optional<engine::PixelSize> size;
    /// Empty unless given.
    std::filesystem::path dataFolder;
    /// Those that belong to this program, built or installed, unless others are given.
    std::filesystem::path resourceFolder;
};

}  // namespace tumbrix
