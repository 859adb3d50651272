// The default content's school, loaded as the runner loads it: the rooms, halls, lockers, key points and
// light sets that the rooms' queries, the door-and-key set-ups and the characters draw from.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_path.hpp"
#include "engine/render/light.hpp"
#include "engine/testing/test_world.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/antagonist/mind/key_points_in_room.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/antagonist/mind/stalk_point_group.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/key_ids.hpp"
#include "game/world/light_switch.hpp"
#include "game/world/room_mesh_link.hpp"
#include "tests/game/framework/save_test_support.hpp"
#include "tests/game/world/default_school.hpp"

using engine::Vector3;

namespace {

// Loads the default school and checks that its rooms, tiles, lamps, keys and navigation mesh
// satisfy what the game's lookups take for granted. load() builds the level and picks up the room
// registry, and the fixtures call it before each test, so every test works on a fresh school. The
// tests then go from the registry to a room and from the room to its doors, lockers and points, or
// search the floor tiles directly. Most numbers here are agreements with the content: changing a
// room, key or light set there means changing them too.
struct SchoolWorld {
    // Declared before the world, so it is set up first and torn down last.
    save_test::Sandbox sandbox;
    engine::testing::TestWorld tw;
    // Borrowed from the loaded level, and null until load() succeeds; room() and rooms()
    // dereference it unchecked.
    AIRoomManager* registry = nullptr;

    /// Loads the school and runs its first frame; false (with the log) when it does not load cleanly.
    ::testing::AssertionResult load() {
        // A failed load is passed on unchanged, so the loader's own message reaches the test
        // output.
        if (::testing::AssertionResult loaded = school_test::loadDefaultSchool(tw); !loaded) return loaded;
        registry = AIRoomManager::instance.get();
        if (registry == nullptr) return ::testing::AssertionFailure() << "no room registry";
        return ::testing::AssertionSuccess();
    }

    // Matches the whole name, case included, and returns null when there is none, so callers
    // assert on the result before using it.
    AIRoom* room(const std::string& name) const {
        for (const engine::Ref<AIRoom>& r : registry->rooms)
            if (r && r->roomName == name) return r.get();
        return nullptr;
    }

    std::vector<AIRoom*> rooms(RoomType type) const {
        std::vector<AIRoom*> out;
        for (const engine::Ref<AIRoom>& r : registry->rooms)
            if (r && r->roomType == type) out.push_back(r.get());
        return out;
    }

