/*
 * Covers the player's health: damage, death, the low-health mode, the number on the HUD, heals,
 * regeneration and the pain overlay. HealthWorld wires a complete player and frees him from his
 * chair, and HealWorld adds a pickup. Many tests depend on a split in timing: damage changes the
 * number at once, while the next frame usually clamps it and decides the death. Where a test steps
 * the world, or leaves it unstepped, is therefore part of what it checks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "engine/ui/text.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/player/camera_blood_effect.hpp"
#include "game/player/heal.hpp"
#include "player_fixture.hpp"
#include "release_from_chair.hpp"

using player_test::PlayerWorld;

namespace {

struct HealthWorld : PlayerWorld {
    HealthWorld() {
        // Wiring comes first, then two settling frames, then the release; tests begin with the
        // player out of the chair.
        wire();
        settle(2);
        player_test::releaseFromChair(*this);
    }
    /// True when the rig started the sequence of `operation`.
    bool reached(const std::string& operation) const {
        // Pairs the operation names used in the test cases with the names of the rig's sequences,
        // so a case can name what it expects and the rig can be asked whether it runs.
        const std::pair<const char*, const char*> rigSequences[] = {
            {"CameraMotionController::PlayDieAnim", "playDieAnim"},
            {"CameraMotionController::PlayDecapitateOnTheGround", "playDecapitateOnTheGround"},
            {"CameraMotionController::PlayStrangledAnim", "playStrangledAnim"}};
        for (const auto& [name, sequence] : rigSequences)
            if (operation == name) return rig.isSequenceRunning(sequence);
        // A name outside the table gives false. The death test relies on this for her front kill,
        // which is no sequence of the rig.
        return false;
    }
};

// -- damage --

struct DamageCase {
    const char* name;
    float health;
    float damage;
    // A serious hit may take the health below zero; any other leaves at least 1.
    bool serious;
    // The state before the hit, not the expected outcome.
    bool dead;
    float expected;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

struct HealthDamageTest : ::testing::TestWithParam<DamageCase> {
    HealthWorld w;
};

TEST_P(HealthDamageTest, HitLeavesTheExpectedHealth) {
    const DamageCase& c = GetParam();
    w.hm.Health = c.health;
    w.hm.isDead = c.dead;
    // No frame is stepped afterwards, so the check sees the raw result, which may be negative; the
    // frame step would turn that into a death at 0.
    w.hm.ApplyDamage(c.damage, c.serious);
    EXPECT_FLOAT_EQ(w.hm.Health, c.expected);
}

// A hit of 30 at 20 gives -10: a serious hit keeps it, another is lifted to 1. The same floor
// raises a living player from 0 to 1, while a dead one stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Hits, HealthDamageTest,
    ::testing::Values(DamageCase{"NonSeriousThirtyAtTwentyLeavesOne", 20.0f, 30.0f, false, false, 1.0f},
                      DamageCase{"SeriousThirtyAtTwentyLeavesMinusTen", 20.0f, 30.0f, true, false, -10.0f},
                      DamageCase{"NonSeriousAtZeroWhileAliveGivesOne", 0.0f, 30.0f, false, false, 1.0f},
                      DamageCase{"IgnoredOnceDeadAtZero", 0.0f, 30.0f, true, true, 0.0f},
                      DamageCase{"OrdinaryHitSubtracts", 100.0f, 25.5f, false, false, 74.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HealthTest, SeriousKillIsDecidedOnTheNextFrameWithoutAnAntagonist) {
    HealthWorld w;
    // Set to true so that finding it false later shows the death took control away.
    w.pc.controllable = true;
    w.hm.Health = 20.0f;
    w.hm.ApplyDamage(30.0f, true);
    EXPECT_FALSE(w.hm.isDead);
    // The hit left -10. This frame sets the health to 0, marks the player dead and switches off
    // his controls and character controller.
    w.tw.step(1);
    EXPECT_EQ(w.hm.Health, 0.0f);
    EXPECT_TRUE(w.hm.isDead);
    EXPECT_FALSE(w.pc.controllable);
    EXPECT_FALSE(w.cc.enabled());
    // With no antagonist linked, the death is recorded but the rig does not start its death
    // sequence.
    EXPECT_FALSE(w.reached("CameraMotionController::PlayDieAnim"));
    // Dead: further damage and heals change nothing.
    w.hm.ApplyDamage(10.0f, true);
    w.hm.ApplyHeal(50.0f);
    EXPECT_EQ(w.hm.Health, 0.0f);
}

TEST(HealthTest, BleedDamageHasNoFloorAndDoesNotCountAsHurt) {
    HealthWorld w;
    w.hm.Health = 3.0f;
    w.hm.ApplyBleedDamage(5.0f);
    // 3 minus 5 stays at -2: neither the floor of 1 nor the clamp to 0 applies within the call.
    EXPECT_FLOAT_EQ(w.hm.Health, -2.0f);
    EXPECT_FALSE(w.hm.gotHurtOnce);
}

TEST(HealthTest, DyingInAnActionWithoutHerKillPlaysTheDeathAtOnce) {
    HealthWorld w;
    // This is what moves the decision into the damage call itself. The checks below pass without a
    // frame being stepped.
    w.pc.inAction = true;
    w.hm.Health = 10.0f;
    w.hm.ApplyDamage(20.0f, true);
    EXPECT_TRUE(w.hm.isDead);
    EXPECT_TRUE(w.reached("CameraMotionController::PlayDieAnim"));
}

// -- the death decision with the antagonist present --

struct DeathCase {
    const char* name;
    AIState state;
    // How far she is placed from the player along x; the cases use 1 for near and 5 for far.
    float distance;
    bool active;
    bool holdDown;
    bool stabbedOnGround;
    // Expected after one frame. It is false when she is carrying out the kill herself, although
    // the health is already 0.
    bool dead;
    const char* operation;  // what the decision starts, or "" for nothing
};

void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }

struct DeathDecisionTest : ::testing::TestWithParam<DeathCase> {
    HealthWorld w;
    // She is created after the player world has settled, so her components have their first frame
    // inside the test body.
    engine::GameObject& herObject = w.tw.create("Darozur");
    DarozurController& her = herObject.addComponent<DarozurController>();
    DarozurAI& brain = herObject.addComponent<DarozurAI>();
    NPCDetectionTag& playerTag = w.player.addComponent<NPCDetectionTag>();
};

TEST_P(DeathDecisionTest, EachBranchEndsAsDecided) {
    const DeathCase& c = GetParam();
    w.tw.step(1);  // her mind starts, in Searching, before the case puts her in its state
    her.aI = &brain;
    playerTag.playerController = &w.pc;
    // Her target is a detection tag, not the player himself, so the tag must lead back to him.
    her.currentTarget = &playerTag;
    her.isActive = c.active;
    her.isStabbedOnTheGroundToDeath = c.stabbedOnGround;
    // Raised beforehand so that the test can see it lowered; the front kill alone is expected to
    // release it.
    her.dontLookForced = true;
    brain.currentState = c.state;
    herObject.transform().setPosition(w.player.transform().position() + engine::Vector3(c.distance, 0.0f, 0.0f));
    w.pc.darozurController = &her;
    w.pc.beingHoldDown = c.holdDown;
    w.pc.controllable = true;
    // The log line checked below must come from the decision, not from the preparation.
    w.tw.clearLog();

    // Written directly, without a damage call, so that just the frame's decision is tested.
    w.hm.Health = 0.0f;
    w.tw.step(1);

    // These three hold in each branch, even when the player is not yet dead: health is at 0,
    // control is gone and the character controller is off.
    EXPECT_EQ(w.hm.Health, 0.0f);
    EXPECT_FALSE(w.pc.controllable);
    EXPECT_FALSE(w.cc.enabled());
    EXPECT_EQ(w.hm.isDead, c.dead);
    const std::string op = c.operation;
    // All three sequences are checked each time, so a branch that starts the wrong one, or a
    // second one, fails.
    for (const char* candidate : {"CameraMotionController::PlayDieAnim", "CameraMotionController::PlayDecapitateOnTheGround",
                                  "CameraMotionController::PlayStrangledAnim"})
        EXPECT_EQ(w.reached(candidate), op == candidate) << candidate << "\n" << w.tw.logText();
    // Her front kill is handed over with her look released and the log line that marks it.
    const bool frontKill = op == "DarozurController::KillPlayerFromFront";
    EXPECT_EQ(w.tw.logContains("Stabbed to death final"), frontKill);
    EXPECT_EQ(her.dontLookForced, !frontKill);
    if (frontKill) {
        // Her front kill starts: she walks to his front in her kill state and he is turned to face her.
        EXPECT_EQ(brain.currentState, AIState::KillFromFront);
        EXPECT_EQ(her.currentKillType, KillType::StabbingToDeath);
        const engine::Vector3 toHer = (herObject.transform().position() - w.player.transform().position()).normalized();
        // A dot product of unit vectors above 0.99 means he faces her to within about 8 degrees.
        EXPECT_GT(engine::Vector3::dot(w.player.transform().forward(), toHer), 0.99f);
    }
}

// Several near cases differ from the last one by little: making her active gives a plain death,
// holding him down gives the strangling, and adding the stab on the ground turns that into the
// decapitation. With none of these, she takes over the kill.
INSTANTIATE_TEST_SUITE_P(
    Branches, DeathDecisionTest,
    ::testing::Values(
        DeathCase{"HerFrontKillUnderWayWaits", AIState::KillFromFront, 1.0f, false, false, false, false, ""},
        DeathCase{"FarFromHerDiesPlainly", AIState::Attacking, 5.0f, false, false, false, true,
                  "CameraMotionController::PlayDieAnim"},
        DeathCase{"NearButSheActsDiesPlainly", AIState::Attacking, 1.0f, true, false, false, true,
                  "CameraMotionController::PlayDieAnim"},
        DeathCase{"HeldDownStabbedOnTheGroundIsDecapitated", AIState::Attacking, 1.0f, false, true, true, true,
                  "CameraMotionController::PlayDecapitateOnTheGround"},
        DeathCase{"HeldDownIsStrangled", AIState::Attacking, 1.0f, false, true, false, true,
                  "CameraMotionController::PlayStrangledAnim"},
        DeathCase{"NearAndFreeIsHandedToHerFrontKill", AIState::Attacking, 1.0f, false, false, false, false,
                  "DarozurController::KillPlayerFromFront"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HealthTest, InActionDuringHerKillFromBehindLeavesTheDecisionToTheFrame) {
    HealthWorld w;
    auto& herObject = w.tw.create("Darozur");
    auto& her = herObject.addComponent<DarozurController>();
    auto& brain = herObject.addComponent<DarozurAI>();
    her.aI = &brain;
    // Her kill from behind is the difference from the earlier test with an action running: there
    // the damage call decides the death at once, here it must hold back.
    brain.currentState = AIState::KillFromBehind;
    w.pc.darozurController = &her;
    w.pc.inAction = true;
    w.hm.Health = 10.0f;
    w.hm.ApplyDamage(20.0f, true);
    EXPECT_FALSE(w.hm.isDead);
    EXPECT_FALSE(w.reached("CameraMotionController::PlayDieAnim"));
}

// -- low health and the HUD --

TEST(HealthTest, FifteenIsLowHealthAndLeavingItRestoresTheSpeeds) {
    HealthWorld w;
    w.hm.lowHealthSettings = true;
    w.hm.lowWalkSpeed = 1.5f;
    w.hm.lowRunSpeed = 2.5f;
    w.hm.maxPainAmount = 0.8f;
    // 35 minus 20 lands exactly on 15, which shows that the limit itself belongs to low health.
    // The damage call enters the mode without waiting for a frame.
    w.hm.Health = 35.0f;
    w.hm.ApplyDamage(20.0f, false);
    EXPECT_TRUE(w.hm.lowHealthMode);
    EXPECT_EQ(w.pc.walkSpeed, 1.5f);
    EXPECT_EQ(w.pc.runSpeed, 2.5f);

    w.hm.Health = 40.0f;
    w.tw.step(1);
    EXPECT_FALSE(w.hm.lowHealthMode);
    // The ordinary speeds, 4 and 7, return once the health is above the limit; the mode must not
    // leave its own values behind.
    EXPECT_EQ(w.pc.walkSpeed, 4.0f);
    EXPECT_EQ(w.pc.runSpeed, 7.0f);

    // Reaching 15 by other means (a loaded save) enters low health in the frame step.
    w.hm.Health = 15.0f;
    w.tw.step(1);
    EXPECT_TRUE(w.hm.lowHealthMode);
    EXPECT_EQ(w.pc.walkSpeed, 1.5f);
}

TEST(HealthTest, HudNumberRoundsHalvesToEven) {
    HealthWorld w;
    auto& text = w.tw.create("HealthText").addComponent<engine::Text>();
    w.hm.HealthText = &text;
    // The two halves separate rounding to even from rounding up: 2.5 gives 2 while 3.5 gives 4.
    // The other two go to the nearest whole number.
    const std::pair<float, const char*> cases[] = {{2.5f, "2"}, {3.5f, "4"}, {99.4f, "99"}, {20.6f, "21"}};
    for (const auto& [health, shown] : cases) {
        w.hm.Health = health;
        // The text is refreshed by the frame step, so setting the field alone would leave the old
        // number showing.
        w.tw.step(1);
        EXPECT_EQ(text.text, shown) << health;
    }
}

// The shown limits are those of a signed 64-bit integer. Converting a float outside that range, or
// NaN, is undefined in C++, so such values need handling before any conversion.
TEST(HealthTest, HudNumberOfAHealthBeyondTheWholeNumbersSaturates) {
    HealthWorld w;
    auto& text = w.tw.create("HealthText").addComponent<engine::Text>();
    w.hm.HealthText = &text;
    // a value written straight into the field (a call, an edited save); the last one kills
    const std::pair<float, const char*> cases[] = {
        {3.0e38f, "9223372036854775807"}, {std::nanf(""), "0"}, {-3.0e38f, "-9223372036854775808"}};
    for (const auto& [health, shown] : cases) {
        w.hm.Health = health;
        w.tw.step(1);
        EXPECT_EQ(text.text, shown) << health;
    }
}

// -- heals --

struct HealWorld : HealthWorld {
    // Created after the base class has finished, so the player is already settled and released
    // when the pickup appears.
    engine::GameObject& pickup = tw.create("HealPickup");
    Heal& heal = pickup.addComponent<Heal>();
    HealWorld() {
        heal.hm = &hm;
        heal.HealAmout = 20.0f;
    }
    // Keeps track of the pickup so that its removal can be seen; the plain reference must not be
    // used once it is gone.
    engine::Ref<engine::GameObject> pickupRef{&pickup};
    bool used() {
        // Steps a frame before looking, so calling this also moves the world on; health must be
        // checked first where a frame could change it.
        tw.step(1);
        return pickupRef.get() == nullptr;
    }
};

TEST(HealTest, PickupBelowTheCapHealsAndIsUsedUp) {
    HealWorld w;
    w.hm.Health = 90.0f;
    // 90 plus 20 would be 110; the cap for heals brings it to 100, and the pickup is used up
    // although part of it is lost.
    w.heal.UseObject();
    EXPECT_EQ(w.hm.Health, 100.0f);
    EXPECT_TRUE(w.used());
}

// Heals cap at 100 by default while the clamp is 200: a pickup at 100 must not be swallowed.
TEST(HealTest, PickupThatCannotRaiseHealthStays) {
    for (float health : {100.0f, 0.0f}) {
        HealWorld w;
        w.hm.Health = health;
        // In the case with health 0 this frame settles the death, so the pickup is then offered to
        // a player who is already dead.
        w.tw.step(1);
        w.hm.Health = health;  // the frame step would decide a death at 0
        w.heal.UseObject();
        EXPECT_EQ(w.hm.Health, health);
        EXPECT_FALSE(w.used()) << health;
    }
}

TEST(HealTest, EasyHealsToTwoHundredAndLaterPickupsStay) {
    HealWorld w;
    // Raises the cap for heals to 200 and fills the health to it in the same call.
    w.pc.BuffHealth();
    EXPECT_EQ(w.hm.maxHealthCanTake, 200.0f);
    EXPECT_EQ(w.hm.Health, 200.0f);
    w.tw.step(1);
    EXPECT_TRUE(w.hm.isMaximum);
    // The health is already at the raised cap, so the 20 points cannot help and the pickup must
    // remain.
    w.heal.UseObject();
    EXPECT_EQ(w.hm.Health, 200.0f);
    EXPECT_FALSE(w.used());
}

TEST(HealTest, SuperHealLiftsBothCapsAndIsClampedAtTheNewMaximum) {
    HealthWorld w;
    // Far more than either cap allows. Both limits go to 1000 at once, and the health is checked
    // against them after the next frame.
    w.hm.ApplySuperHeal(2000.0f);
    EXPECT_EQ(w.hm.maximumHealth, 1000.0f);
    EXPECT_EQ(w.hm.maxHealthCanTake, 1000.0f);
    w.tw.step(1);
    EXPECT_EQ(w.hm.Health, 1000.0f);
    EXPECT_TRUE(w.hm.isMaximum);
}

// -- regeneration --

TEST(HealthTest, RegenerationWaitsAfterEachHitThenHealsToItsLimit) {
    HealthWorld w;
    w.hm.regeneration = true;
    w.hm.timeWaitAfterDamage = 1.0f;
    // Health per second, so a frame of 0.02 s adds 0.4.
    w.hm.regenerationSpeed = 20.0f;
    w.hm.maxPainAmount = 1.0f;
    w.hm.Health = 80.0f;
    w.hm.ApplyDamage(30.0f, false);
    // Still inside the one-second wait, so the health has to be exactly 80 minus 30.
    w.tw.stepSeconds(0.8f);
    EXPECT_FLOAT_EQ(w.hm.Health, 50.0f);
    // A second hit restarts the wait instead of ending the regeneration.
    w.hm.ApplyDamage(10.0f, false);
    // By now 1.6 s have passed since the first hit but just 0.8 s since the second. Without the
    // restart, the health would already be above 40.
    w.tw.stepSeconds(0.8f);
    EXPECT_FLOAT_EQ(w.hm.Health, 40.0f);
    w.tw.stepSeconds(1.2f);
    EXPECT_GT(w.hm.Health, 40.0f);
    // Climbing from 40 to 100 takes 3 s at this speed, and about 5 s have passed since the second
    // wait ended.
    w.tw.stepSeconds(4.0f);
    EXPECT_GT(w.hm.Health, 100.0f);
    // The last frame may carry the health past 100 by at most its own gain of 0.4; the small extra
    // allows for float rounding.
    EXPECT_LT(w.hm.Health, 100.0f + 20.0f * 0.02f + 1e-3f);
}

TEST(HealthTest, PainOverlayRisesOnAHitAndFadesAfterTwoSeconds) {
    HealthWorld w;
    auto& cameraObject = w.tw.create("MainCamera");
    auto& blood = cameraObject.addComponent<CameraBloodEffect>();
    w.hm.bloodEffect = &blood;
    w.hm.maxPainAmount = 1.0f;
    w.hm.painStopTime = 0.1f;  // a 1 s fade
    w.hm.ApplyDamage(10.0f, false);
    // At a maximum of 1, a hit of 10 points raises the overlay to 0.1, and it does so before a
    // frame is stepped.
    EXPECT_FLOAT_EQ(blood.bloodAmount, 0.1f);
    // Two seconds of holding and half of the one-second fade, so the overlay lies between 0 and
    // 0.1.
    w.tw.stepSeconds(2.5f);
    EXPECT_GT(blood.bloodAmount, 0.0f);
    EXPECT_LT(blood.bloodAmount, 0.1f);
    w.tw.stepSeconds(1.0f);
    // At 3.5 s the fade, due to end at 3 s, is over, and the overlay must rest at exactly 0 rather
    // than near it.
    EXPECT_EQ(blood.bloodAmount, 0.0f);
}

}  // namespace
