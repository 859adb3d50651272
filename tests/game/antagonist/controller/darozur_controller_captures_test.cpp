// Her standing strangle: the walk to his front spot, the ticks of the hold, mercy, her spell running out and his escape.
#include <gtest/gtest.h>

#include <string>

#include "darozur_controller_building_fixture.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/key_name_tag.hpp"

namespace {

using controller_test::ControllerWorld;

/// The player 2.5 m ahead of her, facing her, with his strangle spot 0.7 m in front of him.
struct StrangleWorld {
    // Must stay the first member, since the references below are bound to objects inside it.
    ControllerWorld w;
    DarozurController& her = w.narei.controller;
    PlayerController& you = w.you.controller;
    HealthManager& health = w.you.health;
    engine::GameObject& spot = w.tw.create("FrontSpotStrangle");

    StrangleWorld() {
        w.tw.step();  // the first frames: her mood's tuning and her brain's first state are in place
        w.you.root.transform().setPosition({0.0f, 0.0f, 2.5f});
        // Parented without keeping the world position, so the offset set next is relative to him
        // and the spot follows him when he moves or turns. With him facing her from z 2.5, it lies
        // at about z 1.8.
        spot.transform().setParent(&w.you.root.transform(), false);
        spot.transform().setLocalPosition({0.0f, 0.0f, 0.7f});
        you.frontSpotnew2 = &spot;
        you.controllable = true;
        // Long enough that her hostile spell does not run out during a hold of a second or so;
        // tests about its end lower it themselves.
        w.mood.timeSinceTurnedYangire = 60.0f;
        w.mood.mercyTokens = 0;
        health.Health = 100.0f;
        // The state a refused strangle is expected to leave in place.
        w.narei.mind.currentState = AIState::Attacking;
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i) w.tw.step();
    }

    /// Starts the strangle and runs until the hold has begun (he is held in the quick-time event).
    void startHold() {
        her.GoOnAndStrangleStanding();
        // A failed fatal check returns from this helper, not from the test that called it.
        ASSERT_EQ(w.narei.mind.currentState, AIState::StandingChoking);
        // At most 300 steps for her walk to the spot, so a walk that never arrives fails below
        // instead of looping for ever.
        for (int i = 0; i < 300 && !you.attacked; ++i) w.tw.step();
        ASSERT_TRUE(you.attacked) << "she reached his front spot and took hold";
    }
};

TEST(DarozurControllerCapturesTest, TheHoldTakesOnePointAndOneSecondOfHerSpellEveryTick) {
    StrangleWorld s;
    s.startHold();
    EXPECT_TRUE(s.her.inAction);
    EXPECT_FALSE(s.you.controllable);
    // Read after the hold has begun, so that the walk has no part in the difference.
    const float startHealth = s.health.Health;
    const float startSpell = s.w.mood.timeSinceTurnedYangire;
    s.steps(50);  // one second: ten ticks
    EXPECT_NEAR(startHealth - s.health.Health, 10.0f, 1.0f);
    // Compares the two losses with each other instead of with 10, so one tick more or less at the
    // edges of the second does not matter.
    EXPECT_NEAR(startSpell - s.w.mood.timeSinceTurnedYangire, startHealth - s.health.Health, 0.01f)
        << "each tick takes one point of health and one second of her hostile time";
}

TEST(DarozurControllerCapturesTest, APermanentlyHostileHoldKeepsHerSpell) {
    StrangleWorld s;
    s.w.mood.isPermYangire = true;
    // Less than one tick's worth, which would end an ordinary hold almost at once. Being
    // permanently hostile, she must keep exactly this value through a whole second.
    s.w.mood.timeSinceTurnedYangire = 0.5f;
    s.startHold();
    s.steps(50);
    EXPECT_FLOAT_EQ(s.w.mood.timeSinceTurnedYangire, 0.5f);
    EXPECT_TRUE(s.you.attacked) << "still held";
}

TEST(DarozurControllerCapturesTest, OutlastedHostileTimeMakesHerLetGoAndPushHimDown) {
    StrangleWorld s;
    s.w.mood.mercyTokens = 3;
    // The first tick takes a full second from this half second, and the next one finds nothing
    // left. Both still take their point, so his health goes from 100 to 98, although 25 steps have
    // time for about five ticks.
    s.w.mood.timeSinceTurnedYangire = 0.5f;
    s.startHold();
    s.steps(25);
    EXPECT_FALSE(s.you.attacked);
    EXPECT_FALSE(s.her.inAction);
    EXPECT_FALSE(s.w.you.tag.InAction());
    EXPECT_TRUE(s.you.controllable) << "he is free again";
    EXPECT_FLOAT_EQ(s.her.timeBeforeNextAttack, 2.0f);
    EXPECT_TRUE(s.w.agent->enabled());
    EXPECT_FLOAT_EQ(s.health.Health, 98.0f) << "two ticks: the second finds her spell over";
}

