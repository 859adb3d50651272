// Her passive self: pushes, the keys that turn her, the guided helps, following her lead and the power help.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "darozur_controller_building_fixture.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/lip_sync.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/electric_puzzle.hpp"
#include "game/world/electricity.hpp"
#include "game/world/light_switch.hpp"

namespace {

using controller_test::BuildingWorld;
using engine::Vector3;

/// Her passive self in a school of a few rooms: she stands at the origin facing +z, he is ahead of her.
struct PassiveWorld : BuildingWorld {
    // These references are bound in declaration order after the BuildingWorld base is complete, so
    // tw, rooms and the classroom already exist when the initializer list uses them.
    DoorAndKeyManager& keys;
    Electricity& power;
    ElectricPuzzle& puzzle;
    AIRoom& infirmary;
    AIRoom& kitchen;
    AIRoom& storage;
    AIRoom& registry;
    engine::GameObject& pillBottle;
    engine::GameObject& cookingKey;
    engine::GameObject& knifeRack;

    // Calling helpRoom from the initializer list works because it touches only BuildingWorld
    // members, never a member of this struct that is still unbound.
    PassiveWorld()
        : keys(tw.create("Keys").addComponent<DoorAndKeyManager>()),
          power(tw.create("Power").addComponent<Electricity>()),
          puzzle(tw.create("Puzzle").addComponent<ElectricPuzzle>()),
          infirmary(helpRoom("Infirmary", RoomType::Infirmary, {-10.0f, 0.0f, 0.0f})),
          kitchen(helpRoom("Cooking", RoomType::UtilityRoom, {0.0f, 0.0f, -15.0f})),
          storage(helpRoom("Storage", RoomType::UtilityRoom, {10.0f, 0.0f, 0.0f})),
          registry(helpRoom("RegistryRoom", RoomType::StaffRoom, {10.0f, 0.0f, 10.0f})),
          pillBottle(tw.create("PillBottle")),
          cookingKey(tw.create("CookingKey")),
          knifeRack(tw.create("KnifeRack")) {
        engine::GameObject& head = tw.create("head");
        head.transform().setParent(&you.head, false);
        head.addComponent<engine::SphereCollider>().setRadius(0.15f);
        narei.root.addComponent<engine::AudioSource>().playOnAwake = false;
        DarozurFacialControl& face = narei.root.addComponent<DarozurFacialControl>();
        face.aI = &narei.mind;
        face.controller = &narei.controller;
        face.lipSync = &narei.root.addComponent<engine::LipSync>();
        narei.controller.facial = &face;
        // He needs the link back to her as well; the lines above only let her side reach her own
        // face and mind.
        you.controller.darozurController = &narei.controller;
        // A room without a pointTowards cannot be the goal of a help, as the kitchen test below
        // shows. The classroom gets one so that the friend search can choose it.
        classroom.pointTowards = &tw.create("A1Towards").transform();
        // Makes the classroom the first Normal room, which the power cases count from.
        classroom.realNumType = RoomRealNumberType::Normal;
        keys.roomManager = &rooms;
        keys.electricity = &power;
        keys.specialPillBottle = &pillBottle;
        keys.specialCookingKey = &cookingKey;
        power.electricPuzzle = &puzzle;
        power.isPoweredOn = true;
        // The instance pointer is static, so the newest PassiveWorld owns it. Keep to one world
        // per test, or two of them would share the last one's keys.
        DoorAndKeyManager::instance = &keys;
        // The place she runs to when she gives up the kitchen help. It lies away from the cooking
        // room's own point at x = 0, so the two goals differ.
        knifeRack.transform().setPosition({-5.0f, 0.0f, -15.0f});
        rooms.takeNewKnifeLocation = &knifeRack.transform();
        // The mood, his position and all the wiring come before the state is activated, so her
        // first passive step already sees a complete world.
        mood.passiveNarei = true;
        mood.nareiState = NareiState::Rovedov;
        playerAt(2.0f);
        activate(AIState::PassiveMode);
    }

