/*
 * Runs the hallway generator in forest mode against templates built in code, and checks the
 * finished forest, the placing of the caves and the dead-end queries. Two tests grow a whole
 * forest through grow(), which starts generation and steps the world until it stops. The cave test
 * instead prepares by hand the state that putForestCaves works from and calls it directly, and the
 * query test fills the generator's list of dead ends without any growth. Results are read from the
 * tiles under the room and from the generator's lists.
 */
#include "game/levels/hallway_generator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/game_data.hpp"
#include "game/levels/forest_tile_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/elevator_control.hpp"

using engine::Vector3;

namespace {

/// A forest generator with our own tile templates: growth tiles with one exit record per exit,
/// dead ends, caves and the start cave carrying a ForestTile with its cave parts.
struct ForestRunWorld {
    explicit ForestRunWorld(DifficultyChosen difficulty, std::uint32_t seed = 3) {
        engine::Random::initState(seed);
        data = &tw.create("GameData").addComponent<GameData>();
        data->difficultyChosen = difficulty;
        data->challengeChosen = ChallengeChosen::Normal;
        keys = &tw.create("ForestKeys").addComponent<DoorAndKeyManager>();
        keys->forestLevelMode = true;

        engine::GameObject& level = tw.create("ForestLevel");
        room = &level.addComponent<AIRoomManager>();
        room->levelFlag = LevelFlag::Forest;
        // The level starts inactive, and grow() leaves it to the generator to deal with that. The
        // cave test, which skips the normal start, activates the room itself.
        level.setActive(false);

        engine::GameObject& genObject = tw.create("ForestGenerator");
        manager = &genObject.addComponent<ForestTileManager>();
        manager->parentToSearch = &level.transform();
        manager->doorsAndKeyManager = keys;
        generator = &genObject.addComponent<HallwayGenerator>();
        generator->tileType = TileType::Forest;
        generator->levelSize = 6;
        generator->hallwayLevels.push_back(room);
        // Exit count per template, indexed by position in hallwaysPrefab. The order matters
        // because shapes map to templates by that position: 2 is the straight piece with one exit,
        // 13 the big tile with three, and 1 a goal with none.
        const int exits[15] = {1, 0, 1, 3, 2, 2, 2, 1, 1, 0, 0, 1, 1, 3, 1};
        for (int i = 0; i < 15; ++i) generator->hallwaysPrefab.push_back(tileTemplate(i, exits[i]));
    }

    engine::GameObject& child(engine::GameObject& parent, const std::string& name, bool active = true,
                              const Vector3& local = {}) {
        engine::GameObject& g = tw.create(name);
        g.transform().setParent(&parent.transform(), false);
        g.transform().setLocalPosition(local);
        g.setActive(active);
        return g;
    }

    std::shared_ptr<engine::Prefab> tileTemplate(int index, int exits) {
        engine::GameObject& root = tw.create("Tile_" + std::to_string(index));
        auto& connector = root.addComponent<HallWayConnector>();
        for (int k = 0; k < exits; ++k) {
            ConnectionData exit;
            // Exits of one tile differ in x and y, so they don't coincide. For k = 1 the small
            // point is at (2.5, 1.4, 0.4) and the big one, 1.5 times as far out, at (3.75, 2.1,
            // 0.6).
            const Vector3 at{1.5f + static_cast<float>(k), 0.7f * static_cast<float>(k + 1), 0.4f};
            exit.connectionPointSmall = &child(root, "Small" + std::to_string(k), true, at).transform();
            exit.connectionPointBig = &child(root, "Big" + std::to_string(k), true, at * 1.5f).transform();
            connector.connectionData.push_back(exit);
        }
        if (index == 0 || index == 1 || index == 11 || index == 12 || index == 14) root.addComponent<HallwayTeleporter>();
        auto& tile = root.addComponent<ForestTile>();
        tile.npcSpawnPoint = &child(root, "NPCSpawn").transform();
        tile.deadNareiSpawnPoint = &child(root, "DeadNareiSpawn").transform();
        // The portal starts on and the other cave parts off, so a part that the generator shows or
        // hides can be told from an untouched one. Templates other than 12 and 14 leave these
        // references empty, which landings() has to allow for.
        if (index == 12 || index == 14) {
            tile.blackPortal = &child(root, "BlackPortal");
            tile.elevatorControl = &child(root, "ElevatorControl", false).addComponent<ElevatorControl>();
            tile.singleDoor = &child(root, "SingleDoor", false).addComponent<DynamicObject>();
            for (int i = 0; i < 3; ++i) tile.signPosts.push_back(&child(root, "Sign" + std::to_string(i), false));
            tile.holeFrames.push_back(&child(root, "HoleFrame", false));
            for (int i = 0; i < 2; ++i) tile.paperHints.push_back(&child(root, "PaperHint" + std::to_string(i), false));
        }
        keep.push_back(std::make_shared<engine::Prefab>(root));
        return keep.back();
    }

