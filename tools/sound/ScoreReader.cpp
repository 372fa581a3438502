/*
 * Builds clips from score lines, one line at a time. The first word picks a handler, which takes
 * its settings and then has the line refuse the rest. State carries over between lines: an
 * instrument or clip line opens the place for layers, a clip line also sets the metre, and a track
 * line starts a cursor that the bar lines move on. Bars are cut into steps, and steps become notes
 * with times in seconds.
 */
#include "sound/ScoreReader.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/format.h>

namespace synth {
namespace {

constexpr int BEATS_PER_BAR = 4;
constexpr double SOFT_NOTE_GAIN = -7;

// Ties a key to the field it fills and the range it must keep to, so that a plain number needs no
// more than a row in the table.
struct LayerSetting {
    const char* key;
    double Layer::*field;
    double lowest;
    double highest;
};

constexpr LayerSetting LAYER_SETTINGS[] = {
    {"gain", &Layer::gain, -80, 40},     {"at", &Layer::at, 0, 10},
    {"pitch", &Layer::pitch, 20, 16000}, {"bend", &Layer::bend, -72, 72},
    {"glide", &Layer::glide, 0.001, 10}, {"attack", &Layer::attack, 0.0003, 10},
    {"hold", &Layer::hold, 0, 10},       {"decay", &Layer::decay, 0.002, 30},
    {"release", &Layer::release, 0, 10}, {"over", &Layer::over, 0, 10},
    {"spread", &Layer::spread, 0, 48},   {"fade", &Layer::fade, -80, 80},
};

Wobble takeWobble(ScoreLine& pLine, const std::string& pKey) {
    const auto pairs = pLine.takePairs(pKey);
    // An absent setting gives no pairs and so a wobble of depth 0.
    if (pairs.size() > 1) pLine.refuse(fmt::format("'{}' takes one rate:depth", pKey));
    return pairs.empty() ? Wobble{} : Wobble{pairs[0].first, pairs[0].second};
}

/// Listed one by one, or else the first harmonics of a sawtooth.
std::vector<Partial> takePartials(ScoreLine& pLine) {
    std::vector<Partial> partials;
    for (const auto& [ratio, level] : pLine.takePairs("partials")) {
        if (ratio <= 0) pLine.refuse("the ratio of a partial must be above 0");
        partials.push_back({ratio, level});
    }
    if (!partials.empty()) return partials;

    // Reached only if no partials are listed. With both on one line, "harmonics" is never taken
    // and `finish` refuses it.
    const double harmonics = pLine.take("harmonics", 1, 1, 100);
    // Three harmonics give the levels 1, 1/2 and 1/3.
    for (double ratio = 1; ratio <= harmonics; ++ratio) partials.push_back({ratio, 1 / ratio});
    return partials;
}

}  // namespace

// Turns a position in bars, counted from 0, into seconds. Swing bends the time within a beat but
// leaves whole beats where they are. With a swing of 0.6 and beats of 0.5 s, bar 0.375 is beat
// 1.5; its half becomes 0.6, so the time is 0.8 s instead of 0.75.
double ScoreReader::Metre::timeOf(double pBar) const {
    double beat = 0;
    const double within = std::modf(pBar * BEATS_PER_BAR, &beat);
    const double swung = within < 0.5 ? 2 * within * swing : 1 - 2 * (1 - within) * (1 - swing);
    return (beat + swung) * beatLength;
}

void ScoreReader::read(std::istream& pText, const std::string& pFileName) {
    // What was open in one file does not reach into the next; instruments and clips do stay.
    mOpenLayers = nullptr;
    mOpenClip = nullptr;
    int number = 0;
    for (std::string text; std::getline(pText, text);) {
        ScoreLine line(fmt::format("{}:{}", pFileName, ++number), text);
        readLine(line);
    }
}

void ScoreReader::readLine(ScoreLine& pLine) {
    // A blank line or a comment passes, but settings without a keyword are refused.
    if (pLine.words().empty()) return pLine.finish(0);
    const std::string& keyword = pLine.words().front();
    if (keyword == "instrument") return openInstrument(pLine);
    if (keyword == "clip") return openClip(pLine);
    if (keyword == "track") return openTrack(pLine);
    if (keyword == "tone") return addLayer(pLine, Layer::Source::TONE);
    if (keyword == "noise") return addLayer(pLine, Layer::Source::NOISE);
    if (keyword == "|") return addBars(pLine);
    pLine.refuse(fmt::format("no line starts with '{}'", keyword));
}

void ScoreReader::openInstrument(ScoreLine& pLine) {
    const auto [entry, isNew] = mInstruments.try_emplace(pLine.name());
    if (!isNew) pLine.refuse(fmt::format("there is already an instrument '{}'", pLine.name()));
    pLine.finish(2);
    // Tracks are refused from here until the next clip line.
    mOpenClip = nullptr;
    // Entries of a map stay where they are when others are added, so the pointer holds.
    mOpenLayers = &entry->second;
}

void ScoreReader::openClip(ScoreLine& pLine) {
    if (std::ranges::count(mClips, pLine.name(), &Clip::name) > 0) {
        pLine.refuse(fmt::format("there is already a clip '{}'", pLine.name()));
    }
    // The metre must be set before the loop's length is worked out from it below. Without "loop"
    // the bars are 0, and so is the length.
    mMetre = {.beatLength = 60 / pLine.take("tempo", 120, 20, 1000),
              .swing = pLine.take("swing", 0.5, 0.5, 0.75),
              .loopBars = static_cast<int>(pLine.take("loop", 0, 1, 200))};

    Clip& clip = mClips.emplace_back();
    clip.name = pLine.name();
    clip.origin = pLine.origin();
    clip.loudness = pLine.take("loudness", -22, -60, 0);
    clip.room = pLine.take("room", 0, 0, 1);
    clip.channels = static_cast<int>(pLine.take("channels", 1, 1, 2));
    clip.loopLength = mMetre.timeOf(mMetre.loopBars);
    pLine.finish(2);
    // Adding a clip may move the earlier ones in memory, so both pointers have to be set anew each
    // time.
    mOpenClip = &clip;
    mOpenLayers = &clip.layers;
}

void ScoreReader::openTrack(ScoreLine& pLine) {
    if (!mOpenClip) pLine.refuse("a track belongs in a clip");
    const auto instrument = mInstruments.find(pLine.name());
    if (instrument == mInstruments.end())
        pLine.refuse(fmt::format("there is no instrument '{}'", pLine.name()));

    // The track gets its own copy of the instrument.
    mOpenClip->tracks.push_back({.instrument = instrument->second,
                                 .notes = {},
                                 .gain = pLine.take("gain", 0, -80, 40),
                                 .pan = pLine.take("pan", 0, -1, 1)});
    // Scores count bars from 1, the cursor from 0. The fresh cursor has nothing sounding, so a
    // track cannot begin with '-'.
    mCursor = {.bar = static_cast<int>(pLine.take("from", 1, 1, 200)) - 1,
               .strum = pLine.take("strum", 0, 0, 1)};
    pLine.finish(2);
}

void ScoreReader::addLayer(ScoreLine& pLine, Layer::Source pSource) {
    if (!mOpenLayers) pLine.refuse("a layer belongs in an instrument or a clip");
    Layer& layer = mOpenLayers->emplace_back();
    layer.source = pSource;
    for (const auto& [key, field, lowest, highest] : LAYER_SETTINGS) {
        // The field's present value is the fallback, so the defaults in Layer hold for settings
        // left out.
        layer.*field = pLine.take(key, layer.*field, lowest, highest);
    }
    layer.count = static_cast<int>(pLine.take("count", layer.count, 1, 1000));
    layer.vibrato = takeWobble(pLine, "vibrato");
    layer.tremolo = takeWobble(pLine, "tremolo");
    // Each source takes only the settings that suit it, so "damping" on a noise, or "resonance" on
    // a tone, is left over and refused.
    if (pSource == Layer::Source::TONE) {
        layer.partials = takePartials(pLine);
        layer.damping = pLine.take("damping", layer.damping, 0, 4);
    } else {
        layer.resonance = pLine.take("resonance", layer.resonance, 0.1, 100);
    }
    pLine.finish(1);
}

void ScoreReader::addBars(ScoreLine& pLine) {
    if (!mOpenClip || mOpenClip->tracks.empty()) pLine.refuse("bars belong in a track");
    // This guarantees that the search for a closing "|" below always finds one.
    if (pLine.words().back() != "|") pLine.refuse("the last bar is not closed");
    const auto times = static_cast<int>(pLine.take("times", 1, 1, 200));
    // Any number of words will do here; the call is for settings left over.
    pLine.finish(pLine.words().size());

    for (int pass = 0; pass < times; ++pass) {
        // The "|" that closes a bar also opens the next: "| C4 E4 | G4 |" gives a bar of two steps
        // and a bar of one. The walk ends on the last "|".
        for (auto barLine = pLine.words().begin(); barLine + 1 != pLine.words().end();) {
            const auto next = std::find(barLine + 1, pLine.words().end(), "|");
            addBar(pLine, {barLine + 1, next});
            barLine = next;
        }
    }
}

void ScoreReader::addBar(const ScoreLine& pLine, const std::vector<std::string>& pSteps) {
    const std::size_t count = pSteps.size();
    // A step too few or too many would otherwise pass as a bar of seven or nine.
    if (count == 0 || (count > 2 && count % BEATS_PER_BAR != 0)) {
        pLine.refuse(fmt::format("bar {} has {} steps, which do not fit its beats", mCursor.bar + 1, count));
    }
    // Clips that do not loop have 0 here and may run to any length.
    if (mMetre.loopBars > 0 && mCursor.bar >= mMetre.loopBars) {
        pLine.refuse(fmt::format("bar {} lies beyond the end of the loop", mCursor.bar + 1));
    }
    // A step ends where the next begins, so swing changes lengths as well as starts. Step 3 of 8
    // in the second bar is at 1 + 3/8 = 1.375 bars, which is beat 5.5 before swing.
    const auto timeOfStep = [&](std::size_t step) {
        return mMetre.timeOf(mCursor.bar + static_cast<double>(step) / static_cast<double>(count));
    };
    for (std::size_t step = 0; step < count; ++step) {
        addStep(pLine, pSteps[step], timeOfStep(step), timeOfStep(step + 1));
    }
    ++mCursor.bar;
}

void ScoreReader::addStep(const ScoreLine& pLine, std::string pStep, double pStart, double pEnd) {
    std::vector<Note>& notes = mOpenClip->tracks.back().notes;
    if (pStep == "-") {
        if (mCursor.sounding == 0) pLine.refuse("'-' has no note to prolong");
        // The notes of a chord were added last and together, so each of them grows. This works
        // across bars and across repeats of a line.
        for (Note& note : std::span(notes).last(mCursor.sounding)) note.length += pEnd - pStart;
        return;
    }
    // A rest leaves this at 0, so a '-' right after it is refused.
    mCursor.sounding = 0;
    if (pStep == ".") return;

    // The brackets go round a whole chord, as in "(C4+E4)". An empty pair is not unwrapped and
    // fails below as no note.
    const bool isSoft = pStep.size() > 2 && pStep.front() == '(' && pStep.back() == ')';
    if (isSoft) pStep = pStep.substr(1, pStep.size() - 2);
    for (const std::string& name : split(pStep, '+')) {
        // An "x" plays the instrument at the pitch it was described at.
        const auto pitch = name == "x" ? CONCERT_PITCH : pitchOfNote(name);
        if (!pitch) pLine.refuse(fmt::format("'{}' is not a note", name));
        // A strum of 0.02 starts a chord of three at 0, 0.02 and 0.04 s. The lengths stay the
        // same, so the later notes also end later.
        const double delay = mCursor.strum * static_cast<double>(mCursor.sounding++);
        notes.push_back({pStart + delay, pEnd - pStart, *pitch, isSoft ? SOFT_NOTE_GAIN : 0});
    }
}

}  // namespace synth