    // Builds a room that can serve as a help goal: it has a type, a standing point at the given
    // position and a point to look towards, and it is listed in rooms.rooms where a search over
    // the rooms can find it.
    AIRoom& helpRoom(const std::string& name, RoomType type, const Vector3& at) {
        AIRoom& r = room(name);
        r.roomType = type;
        r.roomPoint.get()->transform().setPosition(at);
        r.pointTowards = &tw.create(name + "Towards").transform();
        rooms.rooms.push_back(&r);
        return r;
    }

    // Distance is measured along +z from her place at the origin. A yaw of 180 turns him back
    // towards her; 0 shows her his back.
    void playerAt(float distance, bool facingHer = true) { place(you.root, {0.0f, 0.0f, distance}, facingHer ? 180.0f : 0.0f); }
    AIState state() const { return narei.mind.currentState; }
    // One step is 0.02 s, so steps(50) is one second of her timers.
    void steps(int n) {
        for (int i = 0; i < n; ++i) physicsStep();
    }
};

// ---- pushes and keys ----

TEST(DarozurControllerPassiveTest, FirstPushSendsHerToTheKitchenSecondTurnsHerOnHim) {
    // No step runs between the two calls, so both changes of state come from MakePassiveNareiAngry
    // itself and not from her update.
    PassiveWorld w;
    DarozurController& her = w.narei.controller;
    her.MakePassiveNareiAngry();
    EXPECT_EQ(her.numberOfTimesPushed, 1);
    EXPECT_EQ(w.state(), AIState::TalkToPlayer);
    EXPECT_EQ(w.narei.mind.helpingType, HelpType::Kitchen);
    EXPECT_EQ(her.helpingRoom.get(), &w.kitchen);
    EXPECT_EQ(her.currentObjectToKeepTrack.get(), &w.cookingKey);
    // This is the full kitchen introduction, the same list the Kitchen help case expects on its
    // first call. The push therefore goes through the ordinary help.
    EXPECT_EQ(her.dialoguesNeedToBeSaid, (std::vector<int>{22, 9}));

    her.MakePassiveNareiAngry();
    EXPECT_EQ(her.numberOfTimesPushed, 2);
    EXPECT_EQ(w.state(), AIState::Attacking);
}

TEST(DarozurControllerPassiveTest, TwoPushesCountedElsewhereTurnHerOnHerNextPassiveStep) {
    PassiveWorld w;
    // Writing the counter directly bypasses MakePassiveNareiAngry, so the turn must come from the
    // check in her passive step.
    w.narei.controller.numberOfTimesPushed = 2;
    w.steps(1);
    EXPECT_EQ(w.state(), AIState::Attacking);
}

// One key id and whether holding it turns her. The classroom key is the counter-example: a key in
// the hand is not enough, the id decides.
struct KeyCase {
    std::string name;
    int keyId;
    bool turnsHostile;
};

class DarozurControllerPassiveKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DarozurControllerPassiveKeyTest, ExitRegistryAndStorageKeysInHisHandTurnHer) {
    const KeyCase& c = GetParam();
    PassiveWorld w;
    DarozurController& her = w.narei.controller;
    // A help is not due yet, so only the key can move her.
    her.timerToFollowTutorial = 30.0f;
    // The flag and the id are set together, because a key in the hand is described by both.
    w.you.controller.hasKeyInHand = true;
    w.you.controller.currentKeyIdInHand = c.keyId;
    w.steps(2);
    // Comparing two booleans lets the same line serve the harmless key, which must merely not lead
    // to Attacking. The number in the message tells which state she was in on failure.
    EXPECT_EQ(w.state() == AIState::Attacking, c.turnsHostile) << "state " << static_cast<int>(w.state());
    // A forbidden key raises the count from 0 straight to 2, the same value that two pushes reach.
    EXPECT_EQ(her.numberOfTimesPushed, c.turnsHostile ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DarozurControllerPassiveKeyTest,
                         ::testing::Values(KeyCase{"ExitKey", 10, true}, KeyCase{"RegistryKey", 11, true},
                                           KeyCase{"StorageKey", 20, true}, KeyCase{"ClassroomKey", 3, false}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST(DarozurControllerPassiveTest, EnragedWithinThreeMetresBreaksHisNeck) {
    PassiveWorld w;
    // He stands 2 m away from the constructor's playerAt, inside the three metres, so the anger
    // level is the only thing that changes here.
    w.mood.angerLevel = 5;
    w.steps(1);
    EXPECT_TRUE(w.narei.controller.breakNeck);
    EXPECT_EQ(w.state(), AIState::KillFromFront);
}

// ---- the guided helps ----

struct HelpCase {
    // One guided help: the method that starts it, the lines queued on the first and on a later
    // call, and the room and object she should then hold. An item of "none" stands for no tracked
    // object.
    std::string name;
    // A pointer to member, so a single test body can start each of the helps through her
    // controller.
    void (DarozurController::*start)();
    HelpType type;
    std::vector<int> first;
    std::vector<int> later;
    const char* room;
    const char* item;
};

class DarozurControllerPassiveHelpTest : public ::testing::TestWithParam<HelpCase> {};

// Runs the same help twice in one world, because the choice between the long and the short queue
// rests on what her controller remembers from the first call.
TEST_P(DarozurControllerPassiveHelpTest, HelpQueuesItsIntroductionOnceThenItsShortLine) {
    const HelpCase& c = GetParam();
    PassiveWorld w;
    DarozurController& her = w.narei.controller;
    (her.*c.start)();
    ASSERT_EQ(w.state(), AIState::TalkToPlayer);
    EXPECT_EQ(w.narei.mind.helpingType, c.type);
    EXPECT_EQ(her.dialoguesNeedToBeSaid, c.first);
    // Fatal on purpose: the next line dereferences the room.
    ASSERT_NE(her.helpingRoom.get(), nullptr);
    EXPECT_EQ(her.helpingRoom.get()->roomName, c.room);
    const engine::GameObject* item = her.currentObjectToKeepTrack.get();
    // Some helps track no object, so a null pointer is turned into "none" before it is compared
    // with the table.
    EXPECT_EQ(item != nullptr ? item->name() : std::string("none"), c.item);

    // Back to following, so the second call starts from the same state as the first. No step has
    // run, so the first queue was never spoken; the exact comparison below also proves that none
    // of it is left over.
    w.activate(AIState::PassiveMode);
    (her.*c.start)();
    EXPECT_EQ(her.dialoguesNeedToBeSaid, c.later);
}

// The later list is in each row the last line of the first one, for example 5, 6, 7 and then 7.
// The friend search has no room of its own and takes the classroom A1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DarozurControllerPassiveHelpTest,
    ::testing::Values(HelpCase{"Infirmary", &DarozurController::GoToInfirmaryRoom, HelpType::Infirmary, {1, 2, 3}, {3}, "Infirmary", "PillBottle"},
                      HelpCase{"Kitchen", &DarozurController::GoToKitchen, HelpType::Kitchen, {22, 9}, {9}, "Cooking", "CookingKey"},
                      HelpCase{"PowerRoom", &DarozurController::GoToPowerRoom, HelpType::PowerRoom, {8, 9}, {9}, "Storage", "none"},
                      HelpCase{"FriendInUnsearchedRoom", &DarozurController::GoToFindFriendInRoom, HelpType::ClassRoom, {5, 6, 7}, {7}, "A1", "none"}),
    [](const ::testing::TestParamInfo<HelpCase>& info) { return info.param.name; });

TEST(DarozurControllerPassiveTest, HelpWithoutItsRoomLeavesHerFollowing) {
    PassiveWorld w;
    // The room stays in the list with its type and standing point; only the point to look towards
    // is gone, and that alone makes the help refuse.
    w.kitchen.pointTowards = nullptr;
    w.narei.controller.GoToKitchen();
    EXPECT_EQ(w.state(), AIState::PassiveMode);
    EXPECT_TRUE(w.narei.controller.dialoguesNeedToBeSaid.empty());
    // The refusal must leave this flag down as well, or a later call that succeeds would skip the
    // long introduction.
    EXPECT_FALSE(w.narei.controller.hasSpokenKitchenDialogues);
}

TEST(DarozurControllerPassiveTest, TalkSaysTheQueueThenSetsOffAfterJustOverASecond) {
    PassiveWorld w;
    DarozurController& her = w.narei.controller;
    her.GoToInfirmaryRoom();
    // Cuts the queue to a single line, so one step empties it and the pause is all that is left to
    // measure.
    her.dialoguesNeedToBeSaid = {3};
    w.steps(1);
    EXPECT_TRUE(her.dialoguesNeedToBeSaid.empty());
    EXPECT_EQ(w.state(), AIState::TalkToPlayer);
    // 1 s of pause counted by the 0.02-s step, then the walk.
    w.steps(50);
    EXPECT_EQ(w.state(), AIState::TalkToPlayer);
    // Still talking after 51 steps in all and gone by 53, that is between 1.02 s and 1.06 s. The
    // margin of two steps absorbs the rounding of a timer counted in parts of 0.02.
    w.steps(2);
    EXPECT_EQ(w.state(), AIState::TakeToRoom);
    EXPECT_FLOAT_EQ(her.startingFollowTimer, 0.25f);
}

TEST(DarozurControllerPassiveTest, TalkGivesUpWhenHeStaysAwayFiveSeconds) {
    PassiveWorld w;
    w.narei.controller.GoToInfirmaryRoom();
    // He moves off after the help has begun, since the distance matters while she is talking.
    w.playerAt(8.0f);
    // 245 steps are 4.9 s, just short of the limit; the ten that follow bring it to 5.1 s.
    w.steps(245);
    EXPECT_EQ(w.state(), AIState::TalkToPlayer);
    w.steps(10);
    EXPECT_EQ(w.state(), AIState::PassiveMode);
}

// ---- following her lead ----

struct FollowCase {
    // One way of following her: where he stands and faces, how much follow-up time is left, and
    // what she does after the given steps.
    std::string name;
    float distance;
    bool facingHer;
    // Above zero means he was following a moment ago; zero means he has not begun to follow.
    float followUpTimer;
    bool hisRoomSearched;
    bool kitchen;
    int steps;
    AIState expected;
    // Compared only when she has stopped leading, so the 0.0 in the rows that expect TakeToRoom is
    // never looked at.
    float pause;  // timerToFollowTutorial after the steps
};

class DarozurControllerPassiveFollowTest : public ::testing::TestWithParam<FollowCase> {};

// Enters the walk directly instead of waiting out the talk, then lets one set of timers and
// distances decide between leading, waiting and giving up.
TEST_P(DarozurControllerPassiveFollowTest, SheLeadsWaitsOrGivesUpByHowHeFollows) {
    const FollowCase& c = GetParam();
    PassiveWorld w;
    DarozurController& her = w.narei.controller;
    w.classroom.roomSearched = c.hisRoomSearched;
    w.playerIn(&w.classroom);
    // The help is started through its own method so that the help type and the room are set as in
    // play; the type decides what giving up leads to.
    if (c.kitchen) {
        her.GoToKitchen();
    } else {
        her.GoToInfirmaryRoom();
    }
    // Written after the help call, which leaves her in TalkToPlayer.
    w.narei.mind.currentState = AIState::TakeToRoom;
    // Both kinds of help walk to the kitchen point, 15 m behind her, so the rows differ in the
    // help and not in the route.
    w.agent->setDestination(w.kitchen.roomPoint.get()->transform().position());
    her.followUpTimer = c.followUpTimer;
    // Minus one matches none of the expected pauses 0, 10 and 20, so a match below proves that
    // giving up wrote the timer. Even the row without a pause must set it to 0.
    her.timerToFollowTutorial = -1.0f;
    w.playerAt(c.distance, c.facingHer);
    w.steps(c.steps);
    EXPECT_EQ(w.state(), c.expected) << "state " << static_cast<int>(w.state());
    if (c.expected != AIState::TakeToRoom) {
        EXPECT_FLOAT_EQ(her.timerToFollowTutorial, c.pause);
    }
    // MoveToLocation alone does not say where she is going; this value marks the run as the one
    // for the knife.
    if (c.kitchen) {
        EXPECT_EQ(her.slowDownType, SlowDownType::TakeNewKnife);
    }
}

// The step counts bracket the limits. One second of follow-up plus five of waiting is 6 s: 295
// steps are 5.9 s and she still waits, 315 are 6.3 s and she has given up. The 40 steps of the far
// row are 0.8 s, inside its one second.
INSTANTIATE_TEST_SUITE_P(
    Cases, DarozurControllerPassiveFollowTest,
    ::testing::Values(
        // He follows within 6 m in her sight: she keeps leading.
        FollowCase{"SeenWithinSixKeepsLeading", 4.0f, true, 0.0f, true, false, 400, AIState::TakeToRoom, 0.0f},
        // Out of her sight: the 1 s of follow-up runs down, then 5 s of waiting with line 10, then she gives up.
        FollowCase{"UnseenStillWaitingAfterFiveSeconds", 8.0f, false, 1.0f, true, false, 295, AIState::TakeToRoom, 0.0f},
        FollowCase{"UnseenGivesUpAfterTheWait", 8.0f, false, 1.0f, true, false, 315, AIState::PassiveMode, 10.0f},
        // Beyond 10 m right after he was following: at once, with a 20-s pause...
        FollowCase{"FarGivesUpAtOnceWithPause", 12.0f, true, 1.0f, true, false, 1, AIState::PassiveMode, 20.0f},
        // ...or none while he stands in a room she has not searched.
        FollowCase{"FarInUnsearchedRoomNoPause", 12.0f, true, 1.0f, false, false, 1, AIState::PassiveMode, 0.0f},
        // Beyond 10 m with no follow-up yet: it grows for a second first.
        FollowCase{"FarWithoutFollowUpWaitsASecond", 12.0f, true, 0.0f, true, false, 40, AIState::TakeToRoom, 0.0f},
        // The kitchen's give-up is the knife run.
        FollowCase{"KitchenGivesUpToTheKnife", 12.0f, true, 1.0f, true, true, 1, AIState::MoveToLocation, 20.0f}),
    [](const ::testing::TestParamInfo<FollowCase>& info) { return info.param.name; });

// ---- the power help ----

struct PowerCase {
    // The state of the building and of her memory before she tries a switch, and what one step at
    // the switch makes of it.
    std::string name;
    bool powered;
    // Includes the classroom that PassiveWorld already marks as Normal, so 2 means one extra room.
    int normalRooms;
    bool powerLinesSaid;
    bool alreadyChecked;
    bool lightsOn;
    bool powerFails;
    AIState expected;
};

class DarozurControllerPassivePowerTest : public ::testing::TestWithParam<PowerCase> {};

// Sends her to a switch through RunFakeSwitchOffLights, puts her in front of it and takes a single
// step, which holds the whole decision.
TEST_P(DarozurControllerPassivePowerTest, SwitchTryLightsTheRoomOrThePowerFailsInHerHands) {
    const PowerCase& c = GetParam();
    PassiveWorld w;
    DarozurController& her = w.narei.controller;
    w.power.isPoweredOn = c.powered;
    // Starts at 1 because the classroom is the first Normal room; a count of 1 adds nothing.
    for (int i = 1; i < c.normalRooms; ++i) {
        AIRoom& extra = w.room("Extra" + std::to_string(i));
        extra.realNumType = RoomRealNumberType::Normal;
        w.rooms.rooms.push_back(&extra);
    }
    her.hasSpokenPowerRoomDialogues = c.powerLinesSaid;
    her.hasAlreadyCheckedPowerSwitch = c.alreadyChecked;
    LightSwitch& lights = w.tw.create("Lights").addComponent<LightSwitch>();
    engine::GameObject& switchObject = w.tw.create("Switch");
    switchObject.transform().setPosition({0.0f, 1.0f, 0.5f});
    // Two objects play a part: the spot is what she walks to and uses, the LightSwitch is the
    // light state behind it. The classroom must point at both.
    AIInteractibleObject& spot = switchObject.addComponent<AIInteractibleObject>();
    spot.lightSwitch = &lights;
    engine::GameObject& stand = w.tw.create("SwitchStand");
    spot.pointsOfInteraction.push_back(&stand);
    w.classroom.lightSwitch = &spot;
    w.classroom.lightSwitchobj = &lights;
    // Both of them are placed in the classroom, so the switch belongs to the room they are in.
    w.herIn(w.classroomTile);
    w.playerIn(&w.classroom);
    her.RunFakeSwitchOffLights(&spot);
    ASSERT_EQ(w.state(), AIState::TrySwitchingOnPower);
    // She is set down at the switch, so the one step below tries it instead of spending itself on
    // the walk.
    w.standAt({0.0f, 0.0f, 0.0f});
    // Set after the call above and just before the step, so the step is certain to read the values
    // of this row.
    lights.canSwitchOn = true;
    lights.isOn = c.lightsOn;
    w.steps(1);
    EXPECT_EQ(w.state(), c.expected) << "state " << static_cast<int>(w.state());
    EXPECT_EQ(w.puzzle.puzzleSolved, c.powerFails);
    // The flag is raised by a failure and is never lowered: it is true afterwards if the power
    // failed now or if it was true before.
    EXPECT_EQ(her.hasAlreadyCheckedPowerSwitch, c.powerFails || c.alreadyChecked);
    // Staying in the state is shared with doing nothing, so the light and the counter prove that
    // she really used the switch.
    if (c.expected == AIState::TrySwitchingOnPower) {
        EXPECT_TRUE(lights.isOn);
        EXPECT_EQ(w.keys.numberOfTimeSwitchLight, 1);
    }
}

// The third row is the failing one: two Normal rooms, lines unsaid, switch unchecked, room dark.
// Each other row changes one of these and so shows that the failure needs all four. Few rooms or
// lines already said give a plain switch; a known switch or a lit room sends her back to
// following.
INSTANTIATE_TEST_SUITE_P(
    Cases, DarozurControllerPassivePowerTest,
    ::testing::Values(PowerCase{"FewRoomsSwitchesTheLight", true, 1, false, false, false, false, AIState::TrySwitchingOnPower},
                      PowerCase{"LinesSaidSwitchesTheLight", true, 2, true, false, false, false, AIState::TrySwitchingOnPower},
                      PowerCase{"TwoRoomsLinesUnsaidPowerFails", true, 2, false, false, false, true, AIState::GetsPushedDown},
                      PowerCase{"KnownOffBackToFollowing", true, 2, false, true, false, false, AIState::PassiveMode},
                      PowerCase{"LitRoomBackToFollowing", true, 2, false, false, true, false, AIState::PassiveMode}),
    [](const ::testing::TestParamInfo<PowerCase>& info) { return info.param.name; });

// Kept as it stands: once the shield is open with the power still off, a guided walk turns on him.
TEST(DarozurControllerPassiveTest, WalkAfterTheShieldWasOpenedWithThePowerOffTurnsOnHim) {
    PassiveWorld w;
    DarozurController& her = w.narei.controller;
    // Both halves are needed for this case: the power off and the shield already opened.
    w.power.isPoweredOn = false;
    her.hasAlreadyOpenedBreakShield = true;
    // Started like any other help so that she has a room to lead him to; the turn then comes from
    // the walk and not from a missing goal.
    her.GoToInfirmaryRoom();
    w.narei.mind.currentState = AIState::TakeToRoom;
    w.agent->setDestination(w.infirmary.roomPoint.get()->transform().position());
    w.steps(1);
    EXPECT_EQ(w.state(), AIState::Attacking);
}

}  // namespace
