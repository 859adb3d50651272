#include "engine/core/ordered_map.hpp"

#include <chrono>
#include <random>

namespace engine::detail {

std::uint64_t orderedMapSeed() {
    static const std::uint64_t seed = [] {
        std::uint64_t value = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        try {
            std::random_device device;
            value ^= (static_cast<std::uint64_t>(device()) << 32) ^ device();
        } catch (...) {
            // No system generator: the clock alone still differs from run to run.
        }
        return value;
    }();
    return seed;
}

}  // namespace engine::detail
