// An NPC's searches for a waypoint to search, a waypoint to run to and a stalk point, over a navigation
// mesh; and its path lengths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/navigation/nav_mesh.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/antagonist/mind/stalk_point_group.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"
#include "game/levels/forest_tile_manager.hpp"
#include "game/levels/forest_tree.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/level_changer.hpp"
#include "game/world/ai_room.hpp"
#include "npc_fixture.hpp"
#include "tests/engine/navigation/nav_test_geometry.hpp"

namespace {

using engine::Vector3;

/// The player at the origin, the NPC at (0, 0, 5), a mesh under both and a waypoint group filled by hand.
struct AISearchWorld : npc_test::NpcWorld {
    WaypointGroup& group = cw.tw.create("Waypoints").addComponent<WaypointGroup>();

    explicit AISearchWorld(const std::vector<engine::NavMeshBuildSource>& mesh = {navtest::floorQuad(-40, -40, 40, 40)}) {
        EXPECT_TRUE(engine::NavMesh::build(mesh, {}));
        group.autoAddwayPoints = false;
        brain().Waypoints = &group;
        start(NPCAIState::Defend);
        controller().currentTarget = &you.tag;
    }

    Waypoint& add(const std::string& name, const Vector3& at, WayPointType type = WayPointType::Normal,
                  AIRoom* room = nullptr) {
        engine::GameObject& g = cw.tw.create(name);
        g.transform().setPosition(at);
        Waypoint& point = g.addComponent<Waypoint>();
        point.type = type;
        point.room = room;
        group.Waypoints.push_back(&g.transform());
        return point;
    }

