#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace engine {

/// Bad input or a failing machine, told in one line that names the thing at fault.
class Error : public std::runtime_error {
public:
    template <typename... Args>
    explicit Error(fmt::format_string<Args...> pFormat, Args&&... pArgs)
        : std::runtime_error(fmt::format(pFormat, std::forward<Args>(pArgs)...)) {}
};

}  // namespace engine