struct LethalTickCase {
    std::string name;
    // Mercy tokens she has when the lethal tick comes.
    int tokens;
    bool fallen;
    /// 0: killed (the kill takes over), 2: let go and kicked, 5: let go and waits for him to get up.
    float nextAttack;
};

class DarozurControllerLethalTickTest : public ::testing::TestWithParam<LethalTickCase> {};

TEST_P(DarozurControllerLethalTickTest, ALethalTickKillsWithoutTokensAndIsSparedWithThem) {
    StrangleWorld s;
    s.w.mood.mercyTokens = GetParam().tokens;
    s.you.fellDown = GetParam().fallen;
    // Two ticks bring him from 3 to 1. The third would leave 0, and there the tokens decide; at
    // ten ticks a second that comes well within the 25 steps.
    s.health.Health = 3.0f;
    s.startHold();
    s.steps(25);
    EXPECT_FLOAT_EQ(s.health.Health, 1.0f) << "the tick that would leave 0 is never dealt";
    EXPECT_FALSE(s.you.attacked);
    EXPECT_FALSE(s.her.inAction);
    EXPECT_FALSE(s.w.you.tag.InAction());
    EXPECT_TRUE(s.w.agent->enabled());
    EXPECT_FLOAT_EQ(s.her.timeBeforeNextAttack, GetParam().nextAttack);
}

// The cases differ in what follows the same tick. One token is enough to spare him, and whether he
// is already down chooses between the 2 s and the 5 s wait.
INSTANTIATE_TEST_SUITE_P(Mercy, DarozurControllerLethalTickTest,
                         ::testing::Values(LethalTickCase{"NoTokensKills", 0, false, 0.0f},
                                           LethalTickCase{"ATokenLetsGoAndKicks", 1, false, 2.0f},
                                           LethalTickCase{"ATokenWithHimDownWaits", 1, true, 5.0f}),
                         [](const ::testing::TestParamInfo<LethalTickCase>& info) { return info.param.name; });

TEST(DarozurControllerCapturesTest, WinningTheQuickTimeEventFreesHim) {
    StrangleWorld s;
    s.startHold();
    // Clearing this flag is how a won quick-time event shows itself to the hold, which must then
    // undo its own changes: her action, his tag, his controls and her agent.
    s.you.attacked = false;
    s.steps(10);
    EXPECT_FALSE(s.her.inAction);
    EXPECT_FALSE(s.w.you.tag.InAction());
    EXPECT_TRUE(s.you.controllable);
    EXPECT_FALSE(s.her.isSequenceRunning("stranglingStanding"));
    EXPECT_TRUE(s.w.agent->enabled());
}

TEST(DarozurControllerCapturesTest, AnUnreachableFrontSpotWhileHeFacesHerStartsNothing) {
    StrangleWorld s;
    s.spot.transform().setLocalPosition({0.0f, 0.0f, -40.0f});  // far off the floor
    // No frame is run afterwards, so the refusal has to come from this call itself.
    s.her.GoOnAndStrangleStanding();
    EXPECT_EQ(s.w.narei.mind.currentState, AIState::Attacking);
    EXPECT_FALSE(s.her.inAction);
    EXPECT_FALSE(s.her.isSequenceRunning("stranglingStanding"));
}

}  // namespace

// ---- the holds from behind and on the ground, the choke, the drag room and the lock ----

namespace {

using controller_test::BuildingWorld;

/// Her and the player in a classroom with a door and a light switch; she is hostile and knows him.
struct CaptureWorld : BuildingWorld {
    DarozurController& her = narei.controller;
    PlayerController& him = you.controller;
    // Dereferenced while the members are being built, so the base world must already have set up
    // the manager.
    ZEMT_GameManager& hub = *ZEMT_GameManager::instance;
    DoorAndKeyManager& keys = tw.create("Keys").addComponent<DoorAndKeyManager>();
    // Becomes the first entry in the classroom's door list, the one the drag room cases lock or
    // remove. It must precede the leaf reference, which reads it.
    AIInteractibleObject& classroomDoor = door(classroom, {0.0f, 0.0f, 6.0f});
    DynamicObject& leaf = *classroomDoor.dynamicObj;
    LightSwitch& lights = tw.create("Lights").addComponent<LightSwitch>();
    engine::GameObject& switchPoint = tw.create("SwitchPoint");
    engine::GameObject& dragPoint = tw.create("PointToDrag");

