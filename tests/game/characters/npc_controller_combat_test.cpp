// NPC close combat: a strike's end after death, leaving the fight, strike timing, combat fatigue, the hit
// events, disarming and the stand-still actions.
#include <gtest/gtest.h>

#include <string>

#include "../antagonist/controller/darozur_controller_fixture.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/framework/game_data.hpp"

namespace npc_combat_test {

using controller_test::controllerFrom;
using controller_test::floorQuad;

// An exact binary fraction, so 64 steps make one second without rounding.
constexpr float kStep = 1.0f / 64.0f;

// Has every parameter the tests read or set but a single looping state and no transitions.
// Triggers therefore change no clip, and what the tests see of a strike's timing doesn't come from
// an attack clip.
constexpr const char* kNpcAnimator = R"({"kind": "AnimatorController", "name": "Npc",
  "parameters": [{"name": "speed", "type": "Float"}, {"name": "turn", "type": "Float"},
                 {"name": "attacktype", "type": "Float"}, {"name": "MeleeAttackType", "type": "Float"},
                 {"name": "MeleeAttack", "type": "Trigger"}, {"name": "CombatTired", "type": "Bool"},
                 {"name": "RunningTired", "type": "Bool"}, {"name": "StalkingBack", "type": "Bool"},
                 {"name": "Relaxed", "type": "Bool"}, {"name": "NPCWantHeadPat", "type": "Bool"},
                 {"name": "KilledFromFront", "type": "Trigger"}, {"name": "Raging", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "length": 1, "loop": true}]}]})";

/// The player at the origin looking along +z with a head collider, and Duz 1.2 m in front of him
/// looking back, armed, with an animator, an agent and a strike point at chest height.
struct DuelWorld : mind_test::CharacterWorld {
    // Declared ahead of the characters so that the mesh is there before Duz's agent is added.
    bool meshBuilt = engine::NavMesh::build({floorQuad(-20, -20, 20, 20)}, {});
    mind_test::PlayerBody you = player({0.0f, 0.0f, 0.0f}, 0.0f);
    mind_test::NPCBody duz = npc("Duz", NPCCharacter::Duz, {0.0f, 0.0f, 1.2f}, 180.0f);
    GameData& data = tw.create("GameData").addComponent<GameData>();
    engine::Animator& duzAnim = duz.root.addComponent<engine::Animator>();
    engine::NavMeshAgent& agent = duz.root.addComponent<engine::NavMeshAgent>();
    // Since Duz faces the player, this point lies at z = 1.2 - 0.3 = 0.9.
    engine::Transform& strikePoint = point("AttackPoint", duz.root, {0.0f, 1.4f, 0.3f});

    DuelWorld() {
        tw.setFrameTime(kStep);
        engine::Time::setFixedDeltaTime(kStep);
        GameData::instance = &data;
        engine::GameObject& head = tw.create("head");
        head.transform().setParent(&you.root.transform(), false);
        head.transform().setLocalPosition({0.0f, mind_test::kHeadHeight, 0.0f});
        // The head is a sphere of radius 0.3 around the player's axis, so its front reaches z =
        // 0.3, on the side where the strike point is.
        head.addComponent<engine::SphereCollider>().setRadius(0.3f);
        duzAnim.setController(controllerFrom(kNpcAnimator));
        NPCController& c = duz.controller;
        c.anim = &duzAnim;
        c.playerAgent = &agent;
        c.playerChar = &you.controller;
        c.headPos = &duz.head;
        c.attackPoint = &strikePoint;
        c.weaponType = NPCController::WeaponType::Melee;
        c.charType = NPCController::CharacterType::Evil;
        you.controller.hasKnifeInHand = true;
        you.health.Health = 100.0f;
        // The first step lets the components start. What it detected or chose is cleared
        // afterwards, and the target and the state are set last so that the step can't undo them.
        tw.step();
        c.npcDetected.clear();
        duz.brain.npcTasks.clear();
        c.currentTask.reset();
        c.currentTarget = &you.tag;
        // Keeps the player as its target: no target is chosen while it is set.
        c.relaxTimer = 1000.0f;
        duz.brain.currentState = NPCAIState::CombatMode;
    }

