// The NPC manager: the roll-out of pool NPCs into finished mazes and the placements of single characters.
#include "game/characters/npc_manager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../antagonist/mind/characters_fixture.hpp"
#include "engine/audio/audio_system.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "tests/game/antagonist/mind/face_fixture.hpp"
#include "engine/scene/prefab.hpp"
#include "game/framework/game_data.hpp"
#include "game/levels/forest_tile.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/levels/items_manager.hpp"
#include "game/levels/level_changer.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/antagonist/mind/stalk_point_group.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"

namespace {

/// The player, the manager with its spawn point and portal, and the pool of the school: 0 Zazive, 1 Duz,
/// 2 Zuzid (inactive), 3 Ulmira asleep (object active, controller off), 4 a second pool body (inactive).
struct SpawnWorld {
    // Members are initialised in declaration order, so the world has to stand first: the bodies,
    // components and transforms below are created inside it, and the references point into it.
    // They must not be used once the world is gone.
    mind_test::CharacterWorld cw;
    mind_test::PlayerBody you = cw.player({0.0f, 0.0f, 0.0f});
    GameData& data = cw.tw.create("GameData").addComponent<GameData>();
    NPCManager& manager = cw.tw.create("NPCManager").addComponent<NPCManager>();
    engine::Transform& spawnPoint = cw.tw.create("AISpawnPoint").transform();
    HallwayTeleporter& portal = cw.tw.create("AISpawnPortal").addComponent<HallwayTeleporter>();
    AIRoomManager& school = cw.tw.create("SchoolRooms").addComponent<AIRoomManager>();
    mind_test::NPCBody zazive = cw.npc("Zazive", NPCCharacter::Zazive, {-30.0f, 0.0f, 0.0f});
    mind_test::NPCBody duz = cw.npc("Duz", NPCCharacter::Duz, {30.0f, 0.0f, 0.0f});
    mind_test::NPCBody zuzid = cw.npc("Zuzid", NPCCharacter::EvilZuzid, {0.0f, 0.0f, 40.0f});
    mind_test::NPCBody ulmira = cw.npc("Ulmira", NPCCharacter::UlmiraYangire, {0.0f, 0.0f, 50.0f});
    mind_test::NPCBody second = cw.npc("PoolBody", NPCCharacter::Zazive, {0.0f, 0.0f, 60.0f});

    SpawnWorld() {
        // The instance pointer is static and outlives a single world, so each new world points it
        // at its own data and nothing is read through a pointer left by an earlier test.
        GameData::instance = &data;
        spawnPoint.setPosition({5.0f, 0.0f, -5.0f});
        manager.aiSpawnPoint = &spawnPoint;
        manager.teleporter = &portal;
        portal.connectedAIRoomManager = &school;
        // The push order is the slot numbering that the tests and the index-based placement rely
        // on: Zazive lands at index 0, Ulmira at 3 and the second pool body at 4. Reordering this
        // list changes which body a test expects to move.
        for (mind_test::NPCBody* body : {&zazive, &duz, &zuzid, &ulmira, &second}) manager.npcs.push_back(&body->controller);
        // The two loops together switch all five controllers off, so a controller found active
        // later was woken by the manager. The bodies then differ only by their root objects: those
        // of Zuzid and the second body are switched off below, while Ulmira's stays active.
        for (mind_test::NPCBody* body : {&zazive, &duz, &ulmira}) body->controller.isActive = false;
        for (mind_test::NPCBody* body : {&zuzid, &second}) body->controller.isActive = false;
        zuzid.root.setActive(false);
        second.root.setActive(false);
        // The roll-out needs the player to be in some area. With this left null no NPC is parked,
        // which the first test checks by clearing it again.
        you.controller.activeRoomManager = &school;
        // One step is run with the links and the inactive objects already in place, so a test
        // begins in a world that has started.
        cw.tw.step();
    }

