// Dragging physical doors, drawers, levers and valves: the hold on "Use", the lock check, reach and release.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_feed.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/slider.hpp"
#include "game/framework/input_controller.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/dynamic_object_controller.hpp"
#include "tests/game/items/drag_examine_fixture.hpp"

namespace {

/// The drag level with the rig's controller: things tagged "Dynamic" on the Interact layer are taken.
struct HoldWorld : drag_test::DragWorld {
    // Neither pointer owns its component. Both are filled in the constructor and belong to game
    // objects in the test world.
    DynamicObjectController* controller = nullptr;
    engine::Slider* slider = nullptr;

    // The speeds differ on purpose (door 2, drawer 1, lever 3), so a motor expectation built on
    // 2.0 can come only from the door speed. Objects are added later by each test, before begin().
    HoldWorld() {
        controller = &rig->addComponent<DynamicObjectController>();
        controller->RayLength = 3.0f;
        // Bit mask of the layers the aiming ray may hit: bit 0 plus the bit of the Interact layer.
        controller->CullLayers = (1 << 0) | (1 << interact_test::kInteractLayer);
        controller->DynamicObjectTag = "Dynamic";
        controller->MaxHoldDistance = 2.0f;
        controller->doorMoveSpeed = 2.0f;
        controller->drawerMoveSpeed = 1.0f;
        controller->leverMoveSpeed = 3.0f;
        // The controller switches this component off during a hold and on again at release, which
        // the valve test reads through sway->isEnabled.
        controller->delay = sway;
        engine::GameObject& s = tw.create("ValveSlider");
        slider = &s.addComponent<engine::Slider>();
        // Starts hidden, so a later activeSelf() of true proves that the controller brought the
        // slider up.
        s.setActive(false);
        hub.ValveSlider = slider;
    }

    // The default distance of 1 lies inside both the 3 m ray and the 2 m hold limit, so the object
    // can be taken and kept.
    DynamicObject& thing(const std::string& name, Type_Dynamic type, float distance = 1.0f) {
        engine::GameObject& g = ahead(name, distance, true, "Dynamic");
        DynamicObject& d = g.addComponent<DynamicObject>();
        d.dynamicType = type;
        d.interactType = Type_Interact::Mouse;
        return d;
    }

    DynamicObject& valve() {
        DynamicObject& v = thing("valve", Type_Dynamic::Valve);
        v.valveTurnSpeed = 5.0f;
        v.valveTurnTime = 0.1f;
        return v;
    }

    /// A drawer 1 m ahead that slides between `min` and `max` on its local z.
    DynamicObject& drawer(float min = 0.6f, float max = 1.0f) {
        DynamicObject& d = thing("draws", Type_Dynamic::Drawer);
        d.minMaxMove = {min, max};
        return d;
    }

