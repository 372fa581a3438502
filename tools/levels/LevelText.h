#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "levelmap/AnimatorFamilies.h"

namespace levels {

/// A place in the map, or a step from one to the next. Row 0 is the bottom row.
struct Cell {
    int column = 0;
    int row = 0;

    friend constexpr Cell operator+(Cell pA, Cell pB) { return {pA.column + pB.column, pA.row + pB.row}; }
    friend constexpr Cell operator*(Cell pStep, int pTimes) {
        return {pStep.column * pTimes, pStep.row * pTimes};
    }
};

inline constexpr Cell LEFT{-1, 0}, RIGHT{1, 0}, UP{0, 1}, DOWN{0, -1};

/// In the order of the animator's `setStepTime`.
using Timings = std::vector<tumbrix::Millis>;

/// A level's source, read but not yet judged; assets/levels/README.md describes it.
/// Every refusal is an `engine::Error` that begins with the file and the line.
class LevelText {
public:
    LevelText(std::string pFileName, std::string_view pText, int pColumns);

    int columns() const { return mColumns; }
    int rows() const { return static_cast<int>(mRows.size()); }

    /// Columns wrap, and the rows beyond the map are solid.
    char at(Cell pCell) const;
    Cell wrapped(Cell pCell) const;
    /// The cells that hold one of the characters, row by row from the bottom left.
    std::vector<Cell> find(std::string_view pGlyphs) const;
    std::vector<Cell> cells() const;
    /// How many cells in a line from this one hold its character; at most the map's width or height.
    int runFrom(Cell pCell, Cell pStep) const;

    /// From the lowest star to the highest.
    const std::vector<tumbrix::TileRef>& stars() const { return mStars; }
    /// Null if the text gives none.
    const Timings* spikeTimings(tumbrix::TileType pType) const;
    const std::vector<Timings>& arcTimingsBeside(int pRow) const { return mRows[pRow].arcTimings; }

    /// "file:line:column: reason", which editors can jump to.
    std::string blame(Cell pCell, std::string_view pReason) const;
    [[noreturn]] void refuse(Cell pCell, std::string_view pReason) const;
    /// For a fault of the map as a whole.
    [[noreturn]] void refuse(std::string_view pReason) const { refuseLine(mMapLine, pReason); }

private:
    using Words = std::vector<std::string>;

    struct Row {
        int line;
        std::string glyphs;
        std::vector<Timings> arcTimings;
    };

    void readSetting(int pLine, const Words& pWords);
    void readStars(int pLine, const Words& pWords);
    void readSpikes(int pLine, const Words& pWords);
    void readRow(int pLine, const Words& pWords);
    Timings readTimings(int pLine, const Words& pWords, std::size_t pFirst, std::size_t pCount) const;
    [[noreturn]] void refuseLine(int pLine, std::string_view pReason) const;

    std::string mFileName;
    int mColumns;
    int mMapLine = 0;
    std::vector<Row> mRows;
    std::vector<tumbrix::TileRef> mStars;
    std::map<tumbrix::TileType, Timings> mSpikeTimings;
};

}  // namespace levels
