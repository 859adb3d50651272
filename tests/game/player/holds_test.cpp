/*
 * Checks what happens to the player while something holds, stabs, chokes or pins them, and what is
 * given back afterwards. A hold runs as a named sequence over several frames: it takes control
 * away, sets the camera's field of view, and releases once the attacked or inAction flag is
 * cleared. The tests therefore start a hold, step frames, clear the flag and step again, reading
 * control, collider and field of view in between. The remaining tests cover blocking, bullet hits,
 * the camera's rest position and the facing rotations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/core/value.hpp"
#include "engine/render/camera.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "player_fixture.hpp"

using engine::Vector3;
using player_test::PlayerWorld;

namespace {

/// The player rig with a main camera, the hub (quick-time events) and the game data (difficulty).
struct HoldWorld {
    PlayerWorld w;
    engine::GameObject& cameraObject = w.tw.create("MainCamera");
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
    GameData& data = w.tw.create("GameData").addComponent<GameData>();
    engine::GameObject& hubObject = w.tw.create("Hub");
    ZEMT_GameManager& hub = hubObject.addComponent<ZEMT_GameManager>();

    HoldWorld() {
        cameraObject.setTag("MainCamera");
        // Set before wire() and settle() run, so the hub already knows its player when the first
        // frames pass.
        hub.Player = &w.player;
        w.wire();
        w.settle();
        // Out of the start chair, whose hold takes control away every frame until it lets go.
        w.pc.boundedInChair = false;
        // The wait comes before control is handed back: set any earlier, controllable could be
        // cleared again by the chair hold that is still ending.
        w.tw.stepSeconds(0.6f);
        w.pc.controllable = true;
    }

    // Gives the player an antagonist whose AI is already in the given state. It must be called
    // before the hold starts, because the choke decides on its quick-time event with the
    // antagonist in view.
    DarozurController& addAntagonist(AIState state) {
        engine::GameObject& her = w.tw.create("Darozur");
        DarozurAI& ai = her.addComponent<DarozurAI>();
        ai.currentState = state;
        DarozurController& darozur = her.addComponent<DarozurController>();
        darozur.aI = &ai;
        w.pc.darozurController = &darozur;
        return darozur;
    }

    bool quickTimeRunning() const { return hub.isSequenceRunning("startQuickTimeEvents"); }
    // Counts the sequences of the whole world, not just the player's, so a duplicate started on
    // the hub shows up too.
    int running() { return w.tw.world().sequences().runningCount(); }
};

struct ChokeCase {
    std::string name;
    bool antagonist;
    // Has no effect when antagonist is false, since no AI is created then; those rows carry Idle
    // as a filler.
    AIState state;
    DifficultyChosen difficulty;
    bool quickTimeEvent;
    friend void PrintTo(const ChokeCase& c, std::ostream* os) { *os << c.name; }
};

struct ChokeQuickTimeTest : ::testing::TestWithParam<ChokeCase> {};

// The event is withheld in two situations, and both need an antagonist: hard difficulty, or a
// kidnap attempt even on normal. Hard difficulty alone is not enough, as the NoAntagonistHard row
// shows. Whichever way it goes, the choke itself still takes control and narrows the view to 30.
TEST_P(ChokeQuickTimeTest, StartsTheQuickTimeEventOnlyWhenTheGripCanBeBroken) {
    const ChokeCase& c = GetParam();
    HoldWorld h;
    h.data.difficultyChosen = c.difficulty;
    if (c.antagonist) h.addAntagonist(c.state);
    h.w.pc.BeingChoked();
    h.w.tw.step(1);
    EXPECT_EQ(h.quickTimeRunning(), c.quickTimeEvent);
    EXPECT_TRUE(h.w.pc.attacked) << h.w.tw.logText();
    EXPECT_FALSE(h.w.pc.controllable);
    EXPECT_FLOAT_EQ(h.camera.fieldOfView, 30.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, ChokeQuickTimeTest,
    ::testing::Values(ChokeCase{"NoAntagonistNormal", false, AIState::Idle, DifficultyChosen::Normal, true},
                      ChokeCase{"NoAntagonistHard", false, AIState::Idle, DifficultyChosen::Hard, true},
                      ChokeCase{"AntagonistNormal", true, AIState::Attacking, DifficultyChosen::Normal, true},
                      ChokeCase{"AntagonistHard", true, AIState::Attacking, DifficultyChosen::Hard, false},
                      ChokeCase{"KidnapAttempt", true, AIState::AtemptAtKidnap, DifficultyChosen::Normal, false}),
    [](const auto& info) { return info.param.name; });

struct HoldViewCase {
    std::string name;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    void (*start)(PlayerController&);
    float heldFov;
    // Whether the release hands control back. The choke and the held-down hold leave it off, so
    // whoever ends them has to restore it.
    bool controlBack;
    bool colliderOn;
    friend void PrintTo(const HoldViewCase& c, std::ostream* os) { *os << c.name; }
};

struct HoldViewTest : ::testing::TestWithParam<HoldViewCase> {};

TEST_P(HoldViewTest, HoldsItsFieldOfViewThenReleasesToSixty) {
    const HoldViewCase& c = GetParam();
    HoldWorld h;
    c.start(h.w.pc);
    // Overwrites the value set at the start, so the check below passes only if a later frame of
    // the hold writes the field of view again.
    h.camera.fieldOfView = 10.0f;
    h.w.tw.step(3);
    EXPECT_FLOAT_EQ(h.camera.fieldOfView, c.heldFov) << "the hold step sets it again every frame";
    EXPECT_FALSE(h.w.pc.controllable);
    // Clearing both flags lets one test body end every kind of hold: the Scripted row raises
    // inAction itself, while the others are attacks.
    h.w.pc.attacked = false;
    h.w.pc.inAction = false;
    h.w.tw.step(2);
    EXPECT_FLOAT_EQ(h.camera.fieldOfView, 60.0f);
    EXPECT_EQ(h.w.pc.controllable, c.controlBack);
    EXPECT_EQ(h.w.cc.enabled(), c.colliderOn);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, HoldViewTest,
    ::testing::Values(
        HoldViewCase{"Stabbed", [](PlayerController& p) { p.BeingAttacked(); }, 40.0f, true, true},
        HoldViewCase{"Choked", [](PlayerController& p) { p.BeingChoked(); }, 30.0f, false, false},
        HoldViewCase{"FakeAttacked", [](PlayerController& p) { p.BeingFakeAttacked(); }, 30.0f, true, true},
        HoldViewCase{"HeldDown", [](PlayerController& p) { p.BeingHoldedDown(true); }, 75.0f, false, true},
        HoldViewCase{"Scripted", [](PlayerController& p) { p.inAction = true; p.ActionFOV(); }, 85.0f, true, true}),
    [](const auto& info) { return info.param.name; });

// Passing false asks for the hold without its quick-time event. Handing control back between
// frames shows that the hold clears it on every step and not just once at the start. The release
// restores the view to 60 but leaves control off.
TEST(HoldTest, HeldDownWithoutQuickTimeKeepsControlOffEveryFrameAndLeavesItOffOnRelease) {
    HoldWorld h;
    h.w.pc.BeingHoldedDown(false);
    h.w.tw.step(1);
    EXPECT_FALSE(h.quickTimeRunning());
    for (int frame = 0; frame < 5; ++frame) {
        h.w.pc.controllable = true;  // something else tries to hand control back
        h.w.tw.step(1);
        EXPECT_FALSE(h.w.pc.controllable) << "frame " << frame;
    }
    h.w.pc.attacked = false;
    h.w.tw.step(3);
    EXPECT_FALSE(h.w.pc.controllable);
    EXPECT_FLOAT_EQ(h.camera.fieldOfView, 60.0f);
}

TEST(HoldTest, StabReleasedAtZeroHealthLeavesControlAndColliderOff) {
    HoldWorld h;
    h.w.pc.BeingAttacked();
    h.w.tw.step(2);
    // Health drops to zero while the stab is still holding, before the release. Compare the
    // Stabbed row above, where a living player gets control and collider back; here just the field
    // of view returns.
    h.w.hm.Health = 0.0f;
    h.w.pc.attacked = false;
    h.w.tw.step(2);
    EXPECT_FALSE(h.w.pc.controllable);
    EXPECT_FALSE(h.w.cc.enabled());
    EXPECT_FLOAT_EQ(h.camera.fieldOfView, 60.0f);
}

// Stopping the sequence by name ends it before its release steps run. The attacked flag is
// cleared, yet the view stays at the stab's 40 and both control and collider stay off, so a caller
// has to put these back itself.
TEST(HoldTest, StoppingAStabByNameSkipsItsRelease) {
    HoldWorld h;
    h.w.pc.BeingAttacked();
    h.w.tw.step(2);
    h.w.pc.StopBeingAttacked();
    h.w.tw.step(3);
    EXPECT_FALSE(h.w.pc.attacked);
    EXPECT_FALSE(h.w.pc.isSequenceRunning("beingAttacked"));
    EXPECT_FALSE(h.w.pc.controllable) << "the caller takes over control";
    EXPECT_FALSE(h.w.cc.enabled());
    EXPECT_FLOAT_EQ(h.camera.fieldOfView, 40.0f);
}

TEST(HoldTest, PinnedDownTwiceRunsOneSequence) {
    HoldWorld h;
    h.w.pc.BeingPinnedDown();
    h.w.tw.step(1);
    // Taken after the first pin has run a frame, so it includes the pin and the hub's event. A
    // second call that started either one again would raise the count.
    const int once = h.running();
    h.w.pc.BeingPinnedDown();
    h.w.tw.step(1);
    EXPECT_EQ(h.running(), once);
    EXPECT_TRUE(h.w.pc.isSequenceRunning("beingPinnedDown"));
    EXPECT_TRUE(h.hub.isSequenceRunning("startQuickTimeEventsSpecific"));
    EXPECT_EQ(h.hub.numberOfTimeQuickTimeNeedsToPress, 30);
}

// The two holds share the attacked flag. Ending the pin must leave that flag set, or the choke
// started earlier would release as well; it goes on holding the view at 30.
TEST(HoldTest, StoppingThePinButNotTheAttackKeepsAnEarlierChokeHolding) {
    HoldWorld h;
    h.w.pc.BeingChoked();
    h.w.pc.BeingPinnedDown();
    h.w.tw.step(2);
    h.w.pc.StopBeingPinnedDownButNotAttacked();
    h.w.tw.step(3);
    EXPECT_TRUE(h.w.pc.attacked);
    EXPECT_FALSE(h.w.pc.isSequenceRunning("beingPinnedDown"));
    EXPECT_TRUE(h.w.pc.isSequenceRunning("beingChoked"));
    EXPECT_FLOAT_EQ(h.camera.fieldOfView, 30.0f);
}

TEST(HoldTest, BlockCountsOnlyWithTheBatRaisedAndABlockColliderOnTheRay) {
    HoldWorld h;
    engine::GameObject& attacker = h.w.tw.create("Attacker");
    NPCDetectionTag& attackerTag = attacker.addComponent<NPCDetectionTag>();
    engine::GameObject& attackerHead = h.w.tw.create("AttackerHead");
    attackerHead.transform().setPosition({0.0f, 1.6f, 3.0f});
    attackerTag.npcHead = &attackerHead.transform();
    NPCDetectionTag& playerTag = h.w.player.addComponent<NPCDetectionTag>();
    engine::GameObject& playerHead = h.w.tw.create("PlayerHead");
    playerHead.transform().setPosition({0.0f, 1.6f, 0.0f});
    playerTag.npcHead = &playerHead.transform();
    h.w.pc.npcDetect = &playerTag;
    // Stands at head height at z = 1, between the attacker's head at z = 3 and the player's at z =
    // 0.
    engine::GameObject& block = h.w.box("Block", {0.0f, 1.6f, 1.0f}, {1.0f, 1.0f, 0.1f});
    block.setLayer(9);
    // The mask holds one bit per layer, so 1 << 9 matches the block on layer 9. The later 1 << 10
    // shares no bit with it, and the same raised bat no longer counts.
    h.w.pc.blockMask = 1 << 9;
    h.w.tw.step(1);

    h.w.pc.isBlocking = false;
    EXPECT_FALSE(h.w.pc.IsBlocking(&attackerTag)) << "the bat is down";
    h.w.pc.isBlocking = true;
    EXPECT_TRUE(h.w.pc.IsBlocking(&attackerTag));
    h.w.pc.blockMask = 1 << 10;
    EXPECT_FALSE(h.w.pc.IsBlocking(&attackerTag)) << "the collider is not on the block layers";
}

TEST(HoldTest, BulletInALimbSlowsForTwelveSecondsAndNothingHappensToADeadPlayer) {
    HoldWorld h;
    h.w.pc.GetsKilled(BodyPart::Limbs);
    EXPECT_FLOAT_EQ(h.w.pc.timeUntilSlowDown, 12.0f);
    // Reset to zero so that a second hit writing 12 again would be noticed; the dead player must
    // leave it untouched.
    h.w.pc.timeUntilSlowDown = 0.0f;
    h.w.hm.isDead = true;
    h.w.pc.GetsKilled(BodyPart::Limbs);
    EXPECT_FLOAT_EQ(h.w.pc.timeUntilSlowDown, 0.0f);
}

struct BulletZoneCase {
    std::string name;
    BodyPart part;
    float damage;
    float slowDown;
    friend void PrintTo(const BulletZoneCase& c, std::ostream* os) { *os << c.name; }
};

struct BulletZoneTest : ::testing::TestWithParam<BulletZoneCase> {};

TEST_P(BulletZoneTest, DealsItsZonesSeriousDamage) {
    const BulletZoneCase& c = GetParam();
    HoldWorld h;
    // Starts at 200 so that even the head hit, the largest at 100, leaves the player with health
    // above zero.
    h.w.hm.Health = 200.0f;
    h.w.pc.GetsKilled(c.part);
    EXPECT_FLOAT_EQ(h.w.hm.Health, 200.0f - c.damage);
    EXPECT_FLOAT_EQ(h.w.pc.timeUntilSlowDown, c.slowDown);
}

INSTANTIATE_TEST_SUITE_P(Holds, BulletZoneTest,
                         ::testing::Values(BulletZoneCase{"Torse", BodyPart::Torse, 50.0f, 0.0f},
                                           BulletZoneCase{"Head", BodyPart::Head, 100.0f, 0.0f},
                                           BulletZoneCase{"Limbs", BodyPart::Limbs, 25.0f, 12.0f}),
                         [](const auto& info) { return info.param.name; });

TEST(HoldTest, BulletMessageReachesTheBodyZoneByName) {
    HoldWorld h;
    h.w.hm.Health = 200.0f;
    // The body part travels as a plain integer and has to arrive as the same enum value. A head
    // hit takes 100, so 200 drops to 100; the torso would leave 150 and the limbs 175.
    h.w.player.sendMessage("GetsKilled", engine::Value(static_cast<int>(BodyPart::Head)));
    EXPECT_FLOAT_EQ(h.w.hm.Health, 100.0f);
}

TEST(HoldTest, CameraIdlePutsTheShakenCameraBackAtItsRigsOrigin) {
    HoldWorld h;
    engine::GameObject& rig = h.w.tw.create("CameraRig");
    rig.transform().setPosition({3.0f, 1.5f, 4.0f});
    engine::GameObject& shaker = h.w.tw.create("CameraAnimations");
    shaker.transform().setParent(&rig.transform(), false);
    // The offset stands in for a shake, placing the camera at about (3.1, 1.45, 4). Going idle
    // must clear the local offset, which brings it back to the rig's (3, 1.5, 4); zeroing the
    // world position instead would fail the last check.
    shaker.transform().setLocalPosition({0.1f, -0.05f, 0.0f});
    h.w.pc.cameraAnimations = &shaker.addComponent<engine::Animation>();
    h.w.pc.ShakeCameraLoop();
    EXPECT_TRUE(h.w.pc.cameraShaking);
    h.w.pc.NormalCameraIdle();
    EXPECT_FALSE(h.w.pc.cameraShaking);
    EXPECT_EQ(shaker.transform().position(), Vector3(3.0f, 1.5f, 4.0f)) << "not dropped at the scene's centre";
}

// Targets are offset from the player's own position, so the result does not depend on where the
// rig stands. The first one is 2 units higher, which would tilt the rotation through x and z if
// height were not ignored.
TEST(HoldTest, FacingRotationsKeepOnlyTheYaw) {
    HoldWorld h;
    const Vector3 p = h.w.player.transform().position();
    const engine::Quaternion toward = h.w.pc.RotateTowardsDarozur(p + Vector3{3.0f, 2.0f, 0.0f});
    EXPECT_FLOAT_EQ(toward.x, 0.0f);
    EXPECT_FLOAT_EQ(toward.z, 0.0f);
    EXPECT_GT(toward.y, 0.0f) << "turned to the right";
    const engine::Quaternion away = h.w.pc.RotateAwayDarozur(p + Vector3{0.0f, 0.0f, 5.0f});
    // Facing away from a target straight ahead is a half turn, so y is sin(90°) = 1. The sign is
    // dropped because a quaternion and its negative describe the same rotation.
    EXPECT_NEAR(std::abs(away.y), 1.0f, 1e-5f) << "facing back";
    // Takes a direction, not a position as the two calls above do. Straight along z needs no turn,
    // which is the identity with w = 1.
    const engine::Quaternion along = h.w.pc.RotateTowardsForwardDarozur({0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(along.w, 1.0f, 1e-5f);
}

}  // namespace
