#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine::log {

enum class Level { INFO, WARNING, ERROR };

using Sink = std::function<void(Level, std::string_view)>;

/// The line as a person reads it, with "Warning: " or "Error: " in front where that applies.
std::string decorated(Level pLevel, std::string_view pLine);

/// Takes over the log while it lives; an empty sink silences it. Otherwise information goes to standard
/// output and the rest to standard error.
class ScopedSink {
public:
    explicit ScopedSink(Sink pSink);
    ~ScopedSink();
    ScopedSink(const ScopedSink&) = delete;
    ScopedSink& operator=(const ScopedSink&) = delete;

private:
    Sink mPrevious;
};

void write(Level pLevel, fmt::string_view pFormat, fmt::format_args pArgs);

template <typename... Args>
void info(fmt::format_string<Args...> pFormat, Args&&... pArgs) {
    write(Level::INFO, pFormat, fmt::make_format_args(pArgs...));
}

template <typename... Args>
void warning(fmt::format_string<Args...> pFormat, Args&&... pArgs) {
    write(Level::WARNING, pFormat, fmt::make_format_args(pArgs...));
}

template <typename... Args>
void error(fmt::format_string<Args...> pFormat, Args&&... pArgs) {
    write(Level::ERROR, pFormat, fmt::make_format_args(pArgs...));
}

}  // namespace engine::log
