/*
 * Tests the way from score text to samples. read puts two fixed lines with an instrument before
 * the given text and returns the first clip. The tests then look at that clip's notes, or pass it
 * to mixClip and measure the length, level and pitch of the signal. The faulty texts go through
 * both steps, so that a refusal by either one counts.
 */
#include <complex>
#include <sstream>

#include <gmock/gmock.h>

#include "sound/Mixer.h"
#include "sound/ScoreReader.h"

namespace synth {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The text starts on line 3, after an instrument called "beep".
Clip read(const std::string& pText) {
    std::istringstream text("instrument beep\ntone decay=3\n" + pText);
    ScoreReader reader;
    reader.read(text, "a.score");
    return reader.clips().at(0);
}

TEST(Score, PlacesNotesByBarStepAndSwing) {
    const Clip clip =
        read("clip A tempo=60 swing=0.75\ntrack beep from=2\n| . A4 - . (C#5+Bb3) . . . | times=2 # x");
    const std::vector<Note>& notes = clip.tracks.at(0).notes;
    ASSERT_EQ(notes.size(), 6U);
    // At tempo 60 a beat lasts one second and a bar four, so from=2 starts at 4. The eight steps
    // are half a second each, and swing=0.75 moves the second step of a beat from 0.5 to 0.75,
    // which gives 4.75. The dash prolongs the note to the next such step, at 5.75.
    EXPECT_DOUBLE_EQ(notes[0].start, 4.75);
    EXPECT_DOUBLE_EQ(notes[0].length, 1);
    EXPECT_NEAR(notes[1].pitch, 554.37, 0.01);
    EXPECT_NEAR(notes[2].pitch, 233.08, 0.01);
    EXPECT_DOUBLE_EQ(notes[2].start, 6);
    EXPECT_LT(notes[2].gain, notes[0].gain);
    // The repeat asked for by times=2 comes one bar later: 4.75 + 4.
    EXPECT_DOUBLE_EQ(notes[3].start, 8.75);
}

TEST(Score, AFaultIsRefusedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"clap A", "a.score:3: no line starts with 'clap'"},
        {"clip", "a.score:3: 'clip' needs a name"},
        {"clip A\nclip A", "a.score:4: there is already a clip 'A'"},
        {"clip A\nnoise damping=1", "a.score:4: 'damping' is not a setting here"},
        {"clip A\ntone decay=1s", "a.score:4: '1s' is not a number"},
        {"clip A\ntone decay=0", "a.score:4: 'decay' must lie between"},
        {"track beep", "a.score:3: a track belongs in a clip"},
        {"clip A\ntrack boop", "a.score:4: there is no instrument 'boop'"},
        {"clip A\n| C4 |", "a.score:4: bars belong in a track"},
        {"clip A\ntrack beep\n| H4 |", "a.score:5: 'H4' is not a note"},
        {"clip A\ntrack beep\n| C4", "a.score:5: the last bar is not closed"},
        {"clip A\ntrack beep\n| . - |", "a.score:5: '-' has no note to prolong"},
        {"clip A\ntrack beep\n| x | x x x x x x x |", "a.score:5: bar 2 has 7 steps"},
        {"clip A loop=1\ntrack beep\n| x | x |", "a.score:5: bar 2 lies beyond the end of the loop"},
        {"clip A", "a.score:3: 'A' is silent"},
        {"clip A loudness=-3\ntone", "a.score:3: 'A' peaks"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { mixClip(read(fault.first)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
    }
}

TEST(Mixer, ASteadyToneHasThePitchAndLoudnessAskedForAndNothingFoldsBack) {
    // The second partial lies above half the sample rate, where it would be heard at 4100 Hz.
    const Signal signal =
        mixClip(read("clip A loudness=-20\ntone pitch=1000 partials=1:1,40:1 hold=2")).at(0);
    // Sums the first second against a rotating unit vector. A sine of amplitude A gives A *
    // SAMPLE_RATE / 2, which the last factor turns into its RMS, A / sqrt2. Over one whole second,
    // tones at other whole-number pitches cancel out.
    const auto levelAt = [&](double pitch) {
        std::complex<double> sum;
        for (std::size_t i = 0; i < SAMPLE_RATE; ++i)
            sum += signal.at(i) * std::polar(1.0, TWO_PI * pitch * secondsIn(i));
        return toDecibels(std::abs(sum) * std::numbers::sqrt2 / SAMPLE_RATE);
    };
    EXPECT_NEAR(levelAt(1000), -20, 0.1);
    EXPECT_LT(levelAt(4100), -80);
}

TEST(Mixer, ALoopIsExactlyItsBarsLongAndItsLastNoteRingsOverItsStart) {
    const Signal signal = mixClip(read("clip A tempo=240 loop=1\ntrack beep\n| . . . x |")).at(0);
    EXPECT_EQ(signal.size(), samplesIn(1));
    // The bar opens with a rest, so sound this early has to be the tail of the last note, carried
    // round.
    EXPECT_GT(*std::max_element(signal.begin(), signal.begin() + 200), 0.05);
}

}  // namespace
}  // namespace synth