    CaptureWorld() {
        // Only her lock is wanted of the key manager, not its locked rooms of the level's set-up.
        keys.gameObject().setActive(false);
        DoorAndKeyManager::instance = &keys;
        hub.Player = &you.root;
        // The first frame runs before the fields below are written, so that start-up work cannot
        // overwrite them.
        tw.step();
        him.darozurController = &her;
        him.controllable = true;
        mood.nareiState = NareiState::Yangire;
        mood.timeSinceTurnedYangire = 60.0f;
        engine::GameObject& spot = tw.create("Switch");
        AIInteractibleObject& switchSpot = spot.addComponent<AIInteractibleObject>();
        switchSpot.lightSwitch = &lights;
        switchPoint.transform().setPosition({2.0f, 0.0f, 4.0f});
        switchSpot.pointsOfInteraction.push_back(&switchPoint);
        classroom.lightSwitch = &switchSpot;
        // Starts lit, so that switching it off can be seen.
        lights.isOn = true;
        dragPoint.transform().setPosition({0.0f, 0.0f, 2.0f});
        classroom.pointToDrag = &dragPoint.transform();
        playerIn(&classroom);
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i) tw.step();
    }
    /// Steps until `done` holds, at most `limit` steps; false when it never did.
    template <typename Done>
    bool stepUntil(Done done, int limit = 500) {
        for (int i = 0; i < limit && !done(); ++i) tw.step();
        // Asked once more after the loop, so that a condition met on the very last step still
        // counts. The condition should therefore have no side effects.
        return done();
    }
};

enum class Hold { Attempt, OnTheGround };

struct BackHoldCase {
    std::string name;
    Hold hold;
    /// Steps of 0.02 s after which he wins his struggle; -1 never.
    int freedAfter;
    bool kidnapped;
};

class DarozurControllerBackHoldTest : public ::testing::TestWithParam<BackHoldCase> {};

TEST_P(DarozurControllerBackHoldTest, SixChecksDecideTheKidnap) {
    CaptureWorld w;
    const BackHoldCase& c = GetParam();
    const int angerBefore = w.mood.angerLevel;
    const int kidnapsBefore = w.him.numberOfTimesKidnapped;
    // Both entries take him in the same way and are judged by the same checks; they differ in what
    // an early escape does.
    if (c.hold == Hold::Attempt) w.her.AtemptKidnapPlayer();
    else w.her.StranglingOnTheGround();
    ASSERT_TRUE(w.stepUntil([&] { return w.him.attacked; }, 60)) << "the hold takes him";
    EXPECT_FALSE(w.him.controllable);
    if (c.freedAfter >= 0) {
        w.steps(c.freedAfter);
        // Plays his won struggle, 40 steps or 0.8 s into the hold, by clearing the flag directly.
        w.him.attacked = false;
    }
    // The names must match those the controller starts its sequences under. With a wrong one the
    // wait below would end at once, since no such sequence is running.
    const std::string sequence = c.hold == Hold::Attempt ? "atemptKidnapPlayer" : "stranglingOnTheGround";
    ASSERT_TRUE(w.stepUntil([&] { return !w.her.isSequenceRunning(sequence); }, 400));
    EXPECT_FALSE(w.her.isChoking);
    if (c.kidnapped) {
        EXPECT_EQ(w.him.numberOfTimesKidnapped, kidnapsBefore + 1);
        EXPECT_TRUE(w.him.canBeKidnapped);
        EXPECT_FALSE(w.him.attacked) << "the sixth check ends his struggle";
        // The hold itself just marks him as ready to be kidnapped. Putting her in the attempt
        // state for one physics step shows that this mark is what leads on to the kidnap.
        w.activate(AIState::AtemptAtKidnap);
        w.physicsStep();
        EXPECT_EQ(w.narei.mind.currentState, AIState::KidnapSenpai);
    } else {
        EXPECT_EQ(w.him.numberOfTimesKidnapped, kidnapsBefore);
        EXPECT_EQ(w.narei.mind.currentState, AIState::FoundYou);
        EXPECT_NEAR(w.her.timeBeforeNextAttack, 5.0f, 0.5f);
        // A failed attempt costs him one level of her anger.
        EXPECT_EQ(w.mood.angerLevel, angerBefore + 1);
        EXPECT_TRUE(w.him.controllable) << "he is free again";
        EXPECT_FALSE(w.you.tag.FellDown());
        EXPECT_EQ(w.her.draggingRoom.get(), nullptr);
    }
}

