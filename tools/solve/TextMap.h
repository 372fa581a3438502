#pragma once

#include <span>
#include <string>

#include "solve/Simulator.h"

namespace solve {

/// A rough picture of a level, with marks for where the ball has been.
class TextMap {
public:
    explicit TextMap(const Course& pCourse);

    /// A later mark covers an earlier one. It stands beside the cell's own character.
    TextMap& mark(std::span<const Moment> pMoments, char pMark);

    /// The top row first, each with its number.
    std::string text() const;

private:
    std::vector<std::string> mRows;
};

/// Such as "football at 3,17 4,17; beach ball at 0,40": columns and rows, from 0 at the bottom left.
std::string listPlaces(std::span<const Moment> pMoments);

}  // namespace solve