    /// A maze area with its own search points.
    AIRoomManager& mazeArea(const std::string& name) {
        engine::GameObject& level = cw.tw.create(name);
        auto& area = level.addComponent<AIRoomManager>();
        // Each area gets groups of its own so that comparing their addresses in boundTo tells one
        // maze from another. Left null, they would compare equal to an NPC that has no groups
        // either.
        area.wayPointGroup = &cw.tw.create(name + "Waypoints").addComponent<WaypointGroup>();
        area.stalkPointGroup = &cw.tw.create(name + "StalkPoints").addComponent<StalkPointGroup>();
        return area;
    }

    /// What a finished door maze hands over: its first dead end linked to the spawn portal, and the flag.
    void finishMaze(AIRoomManager& area) {
        // The object name is built from the area's name, so two mazes get dead ends that can be
        // told apart in the log.
        auto& deadEnd = cw.tw.create(area.gameObject().name() + "DeadEnd").addComponent<HallwayTeleporter>();
        deadEnd.connectedAIRoomManager = &area;
        deadEnd.targetHallwayTeleporter = &portal;
        // The portal holds a single far end, so a second finished maze replaces the first here,
        // although the earlier dead end still points back to the portal. The flag below is a plain
        // bool as well: setting it twice asks for one NPC, not two.
        portal.targetHallwayTeleporter = &deadEnd;
        manager.canStartSpawningNPC = true;
    }

    /// Runs one roll-out pass (5 s).
    void tick() { cw.tw.stepSeconds(5.0f); }

