#pragma once

#include <cstddef>

namespace tumbrix::support {

/// How many times the global `operator new` has been called in this program. Only a program that links the
/// `counting_allocator` library has it: that library replaces the global allocator.
std::size_t allocationsSoFar();

}  // namespace tumbrix::support
