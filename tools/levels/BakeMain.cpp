/*
 * Compiles one level's text and writes the encoded record into the resource folder, under a name
 * taken from its level number; an exception ends it with 1.
 */
#include <fmt/core.h>

#include "engine/Files.h"
#include "levels/LevelCompiler.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(
            stderr,
            "usage: tumbrix-bake-level LEVEL.txt RESOURCES\nCompiles the level into the resource folder.\n");
        return 2;
    }
    try {
        const tumbrix::LevelData level = levels::compileLevel(argv[1], engine::readFile(argv[1]));
        const std::string name = tumbrix::levelResourcePath(level.serialized_LevelNumber) + ".nrbf";
        // Reached only once compiling has worked, so a level that fails leaves the old file alone.
        engine::replaceFile(std::filesystem::path(argv[2]) / name, tumbrix::encodeLevelData(level));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
