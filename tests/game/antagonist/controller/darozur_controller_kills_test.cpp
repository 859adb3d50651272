// Her kills: the kill test, the chooser and its starters, the kill states and the paired kills of the player and NPCs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "darozur_controller_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/json.hpp"
#include "engine/physics/character_controller.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/framework/game_data.hpp"

namespace {

using controller_test::ControllerWorld;
using controller_test::controllerFrom;
using controller_test::floorQuad;

// Her base layer: each paired clip lasts 1 s and hands back to Idle at its end; "HeldKill" never ends.
constexpr const char* kKillsHerAnimator = R"({"kind": "AnimatorController", "name": "Her",
  "parameters": [{"name": "speed", "type": "Float"}, {"name": "turn", "type": "Float"}],
  "layers": [{"name": "Base Layer", "states": [
      {"name": "Idle", "length": 1, "loop": true},
      {"name": "StabsNeck", "length": 1}, {"name": "StabsNeckBack", "length": 1}, {"name": "HeartOutKill", "length": 1},
      {"name": "MortallyWounded", "length": 1}, {"name": "NareiSlashTwice", "length": 1},
      {"name": "NareiHittingBack", "length": 1}, {"name": "KickInGutOfNpc", "length": 1},
      {"name": "HeldKill", "length": 1, "loop": true}],
    "transitions": [
      {"from": "StabsNeck", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0},
      {"from": "StabsNeckBack", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0},
      {"from": "HeartOutKill", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0},
      {"from": "MortallyWounded", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0},
      {"from": "NareiSlashTwice", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0},
      {"from": "NareiHittingBack", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0},
      {"from": "KickInGutOfNpc", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]}]})";

// A victim's body: the partner states, played by her sequences at her clip's time.
constexpr const char* kVictimAnimator = R"({"kind": "AnimatorController", "name": "Victim",
  "parameters": [{"name": "speed", "type": "Float"}, {"name": "turn", "type": "Float"}, {"name": "Stunned", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "states": [
      {"name": "Idle", "length": 1, "loop": true},
      {"name": "GetsNeckStabbed", "length": 1}, {"name": "GetsNeckStabbedBack", "length": 1},
      {"name": "HeartOutKill", "length": 1}, {"name": "MortallyWoundFromFrontDuz", "length": 1},
      {"name": "MortallyWoundFromFrontNarei", "length": 1}, {"name": "MortallyWoundFromBackDuz", "length": 1},
      {"name": "KickedInGuts", "length": 1}]}]})";

/// Her world with animators on her and the player's body, a dead panel on the hub and the player's spots.
struct KillWorld : ControllerWorld {
    // These references are bound to components and objects that come out of the base world, so
    // ControllerWorld has to be built before them. The tests keep them to look straight at what a
    // kill did: which clip a body plays, whether the panel came on and whether his collider went
    // off.
    engine::Animator& herAnim;
    engine::Animator& bodyAnim;
    engine::GameObject& deadPanel;
    engine::CharacterController& bodyCollider;

