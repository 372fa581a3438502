#pragma once

#include <filesystem>

#include "sound/Signal.h"

namespace synth {

/// Writes 16-bit PCM; the samples must lie within full scale. Throws std::runtime_error on failure.
void writeWav(const std::filesystem::path& pPath, const Audio& pAudio);

}  // namespace synth
