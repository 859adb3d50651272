// The private generator of rooms and set-ups, and the in-place shuffle they share.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/random.hpp"

/// Seeded from the engine's random generator, so runs with the same seed shuffle alike.
class RoomRandom {
public:
    RoomRandom() : generator_(engine::Random::next()) {}
    explicit RoomRandom(std::uint32_t seed) : generator_(seed) {}

    /// Restarts the sequence of draws from `seed`.
    void seed(std::uint32_t seed) { generator_.seed(seed); }
    /// A raw draw, for seeding another generator.
    std::uint32_t next() { return static_cast<std::uint32_t>(generator_()); }

    /// From 0 up to count, count excluded; 0 when count is 0 or less.
    int index(int count) {
        if (count <= 1) return 0;
        return static_cast<int>(generator_() % static_cast<std::uint32_t>(count));
    }

    /// Fisher-Yates from the end: draw k in 0 to n - 1, decrease n, swap elements k and n, until n is 1.
    template <class T>
    void shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = index(n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

private:
    std::mt19937 generator_;
};
