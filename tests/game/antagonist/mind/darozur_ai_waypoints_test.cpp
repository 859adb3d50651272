/*
 * Checks which waypoint a mind chooses to search next and which one it patrols to, on small nav
 * meshes. A search test places points around her, runs the search coroutine frame by frame and
 * reads the chosen point back by its object's name. The mind remembers its latest choices, so
 * where a test searches several times, each result depends on the searches before it. The patrol
 * tests step an index through the group instead.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"
#include "game/world/ai_room.hpp"
#include "tests/engine/navigation/nav_test_geometry.hpp"
#include "tests/game/antagonist/mind/characters_fixture.hpp"

using engine::Vector3;

namespace {

/// She stands at the origin of a nav mesh with a group of waypoints; the group is filled by hand.
struct WaypointWorld {
    // Declaration order matters: `her` and `group` are made out of `w`, so `w` must be built
    // before them.
    mind_test::CharacterWorld w;
    mind_test::HerBody her = w.her();
    WaypointGroup& group = w.tw.create("Waypoints").addComponent<WaypointGroup>();

    explicit WaypointWorld(const std::vector<engine::NavMeshBuildSource>& mesh = {navtest::floorQuad(-40, -40, 40, 40)}) {
        EXPECT_TRUE(engine::NavMesh::build(mesh, {}));
        // Off, so the group holds just what add() pushes; the expected frame counts and indices
        // rest on that.
        group.autoAddwayPoints = false;
        her.mind.Waypoints = &group;
    }

    // The group stores the transform, not the Waypoint, and the order of the calls is the order
    // NextWaypoint() walks. The returned reference belongs to the new object and dies with it.
    Waypoint& add(const std::string& name, const Vector3& at, WayPointType type = WayPointType::Normal,
                  AIRoom* room = nullptr) {
        engine::GameObject& g = w.tw.create(name);
        g.transform().setPosition(at);
        Waypoint& point = g.addComponent<Waypoint>();
        point.type = type;
        point.room = room;
        group.Waypoints.push_back(&g.transform());
        return point;
    }

    /// Runs one search to its end; returns the frames it took.
    int search() {
        engine::SequenceHandle run = her.mind.startSequence("getNextPointToSearch");
        int frames = 0;
        // The limit of 1000 frames keeps a search that never ends from hanging the whole run.
        while (run.isRunning() && frames < 1000) {
            w.tw.step();
            ++frames;
        }
        return frames;
    }

    std::string chosen() const {
        const Waypoint* point = her.mind.chosenPoint.get();
        return point != nullptr ? point->gameObject().name() : "none";
    }
};

// The points lie 3, 6, 9, 12 and 15 away. The fourth search finds W1 to W3 remembered and takes
// W4, which pushes W1 out, so the fifth goes back to W1 although W5 has not been visited yet.
TEST(WaypointSearchTest, TheThreeLatestChoicesAreNeverChosenAgain) {
    WaypointWorld s;
    for (int i = 1; i <= 5; ++i) s.add("W" + std::to_string(i), {0.0f, 0.0f, 3.0f * static_cast<float>(i)});
    std::vector<std::string> choices;
    for (int i = 0; i < 5; ++i) {
        s.search();
        choices.push_back(s.chosen());
    }
    // Nearest by path first; once the memory holds three, its oldest entry may be chosen again.
    EXPECT_EQ(choices, (std::vector<std::string>{"W1", "W2", "W3", "W4", "W1"}));
    EXPECT_EQ(s.her.mind.lastPointsVisited.size(), 3u);
}

TEST(WaypointSearchTest, OnlyRememberedPointsInReachGiveNoChoiceAndLeaveTheFlagSet) {
    WaypointWorld s;
    for (int i = 1; i <= 3; ++i) s.add("W" + std::to_string(i), {0.0f, 0.0f, 3.0f * static_cast<float>(i)});
    // At 30 this point is out of reach, so it cannot step in once the three near ones are
    // remembered.
    s.add("Far", {0.0f, 0.0f, 30.0f});
    for (int i = 0; i < 3; ++i) s.search();
    s.search();
    EXPECT_EQ(s.chosen(), "none");
    EXPECT_TRUE(s.her.mind.isSearchingForWayPoints);
    // Forgetting the choices is enough to recover: the next search succeeds although the last one
    // left its flag set.
    s.her.mind.RefreshWayPointMemory();
    s.search();
    EXPECT_EQ(s.chosen(), "W1");
}

struct RoomCase {
    std::string name;
    bool playerInRoom;
    bool locked;
    std::string chosen;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }

struct RoomWaypointTest : ::testing::TestWithParam<RoomCase> {};

TEST_P(RoomWaypointTest, ARoomPointIsTakenOnlyWithThePlayerInItsOpenRoom) {
    const RoomCase& c = GetParam();
    WaypointWorld s;
    AIRoom& room = s.w.tw.create("B2").addComponent<AIRoom>();
    room.playerInRoom = c.playerInRoom;
    room.isLockedRoom = c.locked;
    s.add("Hall", {0.0f, 0.0f, 9.0f});
    // The room point is nearer (4 against 9), so Hall can only win when the room point has been
    // refused.
    s.add("InRoom", {0.0f, 0.0f, 4.0f}, WayPointType::Room, &room);
    s.search();
    EXPECT_EQ(s.chosen(), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomWaypointTest,
                         ::testing::Values(RoomCase{"PlayerElsewhere", false, false, "Hall"},
                                           RoomCase{"PlayerInsideOpenRoom", true, false, "InRoom"},
                                           RoomCase{"PlayerInsideLockedRoom", true, true, "Hall"}),
                         [](const auto& info) { return info.param.name; });

TEST(WaypointSearchTest, APointNearInAStraightLineButFarByPathIsNoCandidate) {
    // A wall along x = 0 from z = -30 to z = 4: the way to the other side goes round its end.
    WaypointWorld s({navtest::floorQuad(-40, -40, 40, 40), navtest::box({-0.25f, 0.0f, -30.0f}, {0.25f, 2.0f, 4.0f})});
    s.her.root.transform().setPosition({-1.0f, 0.0f, -6.0f});
    const Vector3 across{1.0f, 0.0f, -6.0f};
    // Straight across it is 2, but round the wall's end each leg is about 10, so the path is a
    // little over 20. The assertion stops the test if the wall does not block, as the result below
    // would then mean nothing.
    ASSERT_GE(s.her.mind.GetDistanceWithNavmeshPathFinding({-1.0f, 0.0f, -6.0f}, across, ""), 20.0f);
    s.add("Across", across);
    s.search();
    EXPECT_EQ(s.chosen(), "none");
}

TEST(WaypointSearchTest, AnUnreachablePointIsNeverChosen) {
    WaypointWorld s(navtest::twoIslands());
    s.her.root.transform().setPosition({-3.0f, 0.0f, 0.0f});
    s.add("OtherIsland", {3.0f, 0.0f, 0.0f});
    s.add("SameIsland", {-8.0f, 0.0f, 2.0f});
    s.search();
    EXPECT_EQ(s.chosen(), "SameIsland");
}

TEST(WaypointSearchTest, EachPointCostsAFrameAndEachNearOneTwo) {
    WaypointWorld s;
    for (int i = 0; i < 4; ++i) s.add("Near" + std::to_string(i), {2.0f * static_cast<float>(i + 1), 0.0f, 0.0f});
    for (int i = 0; i < 6; ++i) s.add("Far" + std::to_string(i), {0.0f, 0.0f, 25.0f + static_cast<float>(i)});
    // Six far points at one frame and four near ones at two make 14, plus the one frame that an
    // empty group takes too.
    EXPECT_EQ(s.search(), 15);
    EXPECT_EQ(s.chosen(), "Near0");
}

TEST(WaypointSearchTest, AnEmptyGroupGivesNoChoice) {
    WaypointWorld s;
    EXPECT_EQ(s.search(), 1);
    EXPECT_EQ(s.chosen(), "none");
    // With nothing to go to, she is given her own position and so stays where she is.
    EXPECT_EQ(s.her.mind.GetNextWaypointPosition(), s.her.root.transform().position());
}

// Six calls must give two lines, one for each body. A flag shared by both bodies would give one
// line, and a flag outliving the world would give none in the second run.
TEST(WaypointPatrolTest, EachBodyWithoutAWaypointSaysSoOnceForItself) {
    auto lines = [](const mind_test::CharacterWorld& w) {
        int n = 0;
        for (const auto& r : w.tw.log()) n += r.text.find("patrol: no waypoint to go to") != std::string::npos ? 1 : 0;
        return n;
    };
    for (int run = 0; run < 2; ++run) {  // a second level (or test) is told again
        WaypointWorld s;
        mind_test::HerBody other = s.w.her({5.0f, 0.0f, 0.0f}, 0.0f, "Ulmira");
        other.mind.Waypoints = &s.group;
        for (int i = 0; i < 3; ++i) {
            s.her.mind.GetNextWaypointPosition();
            other.mind.GetNextWaypointPosition();
        }
        EXPECT_EQ(lines(s.w), 2) << "run " << run << "\n" << s.w.tw.logText();
    }
}

TEST(WaypointPatrolTest, NextWaypointWrapsAtTheEndOfTheGroup) {
    WaypointWorld s;
    for (int i = 0; i < 3; ++i) s.add("P" + std::to_string(i), {static_cast<float>(i), 0.0f, 5.0f});
    std::vector<int> indices;
    for (int i = 0; i < 4; ++i) indices.push_back(s.her.mind.NextWaypoint());
    // The index moves before it is returned, so from 0 the first answer is 1, and after 2 it wraps
    // to 0.
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 0, 1}));
    s.her.mind.waypoint = 0;
    EXPECT_EQ(s.her.mind.GetNextWaypointPosition(), (Vector3{1.0f, 0.0f, 5.0f}));

    WaypointWorld one;
    one.add("Only", {0.0f, 0.0f, 5.0f});
    EXPECT_EQ(one.her.mind.NextWaypoint(), 0);
    EXPECT_EQ(one.her.mind.NextWaypoint(), 0);
}

TEST(WaypointSearchTest, ADestroyedMemoryEntryIsSkipped) {
    WaypointWorld s;
    Waypoint& first = s.add("W1", {0.0f, 0.0f, 3.0f});
    s.add("W2", {0.0f, 0.0f, 6.0f});
    s.search();
    ASSERT_EQ(s.chosen(), "W1");
    // The group holds plain transform pointers, so the entry is taken out before its object is
    // destroyed. Her memory still has W1, and that dead entry is what the second search must step
    // over.
    s.group.Waypoints.erase(s.group.Waypoints.begin());
    engine::destroy(first.gameObject());
    s.w.tw.step();
    s.search();
    EXPECT_EQ(s.chosen(), "W2");
}

}  // namespace