    // Needs no registry: it asks the engine for the tiles, including those that no room lists.
    static std::vector<CustomTag*> tiles() { return engine::GameObject::findObjectsOfType<CustomTag>(); }
};

// A fatal failure in SetUp keeps the test body from running, which is why the tests use the
// registry without checking it.
struct SchoolContentTest : ::testing::Test {
    SchoolWorld s;
    void SetUp() override { ASSERT_TRUE(s.load()); }
};

/// The first wing letter in a room's name, tested in the order A, B, C, D as the set-up does.
char wingOf(const std::string& name) {
    // The letter may stand anywhere in the name, and capitals count: B2 gives B, Cafeteria gives C
    // although it is no classroom, and Library gives the question mark.
    for (char w : std::string("ABCD"))
        if (name.find(w) != std::string::npos) return w;
    return '?';
}

TEST_F(SchoolContentTest, RegistryStartsOnLightSetTwelveAndItsSetsNameLightControlRooms) {
    const AIRoomManager& m = *s.registry;
    EXPECT_EQ(m.levelFlag, LevelFlag::School);
    EXPECT_EQ(m.currentSetIndex, 12);
    EXPECT_EQ(m.roomsSets.size(), 16u);
    // Checked for null first, since the light sets refer to these entries by position.
    for (const engine::Ref<AIRoom>& r : m.lightControlRooms) EXPECT_NE(r.get(), nullptr);
    // The sets hold positions in lightControlRooms, not in the registry's full room list. The sign
    // is tested before the cast, because a negative index would turn into a huge unsigned one.
    for (std::size_t i = 0; i < m.roomsSets.size(); ++i)
        for (int index : m.roomsSets[i].roomsIndexs)
            EXPECT_TRUE(index >= 0 && static_cast<std::size_t>(index) < m.lightControlRooms.size()) << "set " << i;
    ASSERT_NE(m.infirmaryRoom.get(), nullptr);
    EXPECT_EQ(m.infirmaryRoom->roomName, "Infirmary");
    ASSERT_NE(m.officeRoom.get(), nullptr);
    EXPECT_EQ(m.officeRoom->roomName, "RegistryRoom");
    EXPECT_EQ(m.officeRoom->GetKeyID(), 11) << "the office key";
    ASSERT_NE(m.mainHallRoom.get(), nullptr);
    EXPECT_EQ(m.mainHallRoom->roomName, "Main");
    EXPECT_FALSE(m.mainHallRoom->lockers.empty());
    EXPECT_FALSE(m.wayPointGroup->Waypoints.empty());
    for (const engine::Ref<StalkPoint>& p : m.stalkPointGroup->StalkPoints) EXPECT_FALSE(p->hideBackStalkPoint.empty());
}

TEST_F(SchoolContentTest, EachWingHasThreeClassroomsWithWhatSearchersAndKeysNeed) {
    const std::vector<AIRoom*> classrooms = s.rooms(RoomType::ClassRoom);
    ASSERT_EQ(classrooms.size(), 12u);
    std::set<std::string> names;
    for (AIRoom* r : classrooms) {
        SCOPED_TRACE(r->roomName);
        names.insert(r->roomName);
        // The drag tile test takes the first character as the wing while wingOf searches the whole
        // name; this keeps the two in agreement.
        EXPECT_EQ(r->roomName.front(), wingOf(r->roomName)) << "a classroom's name begins with its wing letter";
        ASSERT_EQ(r->lockers.size(), 2u);
        for (const engine::Ref<AIInteractibleObject>& l : r->lockers) {
            ASSERT_NE(l.get(), nullptr);
            EXPECT_TRUE(l->isLocker);
            // The link must run both ways: the room lists the locker and the locker names that
            // room.
            EXPECT_EQ(l->room.get(), r);
            EXPECT_NE(l->dynamicObj.get(), nullptr);
        }
        // Fatal on purpose, because the seventh entry is read by index just below.
        ASSERT_EQ(r->keySpawnPoints.size(), 7u);
        ASSERT_NE(r->keypointSpawns.get(), nullptr);
        EXPECT_EQ(r->keypointSpawns->keySpawnPoints.size(), 7u);
        // The seventh key point hangs under the desk, and the desk's second child is the drawer.
        // Both positions count, so reordering the children in the content breaks this.
        const engine::Transform* desk = r->keySpawnPoints[6]->parent();
        ASSERT_TRUE(desk != nullptr && desk->childCount() > 1);
        EXPECT_NE(desk->getChild(1)->gameObject().getComponent<DynamicObject>(), nullptr) << "the dead head's drawer";
        ASSERT_NE(r->lightSwitch.get(), nullptr);
        // The room keeps the switch twice, as an object and as its component, and the two must
        // belong together.
        EXPECT_EQ(r->lightSwitchobj.get(), r->lightSwitch->getComponent<LightSwitch>());
        ASSERT_FALSE(r->door.empty());
        EXPECT_NE(r->door[0]->dynamicObj.get(), nullptr);
        ASSERT_NE(r->roomPoint.get(), nullptr);
        EXPECT_EQ(r->roomPoint->type, WayPointType::Room);
        EXPECT_EQ(r->roomPoint->room.get(), r);
        ASSERT_EQ(r->stalkPoints.size(), 1u);
        EXPECT_FALSE(r->stalkPoints[0]->hideBackStalkPoint.empty());
        EXPECT_NE(r->trapPoint.get(), nullptr);
        EXPECT_NE(r->roomWindowLink.get(), nullptr);
        EXPECT_FALSE(r->roomWindowLink->gameObject().activeSelf()) << "the window passage waits for her";
    }
    // The count of 12 alone would let a duplicate through; with A1 twice and A2 missing, the set
    // would hold only 11 names.
    EXPECT_EQ(names, (std::set<std::string>{"A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3", "D1", "D2", "D3"}));
    EXPECT_TRUE(std::any_of(classrooms.begin(), classrooms.end(), [](AIRoom* r) { return r->spawnLocations.empty(); }))
        << "one classroom may receive the dead-head prop";
}

TEST_F(SchoolContentTest, EveryLampHangsUnderItsOwnParent) {
    // Shared by all rooms, so the check also catches two lamps in different rooms under one
    // parent, or one lamp listed by two rooms.
    std::set<const engine::Transform*> parents;
    int lamps = 0;
    for (const engine::Ref<AIRoom>& r : s.registry->lightControlRooms) {
        EXPECT_FALSE(r->lights.empty()) << r->roomName;
        for (const engine::Ref<engine::Light>& light : r->lights) {
            ++lamps;
            const engine::Transform* parent = light->transform().parent();
            ASSERT_NE(parent, nullptr) << r->roomName;
            EXPECT_TRUE(parents.insert(parent).second) << r->roomName << ": two lamps share a parent";
        }
    }
    // Keeps the test from passing on a school with hardly any lamps.
    EXPECT_GT(lamps, 20);
}

TEST_F(SchoolContentTest, EveryClassroomDoorHasADragTileOfItsHall) {
    for (AIRoom* r : s.rooms(RoomType::ClassRoom)) {
        const std::vector<CustomTag*> all = SchoolWorld::tiles();
        auto drag = std::find_if(all.begin(), all.end(), [&](CustomTag* t) {
            // outSideOfRoom names the room whose door the tile lies before, while the tile itself
            // belongs to the hall.
            return t->tileFlag == TileFlag::Drag && t->outSideOfRoom.get() == r;
        });
        ASSERT_NE(drag, all.end()) << r->roomName;
        EXPECT_EQ((*drag)->aiFloorType, AIFloor::Hall);
        // The tag is the wing letter alone, so for B2 it is B.
        EXPECT_EQ((*drag)->Tag, std::string(1, r->roomName.front()));
        EXPECT_LT(Vector3::distance((*drag)->transform().position(), r->door[0]->transform().position()), 3.0f)
            << r->roomName << ": the tile lies in front of the door";
    }
}

TEST_F(SchoolContentTest, HallsAToDEndInTheMainHallsEndTiles) {
    AIRoom& main = *s.registry->mainHallRoom;
    for (const std::string letter : {"A", "B", "C", "D"}) {
        SCOPED_TRACE(letter);
        // A start value below any hall's end; if no tile carried the letter it would remain and
        // the comparison below would fail.
        float farthest = -1.0f;
        // The halls run towards growing z, so the largest z among a letter's tiles marks the far
        // end.
        for (CustomTag* t : SchoolWorld::tiles())
            if (t->aiFloorType == AIFloor::Hall && t->Tag == letter) farthest = std::max(farthest, t->transform().position().z);
        const CustomTag* end = main.GetHallwayTile(letter).get();
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->Tag, letter);
        EXPECT_EQ(end->aiFloorType, AIFloor::Hall);
        EXPECT_FLOAT_EQ(end->transform().position().z, farthest) << "the hall's far end";
    }
}

