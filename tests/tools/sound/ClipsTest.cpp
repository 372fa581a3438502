/*
 * Tests the baked WAV clips on disk, not the code that mixes them. readClip turns a file back into
 * samples in -1..1, one Signal to a channel, and the tests judge those by their peak and by their
 * first and last values. The clips of the first test come from the templates file, so an entry
 * added there is covered with no change here; the tune is named directly.
 */
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sound/Mixer.h"

namespace synth {
namespace {

/// Reads a baked clip, checking its header on the way.
Audio readClip(const std::string& pClip) {
    constexpr std::size_t HEADER_BYTES = 44;
    std::ostringstream content;
    content << std::ifstream(TEST_RESOURCES_DIR "/" + pClip + ".wav", std::ios::binary).rdbuf();
    const std::string bytes = content.str();
    if (bytes.size() <= HEADER_BYTES) throw std::runtime_error(pClip + " is missing or empty");

    // Joins two bytes, low one first. Without the casts to an unsigned byte, 0x80 would be
    // negative where char is signed and would set the higher bits.
    const auto two = [&](std::size_t at) -> std::size_t {
        return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
    };
    const auto four = [&](std::size_t at) { return two(at) | two(at + 2) << 16; };
    EXPECT_EQ(bytes.substr(0, 4) + bytes.substr(8, 8) + bytes.substr(36, 4), "RIFFWAVEfmt data");
    EXPECT_EQ(four(24), 44100U);
    EXPECT_EQ(two(34), 16U);
    EXPECT_EQ(four(40), bytes.size() - HEADER_BYTES);

    Audio audio(two(22));
    // Channels take turns in the file: with two of them, samples 0, 1, 2 go to channels 0, 1, 0.
    for (std::size_t i = 0; HEADER_BYTES + 2 * i < bytes.size(); ++i) {
        audio[i % audio.size()].push_back(static_cast<std::int16_t>(two(HEADER_BYTES + 2 * i)) / 32768.0);
    }
    return audio;
}

double peakOf(const Signal& pSignal) {
    return std::max(std::ranges::max(pSignal), -std::ranges::min(pSignal));
}

TEST(Clips, EveryOneThatATemplateNamesIsAudibleCleanAndItsOwn) {
    constexpr double INAUDIBLE = 0.001;
    const auto templates = nlohmann::json::parse(std::ifstream(TEST_ASSETS_DIR "/templates/audio.json"));
    std::set<Signal> distinct;
    for (const auto& entry : templates) {
        const std::string clip = entry.at("clip");
        SCOPED_TRACE(clip);
        for (const Signal& signal : readClip(clip)) {
            EXPECT_GT(toDecibels(peakOf(signal)), -24);
            EXPECT_LE(toDecibels(peakOf(signal)), PEAK_CEILING);
            // insert refuses a signal equal to an earlier one, so two channels of one clip must
            // differ as well.
            EXPECT_TRUE(distinct.insert(signal).second);
            // The end of a looping clip runs on into its start, so neither has to be near silence.
            if (entry.value("loop", false)) continue;
            EXPECT_LT(std::abs(signal.front()), INAUDIBLE);
            EXPECT_LT(std::abs(signal.back()), INAUDIBLE);
        }
    }
    EXPECT_GE(distinct.size(), 36U);
}

TEST(Clips, TheTuneStartsAndLoopsWithoutAClickOrAGap) {
    for (const Signal& signal : readClip("Audio/IntroTune")) {
        ASSERT_GE(secondsIn(signal.size()), 20);
        EXPECT_LT(std::abs(signal.front()), 0.01);
        EXPECT_NEAR(signal.front(), signal.back(), 0.002);
        EXPECT_GT(peakOf({signal.end() - SAMPLE_RATE / 10, signal.end()}), 0.001);
    }
}

}  // namespace
}  // namespace synth