    /// Runs the forest to its end; false when it never completes.
    bool grow(int maxFrames = 20000) {
        // The flag is read after a step, so at least one frame runs before the forest counts as
        // finished. The frame limit turns a generator that never stops into a failed ASSERT
        // instead of a hung test.
        generator->RandomGenerateLevelLayout();
        for (int i = 0; i < maxFrames; ++i) {
            tw.step();
            if (!generator->isGenerating()) return true;
        }
        return false;
    }

    ForestTile* startCave() const {
        HallwayTeleporter* portal = generator->startingHallway.get();
        return portal != nullptr ? portal->gameObject().getComponent<ForestTile>() : nullptr;
    }

    /// Landings (active elevator controls) of every tile in the forest, by location.
    int landings(ElevatorLocation location) const {
        int n = 0;
        for (ForestTile* tile : room->gameObject().getComponentsInChildren<ForestTile>(true))
            if (ElevatorControl* control = tile->elevatorControl.get();
                control != nullptr && control->gameObject().activeSelf() && control->elevatorLocation == location)
                ++n;
        return n;
    }

    engine::testing::TestWorld tw{0.02f};
    std::vector<std::shared_ptr<engine::Prefab>> keep;
    GameData* data = nullptr;
    DoorAndKeyManager* keys = nullptr;
    AIRoomManager* room = nullptr;
    ForestTileManager* manager = nullptr;
    HallwayGenerator* generator = nullptr;
};

// The door is compared by address with exitDoor, so registering another tile's door would fail. No
// edge goes to a cave here, so the list of open edges must be as long as the list of dead ends,
// which also requires that connectionEmpty is still filled after growth.
TEST(HallwayGeneratorForestTest, OnHalloweenTheStartCaveIsTheExitLockedWithKey62AndNoCaveIsMade) {
    ForestRunWorld w(DifficultyChosen::Halloween);
    ASSERT_TRUE(w.grow());
    ForestTile* start = w.startCave();
    ASSERT_NE(start, nullptr);
    DynamicObject* door = start->singleDoor.get();
    EXPECT_TRUE(door->gameObject().activeSelf());
    EXPECT_EQ(door->useType, Type_Use::Locked);
    EXPECT_EQ(door->keyID, 62);
    EXPECT_EQ(w.keys->exitDoor.get(), door);
    EXPECT_TRUE(start->paperHints[1]->activeSelf()) << "challenge Normal";
    EXPECT_TRUE(start->signPosts[0]->activeSelf());
    EXPECT_FALSE(start->elevatorControl->gameObject().activeSelf()) << "no landing";
    EXPECT_EQ(w.landings(ElevatorLocation::School) + w.landings(ElevatorLocation::NareiApartment), 0);
    EXPECT_FALSE(w.generator->smallEndPortals.empty()) << "every open edge is a dead end";
    EXPECT_TRUE(w.generator->connectionEmpty.size() == w.generator->smallEndPortals.size());
}

TEST(HallwayGeneratorForestTest, ElsewhereTheStartCaveLandsFromTheApartmentAndTwoCavesLeadOn) {
    ForestRunWorld w(DifficultyChosen::Normal);
    ASSERT_TRUE(w.grow());
    ForestTile* start = w.startCave();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->elevatorControl->floor, -3);
    EXPECT_EQ(start->elevatorControl->elevatorLocation, ElevatorLocation::Apartment);
    EXPECT_TRUE(start->signPosts[0]->activeSelf());
    EXPECT_FALSE(start->blackPortal->activeSelf());
    EXPECT_FALSE(start->singleDoor->gameObject().activeSelf());
    // The start cave itself is the one Apartment landing; the other two belong to caves put at
    // open edges. Exactly one of each rules out both a missing cave and a duplicate.
    EXPECT_EQ(w.landings(ElevatorLocation::Apartment), 1);
    EXPECT_EQ(w.landings(ElevatorLocation::School), 1);
    EXPECT_EQ(w.landings(ElevatorLocation::NareiApartment), 1);
    // The tiles are gathered once the last dead end is down.
    ASSERT_FALSE(w.generator->smallEndPortals.empty());
    for (const auto& dead : w.generator->smallEndPortals) {
        ForestTile* tile = dead->gameObject().getComponent<ForestTile>();
        EXPECT_NE(std::find(w.manager->tiles.begin(), w.manager->tiles.end(), engine::Ref<ForestTile>(tile)), w.manager->tiles.end());
    }
    EXPECT_EQ(w.generator->levelLayout.size(), 6u);
    EXPECT_EQ(w.room->levelFlag, LevelFlag::Forest);
}

