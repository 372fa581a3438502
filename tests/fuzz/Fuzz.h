#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Error.h"
#include "engine/Log.h"

namespace tumbrix {

/// Each fuzzer's own. It may refuse its input with an `engine::Error`; anything else is a finding.
void fuzz(std::string_view pBytes);

}  // namespace tumbrix

// NOLINTNEXTLINE(misc-definitions-in-headers): a fuzzer is one source file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t pSize) {
    const engine::log::ScopedSink quiet({});
    try {
        tumbrix::fuzz({reinterpret_cast<const char*>(pData), pSize});
    } catch (const engine::Error&) {
    }
    return 0;
}
