/*
 * Checks the room registry through its light sets, its claim to the global instance, the links
 * between hallway sections, the hidden elevator landings and the traps. The light tests hold the
 * lifecycle while the registry's fields are filled, so its creation work sees finished data; the
 * maze and landing tests add the component first and fill it afterwards. AIRoomManager::instance
 * is state that registries share, so a test can have one registry take it over from another.
 * Refused calls are checked by the state they leave unchanged and, for several of them, by the
 * line they log.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/render/light.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/elevator_control.hpp"
#include "world_fixture.hpp"

using engine::Vector3;
using world_test::RoomWorld;

namespace {

/// A registry over four lit rooms, each lamp under its own parent; built with its fields before creation.
struct RegistryWorld : RoomWorld {
    // Runs parallel to lampParents: index i in both belongs to room i, which is also index i in
    // the registry's rooms and lightControlRooms.
    std::vector<AIRoom*> lit;
    std::vector<engine::GameObject*> lampParents;
    AIRoomManager* manager = nullptr;

    // Call it once for each world, since a second call would append to lit and lampParents and
    // shift what their indices mean. With fewer than 16 sets, set s holds just the room s % 4, so
    // set 2 lights room 2 alone.
    AIRoomManager& build(LevelFlag flag, int sets = 16) {
        // Creation callbacks wait from here until releaseLifecycle. Without the hold the component
        // would be created before its flag, rooms and sets are filled in.
        tw.world().holdLifecycle();
        manager = &tw.create("RoomManager").addComponent<AIRoomManager>();
        manager->levelFlag = flag;
        for (int i = 0; i < 4; ++i) {
            AIRoom& r = room("Lit" + std::to_string(i));
            engine::GameObject& parent = tw.create("LampParent" + std::to_string(i));
            engine::GameObject& bulb = tw.create("Bulb" + std::to_string(i));
            // A lamp is switched through its parent object, so each bulb needs a parent of its
            // own; a shared one would tie the rooms' lamps together.
            bulb.transform().setParent(&parent.transform(), false);
            r.lights.emplace_back(&bulb.addComponent<engine::Light>());
            lit.push_back(&r);
            lampParents.push_back(&parent);
            manager->lightControlRooms.emplace_back(&r);
            manager->rooms.emplace_back(&r);
        }
        // Set i lights room i % 4; set 12 lights rooms 0 and 1, set 15 rooms 2 and 3.
        for (int s = 0; s < sets; ++s) manager->roomsSets.push_back(RoomSet{{s % 4}});
        // Guards the two fixed indices: with sets = 4 the vector ends at index 3, and writing to
        // 12 or 15 would run past its end.
        if (sets > 15) {
            manager->roomsSets[12].roomsIndexs = {0, 1};
            manager->roomsSets[15].roomsIndexs = {2, 3};
        }
        // The held creation work runs here, so a School registry returned from this method already
        // has a light set in force.
        tw.world().releaseLifecycle();
        return *manager;
    }

    // Reads the parents' own active flags in room order, so a whole light set can be compared in
    // one expectation.
    std::vector<bool> lampsOn() const {
        std::vector<bool> on;
        for (const engine::GameObject* p : lampParents) on.push_back(p->activeSelf());
        return on;
    }
};

// No call to SwitchSets comes before the first checks: the set in force, the log line and the two
// lit lamps must all come from creation.
TEST(AIRoomManagerTest, SchoolSwitchesOnSetTwelveAtCreationAndSwitchesWholeSets) {
    RegistryWorld w;
    AIRoomManager& m = w.build(LevelFlag::School);
    EXPECT_EQ(AIRoomManager::instance.get(), &m);
    EXPECT_EQ(m.currentSetIndex, 12);
    EXPECT_TRUE(w.tw.logContains("switching sets :12"));
    EXPECT_EQ(w.lampsOn(), (std::vector<bool>{true, true, false, false}));

    // Room 0 is darkened by hand as a marker. If SwitchSets(12) applied the set again, allowLights
    // would be back to true.
    w.lit[0]->setAllowLights(false);
    m.SwitchSets(12);
    EXPECT_FALSE(w.lit[0]->allowLights) << "the set in force changes nothing";

    // A real change works both ways: rooms 0 and 1 go dark because set 15 does not name them, and
    // rooms 2 and 3 light up.
    m.SwitchSets(15);
    EXPECT_EQ(m.currentSetIndex, 15);
    EXPECT_EQ(w.lampsOn(), (std::vector<bool>{false, false, true, true}));
    EXPECT_FALSE(w.lit[1]->allowLights);
    EXPECT_TRUE(w.lit[3]->allowLights);
}

TEST(AIRoomManagerTest, SetOutsideTheSetsChangesNothingAndSaysSo) {
    RegistryWorld w;
    AIRoomManager& m = w.build(LevelFlag::Apartment, 4);
    // Puts a valid set in force first, so the refused calls have a state they could spoil.
    m.SwitchSets(2);
    const std::vector<bool> before = w.lampsOn();
    // Four sets give the valid indices 0 to 3; 12 lies past them and -1 before them, so both ends
    // of the range are tried.
    m.SwitchSets(12);
    m.SwitchSets(-1);
    EXPECT_EQ(m.currentSetIndex, 2);
    EXPECT_EQ(w.lampsOn(), before);
    EXPECT_TRUE(w.tw.logContains("there is no light set 12"));
}

TEST(AIRoomManagerTest, SetNamingAMissingRoomLightsTheRestAndSaysSo) {
    RegistryWorld w;
    AIRoomManager& m = w.build(LevelFlag::Apartment, 4);
    // The missing index 7 stands before the valid 0, so the lamp of room 0 lights only if the loop
    // carries on after a bad entry.
    m.roomsSets[1].roomsIndexs = {7, 0};
    m.SwitchSets(1);
    EXPECT_EQ(w.lampsOn(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(w.tw.logContains("names no light-control room at 7"));
}

TEST(AIRoomManagerTest, HallwayRegistryNeverBecomesTheInstance) {
    RegistryWorld w;
    AIRoomManager& hallway = w.build(LevelFlag::Hallway);
    EXPECT_EQ(AIRoomManager::instance.get(), nullptr);
    EXPECT_EQ(hallway.currentSetIndex, -1) << "no light set on the maze";
    // Switching the object off and on enables the registry again, which gives it a second chance
    // to claim the instance; the hallway flag must hold it back then too.
    hallway.gameObject().setActive(false);
    hallway.gameObject().setActive(true);
    EXPECT_EQ(AIRoomManager::instance.get(), nullptr);

    AIRoomManager& later = w.tw.create("LaterLevel").addComponent<AIRoomManager>();
    later.levelFlag = LevelFlag::Apartment;
    // The flag was set after the component was added, so the object is toggled to have it enabled
    // once more with the Apartment flag in place.
    later.gameObject().setActive(false);
    later.gameObject().setActive(true);
    EXPECT_EQ(AIRoomManager::instance.get(), &later) << "a level enabled later takes the registry over";
}

// -- hallway maze links --

struct MazeWorld : RoomWorld {
    AIRoomManager& section(const std::string& name) {
        AIRoomManager& m = tw.create(name).addComponent<AIRoomManager>();
        m.levelFlag = LevelFlag::Hallway;
        return m;
    }
    // Without a farEnd the teleporter leads nowhere, which is the unlinked case the
    // closest-teleporter search has to skip.
    HallwayTeleporter& teleporter(const std::string& name, HallwayTeleporter* farEnd = nullptr) {
        HallwayTeleporter& t = tw.create(name).addComponent<HallwayTeleporter>();
        t.targetHallwayTeleporter = farEnd;
        return t;
    }
    // Places only the arrival point and leaves the teleporter itself unmoved, so far ends differ
    // in distance only when it is measured to pointOfTeleportForAI.
    HallwayTeleporter& farEnd(const std::string& name, const Vector3& arrival) {
        HallwayTeleporter& t = teleporter(name);
        engine::GameObject& point = tw.create(name + "Arrival");
        point.transform().setPosition(arrival);
        t.pointOfTeleportForAI = &point.transform();
        return t;
    }
};

TEST(AIRoomManagerTest, TeleportersLinkEachSectionOnceAndMayRepeat) {
    MazeWorld w;
    AIRoomManager& here = w.section("Here");
    AIRoomManager& next = w.section("Next");
    HallwayTeleporter& door = w.teleporter("Door");
    door.connectedAIRoomManager = &next;
    // Adding the same door twice gives two entries in teleportersOpened but one connected section;
    // the removal below takes away a single entry, leaving one.
    here.AddToTeleportersOpened(&door);
    here.AddToTeleportersOpened(&door);
    EXPECT_EQ(here.teleportersOpened.size(), 2u);
    ASSERT_EQ(here.connectedAIRoomManager.size(), 1u);
    EXPECT_EQ(here.connectedAIRoomManager[0].get(), &next);
    here.RemoveTeleporterFromList(&door);
    EXPECT_EQ(here.teleportersOpened.size(), 1u);
}

TEST(AIRoomManagerTest, ClosestTeleporterIsTheFarEndNearestToHerAndNeedsAFarEnd) {
    MazeWorld w;
    AIRoomManager& here = w.section("Here");
    engine::GameObject& her = w.tw.create("Her");
    // Nothing is opened yet, so the search must return null and not read a first element.
    EXPECT_EQ(here.GetClosestTeleporter(&her.transform()).get(), nullptr);

    here.AddToTeleportersOpened(&w.teleporter("Unlinked"));
    EXPECT_EQ(here.GetClosestTeleporter(&her.transform()).get(), nullptr);

    HallwayTeleporter& farAway = w.farEnd("FarAway", {2000, 0, 0});
    HallwayTeleporter& near = w.farEnd("Near", {3, 0, 0});
    HallwayTeleporter& further = w.farEnd("Further", {-8, 0, 0});
    // The arrivals lie 2000, 8 and 3 units from her. The nearest is added last, so taking the
    // first candidate would fail, and the result is the far end Near, not the opened teleporter
    // ToNear.
    here.AddToTeleportersOpened(&w.teleporter("ToFarAway", &farAway));
    here.AddToTeleportersOpened(&w.teleporter("ToFurther", &further));
    here.AddToTeleportersOpened(&w.teleporter("ToNear", &near));
    EXPECT_EQ(here.GetClosestTeleporter(&her.transform()).get(), &near);
    EXPECT_TRUE(w.tw.logContains("teleporters that are opened : ToFurther"));
}

TEST(AIRoomManagerTest, ClosestRegistryKeepsTheWalkOrder) {
    MazeWorld w;
    AIRoomManager& player = w.section("PlayerSection");
    AIRoomManager& first = w.section("First");
    AIRoomManager& enemy = w.section("EnemySection");
    // The connected list is walked in order. First comes before the enemy's registry and itself
    // connects to it, so First is returned although a direct link follows.
    player.connectedAIRoomManager = {engine::Ref<AIRoomManager>(&first), engine::Ref<AIRoomManager>(&enemy)};
    first.connectedAIRoomManager = {engine::Ref<AIRoomManager>(&enemy)};
    EXPECT_EQ(player.GetClosestAIRoomManagerFromPlayer(&enemy).get(), &first)
        << "the first entry that reaches her wins over her own registry further down the list";
    EXPECT_TRUE(w.tw.logContains("ai room manager name : EnemySection"));

    // With the enemy's registry at the head of the list the link is direct, and the answer is the
    // player's own registry.
    player.connectedAIRoomManager = {engine::Ref<AIRoomManager>(&enemy), engine::Ref<AIRoomManager>(&first)};
    EXPECT_EQ(player.GetClosestAIRoomManagerFromPlayer(&enemy).get(), &player);
    // Nothing connects to this section, so the walk ends without a match and gives null.
    AIRoomManager& lost = w.section("Lost");
    EXPECT_EQ(player.GetClosestAIRoomManagerFromPlayer(&lost).get(), nullptr);
}

// -- hidden elevator landings --

TEST(AIRoomManagerTest, HiddenLandingOpensAndClosesAndAMissingIndexChangesNothing) {
    RoomWorld w;
    AIRoomManager& m = w.tw.create("RoomManager").addComponent<AIRoomManager>();
    engine::GameObject& wall = w.tw.create("ToiletWall");
    ElevatorControl& landing = w.tw.create("HiddenLanding").addComponent<ElevatorControl>();
    // The closed state is wall shown, landing and trigger hidden. Opening reverses all three and
    // closing restores them.
    landing.gameObject().setActive(false);
    engine::GameObject& trigger = w.tw.create("CloseTrigger");
    trigger.setActive(false);
    m.toiletElevatorWalls = {engine::Ref<engine::GameObject>(&wall)};
    m.hiddenElevatorPoints = {engine::Ref<ElevatorControl>(&landing)};
    m.hiddenCloseTriggers = {engine::Ref<engine::GameObject>(&trigger)};

    // Each list has one entry, so index 1 is just past the end; the wall must stay up.
    m.OpenElevatorPoint(1);
    EXPECT_TRUE(wall.activeSelf());
    EXPECT_TRUE(w.tw.logContains("OpenElevatorPoint has no hidden landing 1"));
    m.OpenElevatorPoint(0);
    EXPECT_FALSE(wall.activeSelf());
    EXPECT_TRUE(landing.gameObject().activeSelf());
    EXPECT_TRUE(trigger.activeSelf());
    m.CloseOfElevatorPoint(0);
    EXPECT_TRUE(wall.activeSelf());
    EXPECT_FALSE(landing.gameObject().activeSelf());
    EXPECT_FALSE(trigger.activeSelf());
}

// -- traps --

struct TrapCase {
    std::string name;
    // One flag for each candidate room, true where the room holds a key; the positions are the
    // indices that trapped lists.
    std::vector<bool> keyed;
    int quota;
    // What the fake random source returns: an index among the keyless rooms, not a room number.
    int draw;
    std::vector<std::size_t> trapped;
};

void PrintTo(const TrapCase& c, std::ostream* os) { *os << c.name; }

struct TrapChoiceTest : ::testing::TestWithParam<TrapCase> {};

TEST_P(TrapChoiceTest, KeyedRoomsFirstThenAtMostOneKeylessRoom) {
    const TrapCase& c = GetParam();
    int draws = 0;
    // The fake draw counts its calls and rejects a count of zero, since an empty choice has no
    // valid index to return.
    const std::vector<std::size_t> trapped = chooseTrapRooms(c.keyed, c.quota, [&](int count) {
        ++draws;
        EXPECT_GT(count, 0);
        return c.draw;
    });
    EXPECT_EQ(trapped, c.trapped);
    EXPECT_LE(draws, 1);
}

// Keyed rooms fill the quota in index order: with rooms 0, 1, 3 and 4 keyed and a quota of 3, room
// 4 is left out. Without keys a quota of 3 still traps one room, and draw 1 picks room 1.
INSTANTIATE_TEST_SUITE_P(
    Quotas, TrapChoiceTest,
    ::testing::Values(
        // Quota 4, keys in rooms 1 and 4 of seven: both, then one keyless room (the third left, room 3).
        TrapCase{"QuotaFourTwoKeyedFiveKeylessTrapsThree", {false, true, false, false, true, false, false}, 4, 2, {1, 4, 3}},
        TrapCase{"QuotaThreeFourKeyedTrapsTheFirstThree", {true, true, false, true, true}, 3, 0, {0, 1, 3}},
        TrapCase{"NoKeysTrapsOneRoom", {false, false, false}, 3, 1, {1}},
        TrapCase{"FewerRoomsThanTheQuotaTrapsAll", {true, false}, 4, 0, {0, 1}},
        TrapCase{"NoCandidates", {}, 3, 0, {}}),
    [](const auto& info) { return info.param.name; });

TEST(AIRoomManagerTest, ResettingTrapsLeavesATrapThatDidNotGoOffAndClearsTheHalls) {
    RoomWorld w;
    AIRoom& quiet = w.room("A1");
    AIRoom& sprung = w.room("B1");
    AIRoom& hall = w.room("Main", RoomType::SideRoom);
    engine::GameObject& quietTrap = w.tw.create("QuietTrap");
    engine::GameObject& sprungTrap = w.tw.create("SprungTrap");
    engine::GameObject& hallTrap = w.tw.create("HallTrap");
    quiet.classRoomTrap = &quietTrap;
    quiet.hasTrapInstalled = true;
    sprung.classRoomTrap = &sprungTrap;
    sprung.hasTrapInstalled = true;
    sprung.hasTrapTriggered = true;
    AIRoomManager& m = w.tw.create("RoomManager").addComponent<AIRoomManager>();
    m.levelFlag = LevelFlag::Apartment;
    m.rooms = {engine::Ref<AIRoom>(&quiet), engine::Ref<AIRoom>(&sprung)};
    m.mainHallRoom = &hall;
    w.tw.step();
    hall.SetHallTrap("C", &hallTrap);

    m.ResetAllTraps();
    // Destroyed objects are looked up only after a step, which gives the destruction time to take
    // effect.
    w.tw.step();
    EXPECT_TRUE(quiet.hasTrapInstalled) << "an untriggered trap stays, so its room is no candidate";
    EXPECT_NE(engine::GameObject::find("QuietTrap"), nullptr);
    EXPECT_FALSE(sprung.hasTrapInstalled);
    EXPECT_EQ(engine::GameObject::find("SprungTrap"), nullptr);
    EXPECT_EQ(engine::GameObject::find("HallTrap"), nullptr);
    // The reset goes on to laying new traps, and this world has no antagonist to do it; the log
    // line shows that step was reached.
    EXPECT_TRUE(w.tw.logContains("no antagonist to lay the traps"));
}

}  // namespace
