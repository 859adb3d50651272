// Her strikes: the mercy test, slices, combos and their hit test, the berserk flurry, stab cycles and combat mode.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "darozur_controller_fixture.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/framework/game_data.hpp"

namespace {

using controller_test::ControllerWorld;

/// She stands at the origin facing +z with a knife, the player 1.5 m ahead facing her, seen and hit
/// through his "FPSPLAYER" body capsule; her blade point reaches him.
struct StrikeWorld {
    // Must stay the first member: the references below bind to objects inside it, and members are
    // initialized in the order they are declared.
    ControllerWorld w;
    DarozurController& her = w.narei.controller;
    DarozurMoodController& mood = w.mood;
    HealthManager& health = w.you.health;
    engine::GameObject& blade;

    StrikeWorld() : blade(w.tw.create("AttackPoint")) {
        w.tw.step();  // the first frames: her mood's tuning and her brain's first state are in place
        w.you.root.transform().setPosition({0.0f, 0.0f, 1.5f});
        engine::GameObject& head = w.tw.create("head");
        head.transform().setParent(&w.you.head, false);
        head.addComponent<engine::SphereCollider>().setRadius(0.15f);
        engine::GameObject& fps = w.tw.create("FPSPLAYER");
        fps.transform().setParent(&w.you.root.transform(), false);
        auto& body = fps.addComponent<engine::CapsuleCollider>();
        // With its centre at 0.9 the capsule reaches from the ground to 1.8 m, so the blade's
        // height of 1.1 m lies well within his body.
        body.setHeight(1.8f);
        body.setCenter({0.0f, 0.9f, 0.0f});
        blade.transform().setParent(&w.narei.root.transform(), false);
        // She stands at the origin, so this is also the world position: 0.6 m short of the
        // player's axis at z = 1.5.
        blade.transform().setLocalPosition({0.0f, 1.1f, 0.9f});
        her.attackPoint = &blade.transform();
        her.hasKnife = true;
        // One strike takes 100 health to 90, and health of 10 or less makes the next strike
        // lethal. The mercy cases are built around this number.
        mood.damagePerSwing = 10.0f;
        mood.timeSinceTurnedYangire = 60.0f;
        // Bleeding is off so that the health checks count strikes alone. The test about non-player
        // targets turns it back on.
        mood.canMakeBleed = false;
        // This only sets the state. Her own frame stays off until a test calls activate, so most
        // tests drive her methods directly.
        w.narei.mind.currentState = AIState::Attacking;
        health.Health = 100.0f;
    }

