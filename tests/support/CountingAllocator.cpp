/*
 * Replaces the global `operator new` and `operator delete` with `malloc` and `free`, counting each
 * request, so that a caller can compare the count before and after some work.
 */
#include "support/CountingAllocator.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t gAllocations = 0;

}  // namespace

// The standard `operator new[]` forwards here, so arrays count too.
[[gnu::noinline]] void* operator new(std::size_t pSize) {
    ++gAllocations;
    if (void* memory = std::malloc(pSize)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t pSize, const std::nothrow_t& /*pTag*/) noexcept {
    ++gAllocations;
    return std::malloc(pSize);
}
[[gnu::noinline]] void operator delete(void* pMemory) noexcept { std::free(pMemory); }
[[gnu::noinline]] void operator delete(void* pMemory, std::size_t /*pSize*/) noexcept { std::free(pMemory); }

namespace tumbrix::support {

std::size_t allocationsSoFar() { return gAllocations; }

}  // namespace tumbrix::support
