/*
 * Builds a whole WAV file as a string in memory, then writes it in one go. Chunks nest from the
 * inside out, so each size comes from a finished body and no header needs patching later.
 */
#include "sound/WavFile.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

constexpr std::size_t PCM_FORMAT = 1;
constexpr std::size_t BYTES_PER_SAMPLE = 2;

std::string littleEndian(std::size_t pValue, std::size_t pBytes) {
    std::string bytes;
    // The cast keeps the low byte of each shift, so 258 in 2 bytes gives 02 01.
    for (std::size_t i = 0; i < pBytes; ++i) bytes += static_cast<char>(pValue >> (8 * i));
    return bytes;
}

std::string chunk(const std::string& pTag, const std::string& pBody) {
    return pTag + littleEndian(pBody.size(), 4) + pBody;
}

std::string format(std::size_t pChannels) {
    const std::size_t frameBytes = pChannels * BYTES_PER_SAMPLE;
    return littleEndian(PCM_FORMAT, 2) + littleEndian(pChannels, 2) + littleEndian(SAMPLE_RATE, 4) +
           littleEndian(SAMPLE_RATE * frameBytes, 4) + littleEndian(frameBytes, 2) +
           littleEndian(8 * BYTES_PER_SAMPLE, 2);
}

std::string interleaved(const Audio& pAudio) {
    std::string bytes;
    // The first channel sets the frame count, so the others must be at least as long.
    for (std::size_t i = 0; i < pAudio.front().size(); ++i) {
        for (const Signal& signal : pAudio) {
            // Negative samples wrap to two's complement: -1.0 becomes -32767, then 32769, stored
            // as 01 80.
            bytes += littleEndian(static_cast<std::uint16_t>(std::lround(signal[i] * INT16_MAX)),
                                  BYTES_PER_SAMPLE);
        }
    }
    return bytes;
}

}  // namespace

void writeWav(const std::filesystem::path& pPath, const Audio& pAudio) {
    std::ofstream file(pPath, std::ios::binary);
    file << chunk("RIFF", "WAVE" + chunk("fmt ", format(pAudio.size())) + chunk("data", interleaved(pAudio)));
    // Closing flushes the buffer, so the check below also catches a late write error.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + pPath.string());
}

}  // namespace synth
