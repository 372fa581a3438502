/*
 * Makes the echoes of a signal without the signal itself. The sound is narrowed to a middle band,
 * smeared by the diffusers in turn, and then sent round a network of delay lines that fades it
 * out. A channel's number lengthens its delays, so that channels differ while their results stay
 * equally long.
 */
#include "sound/Reverb.h"

#include <array>
#include <numeric>

#include "sound/Filter.h"

namespace synth {
namespace {

constexpr double DECAY_TIME = 1.1;
/// Bass would boom and treble would hiss.
constexpr double LOWEST_ECHO = 250;
constexpr double HIGHEST_ECHO = 4500;

/// In samples. Primes, so that their echoes seldom coincide.
constexpr std::array<std::size_t, 3> DIFFUSER_DELAYS = {113, 337, 521};
constexpr std::array<std::size_t, 8> WALL_DELAYS = {887, 1061, 1249, 1453, 1667, 1907, 2161, 2423};
constexpr std::size_t EXTRA_DELAY_PER_CHANNEL = 46;

/// An all-pass filter: smears a click in time without colouring it.
void diffuse(Signal& pSignal, std::size_t pDelay) {
    constexpr double FEEDBACK = 0.6;
    Signal line(pDelay);
    for (std::size_t i = 0; i < pSignal.size(); ++i) {
        const double delayed = line[i % pDelay];
        // The slot has just given up what was written pDelay samples ago, so it must be read
        // before this line overwrites it.
        line[i % pDelay] = pSignal[i] + FEEDBACK * delayed;
        pSignal[i] = delayed - FEEDBACK * line[i % pDelay];
    }
}

/// A network of delay lines, each of which feeds all the others.
void reflect(Signal& pSignal, std::size_t pExtraDelay) {
    constexpr std::size_t WALLS = WALL_DELAYS.size();
    std::array<Signal, WALLS> lines;
    std::array<double, WALLS> kept{};
    for (std::size_t wall = 0; wall < WALLS; ++wall) {
        lines[wall].resize(WALL_DELAYS[wall] + pExtraDelay);
        // Each line loses 60 dB per decay time, in proportion to its length, so that they fade
        // together. A line of 887 samples lasts 0.0201 s, loses 1.1 dB a round and keeps 0.881.
        kept[wall] = fromDecibels(-60 * secondsIn(lines[wall].size()) / DECAY_TIME);
    }
    for (std::size_t i = 0; i < pSignal.size(); ++i) {
        std::array<double, WALLS> echoes{};
        for (std::size_t wall = 0; wall < WALLS; ++wall)
            echoes[wall] = lines[wall][i % lines[wall].size()] * kept[wall];
        // Taking this share from each echo preserves their energy, so the fading is left to `kept`
        // alone. A single echo of 1 gives 0.25: its own line gets 0.75 back and the other seven
        // -0.25 each, whose squares add up to 1.
        const double shared = std::accumulate(echoes.begin(), echoes.end(), 0.0) * 2 / WALLS;
        for (std::size_t wall = 0; wall < WALLS; ++wall) {
            lines[wall][i % lines[wall].size()] = pSignal[i] + echoes[wall] - shared;
        }
        pSignal[i] = shared;
    }
}

}  // namespace

Signal reverberate(const Signal& pDry, std::size_t pChannel) {
    Signal wet = pDry;
    // The silence added here gives the echoes room to ring out after the sound has ended.
    wet.resize(pDry.size() + samplesIn(DECAY_TIME));

    Filter lowCut(LOWEST_ECHO);
    Filter highCut(HIGHEST_ECHO);
    for (double& sample : wet) sample = highCut.feed(lowCut.feed(sample).high).low;

    const std::size_t extraDelay = pChannel * EXTRA_DELAY_PER_CHANNEL;
    for (const std::size_t delay : DIFFUSER_DELAYS) diffuse(wet, delay + extraDelay);
    reflect(wet, extraDelay);
    return wet;
}

}  // namespace synth
