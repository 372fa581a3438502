// What the game's window costs next to a bare SDL program that draws a sky and 140 tiles in a window of the
// same size, all on a virtual desktop of its own, in one run:
//
//  - a drawn frame, and the game's draw calls in play, from bare_window and windowed_play;
//  - the time from starting a program to its first picture, from bare_window and the game itself;
//  - peak memory, of bare_window and of windowed_play over all the levels that have routes;
//  - the longest frame at a level's load, at each dialog's first opening and at a change of language, from
//    windowed_play.
//
// Each program runs a few times. The longest frames are the worst of all the campaigns, each line as
// windowed_play prints it; the other figures are medians. The targets that they are held to follow.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/TemporaryFolder.h"
#include "support/VirtualDesktop.h"

namespace {

using Clock = std::chrono::steady_clock;
using support::Process;

constexpr engine::PixelSize WINDOW{700, 980};
constexpr int STARTS = 5;
constexpr int CAMPAIGNS = 3;
const std::string SIZE = fmt::format("{}x{}", WINDOW.width, WINDOW.height);
const std::string PICTURES = TEST_RESOURCES_DIR "/Pictures/";

double median(std::vector<double> pValues) {
    std::ranges::sort(pValues);
    return pValues[pValues.size() / 2];
}

/// The number after "LABEL: " in a program's output.
double figure(const Process& pProgram, const std::string& pLabel) {
    const std::size_t at = pProgram.output().find(pLabel + ": ");
    if (at == std::string::npos) throw engine::Error("no \"{}\" in:\n{}", pLabel, pProgram.output());
    return std::stod(pProgram.output().substr(at + pLabel.size() + 2));
}

/// Starts a program with no sound card and answers how long it takes to show its first picture, in ms.
double timeToFirstPicture(std::optional<Process>& pProgram, Process::Command pCommand) {
    pCommand.insert(pCommand.begin(), {"env", "ALSOFT_DRIVERS=null"});
    const Clock::time_point start = Clock::now();
    pProgram.emplace(pCommand).awaitLine("First picture shown");
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr std::string_view STALL = "Longest frame ";

/// The program's output without the lines of its longest frames.
std::string withoutStalls(const std::string& pOutput) {
    std::istringstream lines(pOutput);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(STALL)) kept += line + '\n';
    }
    return kept;
}

/// The longest frames of all the campaigns, by their lines' labels, in the order in which they come.
class Stalls {
public:
    void add(const Process& pCampaign) {
        std::istringstream lines(pCampaign.output());
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with(STALL)) continue;
            const std::size_t colon = line.find(": ");
            const std::string label = line.substr(0, colon);
            if (!mWorst.contains(label)) mLabels.push_back(label);
            mWorst[label] = std::max(mWorst[label], std::stod(line.substr(colon + 2)));
        }
    }

    double worst(const std::string& pLabel) const { return mWorst.at(pLabel); }

    void print() const {
        for (const std::string& label : mLabels) fmt::print("{}: {:.1f} ms\n", label, mWorst.at(label));
    }

private:
    std::vector<std::string> mLabels;
    std::map<std::string, double> mWorst;
};

std::string loadAverage() {
    std::string average;
    std::getline(std::ifstream("/proc/loadavg"), average);
    return average.substr(0, average.find(' ', average.find(' ', average.find(' ') + 1) + 1));
}

struct Row {
    const char* measure;
    std::string bare;
    std::string game;
    std::string outcome;
    std::string target;
    bool isMet;
};

}  // namespace