    // Bound means all of it at once: object and controller active, the area taken over, both
    // search groups taken from that same area, and the brain searching. A parked NPC fails this
    // because its controller is still off.
    static bool boundTo(const mind_test::NPCBody& body, const AIRoomManager& area) {
        return body.root.activeSelf() && body.controller.isActive && body.controller.activeRoomManager.get() == &area &&
               body.brain.Waypoints.get() == area.wayPointGroup.get() && body.brain.stalkPoints.get() == area.stalkPointGroup.get() &&
               body.brain.currentState == NPCAIState::Searching;
    }
};

// The portal is linked and the flag is set, so the player's missing area is the only thing that
// holds the roll-out back. Two passes are run to show that it keeps waiting and doesn't merely
// start late.
TEST(NPCManagerRollOutTest, PlayerOutsideEveryAreaParksNobody) {
    SpawnWorld w;
    w.you.controller.activeRoomManager = nullptr;
    w.finishMaze(w.mazeArea("Maze0"));
    w.tick();
    w.tick();
    EXPECT_EQ(w.manager.currentNPCToRollOut.get(), nullptr);
    EXPECT_FALSE(w.zuzid.root.activeSelf());
    EXPECT_FALSE(w.second.root.activeSelf());
    EXPECT_TRUE(w.manager.canStartSpawningNPC) << "the maze still waits for its NPC";
}

TEST(NPCManagerRollOutTest, ParkedNPCWaitsAtTheSpawnPointUntilThePortalIsLinked) {
    SpawnWorld w;
    // The flag is set without calling finishMaze, so the portal has no far end yet. This splits
    // parking and binding, which otherwise happen within the same tick.
    w.manager.canStartSpawningNPC = true;
    // Stopping 0.1 s short of the 5 s pass shows that nothing happens early. The ticks that follow
    // then end near 9.9 s, 14.9 s and 19.9 s, so each one takes in exactly one pass.
    w.cw.tw.stepSeconds(4.9f);
    EXPECT_FALSE(w.zuzid.root.activeSelf()) << "the first pass only waits";
    w.tick();
    ASSERT_EQ(w.manager.currentNPCToRollOut.get(), &w.zuzid.controller);
    EXPECT_TRUE(w.zuzid.root.activeSelf());
    EXPECT_FALSE(w.zuzid.controller.isActive) << "parked, not yet bound";
    // The body was created at (0, 0, 40), so standing at (5, 0, -5) proves that parking moved it.
    EXPECT_EQ(w.zuzid.root.transform().position(), w.spawnPoint.position());
    w.tick();
    EXPECT_EQ(w.manager.currentNPCToRollOut.get(), &w.zuzid.controller) << "still waiting: no far end";

    AIRoomManager& maze = w.mazeArea("Maze0");
    // Linking the portal is all that the parked NPC was waiting for. The next pass binds it,
    // empties the waiting slot and clears the flag.
    w.finishMaze(maze);
    w.tick();
    EXPECT_TRUE(SpawnWorld::boundTo(w.zuzid, maze));
    EXPECT_EQ(w.manager.currentNPCToRollOut.get(), nullptr);
    EXPECT_FALSE(w.manager.canStartSpawningNPC);
}

TEST(NPCManagerRollOutTest, TwoMazesBeforeTheFirstBindingReleaseOneNPC) {
    SpawnWorld w;
    w.finishMaze(w.mazeArea("Maze0"));
    AIRoomManager& later = w.mazeArea("Maze1");
    // Both mazes finish before any pass runs, so the portal now leads to Maze1 and the flag still
    // stands for a single request.
    w.finishMaze(later);
    w.tick();
    EXPECT_TRUE(SpawnWorld::boundTo(w.zuzid, later)) << "bound to the area its portal leads to";
    // Binding Zuzid cleared the flag. Two more passes would bring out the second body if the first
    // maze were still counted.
    w.tick();
    w.tick();
    EXPECT_FALSE(w.second.root.activeSelf());
    EXPECT_EQ(w.manager.currentNPCToRollOut.get(), nullptr);
}

TEST(NPCManagerRollOutTest, MazesInTurnReleaseZuzidThenTheSlotFourBodyNeverUlmira) {
    SpawnWorld w;
    // The position is copied before any pass runs, so it can be compared at the end to show that
    // Ulmira was never fetched to the spawn point.
    const engine::Vector3 ulmiraAt = w.ulmira.root.transform().position();
    AIRoomManager& first = w.mazeArea("Maze0");
    w.finishMaze(first);
    // With the portal linked beforehand, one tick is enough to pick, park and bind an NPC.
    w.tick();
    EXPECT_TRUE(SpawnWorld::boundTo(w.zuzid, first));
    EXPECT_FALSE(w.second.root.activeSelf());

    AIRoomManager& next = w.mazeArea("Maze1");
    w.finishMaze(next);
    w.tick();
    // Slot 3 lies between the two released bodies and its controller is off too, yet the roll-out
    // goes from slot 2 straight to slot 4.
    EXPECT_TRUE(SpawnWorld::boundTo(w.second, next));
    EXPECT_TRUE(SpawnWorld::boundTo(w.zuzid, first)) << "the first stays where it was sent";

    // Zuzid and the second body are both bound by now, so the third request finds no candidate.
    // The flag stays set because only a binding or a placement clears it in these tests.
    w.finishMaze(w.mazeArea("Maze2"));
    w.tick();
    EXPECT_EQ(w.manager.currentNPCToRollOut.get(), nullptr) << "the pool is empty";
    EXPECT_TRUE(w.manager.canStartSpawningNPC);
    EXPECT_FALSE(w.ulmira.controller.isActive);
    EXPECT_EQ(w.ulmira.root.transform().position(), ulmiraAt);
    EXPECT_FALSE(w.zazive.controller.isActive) << "slot 0 is never rolled out";
    EXPECT_FALSE(w.duz.controller.isActive) << "nor slot 1";
}

/// The forest placements with a loaded forest level and the exit key's template.
struct ForestWorld : SpawnWorld {
    // The forest is built like a maze area, with its own search groups, so boundTo works for
    // placements too. The base class is complete by now, so its one step has already run, and the
    // placement tests read their results straight after the call.
    AIRoomManager& forest = mazeArea("ForestLevel");
    LevelChanger& changer = cw.tw.create("LevelChanger").addComponent<LevelChanger>();
    ItemsManager& items = cw.tw.create("ItemsManager").addComponent<ItemsManager>();
    engine::Transform& point = cw.tw.create("NpcSpawnPoint").transform();
    engine::Transform& pocket = cw.point("KeyPocket", duz.root, {0.0f, 1.0f, 0.2f});