    // Each step is 0.02 s, so 15 steps are 0.3 s and 40 are 0.8 s. The counts in the tests are
    // chosen to fall just past or short of a timer.
    void steps(int count) {
        for (int i = 0; i < count; ++i) w.tw.step();
    }
};

// ---- the mercy test of every strike ----

enum class Strike { Slice, Combo, StabEvent };

// A strike is expected to be spared when it would kill, meaning health is no more than the damage
// of 10, and at least one token is left. Failing either condition, it lands.
struct MercyCase {
    std::string name;
    Strike strike;
    float health;
    int tokens;
    bool struck;
};

class DarozurControllerMercyTest : public ::testing::TestWithParam<MercyCase> {};

TEST_P(DarozurControllerMercyTest, ALethalStrikeIsSparedWhileTokensAreAboveZero) {
    const MercyCase& c = GetParam();
    StrikeWorld s;
    s.health.Health = c.health;
    s.mood.mercyTokens = c.tokens;
    switch (c.strike) {
    case Strike::Slice: s.her.SliceAtPlayer(true); break;
    case Strike::Combo:
        // ComboConnect is the contact part of a swing already under way, so the swing is marked as
        // running by hand instead of going through ComboAttack.
        s.her.isAttacking = true;
        s.her.ComboConnect();
        break;
    case Strike::StabEvent:
        s.her.wasStabbing = true;  // the clip plays inside a stab cycle
        s.her.StabAttack();
        break;
    }
    if (c.struck) {
        // Clamped at zero as health is: 11 leaves 1, while 10 leaves 0.
        EXPECT_FLOAT_EQ(s.health.Health, std::max(c.health - 10.0f, 0.0f));
    } else {
        EXPECT_FLOAT_EQ(s.health.Health, c.health) << "the spared player takes nothing";
        // The stab case never sets isAttacking, so checking that it was cleared would prove
        // nothing there.
        if (c.strike != Strike::StabEvent) {
            EXPECT_FALSE(s.her.isAttacking) << "the swing gives way to the gut kick";
        }
        // Compare the fallen player, for whom mercy sets a wait of five seconds.
        EXPECT_EQ(s.her.timeBeforeNextAttack, 0.0f) << "a standing player is kicked, not waited for";
    }
}

// The pairs sit on both sides of each limit: 10 against 11 health for a damage of 10, and 1
// against 0 tokens. The row with -1 shows that the count must be above zero, not merely different
// from it.
INSTANTIATE_TEST_SUITE_P(
    Strikes, DarozurControllerMercyTest,
    ::testing::Values(MercyCase{"SliceAtExactlyDamageWithAToken", Strike::Slice, 10.0f, 1, false},
                      MercyCase{"SliceWithOnePointMore", Strike::Slice, 11.0f, 1, true},
                      MercyCase{"SliceWithoutTokens", Strike::Slice, 10.0f, 0, true},
                      MercyCase{"SliceWithTokensDrivenBelowZero", Strike::Slice, 10.0f, -1, true},
                      MercyCase{"ComboAtExactlyDamageWithAToken", Strike::Combo, 10.0f, 1, false},
                      MercyCase{"ComboWithoutTokens", Strike::Combo, 10.0f, 0, true},
                      MercyCase{"StabClipAtExactlyDamageWithAToken", Strike::StabEvent, 10.0f, 1, false},
                      MercyCase{"StabClipWithOnePointMore", Strike::StabEvent, 11.0f, 1, true}),
    [](const ::testing::TestParamInfo<MercyCase>& info) { return info.param.name; });

TEST(DarozurControllerAttacksTest, MercyForAFallenPlayerWaitsFiveSeconds) {
    StrikeWorld s;
    s.health.Health = 5.0f;
    s.mood.mercyTokens = 2;
    s.w.you.controller.fellDown = true;
    // Asks the shared mercy test directly. With 5 health and two tokens he is spared, and because
    // he is down she waits instead of kicking.
    EXPECT_TRUE(s.her.SparedByMercy(DarozurController::kMercyAnyHarm, true));
    EXPECT_EQ(s.her.timeBeforeNextAttack, 5.0f);
    s.mood.mercyTokens = 0;
    // Cleared so that the final check can tell that a refused mercy leaves the wait alone;
    // otherwise the 5 from the first call would still be there.
    s.her.timeBeforeNextAttack = 0.0f;
    EXPECT_FALSE(s.her.SparedByMercy(DarozurController::kMercyAnyHarm, true)) << "no tokens: the kill goes on";
    EXPECT_EQ(s.her.timeBeforeNextAttack, 0.0f);
}

// ---- slices ----

TEST(DarozurControllerAttacksTest, SliceDamageLandsAtTheSwingStartEvenIfHeStepsAway) {
    StrikeWorld s;
    s.mood.mercyTokens = 0;
    s.her.SliceAtPlayer(true);
    EXPECT_TRUE(s.her.isAttacking);
    EXPECT_EQ(s.her.animationPicked, "NewAttackSlice1");
    EXPECT_FLOAT_EQ(s.health.Health, 90.0f) << "damage at the start, not at contact";
    // Moves him far out of reach while the swing is still running. If contact were tested later in
    // the swing, health would differ from the 90 just checked.
    s.w.you.root.transform().setPosition({0.0f, 0.0f, 8.0f});
    // These 0.4 s run past the delayed end at 0.26 s, which falls on step 13.
    s.steps(20);
    EXPECT_FALSE(s.her.isAttacking) << "StopSliceAttack ends the swing at 0.26 s";
    EXPECT_FLOAT_EQ(s.health.Health, 90.0f);
    // The delayed end sends her into Dialogue with FindingSpot remembered as the state to return
    // to. The end through polling, in the next test, keeps her Attacking instead.
    EXPECT_EQ(s.w.narei.mind.currentState, AIState::Dialogue);
    EXPECT_EQ(s.w.narei.mind.stateBeforeDialogue, AIState::FindingSpot);
    EXPECT_FLOAT_EQ(s.her.timeBeforeNextAttack, 2.5f);
}

// A slice can end in two ways, through the delayed StopSliceAttack or through repeated calls to
// SliceAtPlayer. Whichever comes first clears isAttacking, and that flag must keep the other from
// changing her state or her wait again.
TEST(DarozurControllerAttacksTest, TheFirstEndOfASliceEndsItAndTheOtherDoesNothing) {
    StrikeWorld s;
    s.mood.mercyTokens = 0;
    // Becomes the wait after an end through polling, so it is set to a value that differs from the
    // 2.5 s of the delayed end.
    s.mood.timeSinceNextAttack = 1.0f;
    s.her.SliceAtPlayer(true);
    ASSERT_TRUE(s.her.isCalling("StopSliceAttack"));
    // The swing's own polling: no upper-body clip plays, and its 0.25 s run out after 13 fixed steps.
    for (int i = 0; i < 13; ++i) s.her.SliceAtPlayer(true);
    EXPECT_FALSE(s.her.isAttacking);
    EXPECT_FALSE(s.her.isCalling("StopSliceAttack")) << "the polling cancels the delayed end";
    EXPECT_FLOAT_EQ(s.her.timeBeforeNextAttack, 1.0f);
    EXPECT_EQ(s.w.narei.mind.currentState, AIState::Attacking);
    // A late delayed end finds no swing.
    s.her.StopSliceAttack();
    // Had the late call been carried out, she would be in Dialogue with a wait of 2.5 s, as in the
    // test before this one.
    EXPECT_EQ(s.w.narei.mind.currentState, AIState::Attacking);
    EXPECT_FLOAT_EQ(s.her.timeBeforeNextAttack, 1.0f);
}

TEST(DarozurControllerAttacksTest, DamageReachesOnlyAPlayerTarget) {
    StrikeWorld s;
    // Put on the very spot where the player stands, so he is within reach of every strike and just
    // the choice of target can protect him.
    mind_test::NPCBody zazive = s.w.npc("NPCZazive", NPCCharacter::Zazive, {0.0f, 0.0f, 1.5f}, 180.0f);
    s.her.currentTarget = &zazive.tag;
    // Turned on so that a bleed passed to the player by mistake would show. Eight strikes that
    // landed would also take 80 of his health.
    s.mood.canMakeBleed = true;
    for (int i = 0; i < 8; ++i) s.her.AttackPlayer(true, true);
    EXPECT_FLOAT_EQ(s.health.Health, 100.0f);
    EXPECT_FALSE(s.w.you.controller.isBleeding);
}

// ---- combos ----

struct HitCase {
    std::string name;
    // Relative to her root. She stands unturned at the origin, so the numbers can be read as world
    // coordinates against his capsule at (0, 0.9, 1.5).
    engine::Vector3 bladeLocal;
    bool hit;
};

class DarozurControllerComboHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(DarozurControllerComboHitTest, TheHitTestIsAnOverlapAtHerBlade) {
    StrikeWorld s;
    s.mood.mercyTokens = 0;
    s.blade.transform().setLocalPosition(GetParam().bladeLocal);
    EXPECT_EQ(s.her.inAttackCollider(), GetParam().hit);
}

// The second row plus one unit along (1, 1, 1) is (0, 1.1, 1.5), right on his axis, so a sweep
// from there would hit while an overlap at the blade does not. In the third row the blade is 2 m
// beyond him.
INSTANTIATE_TEST_SUITE_P(
    Blade, DarozurControllerComboHitTest,
    ::testing::Values(HitCase{"AtHisBody", {0.0f, 1.1f, 0.9f}, true},
                      // The old sweep along the world diagonal (1, 1, 1) would have reached him from here.
                      HitCase{"BelowAndBehindOnTheWorldDiagonal", {-1.0f, 0.1f, 0.5f}, false},
                      HitCase{"OutOfReachInFront", {0.0f, 1.1f, 3.5f}, false}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return info.param.name; });

TEST(DarozurControllerAttacksTest, AConnectedComboStrikesAndCutsTheSwingShort) {
    StrikeWorld s;
    s.mood.mercyTokens = 0;
    s.her.nareiStamina = 10.0f;
    // Two earlier misses, so that the zero below shows a hit clears the whole count and not just
    // one of them.
    s.her.numberOfTimeAttackMissed = 2;
    s.her.ComboAttack(false);
    ASSERT_TRUE(s.her.isAttacking);
    // Called by hand in place of waiting for the moment of contact in the clip.
    s.her.ComboConnect();
    EXPECT_FLOAT_EQ(s.health.Health, 90.0f);
    EXPECT_EQ(s.her.numberOfTimeAttackMissed, 0);
    EXPECT_NEAR(s.her.attackSpeed, 1.1f, 1e-6f);
    EXPECT_FLOAT_EQ(s.her.attackCoolDownTimer, 0.25f);
    // The wait is 0.01 s longer than the shortened swing, so the next attack cannot become due
    // before this one has run out.
    EXPECT_FLOAT_EQ(s.her.timeBeforeNextAttack, 0.26f);
    // A combo costs one point of stamina, here from 10 to 9, even when it connects.
    EXPECT_FLOAT_EQ(s.her.nareiStamina, 9.0f);
}

TEST(DarozurControllerAttacksTest, AnNPCNeverConnectsSoMissesLeadToDoubleAttacksThenBerserk) {
    StrikeWorld s;
    mind_test::NPCBody zazive = s.w.npc("NPCZazive", NPCCharacter::Zazive, {0.0f, 0.0f, 1.5f}, 180.0f);
    // The player's body still stands at her blade, but the target is now an NPC, so each
    // ComboConnect below has to count as a miss.
    s.her.currentTarget = &zazive.tag;
    s.her.nareiStamina = 10.0f;
    // Together with the anger level of 1 this puts the limit at 4 - 1 = 3 misses, which the third
    // swing reaches.
    s.her.numberOfMissedAttackConvert = 4;
    s.mood.angerLevel = 1;
    std::vector<int> types;
    for (int swing = 0; swing < 5; ++swing) {
        // Ends the previous swing at once so the next can begin without running the clock. No time
        // passes in this loop.
        s.her.isAttacking = false;
        s.her.ComboAttack(false);
        // The type is kept as a float in the controller, so it is converted before whole numbers
        // are compared.
        types.push_back(static_cast<int>(s.her.lastComboAttack));
        s.her.ComboConnect();
        if (swing == 2) {
            EXPECT_EQ(s.mood.tempAnger, 10.0f) << "three misses make her angry at 4 - anger 1";
        }
    }
    EXPECT_EQ(s.her.numberOfTimeAttackMissed, 5);
    // Five misses would add 1.0 in all, which is why the cap shows here.
    EXPECT_FLOAT_EQ(s.her.attackSpeed, 1.5f) << "+0.2 a miss, never above 1.5";
    for (int swing = 0; swing < 3; ++swing) EXPECT_TRUE(types[swing] == 0 || types[swing] == 1 || types[swing] == 3);
    for (int swing = 1; swing < 3; ++swing) EXPECT_NE(types[swing], types[swing - 1]) << "no type twice in a row";
    // After three misses in a row she picks from the double attacks, types 2 and 4. Repeats are
    // not ruled out for these, so the two are not compared with each other.
    for (int swing = 3; swing < 5; ++swing) EXPECT_TRUE(types[swing] == 2 || types[swing] == 4);
    EXPECT_FLOAT_EQ(s.her.attackCoolDownTimer, 0.55f) << "a missed double attack is cut to 0.55 s";
    // Five swings at one point each bring 10 down to 5. That is not yet low enough for the flurry,
    // so the value is lowered to 4 by hand next.
    EXPECT_FLOAT_EQ(s.her.nareiStamina, 5.0f);

    // Winded now: the next combo request is the berserk flurry, four swings alternating 0 and 1.
    s.her.nareiStamina = 4.0f;
    s.her.isAttacking = false;
    // With the last type at 1 the alternation has to begin with 0, which makes the expected order
    // 0, 1, 0, 1 exact.
    s.her.lastComboAttack = 1.0f;
    s.her.ComboAttack(false);
    EXPECT_TRUE(s.her.wentBerserk);
    std::vector<int> flurry{static_cast<int>(s.her.lastComboAttack)};
    for (int swing = 1; swing < 4; ++swing) {
        // The swings are 0.65 s apart and 33 steps are 0.66 s, so each pass of the loop sees
        // exactly one new swing.
        s.steps(33);
        flurry.push_back(static_cast<int>(s.her.lastComboAttack));
    }
    EXPECT_EQ(flurry, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_TRUE(s.her.isAttacking);
    s.steps(34);
    EXPECT_FALSE(s.her.isAttacking) << "0.65 s after the fourth swing the flurry is over";
    EXPECT_FLOAT_EQ(s.her.timeBeforeNextAttack, 2.0f);
}

// ---- stab and quick-slash cycles ----

struct StabWorld : StrikeWorld {
    // Starts the named cycle together with stopStabbing, which runs beside it. The attack state
    // and isAttacking are set first so both begin inside an attack. Each test calls held() before
    // its first step, since the cycle is meant to go on while he is held.
    explicit StabWorld(const char* sequence) {
        her.currentAttackState = AttackState::Stabbing;
        her.isAttacking = true;
        her.startSequence(sequence);
        her.startSequence("stopStabbing");
    }
    /// The player is held in the quick-time event while the cycle runs.
    void held() { w.you.controller.attacked = true; }
};

TEST(DarozurControllerAttacksTest, MercyEndsAStabCycleWithoutAnotherStab) {
    StabWorld s("stabbing");
    // Exactly one strike from death with one token, so the first mercy test inside the cycle must
    // spare him.
    s.health.Health = 10.0f;
    s.mood.mercyTokens = 1;
    s.held();
    s.steps(15);
    EXPECT_FALSE(s.w.you.controller.attacked) << "mercy lets him go";
    EXPECT_FALSE(s.her.wasStabbing);
    EXPECT_FALSE(s.her.isAttacking);
    EXPECT_FALSE(s.her.isSequenceRunning("stabbing")) << "the cycle is over: no further Stab";
    // Mercy has cleared wasStabbing, and that is what stops this late clip event. The spent token
    // could no longer save him: with 10 health left, a strike that went through would kill.
    s.her.StabAttack();
    EXPECT_FLOAT_EQ(s.health.Health, 10.0f) << "a stab clip still playing deals nothing, though the kick spent the token";
}

TEST(DarozurControllerAttacksTest, QuickSlashesTestMercyBeforeTheirOwnStrike) {
    StabWorld s("quickSlashes");
    // Enough to survive two strikes, so mercy does not apply when the slash begins. It applies
    // after the drop to 10, which shows that the test is repeated just before the damage and not
    // made once at the start.
    s.health.Health = 25.0f;
    s.mood.mercyTokens = 1;
    s.held();
    s.steps(15);  // past the 0.2 s start: the first slash swings, health still above one strike
    s.health.Health = 10.0f;  // he bleeds during the swing
    s.steps(25);
    EXPECT_FLOAT_EQ(s.health.Health, 10.0f) << "the slash that would kill him is not struck";
    EXPECT_FALSE(s.w.you.controller.attacked);
    EXPECT_FALSE(s.her.isSequenceRunning("quickSlashes"));
}

TEST(DarozurControllerAttacksTest, AStabCycleWithoutTokensStabsUntilHeWins) {
    StabWorld s("quickSlashes");
    s.mood.mercyTokens = 0;
    s.held();
    // The slash lands at 0.6 s and 40 steps are 0.8 s, so it has landed and a second one has not.
    s.steps(40);
    EXPECT_FLOAT_EQ(s.health.Health, 90.0f) << "one slash in 0.6 s";
    s.w.you.controller.attacked = false;  // he wins the quick-time event
    // Another 0.6 s, enough for the cycle to notice that he is free and wind down.
    s.steps(30);
    EXPECT_FALSE(s.her.isSequenceRunning("quickSlashes"));
    EXPECT_FALSE(s.her.isAttacking);
    EXPECT_EQ(s.w.narei.mind.currentState, AIState::Dialogue) << "she laughs it off while her spell runs";
    // Winning the quick-time event buys him five seconds, against the two she waits after a
    // flurry.
    EXPECT_FLOAT_EQ(s.her.timeBeforeNextAttack, 5.0f);
}

// ---- combat mode ----

struct StaminaCase {
    std::string name;
    float stamina;
    /// After her physics step, whose frame drains one fixed step of stamina in combat mode first.
    float after;
    // Judged by where she is sent: true when the agent's destination lies within 0.3 m of the
    // right-hand combat point.
    bool strafes;
};

/// She circles him in combat mode, 1.2 m away: within both of her ranges.
struct CombatWorld : StrikeWorld {
    // These initializers run after the StrikeWorld base is complete, so w.tw can already create
    // objects.
    engine::GameObject& left = w.tw.create("CombatMoveLeft");
    engine::GameObject& right = w.tw.create("CombatMoveRight");

    CombatWorld() {
        w.you.root.transform().setPosition({0.0f, 0.0f, 1.2f});
        left.transform().setPosition({-1.5f, 0.0f, 0.0f});
        right.transform().setPosition({1.5f, 0.0f, 0.0f});
        // The left point goes first and the right second. The stamina test compares her
        // destination with the right one.
        her.moveCombatPoints = {&left.transform(), &right.transform()};
        // The ceiling for the stamina cases: more than 10 is cut back to it.
        her.nareiTotalStamina = 10.0f;
        // Her side-step rays: from her chest to her right and left, clear of him.
        w.narei.mind.dodgeRayCast[0] = &w.point("DodgeOrigin", w.narei.root, {0.0f, 1.0f, 0.0f});
        // Slot 0 holds the ray origin and slots 2 and 3 the two ends, 1.5 m to either side at the
        // same height, so both rays run level. Slot 1 is not set here.
        w.narei.mind.dodgeRayCast[2] = &w.point("DodgeLeft", w.narei.root, {-1.5f, 1.0f, 0.0f});
        w.narei.mind.dodgeRayCast[3] = &w.point("DodgeRight", w.narei.root, {1.5f, 1.0f, 0.0f});
        // Comes last so that the points and rays are in place before her first frame in combat
        // mode can use them.
        w.activate(AIState::CombatMode);
    }
};

class DarozurControllerCombatStaminaTest : public ::testing::TestWithParam<StaminaCase> {};

TEST_P(DarozurControllerCombatStaminaTest, SheStrafesOnlyWithStaminaAboveFiveAndUnderTheCeiling) {
    CombatWorld s;
    s.her.nareiStamina = GetParam().stamina;
    s.her.movedCloserBefore = 1.0f;
    s.w.physicsStep();
    EXPECT_NEAR(s.her.nareiStamina, GetParam().after, 1e-4f);
    const bool strafed = engine::Vector3::distance(s.w.agent->destination(), s.right.transform().position()) < 0.3f;
    EXPECT_EQ(strafed, GetParam().strafes);
    EXPECT_EQ(s.w.narei.mind.currentState, AIState::CombatMode);
}

// Each step first drains 0.02, then a winded step gains 5 x 0.02 = 0.1. So 4.0 becomes 3.98 and
// then 4.08, and 5.02 falls to exactly 5, which still counts as winded, and ends at 5.1. At 8
// there is just the drain, to 7.98. At 12 the step is spent on the cut back to 10, so she does not
// strafe.
INSTANTIATE_TEST_SUITE_P(Stamina, DarozurControllerCombatStaminaTest,
                         ::testing::Values(StaminaCase{"WindedRegainsFiveASecond", 4.0f, 4.08f, false},
                                           StaminaCase{"AtFiveStillRegains", 5.02f, 5.1f, false},
                                           StaminaCase{"AboveTheCeilingIsCutBack", 12.0f, 10.0f, false},
                                           StaminaCase{"FreshStrafes", 8.0f, 7.98f, true}),
                         [](const ::testing::TestParamInfo<StaminaCase>& info) { return info.param.name; });

TEST(DarozurControllerAttacksTest, CombatModeStrikesAfterTheRateOrAnswersHalfASecondOfHisAttack) {
    CombatWorld s;
    // Five steps bring the counter to 0.10, past this rate, and the sixth step acts on it. This is
    // why the counter is checked once before and once after that step.
    s.her.rateOfCombatAttacks = 0.09f;
    s.her.nareiStamina = 3.0f;
    for (int i = 0; i < 5; ++i) s.w.physicsStep();
    EXPECT_GT(s.her.notYetAttacked, 0.09f);
    s.w.physicsStep();
    EXPECT_EQ(s.her.notYetAttacked, 0.0f) << "past the rate she strikes and counts again";
    // Her strike is the kill chooser's: facing her armed, he is neck-stabbed from the front.
    EXPECT_EQ(s.w.narei.mind.currentState, AIState::KillFromFront);
    // Put back by hand, because the strike has moved her out of combat mode and the second half
    // needs her in it.
    s.w.narei.mind.currentState = AIState::CombatMode;

    // He keeps attacking for all 30 steps, 0.6 s, which is longer than the half second she allows.
    s.w.you.controller.isAttackingKnife = true;
    // Keeps the highest value seen, since the timer is set back once she answers and its final
    // value would not show how far it got.
    float longest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        s.w.physicsStep();
        longest = std::max(longest, s.her.targetAttackingTiming);
        // While he is attacking, her own rate counter stands still at zero, so the answer can come
        // from the timing of his attack alone.
        EXPECT_EQ(s.her.notYetAttacked, 0.0f);
    }
    EXPECT_GT(longest, 0.5f);
    EXPECT_LT(longest, 0.53f) << "she answers once his attack has lasted half a second";
    // The timer ended below its peak, so it was set back within the loop and did not just stop
    // rising.
    EXPECT_LT(s.her.targetAttackingTiming, longest);
}

// ---- the Attacking state ----

struct AttackingCase {
    std::string name;
    // Runs after she has been activated and before the single step, so it can override whatever
    // activation has set.
    std::function<void(StrikeWorld&)> arrange;
    std::function<void(StrikeWorld&)> expect;
};

class DarozurControllerAttackingStateTest : public ::testing::TestWithParam<AttackingCase> {};

// Without changes the setup leads to a strike in one step: she is armed, has been sweet once,
// holds the Slice kind and has him 1.5 m ahead in view. Every other row changes one thing and
// shows which check then comes before the strike.
TEST_P(DarozurControllerAttackingStateTest, EachStepRunsHerChecksInOrder) {
    StrikeWorld s;
    s.mood.mercyTokens = 0;
    s.mood.numberOfTimeSwitchedToDarozur = 1;
    s.her.currentAttackState = AttackState::Slice;
    s.w.activate(AIState::Attacking);
    GetParam().arrange(s);
    s.w.physicsStep();
    GetParam().expect(s);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DarozurControllerAttackingStateTest,
    ::testing::Values(
        AttackingCase{"CloseAndSeenSheStrikes", [](StrikeWorld&) {},
                      [](StrikeWorld& s) {
                          EXPECT_TRUE(s.her.isAttacking);
                          EXPECT_FLOAT_EQ(s.health.Health, 90.0f);
                      }},
        AttackingCase{"AKidnappablePlayerIsTakenFirst", [](StrikeWorld& s) { s.w.you.controller.canBeKidnapped = true; },
                      [](StrikeWorld& s) {
                          EXPECT_EQ(s.w.narei.mind.currentState, AIState::KidnapSenpai);
                          // Full health proves the kidnapping is decided before the strike, since
                          // everything else in this row would have let her hit him.
                          EXPECT_FLOAT_EQ(s.health.Health, 100.0f);
                      }},
        AttackingCase{"NonLethalSheHoldsBack", [](StrikeWorld& s) { s.mood.nonLethal = true; },
                      [](StrikeWorld& s) {
                          EXPECT_FALSE(s.her.isAttacking);
                          EXPECT_FLOAT_EQ(s.health.Health, 100.0f);
                      }},
        AttackingCase{"OutOfReachSheChases", [](StrikeWorld& s) { s.w.you.root.transform().setPosition({0.0f, 0.0f, 4.0f}); },
                      [](StrikeWorld& s) {
                          EXPECT_FALSE(s.her.isAttacking);
                          // His position at 4 m is the target of the chase. The tolerance of 0.3 m
                          // leaves room for the agent to settle on a point close to it.
                          EXPECT_LT(engine::Vector3::distance(s.w.agent->destination(), {0.0f, 0.0f, 4.0f}), 0.3f);
                          EXPECT_FLOAT_EQ(s.w.agent->speed(), s.her.chaseSpeed);
                      }},
        AttackingCase{"FarAwaySheLooksForASpot", [](StrikeWorld& s) { s.w.you.root.transform().setPosition({0.0f, 0.0f, 14.0f}); },
                      [](StrikeWorld& s) { EXPECT_EQ(s.w.narei.mind.currentState, AIState::FindingSpot); }},
        AttackingCase{"NotYetAllowedSheWaits", [](StrikeWorld& s) { s.her.timeBeforeNextAttack = 1.0f; },
                      [](StrikeWorld& s) {
                          EXPECT_FALSE(s.her.isAttacking);
                          EXPECT_FLOAT_EQ(s.health.Health, 100.0f);
                          // A wait that has not run out holds the strike back but does not change
                          // her state, unlike the distance of 14 m in the row above.
                          EXPECT_EQ(s.w.narei.mind.currentState, AIState::Attacking);
                      }}),
    [](const ::testing::TestParamInfo<AttackingCase>& info) { return info.param.name; });

// ---- the attack decision ----

struct ChoiceCase {
    std::string name;
    bool armed;
    // Copied to numberOfTimeSwitchedToDarozur. Zero leads to strangling even when she is armed.
    int timesSweet;
    // The kind of strike to use if she strikes at all. The strangling rows also carry Slice, which
    // shows that the choice to strangle comes first and ignores it.
    AttackState kind;
    std::function<void(StrikeWorld&)> expect;
};

class DarozurControllerAttackChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DarozurControllerAttackChoiceTest, ArmedAndOnceSweetSheStrikesElseSheStrangles) {
    StrikeWorld s;
    engine::GameObject& spot = s.w.tw.create("FrontSpotStrangle");
    spot.transform().setParent(&s.w.you.root.transform(), false);
    // The spot is a child of his root, 0.7 m in front of him, so it turns with him when his
    // rotation is set below. It is in place for the rows that end in strangling.
    spot.transform().setLocalPosition({0.0f, 0.0f, 0.7f});
    s.w.you.controller.frontSpotnew2 = &spot;
    s.w.you.root.transform().setRotation(engine::Quaternion::euler(0.0f, 0.0f, 0.0f));  // he looks away
    s.her.hasKnife = GetParam().armed;
    s.mood.numberOfTimeSwitchedToDarozur = GetParam().timesSweet;
    s.mood.mercyTokens = 0;
    s.her.currentAttackState = GetParam().kind;
    // Calls the decision itself with no physics step, so the distance and waiting checks of the
    // Attacking state play no part in the result.
    s.her.AttackingPlayer();
    GetParam().expect(s);
}