TEST_F(SchoolContentTest, SetUpsFindAKeyRoomOutsideEachWingAndTwoToilets) {
    const std::vector<AIRoom*> classrooms = s.rooms(RoomType::ClassRoom);
    // The key to a wing has to lie outside it in a room that can be entered. For wing A this asks
    // for a classroom without an A in its name whose first door is not locked.
    for (char wing : std::string("ABCD")) {
        EXPECT_TRUE(std::any_of(classrooms.begin(), classrooms.end(), [&](AIRoom* r) {
            return r->roomName.find(wing) == std::string::npos && !r->door[0]->dynamicObj->isLocked;
        })) << wing;
    }
    int toilets = 0;
    for (AIRoom* r : s.rooms(RoomType::SideRoom)) toilets += r->roomName.find("Toilet") != std::string::npos ? 1 : 0;
    EXPECT_EQ(toilets, 2);
    EXPECT_EQ(s.rooms(RoomType::UtilityRoom).size(), 4u);
    // Rooms that are locked open with their own key: every room but the toilets has a table name.
    for (const engine::Ref<AIRoom>& r : s.registry->rooms) {
        if (r->roomName.find("Toilet") != std::string::npos) continue;
        // The table is matched by the exact room name, so renaming a room in the content without
        // renaming it there fails here.
        const bool inTable = std::any_of(keyids::kRoomKeys.begin(), keyids::kRoomKeys.end(),
                                         [&](const keyids::RoomKey& k) { return k.roomName == r->roomName; });
        EXPECT_TRUE(inTable) << r->roomName;
    }
}

