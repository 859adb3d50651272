/*
 * Runs her searches for stalk points against a real navigation mesh and real colliders, and checks
 * which point she ends up with. StalkWorld sets up the player, her and a group of points, then
 * steps the world until the search sequence has finished. A valid point is chosen directly;
 * without one she falls back to a hide-back point of the nearest available point, and without that
 * to nothing. Further tests recheck a point assigned by hand, where distance or a door flag
 * decides. The mesh is built through static calls, so each StalkWorld builds the one its test
 * needs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/antagonist/mind/stalk_point_group.hpp"
#include "tests/engine/navigation/nav_test_geometry.hpp"
#include "tests/game/antagonist/mind/characters_fixture.hpp"

using engine::Vector3;

namespace {

/// The player at the origin with his "head" collider; she and the stalk points stand along -z.
/// A point's eye is 1 above it; a lintel just in front of it hides its standing head from the player
/// unless the point is made to be seen standing.
struct StalkWorld {
    // The members below are created inside this world in the order they are declared, so it has to
    // stay first.
    mind_test::CharacterWorld w;
    mind_test::PlayerBody player = w.player();
    mind_test::HerBody her = w.her();
    StalkPointGroup& group = w.tw.create("StalkPoints").addComponent<StalkPointGroup>();

    explicit StalkWorld(const std::vector<engine::NavMeshBuildSource>& mesh = {navtest::floorQuad(-40, -40, 40, 40)}) {
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(engine::NavMesh::build(mesh, {}));
        engine::GameObject& head = w.tw.create("head");
        head.transform().setParent(&player.head, false);
        head.addComponent<engine::SphereCollider>().setRadius(0.15f);
        her.controller.currentTarget = &player.tag;
        her.mind.stalkPoints = &group;
    }

    // Distance from the origin, which is also the distance from the player as long as he has not
    // been moved.
    void placeHer(float distance) { her.root.transform().setPosition({0.0f, 0.0f, -distance}); }

    /// A stalk point `distance` from the player, `degrees` off the line to her, with one hide-back point
    /// behind it.
    StalkPoint& point(const std::string& name, float distance, bool facing = true, bool seenStanding = false,
                      float degrees = 0.0f) {
        const float a = degrees * 3.14159265f / 180.0f;
        // Turns the point about the player at the origin: 18 away at 20 degrees lands near (6.2,
        // 0, -16.9). That keeps it clear of the lintel of a point standing straight on the line.
        const Vector3 at = degrees == 0.0f ? Vector3{0.0f, 0.0f, -distance}
                                           : Vector3{distance * std::sin(a), 0.0f, -distance * std::cos(a)};
        StalkPoint& p = make(name, at, facing);
        // Half a unit from the point towards the player. The ray to the standing head, 2 high,
        // meets it, while a ray to the eye, 1 high, passes under its lower edge at 1.8.
        if (!seenStanding) lintel(name, at - at.normalized() * 0.5f, {1.0f, 1.2f, 0.2f});
        // The hide-back point is not added to the group, so it can be reached through its owner
        // but is no candidate itself.
        p.hideBackStalkPoint.push_back(&make(name + "Back", at + Vector3{0.0f, 0.0f, -3.0f}, true));
        group.StalkPoints.push_back(&p);
        return p;
    }

    /// A wall from 1.8 to 3 high at the point's feet position `at`: it stops the standing head's ray only.
    void lintel(const std::string& name, const Vector3& at, const Vector3& size) {
        engine::GameObject& g = w.tw.create(name + "Lintel");
        g.transform().setPosition(at + Vector3{0.0f, 2.4f, 0.0f});
        g.addComponent<engine::BoxCollider>().setSize(size);
    }

    // Facing means that the point's forward axis looks at `target`, by default the origin where
    // the player starts. `at` and `target` must differ, or there is no direction to look in.
    StalkPoint& make(const std::string& name, const Vector3& at, bool facing, const Vector3& target = {}) {
        engine::GameObject& g = w.tw.create(name);
        g.transform().setPosition(at);
        const Vector3 toPlayer = target - at;
        g.transform().setRotation(engine::Quaternion::lookRotation(facing ? toPlayer : -toPlayer));
        StalkPoint& p = g.addComponent<StalkPoint>();
        p.midPoint = &w.point(name + "Eye", g, {0.0f, 1.0f, 0.0f});
        p.pointer = &g.transform();
        // A world position and not a child transform like the eye, so it would not follow if the
        // point were moved later.
        p.stalkMid = at + Vector3{0.0f, 2.0f, 0.0f};
        return p;
    }

    /// Runs a search to its end.
    void search(const char* name) {
        // Her start runs in the first step, so the world steps once before the sequence begins.
        w.tw.step();
        engine::SequenceHandle run = her.mind.startSequence(name);
        // The cap of 1000 frames ends the loop even if the search never finishes; the expectations
        // then judge the state reached.
        for (int frames = 0; run.isRunning() && frames < 1000; ++frames) w.tw.step();
    }

    std::string chosen() const {
        const StalkPoint* p = her.mind.chosenStalkPoint.get();
        return p != nullptr ? p->gameObject().name() : "none";
    }
};

// The defaults let a case write {12.0f} for a valid point: facing the player, standing head
// hidden, straight on the line to her.
struct PointSpec {
    float distance;
    bool facing = true;
    bool seenStanding = false;
    float degrees = 0.0f;  // off the line from the player to her
};

struct StalkCase {
    std::string name;
    bool tease;
    float herDistance;
    std::vector<PointSpec> points;
    std::string chosen;  // point names are P0, P1, ...; their hide-back points add "Back"
};

void PrintTo(const StalkCase& c, std::ostream* os) { *os << c.name; }

struct StalkSearchTest : ::testing::TestWithParam<StalkCase> {};

TEST_P(StalkSearchTest, ChoosesTheFarthestValidPointOrRetreatsFromTheNearest) {
    const StalkCase& c = GetParam();
    StalkWorld s;
    s.placeHer(c.herDistance);
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        const PointSpec& p = c.points[i];
        s.point("P" + std::to_string(i), p.distance, p.facing, p.seenStanding, p.degrees);
    }
    // The two sequences differ in how near a point may be: 7 from the player serves the tease but
    // not the stalk.
    s.search(c.tease ? "searchForStalkPointsForTease" : "searchForStalkPoints");
    EXPECT_EQ(s.chosen(), c.chosen);
    EXPECT_FALSE(s.her.mind.searchingForStalkPoints);
}

// Farthest and nearest are measured from the player, not from her. In the retreat case P1 is 10
// from him and 20 from her, P0 is 14 and 16, and P1's hide-back point is taken. A point exactly 25
// from him is not even available, so it offers no retreat either and the result is none.
INSTANTIATE_TEST_SUITE_P(
    Searches, StalkSearchTest,
    ::testing::Values(StalkCase{"TheFarthestOfTwoValidPoints", false, 22.0f, {{12.0f}, {18.0f, true, false, 20.0f}}, "P1"},
                      StalkCase{"SevenAwayIsTooNearToStalkFrom", false, 10.0f, {{7.0f}}, "P0Back"},
                      StalkCase{"SevenAwayServesTheTease", true, 10.0f, {{7.0f}}, "P0"},
                      StalkCase{"ExactlyTheReachIsNotAvailable", false, 30.0f, {{25.0f}}, "none"},
                      StalkCase{"NoValidPointRetreatsFromTheNearest", false, 30.0f,
                                {{14.0f, true, true}, {10.0f, true, true}}, "P1Back"},
                      StalkCase{"SeenStandingIsNotValid", false, 22.0f, {{18.0f, true, true, 20.0f}, {12.0f}}, "P1"},
                      StalkCase{"APointFacingAwayIsNotValid", false, 22.0f, {{18.0f, false, false, 20.0f}, {12.0f}}, "P1"}),
    [](const auto& info) { return info.param.name; });

struct PathCase {
    std::string name;
    std::vector<engine::NavMeshBuildSource> mesh;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

struct StalkPathTest : ::testing::TestWithParam<PathCase> {};

TEST_P(StalkPathTest, APointSheReachesLaterThanTheTargetIsNotValid) {
    // She stands 1 west of x = 0, the point 1 east of it and the player 10 further east: in a straight
    // line she is the nearer one.
    StalkWorld s(GetParam().mesh);
    // The point faces the player and its standing head is hidden, so the length of her way is what
    // can make it invalid. In a straight line she has 2 to go and he has 10.
    s.player.root.transform().setPosition({11.0f, 0.0f, 0.0f});
    s.her.root.transform().setPosition({-1.0f, 0.0f, 0.0f});
    StalkPoint& p = s.make("P", {1.0f, 0.0f, 0.0f}, true, {11.0f, 0.0f, 0.0f});
    s.lintel("P", {1.5f, 0.0f, 0.0f}, {0.2f, 1.2f, 1.0f});
    p.hideBackStalkPoint.push_back(&s.make("PBack", {1.0f, 0.0f, -3.0f}, true));
    s.group.StalkPoints.push_back(&p);
    s.search("searchForStalkPoints");
    EXPECT_EQ(s.chosen(), "PBack");
}

// The wall is in the mesh alone and blocks no sight. Its nearer end is at z = 10, so her way round
// is over 20 against his 10. Across the gap there is no way at all, and that must not pass for a
// short one.
INSTANTIATE_TEST_SUITE_P(
    Paths, StalkPathTest,
    ::testing::Values(PathCase{"TheWayRoundAWallIsLonger",
                               {navtest::floorQuad(-40, -40, 40, 40), navtest::box({-0.25f, 0.0f, -30.0f}, {0.25f, 2.0f, 10.0f})}},
                      PathCase{"NoWayAcrossAGap", {navtest::floorQuad(-30, -5, -0.5f, 5), navtest::floorQuad(0.5f, -5, 30, 5)}}),
    [](const auto& info) { return info.param.name; });

TEST(StalkSearchFlagTest, TheFlagClearsOneFrameAfterTheChoice) {
    StalkWorld s;
    s.placeHer(22.0f);
    s.point("P0", 12.0f);
    s.w.tw.step();
    s.her.mind.SearchForStalkPoints();
    // The flag is set by the call itself, before another frame has run.
    EXPECT_TRUE(s.her.mind.searchingForStalkPoints);
    while (s.chosen() == "none") s.w.tw.step();
    // The choice is already readable while the flag is still up, so code waiting on the flag sees
    // the choice one frame late.
    EXPECT_TRUE(s.her.mind.searchingForStalkPoints);
    s.w.tw.step();
    EXPECT_FALSE(s.her.mind.searchingForStalkPoints);
}

TEST(StalkSearchFlagTest, ARetreatPointWithoutHideBackPointsLeavesNoChoice) {
    StalkWorld s;
    s.placeHer(30.0f);
    StalkPoint& p = s.point("P0", 10.0f, true, true);
    // The point is seen standing and therefore invalid, which leads to the retreat; with an empty
    // list there is nothing to retreat to.
    p.hideBackStalkPoint.clear();
    s.search("searchForStalkPoints");
    EXPECT_EQ(s.chosen(), "none");
}

struct RecheckCase {
    std::string name;
    bool tease;
    float herDistance;
    bool valid;
};

void PrintTo(const RecheckCase& c, std::ostream* os) { *os << c.name; }

struct StalkRecheckTest : ::testing::TestWithParam<RecheckCase> {};

TEST_P(StalkRecheckTest, TheChosenPointHoldsOnlyWhileSheIsWithinReachOfTheTarget) {
    const RecheckCase& c = GetParam();
    StalkWorld s;
    s.her.mind.chosenStalkPoint = &s.point("P0", 12.0f);
    s.placeHer(c.herDistance);
    s.w.tw.step();
    // Shows that the point itself is valid in every case, so her distance from the target alone
    // decides the next answer.
    ASSERT_TRUE(s.her.mind.CheckIfNewStalkBecomeValid());
    EXPECT_EQ(c.tease ? s.her.mind.CheckIfChosenPointIsStillValidForTease() : s.her.mind.CheckIfChosenPointIsStillValid(),
              c.valid);
}

// Both reaches are strict: 26 for the stalk and 20 for the tease are already too far.
INSTANTIATE_TEST_SUITE_P(Rechecks, StalkRecheckTest,
                         ::testing::Values(RecheckCase{"StalkJustWithin", false, 25.9f, true},
                                           RecheckCase{"StalkAtTwentySix", false, 26.0f, false},
                                           RecheckCase{"TeaseJustWithin", true, 19.9f, true},
                                           RecheckCase{"TeaseAtTwenty", true, 20.0f, false}),
                         [](const auto& info) { return info.param.name; });

TEST(StalkRecheckTest, HidingNeedsTheTargetMoreThanSixFromTheStandingHead) {
    StalkWorld s;
    s.her.mind.chosenStalkPoint = &s.point("P0", 7.0f);
    s.w.tw.step();
    EXPECT_TRUE(s.her.mind.CheckIfChosenPointIsStillValidForHidding(&s.player.tag));
    // Leaves 5 along the ground. Even measured from his feet to the standing head 2 up, that is
    // about 5.4 and still under 6.
    s.player.root.transform().setPosition({0.0f, 0.0f, -2.0f});
    s.w.tw.step();
    EXPECT_FALSE(s.her.mind.CheckIfChosenPointIsStillValidForHidding(&s.player.tag));
}

TEST(StalkRecheckTest, NearbyDetectionIgnoresDoorPoints) {
    StalkWorld s;
    // Made to be seen standing, so no lintel blocks the view and the door flag is the only thing
    // that changes the answer.
    StalkPoint& door = s.point("Door", 10.0f, true, true);
    door.isDoorStalkPoint = true;
    s.w.tw.step();
    EXPECT_FALSE(s.her.mind.DetectPlayerFromAllNearbyStalkPoints(15.0f));
    door.isDoorStalkPoint = false;
    EXPECT_TRUE(s.her.mind.DetectPlayerFromAllNearbyStalkPoints(15.0f));
}

}  // namespace
