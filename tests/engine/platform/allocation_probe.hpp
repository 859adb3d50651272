// The platform test binary replaces the global operator new, so a test can see the largest single
// allocation a piece of work makes on its thread.
#pragma once

#include <cstddef>

namespace platform_test {

class AllocationProbe {
public:
    AllocationProbe();
    ~AllocationProbe();
    AllocationProbe(const AllocationProbe&) = delete;
    AllocationProbe& operator=(const AllocationProbe&) = delete;

    /// Bytes of the largest allocation made on this thread since the probe was made.
    std::size_t largest() const;
};

}  // namespace platform_test