    ForestWorld() {
        LevelChanger::instance = &changer;
        changer.loadedForestLevel = &forest.gameObject();
        ItemsManager::instance = &items;
        engine::GameObject& key = cw.tw.create("ForestExitKeyTemplate");
        // The template itself is inactive and keeps its own name. The key that Duz receives is
        // recognised by the name exitKey and by its parent, the pocket.
        key.setActive(false);
        items.forestExitKeyToSpawn = std::make_shared<engine::Prefab>(key);
        duz.controller.keyPocket = &pocket;
        point.setPosition({12.0f, 0.0f, 7.0f});
        // A quarter turn makes a copied rotation visible, so a placement that took over only the
        // position would be noticed.
        point.setRotation(engine::Quaternion::euler(0.0f, 90.0f, 0.0f));
        // The flag starts set so that both outcomes show: a successful placement clears it, and a
        // failed one must leave it as it was.
        manager.canStartSpawningNPC = true;
    }
};

TEST(NPCManagerPlacementTest, DuzGoesToThePointSearchingWithTheExitKeyAsThePlayersPartner) {
    engine::registerAudioTypes();
    for (ChallengeChosen challenge : {ChallengeChosen::Normal, ChallengeChosen::Easy}) {
        // Each challenge gets a fresh world, so the key, the partner and the greeting of one round
        // can't satisfy the checks of the next.
        ForestWorld w;
        w.data.challengeChosen = challenge;
        // The source must not start by itself, or a playing voice would no longer point to the
        // greeting.
        w.duz.root.addComponent<engine::AudioSource>().playOnAwake = false;
        engine::LipSync& lips = w.duz.root.addComponent<engine::LipSync>();
        NPCFacialController& face = w.duz.root.addComponent<NPCFacialController>();
        face.lipSync = &lips;
        face.controller_ = &w.duz.controller;
        face.aI = &w.duz.brain;
        face.foundPlayer = mind_test::lines("found", 2, 0.5f);
        w.duz.controller.facial = &face;
        w.manager.SpawnDuzInForest(&w.point);
        // Comparing two truth values checks both directions: on Easy the greeting has to be
        // playing, on Normal it must not be. The clip is tested before its name is read, because a
        // silent face may have none.
        EXPECT_EQ(lips.isPlaying() && lips.clip && lips.clip->name() == "found 1", challenge == ChallengeChosen::Easy)
            << "only on Easy she greets the player";
        EXPECT_TRUE(SpawnWorld::boundTo(w.duz, w.forest));
        EXPECT_EQ(w.duz.root.transform().position(), w.point.position());
        EXPECT_EQ(w.duz.root.transform().rotation(), w.point.rotation());
        EXPECT_EQ(w.you.controller.npcController.get(), &w.duz.controller);
        engine::GameObject* key = w.duz.controller.keySpawnInPocket.get();
        // A missing key ends the test here, since the lines below dereference the pointer.
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->name(), "exitKey");
        EXPECT_EQ(key->transform().parent(), &w.pocket);
        EXPECT_EQ(key->transform().localPosition(), engine::Vector3::zero());
        EXPECT_FALSE(w.manager.canStartSpawningNPC) << "every placement clears the roll-out flag";
    }
}

TEST(NPCManagerPlacementTest, UlmiraIsPlacedButDuzStaysThePlayersPartner) {
    // Kept as the game has it: placing the sister registers slot 1 with the player, not her.
    ForestWorld w;
    w.manager.SpawnUlmiraInForest(&w.point);
    // Ulmira's object was active from the start, so what this shows is the controller switched on
    // and the forest's area and search groups taken over.
    EXPECT_TRUE(SpawnWorld::boundTo(w.ulmira, w.forest));
    EXPECT_EQ(w.you.controller.npcController.get(), &w.duz.controller);
}

TEST(NPCManagerPlacementTest, DeadGirlIsPlacedWithoutBeingWoken) {
    ForestWorld w;
    mind_test::NPCBody girl = w.cw.npc("ZombieNarei", NPCCharacter::ZombieNarei, {0.0f, 0.0f, 80.0f});
    girl.controller.isActive = false;
    girl.root.setActive(false);
    // The girl isn't in the pool; the manager reaches her through this pointer alone. ForestWorld
    // leaves it unset, which the DeadGirlMissing case depends on.
    w.manager.deadNarei = &girl.controller;
    w.manager.MoveDeadNareiToPosition(&w.forest, &w.point);
    EXPECT_TRUE(girl.root.activeSelf());
    EXPECT_EQ(girl.controller.activeRoomManager.get(), &w.forest);
    EXPECT_EQ(girl.brain.currentState, NPCAIState::Searching);
    // Her object is switched on and her brain is set searching, but the controller stays off, so
    // boundTo would be false for her and the parts are checked one by one.
    EXPECT_FALSE(girl.controller.isActive);
    EXPECT_TRUE(w.cw.tw.logContains("ForestLevel"));
}