// -- the caves at the open edges, measured over world x and y --

struct CaveCase {
    std::string name;
    std::vector<Vector3> edges;  // big connection points
    int school;                  // edge index of the school cave, or -1
    int narei;                   // edge index of her apartment's cave, or -1
    std::vector<int> left;       // edges left for dead ends
};

void PrintTo(const CaveCase& c, std::ostream* os) { *os << c.name; }

struct ForestCaveTest : ::testing::TestWithParam<CaveCase> {};

// Growth is bypassed, so the state for putForestCaves is built in order: an active room, the
// current room manager, a grid, the start cave and then the open edges.
TEST_P(ForestCaveTest, CavesGoToTheEdgesFarthestInXAndY) {
    const CaveCase& c = GetParam();
    ForestRunWorld w(DifficultyChosen::Normal);
    w.room->gameObject().setActive(true);
    w.generator->currentGeneratingRoomManager = w.room;
    w.generator->levelLayout = hallway_grid::makeGrid(6);
    ASSERT_NE(w.generator->PutHallwayStart().get(), nullptr);
    // Distances are measured from the start cave, and moving it to the origin lets the case table
    // be read directly: an edge at (10, 0, 0) is 10 away.
    w.generator->startingHallway->transform().setPosition({});
    std::vector<engine::Transform*> points;
    for (std::size_t i = 0; i < c.edges.size(); ++i) {
        ConnectionData edge;
        engine::GameObject& p = w.tw.create("Edge" + std::to_string(i));
        p.transform().setPosition(c.edges[i]);
        edge.connectionPointBig = &p.transform();
        edge.connectionPointSmall = &p.transform();
        w.generator->connectionEmpty.push_back(edge);
        points.push_back(&p.transform());
    }
    w.generator->putForestCaves();
    auto caveAt = [&](ElevatorLocation location) {
        for (ForestTile* tile : w.room->gameObject().getComponentsInChildren<ForestTile>(true)) {
            if (tile == w.startCave()) continue;
            // A cave is matched to its edge by position, within 0.0001. A landing that sits on no
            // edge ends in -1 just as a missing one does.
            if (tile->elevatorControl->gameObject().activeSelf() && tile->elevatorControl->elevatorLocation == location)
                for (std::size_t i = 0; i < points.size(); ++i)
                    if (Vector3::distance(tile->transform().position(), points[i]->position()) < 1e-4f) return static_cast<int>(i);
        }
        return -1;
    };
    EXPECT_EQ(caveAt(ElevatorLocation::School), c.school);
    EXPECT_EQ(caveAt(ElevatorLocation::NareiApartment), c.narei);
    std::vector<int> left;
    for (const ConnectionData& edge : w.generator->connectionEmpty)
        left.push_back(static_cast<int>(std::find(points.begin(), points.end(), edge.connectionPointBig.get()) - points.begin()));
    EXPECT_EQ(left, c.left);
    if (c.edges.size() < 2) {
        EXPECT_TRUE(w.tw.logContains("it gets the caves there are"));
    }
}