INSTANTIATE_TEST_SUITE_P(
    Choice, DarozurControllerAttackChoiceTest,
    ::testing::Values(ChoiceCase{"ArmedSlices", true, 1, AttackState::Slice,
                                 [](StrikeWorld& s) {
                                     EXPECT_TRUE(s.her.isAttacking);
                                     EXPECT_FLOAT_EQ(s.health.Health, 90.0f);
                                 }},
                      ChoiceCase{"ArmedStabs", true, 1, AttackState::Stabbing,
                                 [](StrikeWorld& s) {
                                     EXPECT_TRUE(s.her.wasStabbing);
                                     // The stab branch takes hold of the player within the same
                                     // call, whereas a slice deals its damage at once.
                                     EXPECT_TRUE(s.w.you.controller.attacked) << "held in the quick-time event";
                                 }},
                      ChoiceCase{"NeverSweetStrangles", true, 0, AttackState::Slice,
                                 [](StrikeWorld& s) {
                                     EXPECT_EQ(s.w.narei.mind.currentState, AIState::StandingChoking);
                                     // The strangling has begun, not just been chosen: she is
                                     // marked as busy by the time the call returns.
                                     EXPECT_TRUE(s.her.inAction);
                                 }},
                      ChoiceCase{"UnarmedStrangles", false, 1, AttackState::Slice,
                                 [](StrikeWorld& s) { EXPECT_EQ(s.w.narei.mind.currentState, AIState::StandingChoking); }}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

}  // namespace
