// The undead girl's bites: one bite's hunger, who is bitten and who is stolen from instead, and how the
// pin on the player and the hold on another NPC end.
#include <gtest/gtest.h>

#include <string>

#include "../antagonist/controller/darozur_controller_fixture.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/lip_sync.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "tests/game/antagonist/mind/face_fixture.hpp"

namespace {

using controller_test::controllerFrom;
using controller_test::floorQuad;

// 1/64 is exact in a float, so step counts worked out from it come out whole: 10 s is 640 steps.
constexpr float kBiteStep = 1.0f / 64.0f;

/// Her clips of the bites, each leading to the next as the real ones do, and the triggers that end them.
constexpr const char* kBiteAnimator = R"({"kind": "AnimatorController", "name": "UndeadBites",
  "parameters": [{"name": "speed", "type": "Float"}, {"name": "turn", "type": "Float"},
                 {"name": "ZombieBittingPhaseBool", "type": "Bool"},
                 {"name": "ZombiePushedBackPhase", "type": "Trigger"}, {"name": "ZombieGetUpPhase", "type": "Trigger"},
                 {"name": "GettingUp", "type": "Trigger"}, {"name": "GrabHitBack", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "states": [
      {"name": "Idle", "length": 1, "loop": true}, {"name": "Locomotion", "length": 1, "loop": true},
      {"name": "NPCPushingAndSitting", "length": 0.5}, {"name": "SittingOnTop", "length": 0.5, "loop": true},
      {"name": "BitingOnTheGround", "length": 1, "loop": true}, {"name": "GettingPushBack", "length": 1},
      {"name": "ZombieGetUpPhase", "length": 1},
      {"name": "ZombieNPCAttackStart", "length": 0.5}, {"name": "ZombieNPCAttackLoop", "length": 1, "loop": true},
      {"name": "ZombieNPCAttackEnd", "length": 1},
      {"name": "GrabBehindNPC", "length": 0.5}, {"name": "GrabBehindLoop", "length": 1, "loop": true},
      {"name": "GrabBehindHitBack", "length": 1}],
    "transitions": [
      {"from": "NPCPushingAndSitting", "to": "SittingOnTop", "hasExitTime": true},
      {"from": "SittingOnTop", "to": "BitingOnTheGround", "conditions": [{"parameter": "ZombieBittingPhaseBool"}]},
      {"from": "BitingOnTheGround", "to": "SittingOnTop",
       "conditions": [{"parameter": "ZombieBittingPhaseBool", "mode": "IfNot"}]},
      {"from": "SittingOnTop", "to": "GettingPushBack", "conditions": [{"parameter": "ZombiePushedBackPhase"}]},
      {"from": "BitingOnTheGround", "to": "GettingPushBack", "conditions": [{"parameter": "ZombiePushedBackPhase"}]},
      {"from": "GettingPushBack", "to": "Idle", "hasExitTime": true},
      {"from": "Any State", "to": "ZombieGetUpPhase", "conditions": [{"parameter": "ZombieGetUpPhase"}]},
      {"from": "ZombieGetUpPhase", "to": "Idle", "hasExitTime": true},
      {"from": "ZombieNPCAttackStart", "to": "ZombieNPCAttackLoop", "hasExitTime": true},
      {"from": "ZombieNPCAttackLoop", "to": "ZombieNPCAttackEnd", "conditions": [{"parameter": "ZombiePushedBackPhase"}]},
      {"from": "ZombieNPCAttackEnd", "to": "Idle", "hasExitTime": true},
      {"from": "GrabBehindNPC", "to": "GrabBehindLoop", "hasExitTime": true},
      {"from": "GrabBehindLoop", "to": "GrabBehindHitBack", "conditions": [{"parameter": "GrabHitBack"}]},
      {"from": "GrabBehindHitBack", "to": "Idle", "hasExitTime": true}]}]})";