    /// Runs one search to its end and names its choice.
    std::string run(engine::Sequence search) {
        engine::SequenceHandle running = brain().startSequence(std::move(search));
        for (int frames = 0; running.isRunning() && frames < 1000; ++frames) cw.tw.step();
        const Waypoint* point = brain().chosenPoint.get();
        return point != nullptr ? point->gameObject().name() : "none";
    }
    std::string search() { return run(brain().getNextPointToSearch()); }
    std::string runTo() { return run(brain().getNextPointToRunTo()); }
};

TEST(NPCAIWaypointSearchTest, RememberedPointsAreNotChosenAgainWhileTheMemoryHoldsThree) {
    AISearchWorld s;
    for (int i = 1; i <= 5; ++i) s.add("W" + std::to_string(i), {0.0f, 0.0f, 5.0f + 2.0f * static_cast<float>(i)});
    std::vector<std::string> choices;
    for (int i = 0; i < 5; ++i) choices.push_back(s.search());
    EXPECT_EQ(choices, (std::vector<std::string>{"W1", "W2", "W3", "W4", "W1"}));
    EXPECT_EQ(s.brain().lastPointsVisited.size(), 3u);
    EXPECT_TRUE(s.brain().isSearchingForWayPoints);
}

struct AIRoomCase {
    std::string name;
    bool playerInRoom;
    bool locked;
    std::string chosen;
};

class NPCAIRoomWaypointTest : public ::testing::TestWithParam<AIRoomCase> {};

TEST_P(NPCAIRoomWaypointTest, ARoomPointIsTakenOnlyWhileThePlayerIsInItsOpenRoom) {
    const AIRoomCase& c = GetParam();
    AISearchWorld s;
    AIRoom& room = s.cw.tw.create("Room").addComponent<AIRoom>();
    room.playerInRoom = c.playerInRoom;
    room.isLockedRoom = c.locked;
    s.add("InRoom", {0.0f, 0.0f, 8.0f}, WayPointType::Room, &room);
    s.add("InHall", {0.0f, 0.0f, 12.0f});
    EXPECT_EQ(s.search(), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCAIRoomWaypointTest,
                         ::testing::Values(AIRoomCase{"PlayerOutside", false, false, "InHall"},
                                           AIRoomCase{"PlayerInside", true, false, "InRoom"},
                                           AIRoomCase{"PlayerInsideLocked", true, true, "InHall"}),
                         [](const ::testing::TestParamInfo<AIRoomCase>& info) { return info.param.name; });

TEST(NPCAIWaypointSearchTest, AWaypointWithoutACompletePathIsSkipped) {
    // The island lies nearer in a straight line than the point the NPC can walk to.
    AISearchWorld s({navtest::floorQuad(-10, -15, 10, 10), navtest::floorQuad(12, 3, 16, 7)});
    s.add("Island", {13.0f, 0.0f, 5.0f});
    s.add("Reachable", {0.0f, 0.0f, -12.0f});
    EXPECT_EQ(s.search(), "Reachable");
}

TEST(NPCAIWaypointSearchTest, AFruitlessSearchLetsANewSearchStart) {
    AISearchWorld s;
    s.add("Far", {0.0f, 0.0f, 30.0f});
    EXPECT_EQ(s.search(), "none");
    EXPECT_FALSE(s.brain().isSearchingForWayPoints);
    s.add("Near", {0.0f, 0.0f, 10.0f});
    EXPECT_EQ(s.search(), "Near");
    EXPECT_TRUE(s.brain().isSearchingForWayPoints);
}

TEST(NPCAIRunToSearchTest, TheFarthestPointAheadOfTheTargetIsTakenAndTheMemoryKeepsTwo) {
    AISearchWorld s;
    s.add("Behind", {0.0f, 0.0f, -3.0f});  // nearer the target than the NPC
    for (int i = 1; i <= 3; ++i) s.add("R" + std::to_string(i), {0.0f, 0.0f, 5.0f + 3.0f * static_cast<float>(i)});
    s.add("NotForRunning", {0.0f, 0.0f, 16.0f}).canRunTo = false;
    std::vector<std::string> choices;
    for (int i = 0; i < 3; ++i) choices.push_back(s.runTo());
    EXPECT_EQ(choices, (std::vector<std::string>{"R3", "R2", "R1"}));
    EXPECT_EQ(s.brain().lastPointsVisited.size(), 2u);
    EXPECT_FALSE(s.brain().isSearchingForWayPointsToRun);
}

TEST(NPCAIPathTest, APathMeasuresItsCornersAndNoPathMeasuresZero) {
    AISearchWorld s(navtest::wallWorld());
    NPCAI& brain = s.brain();
    const float around = brain.GetDistanceWithNavmeshPathFinding({-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, "enemy");
    EXPECT_GT(around, 6.5f);  // the wall makes the path longer than the straight 6
    EXPECT_EQ(brain.GetDistanceWithNavmeshPathFinding({-3.0f, 0.0f, 0.0f}, {-3.0f, 0.0f, 0.0f}, "enemy"), 0.0f);
    EXPECT_EQ(brain.GetDistanceWithNavmeshPathFinding({0.0f, 50.0f, 300.0f}, {3.0f, 0.0f, 0.0f}, "player"), 0.0f);
}

/// The target at the origin with his "head" collider, the NPC 12 ahead; a stalk point 9 from the target
/// faces him, sees his head from its eye point, and a plate hides its upright head point from him.
struct AIStalkWorld : AISearchWorld {
    StalkPointGroup& stalkGroup = cw.tw.create("StalkPoints").addComponent<StalkPointGroup>();
    StalkPoint* point = nullptr;

    AIStalkWorld() {
        npc.root.transform().setPosition({0.0f, 0.0f, 12.0f});
        engine::GameObject& head = cw.tw.create("head");
        head.transform().setParent(&you.head, false);
        head.addComponent<engine::SphereCollider>().setRadius(0.15f);
        brain().stalkPoints = &stalkGroup;
        engine::GameObject& at = cw.tw.create("Stalk");
        at.transform().setPosition({0.0f, 0.0f, 9.0f});
        at.transform().setRotation(engine::Quaternion::euler(0.0f, 180.0f, 0.0f));
        point = &at.addComponent<StalkPoint>();
        point->midPoint = &cw.point("Eye", at, {-1.5f, 1.6f, 0.0f});
        point->stalkMid = {0.0f, 2.0f, 9.0f};
        stalkGroup.StalkPoints.push_back(point);
        engine::GameObject& plate = cw.tw.create("Plate");
        plate.transform().setPosition({0.0f, 1.96f, 8.0f});
        plate.addComponent<engine::BoxCollider>().setSize({0.6f, 0.6f, 0.1f});
    }

    void searchStalk() {
        brain().SearchForStalkPoints();
        for (int frames = 0; brain().searchingForStalkPoints && frames < 1000; ++frames) cw.tw.step();
    }
};

TEST(NPCAIStalkSearchTest, AHiddenPointThatSeesTheTargetIsChosen) {
    AIStalkWorld s;
    s.searchStalk();
    EXPECT_EQ(s.brain().chosenStalkPoint.get(), s.point);
    EXPECT_NEAR(s.point->distance, 9.0f, 0.01f);
    EXPECT_TRUE(s.brain().CheckIfChosenPointIsStillValid());
}

TEST(NPCAIStalkSearchTest, WithoutAValidPointTheChoiceStays) {
    AIStalkWorld s;
    s.point->canUseToHide = false;
    StalkPoint& old = s.cw.tw.create("Old").addComponent<StalkPoint>();
    s.brain().chosenStalkPoint = &old;
    s.searchStalk();
    EXPECT_EQ(s.brain().chosenStalkPoint.get(), &old);
    EXPECT_EQ(s.brain().prevStakPoint.get(), &old);
}

/// The target at the origin, the NPC 5 ahead of him, and a forest generator whose manager holds the
/// stalkable trees. A tree's stalk spot is where the search measures; the trunk stands 30 m behind it, so
/// a search measuring from the trunks would find nothing within reach.
struct AITreeWorld : AISearchWorld {
    LevelChanger& changer = cw.tw.create("LevelChanger").addComponent<LevelChanger>();
    HallwayGenerator& generator = cw.tw.create("ForestGenerator").addComponent<HallwayGenerator>();
    ForestTileManager& forest = generator.gameObject().addComponent<ForestTileManager>();

    AITreeWorld() {
        LevelChanger::instance = &changer;
        changer.forestLevelGenerator = &generator;
        generator.forestTileManager = &forest;
    }

    ForestTree& tree(const std::string& name, const Vector3& spot) {
        engine::GameObject& g = cw.tw.create(name);
        g.transform().setPosition(spot + Vector3{0.0f, 0.0f, -30.0f});
        ForestTree& t = g.addComponent<ForestTree>();
        t.npcPointToStalk = &cw.point(name + "Stalk", g, {});
        t.npcPointToStalk->setPosition(spot);
        forest.nstalkables.push_back(&t);
        return t;
    }

    /// Runs the tree search around the target to its end and names the chosen tree.
    std::string searchTrees() {
        brain().SearchForTreeStalkPoints(&you.tag);
        for (int frames = 0; brain().searchingForStalkPoints && frames < 10; ++frames) cw.tw.step();
        EXPECT_FALSE(brain().searchingForStalkPoints);
        const ForestTree* chosen = brain().chosenTreePoint.get();
        return chosen != nullptr ? chosen->gameObject().name() : "none";
    }
};

struct TreeSearchCase {
    std::string name;
    std::vector<std::pair<std::string, Vector3>> spots;  // in the manager's order
    std::string alreadyChosen;                           // empty for none
    std::string chosen;
};

class NPCAITreeSearchTest : public ::testing::TestWithParam<TreeSearchCase> {};

// A tree is valid when its spot is farther from the NPC than the target is (n > m), nearer to the target
// than to the NPC (n > p) and within 25 of the target (p < 25); the farthest valid one wins.
TEST_P(NPCAITreeSearchTest, TheValidTreeFarthestFromTheTargetIsChosen) {
    const TreeSearchCase& c = GetParam();
    AITreeWorld w;
    for (const auto& [name, spot] : c.spots) {
        ForestTree& t = w.tree(name, spot);
        if (name == c.alreadyChosen) w.brain().chosenTreePoint = &t;
    }
    const ForestTree* before = w.brain().chosenTreePoint.get();
    EXPECT_EQ(w.searchTrees(), c.chosen);
    EXPECT_EQ(w.brain().prevTreePoint.get(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NPCAITreeSearchTest,
    ::testing::Values(
        TreeSearchCase{"FarthestWithinReach",
                       {{"Near", {0.0f, 0.0f, -10.0f}}, {"Far", {0.0f, 0.0f, -20.0f}}, {"Beyond", {0.0f, 0.0f, -26.0f}}},
                       "",
                       "Far"},
        // Beside the NPC: farther from it than the target (20 > 5) but nearer to it than to the target.
        TreeSearchCase{"NearerToTheNpcThanToTheTarget",
                       {{"BesideNpc", {20.0f, 0.0f, 5.0f}}, {"BehindTarget", {0.0f, 0.0f, -3.0f}}},
                       "",
                       "BehindTarget"},
        // Between the two, nearer to the target than to the NPC, yet closer to the NPC than the target is.
        TreeSearchCase{"BetweenThem",
                       {{"Between", {0.0f, 0.0f, 2.0f}}, {"BehindTarget", {0.0f, 0.0f, -1.0f}}},
                       "",
                       "BehindTarget"},
        TreeSearchCase{"NoneValidTakesTheFirstTree",
                       {{"Between", {0.0f, 0.0f, 2.0f}}, {"AtReach", {0.0f, 0.0f, -25.0f}}},
                       "",
                       "Between"},
        TreeSearchCase{"NoneValidKeepsTheChosenTree",
                       {{"Between", {0.0f, 0.0f, 2.0f}}, {"AtReach", {0.0f, 0.0f, -25.0f}}},
                       "AtReach",
                       "AtReach"}),
    [](const ::testing::TestParamInfo<TreeSearchCase>& info) { return info.param.name; });

TEST(NPCAITreeSearchTest, TheTreesAreWeighedInOneStep) {
    AITreeWorld w;
    ForestTree& behind = w.tree("Behind", {0.0f, 0.0f, -10.0f});
    w.brain().SearchForTreeStalkPoints(&w.you.tag);
    EXPECT_TRUE(w.brain().searchingForStalkPoints);
    w.cw.tw.step();
    EXPECT_EQ(w.brain().chosenTreePoint.get(), &behind);
    EXPECT_NEAR(behind.distance, 10.0f, 0.01f);
}

TEST(NPCAITreeSearchTest, AForestWithoutStalkableTreesChangesNothing) {
    AITreeWorld w;
    ForestTree& old = w.cw.tw.create("Old").addComponent<ForestTree>();
    w.brain().chosenTreePoint = &old;
    EXPECT_EQ(w.searchTrees(), "Old");
    EXPECT_TRUE(w.cw.tw.logContains("the forest has no stalkable trees"));
    w.changer.forestLevelGenerator = nullptr;  // no forest at all
    EXPECT_EQ(w.searchTrees(), "Old");
}

struct TreeHoldCase {
    std::string name;
    float treeAt;  // on the line ahead of the target
    bool trunkInTheWay;
    float within;
    bool holds;
};

class NPCAITreeHoldTest : public ::testing::TestWithParam<TreeHoldCase> {};

TEST_P(NPCAITreeHoldTest, TheChosenTreeHoldsWhileNearAndSeeingTheTarget) {
    const TreeHoldCase& c = GetParam();
    AITreeWorld w;
    engine::GameObject& head = w.cw.tw.create("head");
    head.transform().setParent(&w.you.head, false);
    head.addComponent<engine::SphereCollider>().setRadius(0.15f);
    engine::GameObject& g = w.cw.tw.create("Tree");
    g.transform().setPosition({0.0f, 0.0f, c.treeAt});
    ForestTree& tree = g.addComponent<ForestTree>();
    tree.pointOfRayCast = &w.cw.point("TreeSight", g, {0.0f, 1.6f, 0.0f});
    if (c.trunkInTheWay) {
        engine::GameObject& trunk = w.cw.tw.create("Trunk");
        trunk.transform().setPosition({0.0f, 1.6f, c.treeAt / 2.0f});
        trunk.addComponent<engine::BoxCollider>().setSize({1.0f, 4.0f, 1.0f});
    }
    w.brain().chosenTreePoint = &tree;
    EXPECT_EQ(w.brain().IsCurrentStalkTreePointValidWithDistance(c.within), c.holds);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCAITreeHoldTest,
                         ::testing::Values(TreeHoldCase{"Within", -8.0f, false, 10.0f, true},
                                           TreeHoldCase{"AtTheBound", -10.0f, false, 10.0f, true},
                                           TreeHoldCase{"Beyond", -12.0f, false, 10.0f, false},
                                           TreeHoldCase{"TrunkInTheWay", -8.0f, true, 10.0f, false}),
                         [](const ::testing::TestParamInfo<TreeHoldCase>& info) { return info.param.name; });

}  // namespace
