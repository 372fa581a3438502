/*
 * Draws a level as text and lists places in words. Each map column takes two characters, the
 * tile's glyph and a spare one, and marks go into the spare so that the tile stays readable. Marks
 * can be chained and later ones cover earlier ones.
 */
#include "solve/TextMap.h"

#include <map>
#include <set>

#include <fmt/format.h>

namespace solve {
namespace {

using namespace tumbrix;
using namespace tumbrix::tile;

// The ranges overlap: the first fills the table with blanks, and the later ones set glyphs within
// it.
constexpr auto GLYPHS = TileConstants::tableOf<char>({
    {EMPTY_TILE, MAX_DEFINED - 1, ' '},
    {SOIL_SOLID, GRASS_30_ONLEDGE_RT_2, '#'},
    {GRASS_FLAT_LFT_END_ON_SOIL_30, GRASS_30_RT_2_WITH_BUSH, '#'},
    {WATERFALL_1PART_ANIM00, WATERFALL_3PART_RT_ANIM15, '|'},
    {COLLAPSER_STAGE_0, COLLAPSER_GONE, 'C'},
    {SPIKE_UP_1, SPIKE_LF_8, '^'},
    {ELECTRODE_LF_GREEN, ELECTRIC_ARC_V4_BKMIR, 'Z'},
    {SPRING_UP_COMPRESSED, SPRING_RT_EXTENDED, 'S'},
    {BUBBLES_00, BUBBLES_15, ':'},
    {ENTRY_TILE, ENTRY_TILE, 'E'},
    {EXIT_TILE, EXIT_TILE, 'X'},
    {BOMB, BOMB, '@'},
    {STAR_YELLOW, STAR_RED, '*'},
    {BALL_VOLLEY, BALL_BOWLING, 'B'},
});

// Indexed by `BallKind`, so the order must match it.
constexpr std::array BALL_NAMES{"volleyball",  "football",   "beach ball",
                                "tennis ball", "basketball", "bowling ball"};
constexpr int MOST_PLACES_LISTED = 24;

}  // namespace

TextMap::TextMap(const Course& pCourse) : mRows(pCourse.rows()) {
    for (int row = 0; row < pCourse.rows(); ++row) {
        for (int column = 0; column < pCourse.columns(); ++column) {
            const char glyph = GLYPHS[pCourse.tileAt({column, row})];
            // Ground fills both characters, so that it looks solid.
            mRows[row] += {glyph, glyph == '#' ? '#' : ' '};
        }
    }
}

TextMap& TextMap::mark(std::span<const Moment> pMoments, char pMark) {
    for (const Moment& moment : pMoments) {
        // A bounce can leave the ball just over the seam.
        std::string& row = mRows[engine::wrapIndex(moment.cell().row, static_cast<int>(mRows.size()))];
        // Column 3 marks character 7 and leaves its glyph at 6. Column -1 gives -1, which wraps to
        // the spare character of the last column.
        row[engine::wrapIndex(2 * moment.cell().column + 1, static_cast<int>(row.size()))] = pMark;
    }
    return *this;
}

std::string TextMap::text() const {
    std::string text;
    // Row 0 is the bottom of the map and is printed last. The test comes before the decrement, so
    // the unsigned index stops at 0.
    for (std::size_t row = mRows.size(); row-- > 0;) text += fmt::format("{:3} [{}]\n", row, mRows[row]);
    return text;
}

std::string listPlaces(std::span<const Moment> pMoments) {
    // The sets drop repeated cells and sort by row first, though the text gives the column first.
    std::map<BallKind, std::set<std::pair<int, int>>> places;
    for (const Moment& moment : pMoments)
        places[moment.play.kind].emplace(moment.cell().row, moment.cell().column);

    std::string text;
    for (const auto& [kind, cells] : places) {
        text += fmt::format("{}{} at", text.empty() ? "" : "; ", BALL_NAMES[kind]);
        int listed = 0;
        for (const auto& [row, column] : cells) {
            // Counts on past the limit: 30 cells list 24 and end with "and 6 more".
            if (listed++ < MOST_PLACES_LISTED) text += fmt::format(" {},{}", column, row);
        }
        if (listed > MOST_PLACES_LISTED) text += fmt::format(" and {} more", listed - MOST_PLACES_LISTED);
    }
    return text;
}

}  // namespace solve