/// The player at the origin looking along +z with his spots before him, and the girl 3 m ahead facing him.
struct BiteWorld : mind_test::CharacterWorld {
    // Members are initialised in the order they are declared, so the mesh is built before the girl
    // and her agent exist.
    bool meshBuilt = engine::NavMesh::build({floorQuad(-20, -20, 20, 20)}, {});
    mind_test::PlayerBody you = player({0.0f, 0.0f, 0.0f}, 0.0f);
    // The half turn points her down -z, straight at the player 3 m away.
    mind_test::NPCBody girl = npc("ZombieNarei", NPCCharacter::ZombieNarei, {0.0f, 0.0f, 3.0f}, 180.0f);
    GameData& data = tw.create("GameData").addComponent<GameData>();
    engine::Animator& girlAnim = girl.root.addComponent<engine::Animator>();
    engine::Animator& bodyAnim = tw.create("PlayerBody").addComponent<engine::Animator>();
    engine::NavMeshAgent& agent = girl.root.addComponent<engine::NavMeshAgent>();
    engine::CapsuleCollider& capsule = girl.root.addComponent<engine::CapsuleCollider>();
    // Stays null until the constructor body adds the component, so it can't be used by the member
    // initialisers.
    NPCFacialController* face = nullptr;

    BiteWorld() {
        // The audio and UI types are registered before the constructor adds the audio source, the
        // lip sync and the face.
        engine::registerAudioTypes();
        engine::registerUiTypes();
        // Frame time and fixed step are given the same length, so a frame and a physics step cover
        // the same time.
        tw.setFrameTime(kBiteStep);
        engine::Time::setFixedDeltaTime(kBiteStep);
        GameData::instance = &data;
        // A challenge that leaves her as built: on Easy and Normal she would start lying dead.
        data.challengeChosen = ChallengeChosen::Extreme;
        girlAnim.setController(controllerFrom(kBiteAnimator));
        // The player's body runs the same controller as the girl, so the states and triggers named
        // in it exist on both.
        bodyAnim.setController(controllerFrom(kBiteAnimator));
        NPCController& c = girl.controller;
        c.anim = &girlAnim;
        c.playerAgent = &agent;
        c.capcollider = &capsule;
        c.playerChar = &you.controller;
        c.currentTarget = &you.tag;
        engine::AudioSource& source = girl.root.addComponent<engine::AudioSource>();
        // Keeps the source from starting by itself on the first step.
        source.playOnAwake = false;
        engine::LipSync& lips = girl.root.addComponent<engine::LipSync>();
        face = &girl.root.addComponent<NPCFacialController>();
        // The face needs the brain, the controller and the lip sync wired by hand, and the
        // controller gets the face back below, so a bite played by the face can change her hunger.
        face->aI = &girl.brain;
        face->controller_ = &c;
        face->lipSync = &lips;
        face->voices = mind_test::lines("voice", 50, 0.1f);
        face->friendlyVoices = mind_test::lines("friendly", 40, 0.1f);
        face->hostileVoices = mind_test::lines("hostile", 20, 0.1f);
        c.facial = face;
        engine::GameObject& probe = tw.create("PathTester");
        // The path probe hangs under the girl and so moves with her. It is switched off once its
        // agent has been added.
        probe.transform().setParent(&girl.root.transform(), false);
        c.pathTester = &probe.addComponent<engine::NavMeshAgent>();
        probe.setActive(false);
        you.controller.playerAnimModel = &bodyAnim;
        // The spots are 1.0 to 1.2 m along the player's forward axis. He stands at the origin
        // without rotation, so these are their world positions as well.
        you.controller.frontSpotnew = &spot("FrontSpot", {0.0f, 0.0f, 1.0f});
        you.controller.frontSpotnew5 = &spot("FrontSpot5", {0.0f, 0.0f, 1.2f});
        you.controller.frontSpotnew6 = &spot("FrontSpot6", {0.0f, 0.0f, 1.0f});
        // The manager must already exist here, as its instance is dereferenced without a check.
        ZEMT_GameManager::instance->Player = &you.root;
        // This first step may already fill her detections, tasks and state. They are reset after
        // it and not before, so each test starts from an empty list, no current task and Defend.
        tw.step();
        c.npcDetected.clear();
        girl.brain.npcTasks.clear();
        c.currentTask.reset();
        girl.brain.currentState = NPCAIState::Defend;
    }

    // The offset is in the player's own space, so a spot follows him when he moves or turns.
    engine::GameObject& spot(const std::string& name, engine::Vector3 local) {
        engine::GameObject& g = tw.create(name);
        g.transform().setParent(&you.root.transform(), false);
        g.transform().setLocalPosition(local);
        return g;
    }

    NPCController& zombie() { return girl.controller; }
    NPCAIState state() const { return girl.brain.currentState; }

