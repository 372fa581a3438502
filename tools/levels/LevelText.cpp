/*
 * Reads a level's source into rows of glyphs, star colours and timings, which the other stages
 * then look up by cell. The constructor does all the parsing: lines go to readSetting until "map"
 * has been seen, and to readRow from then on. Nothing changes afterwards, and the lookups by glyph
 * go through at(), which wraps columns. A fault throws, so a LevelText that exists has passed the
 * checks made here.
 */
#include "levels/LevelText.h"

#include <charconv>
#include <iterator>
#include <sstream>

#include "engine/Error.h"
#include "engine/Maths.h"
#include "levelmap/MapConstants.h"

namespace levels {
namespace {

using namespace tumbrix;

constexpr char REMARK = ';';

const std::map<std::string, TileRef> STAR_COLOURS{
    {"yellow", tile::STAR_YELLOW}, {"green", tile::STAR_GREEN},   {"blue", tile::STAR_BLUE},
    {"purple", tile::STAR_PURPLE}, {"orange", tile::STAR_ORANGE}, {"red", tile::STAR_RED}};

const std::map<std::string, TileType> SPIKE_DIRECTIONS{
    {"up", TILE_SPIKE_UP}, {"down", TILE_SPIKE_DN}, {"left", TILE_SPIKE_LF}, {"right", TILE_SPIKE_RT}};

// Without a remark, find gives npos and substr keeps the whole line. A line with nothing but a
// remark yields no words, and the constructor skips it.
std::vector<std::string> wordsOf(const std::string& pLine) {
    std::istringstream words(pLine.substr(0, pLine.find(REMARK)));
    return {std::istream_iterator<std::string>(words), {}};
}

}  // namespace

LevelText::LevelText(std::string pFileName, std::string_view pText, int pColumns)
    : mFileName(std::move(pFileName)), mColumns(pColumns) {
    std::istringstream lines{std::string(pText)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const Words words = wordsOf(line);
        if (words.empty()) continue;
        // Lines are counted from 1, so 0 can mean that "map" has not been seen yet.
        if (mMapLine == 0) {
            readSetting(number, words);
        } else {
            readRow(number, words);
        }
    }
    // The file shows the top row first, but row 0 is the bottom one. Each Row carries its own line
    // number, so blame still points to the right place after the turn.
    std::ranges::reverse(mRows);

    // Must come before the other checks, because refuse without a cell names mMapLine. Here the
    // last line read is named instead.
    if (mMapLine == 0) refuseLine(number, "the line \"map\" is missing");
    if (mStars.empty()) refuse("the line \"stars\" is missing");
    if (rows() < MapConstants::MAP_MIN_ROWS || rows() > MapConstants::MAP_MAX_ROWS) {
        refuse(fmt::format("the map has {} rows, not {} to {}", rows(), MapConstants::MAP_MIN_ROWS,
                           MapConstants::MAP_MAX_ROWS));
    }
}

char LevelText::at(Cell pCell) const {
    // The row is tested first because only columns wrap. In a map of 20 columns, column -1 reads
    // column 19, while row -1 is solid.
    if (pCell.row < 0 || pCell.row >= rows()) return '#';
    return mRows[pCell.row].glyphs[wrapped(pCell).column];
}

Cell LevelText::wrapped(Cell pCell) const { return {engine::wrapIndex(pCell.column, mColumns), pCell.row}; }

std::vector<Cell> LevelText::find(std::string_view pGlyphs) const {
    std::vector<Cell> found = cells();
    // Erasing keeps the order of cells(), which the matching of stars to colours depends on.
    std::erase_if(found, [&](Cell cell) { return pGlyphs.find(at(cell)) == std::string_view::npos; });
    return found;
}

std::vector<Cell> LevelText::cells() const {
    std::vector<Cell> all;
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < mColumns; ++column) all.push_back({column, row});
    }
    return all;
}

int LevelText::runFrom(Cell pCell, Cell pStep) const {
    // The cap ends the count where the glyphs alone would not: a row filled with one glyph goes
    // round for ever, and '#' carries on beyond the top and bottom. In 20 columns, a run over
    // columns 18, 19 and 0 counts 3 from column 18.
    const int longest = pStep.row == 0 ? mColumns : rows();
    int run = 1;
    while (run < longest && at(pCell + pStep * run) == at(pCell)) ++run;
    return run;
}

// The pointer leads into this object's map, so it must not outlive the LevelText.
const Timings* LevelText::spikeTimings(TileType pType) const {
    const auto found = mSpikeTimings.find(pType);
    return found == mSpikeTimings.end() ? nullptr : &found->second;
}

