/*
 * Replaces the global allocation functions with malloc-backed ones that note the largest size
 * requested while a probe is alive on the calling thread.
 */
#include "tests/engine/platform/allocation_probe.hpp"

#include <cstdlib>
#include <new>

namespace {

thread_local bool gProbing = false;
thread_local std::size_t gLargest = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (gProbing && size > gLargest) gLargest = size;
    // malloc(0) may return null, which would end in bad_alloc, so one byte is requested.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace platform_test {

AllocationProbe::AllocationProbe() {
    gLargest = 0;
    gProbing = true;
}
AllocationProbe::~AllocationProbe() { gProbing = false; }
std::size_t AllocationProbe::largest() const { return gLargest; }

}  // namespace platform_test