TEST(NPCManagerPlacementTest, PlacementAtAnIndexTakesThePositionOnly) {
    ForestWorld w;
    engine::Transform& spot = w.cw.tw.create("AreaSpawn").transform();
    spot.setPosition({3.0f, 0.0f, 4.0f});
    spot.setRotation(engine::Quaternion::euler(0.0f, 45.0f, 0.0f));
    w.forest.aiSpawnPoints.push_back(&spot);
    const engine::Quaternion before = w.zazive.root.transform().rotation();
    // The second argument is the pool slot, here Zazive, and the third is the index into the
    // area's spawn points, here the spot just added.
    w.manager.MoveNPCToPositionAtIndex(&w.forest, 0, 0);
    EXPECT_EQ(w.zazive.root.transform().position(), spot.position());
    EXPECT_EQ(w.zazive.root.transform().rotation(), before);
    EXPECT_EQ(w.zazive.controller.activeRoomManager.get(), &w.forest);
}

/// A grown forest as the placements see it: the start tile with the dead girl's point, and two dead ends
/// with their NPC points, one 25 m away (the nearest past 20 m) and one 60 m away (the farthest).
struct GrownForestWorld : ForestWorld {
    HallwayGenerator& generator = cw.tw.create("ForestGenerator").addComponent<HallwayGenerator>();
    mind_test::NPCBody girl = cw.npc("ZombieNarei", NPCCharacter::ZombieNarei, {0.0f, 0.0f, 80.0f});
    engine::Transform* startPoint = nullptr;
    engine::Transform* nearPoint = nullptr;
    engine::Transform* farPoint = nullptr;

    engine::Transform& tileWithPoint(const std::string& name, float x, bool deadEnd) {
        engine::GameObject& object = cw.tw.create(name);
        object.transform().setPosition({x, 0.0f, 0.0f});
        ForestTile& tile = object.addComponent<ForestTile>();
        // The point hangs off the tile with the same offset on every tile, so points are as far
        // apart as their tiles: 25 m and 60 m from the start.
        engine::Transform& at = cw.point(name + "Point", object, {0.0f, 0.0f, 1.0f});
        // A tile gets only the point for its role, so a placement that read the wrong field would
        // find null. Dead ends are listed with the generator as portals, while the start tile is
        // its starting hallway.
        if (deadEnd) {
            tile.npcSpawnPoint = &at;
            generator.smallEndPortals.push_back(&object.addComponent<HallWayConnector>());
        } else {
            tile.deadNareiSpawnPoint = &at;
            generator.startingHallway = &object.addComponent<HallwayTeleporter>();
        }
        return at;
    }

    GrownForestWorld() {
        changer.forestLevelGenerator = &generator;
        manager.deadNarei = &girl.controller;
        girl.root.setActive(false);
        startPoint = &tileWithPoint("StartTile", 0.0f, false);
        nearPoint = &tileWithPoint("NearEnd", 25.0f, true);
        farPoint = &tileWithPoint("FarEnd", 60.0f, true);
    }
};

struct ForestPointCase {
    std::string name;
    ChallengeChosen challenge;
    bool debug;
    char girlAt, duzAt;  // 's' the start tile, 'n' the nearer dead end, 'f' the farther one
};

class NPCManagerForestPointTest : public ::testing::TestWithParam<ForestPointCase> {};

