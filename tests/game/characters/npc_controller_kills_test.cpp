// NPC kills and wounds: the paired playback, the execution's finality, facing, the walk to the spot,
// bullets, melee hits and shoves, and what a corpse no longer does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../antagonist/controller/darozur_controller_fixture.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/player/camera_motion_controller.hpp"

namespace {

using controller_test::controllerFrom;
using controller_test::floorQuad;

// One controller serves the NPCs and the player's body, so it holds the killers' and the victims'
// clips together. `ExecuteKill` loops, which lets a playback case hold it past its end at 1.3. A
// test that needs a missing clip uses a name absent from this list.
constexpr const char* kNpcAnimator = R"({"kind": "AnimatorController", "name": "Npc",
  "parameters": [{"name": "speed", "type": "Float"}, {"name": "turn", "type": "Float"},
                 {"name": "Stunned", "type": "Bool"}, {"name": "GunAttacking", "type": "Bool"},
                 {"name": "KilledFromFront", "type": "Trigger"}, {"name": "DamageByPlayerFront", "type": "Trigger"},
                 {"name": "DamageByPlayerBack", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "states": [
      {"name": "Idle", "length": 1, "loop": true},
      {"name": "ExecuteKill", "length": 1, "loop": true}, {"name": "BackExecuteKill", "length": 1},
      {"name": "MortallyWounded", "length": 1}, {"name": "ExecuteKilled", "length": 1},
      {"name": "ExecuteKillIchi", "length": 1}, {"name": "GetsShotInBack", "length": 1},
      {"name": "ExecuteKillBackIchi", "length": 1}, {"name": "Locomotion", "length": 1, "loop": true}]}]})";

bool has(const std::vector<NPCCharacter>& list, NPCCharacter who) {
    return std::find(list.begin(), list.end(), who) != list.end();
}

/// The player at the origin looking along +z with his spots, and Duz 2 m in front of him looking back,
/// both on one floor, with animators, agents and colliders.
struct KillWorld : mind_test::CharacterWorld {
    // Declaration order is the set-up order here. The mesh is built before Duz gets his agent, and
    // `you` exists before the spots, because `spot()` parents them to the player's root.
    bool meshBuilt = engine::NavMesh::build({floorQuad(-20, -20, 20, 20)}, {});
    mind_test::PlayerBody you = player({0.0f, 0.0f, 0.0f}, 0.0f);
    mind_test::NPCBody duz = npc("Duz", NPCCharacter::Duz, {0.0f, 0.0f, 2.0f}, 180.0f);
    GameData& data = tw.create("GameData").addComponent<GameData>();
    engine::Animator& duzAnim = duz.root.addComponent<engine::Animator>();
    engine::Animator& bodyAnim = tw.create("PlayerBody").addComponent<engine::Animator>();
    engine::NavMeshAgent& agent = duz.root.addComponent<engine::NavMeshAgent>();
    engine::CapsuleCollider& capsule = duz.root.addComponent<engine::CapsuleCollider>();
    engine::GameObject& deadPanel = tw.create("PlayerDeadPanel");
    // The player stands at the origin with zero yaw, so these local offsets are world positions
    // too. The two front spots differ by 0.2 m so that a test can tell which one a kill chose.
    engine::GameObject& front4 = spot("FrontSpot4", {0.0f, 0.0f, 1.0f});
    engine::GameObject& front5 = spot("FrontSpot5", {0.0f, 0.0f, 1.2f});
    engine::GameObject& back = spot("BackSpot", {0.0f, 0.0f, -1.0f});

