/*
 * Turns a clip into finished audio. Notes are summed into dry channels, and each channel then gets
 * its echoes and loses its rumble. A loop folds its tail back over its start, while a clip that
 * plays once has its tail trimmed. Loudness comes last, because it is measured on the result. The
 * channels keep equal lengths throughout, which the measuring relies on.
 */
#include "sound/Mixer.h"

#include <stdexcept>

#include <fmt/format.h>

#include "sound/Filter.h"
#include "sound/Reverb.h"
#include "sound/Voice.h"

namespace synth {
namespace {

constexpr double RUMBLE_PITCH = 30;
/// The ear, and a phone's speaker even more, makes little of what lies below this.
constexpr double LOUDNESS_LOW_CUT = 150;
/// About as long as the ear sums a sound for, so that a knock and a chord can be compared.
constexpr double LOUDNESS_WINDOW = 0.1;
/// A tail is cut where it stays this many decibels below the peak.
constexpr double TAIL_FLOOR = -54;
constexpr double TAIL_FADE = 0.015;

// The squares of the two levels add up to 2 at any pan, so a sound keeps its power as it moves.
// Pan 0 gives 1 and 1, pan 1 gives 0 and about 1.41.
double panLevel(double pPan, std::size_t pChannel, std::size_t pChannels) {
    if (pChannels == 1) return 1;
    return std::sqrt(1 + (pChannel == 0 ? -pPan : pPan));
}

Audio playTracks(const Clip& pClip) {
    // The fixed seed makes runs repeatable. The generator is shared, so the order in which notes
    // are played matters too.
    Random random(1);
    Audio audio(pClip.channels, playNote(pClip.layers, {}, random));
    for (const Track& track : pClip.tracks) {
        for (const Note& note : track.notes) {
            const Signal sound = playNote(track.instrument, note, random);
            for (std::size_t channel = 0; channel < audio.size(); ++channel) {
                mixInto(audio[channel], sound, samplesIn(note.start),
                        fromDecibels(track.gain) * panLevel(track.pan, channel, audio.size()));
            }
        }
    }
    return audio;
}

void removeRumble(Signal& pSignal) {
    Filter filter(RUMBLE_PITCH);
    for (double& sample : pSignal) sample = filter.feed(sample).high;
}

/// What rings on past the end of a loop is heard over its start.
void wrapTail(Signal& pSignal, std::size_t pLoopSamples) {
    // A tail longer than the loop wraps more than once: with a loop of 100 samples, sample 250
    // lands on 50.
    for (std::size_t i = pLoopSamples; i < pSignal.size(); ++i) pSignal[i % pLoopSamples] += pSignal[i];
    // This also pads a clip that is shorter than its loop.
    pSignal.resize(pLoopSamples);
}

double peakOf(const Audio& pAudio) {
    double peak = 0;
    for (const Signal& signal : pAudio) {
        for (const double sample : signal) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void trimTail(Audio& pAudio) {
    const double floor = peakOf(pAudio) * fromDecibels(TAIL_FLOOR);
    std::size_t audible = 0;
    // The last audible sample is sought across the channels together, so that they are cut at the
    // same place. Starting from the latest find skips samples that could not move it.
    for (const Signal& signal : pAudio) {
        for (std::size_t i = audible; i < signal.size(); ++i) {
            if (std::abs(signal[i]) > floor) audible = i;
        }
    }
    for (Signal& signal : pAudio) {
        signal.resize(std::min(signal.size(), audible + samplesIn(TAIL_FADE)));
        // Counted from the end, so the last sample is exactly 0 and the cut makes no click.
        for (std::size_t i = 0; i < signal.size(); ++i)
            signal[i] *= ramp(secondsIn(signal.size() - 1 - i) / TAIL_FADE);
    }
}

/// The level of the loudest moment.
double loudnessOf(const Audio& pAudio) {
    Signal power(pAudio.front().size());
    for (const Signal& signal : pAudio) {
        Filter filter(LOUDNESS_LOW_CUT);
        for (std::size_t i = 0; i < power.size(); ++i) power[i] += std::pow(filter.feed(signal[i]).high, 2);
    }
    const std::size_t window = samplesIn(LOUDNESS_WINDOW);
    double sum = 0;
    double highest = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        // A running sum over the last window: the newest sample enters as the oldest leaves.
        sum += power[i] - (i < window ? 0 : power[i - window]);
        highest = std::max(highest, sum);
    }
    // The divisor is the full window even for a shorter clip. A steady sound of half a window thus
    // measures 3 dB below one that fills it.
    return std::sqrt(highest / static_cast<double>(window * pAudio.size()));
}

void setLoudness(Audio& pAudio, const Clip& pClip) {
    const double loudness = loudnessOf(pAudio);
    // This has to come before the division below.
    if (loudness == 0) throw std::runtime_error(fmt::format("{}: '{}' is silent", pClip.origin, pClip.name));

    const double level = fromDecibels(pClip.loudness) / loudness;
    // Say the loudness measures 0.1 and -22 dB is asked for: the level is 0.794. A peak of 0.9
    // then becomes 0.715, or -2.9 dB, which is 2.1 dB over the ceiling.
    const double excess = toDecibels(peakOf(pAudio) * level) - PEAK_CEILING;
    if (excess > 0) {
        throw std::runtime_error(
            fmt::format("{}: '{}' peaks {:.1f} dB too high", pClip.origin, pClip.name, excess));
    }
    for (Signal& signal : pAudio) {
        for (double& sample : signal) sample *= level;
    }
}

}  // namespace

Audio mixClip(const Clip& pClip) {
    Audio audio = playTracks(pClip);
    for (std::size_t channel = 0; channel < audio.size(); ++channel) {
        Signal& signal = audio[channel];
        // The echoes are worked out from the dry signal before it is lengthened to hold them. Even
        // with no room the signal grows by their tail.
        mixInto(signal, reverberate(signal, channel), 0, pClip.room);
        removeRumble(signal);
        if (pClip.loopLength > 0) wrapTail(signal, samplesIn(pClip.loopLength));
    }
    if (pClip.loopLength == 0) trimTail(audio);
    setLoudness(audio, pClip);
    return audio;
}

}  // namespace synth
