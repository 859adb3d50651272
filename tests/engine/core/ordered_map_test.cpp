#include "engine/core/ordered_map.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.hpp"

namespace engine {
namespace {

using Map = OrderedMap<std::string, int>;

std::string keyOf(int i) { return "member" + std::to_string(i); }

std::vector<std::string> keysOf(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

/// Every member of `map` is found under its key with its value, and a key it lacks is not.
::testing::AssertionResult findsEveryMember(const Map& map) {
    for (std::size_t i = 0; i < map.size(); ++i) {
        const auto& [key, value] = *(map.begin() + static_cast<std::ptrdiff_t>(i));
        const auto it = map.find(key);
        if (it != map.begin() + static_cast<std::ptrdiff_t>(i)) return ::testing::AssertionFailure() << "lost " << key;
        if (it->second != value) return ::testing::AssertionFailure() << key << " holds " << it->second;
    }
    if (map.contains(std::string_view("absent"))) return ::testing::AssertionFailure() << "found a missing key";
    return ::testing::AssertionSuccess();
}

// Sizes on both sides of the scan limit, where lookups switch to the index.
class OrderedMapSizeTest : public ::testing::TestWithParam<int> {};

TEST_P(OrderedMapSizeTest, KeepsFirstInsertionOrderAndFindsEveryMember) {
    const int n = GetParam();
    Map map;
    std::vector<std::string> expected;
    for (int i = 0; i < n; ++i) {
        map[keyOf(i)] = i;
        expected.push_back(keyOf(i));
    }
    // Setting a member again keeps its place; emplacing it again keeps its value.
    map[keyOf(n / 2)] = -1;
    EXPECT_FALSE(map.emplace(keyOf(n / 2), 99).second);
    EXPECT_EQ(keysOf(map), expected);
    EXPECT_EQ(map.at(keyOf(n / 2)), -1);
    EXPECT_TRUE(findsEveryMember(map));

    const Map copy = map;
    EXPECT_TRUE(findsEveryMember(copy));
    EXPECT_EQ(copy, map);
}

TEST_P(OrderedMapSizeTest, ErasingKeepsTheOrderOfTheRestAndTheirLookups) {
    const int n = GetParam();
    Map map;
    for (int i = 0; i < n; ++i) map.emplace(keyOf(i), i);
    std::vector<std::string> expected;
    for (int i = 0; i < n; ++i) {
        if (i % 3 != 1) expected.push_back(keyOf(i));
    }
    for (int i = 1; i < n; i += 3) EXPECT_EQ(map.erase(keyOf(i)), 1u);
    EXPECT_EQ(map.erase(std::string("absent")), 0u);
    EXPECT_EQ(keysOf(map), expected);
    EXPECT_TRUE(findsEveryMember(map));

    map.emplace("late", 7);
    EXPECT_EQ(map.find(std::string_view("late")), map.end() - 1);
    map.clear();
    EXPECT_FALSE(map.contains(keyOf(0)));
    map.emplace(keyOf(0), 1);
    EXPECT_TRUE(findsEveryMember(map));
}

INSTANTIATE_TEST_SUITE_P(Sizes, OrderedMapSizeTest, ::testing::Values(1, 16, 17, 40, 1000),
                         [](const ::testing::TestParamInfo<int>& info) { return "Members" + std::to_string(info.param); });

/// A text key that counts how often the map reads it, to show how the work grows.
struct CountedKey {
    std::string text;
    static inline std::size_t reads = 0;
    operator std::string_view() const {
        ++reads;
        return text;
    }
};

TEST(OrderedMapTest, FillingAndLookingUpGrowLinearlyWithTheMembers) {
    constexpr int kMembers = 20000;
    OrderedMap<CountedKey, int> map;
    CountedKey::reads = 0;
    for (int i = 0; i < kMembers; ++i) map.emplace(CountedKey{keyOf(i)}, i);
    for (int i = 0; i < kMembers; ++i) ASSERT_EQ(map.find(CountedKey{keyOf(i)})->second, i);
    // A map that searched member by member would read about kMembers^2 keys here.
    EXPECT_LT(CountedKey::reads, 16u * kMembers);
}

TEST(OrderedMapTest, JsonObjectsKeepTheirOrderAndTheLastOfARepeatedMember) {
    std::string text = "{";
    for (int i = 40; i > 0; --i) text += "\"" + keyOf(i) + "\": " + std::to_string(i) + ", ";
    text += "\"" + keyOf(40) + "\": 0}";
    const Json json = Json::parse(text);
    ASSERT_EQ(json.size(), 40u);
    EXPECT_EQ(json.begin().key(), keyOf(40));
    EXPECT_EQ(json.at(keyOf(40)), 0);
    EXPECT_EQ(json.at(keyOf(1)), 1);
    EXPECT_EQ(Json::parse(json.dump()), json);

    Json built = Json::object();
    for (int i = 0; i < 40; ++i) built[keyOf(i)] = i;
    built.erase(keyOf(3));
    EXPECT_FALSE(built.contains(keyOf(3)));
    EXPECT_EQ(built[keyOf(39)], 39);
    EXPECT_EQ(std::next(built.begin(), 3).key(), keyOf(4));
}

}  // namespace
}  // namespace engine