TEST_P(NPCManagerForestPointTest, TheDeadGirlAndDuzTakeTheirPoints) {
    const ForestPointCase& c = GetParam();
    GrownForestWorld w;
    w.data.challengeChosen = c.challenge;
    w.manager.debug = c.debug;
    // Any letter other than s or n selects the far point.
    const auto pointOf = [&](char which) { return which == 's' ? w.startPoint : which == 'n' ? w.nearPoint : w.farPoint; };
    w.manager.SpawnDeadNareiInForest();
    w.manager.SpawnDuzInForest();
    EXPECT_EQ(w.girl.root.transform().position(), pointOf(c.girlAt)->position());
    EXPECT_EQ(w.duz.root.transform().position(), pointOf(c.duzAt)->position());
    EXPECT_TRUE(SpawnWorld::boundTo(w.duz, w.forest));
}

// On Normal the girl keeps the start tile and Duz takes the end at 25 m. On Hard the girl moves to
// that end and Duz to the one at 60 m. Debug brings only the girl back to the start; Duz still
// goes to the far end.
INSTANTIATE_TEST_SUITE_P(
    Challenges, NPCManagerForestPointTest,
    ::testing::Values(ForestPointCase{"Normal", ChallengeChosen::Normal, false, 's', 'n'},
                      ForestPointCase{"HardSendsBothToTheDeadEnds", ChallengeChosen::Hard, false, 'n', 'f'},
                      ForestPointCase{"DebugKeepsTheGirlAtTheStartOnHard", ChallengeChosen::Hard, true, 's', 'f'}),
    [](const ::testing::TestParamInfo<ForestPointCase>& info) { return info.param.name; });

// The call receives the finished world, so a case can first take away what the placement needs and
// then make the placement itself.
struct FaultCase {
    std::string name;
    std::function<void(ForestWorld&)> call;
};

class NPCManagerFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(NPCManagerFaultTest, LogsAndPlacesNothing) {
    ForestWorld w;
    // Messages from building the world are dropped so that the count below covers the tested call
    // alone.
    w.cw.tw.clearLog();
    GetParam().call(w);
    EXPECT_FALSE(w.zuzid.root.activeSelf());
    for (mind_test::NPCBody* body : {&w.zazive, &w.duz, &w.ulmira}) {
        EXPECT_NE(body->controller.activeRoomManager.get(), &w.forest) << body->root.name();
        EXPECT_FALSE(body->controller.isActive) << body->root.name();
    }
    EXPECT_TRUE(w.manager.canStartSpawningNPC);
    // Exactly one warning is expected, so a fault must neither pass silently nor be reported
    // twice.
    EXPECT_EQ(w.cw.tw.logCount(engine::LogLevel::Warning), 1) << w.cw.tw.logText();
}

// Index 9 lies past the five slots. Slot 2 exists, but the forest's spawn point list is empty
// here, so even spawn index 0 is past its end. Clearing the pool drops only the pointers; the
// bodies live on and can still be checked.
INSTANTIATE_TEST_SUITE_P(
    Placements, NPCManagerFaultTest,
    ::testing::Values(
        FaultCase{"DuzWithAnEmptyPool", [](ForestWorld& w) { w.manager.npcs.clear(); w.manager.SpawnDuzInForest(&w.point); }},
        FaultCase{"UlmiraWithAnEmptyPool", [](ForestWorld& w) { w.manager.npcs.clear(); w.manager.SpawnUlmiraInForest(&w.point); }},
        FaultCase{"DuzWithoutAForest", [](ForestWorld& w) { w.changer.loadedForestLevel = nullptr; w.manager.SpawnDuzInForest(&w.point); }},
        FaultCase{"UlmiraWithoutAForest", [](ForestWorld& w) { w.changer.loadedForestLevel = nullptr; w.manager.SpawnUlmiraInForest(&w.point); }},
        FaultCase{"DuzWithoutAPoint", [](ForestWorld& w) { w.manager.SpawnDuzInForest(nullptr); }},
        FaultCase{"DeadGirlMissing", [](ForestWorld& w) { w.manager.MoveDeadNareiToPosition(&w.forest, &w.point); }},
        FaultCase{"IndexPastThePool", [](ForestWorld& w) { w.manager.MoveNPCToPositionAtIndex(&w.forest, 9, 0); }},
        FaultCase{"SpawnIndexPastTheArea", [](ForestWorld& w) { w.manager.MoveNPCToPositionAtIndex(&w.forest, 2, 0); }}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

}  // namespace
