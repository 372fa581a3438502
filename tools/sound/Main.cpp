/*
 * Bakes score files into one WAV file for each clip. The scores are read before the folder is
 * made, so a fault in one of them leaves nothing written.
 */
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "sound/Mixer.h"
#include "sound/ScoreReader.h"
#include "sound/WavFile.h"

namespace {

void bake(const std::filesystem::path& pFolder, const std::vector<std::string>& pScores) {
    // One reader serves the scores in the order given, so a later one can use the instruments of
    // an earlier one.
    synth::ScoreReader reader;
    for (const std::string& score : pScores) {
        std::ifstream text(score);
        if (!text) throw std::runtime_error("cannot read " + score);
        reader.read(text, score);
    }
    std::filesystem::create_directories(pFolder);
    for (const synth::Clip& clip : reader.clips()) {
        // A clip that cannot be mixed ends the run, but the files before it stay.
        synth::writeWav(pFolder / (clip.name + ".wav"), synth::mixClip(clip));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(
            stderr,
            "usage: tumbrix-bake-sound FOLDER SCORE...\nWrites every clip of the scores into FOLDER.\n");
        return 2;
    }
    try {
        bake(argv[1], {argv + 2, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