int main() try {
    const std::string loadBefore = loadAverage();
    support::VirtualDesktop desktop({1280, 1024});

    // Turn about, so that a change in the machine's load falls on both.
    std::vector<double> bareStarts, bareFrames, bareKilobytes, gameStarts;
    std::vector<double> draws, medianCalls, mostCalls, kilobytes;
    Stalls stalls;
    for (int run = 0; run < std::max(STARTS, CAMPAIGNS); ++run) {
        std::optional<Process> bare;
        bareStarts.push_back(timeToFirstPicture(
            bare, {BARE_PROGRAM, SIZE, PICTURES + "sky0.png", PICTURES + "meadow.png", "600"}));
        if (bare->finish() != 0) throw engine::Error("bare_window failed:\n{}", bare->output());
        bareFrames.push_back(figure(*bare, "Median frame"));
        bareKilobytes.push_back(figure(*bare, "Peak memory"));

        std::optional<Process> game;
        const engine::TemporaryFolder data;
        gameStarts.push_back(timeToFirstPicture(game, {GAME_PROGRAM, "--size", SIZE, "--resources",
                                                       TEST_RESOURCES_DIR, "--data-dir", data.path()}));
        game.reset();

        if (run >= CAMPAIGNS) continue;
        Process play({"env", "ALSOFT_DRIVERS=null", PLAY_PROGRAM, SIZE});
        // A level at a time, since the whole takes longer than a process is given to say something.
        while (play.awaitLine("").find("Peak memory") == std::string::npos) continue;
        if (play.finish() != 0) throw engine::Error("windowed_play failed:\n{}", play.output());
        draws.push_back(figure(play, "Median draw in play"));
        medianCalls.push_back(figure(play, "Median draw calls in play"));
        mostCalls.push_back(figure(play, "Most draw calls in play"));
        kilobytes.push_back(figure(play, "Peak memory"));
        stalls.add(play);
        if (run == 0) fmt::print("{}", withoutStalls(play.output()));
    }

    const double bareFrame = median(bareFrames);
    const double gameFrame = median(draws);
    const double bareStart = median(bareStarts);
    const double gameStart = median(gameStarts);
    const double bareMegabytes = median(bareKilobytes) / 1024;
    const double gameMegabytes = median(kilobytes) / 1024;
    // No frame may hold the picture for longer than two of a display's 60 Hz.
    constexpr double LONGEST_FRAME = 33;
    const double load = stalls.worst("Longest frame loading a level");
    const double dialog = stalls.worst("Longest frame opening a dialog");
    const double language = stalls.worst("Longest frame changing the language");
    const std::string stallTarget = fmt::format("at most {:.0f}", LONGEST_FRAME);
    const double calls = std::ranges::max(mostCalls);
    const std::vector<Row> rows{
        {"drawn frame (us)", fmt::format("{:.0f}", bareFrame), fmt::format("{:.0f}", gameFrame),
         fmt::format("x{:.2f}", gameFrame / bareFrame), "at most x1.5", gameFrame <= 1.5 * bareFrame},
        {"draw calls a frame in play", "", fmt::format("{:.0f} most", calls),
         fmt::format("{:.0f} median", median(medianCalls)), "at most 16", calls <= 16},
        {"first picture (ms)", fmt::format("{:.0f}", bareStart), fmt::format("{:.0f}", gameStart),
         fmt::format("x{:.2f}", gameStart / bareStart), "at most x2", gameStart <= 2 * bareStart},
        {"peak memory (MB)", fmt::format("{:.0f}", bareMegabytes), fmt::format("{:.0f}", gameMegabytes),
         fmt::format("+{:.0f}", gameMegabytes - bareMegabytes), "at most +80",
         gameMegabytes - bareMegabytes <= 80},
        {"longest frame, level load (ms)", "", fmt::format("{:.1f}", load), "", stallTarget,
         load <= LONGEST_FRAME},
        {"longest frame, dialog (ms)", "", fmt::format("{:.1f}", dialog), "", stallTarget,
         dialog <= LONGEST_FRAME},
        {"longest frame, language (ms)", "", fmt::format("{:.1f}", language), "", stallTarget,
         language <= LONGEST_FRAME},
    };

    fmt::print("\nThe worst of {} campaigns:\n", CAMPAIGNS);
    stalls.print();
    fmt::print(
        "\nA {} window on a virtual desktop; medians of {} starts and {} campaigns, longest frames the worst "
        "of them; load average {} before, {} after.\n\n",
        SIZE, STARTS, CAMPAIGNS, loadBefore, loadAverage());
    fmt::print("{:<32}{:>10}{:>12}{:>14}   {:<14}\n", "", "bare SDL", "game", "", "target");
    for (const Row& row : rows) {
        fmt::print("{:<32}{:>10}{:>12}{:>14}   {:<14}{}\n", row.measure, row.bare, row.game, row.outcome,
                   row.target, row.isMet ? "met" : "NOT MET");
    }
} catch (const std::exception& failure) {
    std::fprintf(stderr, "Error: %s\n", failure.what());
    return EXIT_FAILURE;
}
