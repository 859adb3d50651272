// A random index that never repeats the one drawn last, and random subsets of a range.
#pragma once

#include <vector>

namespace Orvanthe::Helper::Random {

/// Each user keeps its own object, so "the last value" is per user (per clip list, per waypoint list).
class Random {
public:
    /// The value returned last; 0 for a new object, so its first draw avoids 0.
    int _old = 0;

    /// One of the `max` consecutive integers from `min` (min .. min + max - 1), never `_old`; the
    /// result becomes `_old`. With a single candidate that candidate is returned even when it equals
    /// `_old`; with none (max <= 0) the result is `min` and `_old` is kept.
    int Range(int min, int max);

    /// `count` distinct values of the `max` consecutive integers from `min`, in random order; all of
    /// them when `count` is larger, none when `count` or `max` is 0 or less.
    static std::vector<int> RandomList(int min, int max, int count);
};

}  // namespace Orvanthe::Helper::Random
