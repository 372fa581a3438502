/*
 * Bakes one sheet, chosen by name on the command line, in each run. bake handles the icon itself
 * and passes other names to paintSheet, which looks in SHEETS for the exact name and then in
 * SERIES for a stem with a number. The painter fills the Sheet, and the files are written once it
 * has returned. Failures travel as exceptions to main, which prints them and returns 1; a wrong
 * number of arguments returns 2.
 */
#include <charconv>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "art/Sheet.h"
#include "art/backdrop/Backdrop.h"
#include "art/sprites/SpriteSheets.h"
#include "art/tiles/TileSheets.h"

namespace art {
namespace {

struct SheetRecipe {
    std::string_view name;
    void (*paint)(Sheet&);
};

/// A run of sheets whose names end in a number, from 0. The painter knows how many there are.
struct SeriesRecipe {
    std::string_view stem;
    // Gets the number from the name: "card3" calls paintCard with 3.
    void (*paint)(Sheet&, int);
};

// assets/art/CMakeLists.txt has one baking step for each of these.
constexpr SheetRecipe SHEETS[] = {
    {"play", paintPlaySheet},  {"intro", paintIntroSheet}, {"dialogs", paintDialogsSheet},

    {"meadow", paintMeadow},   {"canyon", paintCanyon},    {"twilight", paintTwilight},
    {"hazards", paintHazards},

    {"clouds", paintClouds},
};
constexpr SeriesRecipe SERIES[] = {
    {"sky", paintSky},
    {"card", paintCard},
};

void paintSheet(Sheet& pSheet, std::string_view pName) {
    for (const SheetRecipe& recipe : SHEETS) {
        if (recipe.name == pName) return recipe.paint(pSheet);
    }
    for (const SeriesRecipe& recipe : SERIES) {
        if (!pName.starts_with(recipe.stem)) continue;
        const std::string_view number = pName.substr(recipe.stem.size());
        int index = 0;
        // A bare "sky" leaves no digits and fails here. "sky07" parses to 7 but differs from "7"
        // below, so it is refused as well. The range is not checked: the painter gets whatever
        // number was written.
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
        // Only one way of writing each number.
        if (error == std::errc() && end == number.data() + number.size() && std::to_string(index) == number)
            return recipe.paint(pSheet, index);
    }
    throw std::runtime_error("There is no such sheet");
}

void bake(const std::string& pName, const std::filesystem::path& pDrawings,
          const std::filesystem::path& pOutput) {
    Sheet sheet(pDrawings);
    // The icon is a single picture and not a packed sheet, so it goes past the recipes and is
    // saved directly, into a folder that has to exist first.
    if (pName == "icon") {
        std::filesystem::create_directories(pOutput);
        sheet.paint({256, 256}, {1, 1}, paintIcon).save(pOutput / "icon.png");
        return;
    }
    paintSheet(sheet, pName);
    sheet.write(pOutput, pName);
}

}  // namespace
}  // namespace art

int main(int pCount, char** pArguments) {
    if (pCount != 4) {
        fmt::print(stderr, "Usage: tumbrix-bake-art SHEET|icon DRAWINGS_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        art::bake(pArguments[1], pArguments[2], pArguments[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Cannot bake {}: {}\n", pArguments[1], error.what());
        return 1;
    }
}