// The same early escape after 40 steps frees him from the attempt but not from the strangle on the
// ground, which still ends in a kidnap.
INSTANTIATE_TEST_SUITE_P(Holds, DarozurControllerBackHoldTest,
                         ::testing::Values(BackHoldCase{"AttemptHeldThroughSixChecksKidnaps", Hold::Attempt, -1, true},
                                           BackHoldCase{"AttemptFreedEarlyLetsGo", Hold::Attempt, 40, false},
                                           BackHoldCase{"GroundStrangleFreedEarlyStillKidnaps", Hold::OnTheGround, 40, true}),
                         [](const ::testing::TestParamInfo<BackHoldCase>& info) { return info.param.name; });

struct ChokeStruggleCase {
    std::string name;
    DifficultyChosen difficulty;
    bool struggle;
};

class DarozurControllerChokeStruggleTest : public ::testing::TestWithParam<ChokeStruggleCase> {};

TEST_P(DarozurControllerChokeStruggleTest, HisStruggleIsAQuickTimeEventExceptOnHard) {
    CaptureWorld w;
    // Must come before the choke, which looks at the difficulty when it starts.
    w.difficulty(GetParam().difficulty);
    w.her.ChokePlayer();
    w.steps(2);
    EXPECT_TRUE(w.him.attacked);
    EXPECT_EQ(w.narei.mind.currentState, AIState::ChokePlayer);
    // The struggle runs as a sequence on the game manager, not on her controller, so it is looked
    // up there. He is held in either case.
    EXPECT_EQ(w.hub.isSequenceRunning("startQuickTimeEvents"), GetParam().struggle);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, DarozurControllerChokeStruggleTest,
                         ::testing::Values(ChokeStruggleCase{"NormalStruggles", DifficultyChosen::Normal, true},
                                           ChokeStruggleCase{"HardCannotStruggle", DifficultyChosen::Hard, false}),
                         [](const ::testing::TestParamInfo<ChokeStruggleCase>& info) { return info.param.name; });

TEST(DarozurControllerCapturesTest, AChokeWithHisKeyDroppedEndsWithHerTakingIt) {
    CaptureWorld w;
    engine::GameObject& key = w.tw.create("DroppedKey");
    // An arbitrary id, checked again below to show that she copies it from the key's tag.
    key.addComponent<KeyNameTag>().keyId = 4;
    w.him.lastDroppedKey = &key;
    w.her.ChokePlayer();
    ASSERT_TRUE(w.stepUntil([&] { return !w.her.isChoking; }, 400)) << "held through six checks";
    // Once the choke has been held to its end, the choke state's own frames deal with the key, so
    // she is put in that state before waiting for it to change.
    w.activate(AIState::ChokePlayer);
    ASSERT_TRUE(w.stepUntil([&] { return w.narei.mind.currentState != AIState::ChokePlayer; }, 200));
    EXPECT_EQ(w.narei.mind.currentState, AIState::YourKey);
    EXPECT_EQ(w.her.stolenKey.get(), &key);
    EXPECT_EQ(w.her.stolenKeyId, 4);
    EXPECT_FALSE(key.activeSelf()) << "the dropped key is in her hand now";
    EXPECT_EQ(w.him.lastDroppedKey.get(), nullptr);
}

TEST(DarozurControllerCapturesTest, AWalkPastFiveSecondsAfterTheChokeRespawnsHerSearching) {
    CaptureWorld w;
    w.activate(AIState::ChokePlayer);
    // Marks the choke as finished, so that just the walk and its time limit are under test.
    w.her.isChoking = false;
    // Slow on purpose: at 0.5 m/s she covers about 2 m in the 200 steps, far too little to reach
    // the distant corner. The walk can then end through the time limit alone.
    w.her.playerAgent->setSpeed(0.5f);
    w.her.playerAgent->setDestination({-18.0f, 0.0f, -18.0f});
    w.steps(200);
    EXPECT_EQ(w.narei.mind.currentState, AIState::ChokePlayer) << "four seconds on the way";
    // 100 further steps reach up to 6 s, so the five-second limit falls between this wait and the
    // check at four seconds.
    ASSERT_TRUE(w.stepUntil([&] { return w.narei.mind.currentState != AIState::ChokePlayer; }, 100));
    EXPECT_EQ(w.narei.mind.currentState, AIState::Searching);
    EXPECT_FLOAT_EQ(w.her.kidnapExpireTimer, 0.0f);
}