    /// The player raises his guard: a block collider before his head, on the layer his block test reads.
    void block() {
        // The collider's layer and the player's mask both come from this constant. If they
        // differed, the block test would not find the guard.
        constexpr int kBlockLayer = 9;
        engine::GameObject& guard = tw.create("Block");
        guard.setLayer(kBlockLayer);
        guard.transform().setParent(&you.root.transform(), false);
        // With radius 0.2 at 0.5 m the guard covers z from 0.3 to 0.7, between the head and the
        // strike point at 0.9.
        guard.transform().setLocalPosition({0.0f, mind_test::kHeadHeight, 0.5f});
        guard.addComponent<engine::SphereCollider>().setRadius(0.2f);
        you.controller.blockMask = 1 << kBlockLayer;
        // A block is set up in two parts, the flag here and the collider above.
        you.controller.isBlocking = true;
    }

    NPCController& npcc() { return duz.controller; }
    NPCAIState state() const { return duz.brain.currentState; }
    // Calls Duz's physics step directly and does not run the world, so the player and the other
    // components stand still meanwhile.
    void physicsSteps(int n) {
        for (int i = 0; i < n; ++i) npcc().onPhysicsStep();
    }
    /// Physics steps until the state is no longer `from` (at most n): the state it hands over to, before
    /// the next step's senses react to the player standing before it.
    void physicsStepsWhile(NPCAIState from, int n) {
        // The state is tested before each step, so nothing runs if it has already changed, and the
        // loop ends with the new state untouched.
        for (int i = 0; i < n && state() == from; ++i) npcc().onPhysicsStep();
    }
};

// -- a strike's pending end after the striker died ---------------------------------------------------

struct DeathCase {
    const char* name;
    // A plain function pointer, which the lambdas in the tables convert to because they capture
    // nothing.
    void (*die)(NPCController&);
};

class StrikeEndAfterDeath : public testing::TestWithParam<DeathCase> {};

// A strike leaves an end pending that would act on the striker later. If he dies in between, that
// end must not run, or it would change a dead body's agent and flags.
TEST_P(StrikeEndAfterDeath, LeavesTheAgentOff) {
    DuelWorld w;
    w.npcc().ComboAttack(false);
    // Without a strike under way the test would pass for the wrong reason.
    ASSERT_TRUE(w.npcc().isAttacking);
    GetParam().die(w.npcc());
    // Switched off by hand so that any late attempt to turn it on shows up in the check below.
    w.agent.setEnabled(false);
    // Two seconds is longer than the strike, which the NpcStrike test finds to end between 1.4 and
    // 1.6 s.
    w.tw.stepSeconds(2.0f);
    EXPECT_FALSE(w.agent.enabled());
    EXPECT_TRUE(w.npcc().isAttacking) << "the strike's end never ran on the body";
}