    // Presses and leaves the button down. Later tw.step() calls therefore continue the same hold
    // until letGo().
    void hold(int frames) {
        engine::InputFeed::pressButton("Use");
        tw.step(frames);
    }
    // The extra frame is needed because the controller notices the release only when it next runs.
    void letGo() {
        engine::InputFeed::releaseButton("Use");
        tw.step(1);
    }
    float z(const DynamicObject& d) const { return d.transform().localPosition().z; }
};

// Taking a valve needs two stages. The frame of the press sets firstPass and shows the slider
// without turning anything, and the hold with its rotation begins in the frames after it.
TEST(DynamicObjectControllerTest, ValveFirstFrameOnlyStartsTheSliderThenTurnsUntilLetGo) {
    HoldWorld w;
    DynamicObject& valve = w.valve();
    w.begin();
    const engine::Quaternion rest = valve.transform().localRotation();

    w.hold(1);
    EXPECT_TRUE(w.controller->firstPass);
    EXPECT_TRUE(w.slider->gameObject().activeSelf());
    EXPECT_FALSE(w.controller->isHolding);
    EXPECT_FLOAT_EQ(engine::Quaternion::angle(rest, valve.transform().localRotation()), 0.0f);

    // The button is still down from hold(1), so these five frames belong to the same grab.
    w.tw.step(5);
    EXPECT_TRUE(w.controller->isHolding);
    EXPECT_TRUE(valve.isHolding);
    EXPECT_GT(engine::Quaternion::angle(rest, valve.transform().localRotation()), 1.0f);
    EXPECT_GT(valve.rotateValue, 0.0f);
    EXPECT_FALSE(w.sway->isEnabled);

    w.letGo();
    EXPECT_FALSE(w.controller->isHolding);
    EXPECT_FALSE(valve.isHolding);
    EXPECT_FALSE(w.slider->gameObject().activeSelf());
    EXPECT_TRUE(w.sway->isEnabled);
}

// A tap ends before the valve is ever really held, so the usual release from a hold cannot be
// relied on to hide the slider. The frame after the tap has to undo the first pass by itself.
TEST(DynamicObjectControllerTest, OneFrameTapOnAValveDoesNotLeaveItsSliderUp) {
    HoldWorld w;
    w.valve();
    w.begin();
    engine::InputFeed::tapButton("Use");
    w.tw.step(1);
    // Fatal on purpose: had the slider never come up, the check that it is hidden would pass
    // without proving anything.
    ASSERT_TRUE(w.slider->gameObject().activeSelf());
    w.tw.step(1);
    EXPECT_FALSE(w.slider->gameObject().activeSelf());
    EXPECT_FALSE(w.controller->firstPass);
}

// A desktop player holds the key the input map binds to "Use" where a touch player holds the button.
TEST(DynamicObjectControllerTest, TheKeyBoundToUseHoldsAndLetsGoAsTheButtonDoes) {
    HoldWorld w;
    InputController& inputs = w.tw.create("Inputs").addComponent<InputController>();
    // Only the key F is bound to "Use" and no button is pressed in this test, so a hold can come
    // from the key alone.
    inputs.InputsList = {{"Use", engine::KeyCode::F, nullptr}};
    w.registry->m_InputController = &inputs;
    DynamicObject& valve = w.valve();
    w.begin();
    engine::InputFeed::keyDown(engine::KeyCode::F);
    // One frame for the first pass and five of holding, as in the valve test with the button.
    w.tw.step(6);
    EXPECT_TRUE(w.controller->isHolding);
    EXPECT_TRUE(valve.isHolding);
    engine::InputFeed::keyUp(engine::KeyCode::F);
    w.tw.step(1);
    EXPECT_FALSE(w.controller->isHolding);
    EXPECT_FALSE(w.slider->gameObject().activeSelf());
}

// Keeping the button down past the end must neither push rotateValue over 1 nor repeat the event:
// the counter stays at 1 although the hold goes on for many frames after completion.
TEST(DynamicObjectControllerTest, ValveTurnedToTheEndStopsAndFiresOnce) {
    HoldWorld w;
    DynamicObject& valve = w.valve();
    int fired = 0;
    valve.InteractEvent.addListener([&] { ++fired; });
    w.begin();
    w.hold(120);
    EXPECT_FLOAT_EQ(valve.rotateValue, 1.0f);
    EXPECT_TRUE(valve.valveInvoked);
    EXPECT_EQ(fired, 1);
    const engine::Quaternion done = valve.transform().localRotation();
    // There has been no letGo(), so the valve is still gripped here and its rotation must not
    // change any more.
    w.tw.step(3);
    EXPECT_FLOAT_EQ(engine::Quaternion::angle(done, valve.transform().localRotation()), 0.0f);
}

// One lock set-up and its outcome. `moves` is the expected result, and the hint is expected to
// show the custom text exactly when it is false.
struct LockCase {
    std::string name;
    Type_Use use;
    bool hasKey;
    bool moves;
};

class DynamicObjectControllerLockTest : public testing::TestWithParam<LockCase> {};

TEST_P(DynamicObjectControllerLockTest, DrawerMovesOnlyWhenTheLockAllows) {
    const LockCase& c = GetParam();
    HoldWorld w;
    DynamicObject& drawer = w.drawer();
    drawer.useType = c.use;
    // Both Locked and Jammed start with the lock on; Normal starts with it off.
    drawer.isLocked = c.use != Type_Use::Normal;
    drawer.hasKey = c.hasKey;
    drawer.customText = "It will not budge";
    w.begin();
    // Read after begin(), so a placement made during start-up is not mistaken for a drag.
    const float closed = w.z(drawer);
    // A negative axis moves the drawer toward the lower end of its range, here from about 1.0
    // toward 0.6.
    engine::InputFeed::setAxis("Mouse Y", -1.0f);
    w.hold(4);
    EXPECT_EQ(w.z(drawer) != closed, c.moves) << "z " << w.z(drawer);
    EXPECT_EQ(w.hint->text == "It will not budge", !c.moves) << w.hint->text;
}

// The key matters for Locked only: with it the drawer slides, without it the drawer stays. A
// Jammed drawer stays put even when hasKey is true.
INSTANTIATE_TEST_SUITE_P(Locks, DynamicObjectControllerLockTest,
                         testing::Values(LockCase{"Normal", Type_Use::Normal, false, true},
                                         LockCase{"KeyLocked", Type_Use::Locked, false, false},
                                         LockCase{"KeyLockedWithKey", Type_Use::Locked, true, true},
                                         LockCase{"Jammed", Type_Use::Jammed, false, false},
                                         LockCase{"JammedWithKeyStaysPut", Type_Use::Jammed, true, false}),
                         [](const testing::TestParamInfo<LockCase>& i) { return i.param.name; });

// Twenty frames at full axis are more than the way to either end needs, so the position must equal
// the limit itself, 0.6 and then 1.2, rather than pass it.
TEST(DynamicObjectControllerTest, DrawerStaysInsideItsRangeBothWays) {
    HoldWorld w;
    DynamicObject& drawer = w.drawer(0.6f, 1.2f);
    w.begin();
    engine::InputFeed::setAxis("Mouse Y", -1.0f);
    w.hold(20);
    EXPECT_FLOAT_EQ(w.z(drawer), 0.6f);
    engine::InputFeed::setAxis("Mouse Y", 1.0f);
    // Plain steps are enough, because the button is still held and only the axis has changed sign.
    w.tw.step(20);
    EXPECT_FLOAT_EQ(w.z(drawer), 1.2f);
}

// With reverseMove a positive axis lowers x. The range ends at 0, so without the reversal the
// panel would have no room to move and the first check would fail.
TEST(DynamicObjectControllerTest, ReversedMovableSlidesAlongXAgainstTheAxis) {
    HoldWorld w;
    DynamicObject& panel = w.thing("panel", Type_Dynamic::MovableInteract);
    panel.moveWithX = true;
    panel.reverseMove = true;
    panel.minMaxMove = {-0.5f, 0.0f};
    w.begin();
    engine::InputFeed::setAxis("Mouse Y", 1.0f);
    w.hold(3);
    EXPECT_LT(panel.transform().localPosition().x, 0.0f);
    EXPECT_GE(panel.transform().localPosition().x, -0.5f);
}

TEST(DynamicObjectControllerTest, DoorAndLeverDriveTheirHingeMotorFromTheLook) {
    HoldWorld w;
    DynamicObject& door = w.thing("door", Type_Dynamic::Door);
    door.gameObject().addComponent<engine::Rigidbody>().setUseGravity(false);
    engine::HingeJoint& hinge = door.gameObject().addComponent<engine::HingeJoint>();
    w.begin();
    // The test never assigns Joint; the door has to find the hinge on its own object during
    // start-up.
    ASSERT_EQ(door.Joint.get(), &hinge);
    engine::InputFeed::setAxis("Mouse X", 0.5f);
    w.hold(3);
    EXPECT_TRUE(hinge.useMotor());
    // Axis 0.5 times doorMoveSpeed 2 times 10 gives a target velocity of 10. The force leaves the
    // axis out: 2 times 10 gives 20.
    EXPECT_FLOAT_EQ(hinge.motor().targetVelocity, 0.5f * 2.0f * 10.0f);
    EXPECT_FLOAT_EQ(hinge.motor().force, 2.0f * 10.0f);
    w.letGo();
    // One more frame lets the door's own update see the cleared hold, whichever of the two
    // components ran first in the frame of the release.
    w.tw.step(1);
    EXPECT_FALSE(hinge.useMotor()) << "the motor runs only while the door is held";
}

// The player has to pass two limits while the button stays down: beyond MaxHoldDistance (2) the
// hold ends, and beyond RayLength (3) the ray cannot find the valve and start a new one.
TEST(DynamicObjectControllerTest, WalkingAwayLetsGoAndHidesTheSlider) {
    HoldWorld w;
    DynamicObject& valve = w.valve();
    valve.valveTurnTime = 100.0f;
    w.begin();
    w.hold(3);
    ASSERT_TRUE(w.controller->isHolding);
    // beyond the aiming ray too, so the held button does not take it again
    w.player->transform().setPosition({0.0f, 0.0f, -3.0f});
    w.tw.step(2);
    EXPECT_FALSE(w.controller->isHolding);
    EXPECT_FALSE(valve.isHolding);
    EXPECT_FALSE(w.slider->gameObject().activeSelf());
}

TEST(DynamicObjectControllerTest, NothingIsTakenWhileThePhysicsDragHolds) {
    HoldWorld w;
    w.valve();
    w.begin();
    // the drag holds a crate: its own frame would let go of it here, so it is frozen holding
    w.drag->setEnabled(false);
    w.drag->isObjectHeld = true;
    w.hold(3);
    // The controller copies the state of the physics drag and, while it is set, does not even
    // begin a first pass, so the slider stays down too.
    EXPECT_TRUE(w.controller->isOtherHolding);
    EXPECT_FALSE(w.controller->firstPass);
    EXPECT_FALSE(w.slider->gameObject().activeSelf());
}

TEST(DynamicObjectControllerTest, ADragThatReplacesTheFirstOneIsTheOneAsked) {
    HoldWorld w;
    w.valve();
    w.begin();
    w.tw.step(2);
    EXPECT_FALSE(w.controller->isOtherHolding);
    // Removes the component alone and leaves the rig, so the controller must cope with a drag that
    // has vanished while it runs.
    w.tw.world().destroy(*w.drag);
    w.tw.step(1);
    EXPECT_FALSE(w.controller->isOtherHolding) << "no drag left on the rig";
    // Nobody hands the new component to the controller. It has to look for a drag on the rig again
    // instead of keeping the one it found first.
    DragRigidbody& replacement = w.rig->addComponent<DragRigidbody>();
    // Disabled for the same reason as in the test before: its own frame could clear isObjectHeld.
    replacement.setEnabled(false);
    replacement.isObjectHeld = true;
    w.hold(3);
    EXPECT_TRUE(w.controller->isOtherHolding);
    EXPECT_FALSE(w.controller->firstPass);
}

TEST(DynamicObjectControllerTest, OnlyTaggedObjectsOnTheInteractLayerAreAimedAt) {
    HoldWorld w;
    DynamicObject& valve = w.valve();
    // The layer and distance remain right, so the tag is the only thing that can keep the valve
    // from being aimed at.
    valve.gameObject().setTag("Untagged");
    w.begin();
    EXPECT_FALSE(w.controller->raycastObject);
    valve.gameObject().setTag("Dynamic");
    // A tag changed at run time counts from the next frame, so the tag is compared on every ray
    // and not remembered from start-up.
    w.tw.step(1);
    EXPECT_EQ(w.controller->raycastObject.get(), &valve.gameObject());
    EXPECT_TRUE(w.controller->isDynamic);
}

}  // namespace
