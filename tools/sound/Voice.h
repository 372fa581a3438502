#pragma once

#include <random>

#include "sound/Score.h"
#include "sound/Signal.h"

namespace synth {

/// Only its raw output is used, which unlike the standard distributions is the same everywhere.
using Random = std::mt19937;

/// One note of an instrument, from the note's start until the last layer has died away.
Signal playNote(const Instrument& pInstrument, const Note& pNote, Random& pRandom);

}  // namespace synth
