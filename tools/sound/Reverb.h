#pragma once

#include "sound/Signal.h"

namespace synth {

/// The echoes alone of a small, soft room, tail included. Each channel hears a slightly different room.
Signal reverberate(const Signal& pDry, std::size_t pChannel);

}  // namespace synth
