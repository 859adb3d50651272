/*
 * Checks when a waypoint is open to use and how a waypoint group keeps its list in line with its
 * child objects. The access cases run through one parameterised test. The group tests use
 * GroupWorld to add children or loose points and then step the world, since the group collects its
 * children during a step and not when they are attached.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/testing/test_world.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"
#include "game/world/ai_room.hpp"

namespace {

struct AccessCase {
    std::string name;
    WayPointType type;
    bool locked;
    bool accessible;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AccessCase; failures then show the case's name instead of its raw bytes.
void PrintTo(const AccessCase& c, std::ostream* os) { *os << c.name; }

struct WaypointAccessTest : ::testing::TestWithParam<AccessCase> {};

TEST_P(WaypointAccessTest, OnlyARoomPointOfALockedRoomIsClosed) {
    const AccessCase& c = GetParam();
    engine::testing::TestWorld tw;
    AIRoom& room = tw.create("B2").addComponent<AIRoom>();
    room.isLockedRoom = c.locked;
    Waypoint& point = tw.create("Point").addComponent<Waypoint>();
    point.type = c.type;
    point.room = &room;
    EXPECT_EQ(point.IsAccessible(), c.accessible);
}

// The lambda turns each case's name into part of the test's name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Points, WaypointAccessTest,
                         ::testing::Values(AccessCase{"RoomPointOfALockedRoom", WayPointType::Room, true, false},
                                           AccessCase{"RoomPointOfAnOpenRoom", WayPointType::Room, false, true},
                                           AccessCase{"NormalPointInALockedRoom", WayPointType::Normal, true, true}),
                         [](const auto& info) { return info.param.name; });

/// A group object with children named C0, C1, ... each carrying a waypoint.
struct GroupWorld {
    engine::testing::TestWorld tw;
    WaypointGroup& group = tw.create("Waypoints").addComponent<WaypointGroup>();

    engine::Transform& addChild() {
        // The number is read before the new object is attached, so the first child is C0.
        engine::GameObject& g = tw.create("C" + std::to_string(group.transform().childCount()));
        g.addComponent<Waypoint>();
        g.transform().setParent(&group.transform(), false);
        return g.transform();
    }

    // The group stores transforms, not Waypoint components, so the tests compare against transform
    // addresses.
    std::vector<engine::Transform*> list() const {
        std::vector<engine::Transform*> out;
        for (const auto& w : group.Waypoints) out.push_back(w.get());
        return out;
    }
};

TEST(WaypointGroupTest, AddedPointIsTheOnlyEntryOfAnEmptyGroup) {
    GroupWorld w;
    // Auto-collection would compare the list with the group's children, and this group has none;
    // with it off, the step leaves the loose point alone.
    w.group.autoAddwayPoints = false;
    Waypoint& loose = w.tw.create("Loose").addComponent<Waypoint>();
    w.group.AddWaypoint(&loose);
    w.tw.step();
    EXPECT_EQ(w.list(), std::vector<engine::Transform*>{&loose.transform()});
}

TEST(WaypointGroupTest, ChildAddedAtRunTimeDoublesTheListForAFrameThenSettles) {
    GroupWorld w;
    engine::Transform& c0 = w.addChild();
    engine::Transform& c1 = w.addChild();
    w.tw.step();
    ASSERT_EQ(w.list(), (std::vector<engine::Transform*>{&c0, &c1}));
    // The list has 2 entries against 3 children. The group then appends every child without
    // clearing, giving 2 + 3 = 5 entries; on the next step 5 exceeds 3, so the list is emptied and
    // refilled with the 3 children.
    engine::Transform& c2 = w.addChild();
    w.tw.step();
    EXPECT_EQ(w.list(), (std::vector<engine::Transform*>{&c0, &c1, &c0, &c1, &c2})) << "old entries plus all children";
    w.tw.step();
    EXPECT_EQ(w.list(), (std::vector<engine::Transform*>{&c0, &c1, &c2}));
}

TEST(WaypointGroupTest, PointsThatAreNotChildrenAreDroppedWhenTheyOutnumberTheChildren) {
    GroupWorld w;
    engine::Transform& c0 = w.addChild();
    w.tw.step();
    Waypoint& a = w.tw.create("GeneratedA").addComponent<Waypoint>();
    Waypoint& b = w.tw.create("GeneratedB").addComponent<Waypoint>();
    // Two loose points make 3 entries against 1 child, which is the surplus that triggers the
    // rebuild.
    w.group.AddWaypoint(&a);
    w.group.AddWaypoint(&b);
    w.tw.step();
    EXPECT_EQ(w.list(), std::vector<engine::Transform*>{&c0});

    w.group.autoAddwayPoints = false;
    w.group.AddWaypoint(&a);
    w.tw.step();
    EXPECT_EQ(w.list(), (std::vector<engine::Transform*>{&c0, &a.transform()})) << "kept with auto-collect off";
}

}  // namespace
