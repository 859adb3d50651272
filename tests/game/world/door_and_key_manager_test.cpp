/*
 * Checks how DoorAndKeyManager locks rooms, places keys, body and pickups, and answers questions
 * about them, in the small school that SchoolKeys builds. Tests of the set-up change the fixture
 * first and then call start(), whose three frames carry it out, so what it should see must exist
 * before. Tests of single methods mostly run one frame and call the manager by hand; QueryWorld
 * also hides the registry during that frame. Random choices are checked as rules that must hold,
 * not as fixed layouts. Each SchoolKeys seeds the generator anew and replaces GameData::instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/world/key_ids.hpp"
#include "game/world/key_setup_choices.hpp"
#include "door_and_key_fixture.hpp"

namespace {

using keys_test::SchoolKeys;

// Only meaningful for classrooms: "A1" gives 'A', but "Cooking" gives 'C' as well, just like C1.
// The '?' keeps an empty name from being indexed.
char wingOf(const AIRoom& r) { return r.roomName.empty() ? '?' : r.roomName[0]; }

// -- the regular set-up over seeds ------------------------------------------------------------------

struct SeedCase {
    std::string name;
    std::uint32_t seed;
};
// GoogleTest finds this overload through the namespace of SeedCase and prints the name, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const SeedCase& c, std::ostream* os) { *os << c.name; }

struct RegularSetupTest : ::testing::TestWithParam<SeedCase> {};

TEST_P(RegularSetupTest, FourWingsLockedKeysInThreeOtherWingsAndTheFourthInAUtilityRoom) {
    SchoolKeys s(DifficultyChosen::Normal, GetParam().seed);
    s.start();
    DoorAndKeyManager& keys = *s.keys;
    ASSERT_EQ(keys.roomsSelected.size(), 4u);
    std::set<char> lockedWings;
    for (const engine::Ref<AIRoom>& r : keys.roomsSelected) {
        lockedWings.insert(wingOf(*r));
        EXPECT_TRUE(r->isLockedRoom);
        const DynamicObject& door = SchoolKeys::mainDoor(*r);
        EXPECT_EQ(door.useType, Type_Use::Locked);
        EXPECT_EQ(door.keyID, keyids::keyIdForRoomName(r->roomName)) << r->roomName;
    }
    EXPECT_EQ(lockedWings.size(), 4u) << "one locked classroom per wing";
    // Counts over all classrooms, so that a locked one missing from roomsSelected is noticed too.
    int lockedClassrooms = 0;
    for (AIRoom* r : s.classrooms()) lockedClassrooms += SchoolKeys::locked(*r) ? 1 : 0;
    EXPECT_EQ(lockedClassrooms, 4);

    ASSERT_EQ(keys.roomsWithKeys.size(), 3u);
    std::set<char> keyWings;
    // The two lists run in parallel: roomsWithKeys[j] holds the key that opens roomsSelected[j].
    // The holder has to be unlocked, or its key could only be reached with another key.
    for (std::size_t j = 0; j < 3; ++j) {
        AIRoom& opens = *keys.roomsSelected[j];
        AIRoom& holder = *keys.roomsWithKeys[j];
        EXPECT_EQ(s.holderOf(opens.GetKeyID()), &holder) << "the key of " << opens.roomName;
        EXPECT_NE(wingOf(holder), wingOf(opens)) << "no key lies in the wing of the room it opens";
        EXPECT_FALSE(SchoolKeys::locked(holder));
        keyWings.insert(wingOf(holder));
    }
    EXPECT_EQ(keyWings.size(), 3u) << "three keys in three distinct wings";
    // The fourth locked room has no entry in roomsWithKeys, which has three, so its holder is
    // found by key id. In the fixture that means the Library or the Meeting room.
    const AIRoom* fourth = s.holderOf(keys.roomsSelected[3]->GetKeyID());
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->roomType, RoomType::UtilityRoom);

    int bodies = 0;
    for (AIRoom* r : s.classrooms()) {
        for (const engine::Ref<AIInteractibleObject>& l : r->lockers) {
            if (!l->hasDeadBody) continue;
            ++bodies;
            // Three of the four wings hold a key; if these are A, B and D, the body has to be in
            // C.
            EXPECT_EQ(keyWings.count(wingOf(*r)), 0u) << "the body lies in the wing without a key";
            // The body's force must refer to the DynamicObject of the very locker that is marked,
            // not just to some locker.
            EXPECT_EQ(s.body->bodyForce->locker.get(), l->dynamicObj.get());
        }
    }
    EXPECT_EQ(bodies, 1);
    EXPECT_EQ(std::count_if(s.sinks.begin(), s.sinks.end(), [&](engine::MeshRenderer* m) { return m->sharedMaterial() == s.bloody; }), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RegularSetupTest,
                         ::testing::Values(SeedCase{"Seed1", 1}, SeedCase{"Seed3", 3}, SeedCase{"Seed7", 7}, SeedCase{"Seed42", 42},
                                           SeedCase{"Seed1000", 1000}),
                         [](const auto& info) { return info.param.name; });

TEST(DoorAndKeyManagerTest, TheSameSeedGivesTheSameLayout) {
    std::vector<std::string> first, second;
    for (std::vector<std::string>* out : {&first, &second}) {
        SchoolKeys s(DifficultyChosen::Normal, 5);
        s.start();
        for (const engine::Ref<AIRoom>& r : s.keys->roomsSelected) out->push_back(r->roomName);
        for (const engine::Ref<AIRoom>& r : s.keys->roomsWithKeys) out->push_back(r->roomName);
        // The next number of the puzzle's own generator is compared as well, so its state has to
        // repeat along with the rooms.
        out->push_back(std::to_string(s.puzzle->rng.next()));
    }
    EXPECT_EQ(first, second);
}

TEST(DoorAndKeyManagerTest, HardMakesEverySinkBloodyAndTheExitKeyZeroWithTheGateOff) {
    SchoolKeys s(DifficultyChosen::Hard, 2);
    s.start();
    for (engine::MeshRenderer* sink : s.sinks) EXPECT_EQ(sink->sharedMaterial(), s.bloody);
    EXPECT_EQ(s.keys->exitKey->InventoryID, 0);
    EXPECT_EQ(s.keys->exitKey->getComponent<KeyNameTag>()->keyId, 0);
    EXPECT_FALSE(s.keys->exitGateActivated);
    EXPECT_FALSE(s.shoes->activeSelf());
    EXPECT_EQ(s.keys->roomsSelected.size(), 4u);
}

TEST(DoorAndKeyManagerTest, NightmareRunsTheRegularSetUpAndLeavesThePickupsWhereTheSceneHasThem) {
    SchoolKeys s(DifficultyChosen::Nightmare, 4);
    // The shoe points lie at x 50 to 58, so this position shows whether the shoes were moved to
    // one of them.
    s.shoes->transform().setPosition({1.0f, 2.0f, 3.0f});
    s.start();
    EXPECT_EQ(s.keys->roomsSelected.size(), 4u);
    EXPECT_TRUE(s.shoes->activeSelf());
    EXPECT_EQ(s.shoes->transform().position(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(s.kit->activeSelf());
    EXPECT_TRUE(s.antidote->activeSelf());
    EXPECT_FALSE(s.keys->bloodInSink->gameObject().activeSelf());
    for (engine::MeshRenderer* sink : s.sinks) EXPECT_NE(sink->sharedMaterial(), s.bloody);
}

TEST(DoorAndKeyManagerTest, TheDeadHeadSitsInTheDeskOfAClassroomWithNoSpawnListAndIsDroppedByItsDrawer) {
    SchoolKeys s(DifficultyChosen::Normal, 9);
    s.start();
    engine::Transform& t = s.head->transform();
    ASSERT_NE(t.parent(), nullptr);
    // A1 is the only room whose spawn list the fixture empties. Its desk is the parent of the
    // seventh key point, and the drawer is the desk's second child.
    EXPECT_EQ(t.parent()->gameObject().name(), "A1Desk");
    EXPECT_EQ(t.localPosition(), (engine::Vector3{-0.382f, 0.3043f, 0.0f}));
    EXPECT_EQ(t.localScale(), (engine::Vector3{100.0f, 100.0f, 100.0f}));
    ASSERT_NE(s.head->interaction.get(), nullptr);
    EXPECT_EQ(s.head->interaction->gameObject().name(), "A1Drawer");
}

TEST(DoorAndKeyManagerTest, AMissingTemplateIsNamedAndTheScenesOwnPickupStays) {
    {
        // Each half has a school of its own; the inner scope ends the first before the second is
        // built. The scene's bottle is set before the start and must survive, since without a
        // template there is nothing to replace it with.
        SchoolKeys s(DifficultyChosen::Rovedov);
        engine::GameObject& bottle = s.tw.create("SpecialPillBottle");
        s.keys->specialPillBottle = &bottle;
        s.start();
        EXPECT_EQ(s.keys->specialPillBottle.get(), &bottle);
        EXPECT_TRUE(s.tw.logContains("superHealthBottlePrefab is not set")) << s.tw.logText();
        engine::GameObject& wire = s.tw.create("Wire");
        s.keys->SpawnSparkOnTransform(&wire.transform());
        EXPECT_TRUE(s.tw.logContains("spark is not set"));
    }
    SchoolKeys s(DifficultyChosen::Normal);
    // Only the kit has a template here, so the log must name the antidote but not the kit, and the
    // kit's copy is recognised by its "(Clone)" name.
    s.keys->firstAidKitPrefab = &s.tw.create("KitTemplate");
    s.start();
    EXPECT_TRUE(s.tw.logContains("antidoteBottlePrefab is not set")) << s.tw.logText();
    EXPECT_FALSE(s.tw.logContains("firstAidKitPrefab is not set"));
    EXPECT_NE(engine::GameObject::find("KitTemplate(Clone)"), nullptr);
}

TEST(DoorAndKeyManagerTest, AMissingWingSkipsWithOneLineAndTheRestGoesOn) {
    SchoolKeys s(DifficultyChosen::Normal, 3, "ABC");
    s.start();
    EXPECT_EQ(s.keys->roomsSelected.size(), 3u);
    EXPECT_EQ(std::count_if(s.tw.log().begin(), s.tw.log().end(),
                            [](const auto& r) { return r.text.find("classroom in wing D") != std::string::npos; }),
              1);
    for (const engine::Ref<AIRoom>& r : s.keys->roomsSelected) EXPECT_TRUE(r->isLockedRoom);
}

// -- the sweet difficulty ---------------------------------------------------------------------------

struct SweetSetupTest : ::testing::TestWithParam<SeedCase> {};

TEST_P(SweetSetupTest, ThreeSetsGasTrapsAndAChainFromTheCookingRoomToTheRegistry) {
    SchoolKeys s(DifficultyChosen::Rovedov, GetParam().seed);
    s.start();
    // The twelve classrooms must split into three sets of four: locked with gas, locked without
    // gas, and open without gas.
    int actual = 0, normal = 0, open = 0;
    for (AIRoom* r : s.classrooms()) {
        if (!SchoolKeys::locked(*r)) {
            ++open;
            EXPECT_FALSE(r->hasGasTrap) << r->roomName;
        } else if (r->hasGasTrap) {
            ++actual;
        } else {
            ++normal;
        }
    }
    EXPECT_EQ(actual, 4);
    EXPECT_EQ(normal, 4);
    EXPECT_EQ(open, 4);
    EXPECT_TRUE(s.rooms["Infirmary"]->hasGasTrap);
    EXPECT_TRUE(s.rooms["RegistryRoom"]->hasGasTrap);
    EXPECT_TRUE(SchoolKeys::locked(*s.rooms["Storage"]));
    EXPECT_FALSE(SchoolKeys::locked(*s.rooms["ToiletBoys"]));

    // Walk the chain from the cooking room: each room holds the next one's key; the last the registry's.
    AIRoom* at = s.rooms["Cooking"];
    std::vector<std::string> chain;
    // Steps 0 to 3 each lead to a classroom and step 4 finds the registry's key. Only the first
    // key of a room is followed, and the limit of five also ends the walk if the keys formed a
    // circle.
    for (int step = 0; step < 5 && at != nullptr && !at->keyObjects.empty(); ++step) {
        const int id = at->keyObjects.front();
        if (id == s.rooms["RegistryRoom"]->GetKeyID()) {
            chain.push_back("RegistryRoom");
            break;
        }
        // Cleared before the search, so an id that opens no classroom ends in the assertion below
        // instead of staying in the same room.
        at = nullptr;
        for (AIRoom* r : s.classrooms()) {
            if (r->GetKeyID() == id) at = r;
        }
        ASSERT_NE(at, nullptr);
        EXPECT_TRUE(at->hasGasTrap) << at->roomName << " is a chain room";
        chain.push_back(at->roomName);
    }
    // Five entries are four trapped classrooms plus the registry. A room met twice would lead
    // round the same circle and never reach the registry, so the four differ and make up the whole
    // trapped set.
    ASSERT_EQ(chain.size(), 5u);
    EXPECT_EQ(chain.back(), "RegistryRoom");

    int senpaiRooms = 0;
    for (AIRoom* r : s.classrooms()) {
        if (!r->hasSenpaiLocked) continue;
        ++senpaiRooms;
        EXPECT_TRUE(SchoolKeys::locked(*r));
        EXPECT_FALSE(r->hasGasTrap) << "Senpai lies in a room of the normal set";
        EXPECT_TRUE(r->lockers[1]->hasSenpaiLocked);
        EXPECT_FALSE(r->lockers[0]->hasSenpaiLocked);
    }
    EXPECT_EQ(senpaiRooms, 1);
    EXPECT_FALSE(s.body->gameObject().activeSelf());
    EXPECT_FALSE(s.head->gameObject().activeSelf());
    EXPECT_TRUE(s.keys->roomsSelected.empty());
    EXPECT_EQ(s.keys->GetRandomLockedRoomKeyId({}), -1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SweetSetupTest,
                         ::testing::Values(SeedCase{"Seed1", 1}, SeedCase{"Seed3", 3}, SeedCase{"Seed11", 11}),
                         [](const auto& info) { return info.param.name; });

// -- key makers and locks ---------------------------------------------------------------------------

TEST(DoorAndKeyManagerTest, KeysAreNamedBySignElseByRoomWithTheOnePlaceholderFilled) {
    SchoolKeys s(DifficultyChosen::Easy);
    // One frame of 0.05 s runs the start but not the set-up that follows 0.1 s later, so the keys
    // checked in this test are only those it asks for.
    s.tw.step();
    s.keys->roomsSelected.clear();
    engine::Ref<engine::GameObject> a1 = s.keys->SpawnKey(0, "A1", s.rooms["B2"], false);
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1->getComponent<InventoryItem>()->message, "Picked up A1");
    EXPECT_EQ(a1->getComponent<KeyNameTag>()->textMesh->text, "A1");
    engine::Ref<engine::GameObject> storage = s.keys->SpawnKey(20, "Storage", s.rooms["B2"], false);
    // Storage has a sign, so the label shows "Sign3" while roomName keeps the real name; A1 has
    // none and is labelled by its room name.
    EXPECT_EQ(storage->getComponent<KeyNameTag>()->textMesh->text, "Sign3");
    EXPECT_EQ(storage->getComponent<KeyNameTag>()->roomName, "Storage");
    EXPECT_EQ(storage->getComponent<InventoryItem>()->InventoryID, 20);
    EXPECT_TRUE(ItemsManager::instance->keysInVicinity.empty()) << "untagged keys are not listed for her";
    s.keys->SpawnKey(3, "B1", s.rooms["C1"], true);
    EXPECT_EQ(ItemsManager::instance->keysInVicinity.size(), 1u);
}

TEST(DoorAndKeyManagerTest, TheCookingKeyLiesAtItsFourthPoint) {
    SchoolKeys s(DifficultyChosen::Easy);
    s.tw.step();
    // Repeated, because a random choice among the four points could hit the fourth by luck; four
    // times in a row that would be 1 in 256.
    for (int i = 0; i < 4; ++i) {
        engine::Ref<engine::GameObject> key = s.keys->SpawnKey(5, "C1", s.rooms["Cooking"], false);
        EXPECT_EQ(key->transform().position(), s.rooms["Cooking"]->keySpawnPoints[3]->position());
        EXPECT_EQ(s.keys->specialCookingKey.get(), key.get());
    }
}

TEST(DoorAndKeyManagerTest, TheInfirmaryKeyIsMadeOnceWhileTheRoomHoldsIt) {
    SchoolKeys s(DifficultyChosen::Easy);
    s.keys->infirmaryKeySpawnPos = &s.tw.create("InfirmaryKeySpot").transform();
    s.tw.step();
    s.keys->SpawnInfirmaryKeyInRoom();
    // The second call finds key 13 already in the room's list and makes nothing.
    s.keys->SpawnInfirmaryKeyInRoom();
    EXPECT_EQ(s.keysMade(13), 1);
    EXPECT_EQ(s.rooms["Infirmary"]->keyObjects, std::vector<int>{13});
}

TEST(DoorAndKeyManagerTest, LocksKeepOrSetTheKeyIdAsEachKindOfLockDoes) {
    SchoolKeys s(DifficultyChosen::Easy);
    s.tw.step();
    AIRoom& toilet = *s.rooms["ToiletBoys"];
    s.keys->LockTheDoorsForTheRoom(&toilet);
    EXPECT_EQ(SchoolKeys::mainDoor(toilet).keyID, 0) << "an unknown name shares the key of A1";
    EXPECT_EQ(SchoolKeys::mainDoor(toilet).useType, Type_Use::Locked);

    AIRoom& c2 = *s.rooms["C2"];
    // A value set by hand, so that an overwritten id would show. The jammed lock keeps it, while
    // the ordinary lock above sets the id from the room's name.
    SchoolKeys::mainDoor(c2).keyID = 44;
    s.keys->SpawnRandomDoorLockKeyInRoomAndLockDoor(&c2);
    EXPECT_TRUE(c2.isLockedRoom);
    EXPECT_EQ(SchoolKeys::mainDoor(c2).useType, Type_Use::Jammed);
    EXPECT_EQ(SchoolKeys::mainDoor(c2).keyID, 44);

    s.keys->RemoveSpawnRandomDoorKey();  // no key recorded: nothing to take or destroy
    EXPECT_EQ(s.keysMade(0), 0);
}

TEST(DoorAndKeyManagerTest, TheExitGateTurnsOnAtOnceAndTheDoorKeyLocksASecondLater) {
    SchoolKeys s(DifficultyChosen::Hard);
    engine::GameObject& exit = s.tw.create("ExitDoor");
    DynamicObject& door = exit.addComponent<DynamicObject>();
    s.keys->exitDoor = &door;
    s.start();
    ASSERT_FALSE(s.keys->exitGateActivated);
    EXPECT_EQ(door.customText, "The exit");
    s.keys->CloseExitDoorAndLock();
    EXPECT_TRUE(s.keys->exitGateActivated);
    EXPECT_FALSE(door.isLocked);
    s.tw.stepSeconds(1.1f);
    EXPECT_TRUE(door.isLocked);
    EXPECT_EQ(door.useType, Type_Use::Locked);
}

TEST(DoorAndKeyManagerTest, TheGasBottleDropsAfterAFifthOfASecondAndIsPushedDownAfterAnotherTenth) {
    SchoolKeys s(DifficultyChosen::Rovedov);
    engine::GameObject& bottle = s.tw.create("GasBottle");
    engine::Rigidbody& body = bottle.addComponent<engine::Rigidbody>();
    // The template starts kinematic and without gravity, so the checks below prove that dropping a
    // bottle changes both on the copy. It is made inactive further down and so is not counted
    // itself.
    body.setUseGravity(false);
    body.setIsKinematic(true);
    bottle.setActive(false);
    s.keys->gasBottlePrefab = &bottle;
    s.tw.step();
    auto bottles = [&] { return static_cast<int>(engine::GameObject::findObjectsOfType<engine::Rigidbody>(false).size()); };
    s.keys->SpawnGasTrapOnRoom(s.rooms["A1"]);
    // Frames last 0.05 s: three make 0.15 s, short of the drop at 0.2 s, and two more make 0.25 s.
    s.tw.step(3);
    EXPECT_EQ(bottles(), 0) << "nothing before 0.2 s";
    s.tw.step(2);
    ASSERT_EQ(bottles(), 1);
    engine::Rigidbody* dropped = engine::GameObject::findObjectsOfType<engine::Rigidbody>(false).front();
    EXPECT_TRUE(dropped->useGravity());
    EXPECT_FALSE(dropped->isKinematic());
    EXPECT_NEAR(dropped->transform().position().y, s.rooms["A1"]->gasTrapSpawnPoint->position().y, 0.1f) << "made at the room's gas point";
    s.tw.step(3);
    // Gravity of 9.81 alone would give no more than about 2 in the fifth of a second since the
    // drop, so a speed beyond 10 has to come from the push.
    EXPECT_LT(dropped->velocity().y, -10.0f) << "pushed down by an impulse of 50";
}

// -- queries --------------------------------------------------------------------------------------

struct QueryWorld {
    SchoolKeys s{DifficultyChosen::Easy};
    // Refers into s, so s has to be declared before it.
    DoorAndKeyManager& keys = *s.keys;
    QueryWorld() {
        s.keys->roomManager = nullptr;  // no set-up: each test lays out what it asks about
        s.tw.step();
        // Given back because the queries look through it. The query tests do not step the world
        // again.
        s.keys->roomManager = s.registry;
    }
    void lock(const std::string& name) { s.keys->LockTheDoorsForTheRoom(s.rooms[name]); }
};

TEST(DoorAndKeyManagerTest, NamedRoomsMatchExactlyAndTheKeyedRoomIsAlwaysTheFirst) {
    QueryWorld q;
    EXPECT_EQ(q.keys.GetSpecificRoom("infirmary").get(), nullptr);
    EXPECT_EQ(q.keys.GetSpecificRoom("Infirmary").get(), q.s.rooms["Infirmary"]);
    q.s.rooms["B1"]->AddKeyToTheRoom(4);
    q.s.rooms["A2"]->AddKeyToTheRoom(3);
    // B1 got its key first, but A2 comes earlier in the registry and wins. Five calls guard
    // against a random pick that happens to match.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(q.keys.GetRandomRoomThatHasKey().get(), q.s.rooms["A2"]);
    EXPECT_EQ(q.keys.GetRandomUnlockedDoor().get(), q.s.rooms["A2"]);
}

TEST(DoorAndKeyManagerTest, AnUnsearchedRoomHoldingSenpaiCountsButIsNeverPicked) {
    QueryWorld q;
    AIRoom& b3 = *q.s.rooms["B3"];
    b3.realNumType = RoomRealNumberType::Normal;
    b3.hasSenpaiLocked = true;
    // The count includes B3 although the pick below refuses it, so a caller must still expect null
    // after a count above zero.
    EXPECT_EQ(q.keys.GetNumberOfRoomNotSearchedBefore(), 1);
    EXPECT_EQ(q.keys.GetRandomRoomNotSearchedBefore().get(), nullptr);
    EXPECT_EQ(q.keys.GetRoomWithLockedSenpai().get(), &b3);
    EXPECT_EQ(q.keys.GetRandomRoomNotVisitedBefore().get(), &b3);
    EXPECT_EQ(q.keys.GetNumberOfRealNormalRoomUnlocked(), 1);
}

TEST(DoorAndKeyManagerTest, OfferedKeyIdsAreTheLockedChosenRoomsNotListed) {
    QueryWorld q;
    for (const char* name : {"B1", "C1", "D1"}) {  // key ids 3, 5 and 8
        q.lock(name);
        q.keys.roomsSelected.emplace_back(q.s.rooms[name]);
    }
    // Ids 3 and 5 are excluded, which leaves 8; once D1 is unlocked nothing is left and the answer
    // is -1.
    EXPECT_EQ(q.keys.GetRandomLockedRoomKeyId({3, 5}), 8);
    SchoolKeys::mainDoor(*q.s.rooms["D1"]).isLocked = false;
    EXPECT_EQ(q.keys.GetRandomLockedRoomKeyId({3, 5}), -1);
    EXPECT_EQ(q.keys.GetNumberOfKeysUnlocked(), 1);
    EXPECT_TRUE(q.keys.CheckIfNumberOfKeysAreUnlocked(1));
    EXPECT_FALSE(q.keys.CheckIfNumberOfKeysAreUnlocked(2));
    EXPECT_TRUE(q.keys.IsListedKeyInLockedRoom(5, {3, 5}));
}

TEST(DoorAndKeyManagerTest, StealingNeedsMoreThanOneKeyRoomStillLocked) {
    QueryWorld q;
    q.keys.roomsWithKeys = {q.s.rooms["A1"], q.s.rooms["B1"]};
    q.lock("A1");
    EXPECT_FALSE(q.keys.CheckIfRoomsHaveKeys());
    q.lock("B1");
    EXPECT_TRUE(q.keys.CheckIfRoomsHaveKeys());
}

TEST(DoorAndKeyManagerTest, AHiddenKeyAvoidsThePlayersHallAndRoomAndPrefersATrappedRoom) {
    QueryWorld q;
    // Among the classrooms only C1 to C3 stay open. The other kinds of room are not locked here
    // either, and the null further down shows that they are not offered.
    for (AIRoom* r : q.s.classrooms()) {
        if (r->roomName[0] != 'C') q.lock(r->roomName);
    }
    CustomTag& hallC = q.s.tw.create("HallC").addComponent<CustomTag>();
    hallC.aiFloorType = AIFloor::Hall;
    hallC.Tag = "C";
    EXPECT_EQ(q.keys.GetRoomToHideKey(&hallC).get(), nullptr);

    // From inside C1 two rooms remain, C2 and C3. The trap makes C3 the sure choice; without it
    // both are possible, which is why only C1 is ruled out. Ten calls each guard against a lucky
    // random pick.
    CustomTag& inC1 = q.s.tw.create("C1Floor").addComponent<CustomTag>();
    inC1.aiFloorType = AIFloor::Room;
    inC1.room = q.s.rooms["C1"];
    q.s.rooms["C3"]->hasTrapInstalled = true;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(q.keys.GetRoomToHideKey(&inC1).get(), q.s.rooms["C3"]);
    q.s.rooms["C3"]->hasTrapInstalled = false;
    for (int i = 0; i < 10; ++i) EXPECT_NE(q.keys.GetRoomToHideKey(&inC1).get(), q.s.rooms["C1"]);
}

}  // namespace

namespace {

TEST(DoorAndKeyManagerTest, TheSweetStartPutsThePlayerOutsideASecondLaterWithTheGateOpen) {
    SchoolKeys s(DifficultyChosen::Rovedov);
    DynamicObject& door = s.tw.create("ExitDoor").addComponent<DynamicObject>();
    door.useType = Type_Use::Locked;
    door.isLocked = true;
    s.keys->exitDoor = &door;
    engine::GameObject& trigger = s.tw.create("ExitTrigger");
    s.keys->exitGameTrigger = &trigger;
    engine::GameObject& player = s.tw.create("FPSPLAYER");
    s.keys->fpsPlayer = &player;
    engine::GameObject& outside = s.tw.create("Outside");
    outside.transform().setPosition({-50.0f, 0.0f, 3.0f});
    s.keys->darozurModeSpawn = &outside.transform();
    s.start();
    EXPECT_FALSE(s.keys->exitGateActivated);
    EXPECT_TRUE(door.isLocked) << "not before a second has passed";
    // Together with the 0.15 s of start() this makes 1.15 s, just past the delay.
    s.tw.stepSeconds(1.0f);
    EXPECT_EQ(player.transform().position(), outside.transform().position());
    EXPECT_FALSE(trigger.activeSelf());
    EXPECT_FALSE(door.isLocked);
    EXPECT_EQ(door.useType, Type_Use::Normal);
}

TEST(DoorAndKeyManagerTest, TheForestManagerTakesOnlyAFreeRegistry) {
    engine::testing::TestWorld tw;
    DoorAndKeyManager& school = tw.create("School").addComponent<DoorAndKeyManager>();
    DoorAndKeyManager& forest = tw.create("Forest").addComponent<DoorAndKeyManager>();
    forest.forestLevelMode = true;
    tw.step();
    EXPECT_EQ(DoorAndKeyManager::instance.get(), &school);
    // Destroying the school manager frees the instance at once. The earlier forest manager does
    // not claim it afterwards; the one created next does.
    tw.world().destroyImmediate(school.gameObject());
    DoorAndKeyManager& later = tw.create("LaterForest").addComponent<DoorAndKeyManager>();
    later.forestLevelMode = true;
    tw.step();
    EXPECT_EQ(DoorAndKeyManager::instance.get(), &later);
}

}  // namespace