TEST_F(SchoolContentTest, ExitRoomHasExitTiles) {
    AIRoom* exit = s.room("Exit");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->GetKeyID(), 10);
    int exitTiles = 0;
    // A tile counts only if it has the Exit flag and also points to this room.
    for (CustomTag* t : SchoolWorld::tiles()) exitTiles += t->tileFlag == TileFlag::Exit && t->room.get() == exit ? 1 : 0;
    EXPECT_GT(exitTiles, 0);
}

TEST_F(SchoolContentTest, LanguageHasTheSignsOfTheKeysAndTheKeyMessage) {
    LanguageManagerGame* language = LanguageManagerGame::instance.get();
    ASSERT_NE(language, nullptr);
    for (int sign : {0, 1, 2, 3, 4, 5, 6, 11}) EXPECT_FALSE(language->GetRoomSignsForKey(sign).empty()) << sign;
    // The message must keep its placeholder, or there would be no place to put a name into it.
    EXPECT_NE(language->GetMessageAtIndex(17).find("{0}"), std::string::npos);
    EXPECT_FALSE(language->GetMessageAtIndex(6).empty());
    // Key ids and sign numbers are separate counts: id 13, the infirmary's key in the cases below,
    // is named by sign 11, while key id 11 belongs to the office.
    EXPECT_EQ(DoorAndKeyManager::instance->GetKeyNameFromId(13), language->GetRoomSignsForKey(11));
}

TEST_F(SchoolContentTest, EveryRoomIsReachableFromA1OnTheNavMesh) {
    ASSERT_TRUE(engine::NavMesh::hasMesh());
    const Vector3 from = s.room("A1")->roomPoint->transform().position();
    for (const engine::Ref<AIRoom>& r : s.registry->rooms) {
        engine::NavMeshPath path;
        ASSERT_TRUE(engine::NavMesh::calculatePath(from, r->roomPoint->transform().position(), engine::NavMesh::AllAreas, path))
            << r->roomName;
        // Checked apart from the call's own result, since a path that ends short of the room would
        // not show that it can be reached.
        EXPECT_EQ(path.status(), engine::NavMeshPathStatus::PathComplete) << r->roomName;
    }
}

// keyPoints is a minimum and keyId an exact value.
struct NamedRoomCase {
    std::string name;
    RoomType type;
    std::size_t keyPoints;
    int keyId;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NamedRoomCase; without it a failing case would be printed as raw bytes.
void PrintTo(const NamedRoomCase& c, std::ostream* os) { *os << c.name; }

// Repeats the loading of SchoolContentTest because a parameterized test needs a fixture built on
// TestWithParam.
struct SchoolNamedRoomTest : ::testing::TestWithParam<NamedRoomCase> {
    SchoolWorld s;
    void SetUp() override { ASSERT_TRUE(s.load()); }
};

TEST_P(SchoolNamedRoomTest, RoomHasItsKindKeyPointsAndTableKey) {
    const NamedRoomCase& c = GetParam();
    AIRoom* r = s.room(c.name);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->roomType, c.type);
    EXPECT_GE(r->keySpawnPoints.size(), c.keyPoints);
    EXPECT_EQ(r->GetKeyID(), c.keyId);
    ASSERT_FALSE(r->door.empty());
    EXPECT_NE(r->door[0]->dynamicObj.get(), nullptr);
    EXPECT_NE(r->lightSwitch.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rooms, SchoolNamedRoomTest,
                         ::testing::Values(NamedRoomCase{"RegistryRoom", RoomType::StaffRoom, 1, 11},
                                           NamedRoomCase{"Cooking", RoomType::SideRoom, 4, 19},
                                           NamedRoomCase{"Storage", RoomType::SideRoom, 1, 20},
                                           NamedRoomCase{"Library", RoomType::UtilityRoom, 1, 14},
                                           NamedRoomCase{"Meeting", RoomType::UtilityRoom, 1, 15},
                                           NamedRoomCase{"Cafeteria", RoomType::UtilityRoom, 1, 18},
                                           NamedRoomCase{"ComputerRoom", RoomType::UtilityRoom, 1, 21},
                                           NamedRoomCase{"Infirmary", RoomType::Infirmary, 7, 13}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