TEST(DarozurControllerCapturesTest, TheLockShutsAndDarkensTheRoomOnceAndJamsItTwoSecondsLater) {
    CaptureWorld w;
    w.leaf.isOpened = true;
    w.activate(AIState::LockRoomAndCount);
    w.her.draggingRoom = &w.classroom;
    // She already stands at the switch, so the arrival comes at once and the two seconds can be
    // counted from the first steps.
    w.standAt(w.switchPoint.transform().position());
    w.her.GoLockRoomAndCount();
    EXPECT_EQ(w.narei.mind.currentState, AIState::LockRoomAndCount);
    w.steps(3);
    EXPECT_FALSE(w.lights.isOn) << "switched off on the first arrived step";
    // Lit again by the test: if the lock step switched it off a second time, the check after the
    // next 40 steps would find it dark.
    w.lights.isOn = true;
    w.steps(40);
    EXPECT_TRUE(w.lights.isOn) << "and never again";
    EXPECT_FALSE(w.classroom.isLockedRoom);
    int more = 0;
    // 43 steps, 0.86 s, have passed by now, so about 57 more are expected: 100 steps in all make
    // the 2 s checked below.
    for (; more < 100 && !w.classroom.isLockedRoom; ++more) w.steps(1);
    EXPECT_TRUE(w.classroom.isLockedRoom);
    EXPECT_NEAR(w.seconds(3 + 40 + more), 2.0f, 0.05f) << "jammed two seconds after the first arrived step";
    EXPECT_EQ(w.leaf.useType, Type_Use::Jammed);
    EXPECT_EQ(w.narei.mind.currentState, AIState::CountingTen) << "hostile, she counts";
}

TEST(DarozurControllerCapturesTest, ARoomWithoutASwitchIsLockedWhereSheStands) {
    CaptureWorld w;
    w.classroom.lightSwitch = nullptr;
    // Both links from the room to its switch are cut. The lamp object itself remains, so the test
    // can still see that nobody turned it off.
    w.classroom.lightSwitchobj = nullptr;
    w.activate(AIState::LockRoomAndCount);
    w.her.draggingRoom = &w.classroom;
    const engine::Vector3 here = w.narei.root.transform().position();
    w.her.GoLockRoomAndCount();
    w.steps(3);
    // She must not walk anywhere: with no switch to go to, her own position counts as the place to
    // lock from.
    EXPECT_LT(engine::Vector3::distance(w.narei.root.transform().position(), here), 0.1f);
    EXPECT_TRUE(w.lights.isOn) << "the light step is skipped";
    ASSERT_TRUE(w.stepUntil([&] { return w.classroom.isLockedRoom; }, 150));
}

struct DragRoomCase {
    std::string name;
    bool firstDoor;
    bool locked;
    AIState next;
};

class DarozurControllerDragRoomTest : public ::testing::TestWithParam<DragRoomCase> {};

TEST_P(DarozurControllerDragRoomTest, SettledOnHisBackSheChokesOnlyForARoomWithAnOpenFirstDoor) {
    CaptureWorld w;
    const DragRoomCase& c = GetParam();
    // Empties the room's list and leaves the door object alive, so writing to its leaf on the next
    // line is still valid.
    if (!c.firstDoor) w.classroom.door.clear();
    w.leaf.isLocked = c.locked;
    w.activate(AIState::RideOnTheBack);
    w.you.tag.BeingRide(true);
    // Sets the slide onto his back as complete, so that the single physics step below can already
    // decide about the room.
    w.her.lerpingToPos = 1.0f;
    w.her.scareTimer = 20.0f;
    // No cooldown is left, so the door of the room is what tells the cases apart.
    w.mood.hideAndSeekCoolDown = 0.0f;
    w.physicsStep();
    EXPECT_EQ(w.narei.mind.currentState, c.next);
    // A room is remembered in the case that goes on to the choke; when none qualifies she stays on
    // his back with no room set.
    EXPECT_EQ(w.her.draggingRoom.get() != nullptr, c.next == AIState::ChokePlayer);
}

// An unlocked first door is required: locking it rules the room out, and so does having no door at
// all.
INSTANTIATE_TEST_SUITE_P(Rooms, DarozurControllerDragRoomTest,
                         ::testing::Values(DragRoomCase{"OpenFirstDoorIsChosen", true, false, AIState::ChokePlayer},
                                           DragRoomCase{"LockedFirstDoorIsNot", true, true, AIState::RideOnTheBack},
                                           DragRoomCase{"NoFirstDoorIsNeverChosen", false, false, AIState::RideOnTheBack}),
                         [](const ::testing::TestParamInfo<DragRoomCase>& info) { return info.param.name; });

}  // namespace
