/*
 * Plays a generated clip through OpenAL and measures what comes out. The loopback output renders
 * only when listen asks for samples, so time passes by listening and the tests neither sleep nor
 * need a sound device. The two halves of the clip have different notes, so the note heard tells
 * where in the clip the source is.
 */
#include <gmock/gmock.h>

#include "engine/Files.h"
#include "engine/TemporaryFolder.h"
#include "engine/desktop/OpenAlAudio.h"
#include "sound/WavFile.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioTest : public testing::Test {
protected:
    // Far enough apart for the tolerance of 10 Hz to leave no doubt which half is playing.
    static constexpr double FIRST_NOTE = 500;
    static constexpr double SECOND_NOTE = 1500;

    /// The clip is one second long, half of it each note.
    AudioTest() {
        synth::Signal notes(synth::SAMPLE_RATE);
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const double time = synth::secondsIn(i);
            notes[i] = 0.5 * std::sin(synth::TWO_PI * time * (time < 0.5 ? FIRST_NOTE : SECOND_NOTE));
        }
        synth::writeWav(mFile, {notes});
    }

    std::vector<float> listen(double pSeconds) {
        return mAudio.listen(static_cast<int>(pSeconds * OpenAlAudio::LOOPBACK_RATE));
    }

    /// In hertz, over the next fifth of a second.
    double noteHeard() {
        const std::vector<float> heard = listen(0.2);
        // Counts rises through 0.01 and not through 0, so silence counts as none. At 500 Hz a
        // fifth of a second has about 100 rises, and one more or less shifts the result by 5 Hz.
        int rises = 0;
        for (std::size_t i = 1; i < heard.size(); ++i)
            rises += heard[i - 1] < 0.01f && heard[i] >= 0.01f ? 1 : 0;
        return rises / 0.2;
    }

    TemporaryFolder mFolder;
    std::filesystem::path mFile = mFolder.path() / "notes.wav";
    OpenAlAudio mAudio{OpenAlAudio::Output::LOOPBACK};
};

TEST_F(AudioTest, PitchChangesTheNoteAndTheLength) {
    const auto source = mAudio.createSource({mFile});
    for (const float pitch : {0.5f, 1.0f, 2.0f}) {
        source->setPitch(pitch);
        source->play();
        EXPECT_NEAR(noteHeard(), FIRST_NOTE * pitch, 10);
        // With the 0.2 s already heard this stops 0.05 s before the end, which is at 1 / pitch;
        // the next 0.1 s go past it. At pitch 2 the clip lasts 0.5 s and 0.45 s have gone by.
        listen(1 / pitch - 0.25);
        EXPECT_TRUE(source->isPlaying());
        listen(0.1);
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(AudioTest, PlayingAgainRestartsAndStoppingSilences) {
    const auto source = mAudio.createSource({mFile});
    source->play();
    listen(0.5);
    EXPECT_NEAR(noteHeard(), SECOND_NOTE, 10);
    source->play();
    EXPECT_NEAR(noteHeard(), FIRST_NOTE, 10);
    source->stop();
    EXPECT_NEAR(noteHeard(), 0, 10);
}

TEST_F(AudioTest, PausedSourcesHoldWhereTheyAreAndGoOnFromThere) {
    const auto playing = mAudio.createSource({mFile});
    const auto stopped = mAudio.createSource({mFile});
    playing->play();
    stopped->play();
    stopped->stop();
    // The pause falls at 0.25 s. Had the clip run on for the 0.7 s heard in silence, it would be
    // in its second note after the resume; instead it plays 0.25 to 0.45 s, and from 0.55 s on the
    // second note.
    listen(0.25);
    mAudio.pauseAll();
    EXPECT_FALSE(playing->isPlaying());
    EXPECT_NEAR(noteHeard(), 0, 10);
    listen(0.5);

    mAudio.resumeAll();
    EXPECT_TRUE(playing->isPlaying());
    // Only what the pause interrupted goes on; a source stopped before it stays stopped.
    EXPECT_FALSE(stopped->isPlaying());
    EXPECT_NEAR(noteHeard(), FIRST_NOTE, 10);
    listen(0.1);
    EXPECT_NEAR(noteHeard(), SECOND_NOTE, 10);
}

TEST_F(AudioTest, AClipHasItsVolumeAndMayLoop) {
    // Listens past the one second of the clip, so only a looping source is still heard. The source
    // goes at the end of each call and does not mix into the next measurement.
    const auto peakAfterItsEnd = [&](float volume) {
        const auto source = mAudio.createSource({.file = mFile, .volume = volume, .loops = true});
        source->play();
        listen(1.1);
        return std::ranges::max(listen(0.1));
    };
    EXPECT_NEAR(peakAfterItsEnd(0.25f) / peakAfterItsEnd(1), 0.25, 0.01);
}

TEST_F(AudioTest, AMalformedClipIsNamed) {
    // Read before the loop overwrites the file. Half of it still starts with a proper header but
    // lacks samples.
    const std::string whole = readFile(mFile);
    for (const std::string& bytes :
         {std::string(), std::string("not a clip"), whole.substr(0, whole.size() / 2)}) {
        replaceFile(mFile, bytes);
        EXPECT_THAT([&] { mAudio.createSource({mFile}); }, ThrowsMessage<Error>(HasSubstr("notes.wav")));
    }
}

}  // namespace
}  // namespace engine