// In the first case the school cave takes (10, 0, 0), at distance 10. For the second cave, (0, 0,
// 30) is 0 from the start in x and y, while (5, 5, 0) is about 7.07 from both caves and wins. In
// the second case x = 9 is far from the start but 1 from the school cave at 10; x = -4 is 4 from
// the start and 14 from the school cave, so it wins, also over x = -3, which is nearer to both.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForestCaveTest,
    ::testing::Values(
        // The edge 30 m away along z counts as at the start: only x and y are measured.
        CaveCase{"DepthAlongZIsNotCounted", {Vector3{10, 0, 0}, Vector3{0, 0, 30}, Vector3{5, 5, 0}}, 0, 2, {1}},
        CaveCase{"SecondCaveMustBeFarFromBoth",
                 {Vector3{10, 0, 0}, Vector3{-4, 0, 0}, Vector3{9, 0, 0}, Vector3{-3, 0, 0}}, 0, 1, {2, 3}},
        CaveCase{"OneEdgeGetsTheSchoolCaveOnly", {Vector3{4, 0, 0}}, 0, -1, {}},
        CaveCase{"NoEdgeNoCave", {}, -1, -1, {}}),
    [](const ::testing::TestParamInfo<CaveCase>& info) { return info.param.name; });

// -- the forest's dead-end queries --

TEST(HallwayGeneratorForestTest, EndTileQueriesPickTheFarthestAndTheNearestPastTwentyMetres) {
    ForestRunWorld w(DifficultyChosen::Normal);
    engine::GameObject& origin = w.tw.create("Origin");
    EXPECT_EQ(w.generator->GetTheFurthestEndTile(&origin.transform()).get(), nullptr);
    EXPECT_EQ(w.generator->GetFurthestNPCPointToSpawnNPC(&origin.transform()).get(), nullptr);
    EXPECT_EQ(w.generator->GetRandomTreeFromClosestEndTile(&origin.transform()).get(), nullptr);
    EXPECT_TRUE(w.tw.logContains("no dead end"));

    std::vector<HallWayConnector*> ends;
    // Distances from the origin are 10, 40 and 25. The farthest is 40, while the closest query
    // skips 10 because it lies within 20, and gives 25.
    for (float z : {10.0f, 40.0f, 25.0f}) {
        engine::GameObject& end = w.tw.create("DeadEnd" + std::to_string(static_cast<int>(z)));
        end.transform().setPosition({0.0f, 0.0f, z});
        ends.push_back(&end.addComponent<HallWayConnector>());
        auto& tile = end.addComponent<ForestTile>();
        tile.npcSpawnPoint = &w.child(end, "Spawn" + std::to_string(static_cast<int>(z))).transform();
        w.generator->smallEndPortals.push_back(ends.back());
    }
    EXPECT_EQ(w.generator->GetTheFurthestEndTile(&origin.transform()).get(), ends[1]);
    EXPECT_EQ(w.generator->GetTheClosestEndTile(&origin.transform()).get(), ends[2]);
    // This query follows the closest one, not the farthest: it gives the spawn point of the dead
    // end at 25. The ForReal variant gives the one at 40, so a caller that needs the true farthest
    // point has to use that.
    EXPECT_EQ(w.generator->GetFurthestNPCPointToSpawnNPC(&origin.transform())->gameObject().name(), "Spawn25");
    EXPECT_EQ(w.generator->GetFurthestNPCPointToSpawnNPCForReal(&origin.transform())->gameObject().name(), "Spawn40");
    // From z = 24 the distances are 14, 16 and 1, so none passes 20 and the fallback is the first
    // entry of the list, not the nearest one.
    origin.transform().setPosition({0.0f, 0.0f, 24.0f});
    EXPECT_EQ(w.generator->GetTheClosestEndTile(&origin.transform()).get(), ends[0]) << "all within 20 m: dead end 0";
}

}  // namespace
