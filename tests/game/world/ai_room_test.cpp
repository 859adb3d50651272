/*
 * Drives single rooms through direct calls and simulated time, covering the memory of the player,
 * keys, lockers, traps, lights and shuffling, and then the tagged-object searcher and the
 * breakable window link. Timed rules are stepped to just before and just after a threshold, so
 * both sides of it are checked. Start-up work and destruction are looked at after a world step,
 * while most queries answer at once. The searcher tests hold the lifecycle until the object tree
 * is complete, because the searcher collects during creation and writes its result into the room.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/render/light.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/world/light_switch.hpp"
#include "game/world/room_mesh_link.hpp"
#include "game/world/scene_object_searcher.hpp"
#include "world_fixture.hpp"

using engine::Vector3;
using world_test::RoomWorld;

namespace {

// -- memory of the player --

TEST(AIRoomTest, TwoHidingsAreForgottenOneAt200AndTheOtherAt400Seconds) {
    RoomWorld w;
    AIRoom& room = w.room("A1");
    // Both hidings happen at the same moment, yet they are forgotten one after the other, each
    // taking a full 200 s.
    room.HiddenHere();
    room.HiddenHere();
    // The running total goes 199.8, 200.2, 399.6 and 400.0 s, so the count is read on each side of
    // both expiries.
    w.tw.stepSeconds(199.8f);
    EXPECT_EQ(room.numberOfTimeHiddenHere, 2);
    w.tw.stepSeconds(0.4f);
    EXPECT_EQ(room.numberOfTimeHiddenHere, 1) << "one hiding, not both, goes at 200 s";
    w.tw.stepSeconds(199.4f);
    EXPECT_EQ(room.numberOfTimeHiddenHere, 1);
    w.tw.stepSeconds(0.4f);
    EXPECT_EQ(room.numberOfTimeHiddenHere, 0);
    // After the last hiding is forgotten the timer stands at its full length, not at zero.
    EXPECT_FLOAT_EQ(room.timeBeforeRoomIsForgotton, AIRoom::kForgetSeconds) << "the timer is left at 200";
}

struct FewLockersTest : ::testing::TestWithParam<int> {};

// Runs with no locker and with one, the two counts below the minimum at which a room keeps the
// player's time.
TEST_P(FewLockersTest, RoomWithFewerThanTwoLockersNeverCountsThePlayersTime) {
    RoomWorld w;
    AIRoom& room = w.room("A1");
    for (int i = 0; i < GetParam(); ++i) w.addLocker(room);
    room.playerInRoom = true;
    // The search marks are set beforehand, so clearing them by mistake would show.
    room.searchedForPlayer = true;
    room.numOfroomSearchedForPlayer = 2;
    // 100 s is well past the 80 s that clear the search in a room with two lockers.
    w.tw.stepSeconds(100.0f);
    room.playerInRoom = false;
    // Leaving is covered too: with no time counted there is nothing to run down, and the reset at
    // the end of a run-down must not happen either.
    w.tw.stepSeconds(5.0f);
    EXPECT_FLOAT_EQ(room.timeSincePlayerInRoom, 0.0f);
    EXPECT_TRUE(room.searchedForPlayer);
    EXPECT_EQ(room.numOfroomSearchedForPlayer, 2);
}

INSTANTIATE_TEST_SUITE_P(Lockers, FewLockersTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "NoLocker" : "OneLocker"; });

TEST(AIRoomTest, OverEightySecondsInsideClearsTheSearchAndLeavingRunsDownThenResets) {
    RoomWorld w;
    AIRoom& room = w.room("A1");
    // Two lockers are the smallest number for which the time inside is counted.
    w.addLocker(room);
    w.addLocker(room);
    room.playerInRoom = true;
    room.searchedForPlayer = true;
    // 79.8 s is still below the limit; the next 0.4 s bring the total to 80.2 s and clear the
    // mark.
    w.tw.stepSeconds(79.8f);
    EXPECT_TRUE(room.searchedForPlayer);
    w.tw.stepSeconds(0.4f);
    EXPECT_FALSE(room.searchedForPlayer) << "a player who stays over 80 s may be searched for again";
    // The time is added up in frame steps, so it is compared with a tolerance and not exactly.
    EXPECT_NEAR(room.timeSincePlayerInRoom, 80.2f, 0.15f);

    // Sets the marks again, so that the second reset, at the end of the run-down, can be told from
    // the first.
    room.searchedForPlayer = true;
    room.numOfroomSearchedForPlayer = 3;
    room.playerInRoom = false;
    // About 80.2 s were counted, so 79.8 s away leave roughly 0.4 s and the marks still stand.
    w.tw.stepSeconds(79.8f);
    EXPECT_GT(room.timeSincePlayerInRoom, 0.0f) << "the time runs down as long as it ran up";
    EXPECT_TRUE(room.searchedForPlayer);
    EXPECT_EQ(room.numOfroomSearchedForPlayer, 3);
    // 0.8 s is more than what is left: the time stops at exactly zero instead of going negative,
    // and both marks are cleared with it.
    w.tw.stepSeconds(0.8f);
    EXPECT_FLOAT_EQ(room.timeSincePlayerInRoom, 0.0f);
    EXPECT_FALSE(room.searchedForPlayer);
    EXPECT_EQ(room.numOfroomSearchedForPlayer, 0);
}

// -- keys --

struct KeyIdCase {
    std::string name;
    std::string roomName;
    // -1 means the room has no id of its own, and the name decides.
    int keyId;
    int expected;
};

void PrintTo(const KeyIdCase& c, std::ostream* os) { *os << c.name; }

struct RoomKeyIdTest : ::testing::TestWithParam<KeyIdCase> {};

TEST_P(RoomKeyIdTest, OwnIdWinsOverTheNameTable) {
    RoomWorld w;
    AIRoom& room = w.room(GetParam().roomName);
    room.keyId = GetParam().keyId;
    EXPECT_EQ(room.GetKeyID(), GetParam().expected);
}

// The pairs for Toilet and Exit differ only in the room's own id: Toilet gives 0 by name but 20
// once that is set. The lower-case infirmary also comes out as 0, so an id of 0 does not by itself
// tell which room it belongs to.
INSTANTIATE_TEST_SUITE_P(Names, RoomKeyIdTest,
                         ::testing::Values(KeyIdCase{"ToiletSharesTheKeyOfA1", "Toilet", -1, 0},
                                           KeyIdCase{"ToiletWithItsOwnId", "Toilet", 20, 20},
                                           KeyIdCase{"ExitByName", "Exit", -1, 10},
                                           KeyIdCase{"ExitWithItsOwnId", "Exit", 3, 3},
                                           KeyIdCase{"B3IsSeventeen", "B3", -1, 17},
                                           KeyIdCase{"NamesAreCaseSensitive", "infirmary", -1, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(AIRoomTest, KeyListHasNoDuplicatesAndRemovesTheFirstOccurrence) {
    RoomWorld w;
    AIRoom& room = w.room("C1");
    // Removing from an empty list must be harmless, as must removing the absent 7 further down.
    room.RemoveKeyFromTheRoom(7);
    EXPECT_TRUE(room.keyObjects.empty());
    room.AddKeyToTheRoom(5);
    // The second 5 is dropped, so one removal is enough to take the key out of the room.
    room.AddKeyToTheRoom(5);
    room.AddKeyToTheRoom(9);
    EXPECT_EQ(room.keyObjects, (std::vector<int>{5, 9}));
    room.RemoveKeyFromTheRoom(5);
    room.RemoveKeyFromTheRoom(7);
    EXPECT_EQ(room.keyObjects, std::vector<int>{9});
}

TEST(AIRoomTest, KeyQueriesFollowTheMainDoorsLock) {
    RoomWorld w;
    AIRoom& room = w.room("B2");
    AIInteractibleObject& main = w.spot("B2Door");
    // The first entry in door serves as the main door, whose lock the queries read.
    room.door.emplace_back(&main);
    PlayerController& pc = w.player();

    // While the door is unlocked the two queries are opposites, and adding or removing a key swaps
    // their answers.
    EXPECT_TRUE(room.CheckIfRoomHasNoKeyAndIsNotLocked());
    EXPECT_FALSE(room.CheckIfRoomHasKeyAndItsNotLocked());
    room.AddKeyToTheRoom(4);
    EXPECT_TRUE(room.CheckIfRoomHasKeyAndItsNotLocked());
    EXPECT_FALSE(room.CheckIfRoomHasNoKeyAndIsNotLocked());

    main.dynamicObj->isLocked = true;
    // The room's key list is empty from here on, so the final true answer comes from the key in
    // the player's hand alone: 4 fits this locked door and 3 does not.
    room.RemoveKeyFromTheRoom(4);
    EXPECT_FALSE(room.CheckIfRoomHasNoKeyAndIsNotLocked());
    pc.hasKeyInHand = true;
    pc.currentKeyIdInHand = 3;
    EXPECT_FALSE(room.CheckIfRoomHasKeyAndItsNotLocked()) << "the key in hand is another room's";
    pc.currentKeyIdInHand = 4;
    EXPECT_TRUE(room.CheckIfRoomHasKeyAndItsNotLocked());
}

TEST(AIRoomTest, RoomWithoutADoorCountsAsUnlockedAndSaysSoOnce) {
    RoomWorld w;
    AIRoom& room = w.room("Toilet", RoomType::SideRoom);
    // Both queries look for the main door and miss it, so a warning given on each call would
    // appear twice.
    EXPECT_TRUE(room.CheckIfRoomHasNoKeyAndIsNotLocked());
    room.AddKeyToTheRoom(0);
    EXPECT_TRUE(room.CheckIfRoomHasKeyAndItsNotLocked());
    int warnings = 0;
    // Counts the matching log entries, because logContains could not tell one warning from two.
    for (const auto& r : w.tw.log()) warnings += r.text.find("AIRoom Toilet: no main door") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1) << w.tw.logText();
}

TEST(AIRoomTest, TrapAndSearchQueriesReadThePuzzleMark) {
    RoomWorld w;
    AIRoom& room = w.room("D1");
    // Until realNumType is set the room does not qualify, even though nobody has searched or
    // visited it.
    EXPECT_FALSE(room.CheckIfRoomNotTrappedAndNotVisitedBefore()) << "rooms the puzzle did not touch";
    room.realNumType = RoomRealNumberType::Normal;
    EXPECT_TRUE(room.CheckIfRoomNotTrappedAndNotSearchedBefore());
    room.roomSearched = true;
    room.enemyVisited = true;
    EXPECT_FALSE(room.CheckIfRoomNotTrappedAndNotSearchedBefore());
    EXPECT_TRUE(room.CheckIfRoomNotTrappedAndNotVisitedBefore());
}

// -- lockers --

TEST(AIRoomTest, LockerQueriesAroundThePlayersLocker) {
    RoomWorld w;
    AIRoom& room = w.room("A2");
    AIInteractibleObject& first = w.addLocker(room);
    AIInteractibleObject& second = w.addLocker(room);
    PlayerController& pc = w.player();
    // With no current locker the first query has nothing to return, while the second can offer the
    // first locker in the list.
    EXPECT_EQ(room.GetLockerWherePlayerIsAT().get(), nullptr);
    EXPECT_EQ(room.GetLockerWherePlayerIsNotAT().get(), &first);
    // Once the player is in the first locker, the second query has to pass over it and return the
    // next one.
    pc.currentLocker = &first;
    EXPECT_EQ(room.GetLockerWherePlayerIsAT().get(), &first);
    EXPECT_EQ(room.GetLockerWherePlayerIsNotAT().get(), &second);
}

TEST(AIRoomTest, RandomUnopenedLockerIsNeverAnOpenOne) {
    RoomWorld w;
    AIRoom& room = w.room("A3");
    // The closed locker sits between two open ones, so neither the first nor the last entry is the
    // right answer.
    w.addLocker(room, {}, true);
    AIInteractibleObject& closed = w.addLocker(room, {}, false);
    w.addLocker(room, {}, true);
    // Repeated because the choice is random: a pick among all three lockers would have to hit the
    // closed one ten times in a row to pass.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(room.GetRandomUnOpenedLocker().get(), &closed);
    // With every locker open the result is null, not an open locker as a fallback.
    closed.dynamicObj->isOpened = true;
    EXPECT_EQ(room.GetRandomUnOpenedLocker().get(), nullptr);
}

struct LockerReachCase {
    std::string roomName;
    bool found;
};

void PrintTo(const LockerReachCase& c, std::ostream* os) { *os << c.roomName; }

struct LockerReachTest : ::testing::TestWithParam<LockerReachCase> {};

// The reach depends on the room's name: from the origin the locker is 3 units away and is found in
// Main but not in A1. From x = 1.5 it is 1.5 away and is found in both.
TEST_P(LockerReachTest, ALockerThreeAwayIsFoundOnlyInTheMainHall) {
    RoomWorld w;
    AIRoom& room = w.room(GetParam().roomName);
    room.lockers.emplace_back();  // an empty slot is skipped
    AIInteractibleObject& locker = w.addLocker(room, {3.0f, 0.0f, 0.0f});
    EXPECT_EQ(room.GetLockerAtTheGivenPosition(Vector3::zero()).get(), GetParam().found ? &locker : nullptr);
    EXPECT_EQ(room.GetLockerAtTheGivenPosition({1.5f, 0.0f, 0.0f}).get(), &locker);
}

INSTANTIATE_TEST_SUITE_P(Rooms, LockerReachTest,
                         ::testing::Values(LockerReachCase{"Main", true}, LockerReachCase{"A1", false}),
                         [](const auto& info) { return info.param.roomName; });

// -- traps --

TEST(AIRoomTest, HallTrapsGoByTrimmedLetter) {
    RoomWorld w;
    AIRoom& hall = w.room("Main", RoomType::SideRoom);
    w.tw.step();
    engine::GameObject& trap = w.tw.create("Trap");
    // The letter is trimmed before it picks a slot, counted from A = 0, so " B " lands in
    // hallsTrapped[1].
    hall.SetHallTrap(" B ", &trap);
    // E has no slot: the call stores nothing, and GetHallTrap("E") gives null.
    hall.SetHallTrap("E", &trap);
    EXPECT_EQ(hall.hallsTrapped[1].get(), &trap);
    EXPECT_EQ(hall.GetHallTrap("B").get(), &trap);
    EXPECT_EQ(hall.GetHallTrap("E").get(), nullptr);
    EXPECT_EQ(hall.GetHallTrap("A").get(), nullptr);
    // This message repeats the letter as it was passed, spaces included, while the next one names
    // the slot that was matched.
    EXPECT_TRUE(w.tw.logContains("Setting hallway trap :  B "));
    EXPECT_TRUE(w.tw.logContains("Setting trap B"));
    EXPECT_FALSE(w.tw.logContains("Setting trap A"));

    hall.DestroyAllHallwayTraps();
    // Lets the destruction take effect, after which the slot reads as null and the object can no
    // longer be found by name.
    w.tw.step();
    EXPECT_EQ(hall.hallsTrapped[1].get(), nullptr);
    EXPECT_EQ(engine::GameObject::find("Trap"), nullptr);
}

TEST(AIRoomTest, HallwayTileIsTheEndTileOfTheTrimmedLetter) {
    RoomWorld w;
    AIRoom& hall = w.room("Main", RoomType::SideRoom);
    CustomTag& end = w.tw.create("EndD").addComponent<CustomTag>();
    // Index 3 is the slot of D, in the same A = 0 order that the hall traps use.
    hall.hallWayEndTiles[3] = &end;
    EXPECT_EQ(hall.GetHallwayTile("D ").get(), &end);
    // A whole room name is not a hall letter, so no tile is returned.
    EXPECT_EQ(hall.GetHallwayTile("Main").get(), nullptr);
}

TEST(AIRoomTest, ResetTrapsRemovesOnlyATrapThatWentOff) {
    RoomWorld w;
    AIRoom& room = w.room("B1");
    engine::GameObject& trap = w.tw.create("StringTrap");
    room.classRoomTrap = &trap;
    room.hasTrapInstalled = true;
    room.ResetTraps();
    // The step gives a delayed destruction time to show, so the trap is proved to have survived.
    w.tw.step();
    EXPECT_TRUE(room.hasTrapInstalled);
    EXPECT_NE(room.classRoomTrap.get(), nullptr);

    // The triggered mark is the only thing that changes between the two resets; it decides whether
    // the trap is destroyed and both marks are cleared.
    room.hasTrapTriggered = true;
    room.ResetTraps();
    w.tw.step();
    EXPECT_FALSE(room.hasTrapInstalled);
    EXPECT_FALSE(room.hasTrapTriggered);
    EXPECT_EQ(room.classRoomTrap.get(), nullptr);
}

// -- lights --

TEST(AIRoomTest, LightsSwitchEachLampsParentAndTheObjectsToHide) {
    RoomWorld w;
    AIRoom& room = w.room("C2");
    engine::GameObject& lampParent = w.tw.create("Lamp1");
    engine::GameObject& bulb = w.tw.create("Bulb1");
    // The parent is the object the room switches, so this link has to exist before setAllowLights
    // is called.
    bulb.transform().setParent(&lampParent.transform(), false);
    room.lights.emplace_back(&bulb.addComponent<engine::Light>());
    engine::GameObject& loose = w.tw.create("LooseBulb");
    room.lights.emplace_back(&loose.addComponent<engine::Light>());
    engine::GameObject& digits = w.tw.create("Digits");
    room.objectsToHide.emplace_back(&digits);

    room.setAllowLights(false);
    EXPECT_FALSE(room.AllowLights());
    EXPECT_FALSE(lampParent.activeSelf());
    // activeSelf is the bulb's own flag, which stays true while its inactive parent keeps it dark.
    EXPECT_TRUE(bulb.activeSelf());
    EXPECT_TRUE(loose.activeSelf()) << "a lamp without its own parent is left alone";
    EXPECT_TRUE(w.tw.logContains("lamp LooseBulb has no parent object"));
    // Objects in objectsToHide follow the lights: hidden when they go off and shown again when
    // they come on.
    EXPECT_FALSE(digits.activeSelf());
    room.setAllowLights(true);
    EXPECT_TRUE(lampParent.activeSelf());
    EXPECT_TRUE(digits.activeSelf());
}

TEST(AIRoomTest, StartHidesTheWindowPassageAndFindsTheLightSwitch) {
    RoomWorld w;
    AIRoom& room = w.room("D2");
    RoomMeshLink& link = w.tw.create("WindowLink").addComponent<RoomMeshLink>();
    room.roomWindowLink = &link;
    engine::GameObject& switchObject = w.tw.create("Switch");
    LightSwitch& lightSwitch = switchObject.addComponent<LightSwitch>();
    // The room refers to the switch by its AIInteractibleObject; at start it has to find the
    // LightSwitch component on the same object.
    room.lightSwitch = &switchObject.addComponent<AIInteractibleObject>();
    // Start-up work runs in this step, so the room's fields must be set before it.
    w.tw.step();
    EXPECT_FALSE(link.gameObject().activeSelf());
    EXPECT_EQ(room.lightSwitchobj.get(), &lightSwitch);
}

// -- the room's generator --

std::vector<int> shuffledTen(AIRoom& room) {
    // Each call starts from the same ordered list 0 to 9, so the result depends only on the state
    // of the room's generator.
    std::vector<int> list(10);
    std::iota(list.begin(), list.end(), 0);
    room.Shuffle(list);
    return list;
}

TEST(AIRoomTest, ShufflesFollowTheEngineSeedAndDifferBetweenRoomsMadeTogether) {
    RoomWorld w;
    // The seed is set before the rooms are made, because each room's generator gets its start from
    // the engine's random source at creation.
    engine::Random::initState(7);
    AIRoom& first = w.room("A1");
    AIRoom& second = w.room("A2");
    const std::vector<int> a = shuffledTen(first);
    const std::vector<int> b = shuffledTen(second);
    engine::Random::initState(7);
    // This room is the first one made after the seed, as A1 was. Its shuffle matches although no
    // second room was made in between, so making A2 did not disturb A1's generator.
    AIRoom& again = w.room("A1Again");
    EXPECT_EQ(shuffledTen(again), a) << "the same engine seed gives the same shuffle";
    EXPECT_NE(a, b) << "rooms made in the same moment do not shuffle alike";
    // Sorting a copy shows that the shuffle only reorders: no value is lost or doubled.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// -- companions --

TEST(SceneObjectSearcherTest, CollectsTaggedDescendantsDepthFirstIntoTheRoom) {
    RoomWorld w;
    AIRoom& room = w.room("C3");
    engine::GameObject& kept = w.tw.create("KeptByScene");
    // An entry set beforehand, there to show whether the searcher replaces the room's list or adds
    // to it.
    room.objectsToHide.emplace_back(&kept);

    // The searcher collects when it is created, so the tags, the parents, searchTag and room must
    // all be in place before the release.
    w.tw.world().holdLifecycle();
    engine::GameObject& root = w.tw.create("Board");
    root.setTag("Digit");  // the searcher's own object is not tested
    auto child = [&](const std::string& name, engine::GameObject& parent, const std::string& tag) -> engine::GameObject& {
        engine::GameObject& g = w.tw.create(name);
        g.setTag(tag);
        g.transform().setParent(&parent.transform(), false);
        return g;
    };
    engine::GameObject& a = child("A", root, "Digit");
    engine::GameObject& a1 = child("A1", a, "Digit");
    // An object without the tag is not collected, but the search still goes down through it;
    // otherwise B1 would be missed.
    engine::GameObject& b = child("B", root, "Untagged");
    engine::GameObject& b1 = child("B1", b, "Digit");
    b1.setActive(false);
    SceneObjectSearcher& searcher = root.addComponent<SceneObjectSearcher>();
    searcher.searchTag = "Digit";
    searcher.room = &room;
    w.tw.world().releaseLifecycle();

    // Each object comes before its own children and a branch is finished before the next begins,
    // which gives A, A1, B1.
    ASSERT_EQ(searcher.actors.size(), 3u);
    EXPECT_EQ(searcher.actors[0].get(), &a);
    EXPECT_EQ(searcher.actors[1].get(), &a1);
    EXPECT_EQ(searcher.actors[2].get(), &b1) << "inactive objects are collected too";
    // Three entries and not four: the found objects replace the one set beforehand.
    EXPECT_EQ(room.objectsToHide.size(), 3u);
}

TEST(SceneObjectSearcherTest, WithoutATagTheRoomKeepsWhatTheSceneSet) {
    RoomWorld w;
    AIRoom& room = w.room("C3");
    engine::GameObject& kept = w.tw.create("KeptByScene");
    room.objectsToHide.emplace_back(&kept);
    w.tw.world().holdLifecycle();
    // searchTag is left unset here, and then the room's list must not be overwritten with an empty
    // result.
    SceneObjectSearcher& searcher = w.tw.create("Searcher").addComponent<SceneObjectSearcher>();
    searcher.room = &room;
    w.tw.world().releaseLifecycle();
    ASSERT_EQ(room.objectsToHide.size(), 1u);
    EXPECT_EQ(room.objectsToHide[0].get(), &kept);
}

TEST(RoomMeshLinkTest, BreakingTwiceBreaksThePaneOnceAndItGoesASecondLater) {
    RoomWorld w;
    RoomMeshLink& link = w.tw.create("WindowLink").addComponent<RoomMeshLink>();
    engine::BreakableGlass& pane = w.tw.create("WindowPane").addComponent<engine::BreakableGlass>();
    link.window = &pane;
    link.BreakWindow();
    EXPECT_TRUE(link.windowBroke);
    EXPECT_TRUE(pane.isBroken());
    w.tw.stepSeconds(0.5f);
    // The second break comes half a second after the first. If it restarted the one-second delay,
    // the pane would last until 1.5 s; it must be gone at 1.1 s.
    link.BreakWindow();
    EXPECT_NE(engine::GameObject::find("WindowPane"), nullptr);
    w.tw.stepSeconds(0.6f);
    EXPECT_EQ(engine::GameObject::find("WindowPane"), nullptr);
    EXPECT_EQ(link.window.get(), nullptr);
    // The pane no longer exists at this point, so the call has to cope with an empty window
    // reference. The 1.2 s that follow outlast the delay, so a late failure would reach the error
    // log.
    link.BreakWindow();
    w.tw.stepSeconds(1.2f);
    EXPECT_EQ(w.tw.logCount(engine::LogLevel::Error), 0) << w.tw.logText();
}

}  // namespace
