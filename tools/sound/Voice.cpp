#include "sound/Voice.h"

#include "sound/Filter.h"

namespace synth {
namespace {

/// A decay time is the time taken to fall to this level, 60 dB down.
constexpr double DIED_AWAY = 0.001;
/// A partial that glides towards HIGHEST_PITCH fades over this many hertz.
constexpr double TOP_FADE_WIDTH = 4000;

/// Between -1 and 1.
double draw(Random& pRandom) { return pRandom.between(-1, 1); }

double transposed(double pPitch, double pSemitones) { return pPitch * std::exp2(pSemitones / 12); }

/// The pitch at every sample of a layer that starts at `pPitch`.
Signal pitchCurve(const Layer& pLayer, double pPitch, std::size_t pSamples) {
    Signal curve(pSamples);
    for (std::size_t i = 0; i < pSamples; ++i) {
        const double time = secondsIn(i);
        const double bend = pLayer.bend * (1 - std::exp(-time / pLayer.glide));
        const double vibrato = pLayer.vibrato.depth * std::sin(TWO_PI * pLayer.vibrato.rate * time);
        curve[i] = transposed(pPitch, bend + vibrato);
    }
    return curve;
}

/// The partials are the modes of a struck body: with damping, the higher ones die sooner.
Signal tone(const Layer& pLayer, const Signal& pPitchCurve) {
    Signal signal(pPitchCurve.size());
    for (const Partial& partial : pLayer.partials) {
        const double extraDecay = std::max(0.0, std::pow(partial.ratio, pLayer.damping) - 1) / pLayer.decay;
        const double keptPerSample = std::pow(DIED_AWAY, extraDecay / SAMPLE_RATE);
        double level = partial.level;
        double phase = 0;
        for (std::size_t i = 0; i < signal.size() && std::abs(level) > DIED_AWAY * DIED_AWAY; ++i) {
            const double pitch = pPitchCurve[i] * partial.ratio;
            signal[i] += level * std::sin(phase) * ramp((HIGHEST_PITCH - pitch) / TOP_FADE_WIDTH);
            phase += TWO_PI * pitch / SAMPLE_RATE;
            level *= keptPerSample;
        }
    }
    return signal;
}

/// A band of noise, about as strong as a tone whatever its pitch and width.
Signal noise(const Layer& pLayer, const Signal& pPitchCurve, Random& pRandom) {
    Filter first(pLayer.pitch, pLayer.resonance);
    Filter second = first;
    Signal signal(pPitchCurve.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double pitch = pPitchCurve[i];
        first.tune(pitch);
        second.tune(pitch);
        const double makeUp = std::sqrt(SAMPLE_RATE * pLayer.resonance / pitch);
        signal[i] = second.feed(first.feed(draw(pRandom) * makeUp).band).band;
    }
    return signal;
}

double envelope(const Layer& pLayer, double pTime, double pNoteLength) {
    const double decayed = std::max(0.0, pTime - pLayer.attack - pLayer.hold) / pLayer.decay;
    const double released = pLayer.release > 0 ? ramp((pTime - pNoteLength) / pLayer.release) : 0;
    const double dip = pLayer.tremolo.depth * (1 - std::cos(TWO_PI * pLayer.tremolo.rate * pTime)) / 2;
    return ramp(pTime / pLayer.attack) * (std::pow(DIED_AWAY, decayed) - DIED_AWAY) * (1 - released) *
           (1 - dip);
}

Signal playOnce(const Layer& pLayer, double pPitch, double pNoteLength, Random& pRandom) {
    double length = pLayer.attack + pLayer.hold + pLayer.decay;
    if (pLayer.release > 0) length = std::min(length, pNoteLength + pLayer.release);

    const Signal curve = pitchCurve(pLayer, pPitch, samplesIn(length));
    Signal signal =
        pLayer.source == Layer::Source::TONE ? tone(pLayer, curve) : noise(pLayer, curve, pRandom);
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= envelope(pLayer, secondsIn(i), pNoteLength);
    return signal;
}

}  // namespace

Signal playNote(const Instrument& pInstrument, const Note& pNote, Random& pRandom) {
    Signal signal;
    for (const Layer& layer : pInstrument) {
        for (int grain = 0; grain < layer.count; ++grain) {
            // Each grain strays within a slot of its own, so that they neither bunch nor tick.
            const double share = grain == 0 ? 0 : (grain + draw(pRandom) / 2) / layer.count;
            const double pitch =
                transposed(layer.pitch * pNote.pitch / CONCERT_PITCH, layer.spread * draw(pRandom));
            mixInto(signal, playOnce(layer, pitch, pNote.length, pRandom),
                    samplesIn(layer.at + share * layer.over),
                    fromDecibels(pNote.gain + layer.gain - share * layer.fade));
        }
    }
    return signal;
}

}  // namespace synth
