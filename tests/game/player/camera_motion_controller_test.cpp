/*
 * Checks the rig outside its long sequences: which follow target wins, freezing, turning away from
 * an enemy and hiding body parts. The follow tests raise flags, step one frame and compare the
 * camera's position with the target's, while the others read the result straight after the call.
 */
#include <gtest/gtest.h>

#include "game/antagonist/controller/darozur_controller.hpp"
#include "player_fixture.hpp"

using engine::Vector3;
using player_test::PlayerWorld;

namespace {

struct RigTest : ::testing::Test {
    PlayerWorld w;
    engine::GameObject& head = w.tw.create("Head");
    engine::GameObject& intro = w.tw.create("Intro");
    void SetUp() override {
        w.wire();
        // Head, intro and, later, hand lie far apart, so a position match within 1e-4 can mean
        // only one target.
        head.transform().setPosition({1.0f, 2.0f, 3.0f});
        intro.transform().setPosition({-4.0f, 5.0f, 6.0f});
        w.rig.headPosAttachment = &head.transform();
        w.rig.introPosAttachment = &intro.transform();
        w.settle(2);
    }
};

TEST_F(RigTest, TheLastTrueFollowFlagDecidesThePose) {
    w.rig.isFollowingPlayerHead = true;
    w.rig.isFollowingIntroCam = true;
    w.tw.step(1);
    EXPECT_LT(Vector3::distance(w.rigObject.transform().position(), intro.transform().position()), 1e-4f);
    // The intro flag beats the head flag, so this switch works only if it also takes the intro
    // flag down.
    w.rig.SwitchToHeadCam();
    w.tw.step(1);
    EXPECT_LT(Vector3::distance(w.rigObject.transform().position(), head.transform().position()), 1e-4f);
}

TEST_F(RigTest, FollowingTheObjectPinsTheCameraToHerHandUnderLaterFlags) {
    auto& her = w.tw.create("Narei").addComponent<DarozurController>();
    her.setEnabled(false);
    engine::GameObject& hand = w.tw.create("Hand");
    hand.transform().setPosition({7.0f, 1.0f, -2.0f});
    her.handTransToFollow = &hand.transform();
    w.pc.darozurController = &her;
    // The intro comes after the head in the order, and the head after the object, so an intro flag
    // left up would hide the hand.
    w.rig.DisableAllCameraFollow();  // the start chair follows the intro camera
    w.rig.isFollowingObject = true;
    w.tw.step(1);
    EXPECT_LT(Vector3::distance(w.rigObject.transform().position(), hand.transform().position()), 1e-4f);
    w.rig.isFollowingPlayerHead = true;  // later in the order: the head wins
    w.tw.step(1);
    EXPECT_LT(Vector3::distance(w.rigObject.transform().position(), head.transform().position()), 1e-4f);
}

TEST_F(RigTest, FreezeAndUnfreezeSwitchLookControlAndColliderTogether) {
    // Given first, so that losing control below is the work of the freeze.
    w.pc.controllable = true;
    w.rig.FreezeMovement();
    EXPECT_FALSE(w.mouseLook.enabled());
    EXPECT_FALSE(w.pc.controllable);
    EXPECT_FALSE(w.cc.enabled());
    w.rig.UnFreezeMovement();
    EXPECT_TRUE(w.mouseLook.enabled());
    EXPECT_TRUE(w.pc.controllable);
    EXPECT_TRUE(w.cc.enabled());
}

TEST_F(RigTest, TurnAwayFacesDirectlyAwayFrozenWithPitchReset) {
    auto& enemy = w.tw.create("Enemy");
    // With the enemy 3 units along +x, directly away is -x, hence the expected forward x of -1.
    enemy.transform().setPosition(w.player.transform().position() + Vector3(3.0f, 0.0f, 0.0f));
    w.mouseLook.rotationY = 30.0f;
    w.rig.RotatePlayerToAwayEnemy(true, &enemy.transform());
    const Vector3 forward = w.player.transform().forward();
    EXPECT_NEAR(forward.x, -1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(w.mouseLook.rotationY, 0.0f);
    EXPECT_FALSE(w.pc.controllable);
    EXPECT_FALSE(w.mouseLook.enabled());
}

TEST_F(RigTest, HidingTheBodyLeavesTheShoesAsTheyWere) {
    // Five pieces, because the checks below read index 2 and index 4, which the second call treats
    // differently: piece 2 stays hidden while piece 4 comes back.
    for (int i = 0; i < 5; ++i) w.rig.body.push_back(&w.tw.create("Body"));
    auto& shoe = w.tw.create("Shoe");
    w.rig.shoes.push_back(&shoe);
    w.rig.ToggleBodyParts(false, true, true);
    for (auto& b : w.rig.body) EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(shoe.activeSelf());
    w.rig.ToggleBodyParts(true, false, false);
    EXPECT_FALSE(w.rig.body[2]->activeSelf());
    EXPECT_TRUE(w.rig.body[4]->activeSelf());
    EXPECT_FALSE(shoe.activeSelf());
}

}  // namespace
