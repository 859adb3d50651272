/*
 * Steps a small game world frame by frame to check when the "Use" and "Pickup" buttons act on
 * whatever the player is aiming at. A test builds its target and the player's state, starts the
 * world, presses a button and then compares the hold's progress, the fill image and the messages
 * the target received. Timed holds are mostly sampled just before and just after the expected
 * moment, so both an early and a late act fail. The case structs carry a builder and often a check
 * as lambdas, so one test body serves many targets. The map behind keyRefs() is the one piece of
 * state here that outlives a single test's world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/antagonist/mind/multi_npc_director.hpp"
#include "game/characters/npc_manager.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/input_controller.hpp"
#include "game/world/key_name_tag.hpp"
#include "tests/game/items/interact_fixture.hpp"

using namespace interact_test;
using Strings = std::vector<std::string>;

namespace {

/// A key to take: "exitKey" or "pocketkey", with its item record and tag.
/// A taken key is removed at the end of its frame: it is checked through a Ref kept when it was
/// made, never touched after it is gone.
std::map<const engine::GameObject*, engine::Ref<engine::GameObject>>& keyRefs() {
    // The map lives for the whole test run and is keyed by address, so entries of finished worlds
    // stay in it. Such an address serves for lookup and must not be dereferenced.
    static std::map<const engine::GameObject*, engine::Ref<engine::GameObject>> refs;
    return refs;
}

// The name matters to the timing: "exitKey" needs about five seconds of holding, while "pocketkey"
// is gone within 0.3 s. The tag's id 10 is also what the sister's stolenKeyId is set to in the
// good ending test, so change both together.
engine::GameObject& keyAhead(InteractWorld& w, const std::string& name, float distance = 1.0f) {
    engine::GameObject& key = w.ahead(name, distance);
    // Plain assignment through operator[] replaces an older entry, which matters when a new key
    // happens to get the address of one from an earlier world.
    keyRefs()[&key] = engine::Ref<engine::GameObject>(&key);
    InventoryItem& item = key.addComponent<InventoryItem>();
    item.InventoryID = items_test::Key;
    item.disableType = InventoryItem::DisableType::Destroy;
    key.addComponent<KeyNameTag>().keyId = 10;
    return key;
}

// Demands three things at once: the object is gone or about to go, the player's hand flag is set,
// and the inventory holds the item. The reference may already dangle, so for a recorded key just
// its address is used and the Ref tells whether it still exists.
bool taken(InteractWorld& w, const engine::GameObject& key) {
    const auto ref = keyRefs().find(&key);
    const engine::GameObject* alive = ref != keyRefs().end() ? ref->second.get() : &key;
    // The null test must stay first: it short-circuits before isDestroyPending() would be called
    // on a removed object.
    return (alive == nullptr || alive->isDestroyPending()) && w.pc->hasKeyInHand &&
           w.inventory.CheckItemIDInventory(items_test::Key);
}

// -- "Use" holds --

struct UseHoldCase {
    const char* label;
    /// Builds the target; returns it.
    std::function<engine::GameObject&(InteractWorld&)> build;
    /// Frames the button is held before the target must still be untouched, and by which it is used.
    int framesBefore;
    // Counted from the press, like framesBefore, and not from the early check.
    int framesBy;
    /// Whether the target was used.
    std::function<bool(InteractWorld&, engine::GameObject&)> used;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type. Without it a failing case would be printed as raw bytes instead of its label.
void PrintTo(const UseHoldCase& c, std::ostream* os) { *os << c.label; }

class InteractUseHoldTest : public ::testing::TestWithParam<UseHoldCase> {};

// Looks at the hold twice: part way, where the fill must show but nothing may have happened, and
// at the end, where the act must have reset the flag, the counter and the fill. The button is not
// released in between, so that reset comes from the act itself.
TEST_P(InteractUseHoldTest, UsesTheTargetWhenTheHoldIsFull) {
    const UseHoldCase& c = GetParam();
    InteractWorld w;
    engine::GameObject& target = c.build(w);
    w.startAndPress("Use");
    // Zero means there is no waiting time to look at, because the target may be used on the very
    // first held frame.
    if (c.framesBefore > 0) {
        w.tw.step(c.framesBefore);
        EXPECT_FALSE(c.used(w, target)) << "too early";
        EXPECT_TRUE(w.interact->isPressed);
        EXPECT_GT(w.useFill->fillAmount(), 0.0f);
    }
    // Both counts start at the press, so only the difference is left to run. The door has had
    // frames(0.22f) by now and gets the rest up to frames(0.27f); a plain object gets 1 - 0 = 1
    // frame.
    w.tw.step(c.framesBy - c.framesBefore);
    EXPECT_TRUE(c.used(w, target)) << w.tw.logText();
    EXPECT_FALSE(w.interact->isPressed);
    EXPECT_EQ(w.interact->loadValue, 0.0f);
    EXPECT_EQ(w.useFill->fillAmount(), 0.0f);
}

// Compares the whole list, so a second "UseObject" or any other message fails the case just as a
// missing one does.
bool usedOnce(InteractWorld& w, engine::GameObject& g) { return w.received(g) == Strings{"UseObject"}; }

// The last argument turns each label into the test's name. GoogleTest wants those names unique
// within the suite and free of spaces and punctuation, hence the run-together labels.
INSTANTIATE_TEST_SUITE_P(
    Targets, InteractUseHoldTest,
    ::testing::Values(
        UseHoldCase{"PlainObjectOnTheFirstHeldFrame",
                    [](InteractWorld& w) -> engine::GameObject& {
                        engine::GameObject& g = w.ahead("Radio", 1.5f);
                        g.addComponent<MessageRecorder>();
                        return g;
                    },
                    0, 1, usedOnce},
        UseHoldCase{"DoorAfterAQuarterSecond", [](InteractWorld& w) -> engine::GameObject& { return w.door().gameObject(); },
                    InteractWorld::frames(0.22f), InteractWorld::frames(0.27f), usedOnce},
        UseHoldCase{"SwitchSpotWithoutDoorMechanicsAtOnce",
                    [](InteractWorld& w) -> engine::GameObject& {
                        engine::GameObject& g = w.ahead("powerswitch", 1.5f);
                        // A door carries this component too, yet here the use is expected after
                        // one frame. The component by itself must therefore not bring in the
                        // door's quarter-second wait.
                        g.addComponent<AIInteractibleObject>();
                        g.addComponent<MessageRecorder>();
                        return g;
                    },
                    0, 1, usedOnce},
        UseHoldCase{"ExitKeyAfterFiveSeconds",
                    [](InteractWorld& w) -> engine::GameObject& { return keyAhead(w, "exitKey"); },
                    InteractWorld::frames(4.9f), InteractWorld::frames(5.05f),
                    [](InteractWorld& w, engine::GameObject& key) { return taken(w, key); }}),
    [](const auto& info) { return std::string(info.param.label); });

// -- the bound keys --

/// A target to aim at, the key the input map binds to the button that acts on it, how long it is held
/// and what must have happened by then.
struct BoundKeyCase {
    const char* label;
    engine::KeyCode key;
    std::function<engine::GameObject&(InteractWorld&)> build;
    // Chosen a little above the wait of the act: 0.3 for the door's quarter second and 1.05 for
    // the one-second jam.
    float seconds;
    std::function<bool(InteractWorld&, engine::GameObject&)> done;
};

void PrintTo(const BoundKeyCase& c, std::ostream* os) { *os << c.label; }

class InteractBoundKeyTest : public ::testing::TestWithParam<BoundKeyCase> {};

// A desktop player holds the keys the input map binds to "Use" and "Pickup" where a touch player
// holds the rig's buttons.
TEST_P(InteractBoundKeyTest, AHeldBoundKeyActsThroughTheRayAsTheTouchButtonDoes) {
    const BoundKeyCase& c = GetParam();
    InteractWorld w;
    InputController& inputs = w.tw.create("Inputs").addComponent<InputController>();
    inputs.InputsList = {{"Use", engine::KeyCode::F, nullptr}, {"Pickup", engine::KeyCode::Mouse0, nullptr}};
    // Hooked up before the world starts, so the bindings are in place when the key goes down.
    w.registry->m_InputController = &inputs;
    engine::GameObject& target = c.build(w);
    w.start();
    // One frame lets the ray settle on the target before the key goes down.
    w.tw.step(1);
    engine::InputFeed::keyDown(c.key);
    w.tw.step(InteractWorld::frames(c.seconds));
    EXPECT_TRUE(c.done(w, target)) << w.tw.logText();
    // The key is never let go in this test, so a cleared flag can only come from the act having
    // finished.
    EXPECT_FALSE(w.interact->isPressed) << "the hold ended with the act";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, InteractBoundKeyTest,
    ::testing::Values(
        BoundKeyCase{"UseTakesTheKeyAhead", engine::KeyCode::F,
                     [](InteractWorld& w) -> engine::GameObject& { return keyAhead(w, "pocketkey"); }, 0.3f,
                     [](InteractWorld& w, engine::GameObject& key) { return taken(w, key); }},
        BoundKeyCase{"UseOpensTheDoorAfterAQuarterSecond", engine::KeyCode::F,
                     [](InteractWorld& w) -> engine::GameObject& { return w.door().gameObject(); }, 0.3f, usedOnce},
        BoundKeyCase{"PickupJamsTheDoorAfterASecondInARoom", engine::KeyCode::Mouse0,
                     [](InteractWorld& w) -> engine::GameObject& {
                         // The jam hold needs a current room. Without one its counter stays at
                         // zero however long the button is down.
                         w.pc->currentRoom = w.room;
                         return w.door().gameObject();
                     },
                     1.05f,
                     [](InteractWorld& w, engine::GameObject& door) {
                         return w.received(door) == Strings{"LockAndUnlockObject"};
                     }}),
    [](const auto& info) { return std::string(info.param.label); });

// Lets go at 0.15 s of the door's quarter second. The fill is then about 0.15 / 0.25 = 0.6, which
// is why 0.5 is a fitting lower bound. The 30 frames after the release show that no delayed use
// follows.
TEST(InteractManagerButtonsTest, ReleasingEarlyResetsTheFillAndUsesNothing) {
    InteractWorld w;
    DynamicObject& door = w.door();
    w.startAndPress("Use");
    w.tw.step(InteractWorld::frames(0.15f));
    EXPECT_GT(w.useFill->fillAmount(), 0.5f);
    w.release("Use");
    w.tw.step(1);
    EXPECT_FALSE(w.interact->isPressed);
    EXPECT_EQ(w.interact->loadValue, 0.0f);
    EXPECT_EQ(w.useFill->fillAmount(), 0.0f);
    w.tw.step(30);
    EXPECT_TRUE(w.received(door.gameObject()).empty());
}

// Each pass gets a fresh world, so the broken door's state cannot leak into the jammed one. The 30
// frames outlast the one frame a plain object would need, and still no hold may begin.
TEST(InteractManagerButtonsTest, ABrokenOrJammedDoorStartsNoUseHold) {
    for (bool broken : {true, false}) {
        InteractWorld w;
        DynamicObject& door = w.door();
        if (broken) door.isBroken = true;
        else door.useType = Type_Use::Jammed;
        w.startAndPress("Use");
        w.tw.step(30);
        EXPECT_FALSE(w.interact->isPressed) << (broken ? "broken" : "jammed");
        EXPECT_TRUE(w.received(door.gameObject()).empty());
    }
}

TEST(InteractManagerButtonsTest, TheUseHoldNeedsAPlayerWhoCanAct) {
    InteractWorld w;
    DynamicObject& door = w.door();
    // Both values are set before the press, so the hold is refused from the start rather than
    // broken off half way.
    w.pc->isDrugged = true;
    w.pc->timeBeforeSleep = 3.0f;
    w.startAndPress("Use");
    w.tw.step(30);
    EXPECT_FALSE(w.interact->isPressed);
    EXPECT_TRUE(w.received(door.gameObject()).empty());
}

TEST(InteractManagerButtonsTest, LookingAwayCancelsTheHoldAndItsFill) {
    InteractWorld w;
    DynamicObject& door = w.door();
    w.startAndPress("Use");
    w.tw.step(InteractWorld::frames(0.1f));
    ASSERT_GT(w.useFill->fillAmount(), 0.0f);
    // Moves the door five metres up instead of turning the player, which takes it out of the ray
    // while the button stays down.
    door.transform().setPosition({0.0f, 5.0f, 1.5f});
    w.tw.step(1);
    EXPECT_FALSE(w.interact->isPressed);
    EXPECT_EQ(w.interact->loadValue, 0.0f);
    EXPECT_EQ(w.useFill->fillAmount(), 0.0f) << "no fill left standing";
    // The door returns with the button still down. A hold has to begin with a new press, so being
    // held over a target must not start one.
    door.transform().setPosition({0.0f, 0.0f, 1.5f});
    w.tw.step(30);
    EXPECT_TRUE(w.received(door.gameObject()).empty()) << "the button was never pressed again";
}

// "Use" has run for 0.1 s when "Pickup" joins it, and both stay down for 1.5 s. That is longer
// than the quarter second of the use and the full second of the jam, so either would have fired if
// its hold had gone on. After "Pickup" is released, "Use" is still down but must not resume.
TEST(InteractManagerButtonsTest, TheTwoHoldsNeverRunTogether) {
    InteractWorld w;
    DynamicObject& door = w.door();
    w.pc->currentRoom = w.room;
    w.startAndPress("Use");
    w.tw.step(InteractWorld::frames(0.1f));
    w.press("Pickup");
    w.tw.step(InteractWorld::frames(1.5f));
    EXPECT_TRUE(w.received(door.gameObject()).empty()) << "neither the use nor the jam";
    w.release("Pickup");
    w.tw.step(1);
    EXPECT_FALSE(w.interact->isPressed) << "letting go of Pickup ends the hold";
    w.tw.step(30);
    EXPECT_TRUE(w.received(door.gameObject()).empty());
}

// -- "Pickup" holds on doors --

TEST(InteractManagerButtonsTest, HoldingPickupASecondInsideARoomJamsTheDoor) {
    InteractWorld w;
    DynamicObject& door = w.door();
    w.pc->currentRoom = w.room;
    w.startAndPress("Pickup");
    // Samples at 0.95 s and then at 0.95 + 0.1 = 1.05 s, either side of the one-second mark. At
    // the first sample the fill stands near 0.95, hence the bound of 0.9.
    w.tw.step(InteractWorld::frames(0.95f));
    EXPECT_TRUE(w.received(door.gameObject()).empty());
    EXPECT_GT(w.pickupFill->fillAmount(), 0.9f);
    w.tw.step(InteractWorld::frames(0.1f));
    EXPECT_EQ(w.received(door.gameObject()), Strings{"LockAndUnlockObject"});
    EXPECT_FALSE(w.interact->isPressed);
    EXPECT_EQ(w.pickupFill->fillAmount(), 0.0f);
}

// The same door and button as in the jam test, but with no current room. After 1.5 s the counter
// is still exactly zero, so time is not being saved up for when he enters one.
TEST(InteractManagerButtonsTest, OutsideAnyRoomThePickupHoldCountsNothing) {
    InteractWorld w;
    DynamicObject& door = w.door();
    w.startAndPress("Pickup");
    w.tw.step(InteractWorld::frames(1.5f));
    EXPECT_EQ(w.interact->loadValue, 0.0f);
    EXPECT_TRUE(w.received(door.gameObject()).empty());
}

TEST(InteractManagerButtonsTest, OpeningTheDoorCancelsTheJam) {
    InteractWorld w;
    DynamicObject& door = w.door();
    w.pc->currentRoom = w.room;
    w.startAndPress("Pickup");
    w.tw.step(InteractWorld::frames(0.5f));
    // Changes the door half way through the hold. Another full second follows with the button
    // down, 1.5 s in all, so a counter that had merely paused or carried on would send the jam
    // message.
    door.isReallyClosed = false;
    w.tw.step(1);
    EXPECT_FALSE(w.interact->isPressed);
    EXPECT_EQ(w.interact->loadValue, 0.0f);
    w.tw.step(InteractWorld::frames(1.0f));
    EXPECT_TRUE(w.received(door.gameObject()).empty());
}

TEST(InteractManagerButtonsTest, AJammedDoorSheHoldsIsKickedOncePerHold) {
    InteractWorld w;
    DynamicObject& door = w.door();
    door.useType = Type_Use::Jammed;
    w.pc->currentRoom = w.room;
    Narei her = w.narei(AIState::HoldTheDoor, 10.0f);
    w.start();
    w.tw.step(1);
    // Stops the test here if the kick was not offered; the later checks would otherwise fail for a
    // misleading reason.
    ASSERT_TRUE(w.interact->canKickDoor);
    w.press("Pickup");
    w.tw.step(InteractWorld::frames(1.05f));
    EXPECT_EQ(w.pc->currentDoorToBash.get(), door.gameObject().getComponent<AIInteractibleObject>());
    EXPECT_FALSE(w.interact->isPressed);
    // The button has now been down for 1.05 + 1.5 = 2.55 s, time enough for a second kick if a
    // finished hold could start over without a new press.
    w.tw.step(InteractWorld::frames(1.5f));
    EXPECT_EQ(her.body->numberOfTimeHoldedDoorKicked, 1) << "held on, but kicked once";
    EXPECT_TRUE(w.received(door.gameObject()).empty()) << "a kick is no jam toggle";
}

// -- "Pickup" at the antagonist and the other characters --

struct PressCase {
    const char* label;
    AIState state;
    // Decides between two outcomes for the same tired state: 0 gets her pushed, while 1 leaves her
    // standing.
    int missedAttacks;
    bool bookInHand;
    /// Her pushed-down flag and the player's book afterwards.
    bool pushed;
    bool bookAfter;
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.label; }

class InteractPressAtNareiTest : public ::testing::TestWithParam<PressCase> {};

// The same tap is sent in every case, so differing results come from her state, her missed attacks
// and the book. The push prompt must be up in all of them first, which shows that the prompt alone
// does not mean she will be pushed.
TEST_P(InteractPressAtNareiTest, ActsByHerState) {
    const PressCase& c = GetParam();
    InteractWorld w;
    Narei her = w.narei(c.state);
    her.body->numberOfTimeAttackMissed = c.missedAttacks;
    w.pc->hasBookInHand = c.bookInHand;
    w.start();
    w.tw.step(1);
    ASSERT_TRUE(w.interact->canPushEnemy);
    // A tap rather than a hold: these acts answer to the press itself, and two frames are enough
    // to see the result.
    engine::InputFeed::tapButton("Pickup");
    w.tw.step(2);
    EXPECT_EQ(her.body->isPushedDown, c.pushed);
    EXPECT_EQ(w.pc->hasBookInHand, c.bookAfter);
}

// In the LetsPlayRPS case the book starts in hand, and the one tap clears it while isPushedDown
// stays false. Dropping the book therefore uses up the press.
INSTANTIATE_TEST_SUITE_P(
    States, InteractPressAtNareiTest,
    ::testing::Values(PressCase{"TiredNeverMissedIsPushed", AIState::TiredNarei, 0, false, true, false},
                      PressCase{"TiredAfterAMissIsCalmedNotPushed", AIState::TiredNarei, 1, false, false, false},
                      PressCase{"ReadyToPlayDropsTheBookFirst", AIState::LetsPlayRPS, 0, true, false, false},
                      PressCase{"PassiveIsPushed", AIState::PassiveMode, 0, false, true, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(InteractManagerButtonsTest, WithoutAnAntagonistThePickupPressDoesNothing) {
    InteractWorld w;
    w.start();
    w.interact->canPushEnemy = true;  // a prompt left over from a body that is gone
    engine::InputFeed::tapButton("Pickup");
    w.tw.step(2);
    EXPECT_FALSE(w.interact->isPressed);
    // A missing body must be tolerated quietly, so a logged error counts as a failure even if
    // nothing else changed.
    EXPECT_EQ(w.tw.logCount(engine::LogLevel::Error), 0) << w.tw.logText();
}

// The player carries both the heart and the meat, so the tap has two possible meanings. The spot
// at z = 1 settles which one ran: the player's z becomes exactly 1 when he is put there for the
// heart.
TEST(InteractManagerButtonsTest, PickupFeedsTheUndeadGirlHerHeartFirst) {
    InteractWorld w;
    Character girl = w.character(NPCCharacter::ZombieNarei, NPCAIState::FollowPlayer);
    girl.npc->hasNoHeart = true;
    engine::GameObject& spot = w.tw.create("FrontSpot");
    spot.transform().setPosition({0.0f, 0.0f, 1.0f});
    girl.npc->frontSpotForPlayer = &spot.transform();
    w.pc->hasHeartInHand = true;
    w.pc->hasMeatInHand = true;
    w.start();
    w.tw.step(1);
    ASSERT_EQ(w.interact->RaycastNPC.get(), girl.npc);
    engine::InputFeed::tapButton("Pickup");
    w.tw.step(1);
    EXPECT_EQ(w.pc->currentlyInteractedNPC.get(), girl.npc);
    EXPECT_EQ(w.player->transform().position().z, 1.0f) << "the heart's spot, not the meat's";
}

// Both characters show the same "L15" prompt, but the shoving sequence is expected for Duz alone.
// The identity rotation turns their backs to the player, which the prompt depends on.
TEST(InteractManagerButtonsTest, OnlyDuzIsShovedThoughAnyUnseenEvilCharacterIsOffered) {
    for (NPCCharacter who : {NPCCharacter::Duz, NPCCharacter::EvilZuzid}) {
        InteractWorld w;
        Character c = w.character(who, NPCAIState::Searching);
        c.object->transform().setRotation(engine::Quaternion::identity());
        w.start();
        w.tw.step(1);
        ASSERT_EQ(w.row(2), "L15");
        engine::InputFeed::tapButton("Pickup");
        w.tw.step(1);
        EXPECT_EQ(w.pc->isSequenceRunning("shovingToAttract"), who == NPCCharacter::Duz);
    }
}

// -- keys: the exit key's guard and the pocket key --

TEST(InteractManagerButtonsTest, AFreeGuardNoticesTheExitKeyAndStopsTheHold) {
    InteractWorld w;
    engine::GameObject& key = keyAhead(w, "exitKey");
    NPCManager& manager = w.tw.create("NPCManager").addComponent<NPCManager>();
    NPCManager::instance = &manager;
    NPCController& first = w.tw.create("Zazive").addComponent<NPCController>();
    NPCController& duz = w.tw.create("Duz").addComponent<NPCController>();
    // Duz is the second entry here and in the next test; keep that order when adding characters.
    manager.npcs = {&first, &duz};
    w.startAndPress("Use");
    w.tw.step(InteractWorld::frames(1.0f));
    EXPECT_FALSE(w.interact->isPressed);
    EXPECT_EQ(duz.relaxTimer, 30.0f);
    EXPECT_EQ(duz.currentTarget.get(), w.playerTag);
    // The button stays down for 1 + 5 = 6 s in all, past the five seconds the key needs. The hold
    // the guard stopped must not pick up again by itself.
    w.tw.step(InteractWorld::frames(5.0f));
    EXPECT_FALSE(taken(w, key));
}

// Runs the same scene twice with one flag changed: first isActive is false, then isDead is true.
// Either is enough to take the guard out of it, so the full 5.05 s hold succeeds and he never
// gains a target.
TEST(InteractManagerButtonsTest, AGuardOutOfPlayOrDeadLetsTheExitKeyBeTaken) {
    for (bool dead : {false, true}) {
        InteractWorld w;
        engine::GameObject& key = keyAhead(w, "exitKey");
        NPCManager& manager = w.tw.create("NPCManager").addComponent<NPCManager>();
        NPCManager::instance = &manager;
        NPCController& duz = w.tw.create("Duz").addComponent<NPCController>();
        if (dead) duz.isDead = true;
        else duz.isActive = false;
        manager.npcs = {&w.tw.create("Zazive").addComponent<NPCController>(), &duz};
        w.startAndPress("Use");
        w.tw.step(InteractWorld::frames(5.05f));
        EXPECT_TRUE(taken(w, key)) << (dead ? "dead" : "out of play");
        EXPECT_EQ(duz.currentTarget.get(), nullptr);
    }
}

struct PocketKeyCase {
    const char* label;
    // Left empty, no GameData object is created at all, which is a different case from any chosen
    // difficulty.
    std::optional<DifficultyChosen> difficulty;
    bool seen;
    bool taken;
};

void PrintTo(const PocketKeyCase& c, std::ostream* os) { *os << c.label; }

class InteractPocketKeyTest : public ::testing::TestWithParam<PocketKeyCase> {};

TEST_P(InteractPocketKeyTest, IsTakenUnlessSheSeesItOnRovedovOrHard) {
    const PocketKeyCase& c = GetParam();
    InteractWorld w;
    if (c.difficulty) w.tw.create("GameData").addComponent<GameData>().difficultyChosen = *c.difficulty;
    engine::GameObject& key = keyAhead(w, "pocketkey");
    Narei her = w.narei(AIState::Searching, 3.0f);
    // She faces the player as built, so only the unseen case needs turning. Identity points her
    // the same way he looks, with her back to him.
    if (!c.seen) her.object->transform().setRotation(engine::Quaternion::identity());
    w.startAndPress("Use");
    w.tw.step(InteractWorld::frames(0.3f));
    EXPECT_EQ(taken(w, key), c.taken) << w.tw.logText();
    // Holds for both outcomes: whether the key is taken or refused, the press is used up.
    EXPECT_FALSE(w.interact->isPressed);
}

// The key stays only when both conditions meet: she sees him, and the difficulty is Rovedov or
// Hard. Hard appears with and without her looking, and Normal with her looking, so neither
// condition is enough alone.
INSTANTIATE_TEST_SUITE_P(
    Difficulties, InteractPocketKeyTest,
    ::testing::Values(PocketKeyCase{"SeenOnRovedovStays", DifficultyChosen::Rovedov, true, false},
                      PocketKeyCase{"SeenOnHardStays", DifficultyChosen::Hard, true, false},
                      PocketKeyCase{"SeenOnNormalIsTaken", DifficultyChosen::Normal, true, true},
                      PocketKeyCase{"UnseenOnHardIsTaken", DifficultyChosen::Hard, false, true},
                      PocketKeyCase{"SeenWithoutGameDataIsTaken", std::nullopt, true, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(InteractManagerButtonsTest, HerFakeOfferTeasesTheKeyAgainInsteadOfGivingIt) {
    InteractWorld w;
    engine::GameObject& key = keyAhead(w, "pocketkey");
    Narei her = w.narei(AIState::FakeOfferKey, 3.0f);
    DarozurFacialControl& face = her.object->addComponent<DarozurFacialControl>();
    // The face has to be linked to her body by hand, since the test reads the fake offer's effect
    // from its voice delay.
    her.body->facial = &face;
    w.startAndPress("Use");
    w.tw.step(InteractWorld::frames(0.2f));
    // set to 5 s by the fake offer, and counted down by her face since
    EXPECT_GT(face.delayBetweenNextVoice, 4.8f);
    // The delay starts at 5 s some time after the press and 0.2 s have been stepped, so it has to
    // lie above 5 - 0.2 = 4.8. The upper bound rules out a larger starting value.
    EXPECT_LE(face.delayBetweenNextVoice, 5.0f);
    EXPECT_FALSE(w.interact->isPressed);
    EXPECT_EQ(w.interact->loadValue, 0.0f);
    w.tw.step(InteractWorld::frames(0.5f));
    EXPECT_FALSE(taken(w, key));
}

TEST(InteractManagerButtonsTest, TakingTheExitKeyFromTheSistersPocketInTheExtremeModeEndsTheLevel) {
    InteractWorld w;
    keyAhead(w, "pocketkey");
    Narei sister = w.narei(AIState::WaitForPlayerToCloseCloseToExit, 3.0f);
    // Matches the keyId of 10 that keyAhead() puts on the tag, which ties the key in the pocket to
    // the stolen one.
    sister.body->stolenKeyId = 10;
    sister.body->isUlmira = true;
    MultiNPCDirector& director = w.tw.create("Director").addComponent<MultiNPCDirector>();
    director.extremeYangireActive = true;
    // The director is reached through this static pointer, so it is set, with the extreme mode
    // already on, before the press.
    MultiNPCDirector::director = &director;
    w.startAndPress("Use");
    w.tw.step(InteractWorld::frames(0.2f));
    EXPECT_FALSE(w.player->activeSelf()) << "the good ending hides the player";
    EXPECT_EQ(sister.brain->currentState, AIState::GoodEnding);
}

// -- the head --

TEST(InteractManagerButtonsTest, HoldingPickupASecondDropsTheHeadWhileNothingIsAimedAt) {
    InteractWorld w;
    w.pc->hasHeadInHand = true;
    w.start();
    w.tw.step(1);
    EXPECT_EQ(w.row(2), "L10");
    w.press("Pickup");
    // No target is built in this world, so the hold runs without anything under the ray. It is
    // sampled at 0.9 s and at 0.9 + 0.15 = 1.05 s, around the one-second mark.
    w.tw.step(InteractWorld::frames(0.9f));
    EXPECT_TRUE(w.pc->hasHeadInHand);
    EXPECT_GT(w.pickupFill->fillAmount(), 0.8f);
    w.tw.step(InteractWorld::frames(0.15f));
    EXPECT_FALSE(w.pc->hasHeadInHand);
    EXPECT_EQ(w.pickupFill->fillAmount(), 0.0f);
}

// Two presses of 0.6 s add up to 1.2 s, more than the second a drop takes. The head staying in
// hand shows that the first press left nothing behind.
TEST(InteractManagerButtonsTest, LettingGoOfTheHeadDropEarlyStartsItAgain) {
    InteractWorld w;
    w.pc->hasHeadInHand = true;
    w.startAndPress("Pickup");
    w.tw.step(InteractWorld::frames(0.6f));
    w.release("Pickup");
    w.tw.step(1);
    EXPECT_EQ(w.interact->loadValue, 0.0f);
    w.press("Pickup");
    w.tw.step(InteractWorld::frames(0.6f));
    EXPECT_TRUE(w.pc->hasHeadInHand) << "the second press starts a new second";
}

}  // namespace
