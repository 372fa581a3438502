#pragma once

#include "engine/Random.h"
#include "sound/Score.h"
#include "sound/Signal.h"

namespace synth {

/// The game's own generator, whose numbers are the same on every machine, so that a bake is repeatable.
using engine::Random;

/// One note of an instrument, from the note's start until the last layer has died away.
Signal playNote(const Instrument& pInstrument, const Note& pNote, Random& pRandom);

}  // namespace synth
