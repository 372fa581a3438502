/*
 * Formats log lines and passes them to one current sink, at first the console. `ScopedSink` swaps
 * that sink and puts the former one back when it is destroyed, so nested ones must end in reverse
 * order.
 */
#include "engine/Log.h"

#include <cstdio>
#include <utility>

#include <fmt/format.h>

namespace engine::log {
namespace {

void writeToConsole(Level pLevel, std::string_view pLine) {
    std::FILE* stream = pLevel == Level::INFO ? stdout : stderr;
    std::fputs((decorated(pLevel, pLine) + '\n').c_str(), stream);
    std::fflush(stream);
}

Sink& currentSink() {
    // Made at first use, so logging works even while other static objects are being built.
    static Sink sink = writeToConsole;
    return sink;
}

}  // namespace

std::string decorated(Level pLevel, std::string_view pLine) {
    // Indexed by the level's value, so the order must match `Level`.
    constexpr const char* PREFIXES[] = {"", "Warning: ", "Error: "};
    return std::string(PREFIXES[static_cast<int>(pLevel)]).append(pLine);
}

ScopedSink::ScopedSink(Sink pSink) : mPrevious(std::exchange(currentSink(), std::move(pSink))) {}

ScopedSink::~ScopedSink() { currentSink() = std::move(mPrevious); }

void write(Level pLevel, fmt::string_view pFormat, fmt::format_args pArgs) {
    const Sink& sink = currentSink();
    // An empty sink leaves before any formatting is done.
    if (!sink) return;
    fmt::memory_buffer line;
    fmt::vformat_to(fmt::appender(line), pFormat, pArgs);
    // The view points into the local buffer, so a sink that keeps the line must copy it.
    sink(pLevel, {line.data(), line.size()});
}

}  // namespace engine::log
