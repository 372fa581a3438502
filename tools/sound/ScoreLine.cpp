/*
 * Breaks a line of a score into words and settings and hands out the settings as checked numbers.
 * Taking a setting removes it, so whatever is left when `finish` is called was unknown to the
 * caller. For that reason `finish` belongs after the last take. Faults go through `refuse`, which
 * throws with the line's origin in front.
 */
#include "sound/ScoreLine.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "sound/Score.h"

namespace synth {

std::optional<double> pitchOfNote(std::string_view pName) {
    // A letter's place is its distance from C in semitones; the blanks are the black keys.
    constexpr std::string_view SCALE = "C D EF G A B";
    constexpr int A4 = 4 * 12 + 9;

    if (pName.size() < 2 || pName.size() > 3) return std::nullopt;
    const std::size_t step = SCALE.find(pName.front());
    const int octave = pName.back() - '0';
    // The last character may be anything, so this also rejects what is not a digit.
    if (step == std::string_view::npos || octave < 0 || octave > 8) return std::nullopt;

    int semitone = octave * 12 + static_cast<int>(step);
    if (pName.size() == 3) {
        if (pName[1] != '#' && pName[1] != 'b') return std::nullopt;
        // An accidental may cross the octave: Cb4 comes to 47, the same as B3.
        semitone += pName[1] == '#' ? 1 : -1;
    }
    // "Bb2" is 2 * 12 + 11 - 1 = 34, which is 23 semitones below A4 and gives 116.5 Hz.
    return CONCERT_PITCH * std::exp2((semitone - A4) / 12.0);
}

// An empty text gives no pieces and a separator at the end adds none, but two in a row give an
// empty piece between them.
std::vector<std::string> split(const std::string& pText, char pSeparator) {
    std::vector<std::string> pieces;
    std::istringstream stream(pText);
    for (std::string piece; std::getline(stream, piece, pSeparator);) pieces.push_back(piece);
    return pieces;
}

ScoreLine::ScoreLine(std::string pOrigin, const std::string& pText) : mOrigin(std::move(pOrigin)) {
    std::istringstream stream(pText);
    // Only at the start of a word does '#' open a comment; inside one it is a sharp.
    for (std::string word; stream >> word && word.front() != '#';) {
        // The first '=' divides the word, so a value may contain others.
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) {
            mWords.push_back(word);
        } else if (!mSettings.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
            refuse(fmt::format("'{}' is set twice", word.substr(0, equals)));
        }
    }
}

const std::string& ScoreLine::name() const {
    // The line must have at least its keyword, or there is no front word to name.
    if (mWords.size() < 2) refuse(fmt::format("'{}' needs a name", mWords.front()));
    return mWords[1];
}

double ScoreLine::take(const std::string& pKey, double pFallback, double pLowest, double pHighest) {
    const auto setting = mSettings.extract(pKey);
    // The fallback is not held to the range, so a caller can use a value outside it to mean "not
    // set".
    if (!setting) return pFallback;
    const double value = numberFrom(setting.mapped());
    if (value < pLowest || value > pHighest) {
        refuse(fmt::format("'{}' must lie between {} and {}", pKey, pLowest, pHighest));
    }
    return value;
}

std::vector<std::pair<double, double>> ScoreLine::takePairs(const std::string& pKey) {
    const auto setting = mSettings.extract(pKey);
    if (!setting) return {};
    std::vector<std::pair<double, double>> pairs;
    for (const std::string& pair : split(setting.mapped(), ',')) {
        const std::vector<std::string> halves = split(pair, ':');
        if (halves.size() != 2) refuse(fmt::format("'{}' is not two numbers with a colon between", pair));
        pairs.emplace_back(numberFrom(halves[0]), numberFrom(halves[1]));
    }
    return pairs;
}

void ScoreLine::finish(std::size_t pWords) const {
    if (!mSettings.empty()) refuse(fmt::format("'{}' is not a setting here", mSettings.begin()->first));
    if (mWords.size() > pWords) refuse(fmt::format("unexpected '{}'", mWords[pWords]));
}

void ScoreLine::refuse(const std::string& pReason) const {
    throw std::runtime_error(fmt::format("{}: {}", mOrigin, pReason));
}

double ScoreLine::numberFrom(const std::string& pText) const {
    // Notes are tried first, so "A4" gives 440. No plain number starts with a note's letter, so
    // the two cannot be confused.
    if (const auto pitch = pitchOfNote(pText)) return *pitch;
    double value = 0;
    const char* end = pText.data() + pText.size();
    const auto [stop, error] = std::from_chars(pText.data(), end, value);
    // Without the second test "12x" would pass as 12, and without the third "inf" and "nan" would
    // be let in.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        refuse(fmt::format("'{}' is not a number", pText));
    }
    return value;
}

}  // namespace synth
