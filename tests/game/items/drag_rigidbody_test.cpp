/*
 * Plays the picking, holding, turning and throwing of loose objects through input events and
 * physics frames. Each test builds its own world, places an object ahead of the camera and calls
 * begin(), which starts the level and gives the aiming ray two frames to find its target before
 * the grab key is tapped. The tests check the hold distance and motion, and that the HUD flags,
 * the player's components and the drag messages follow the pick and the release.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>

#include "engine/physics/rigidbody.hpp"
#include "game/items/drag_distance.hpp"
#include "tests/game/items/drag_examine_fixture.hpp"

using namespace drag_test;

namespace {

/// Where an object lies when grabbed, and the distance it is then held at.
struct DistanceCase {
    const char* label;
    float ahead;
    // Empty means that the object gets no DragDistance component and the picking rules decide.
    std::optional<float> fixed;
    float held;
};

void PrintTo(const DistanceCase& c, std::ostream* os) { *os << c.label; }

class DragDistanceTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(DragDistanceTest, HoldsAtThePickDistance) {
    const DistanceCase& c = GetParam();
    DragWorld w;
    engine::GameObject& crate = w.crate(c.ahead);
    if (c.fixed) crate.addComponent<DragDistance>().dragDistance = *c.fixed;
    w.begin();
    w.tap(kGrab);
    ASSERT_TRUE(w.drag->isObjectHeld) << w.tw.logText();
    // The pick sets the distance; the frames after it let the zoom clamp act, which is what lifts
    // 1.0 to 1.5.
    w.tw.step(2);
    EXPECT_FLOAT_EQ(w.drag->distance, c.held);
}

INSTANTIATE_TEST_SUITE_P(
    Picks, DragDistanceTest,
    ::testing::Values(DistanceCase{"FartherThanTwoMetresIsPulledToOneSeventyFive", 2.5f, std::nullopt, 1.75f},
                      DistanceCase{"WithinTwoMetresKeepsItsDistance", 1.8f, std::nullopt, 1.8f},
                      DistanceCase{"NearerThanTheMinimumIsClampedByTheZoom", 1.0f, std::nullopt, 1.5f},
                      DistanceCase{"ItsOwnDragDistanceWins", 2.5f, 2.2f, 2.2f}),
    [](const auto& info) { return info.param.label; });

TEST(DragRigidbodyTest, PickAndDropSetAndRestoreTheHudTheRigAndTheMessagesTogether) {
    DragWorld w;
    engine::GameObject& crate = w.crate(1.8f);
    w.begin();
    ASSERT_EQ(w.drag->objectRaycast.get(), &crate);
    EXPECT_TRUE(w.hub.canGrab);
    w.tap(kGrab);
    const DragMessages& messages = *crate.getComponent<DragMessages>();
    engine::Collider& own = *crate.getComponent<engine::Collider>();
    engine::Collider& body = *w.player->getComponent<engine::Collider>();
    EXPECT_TRUE(w.hub.isGrabbed);
    EXPECT_TRUE(w.hub.isOverlapping);
    EXPECT_FALSE(w.registry->SetScriptEnabledGlobal);
    EXPECT_FALSE(w.functions->enabled());
    EXPECT_FALSE(w.sway->isEnabled);
    EXPECT_FALSE(w.crosshair->enabled());
    // While held, the crate and the player's collider ignore each other; the drop has to undo this
    // for the same pair.
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(own, body));
    EXPECT_EQ(messages.drags, 1);

    // the anti-spam window keeps a quick second press from dropping it
    w.tw.step(6);
    EXPECT_TRUE(w.hub.isHeld);
    EXPECT_TRUE(w.interact->isHeld);
    w.tap(kGrab);
    EXPECT_TRUE(w.drag->isObjectHeld);
    // Waits out the anti-spam window, so the next press counts as a drop.
    w.tw.stepSeconds(0.5f);
    w.tap(kGrab);
    EXPECT_FALSE(w.drag->isObjectHeld);
    EXPECT_FALSE(w.hub.isGrabbed);
    EXPECT_FALSE(w.hub.isOverlapping);
    EXPECT_TRUE(w.registry->SetScriptEnabledGlobal);
    EXPECT_TRUE(w.functions->enabled());
    EXPECT_TRUE(w.sway->isEnabled);
    EXPECT_TRUE(w.crosshair->enabled());
    EXPECT_FALSE(engine::Physics::getIgnoreCollision(own, body));
    // crate() switched gravity off, so finding it on shows that the drop itself enabled it.
    EXPECT_TRUE(crate.getComponent<engine::Rigidbody>()->useGravity());
    EXPECT_EQ(messages.releases, 1);
    w.tw.step(1);
    EXPECT_FALSE(w.hub.isHeld);
}

TEST(DragRigidbodyTest, TheHeldBodyFollowsItsTargetPointByVelocity) {
    DragWorld w;
    engine::GameObject& crate = w.crate(1.8f);
    // Placed 0.2 m off the aim to give the sideways pull something to correct. An offset of -0.2 m
    // times 10 gives -2 m/s, and the speed fades as the crate nears the target point.
    crate.transform().setPosition({0.2f, 0.0f, 1.8f});
    w.begin();
    // the ray still meets the crate's edge
    w.tap(kGrab);
    ASSERT_TRUE(w.drag->isObjectHeld);
    w.tw.step(1);
    // set in the frame, after the frame's physics: the offset to the target point x DragSpeed
    engine::Rigidbody& body = *crate.getComponent<engine::Rigidbody>();
    const engine::Vector3 offset = engine::Vector3(0.0f, 0.0f, w.drag->distance) - crate.transform().position();
    EXPECT_GT(std::fabs(offset.x), 0.01f);
    EXPECT_NEAR(body.velocity().x, offset.x * 10.0f, 1e-3f);
    EXPECT_NEAR(body.velocity().z, offset.z * 10.0f, 1e-3f);
    w.tw.stepSeconds(1.0f);
    EXPECT_NEAR(crate.transform().position().x, 0.0f, 0.02f);
    EXPECT_NEAR(crate.transform().position().z, 1.8f, 0.02f);
}

TEST(DragRigidbodyTest, AnObjectBeyondFourMetresIsDroppedButNotInTheFirstSecond) {
    DragWorld w;
    engine::GameObject& crate = w.crate(1.8f);
    // Without any pull the crate stays at 5 m, past the limit, while the clock runs. The checks at
    // 0.85 s and 1.1 s bracket the first second.
    w.drag->DragSpeed = 0.0f;
    w.begin();
    w.tap(kGrab);
    ASSERT_TRUE(w.drag->isObjectHeld);
    crate.transform().setPosition({0.0f, 0.0f, 5.0f});
    w.tw.stepSeconds(0.85f);
    EXPECT_TRUE(w.drag->isObjectHeld);
    w.tw.stepSeconds(0.25f);
    EXPECT_FALSE(w.drag->isObjectHeld);
    EXPECT_FALSE(w.hub.isGrabbed);
    EXPECT_EQ(crate.getComponent<DragMessages>()->releases, 1);
}

TEST(DragRigidbodyTest, TurningNeedsTheRotateKeyAndAMouseMotionBeyondTheDeadZone) {
    DragWorld w;
    engine::GameObject& crate = w.crate(1.8f);
    w.begin();
    w.tap(kGrab);
    w.tw.step(3);
    // Gives the axis one frame, then resets the input and steps once more before measuring, so no
    // call leaks into the next. The result is an unsigned angle in degrees.
    auto turnedBy = [&](float axis, bool key) {
        const engine::Quaternion before = crate.transform().rotation();
        engine::InputFeed::setAxis("Mouse X", axis);
        if (key) engine::InputFeed::keyDown(kRotate);
        w.tw.step(1);
        engine::InputFeed::setAxis("Mouse X", 0.0f);
        engine::InputFeed::keyUp(kRotate);
        w.tw.step(1);
        return engine::Quaternion::angle(before, crate.transform().rotation());
    };
    // Motion without the key and motion of 0.1 inside the dead zone turn nothing; 0.5 with the key
    // turns 5 degrees, or 10 per axis unit.
    EXPECT_NEAR(turnedBy(0.5f, false), 0.0f, 0.01f);
    EXPECT_NEAR(turnedBy(0.1f, true), 0.0f, 0.01f);
    EXPECT_NEAR(turnedBy(0.5f, true), 5.0f, 0.05f);
    EXPECT_TRUE(crate.getComponent<engine::Rigidbody>()->freezeRotation());

    // a frame in which the ray meets nothing turns nothing
    w.drag->PickupRange = 0.5f;
    EXPECT_NEAR(turnedBy(0.5f, true), 0.0f, 0.01f);
}

TEST(DragRigidbodyTest, TheWheelMovesTheHoldingDistanceWithinItsBounds) {
    DragWorld w;
    w.crate(1.8f);
    w.begin();
    w.tap(kGrab);
    // A wheel value of 0.1 adds 0.3 m a frame: 1.8 becomes 2.1. Ten more frames would reach 5.1
    // without the clamp at 3.0; the overshoot is at most one step, hence 3.3.
    engine::InputFeed::setAxis("Mouse ScrollWheel", 0.1f);
    w.tw.step(1);
    EXPECT_NEAR(w.drag->distance, 2.1f, 1e-4f);
    w.tw.step(10);
    // the last step may overshoot until the next frame's clamp
    EXPECT_LE(w.drag->distance, 3.3f);
    engine::InputFeed::setAxis("Mouse ScrollWheel", 0.0f);
    w.tw.step(1);
    EXPECT_FLOAT_EQ(w.drag->distance, 3.0f);
}

TEST(DragRigidbodyTest, AThrowWithTheKeyHeldThrowsOnceAndLeanReturnsOnlyOnRelease) {
    DragWorld w;
    engine::GameObject& crate = w.crate(1.8f);
    engine::Rigidbody& body = *crate.getComponent<engine::Rigidbody>();
    body.setMass(50.0f);
    w.begin();
    w.tap(kGrab);
    w.tw.step(3);
    // The key stays down instead of being tapped, so the later frames would show a repeated throw
    // as a second release message.
    engine::InputFeed::keyDown(kThrow);
    w.tw.step(1);
    EXPECT_FALSE(w.drag->isObjectHeld);
    EXPECT_FALSE(w.drag->GrabObject);
    w.tw.step(1);
    // forward x 50 x 20 as an impulse on a 50 kg crate
    EXPECT_NEAR(body.velocity().z, 20.0f, 1.0f);
    w.tw.step(20);
    EXPECT_EQ(crate.getComponent<DragMessages>()->releases, 1);
    EXPECT_TRUE(w.registry->SetScriptEnabledGlobal);
    // The throw gives back the global script flag at once, but the player functions wait until the
    // key is let go.
    EXPECT_FALSE(w.functions->enabled());
    engine::InputFeed::keyUp(kThrow);
    w.tw.step(1);
    EXPECT_TRUE(w.functions->enabled());
    EXPECT_FALSE(w.drag->throwPressed);
}

TEST(DragRigidbodyTest, AnObjectWithoutABodyIsNotTakenAndTheNextPressTriesAgain) {
    DragWorld w;
    engine::GameObject& box = w.ahead("Box", 1.8f, true, "OnlyGrab");
    w.begin();
    w.tap(kGrab);
    EXPECT_FALSE(w.drag->isObjectHeld);
    EXPECT_FALSE(w.drag->GrabObject);
    // Lets the window after the first press pass before trying again with a body added.
    w.tw.stepSeconds(0.6f);
    box.addComponent<engine::Rigidbody>().setUseGravity(false);
    w.tap(kGrab);
    EXPECT_TRUE(w.drag->isObjectHeld);
}

TEST(DragRigidbodyTest, OnlyGrabbableTagsOnTheGrabLayerAreAimedAt) {
    DragWorld w;
    // It lies in range like the crates above; its tag is what rules it out.
    w.ahead("Vase", 1.8f, true, "Examine");
    w.begin();
    EXPECT_EQ(w.drag->objectRaycast.get(), nullptr);
    EXPECT_FALSE(w.hub.canGrab);
}

}  // namespace