    // The default floor is one square of 40 m by 40 m around the origin. A test that needs a
    // victim beyond walking reach passes its own list, which has to come in here because the base
    // constructor takes it.
    explicit KillWorld(std::vector<engine::NavMeshBuildSource> floors = {floorQuad(-20, -20, 20, 20)})
        : ControllerWorld(std::move(floors)),
          herAnim(narei.root.addComponent<engine::Animator>()),
          bodyAnim(tw.create("PlayerBody").addComponent<engine::Animator>()),
          deadPanel(tw.create("PlayerDeadPanel")),
          bodyCollider(you.root.addComponent<engine::CharacterController>()) {
        herAnim.setController(controllerFrom(kKillsHerAnimator));
        bodyAnim.setController(controllerFrom(kVictimAnimator));
        narei.controller.anim = &herAnim;
        you.controller.playerAnimModel = &bodyAnim;
        you.controller.controller = &bodyCollider;
        // The panel starts switched off, so a test that finds it active knows the kill switched it
        // on, and one that finds it inactive knows that nothing did.
        deadPanel.setActive(false);
        ZEMT_GameManager::instance->PlayerDeadPanel = &deadPanel;
        // The player's spots, one metre in front of him (he faces -z) and behind him.
        for (auto* spot : {&you.controller.frontSpotnew, &you.controller.frontSpotnew3, &you.controller.frontSpotcloser,
                           &you.controller.frontSpotClosest}) {
            engine::GameObject& g = tw.create("FrontSpot");
            // The spot is a child of his root with its position given in his own axes, so it turns
            // with him. When ChooserTest yaws him from 180 to 0, the front spots swing round to
            // the other side together with his facing.
            g.transform().setParent(&you.root.transform(), false);
            g.transform().setLocalPosition({0.0f, 0.0f, 1.0f});
            *spot = &g;
        }
        for (auto* spot : {&you.controller.backSpotNew, &you.controller.backSpotCloser}) {
            engine::GameObject& g = tw.create("BackSpot");
            g.transform().setParent(&you.root.transform(), false);
            g.transform().setLocalPosition({0.0f, 0.0f, -1.0f});
            *spot = &g;
        }
        tw.step(1);  // agents placed, her mind started
        // This has to follow the step above. Her mind's first frame puts her into searching, so a
        // state set before it would be overwritten and each test would begin from the wrong one.
        activate(AIState::FoundYou);
        narei.controller.lastTimeDetected = 0.0f;  // she has just seen him
    }

    DarozurController& her() { return narei.controller; }
    AIState herState() const { return narei.mind.currentState; }
};

// ---- may she kill outright ----

struct DirectKillCase {
    const char* name;
    // The two rows without tokens and their stages mark the boundary: stage 2 may kill, stage 1
    // may not.
    int weakenStage;
    int tokens;
    float damageTaken;
    DifficultyChosen difficulty;
    bool may;
};

class DirectKillTest : public ::testing::TestWithParam<DirectKillCase> {};

