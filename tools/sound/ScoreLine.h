#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace synth {

/// The pitch in hertz of a name such as "C4", "F#5" or "Bb2".
std::optional<double> pitchOfNote(std::string_view pName);

std::vector<std::string> split(const std::string& pText, char pSeparator);

/// One line of a score: plain words and key=value settings. Every complaint names the file and the line.
class ScoreLine {
public:
    ScoreLine(std::string pOrigin, const std::string& pText);

    const std::string& origin() const { return mOrigin; }
    const std::vector<std::string>& words() const { return mWords; }
    /// The word after the keyword.
    const std::string& name() const;

    /// Each setting can be taken once. A number may be written as a note, which stands for its pitch.
    double take(const std::string& pKey, double pFallback, double pLowest, double pHighest);
    /// For a setting of the form a:b,c:d. Empty if the line does not have it.
    std::vector<std::pair<double, double>> takePairs(const std::string& pKey);
    /// Refuses settings that nobody took and words beyond the first `pWords`.
    void finish(std::size_t pWords) const;

    [[noreturn]] void refuse(const std::string& pReason) const;

private:
    double numberFrom(const std::string& pText) const;

    std::string mOrigin;
    std::vector<std::string> mWords;
    std::map<std::string, std::string> mSettings;
};

}  // namespace synth