INSTANTIATE_TEST_SUITE_P(Deaths, StrikeEndAfterDeath,
                         testing::Values(DeathCase{"Shot", [](NPCController& c) { c.GetsKilled(); }},
                                         DeathCase{"Beheaded", [](NPCController& c) { c.SetHeadlessBody(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Brackets the length of a strike: it is still going at 1.4 s and over at 1.6 s. By then it has
// cost more than one point of stamina, net of anything regained.
TEST(NpcStrike, EndsAfterItsLengthCostingStamina) {
    DuelWorld w;
    w.npcc().ComboAttack(false);
    w.tw.stepSeconds(1.4f);
    EXPECT_TRUE(w.npcc().isAttacking);
    w.tw.stepSeconds(0.2f);
    EXPECT_FALSE(w.npcc().isAttacking);
    EXPECT_LT(w.npcc().stamina, w.npcc().totalStamina - 1.0f);
}

// -- leaving the fight -------------------------------------------------------------------------------

TEST(NpcCombatLeaving, TargetTurningItsBackSendsItBackToFoundPlayer) {
    DuelWorld w;
    // Turns the player to look down -z, away from Duz, who stands on his +z side. One step must be
    // enough to leave the fight.
    w.you.root.transform().setRotation(engine::Quaternion::euler(0.0f, 180.0f, 0.0f));
    w.physicsSteps(1);
    EXPECT_EQ(w.state(), NPCAIState::FoundPlayer);
}

// The undead flag is set and the target is worn out; a step later the attacker must still be in
// combat.
TEST(NpcCombatLeaving, UndeadAgainstATiredNpcStays) {
    DuelWorld w;
    mind_test::NPCBody zazive = w.npc("Zazive", NPCCharacter::Zazive, {0.0f, 0.0f, 0.0f}, 0.0f);
    zazive.brain.currentState = NPCAIState::GetsTired;
    w.npcc().undead = true;
    w.npcc().currentTarget = &zazive.tag;
    w.physicsSteps(1);
    EXPECT_EQ(w.state(), NPCAIState::CombatMode);
}

// -- strike timing -----------------------------------------------------------------------------------

TEST(NpcStrikeTiming, AfterATauntTheNextStepWithinReachStrikes) {
    DuelWorld w;
    // Starts the counter at its limit, as if the taunts had used up the wait, so the first step
    // must strike. The strike then sets the counter back to 0 and loads the delay with
    // rateOfAttack.
    w.npcc().notYetAttacked = w.npcc().cooldownOfCombatAttackWithTaunts;
    w.physicsSteps(1);
    EXPECT_TRUE(w.npcc().isAttacking);
    EXPECT_EQ(w.npcc().notYetAttacked, 0.0f);
    EXPECT_EQ(w.npcc().delayBetweenAttack, w.npcc().rateOfAttack);
}

// Brackets the reaction time: after 22 steps (0.344 s) there is no strike yet, after 24 steps
// (0.375 s) there must be one.
TEST(NpcStrikeTiming, AnAttackingPlayerDrawsAStrikeAfterMoreThanAThirdOfASecond) {
    DuelWorld w;
    w.you.controller.isAttackingKnife = true;
    w.physicsSteps(22);  // 0.34 s of attacks
    EXPECT_FALSE(w.npcc().isAttacking);
    w.physicsSteps(2);
    EXPECT_TRUE(w.npcc().isAttacking);
    EXPECT_EQ(w.npcc().notYetAttacked, 0.0f);
}

// -- combat fatigue ----------------------------------------------------------------------------------

TEST(NpcCombatFatigue, AtTwoItRechargesWithoutSideSteppingUpToTheMaximum) {
    DuelWorld w;
    NPCController& c = w.npcc();
    // Two is the level at which charging begins, and the first step already adds to it: 3 a second
    // for 1/64 s gives about 2.047.
    c.combatMovementFatigue = 2.0f;
    w.physicsSteps(1);
    EXPECT_TRUE(c.combatFatigueCharging);
    EXPECT_FLOAT_EQ(c.combatMovementFatigue, 2.0f + 3.0f * kStep);
    while (c.combatFatigueCharging && c.combatMovementFatigue <= c.combatMovementTotalFatigue) w.physicsSteps(1);
    // The loop can stop while the value is just past the maximum. One more step lets the charging
    // end and the value settle on exactly the maximum.
    w.physicsSteps(1);
    EXPECT_FALSE(c.combatFatigueCharging);
    EXPECT_EQ(c.combatMovementFatigue, c.combatMovementTotalFatigue);
}

// -- hit events --------------------------------------------------------------------------------------

struct HitCase {
    const char* name;
    // Prepares the world before the blow; the next function delivers the blow itself.
    void (*setUp)(DuelWorld&);
    void (*hit)(NPCController&);
    // The player's health afterwards, out of the 100 he starts with.
    float health;
    int blocked;
    int missed;
};

class NpcHit : public testing::TestWithParam<HitCase> {};

// No time passes between setup, hit and checks, so the result is that of the hit event alone.
// Health and both counters are checked in every row, so a blocked hit must not count as a miss
// too.
TEST_P(NpcHit, Resolves) {
    DuelWorld w;
    const HitCase& c = GetParam();
    c.setUp(w);
    c.hit(w.npcc());
    EXPECT_FLOAT_EQ(w.you.health.Health, c.health);
    EXPECT_EQ(w.npcc().attackBlocked, c.blocked);
    EXPECT_EQ(w.npcc().numberOfTimeAttackMissed, c.missed);
}

// A plain hit costs 10 and a doubled one 20. A block costs nothing and counts as blocked. A miss
// comes from distance, with the player 4.2 m away, or from direction, with Duz turned to look
// along +z.
INSTANTIATE_TEST_SUITE_P(
    Cases, NpcHit,
    testing::Values(
        HitCase{"Blocked", [](DuelWorld& w) { w.block(); }, [](NPCController& c) { c.AttackPlayer(false, false, false); },
                100.0f, 1, 0},
        HitCase{"Landed", [](DuelWorld&) {}, [](NPCController& c) { c.ComboConnect(); }, 90.0f, 0, 0},
        HitCase{"Doubled", [](DuelWorld&) {}, [](NPCController& c) { c.AttackPlayer(false, true, false); }, 80.0f, 0, 0},
        HitCase{"TwoEventsWithinATenthCountOnce", [](DuelWorld&) {},
                [](NPCController& c) {
                    // Both events fall at the same moment, so the second is dropped and the loss
                    // is 10, not 20.
                    c.ComboConnect();
                    c.ComboConnect();
                },
                90.0f, 0, 0},
        HitCase{"OutOfReachMisses", [](DuelWorld& w) { w.you.root.transform().setPosition({0.0f, 0.0f, -3.0f}); },
                [](NPCController& c) { c.ComboConnect(); }, 100.0f, 0, 1},
        HitCase{"BehindItMisses", [](DuelWorld& w) { w.duz.root.transform().setRotation(engine::Quaternion::identity()); },
                [](NPCController& c) { c.ComboConnect(); }, 100.0f, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The other side of the rule that joins two events: 0.12 s is past the tenth of a second, so both
// count and the player loses 20.
TEST(NpcHitEvents, CountAgainATenthOfASecondLater) {
    DuelWorld w;
    w.npcc().ComboConnect();
    w.tw.stepSeconds(0.12f);
    w.npcc().ComboConnect();
    EXPECT_FLOAT_EQ(w.you.health.Health, 80.0f);
}

// The blow takes 15 down to 5, above zero, yet Duz leaves CombatMode. The kill is decided by the
// weakened state and not by health reaching zero.
TEST(NpcHitEvents, AWeakenedPlayerIsKilledOutright) {
    DuelWorld w;
    w.you.health.Health = 15.0f;
    w.npcc().ComboConnect();
    EXPECT_FLOAT_EQ(w.you.health.Health, 5.0f);
    EXPECT_NE(w.state(), NPCAIState::CombatMode);
}

// Duz is running and not fighting when his strength gives out, but the earlier miss must choose
// the combat kind of tiredness, so one animator flag is set and the other is not.
TEST(NpcTiredness, AMissMakesRunningTirednessCombatTiredness) {
    DuelWorld w;
    NPCController& c = w.npcc();
    c.numberOfTimeAttackMissed = 1;
    // Without a target and in Searching, what tires him here is the run at chase speed to a far
    // destination.
    c.currentTarget.reset();
    w.duz.brain.currentState = NPCAIState::Searching;
    w.agent.setSpeed(c.chaseSpeed);
    w.agent.setDestination({10.0f, 0.0f, 10.0f});
    // About 1.008, so close to 1 that a single step of running is enough to tire him.
    c.stamina = 1.0f + kStep / 2.0f;
    w.physicsSteps(1);
    EXPECT_EQ(w.state(), NPCAIState::GetsTired);
    EXPECT_TRUE(w.duzAnim.getBool("CombatTired"));
    EXPECT_FALSE(w.duzAnim.getBool("RunningTired"));
}

// Brackets the rest: starting from 1 he is still tired after 2.2 s and must have recovered within
// seven more steps, about 2.31 s in all.
TEST(NpcTiredness, RestsUntilFullThenSearches) {
    DuelWorld w;
    NPCController& c = w.npcc();
    c.GotCombatTired();
    // Set after the call so that the rest starts from a known value, whatever the call does to
    // stamina.
    c.stamina = 1.0f;
    w.tw.stepSeconds(2.2f);
    EXPECT_EQ(w.state(), NPCAIState::GetsTired);
    // Ends as soon as the state changes, so Searching is checked before a further step could
    // replace it.
    for (int i = 0; i < 7 && w.state() == NPCAIState::GetsTired; ++i) w.tw.step();
    EXPECT_EQ(w.state(), NPCAIState::Searching);
    EXPECT_FALSE(w.duzAnim.getBool("CombatTired"));
}

// -- disarming ---------------------------------------------------------------------------------------

struct DisarmCase {
    const char* name;
    NPCController::CharacterType victim;
    // Chooses the way in: the player acts through the victim's tag, an NPC through
    // MakeTargetDropWeapon on its target.
    bool byThePlayer;
    bool keepsWeapon;
    // The player's health and not the victim's. It tells whether the attempt cost him anything.
    float health;
};

class NpcDisarm : public testing::TestWithParam<DisarmCase> {};

TEST_P(NpcDisarm, DropsOrKeepsTheWeapon) {
    DuelWorld w;
    const DisarmCase& d = GetParam();
    mind_test::NPCBody zazive = w.npc("Zazive", NPCCharacter::Zazive, {0.0f, 0.0f, 0.0f}, 0.0f);
    NPCController& victim = zazive.controller;
    victim.charType = d.victim;
    victim.weaponType = NPCController::WeaponType::Melee;
    engine::GameObject& weapon = w.tw.create("Knife");
    engine::GameObject& item = w.tw.create("KnifeItem");
    // The weapon in the hand starts active and the item to be dropped starts inactive. Dropping
    // swaps the two, and the checks below expect exactly one of them to be on.
    item.setActive(false);
    victim.weaponObj = &weapon;
    victim.currentHoldingWeapon = &item;
    if (d.byThePlayer) {
        zazive.tag.DropCurrentWeapon();
    } else {
        // The fixture makes Duz Evil; here he has to be Good to disarm the victim.
        w.npcc().charType = NPCController::CharacterType::Good;
        w.npcc().currentTarget = &zazive.tag;
        w.npcc().MakeTargetDropWeapon();
    }
    // Both sides are booleans, so this also fails when a weapon that should have been dropped is
    // kept.
    EXPECT_EQ(victim.weaponType != NPCController::WeaponType::None, d.keepsWeapon);
    EXPECT_EQ(weapon.activeSelf(), d.keepsWeapon);
    EXPECT_EQ(item.activeSelf(), !d.keepsWeapon);
    EXPECT_FLOAT_EQ(w.you.health.Health, d.health);
}

// A good victim gives up the weapon. An evil one keeps it whoever tries, but the player pays 20
// health for the attempt while an NPC's attempt costs the player nothing.
INSTANTIATE_TEST_SUITE_P(Cases, NpcDisarm,
                         testing::Values(DisarmCase{"GoodByAnNpc", NPCController::CharacterType::Good, false, false, 100.0f},
                                         DisarmCase{"EvilByAnNpc", NPCController::CharacterType::Evil, false, true, 100.0f},
                                         DisarmCase{"EvilByThePlayer", NPCController::CharacterType::Evil, true, true, 80.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// -- stand-still actions -----------------------------------------------------------------------------

struct StandCase {
    const char* name;
    StandStillActionType action;
    void (*setUp)(DuelWorld&);
    // The longest time the action may run; the loop stops earlier if the state changes.
    float seconds;
    NPCAIState state;
    void (*check)(DuelWorld&);
};

class NpcStandStill : public testing::TestWithParam<StandCase> {};

// Gives every row the same start, an action with 1.5 s left that was begun from Idle, then checks
// where it leads.
TEST_P(NpcStandStill, Ends) {
    DuelWorld w;
    const StandCase& s = GetParam();
    NPCController& c = w.npcc();
    c.currentStandStillAction = s.action;
    c.standStillActionDelay = 1.5f;
    w.duz.brain.stateBeforeAction = NPCAIState::Idle;
    w.duz.brain.currentState = NPCAIState::StandStillAction;
    // Runs after the defaults so that a row can replace them, as the head pat does with its delay.
    s.setUp(w);
    // Adding 0.5 rounds to the nearest step: 1.6 s is 102.4 steps and gives 102, which is 1.59 s
    // and still past the 1.5 s delay.
    w.physicsStepsWhile(NPCAIState::StandStillAction, static_cast<int>(s.seconds / kStep + 0.5f));
    EXPECT_EQ(w.state(), s.state);
    s.check(w);
}

// The rows cover each way an action can go: into another action, back to the state before it, on
// to Searching, or nowhere. LookingForHead is run for 2 s, past the delay, and must still be
// waiting.
INSTANTIATE_TEST_SUITE_P(
    Rows, NpcStandStill,
    testing::Values(
        StandCase{"RagingAboveSixtyRelaxes", StandStillActionType::Raging,
                  [](DuelWorld& w) { w.npcc().angerLevel = 65.0f; }, 1.6f, NPCAIState::StandStillAction,
                  [](DuelWorld& w) {
                      // Anger of 65 is above sixty, so the rage turns into relaxing and the anger
                      // drops to 0. The state is still StandStillAction, so all 102 steps run.
                      EXPECT_EQ(w.npcc().currentStandStillAction, StandStillActionType::Relaxed);
                      EXPECT_EQ(w.npcc().angerLevel, 0.0f);
                      EXPECT_EQ(w.duz.brain.stateBeforeAction, NPCAIState::Idle) << "relaxing returns where the rage began";
                  }},
        StandCase{"RagingReturns", StandStillActionType::Raging, [](DuelWorld&) {}, 1.6f, NPCAIState::Idle,
                  [](DuelWorld& w) { EXPECT_FALSE(w.npcc().cantDoCombat); }},
        StandCase{"HeadPatSixMetresAwayEndsAtOnce", StandStillActionType::WantHeadPat,
                  [](DuelWorld& w) {
                      // Ten seconds is far more than the 0.9 s run, so the delay can't be what
                      // ends this action; the distance of 6 m has to.
                      w.npcc().standStillActionDelay = 10.0f;
                      w.duzAnim.setBool("NPCWantHeadPat", true);
                      w.duz.root.transform().setPosition({0.0f, 0.0f, 6.0f});
                  },
                  0.9f, NPCAIState::StandStillAction,
                  [](DuelWorld& w) {
                      EXPECT_FALSE(w.duzAnim.getBool("NPCWantHeadPat"));
                      EXPECT_EQ(w.npcc().coolDownHeadPat, 120.0f);
                      // The flag falls and the cooldown of 120 is set first, while the state is
                      // still the same. Up to eight more steps, 0.125 s, are allowed for the
                      // return to Idle.
                      w.physicsStepsWhile(NPCAIState::StandStillAction, 8);
                      EXPECT_EQ(w.state(), NPCAIState::Idle);
                  }},
        StandCase{"CantSeeWithNobodyAheadSearches", StandStillActionType::CantSee,
                  [](DuelWorld& w) { w.duz.root.transform().setRotation(engine::Quaternion::identity()); }, 1.6f,
                  NPCAIState::Searching, [](DuelWorld&) {}},
        StandCase{"LookingForHeadWaits", StandStillActionType::LookingForHead, [](DuelWorld&) {}, 2.0f,
                  NPCAIState::StandStillAction, [](DuelWorld&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace npc_combat_test