// There are two separate ways to a yes. Being weakened to stage 2 with no tokens is enough even on
// Easy, while a single token blocks it at stage 3. Having taken enough damage is enough on Normal
// even with three tokens and no weakening, but the same damage on Easy gives a no.
TEST_P(DirectKillTest, WeakenedWithoutTokensOrHurtEnoughOffEasy) {
    const DirectKillCase& c = GetParam();
    ControllerWorld w;
    GameData& data = w.tw.create("GameData").addComponent<GameData>();
    // CanDirectlyKillPlayer takes no arguments, so the difficulty reaches it through this static
    // instance, which must be set before the call.
    GameData::instance = &data;
    data.difficultyChosen = c.difficulty;
    w.narei.controller.weakenStateIndex = c.weakenStage;
    w.narei.controller.damageDealthSoFar = c.damageTaken;
    w.mood.mercyTokens = c.tokens;
    // With the limit at 30, the row with exactly 30.0 damage counts as reached and the row with
    // 29.9 does not, so the comparison has to include the limit itself.
    w.mood.damageDealthBeforeDecidingToTakeRest = 30.0f;
    EXPECT_EQ(w.narei.controller.CanDirectlyKillPlayer(), c.may);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DirectKillTest,
    ::testing::Values(DirectKillCase{"WeakenedNoTokensEvenOnEasy", 2, 0, 0.0f, DifficultyChosen::Easy, true},
                      DirectKillCase{"WeakenedWithATokenUnhurt", 3, 1, 0.0f, DifficultyChosen::Normal, false},
                      DirectKillCase{"HurtEnoughOnNormal", 0, 3, 30.0f, DifficultyChosen::Normal, true},
                      DirectKillCase{"HurtEnoughButEasy", 0, 3, 30.0f, DifficultyChosen::Easy, false},
                      DirectKillCase{"HurtNotQuiteEnough", 1, 0, 29.9f, DifficultyChosen::Hard, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the chooser on the player ----

struct ChooserCase {
    const char* name;
    bool armed;
    bool playerFacesHer;
    bool nightmareBody;
    int tokens;
    bool fallen;
    // A kill state in this field is compared exactly. Any other value only means that she must end
    // in neither of the two kill states, and the row's killType is then ignored.
    AIState state;      // her state after the choice
    KillType killType;  // meaningful when she went for a kill
};

class ChooserTest : public ::testing::TestWithParam<ChooserCase> {};

// The rows fix which condition wins. A nightmare body tears the heart out even with his back
// turned and three tokens left. An armed woman he is facing stabs the neck with three tokens as
// well. Unarmed, or armed behind his back, she kills only when no token is left.
TEST_P(ChooserTest, PicksTheKillOrSparesWithATokenLeft) {
    const ChooserCase& c = GetParam();
    KillWorld w;
    DarozurController& her = w.her();
    her.hasKnife = c.armed;
    her.nightmare = c.nightmareBody;
    w.mood.mercyTokens = c.tokens;
    w.you.controller.fellDown = c.fallen;
    her.currentKillType = KillType::NeckBreak;  // a value no case chooses
    // He stands at z = 10 and she at the origin, so a yaw of 180 turns him towards her and a yaw
    // of 0 turns his back on her.
    w.you.root.transform().setRotation(engine::Quaternion::euler(0.0f, c.playerFacesHer ? 180.0f : 0.0f, 0.0f));
    // Cleared first, so that the 5 s checked at the end can only have been set by the call.
    her.timeBeforeNextAttack = 0.0f;

    her.InstaKillPlayer();

    // This is worked out from the row and not from what she did, so a kill where mercy was
    // expected fails in the second branch, and mercy where a kill was expected fails in the first.
    const bool killed = c.state == AIState::KillFromFront || c.state == AIState::KillFromBehind;
    if (killed) {
        EXPECT_EQ(w.herState(), c.state);
        EXPECT_EQ(her.currentKillType, c.killType);
    } else {
        EXPECT_NE(w.herState(), AIState::KillFromFront);
        EXPECT_NE(w.herState(), AIState::KillFromBehind);
        EXPECT_EQ(her.currentKillType, KillType::NeckBreak) << "spared: no kill was started";
    }
    // Sparing him on the ground also holds back her next attack for 5 s. The rows that spare him
    // while he stands make no claim about the timer.
    if (!killed && c.fallen) {
        EXPECT_FLOAT_EQ(her.timeBeforeNextAttack, 5.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserTest,
    ::testing::Values(
        ChooserCase{"UnarmedNoTokensStrangles", false, true, false, 0, false, AIState::KillFromFront, KillType::StrangleChoke},
        ChooserCase{"UnarmedWithATokenIsSpared", false, true, false, 1, false, AIState::FoundYou, KillType::StabNeck},
        ChooserCase{"UnarmedWithATokenFallenWaits", false, true, false, 1, true, AIState::FoundYou, KillType::StabNeck},
        ChooserCase{"ArmedFacedBypassesMercy", true, true, false, 3, false, AIState::KillFromFront, KillType::StabNeck},
        ChooserCase{"ArmedFromBehindNoTokens", true, false, false, 0, false, AIState::KillFromBehind, KillType::StabBack},
        ChooserCase{"ArmedFromBehindWithATokenIsSpared", true, false, false, 2, false, AIState::FoundYou, KillType::StabNeck},
        ChooserCase{"NightmareTearsTheHeartOut", true, false, true, 3, false, AIState::KillFromFront, KillType::HeartOut}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DarozurControllerKillsTest, ChooserLeavesATargetInAPairedActionAlone) {
    KillWorld w;
    w.you.controller.inAction = true;
    // With no tokens and the player facing her she would otherwise kill him, armed or not, so only
    // the inAction flag can be what holds her back.
    w.mood.mercyTokens = 0;
    w.her().InstaKillPlayer();
    EXPECT_EQ(w.herState(), AIState::FoundYou);
}

// ---- the kill states ----

TEST(DarozurControllerKillsTest, BackStabReachingTheFrontStateGoesBackToTheChase) {
    KillWorld w;
    DarozurController& her = w.her();
    // The starter does not check that the kill type fits the state: it enters KillFromFront even
    // with a stab from behind. The state's own step turns it down, which is why the first check
    // comes before physicsStep and the rest after it.
    her.KillPlayerFromFront(KillType::StabBack, w.narei.root.transform().position(), true, false);
    ASSERT_EQ(w.herState(), AIState::KillFromFront);
    w.physicsStep();
    EXPECT_EQ(w.herState(), AIState::FoundYou);
    EXPECT_FLOAT_EQ(w.agent->stoppingDistance(), 1.0f);
    EXPECT_FALSE(her.isSequenceRunning("playCombineAction"));
}

TEST(DarozurControllerKillsTest, UnreachableKillSpotStartsTheKillAfterASecondOfWalking) {
    KillWorld w;
    DarozurController& her = w.her();
    // Her spot lies 15 m away, five seconds of walking: after a second she kills where she stands.
    her.KillPlayerFromFront(KillType::StabNeck, {0.0f, 0.0f, -15.0f}, true, true);
    ASSERT_EQ(w.herState(), AIState::KillFromFront);
    // The two waits bracket the one-second limit: nothing may have started by 0.9 s, and the kill
    // must have started by 1.4 s in total.
    EXPECT_FALSE(w.runUntil([&] { return her.animationStarted; }, 0.9f));
    EXPECT_TRUE(w.runUntil([&] { return her.animationStarted; }, 0.5f));
    EXPECT_GT(her.delayBetweenNextInteract, 1.0f);
    // At about 3 m/s she covers little more than 4 m in 1.4 s, so at least 10 m of the 15 m
    // remain. The bound of 8 m therefore shows that she neither walked there nor was moved there
    // when the kill began.
    EXPECT_GT(engine::Vector3::distance(w.narei.root.transform().position(), {0.0f, 0.0f, -15.0f}), 8.0f);
    EXPECT_TRUE(her.isSequenceRunning("playCombineAction"));
}

// ---- paired kills of the player ----

TEST(DarozurControllerKillsTest, NeckStabEndsInTheDeadPanel) {
    KillWorld w;
    DarozurController& her = w.her();
    // The paired kill is called directly, without a chooser or a kill state. It has to mark the
    // player as paired and fallen during the call itself, because both flags are read before
    // another frame has run.
    her.NeckStab();
    EXPECT_TRUE(w.you.tag.InAction());
    EXPECT_TRUE(w.you.controller.fellDown);
    EXPECT_TRUE(w.runUntil([&] { return w.you.health.isDead; }, 5.0f)) << w.tw.logText();
    EXPECT_TRUE(w.deadPanel.activeSelf());
    EXPECT_FLOAT_EQ(her.agressionTimer, 0.0f);
}

TEST(DarozurControllerKillsTest, VictimClipFollowsHersEachFrameWithTheOffset) {
    KillWorld w;
    DarozurController& her = w.her();
    her.NeckStab();
    // The pair is sampled only once her clip is well under way. Five more steps of 0.02 s take her
    // from just over 0.2 to about 0.32, far from the end of the 1 s clip, so no change of state
    // can fall inside the loop.
    ASSERT_TRUE(w.runUntil([&] { return her.stateInfo.isName("StabsNeck") && her.stateInfo.normalizedTime > 0.2f; }, 1.0f));
    for (int frame = 0; frame < 5; ++frame) {
        w.tw.step(1);
        const engine::AnimatorStateInfo body = w.bodyAnim.getCurrentAnimatorStateInfo(0);
        ASSERT_TRUE(body.isName("GetsNeckStabbed"));
        const float hers = her.stateInfo.normalizedTime;
        // Only the fraction of her time counts, plus the offset: at 0.25 in her clip his has to be
        // at 0.255. A body one frame behind would be off by 0.02, far more than the tolerance, so
        // this also checks that he is set from her time of the same frame.
        EXPECT_NEAR(body.normalizedTime, hers - std::floor(hers) + 0.005f, 1e-5f) << "frame " << frame;
    }
}

TEST(DarozurControllerKillsTest, NeckStabAfterAnEarlierClearedFlagStillKills) {
    KillWorld w;
    DarozurController& her = w.her();
    // HeartOutKill clears this flag to let the player live. If the stab did not set it again for
    // itself, a value left from an earlier action would turn this kill into a harmless one.
    her.isDeadForSure = false;  // as a heart-out or a wounding of an NPC once left it
    her.NeckStabBack();
    EXPECT_TRUE(w.runUntil([&] { return w.you.health.isDead; }, 5.0f));
    EXPECT_TRUE(w.deadPanel.activeSelf());
}

TEST(DarozurControllerKillsTest, HeartOutLeavesThePlayerAliveAndHandsOverToTheNightmare) {
    KillWorld w;
    DarozurController& her = w.her();
    // Set to true first, so that finding it false at the end shows the kill took his control away
    // and did not give it back.
    w.you.controller.controllable = true;
    her.HeartOutKill();
    EXPECT_FALSE(her.isDeadForSure);
    EXPECT_EQ(her.eyeBlinkAnimationTrigger, "HeartOut");
    // The whole sequence has to end before the checks. Both tags are then free and her agent is on
    // again, yet he stays without control and without a collider, although he is not dead.
    ASSERT_TRUE(w.runUntil([&] { return !her.isSequenceRunning("playCombineAction"); }, 5.0f));
    EXPECT_FALSE(w.you.health.isDead);
    EXPECT_FALSE(w.deadPanel.activeSelf());
    EXPECT_FALSE(w.you.tag.InAction());
    EXPECT_FALSE(w.narei.tag.InAction());
    EXPECT_FALSE(w.you.controller.controllable);
    EXPECT_FALSE(w.bodyCollider.enabled());
    EXPECT_TRUE(w.agent->enabled());
}

struct WatchdogCase {
    const char* name;
    const char* herClip;
    const char* line;
};

class PairedWatchdogTest : public ::testing::TestWithParam<WatchdogCase> {};

TEST_P(PairedWatchdogTest, ClipThatNeverStartsOrNeverEndsReleasesBoth) {
    KillWorld w;
    DarozurController& her = w.her();
    // The names are filled in by hand and the sequence is started by name, because no starter
    // would ask for these clips. "NoSuchClip" is not a state of her animator, so it can't begin,
    // and "HeldKill" loops with no transition out, so it can't end.
    her.combineActionName = GetParam().herClip;
    her.combinePlayerActionName = "GetsNeckStabbed";
    // Her own position is the meeting place, so no walk comes before the clip and the time
    // measured below belongs to the watchdog.
    her.actionPosition = w.narei.root.transform().position();
    her.startSequence("playCombineAction");
    EXPECT_TRUE(w.you.tag.InAction());
    EXPECT_TRUE(w.runUntil([&] { return !her.isSequenceRunning("playCombineAction"); }, 6.0f));
    EXPECT_TRUE(w.tw.logContains(GetParam().line)) << w.tw.logText();
    // A pair that is broken off must not count as a kill. He is left alive and on his feet, both
    // tags are free to start another action, and her agent is back on so that she can walk.
    EXPECT_FALSE(w.you.health.isDead);
    EXPECT_FALSE(w.you.tag.InAction());
    EXPECT_FALSE(w.narei.tag.InAction());
    EXPECT_FALSE(w.you.controller.fellDown);
    EXPECT_TRUE(w.agent->enabled());
    EXPECT_NE(w.herState(), AIState::MortalAttack) << "she has left the pair's state";
}

INSTANTIATE_TEST_SUITE_P(Cases, PairedWatchdogTest,
                         ::testing::Values(WatchdogCase{"MissingState", "NoSuchClip", "never started"},
                                           WatchdogCase{"LoopingState", "HeldKill", "held past its clip"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- paired actions on an NPC ----

struct NPCWorld : KillWorld {
    // The order of these members matters: C++ initialises them as declared, and the animator and
    // both kill points are attached to victim.root, so victim has to come first.
    mind_test::NPCBody victim;
    engine::Animator& victimAnim;
    engine::Transform& frontKill;
    engine::Transform& backKill;

    // By default the NPC stands 3 m from her and, with a yaw of 180, faces her. Its front kill
    // point is then at z = 2, on her side, and the back one at z = 4, behind it.
    explicit NPCWorld(NPCCharacter who, engine::Vector3 at = {0.0f, 0.0f, 3.0f},
                      std::vector<engine::NavMeshBuildSource> floors = {floorQuad(-20, -20, 20, 20)})
        : KillWorld(std::move(floors)),
          victim(npc("Victim", who, at, 180.0f)),
          victimAnim(victim.root.addComponent<engine::Animator>()),
          frontKill(point("FrontKillPoint", victim.root, {0.0f, 0.0f, 1.0f})),
          backKill(point("BackKillPoint", victim.root, {0.0f, 0.0f, -1.0f})) {
        victimAnim.setController(controllerFrom(kVictimAnimator));
        victim.controller.anim = &victimAnim;
        victim.controller.frontKillPoint = &frontKill;
        victim.controller.backSpotNew = &backKill;
        victim.controller.backSpotNewCloser = &backKill;
        // Her actions work on currentTarget, so this turns them from the player to the NPC. It is
        // also why InstaKillPlayer can be used on an NPC further down.
        narei.controller.currentTarget = &victim.tag;
    }
};

struct MortalCase {
    const char* name;
    NPCCharacter who;
    bool kick;
    HealthState after;
    float stun;
};

class MortalAttackTest : public ::testing::TestWithParam<MortalCase> {};

// A slash injures Zazive but leaves EvilZuzid healthy, and a kick leaves Duz healthy with a stun
// of 3 s and the animator's Stunned flag set. Everything after that is common to the three rows:
// the victim is let go still active, and now has her as its target.
TEST_P(MortalAttackTest, WoundsOrStunsAndLeavesThePlayersDeathCertain) {
    const MortalCase& c = GetParam();
    NPCWorld w(c.who);
    DarozurController& her = w.her();
    w.narei.controller.agressionTimer = 100.0f;  // she keeps this target
    if (c.kick) her.MortalKickInGutsStunNPC();
    else her.MortalSlashsOnFrontNPC();
    ASSERT_EQ(w.herState(), AIState::MortalAttack);
    EXPECT_TRUE(w.victim.tag.InAction());
    EXPECT_TRUE(w.tw.logContains("played surprise forced")) << "her cry is the forced surprise";
    ASSERT_TRUE(w.runUntil([&] { return !her.isSequenceRunning("playNPCCombineAction"); }, 6.0f)) << w.tw.logText();
    EXPECT_EQ(w.victim.controller.healthState, c.after);
    EXPECT_FLOAT_EQ(w.victim.controller.stunTimer, c.stun);
    EXPECT_EQ(w.victimAnim.getBool("Stunned"), c.kick);
    EXPECT_EQ(w.victim.controller.currentTarget.get(), &w.narei.tag);
    EXPECT_FALSE(w.victim.tag.InAction());
    EXPECT_TRUE(w.victim.tag.isActive);
    EXPECT_TRUE(her.isDeadForSure) << "wounding an NPC does not spare the player's next paired kill";
    EXPECT_FLOAT_EQ(her.timeBeforeNextAttack, 5.0f);
    // Armed, she laughs it off in a dialogue before searching again.
    EXPECT_EQ(w.herState(), AIState::Dialogue);
    EXPECT_EQ(w.narei.mind.stateBeforeDialogue, AIState::Searching);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MortalAttackTest,
    ::testing::Values(MortalCase{"SlashWoundsZazive", NPCCharacter::Zazive, false, HealthState::Injured, 0.0f},
                      MortalCase{"SlashNeverInjuresEvilZuzid", NPCCharacter::EvilZuzid, false, HealthState::Healthy, 0.0f},
                      MortalCase{"KickOnlyStuns", NPCCharacter::Duz, true, HealthState::Healthy, 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DarozurControllerKillsTest, AHitDuringAnNPCPairLetsBothGoAndWalksOn) {
    NPCWorld w(NPCCharacter::Duz);
    DarozurController& her = w.her();
    her.agressionTimer = 100.0f;
    her.MortalSlashsOnFrontNPC();
    // The hit has to land while her clip is playing, not while she is still walking up, so the
    // test waits until the animator shows one of the two slash states.
    ASSERT_TRUE(w.runUntil([&] { return her.stateInfo.isName("MortallyWounded") || her.stateInfo.isName("NareiSlashTwice"); }, 3.0f))
        << w.tw.logText();
    ASSERT_TRUE(w.victim.tag.InAction());
    her.ScratchMe();
    // Two seconds leave time for the broken pair to be wound up. Both tags and her agent must then
    // be released, just as after a pair that ran to its end.
    w.tw.stepSeconds(2.0f);
    EXPECT_FALSE(w.victim.tag.InAction());
    EXPECT_FALSE(w.narei.tag.InAction());
    EXPECT_TRUE(w.agent->enabled());
    EXPECT_NE(w.herState(), AIState::MortalAttack) << "she has left the pair's state";
}

TEST(DarozurControllerKillsTest, WoundedNPCIsKilledNextTime) {
    NPCWorld w(NPCCharacter::Zazive);
    DarozurController& her = w.her();
    // Three tokens stay in place for both calls, so the different outcome comes from the NPC's
    // health and not from mercy running out.
    w.mood.mercyTokens = 3;
    her.InstaKillPlayer();
    EXPECT_EQ(w.herState(), AIState::MortalAttack) << "an unhurt NPC is first wounded";
    // The first action is cut off by hand before it can finish. The sequence has to stop first, or
    // it would go on acting on the pair, and both InAction flags have to be cleared because the
    // chooser leaves a target in a paired action alone.
    her.stopAllSequences();
    w.victim.controller.healthState = HealthState::Injured;
    w.victim.tag.InAction(false);
    w.narei.tag.InAction(false);
    w.narei.mind.currentState = AIState::FoundYou;
    her.InstaKillPlayer();
    EXPECT_EQ(w.herState(), AIState::KillFromFront);
    EXPECT_EQ(her.currentKillType, KillType::StabNeck);
}

TEST(DarozurControllerKillsTest, NPCPairingGivesUpAfterTwoSecondsOutOfReach) {
    // The NPC stands on a second floor she cannot walk to.
    NPCWorld w(NPCCharacter::Duz, {40.0f, 0.0f, 0.0f}, {floorQuad(-20, -20, 20, 20), floorQuad(35, -5, 45, 5)});
    // The first floor ends at x = 20 and the second begins at x = 35, so 15 m without any floor
    // lie between her and the NPC at x = 40.
    DarozurController& her = w.her();
    w.narei.controller.agressionTimer = 100.0f;
    her.MortalSlashsOnBackNPC();
    ASSERT_TRUE(her.isSequenceRunning("playNPCCombineAction"));
    // The two waits bracket the limit of 2 s: the sequence must still run after 1.9 s and must be
    // gone by 2.4 s.
    EXPECT_FALSE(w.runUntil([&] { return !her.isSequenceRunning("playNPCCombineAction"); }, 1.9f));
    EXPECT_TRUE(w.runUntil([&] { return !her.isSequenceRunning("playNPCCombineAction"); }, 0.5f));
    EXPECT_EQ(w.herState(), AIState::FoundYou);
    EXPECT_FALSE(w.victim.tag.InAction());
    EXPECT_FALSE(w.narei.tag.InAction());
    // Giving up must leave no trace on the NPC: the wound belongs to the end of a completed pair,
    // not to its start.
    EXPECT_EQ(w.victim.controller.healthState, HealthState::Healthy);
}

TEST(DarozurControllerKillsTest, HerKillOfAnNPCLeavesItsBodyDead) {
    NPCWorld w(NPCCharacter::Zazive);
    DarozurController& her = w.her();
    her.agressionTimer = 100.0f;
    w.tw.step();  // the victim's start takes its first task
    w.victim.controller.callLater("DelayTauntTarget", 3.0f);
    her.NeckStabNPC();
    ASSERT_TRUE(w.runUntil([&] { return !her.isSequenceRunning("playNPCCombineAction"); }, 6.0f)) << w.tw.logText();
    // Death has to show in several places that are read separately: the controller's two flags,
    // the brain's state and the tag. One left behind would have the body still acting or still
    // being picked as a target.
    NPCController& body = w.victim.controller;
    EXPECT_TRUE(body.isDead);
    EXPECT_FALSE(body.isActive);
    EXPECT_EQ(w.victim.brain.currentState, NPCAIState::GetsKilled);
    EXPECT_FALSE(body.isCallingAny()) << "what it had set up for later died with it";
    EXPECT_FALSE(w.victim.tag.isActive);
}

// ---- the fallen player stabbed on the ground ----

struct GroundCase {
    const char* name;
    bool dies;  // else he wins the quick-time event
};

class GroundStabTest : public ::testing::TestWithParam<GroundCase> {};

TEST_P(GroundStabTest, WonHoldKicksHerAwayAndADeadPlayerStaysHeld) {
    KillWorld w;
    DarozurController& her = w.her();
    PlayerController& pc = w.you.controller;
    // He faces -z from z = 10, so a positive local z lies on her side of him: the two sitting
    // spots come out at z = 9.5 and 9.6 and the push spot at z = 8.
    pc.playerRidePos = &w.point("RidePos", w.you.root, {0.0f, 0.0f, -0.3f});
    pc.playerSitOnPos = &w.point("SitOnPos", w.you.root, {0.0f, 0.0f, 0.5f});
    pc.playerSitOnPos2 = &w.point("SitOnPos2", w.you.root, {0.0f, 0.0f, 0.4f});
    engine::GameObject& push = w.tw.create("PushSpot");
    push.transform().setParent(&w.you.root.transform(), false);
    push.transform().setLocalPosition({0.0f, 0.0f, 2.0f});
    pc.pushSpot = &push;
    pc.beingHoldDown = true;  // as his fall-down sets it before her attack
    her.isActive = false;     // only the sequence moves her

    her.StabbingOnTheGround();
    EXPECT_TRUE(her.GetStabbedOnTheGroundToDeath());
    // The hold is not there at once. The sequence needs time to reach it, and ending the event
    // before he is marked as attacked would test nothing.
    w.tw.stepSeconds(1.5f);
    ASSERT_TRUE(pc.attacked) << "she holds him down";
    // The test plays the part of the quick-time event. Both outcomes are only flags that the
    // running sequence notices by itself: his death, or the attacked mark being cleared.
    if (GetParam().dies) w.you.health.isDead = true;
    else w.you.tag.IsAttacked(false);  // the quick-time event is won
    ASSERT_TRUE(w.runUntil([&] { return !her.isSequenceRunning("stabbedOnTheGround"); }, 4.0f));

    // After a death the hold, the attacked mark and the switched-off agent all stay as they were,
    // so she remains on him. After a won event all three are undone and she can walk again.
    EXPECT_EQ(pc.beingHoldDown, GetParam().dies);
    EXPECT_EQ(pc.attacked, GetParam().dies);
    EXPECT_EQ(w.agent->enabled(), !GetParam().dies);
    // Along the floor: he is no body on it, so his height drifts.
    engine::Vector3 offset = w.narei.root.transform().position() - push.transform().position();
    offset.y = 0.0f;
    const float fromPush = offset.magnitude();
    // The push spot is 1.5 m from the nearer sitting spot, so more than 1 m means she was not
    // thrown off. When he wins she has to end on the push spot itself, within a centimetre.
    if (GetParam().dies) EXPECT_GT(fromPush, 1.0f);
    else EXPECT_LT(fromPush, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, GroundStabTest,
                         ::testing::Values(GroundCase{"FoughtOff", false}, GroundCase{"Killed", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
