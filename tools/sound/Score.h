#pragma once

#include <string>
#include <vector>

namespace synth {

/// Instruments are described at this pitch (A4, in hertz); a note transposes them from it.
constexpr double CONCERT_PITCH = 440;

/// A sine at a multiple of its layer's pitch.
struct Partial {
    double ratio = 1;
    double level = 1;
};

/// A periodic swing of pitch (depth in semitones) or of level (depth from 0 to 1).
struct Wobble {
    double rate = 0;
    double depth = 0;
};

/// One strand of a sound. assets/sounds/README.md explains the fields; times are in seconds.
struct Layer {
    enum class Source { TONE, NOISE };

    Source source = Source::TONE;
    double gain = 0;
    double at = 0;

    double pitch = CONCERT_PITCH;
    double bend = 0;
    double glide = 0.05;
    Wobble vibrato;

    std::vector<Partial> partials{{}};
    double damping = 0;
    double resonance = 0.7;

    double attack = 0.001;
    double hold = 0;
    double decay = 0.2;
    /// Zero lets the layer ring on after its note has ended.
    double release = 0;
    Wobble tremolo;

    int count = 1;
    double over = 0;
    double spread = 0;
    double fade = 0;
};

using Instrument = std::vector<Layer>;

struct Note {
    double start = 0;
    double length = 0;
    double pitch = CONCERT_PITCH;
    double gain = 0;
};

/// What one instrument plays, and where it stands in the mix.
struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double gain = 0;
    double pan = 0;
};

struct Clip {
    std::string name;
    /// "file:line" of its heading.
    std::string origin;
    /// Of its loudest moment, in decibels below full scale.
    double loudness = 0;
    /// How much reverberation is mixed in, from 0 to 1.
    double room = 0;
    int channels = 1;
    /// In seconds; zero for a clip that plays once.
    double loopLength = 0;
    /// Sounds once, at the start, as it is written.
    Instrument layers;
    std::vector<Track> tracks;
};

}  // namespace synth
