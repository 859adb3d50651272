/*
 * Checks a random helper whose Range takes a minimum and a number of candidates, not an upper
 * bound, and remembers its last result in _old so that consecutive draws differ. The tests make
 * their own helper and compare its draws with what that memory allows, while the fixture seeds the
 * engine's generator and captures the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/random.hpp"

using HelperRandom = Orvanthe::Helper::Random::Random;

namespace {

struct RandomTest : ::testing::Test {
    engine::testing::TestWorld tw;  // captures the log
    // A fixed seed before each test makes the draws repeatable.
    void SetUp() override { engine::Random::initState(7); }
};

std::vector<int> draws(HelperRandom& r, int min, int max, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(r.Range(min, max));
    return out;
}

}  // namespace

TEST_F(RandomTest, TwoCandidatesAlternateStartingAwayFromZero) {
    HelperRandom r;
    // With two candidates and no repeats the order is forced. The first draw is 1 because a new
    // helper behaves as if 0 had just been drawn.
    EXPECT_EQ(draws(r, 0, 2, 4), (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(RandomTest, SingleCandidateIsAlwaysReturned) {
    HelperRandom r;
    EXPECT_EQ(draws(r, 0, 1, 3), (std::vector<int>{0, 0, 0}));
    HelperRandom offset;
    EXPECT_EQ(offset.Range(5, 1), 5);
    EXPECT_EQ(offset._old, 5);
}

TEST_F(RandomTest, NeverRepeatsAndCoversEveryCandidate) {
    for (const int min : {0, 10, -3}) {
        HelperRandom r;
        const std::vector<int> seq = draws(r, min, 3, 300);
        std::set<int> seen;
        for (std::size_t i = 0; i < seq.size(); ++i) {
            ASSERT_GE(seq[i], min);
            ASSERT_LT(seq[i], min + 3);
            if (i > 0) {
                ASSERT_NE(seq[i], seq[i - 1]) << "draw " << i << " from " << min;
            }
            seen.insert(seq[i]);
        }
        EXPECT_EQ(seen.size(), 3u);
        EXPECT_EQ(r._old, seq.back());
    }
}

TEST_F(RandomTest, NoCandidateGivesMinKeepsTheLastValueAndWarns) {
    HelperRandom r;
    // Differs from the returned 2, so an overwritten _old would show.
    r._old = 4;
    EXPECT_EQ(r.Range(2, 0), 2);
    EXPECT_EQ(r.Range(2, -1), 2);
    EXPECT_EQ(r._old, 4);
    EXPECT_EQ(tw.logCount(engine::LogLevel::Warning), 2);
}

TEST_F(RandomTest, RandomListGivesDistinctValuesOfTheRange) {
    std::vector<int> some = HelperRandom::RandomList(3, 6, 4);
    ASSERT_EQ(some.size(), 4u);
    EXPECT_EQ(std::set<int>(some.begin(), some.end()).size(), 4u);
    for (int v : some) {
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 9);
    }

    std::vector<int> all = HelperRandom::RandomList(0, 5, 9);
    // The list comes in random order, so it is sorted before the comparison.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4})) << "a count above the range gives every value once";

    EXPECT_TRUE(HelperRandom::RandomList(0, 5, 0).empty());
    EXPECT_TRUE(HelperRandom::RandomList(0, 0, 3).empty());
}