    KillWorld() {
        // Frame and physics step are both 1/64 s. That fraction is exact in binary, so 32 steps
        // add up to exactly half a second and timers can be compared without drift.
        tw.setFrameTime(1.0f / 64.0f);
        engine::Time::setFixedDeltaTime(1.0f / 64.0f);
        // The instance pointer is global, so each new world points it at its own data before a
        // test sets the difficulty there.
        GameData::instance = &data;
        duzAnim.setController(controllerFrom(kNpcAnimator));
        bodyAnim.setController(controllerFrom(kNpcAnimator));
        NPCController& c = duz.controller;
        c.anim = &duzAnim;
        c.playerAgent = &agent;
        c.capcollider = &capsule;
        c.playerChar = &you.controller;
        c.currentTarget = &you.tag;
        c.weaponType = NPCController::WeaponType::Gun;
        you.controller.playerAnimModel = &bodyAnim;
        you.controller.frontSpotnew4 = &front4;
        you.controller.frontSpotnew5 = &front5;
        you.controller.backSpot = &back;
        you.controller.backSpotCloser = &back;
        deadPanel.setActive(false);
        ZEMT_GameManager::instance->PlayerDeadPanel = &deadPanel;
        // One frame runs with the target set, and what it left behind is then wiped: detections,
        // hostility, tasks and the current task. Tests start from a known `Defend` state, with
        // `currentTarget` still the player.
        tw.step();
        c.npcDetected.clear();
        duz.tag.hostile.clear();  // the first step takes any target it has as hostile
        duz.brain.npcTasks.clear();
        c.currentTask.reset();
        duz.brain.currentState = NPCAIState::Defend;
    }

    engine::GameObject& spot(const std::string& name, engine::Vector3 local) {
        engine::GameObject& g = tw.create(name);
        // The parent is set without keeping the world position, and the local offset is written
        // afterwards, so the spot follows the player if he moves or turns.
        g.transform().setParent(&you.root.transform(), false);
        g.transform().setLocalPosition(local);
        return g;
    }

    NPCController& npcc() { return duz.controller; }
    NPCAIState state() const { return duz.brain.currentState; }

    template <typename Pred>
    bool runUntil(Pred done, float seconds) {
        // Seconds become whole frames at 64 a second. The condition is checked after each step, so
        // even one that already holds costs a frame, and false means that time ran out.
        for (int i = 0; i < static_cast<int>(seconds * 64.0f); ++i) {
            tw.step(1);
            if (done()) return true;
        }
        return false;
    }
};

// -- playback ------------------------------------------------------------------------------------

struct PlaybackCase {
    const char* name;
    bool npcPartner;  // else a prop
    // Normalised time at which the killer's clip is held; above 1 it is on a later loop.
    float t;
    bool partnerPlayed;
    bool ends;
};

class PairedPlaybackTest : public ::testing::TestWithParam<PlaybackCase> {};

TEST_P(PairedPlaybackTest, PartnerLeadsByTheOffsetAndStopsAtItsThreshold) {
    const PlaybackCase& c = GetParam();
    KillWorld w;
    mind_test::NPCBody zazive = w.npc("Zazive", NPCCharacter::Zazive, {3.0f, 0.0f, 2.0f}, 0.0f);
    engine::Animator& partner = zazive.root.addComponent<engine::Animator>();
    partner.setController(controllerFrom(kNpcAnimator));
    // Both animators are frozen, here and for Duz below. The partner's time then changes only when
    // the sequence plays it at a new one, and Duz stays at the time the case gives him.
    partner.speed = 0.0f;
    zazive.controller.anim = &partner;
    NPCController& npc = w.npcc();
    npc.combineActionName = "ExecuteKill";
    npc.combinePlayerActionName = "ExecuteKilled";
    npc.actionPosition = npc.transform().position();
    w.duzAnim.speed = 0.0f;
    const char* sequence = c.npcPartner ? "playNPCCombineAction" : "playCombineActionForAnimator";
    // The two sequences find their partner differently: the NPC one is started by name with the
    // victim as `currentTarget` and the brain in `ExecutePlayer`, while the prop one is handed the
    // partner's animator.
    if (c.npcPartner) {
        npc.currentTarget = &zazive.tag;
        w.duz.brain.currentState = NPCAIState::ExecutePlayer;
        npc.startSequence(std::string_view(sequence));
    } else {
        npc.startSequence(sequence, npc.playCombineActionForAnimator(&partner));
    }
    // The jump to the case's time has to wait until the sequence has seen its own clip begin;
    // before that it is still waiting for the state to be entered.
    ASSERT_TRUE(w.runUntil([&] { return npc.stateInfo.isName("ExecuteKill"); }, 1.0f));
    w.duzAnim.play("ExecuteKill", 0, c.t);
    w.tw.step(3);
    const engine::AnimatorStateInfo theirs = partner.getCurrentAnimatorStateInfo(0);
    if (c.partnerPlayed) {
        EXPECT_TRUE(theirs.isName("ExecuteKilled"));
        // The partner is placed at the fraction of the killer's time plus a lead of 0.005. For
        // example 0.3 gives 0.305, and 0.985 gives 0.990.
        EXPECT_NEAR(theirs.normalizedTime, c.t - std::floor(c.t) + 0.005f, 1e-4f);
    } else {
        // Only the time is compared, since the partner may already be in its clip from the frames
        // before the jump. For 1.3 the time to stay away from is 0.305.
        EXPECT_GT(std::abs(theirs.normalizedTime - (c.t - std::floor(c.t) + 0.005f)), 1e-3f) << "not played at the new time";
    }
    // The killer's time is frozen, so a sequence below its threshold is still running after this
    // wait, while one above it has had ample time to finish.
    w.tw.stepSeconds(2.5f);
    EXPECT_EQ(npc.isSequenceRunning(sequence), !c.ends);
}