std::string LevelText::blame(Cell pCell, std::string_view pReason) const {
    // The row is used as an index unchecked, so it must lie within the map, unlike for at().
    // Columns are counted from 1 in messages.
    return fmt::format("{}:{}:{}: {}", mFileName, mRows[pCell.row].line, wrapped(pCell).column + 1, pReason);
}

void LevelText::refuse(Cell pCell, std::string_view pReason) const {
    throw engine::Error("{}", blame(pCell, pReason));
}

void LevelText::readSetting(int pLine, const Words& pWords) {
    // The whole list is compared, so "map" followed by another word is refused as an unknown
    // setting.
    if (pWords == Words{"map"}) {
        mMapLine = pLine;
    } else if (pWords[0] == "stars") {
        readStars(pLine, pWords);
    } else if (pWords[0] == "spikes") {
        readSpikes(pLine, pWords);
    } else {
        refuseLine(pLine, "expected \"stars\", \"spikes\" or \"map\"");
    }
}

void LevelText::readStars(int pLine, const Words& pWords) {
    if (pWords.size() != 1 + STARS_PER_LEVEL) refuseLine(pLine, "expected three colours");
    // A second "stars" line replaces the first, whereas a second "spikes" line for the same
    // direction is refused.
    mStars.clear();
    for (auto colour = pWords.begin() + 1; colour != pWords.end(); ++colour) {
        if (!STAR_COLOURS.contains(*colour)) refuseLine(pLine, fmt::format("no star is {}", *colour));
        mStars.push_back(STAR_COLOURS.at(*colour));
    }
}

void LevelText::readSpikes(int pLine, const Words& pWords) {
    constexpr std::size_t FIRST = 2;
    // Taken from the animator's family, so a line must give as many timings as the animator has
    // steps to set.
    constexpr std::size_t COUNT = familyOf(TILE_SPIKE_UP).groupSize;
    if (pWords.size() != FIRST + COUNT || !SPIKE_DIRECTIONS.contains(pWords[1])) {
        refuseLine(pLine, "expected \"spikes up|down|left|right IN RISING OUT SINKING OFFSET\"");
    }
    // emplace leaves an existing entry alone and returns false, which shows that the direction was
    // given before.
    if (!mSpikeTimings.emplace(SPIKE_DIRECTIONS.at(pWords[1]), readTimings(pLine, pWords, FIRST, COUNT))
             .second) {
        refuseLine(pLine, "all spikes of a direction share one timing");
    }
}

void LevelText::readRow(int pLine, const Words& pWords) {
    constexpr std::size_t COUNT = familyOf(TILE_ELECTRIC_ARC_H).groupSize;
    Row row{pLine, pWords[0], {}};
    // Words are split at blanks, so a row with a gap in it is cut short and fails here.
    if (std::ssize(row.glyphs) != mColumns) {
        refuseLine(pLine, fmt::format("the row is {} cells wide, not {}", row.glyphs.size(), mColumns));
    }
    // Each turn takes the word "arc" and its COUNT numbers. With a COUNT of 3, the first group
    // fills words 1 to 4 and the next begins at 5.
    for (std::size_t word = 1; word < pWords.size(); word += 1 + COUNT) {
        if (pWords[word] != "arc" || word + COUNT >= pWords.size()) {
            refuseLine(pLine, "expected \"arc OFF ON OFFSET\", or a remark after \";\"");
        }
        row.arcTimings.push_back(readTimings(pLine, pWords, word + 1, COUNT));
    }
    mRows.push_back(std::move(row));
}

Timings LevelText::readTimings(int pLine, const Words& pWords, std::size_t pFirst, std::size_t pCount) const {
    constexpr Millis LONGEST = 3'600'000;
    Timings timings;
    for (std::size_t i = pFirst; i < pFirst + pCount; ++i) {
        const std::string& word = pWords[i];
        // from_chars leaves the value alone when a number is too large for Millis, though it reads
        // all its digits. The -1 then gets it refused. For "12x" it stops at the x, short of the
        // end.
        Millis millis = -1;
        const char* end = std::from_chars(word.data(), word.data() + word.size(), millis).ptr;
        if (end != word.data() + word.size() || millis < 0 || millis > LONGEST) {
            refuseLine(pLine, fmt::format("{} is not a number of milliseconds up to an hour", word));
        }
        timings.push_back(millis);
    }
    return timings;
}

void LevelText::refuseLine(int pLine, std::string_view pReason) const {
    throw engine::Error("{}:{}: {}", mFileName, pLine, pReason);
}

}  // namespace levels