    // Steps first and asks afterwards, so a condition that already holds still costs one step. It
    // returns on the first step where the condition is true, which lets a test check that very
    // moment, and gives false once the time is used up.
    template <typename Pred>
    bool runUntil(Pred done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kBiteStep); ++i) {
            tw.step(1);
            if (done()) return true;
        }
        return false;
    }
};

// -- one bite -----------------------------------------------------------------------------------

struct OneBiteCase {
    std::string name;
    // Her hunger before the bite; the next field is what must be left of it.
    float hunger;
    float after;
};

class OneBiteTest : public ::testing::TestWithParam<OneBiteCase> {};

// Calls the bite directly on the face, without a pin. Six is taken off: 40 becomes 34, while 4
// would become -2 and is held at 0.
TEST_P(OneBiteTest, ABiteLowersHerHungerBySixButNotBelowZeroAndHurtsThePlayer) {
    const OneBiteCase& c = GetParam();
    BiteWorld w;
    w.zombie().hungerLevel = c.hunger;
    // Read before the bite, so the check measures the loss of 4 and doesn't depend on the health
    // the fixture starts with.
    const float health = w.you.health.Health;
    w.face->PlayZombieBiting();
    EXPECT_FLOAT_EQ(w.zombie().hungerLevel, c.after);
    EXPECT_TRUE(w.zombie().hasEatedPlayer);
    EXPECT_FLOAT_EQ(w.you.health.Health, health - 4.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, OneBiteTest,
                         ::testing::Values(OneBiteCase{"Hungry", 40.0f, 34.0f}, OneBiteCase{"AtFour", 4.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<OneBiteCase>& info) { return info.param.name; });

// -- who is bitten ------------------------------------------------------------------------------

struct BiteStartCase {
    std::string name;
    // Sets inAction on the player, which must stop both the bite and the theft.
    bool playerBusy;
    bool meat;
    bool eye;
    bool blind;
    // Chooses between ExtremeHunger when true and SevereHunger when false. This decides whether an
    // eye in his hand is worth stealing.
    bool starving;
    // The expected outcome. Bites and steals are never both true, and for the busy player both are
    // false.
    bool bites;
    bool steals;
};

class BiteStartTest : public ::testing::TestWithParam<BiteStartCase> {};

// Looks at the sequences right after the call without stepping the world, so it covers the choice
// alone and not how the bite or the theft goes on.
TEST_P(BiteStartTest, ABusyPlayerIsLeftAloneAndFoodSheWantsIsStolenInstead) {
    const BiteStartCase& c = GetParam();
    BiteWorld w;
    w.you.controller.inAction = c.playerBusy;
    w.you.controller.hasMeatInHand = c.meat;
    w.you.controller.hasEyeInHand = c.eye;
    w.zombie().hasNoEyes = c.blind;
    w.zombie().currentHungerLevel = c.starving ? NPCController::HungerLevel::ExtremeHunger : NPCController::HungerLevel::SevereHunger;
    w.zombie().ZombiePlayerAttackAction();
    // Both sequences are checked in each case, so starting the wrong one fails as surely as
    // starting none.
    EXPECT_EQ(w.zombie().isSequenceRunning("playZombieBitingPhase"), c.bites);
    EXPECT_EQ(w.zombie().isSequenceRunning("stealingItem"), c.steals);
}

// Each food has a pair of rows that differ in one condition. Meat is stolen if she can see it and
// ignored if she is blind; the eye is stolen in extreme hunger and ignored in severe hunger. Where
// the food is ignored she bites him.
INSTANTIATE_TEST_SUITE_P(
    Cases, BiteStartTest,
    ::testing::Values(BiteStartCase{"PlayerEmptyHanded", false, false, false, false, true, true, false},
                      BiteStartCase{"PlayerBusy", true, false, false, false, true, false, false},
                      BiteStartCase{"MeatSheSees", false, true, false, false, true, false, true},
                      BiteStartCase{"MeatWhileBlind", false, true, false, true, true, true, false},
                      BiteStartCase{"EyeWhileStarving", false, false, true, false, true, false, true},
                      BiteStartCase{"EyeWhileOnlyHungry", false, false, true, false, false, true, false}),
    [](const ::testing::TestParamInfo<BiteStartCase>& info) { return info.param.name; });

// A plain TEST that shares the suite's name but not its parameter fixture, so GetParam is not
// available here.
TEST(BiteStartTest, ATouchedAntagonistIsNotTakenForAnNPCToBite) {
    BiteWorld w;
    mind_test::HerBody narei = w.her({2.0f, 0.0f, 3.0f});
    w.zombie().currentTarget = &narei.tag;
    // Both attacks on an NPC are tried on the same target. Neither may start its sequence or mark
    // the antagonist's tag as in action.
    w.zombie().ZombieNPCAttackAction();
    w.zombie().ZombieNPCGrabBehindAction();
    EXPECT_FALSE(w.zombie().isSequenceRunning("playZombieNPCBitingPhase"));
    EXPECT_FALSE(w.zombie().isSequenceRunning("playZombieNPCGrabbing"));
    EXPECT_FALSE(narei.tag.InAction());
}

// -- how the pin ends ---------------------------------------------------------------------------

struct PinEndCase {
    std::string name;
    bool breaksFree;  // else she is full first
    // The state she must be in once the pin is over.
    NPCAIState after;
};

class PinEndTest : public ::testing::TestWithParam<PinEndCase> {};

// The pin has two ways to end, and both must release the same things: the attacked flag, the tag's
// attack mark, his action and his control, and her own action. A flag left behind would keep him
// held after she has gone.
TEST_P(PinEndTest, ThePlayerIsLetGoOfWhetherHeBreaksFreeOrSheIsFull) {
    const PinEndCase& c = GetParam();
    BiteWorld w;
    NPCController& her = w.zombie();
    // Far above the 29 used below to make her full, so she doesn't let go before the test picks
    // the ending.
    her.hungerLevel = 150.0f;
    her.ZombiePlayerAttackAction();
    // The attacked flag marks the moment he is pinned. Ending the pin earlier would test the
    // approach and not the hold.
    ASSERT_TRUE(w.runUntil([&] { return w.you.controller.attacked; }, 10.0f)) << "she never pinned him down";
    EXPECT_EQ(w.state(), NPCAIState::ActionEnum);
    EXPECT_TRUE(w.you.tag.InAction());
    // No bite has landed, so she has no mouth to clean and the end state stands.
    if (c.breaksFree) ZEMT_GameManager::instance->numberOfTimeQuickClicked = 100;
    else her.hungerLevel = 29.0f;
    // Stops on the step that enters the end state, so all that is checked below must have been
    // released by then.
    ASSERT_TRUE(w.runUntil([&] { return w.state() == c.after; }, 30.0f));
    PlayerController& player = w.you.controller;
    EXPECT_FALSE(player.attacked) << "the player is still taken for held";
    EXPECT_FALSE(w.you.tag.IsAttacked());
    EXPECT_FALSE(player.inAction);
    EXPECT_TRUE(player.controllable);
    EXPECT_FALSE(w.girl.tag.InAction());
    EXPECT_FLOAT_EQ(her.timeBeforeNextAttack, 5.0f);
    // The cooldown of 10 is checked just for the struggle; the case where she is full makes no
    // claim about it.
    if (c.breaksFree) {
        EXPECT_FLOAT_EQ(her.timerTreeStalkerCooldown, 10.0f);
    }
}

// Broken off by the player she goes searching, while a full girl returns to FoundPlayer.
INSTANTIATE_TEST_SUITE_P(Cases, PinEndTest,
                         ::testing::Values(PinEndCase{"PlayerBreaksFree", true, NPCAIState::Searching},
                                           PinEndCase{"SheIsFull", false, NPCAIState::FoundPlayer}),
                         [](const ::testing::TestParamInfo<PinEndCase>& info) { return info.param.name; });

// The counterpart of the case above: here one bite lands during the pin, which leaves something to
// clean up on both sides.
TEST(PinEndTest, ABiteThatLandedLeavesHimBleedingAndHerCleaningHerMouth) {
    BiteWorld w;
    NPCController& her = w.zombie();
    her.hungerLevel = 150.0f;
    her.ZombiePlayerAttackAction();
    ASSERT_TRUE(w.runUntil([&] { return w.you.controller.attacked; }, 10.0f));
    // Played by hand once he is pinned, so the test doesn't depend on when the animation would
    // bite. It takes her hunger from 150 to 144, still far from full.
    w.face->PlayZombieBiting();
    ZEMT_GameManager::instance->numberOfTimeQuickClicked = 100;
    // Waits for the sitting sequence to finish and not for a state, because after a landed bite
    // the cleaning follows and the end state doesn't stand.
    ASSERT_TRUE(w.runUntil([&] { return !her.isSequenceRunning("playZombieSittingRoutine"); }, 30.0f));
    EXPECT_FALSE(her.isSequenceRunning("playZombieBitingPhase"));
    EXPECT_TRUE(w.you.controller.isBleeding);
    // The bite set this mark, so finding it cleared shows that the ending has dealt with it.
    EXPECT_FALSE(her.hasEatedPlayer);
}

// -- how the hold on an NPC ends ---------------------------------------------------------------

struct NPCHoldCase {
    std::string name;
    // Picks the grab from behind when true and the attack from the front when false.
    bool fromBehind;  // else she sits on it
};

class NPCHoldTest : public ::testing::TestWithParam<NPCHoldCase> {};

// Follows one hold through two moments: when the victim is first held, with both tags in action,
// and when she goes back to searching, with both free again.
TEST_P(NPCHoldTest, TheVictimIsHeldUntilTheLastClipAndThenBothGetUp) {
    const NPCHoldCase& c = GetParam();
    BiteWorld w;
    // Duz stands 3 m to her side and is turned by -90 degrees, so he looks along -x towards her.
    mind_test::NPCBody duz = w.npc("Duz", NPCCharacter::Duz, {3.0f, 0.0f, 3.0f}, -90.0f);
    engine::NavMeshAgent& theirs = duz.root.addComponent<engine::NavMeshAgent>();
    engine::Animator& theirAnim = duz.root.addComponent<engine::Animator>();
    // The victim needs the same controller because the clips of a hold are played on both bodies.
    theirAnim.setController(controllerFrom(kBiteAnimator));
    NPCController& victim = duz.controller;
    victim.playerAgent = &theirs;
    victim.anim = &theirAnim;
    // Two spots lie before the victim at 1.2 and 1.0 m and two behind at -1.2 and -1.0 m. The
    // attack and the grab each have their own pair, so both cases can use the same setup.
    victim.frontZombiePoint = &w.point("DuzFront", duz.root, {0.0f, 0.0f, 1.2f});
    victim.frontZombiePointClose = &w.point("DuzFrontClose", duz.root, {0.0f, 0.0f, 1.0f});
    victim.backSpotNewCloser = &w.point("DuzBack", duz.root, {0.0f, 0.0f, -1.2f});
    victim.backSpotZombieGrab = &w.point("DuzBackClose", duz.root, {0.0f, 0.0f, -1.0f});
    duz.brain.currentState = NPCAIState::Defend;
    NPCController& her = w.zombie();
    her.currentHungerLevel = NPCController::HungerLevel::ExtremeHunger;
    her.currentTarget = &duz.tag;
    if (c.fromBehind) her.ZombieNPCGrabBehindAction();
    else her.ZombieNPCAttackAction();
    // The hold begins some time after the call, so the test waits for the victim's own flag before
    // it checks the tags.
    ASSERT_TRUE(w.runUntil([&] { return victim.isHoldedByAnotherNPC; }, 10.0f));
    EXPECT_TRUE(duz.tag.InAction());
    EXPECT_TRUE(w.girl.tag.InAction());
    EXPECT_EQ(w.state(), NPCAIState::ActionEnum);
    ASSERT_TRUE(w.runUntil([&] { return w.state() == NPCAIState::Searching; }, 30.0f));
    EXPECT_FALSE(victim.isHoldedByAnotherNPC);
    EXPECT_FALSE(duz.tag.InAction());
    EXPECT_FALSE(w.girl.tag.InAction());
    // The victim's agent must be on again after the hold, or he could not walk away.
    EXPECT_TRUE(theirs.enabled());
    EXPECT_FLOAT_EQ(her.timerTreeStalkerCooldown, 10.0f);
    // After a grab they face each other as enemies; after the bite she has let it go.
    EXPECT_EQ(her.currentTarget.get() == &duz.tag, c.fromBehind);
    // Compared with fromBehind, so this demands a match after a grab and the absence of one after
    // the bite. The same goes for her target.
    EXPECT_EQ(victim.currentTarget.get() == &w.girl.tag, c.fromBehind);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCHoldTest,
                         ::testing::Values(NPCHoldCase{"SitsOnIt", false}, NPCHoldCase{"GrabsFromBehind", true}),
                         [](const ::testing::TestParamInfo<NPCHoldCase>& info) { return info.param.name; });

}  // namespace
