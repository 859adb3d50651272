#include "game/framework/random.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"

namespace Orvanthe::Helper::Random {

int Random::Range(int min, int max) {
    // Keep the last candidate representable.
    if (min > 0 && max > INT32_MAX - min + 1) max = INT32_MAX - min + 1;
    if (max <= 0) {
        engine::log::warning("Random.Range: no value to draw from (min " + std::to_string(min) + ", count " +
                             std::to_string(max) + ")");
        return min;
    }
    // A single candidate is the caller's only valid index (a list with one clip), even when it was
    // drawn last time.
    if (max == 1) {
        _old = min;
        return min;
    }
    const std::int64_t first = min;
    const std::int64_t old = _old;
    const bool oldIsCandidate = old >= first && old < first + max;
    // Uniform over the candidates other than `_old`: draw among one fewer and step over `_old`.
    const int pool = oldIsCandidate ? max - 1 : max;
    std::int64_t value = first + engine::Random::range(0, pool);
    if (oldIsCandidate && value >= old) ++value;
    _old = static_cast<int>(value);
    return _old;
}

std::vector<int> Random::RandomList(int min, int max, int count) {
    std::vector<int> values;
    if (min > 0 && max > INT32_MAX - min + 1) max = INT32_MAX - min + 1;
    if (max <= 0 || count <= 0) return values;
    values.reserve(static_cast<std::size_t>(max));
    for (int i = 0; i < max; ++i) values.push_back(static_cast<int>(static_cast<std::int64_t>(min) + i));
    const int taken = std::min(count, max);
    // Partial shuffle: only the first `taken` places need a random draw.
    for (int i = 0; i < taken; ++i) {
        const int j = engine::Random::range(i, max);
        std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(j)]);
    }
    values.resize(static_cast<std::size_t>(taken));
    return values;
}

}  // namespace Orvanthe::Helper::Random
