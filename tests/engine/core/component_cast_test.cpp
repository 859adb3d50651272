/*
 * Looks components up by exact class, base class and an unrelated base, asking twice so that both
 * the first lookup and the cached one are checked. A second test adds more classes than the cache
 * has room for.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

/// Not a component: reached sideways, at an offset inside the object.
struct Listener {
    // A virtual member makes the type polymorphic, which a dynamic_cast from it needs.
    virtual ~Listener() = default;
    int heard = 0;
};

struct Hatch : Behaviour {};
struct LockedHatch : Hatch {};
struct Radio : Behaviour, Listener {};

// Each N makes a distinct class, a cheap way to get many of them.
template <int N>
struct Filler : Behaviour {};

template <int First, int... N>
void addFillerRun(GameObject& o, std::integer_sequence<int, N...>) {
    (o.addComponent<Filler<First + N>>(), ...);
}

/// Fillers 0 to Count - 1, in order, in runs short enough for every compiler's fold-expression depth.
template <int Count, int First = 0>
void addFillers(GameObject& o) {
    // With a Count of 300 the runs are 128, 128 and 44.
    constexpr int run = Count - First < 128 ? Count - First : 128;
    addFillerRun<First>(o, std::make_integer_sequence<int, run>{});
    // `if constexpr` ends the recursion at compile time; a plain `if` would go on instantiating.
    if constexpr (First + run < Count) addFillers<Count, First + run>(o);
}

struct ComponentCastTest : ::testing::Test {
    engine::testing::TestWorld tw{0.02f};
};

}  // namespace

TEST_F(ComponentCastTest, LookupsGiveWhatACastGivesOnFirstAndLaterAsks) {
    GameObject& o = tw.create("Hall");
    Radio& radio = o.addComponent<Radio>();
    LockedHatch& locked = o.addComponent<LockedHatch>();
    GameObject& other = tw.create("Other");
    Hatch& plain = other.addComponent<Hatch>();
    for (int ask = 0; ask < 2; ++ask) {
        SCOPED_TRACE(ask == 0 ? "first ask" : "answered from the cache");
        EXPECT_EQ(o.getComponent<Hatch>(), static_cast<Hatch*>(&locked));
        EXPECT_EQ(o.getComponent<LockedHatch>(), &locked);
        EXPECT_EQ(o.getComponent<Listener>(), static_cast<Listener*>(&radio));
        // The Listener part lies at an offset inside Radio, so a cached answer must carry the
        // adjusted address, not just a yes.
        EXPECT_NE(static_cast<void*>(o.getComponent<Listener>()), static_cast<void*>(&radio));
        EXPECT_EQ(other.getComponent<Hatch>(), &plain);
        // Misses are asked twice as well, and a plain Hatch must not be taken for the class
        // derived from it.
        EXPECT_EQ(other.getComponent<LockedHatch>(), nullptr);
        EXPECT_EQ(other.getComponent<Listener>(), nullptr);
        EXPECT_EQ(o.getComponents<Behaviour>().size(), 2u);
    }
    o.getComponent<Listener>()->heard = 3;
    EXPECT_EQ(radio.heard, 3);
}

TEST_F(ComponentCastTest, MoreClassesThanTheCacheHoldsStillResolve) {
    GameObject& o = tw.create("Crowded");
    addFillers<static_cast<int>(engine::detail::ComponentCastCache::kSize) + 16>(o);
    Radio& radio = o.addComponent<Radio>();
    LockedHatch& locked = o.addComponent<LockedHatch>();
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(o.getComponent<Hatch>(), static_cast<Hatch*>(&locked));
        EXPECT_EQ(o.getComponent<Listener>(), static_cast<Listener*>(&radio));
        // Fillers come first and in order, so number 79 has index 79. This needs at least 80 of
        // them, hence a kSize of 64 or more.
        EXPECT_EQ(o.getComponent<Filler<79>>(), o.getComponents<Behaviour>()[79]);
        EXPECT_EQ(o.getComponents<Hatch>().size(), 1u);
    }
}