// The prop sequence ends from 0.99 and the NPC one from 0.98. The value 0.985 lies between them
// and is used for both: the prop is still played there, while the NPC pair ends without a further
// play.
INSTANTIATE_TEST_SUITE_P(
    Cases, PairedPlaybackTest,
    ::testing::Values(PlaybackCase{"PropAtAThird", false, 0.3f, true, false},
                      PlaybackCase{"PropStillPlaysAbove098", false, 0.985f, true, false},
                      PlaybackCase{"PropEndsAt099", false, 0.995f, false, true},
                      PlaybackCase{"PropLoopPastItsEndEnds", false, 1.3f, false, true},
                      PlaybackCase{"NpcAtAThird", true, 0.3f, true, false},
                      PlaybackCase{"NpcEndsAbove098WithoutPlaying", true, 0.985f, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NPCPairedTest, AClipThatNeverStartsIsReportedOnceAndASecondStartIsRefused) {
    KillWorld w;
    NPCController& npc = w.npcc();
    npc.combineActionName = "NoSuchClip";
    npc.startSequence("playCombineActionForAnimator", npc.playCombineActionForAnimator(&w.bodyAnim));
    // The first run is still waiting for its clip, so a second start under the same name is
    // dropped and logged instead of replacing it.
    npc.startSequence("playCombineActionForAnimator", npc.playCombineActionForAnimator(&w.bodyAnim));
    EXPECT_TRUE(w.tw.logContains("already running; this start is ignored"));
    w.tw.stepSeconds(11.0f);
    EXPECT_TRUE(npc.isSequenceRunning("playCombineActionForAnimator")) << "it keeps waiting";
    const std::string log = w.tw.logText();
    const std::string line = "paired state not entered: NoSuchClip";
    const auto first = log.find(line);
    ASSERT_NE(first, std::string::npos);
    // The search resumes one character after the first match, so a second copy of the line
    // anywhere later in the log would fail the test.
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "reported once";
}

// -- the execution of the player -----------------------------------------------------------------

struct FinalityCase {
    const char* name;
    DifficultyChosen difficulty;
    bool heart;
    bool front;
    bool final;
};

class ExecutionFinalityTest : public ::testing::TestWithParam<FinalityCase> {};

TEST_P(ExecutionFinalityTest, DependsOnDifficultyHeartAndSide) {
    const FinalityCase& c = GetParam();
    KillWorld w;
    w.data.difficultyChosen = c.difficulty;
    w.you.controller.hasHeart = c.heart;
    NPCController& npc = w.npcc();
    // The flag is preset to the opposite of the expected value, so a call that leaves it untouched
    // fails in every row.
    npc.isDeadForSure = !c.final;
    if (c.front) npc.ExecutePlayerWithGun();
    else npc.ExecutePlayerWithGunBack();
    EXPECT_EQ(npc.isDeadForSure, c.final);
    EXPECT_EQ(npc.combinePlayerActionName, c.front ? "ExecuteKillIchi" : "ExecuteKillBackIchi");
    // The front spot is the one at 1.2, not the one at 1.0, and the back spot lies 1 m behind the
    // player.
    EXPECT_FLOAT_EQ(npc.actionPosition.z, c.front ? 1.2f : -1.0f) << "Duz's own spots";
}

// A heart saves the player in two of these rows: from the front on Nightmare and from behind on
// Normal. On Normal from the front and on Halloween from behind, the execution is final even
// though he has one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExecutionFinalityTest,
    ::testing::Values(FinalityCase{"NormalFrontIsFinal", DifficultyChosen::Normal, true, true, true},
                      FinalityCase{"NightmareFrontWithHeartIsNot", DifficultyChosen::Nightmare, true, true, false},
                      FinalityCase{"NightmareFrontWithoutHeartIs", DifficultyChosen::Nightmare, false, true, true},
                      FinalityCase{"NormalBackWithHeartIsNot", DifficultyChosen::Normal, true, false, false},
                      FinalityCase{"NormalBackWithoutHeartIs", DifficultyChosen::Normal, false, false, true},
                      FinalityCase{"HalloweenBackIsAlwaysFinal", DifficultyChosen::Halloween, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NPCKillsTest, AFinalExecutionWalksToTheSpotKillsThePlayerAndSearches) {
    KillWorld w;
    NPCController& npc = w.npcc();
    // The stages are checked in the order they happen. The state changes and the player loses
    // control within the call; Duz then walks from z = 2 to the spot, the paired clip starts on
    // the player's body, and death, panel and search follow once the sequence has ended.
    npc.InstaKillPlayer(true);
    ASSERT_EQ(w.state(), NPCAIState::ExecutePlayer);
    EXPECT_FALSE(w.you.controller.controllable) << "the player is held";
    ASSERT_TRUE(w.runUntil([&] { return npc.animationStarted; }, 4.0f)) << w.tw.logText();
    EXPECT_TRUE(w.you.tag.InAction());
    ASSERT_TRUE(w.runUntil([&] { return w.bodyAnim.getCurrentAnimatorStateInfo(0).isName("ExecuteKillIchi"); }, 3.0f));
    ASSERT_TRUE(w.runUntil([&] { return !npc.isSequenceRunning("playCombineAction"); }, 8.0f)) << w.tw.logText();
    EXPECT_TRUE(w.you.controller.IsDead());
    EXPECT_TRUE(w.deadPanel.activeSelf());
    EXPECT_EQ(w.state(), NPCAIState::Searching);
    EXPECT_FALSE(npc.inAction);
}

struct ApproachCase {
    const char* name;
    // This is the spot's z, with the player at 0 and Duz at 2. A value of 1 is 1 m from both; a
    // value of 5 is 5 m from the player and 3 m from Duz.
    float spotDistance;
    bool keyDropped;
};

class KillApproachTest : public ::testing::TestWithParam<ApproachCase> {};

TEST_P(KillApproachTest, ThePlayerDropsHisKeyOnlyWhenTheSpotIsWithin3) {
    const ApproachCase& c = GetParam();
    KillWorld w;
    w.you.controller.hasKeyInHand = true;
    w.you.controller.currentKeyIdInHand = 7;
    w.npcc().KillPlayer(KillType::HeartOut, {0.0f, 0.0f, c.spotDistance}, true, false, false);
    EXPECT_EQ(w.state(), NPCAIState::ExecutePlayer);
    EXPECT_EQ(w.you.controller.hasKeyInHand, !c.keyDropped);
    // The two branches also differ in the previous state: after a far spot it reads
    // `ExecutePlayer` like the current one, after a near spot it does not.
    EXPECT_EQ(w.duz.brain.prevState == NPCAIState::ExecutePlayer, !c.keyDropped);
}

INSTANTIATE_TEST_SUITE_P(Cases, KillApproachTest,
                         ::testing::Values(ApproachCase{"Within3", 1.0f, true}, ApproachCase{"Beyond3", 5.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// -- facing ---------------------------------------------------------------------------------------

TEST(NPCPairedTest, FromBehindItPlaysFacingTheVictimsBack) {
    KillWorld w;
    mind_test::NPCBody zazive = w.npc("Zazive", NPCCharacter::Zazive, {0.0f, 0.0f, 4.0f}, 0.0f);  // her back to Duz
    engine::Animator& theirs = zazive.root.addComponent<engine::Animator>();
    theirs.setController(controllerFrom(kNpcAnimator));
    zazive.controller.anim = &theirs;
    NPCController& npc = w.npcc();
    npc.currentTarget = &zazive.tag;
    npc.combineActionName = "BackExecuteKill";
    npc.combinePlayerActionName = "GetsShotInBack";
    // The action position is where Duz already stands, so he has no distance to cover and two
    // frames are enough to see his facing.
    npc.actionPosition = npc.transform().position();
    w.duz.brain.currentState = NPCAIState::ExecutePlayer;
    npc.startSequence(std::string_view("playNPCCombineAction"));
    w.tw.step(2);
    const engine::Vector3 mine = npc.transform().forward();
    const engine::Vector3 victims = zazive.root.transform().forward();
    // Duz starts with yaw 180 and Zazive with yaw 0, so matching her forward direction takes a
    // half turn. Without it the z components would have opposite signs.
    EXPECT_NEAR(mine.x, victims.x, 1e-4f);
    EXPECT_NEAR(mine.z, victims.z, 1e-4f);
}

// -- bullets --------------------------------------------------------------------------------------

struct BulletCase {
    const char* name;
    bool armed;
    bool blind;
    float apart;  // seconds between two shots; 0 for one shot
    HealthState health;
    bool dying;
};

class BulletHitTest : public ::testing::TestWithParam<BulletCase> {};

TEST_P(BulletHitTest, UnarmedOrBlindBodiesAreInjuredFirst) {
    const BulletCase& c = GetParam();
    KillWorld w;
    NPCController& npc = w.npcc();
    npc.weaponType = c.armed ? NPCController::WeaponType::Gun : NPCController::WeaponType::None;
    npc.hasNoEyes = c.blind;
    npc.GetsKilled();
    if (c.apart > 0.0f) {
        // The NPC's physics step is called directly, so its hit timer advances without running
        // frames of the world. The count is cut to whole steps: 0.6 s gives 38 and 0.3 s gives 19.
        for (int i = 0; i < static_cast<int>(c.apart * 64.0f); ++i) npc.onPhysicsStep();
        npc.GetsKilled();
    }
    EXPECT_EQ(npc.healthState, c.health);
    EXPECT_EQ(w.state() == NPCAIState::GetsKilled, c.dying);
    // Injury takes the run speed to 0, and it stays there when a second bullet kills. A body
    // killed outright keeps its speed of 2.
    EXPECT_FLOAT_EQ(npc.runSpeed, c.health == HealthState::Injured ? 0.0f : 2.0f);
}

// Two shots count separately at 0.6 s apart but as one at 0.3 s. An armed NPC that can see dies
// while its health still reads `Healthy`, so death has to be read from the state. Blindness
// outweighs the weapon: the blind gunner is only injured by his first bullet.
INSTANTIATE_TEST_SUITE_P(
    Cases, BulletHitTest,
    ::testing::Values(BulletCase{"UnarmedTwice06Apart", false, false, 0.6f, HealthState::Injured, true},
                      BulletCase{"UnarmedTwice03ApartCountsOnce", false, false, 0.3f, HealthState::Injured, false},
                      BulletCase{"ArmedWithEyesDiesAtOnce", true, false, 0.0f, HealthState::Healthy, true},
                      BulletCase{"BlindArmedIsInjured", true, true, 0.0f, HealthState::Injured, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NPCHitsTest, ACorpseCancelsItsCounterAttackAndKeepsItsAgentOff) {
    KillWorld w;
    NPCController& npc = w.npcc();
    npc.lastTargetAttacked = &w.you.tag;
    npc.ScratchMe(0.0f);
    ASSERT_TRUE(npc.isCalling("DelayTauntTarget"));
    // The kill comes while the counter-attack is still pending, so it has a delayed call to
    // cancel.
    npc.GetsKilled();
    EXPECT_FALSE(npc.isCallingAny()) << "the counter-attack died with it";
    // Two seconds of frames run after the death, so anything that switched the agent or the
    // capsule back on later would show below.
    w.tw.stepSeconds(2.0f);
    EXPECT_TRUE(npc.isDead);
    EXPECT_FALSE(npc.isActive);
    EXPECT_FALSE(w.agent.enabled());
    EXPECT_FALSE(w.capsule.enabled());
    // The count is taken after death because the scratch before it may already have raised it.
    const int hits = npc.scratchAmount;
    npc.ScratchMe(1.0f);
    npc.GetsShoved();
    EXPECT_EQ(npc.scratchAmount, hits) << "a corpse takes no more hits";
    EXPECT_EQ(w.state(), NPCAIState::GetsKilled);
}

// -- melee hits and shoves ------------------------------------------------------------------------

struct HitCase {
    const char* name;
    bool shove;
    bool ally;
    bool hostileAfter;
    bool allyAfter;
    bool taunts;
    bool scared = false;  // Duz unarmed, the player holding a knife
};

class PlayerHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(PlayerHitTest, StunsThenSearchesAgainstTheAttacker) {
    const HitCase& c = GetParam();
    KillWorld w;
    NPCController& npc = w.npcc();
    if (c.ally) w.duz.tag.allies.push_back(NPCCharacter::Player);
    if (c.scared) {
        npc.weaponType = NPCController::WeaponType::None;
        w.you.controller.hasKnifeInHand = true;
        // Guards the set-up: the scared rows mean nothing unless being unarmed before a knife
        // really makes Duz scareable.
        ASSERT_TRUE(npc.CanBeScared());
    }
    // The hit methods are called directly and take no attacker, so the attacker is set by hand.
    // When the stun ends, this is who the NPC turns against.
    npc.lastTargetAttacked = &w.you.tag;
    if (c.shove) npc.GetsShoved();
    else npc.ScratchMe(1.0f);
    EXPECT_EQ(w.state(), NPCAIState::GetsMortalWounded);
    EXPECT_EQ(npc.isCalling("DelayTauntTarget"), c.taunts);
    // An ally gets this delayed call after a blow or a shove alike; the two differ in what has
    // become of the alliance later.
    EXPECT_TRUE(npc.isCalling("AreYouGoingToHurtFriend") == c.ally);
    // An ally turns through a delayed call, so the lists are read after 1.6 s, which also outlasts
    // the half second of stun.
    w.tw.stepSeconds(1.6f);
    EXPECT_EQ(has(w.duz.tag.hostile, NPCCharacter::Player), c.hostileAfter);
    EXPECT_EQ(has(w.duz.tag.allies, NPCCharacter::Player), c.allyAfter);
    EXPECT_NE(w.state(), NPCAIState::GetsMortalWounded) << "the half second of stun is over";
}

// A blow ends an alliance and a shove does not, and neither is answered with a taunt. A stranger
// becomes hostile either way and taunts unless he is scared.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerHitTest,
    ::testing::Values(HitCase{"AllyBatTurnsHostileLater", false, true, true, false, false},
                      HitCase{"AllyShoveStaysAnAlly", true, true, false, true, false},
                      HitCase{"StrangerBladeIsHostileAndAnswered", false, false, true, false, true},
                      HitCase{"StrangerShoveIsHostileAndAnswered", true, false, true, false, true},
                      HitCase{"ScaredByTheBladeIsHostileWithoutAnswer", false, false, true, false, false, true},
                      HitCase{"ScaredShoveIsHostileWithoutAnswer", true, false, true, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NPCHitsTest, APairedStunAddsASecond) {
    KillWorld w;
    NPCController& npc = w.npcc();
    npc.lastTargetAttacked = &w.you.tag;
    npc.ScratchMe(0.0f);
    w.duzAnim.setBool("Stunned", true);
    // 32 steps are exactly the half second of stun. Because `Stunned` is set when it runs out, the
    // timer is loaded with a full second and the flag cleared, so the extension happens once. The
    // next 64 steps use up that second, and the attacker passes from `lastTargetAttacked` to
    // `currentTarget`.
    for (int i = 0; i < 32; ++i) npc.onPhysicsStep();
    EXPECT_FLOAT_EQ(npc.stunTimer, 1.0f);
    EXPECT_FALSE(w.duzAnim.getBool("Stunned"));
    for (int i = 0; i < 64; ++i) npc.onPhysicsStep();
    EXPECT_EQ(w.state(), NPCAIState::Searching);
    EXPECT_EQ(npc.currentTarget.get(), &w.you.tag);
    EXPECT_EQ(npc.lastTargetAttacked.get(), nullptr);
}

}  // namespace
