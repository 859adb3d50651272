// Physical doors, movables, valves and levers noticing their own moves, and drawers carrying what lies in them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/json.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/save_object.hpp"
#include "game/world/dynamic_object.hpp"
#include "tests/game/world/sounds_played.hpp"

namespace {

using engine::AudioClip;

// A room without a player or controller: tests write isHolding, positions and rotations straight
// into the object and check what it notices by itself. Objects are built first, then start() lets
// them wake, and only after that are moves made.
struct LeverRoomWorld {
    // Frames of 0.02 s, so stepSeconds(1.0f) runs about 50 of them.
    engine::testing::TestWorld tw{0.02f};
    // The comma expression registers the physics types and holds the lifecycle while the members
    // are being initialised, before a test can create an object. It relies on tw being declared
    // above it, since members are initialised in declaration order.
    bool held = (engine::registerPhysicsTypes(), tw.world().holdLifecycle(), true);
    int interacts = 0;
    int disables = 0;

    // Both listeners capture `this`, so the world must stay at one address for as long as its
    // objects can fire events.
    DynamicObject& thing(const std::string& name, Type_Dynamic type) {
        engine::GameObject& g = tw.create(name);
        DynamicObject& d = g.addComponent<DynamicObject>();
        d.dynamicType = type;
        d.interactType = Type_Interact::Mouse;
        d.Open = std::make_shared<AudioClip>("Open", 0.2f);
        d.Close = std::make_shared<AudioClip>("Close", 0.2f);
        d.LeverUpSound = std::make_shared<AudioClip>("LeverUp", 0.2f);
        d.InteractEvent.addListener([this] { ++interacts; });
        d.DisabledEvent.addListener([this] { ++disables; });
        return d;
    }

    /// A hinged physical door closed at a yaw of 90; the body is kinematic so only the test turns it.
    DynamicObject& door(float lowerLimit) {
        DynamicObject& d = thing("door", Type_Dynamic::Door);
        d.transform().setRotation(engine::Quaternion::euler(0.0f, 90.0f, 0.0f));
        d.gameObject().addComponent<engine::BoxCollider>();
        d.gameObject().addComponent<engine::Rigidbody>().setIsKinematic(true);
        engine::HingeJoint& hinge = d.gameObject().addComponent<engine::HingeJoint>();
        // The lower limit decides which way counts as opening: 0 makes the door open toward larger
        // yaws, -90 toward smaller ones.
        hinge.setLimits({lowerLimit, 90.0f, 0.0f});
        return d;
    }

    // Objects wake only here, with all the fields a test has set. The single frame also lets them
    // record their starting pose, such as a door's defaultAngle.
    void start() {
        tw.world().releaseLifecycle();
        tw.step(1);
    }

    int sounds(const std::string& clip) { return world_test::soundsPlayed(tw, clip); }
};

// The yaws are applied in order, two frames each, and the sound counts are totals over the whole
// sequence.
struct SwingCase {
    std::string name;
    float lowerLimit;
    std::vector<float> yaws;
    int opens;
    int closes;
};

class DynamicObjectDoorSwingTest : public testing::TestWithParam<SwingCase> {};

TEST_P(DynamicObjectDoorSwingTest, OpenAndCloseSoundOnceEachWay) {
    const SwingCase& c = GetParam();
    LeverRoomWorld w;
    DynamicObject& door = w.door(c.lowerLimit);
    w.start();
    // The closed angle is taken from the rotation at start-up. The yaws of each case are measured
    // from this 90.
    ASSERT_FLOAT_EQ(door.defaultAngle, 90.0f);
    for (float yaw : c.yaws) {
        door.transform().setRotation(engine::Quaternion::euler(0.0f, yaw, 0.0f));
        w.tw.step(2);
    }
    EXPECT_EQ(w.sounds("Open"), c.opens);
    EXPECT_EQ(w.sounds("Close"), c.closes);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, DynamicObjectDoorSwingTest,
    testing::Values(SwingCase{"TowardLargerBelowHalfADegreeIsSilent", 0.0f, {90.4f, 90.3f}, 0, 0},
                    SwingCase{"TowardLargerOpensAndShutsOnce", 0.0f, {91.0f, 95.0f, 99.0f, 90.1f, 90.0f}, 1, 1},
                    SwingCase{"TowardSmallerBelowTwoDegreesIsSilent", -90.0f, {88.5f, 89.0f}, 0, 0},
                    SwingCase{"TowardSmallerShutsOnlyBackInTheBand", -90.0f, {85.0f, 70.0f, 89.0f, 89.6f, 89.8f}, 1, 1}),
    [](const testing::TestParamInfo<SwingCase>& i) { return i.param.name; });

// No controller is present, so the motor follows the door's own isHolding flag, which is read each
// frame. The limits have to be on as well while the motor runs.
TEST(DynamicObjectLeversTest, MouseDoorMotorRunsExactlyWhileHeld) {
    LeverRoomWorld w;
    DynamicObject& door = w.door(0.0f);
    w.start();
    engine::HingeJoint* hinge = door.Joint.get();
    ASSERT_NE(hinge, nullptr);
    door.isHolding = true;
    w.tw.step(1);
    EXPECT_TRUE(hinge->useMotor());
    EXPECT_TRUE(hinge->useLimits());
    door.isHolding = false;
    w.tw.step(1);
    EXPECT_FALSE(hinge->useMotor());
}

struct MoveCase {
    std::string name;
    bool moveWithX;
    engine::Vector2 range;
    engine::Vector3 position;
    int fired;
};

class DynamicObjectMovableTest : public testing::TestWithParam<MoveCase> {};

// The panel is placed past or short of its mark and left there for five frames. The event must not
// repeat while it rests there, and isInvoked records that it has fired.
TEST_P(DynamicObjectMovableTest, FiresOnceAtItsMark) {
    const MoveCase& c = GetParam();
    LeverRoomWorld w;
    DynamicObject& panel = w.thing("panel", Type_Dynamic::MovableInteract);
    panel.moveWithX = c.moveWithX;
    panel.minMaxMove = c.range;
    // The mark lies at 0.4 from the start in the direction of travel, hence the negative value for
    // panels that slide along x.
    panel.InteractPos = c.moveWithX ? -0.4f : 0.4f;
    w.start();
    // At position 0 the mark is not reached, so start-up alone must not fire the event.
    EXPECT_EQ(w.interacts, 0);
    panel.transform().setLocalPosition(c.position);
    w.tw.step(5);
    EXPECT_EQ(w.interacts, c.fired);
    EXPECT_EQ(panel.isInvoked, c.fired == 1);
}

// With the mark at 0.4, a z of 0.45 fires and 0.3 does not; along x, -0.45 is past -0.4 and fires.
// In the last two cases the position is past the mark as well, but the first value of the range is
// not below the second, and that alone keeps the event from firing.
INSTANTIATE_TEST_SUITE_P(Marks, DynamicObjectMovableTest,
                         testing::Values(MoveCase{"AlongZReached", false, {0.0f, 0.5f}, {0, 0, 0.45f}, 1},
                                         MoveCase{"AlongZShort", false, {0.0f, 0.5f}, {0, 0, 0.3f}, 0},
                                         MoveCase{"AlongXReached", true, {-0.5f, 0.0f}, {-0.45f, 0, 0}, 1},
                                         MoveCase{"RangeNotIncreasingNeverFires", false, {0.5f, 0.5f}, {0, 0, 0.45f}, 0},
                                         MoveCase{"RangeReversedNeverFires", true, {0.0f, -0.5f}, {-0.45f, 0, 0}, 0}),
                         [](const testing::TestParamInfo<MoveCase>& i) { return i.param.name; });

// A rotateValue of 1 means a finished valve. Loading it normally fires InteractEvent once; with
// disableLoad the event is held back. valveInvoked is set either way, so the valve cannot fire
// later.
TEST(DynamicObjectLeversTest, ValveLoadedAsDoneWithDisableLoadStaysSilentButCountsAsDone) {
    for (bool disableLoad : {true, false}) {
        LeverRoomWorld w;
        DynamicObject& valve = w.thing("valve", Type_Dynamic::Valve);
        SaveObject& save = valve.gameObject().addComponent<SaveObject>();
        save.saveType = SaveObject::SaveType::Valve;
        save.uniqueName = "valve";
        save.disableLoad = disableLoad;
        w.start();
        // Loaded after start(), so the valve is already running when the saved value arrives, and
        // it reacts in the frames that follow.
        save.SetObjectData(engine::Json{{"rotateValue", 1.0f}});
        w.tw.step(3);
        EXPECT_EQ(w.interacts, disableLoad ? 0 : 1) << "disableLoad " << disableLoad;
        EXPECT_TRUE(valve.valveInvoked);
    }
}

TEST(DynamicObjectLeversTest, ValvePlaysOneSoundLoopPerGrab) {
    LeverRoomWorld w;
    DynamicObject& valve = w.thing("valve", Type_Dynamic::Valve);
    // Either clip may be chosen for a turn, so the test counts the two together.
    valve.valveTurnSounds = {std::make_shared<AudioClip>("Turn0", 0.1f), std::make_shared<AudioClip>("Turn1", 0.1f)};
    valve.valveSoundAfter = 0.2f;
    w.start();
    auto turns = [&] { return w.sounds("Turn0") + w.sounds("Turn1"); };
    w.tw.step(10);
    EXPECT_EQ(turns(), 0) << "nothing plays while the valve is not held";
    valve.isHolding = true;
    // One second holds five intervals of 0.2 s, which with the sound at the grab makes six. The
    // lower bound of 5 allows for the last one falling just after the final frame. A loop started
    // anew on each frame would go far beyond 6.
    w.tw.stepSeconds(1.0f);
    // one loop: a sound at the grab and one every 0.2 s
    EXPECT_GE(turns(), 5);
    EXPECT_LE(turns(), 6);
    valve.isHolding = false;
    // The count is taken after two frames, so a sound from the moment of release is not held
    // against the silence that follows.
    w.tw.step(2);
    const int afterLetGo = turns();
    // Longer than two sound intervals, so a loop that had survived the release would be heard.
    w.tw.stepSeconds(0.5f);
    EXPECT_EQ(turns(), afterLetGo);
    valve.isHolding = true;
    w.tw.step(1);
    EXPECT_EQ(turns(), afterLetGo + 1) << "a new grab starts a new loop";
}

TEST(DynamicObjectLeversTest, PhysicalLeverUpFiresEveryFrameAndSoundsOnceThenDownFiresDisabled) {
    LeverRoomWorld w;
    DynamicObject& lever = w.thing("lever", Type_Dynamic::Lever);
    lever.stopAngle = 40.0f;
    w.start();
    // Clears whatever the lever fired in its start-up frame, so the counts below belong to the
    // moves made here.
    w.interacts = w.disables = 0;
    // 45 is above the stopAngle of 40, so the lever counts as up; 10 further down is below it and
    // counts as down.
    lever.transform().setLocalRotation(engine::Quaternion::euler(0.0f, 45.0f, 0.0f));
    w.tw.step(4);
    // The event fires on each of the four frames, while the sound is guarded by isPlayed and is
    // heard once. Going down clears the guard, so the next rise sounds again.
    EXPECT_EQ(w.interacts, 4);
    EXPECT_EQ(w.sounds("LeverUp"), 1);
    EXPECT_TRUE(lever.Hold);
    lever.transform().setLocalRotation(engine::Quaternion::euler(0.0f, 10.0f, 0.0f));
    w.tw.step(3);
    EXPECT_EQ(w.disables, 3);
    EXPECT_FALSE(lever.Hold);
    EXPECT_FALSE(lever.isPlayed);
    lever.transform().setLocalRotation(engine::Quaternion::euler(0.0f, 45.0f, 0.0f));
    w.tw.step(1);
    EXPECT_EQ(w.sounds("LeverUp"), 2) << "up again after going down sounds again";
}

// loadDisabled silences only the up position the lever was loaded in. Hold is still tracked, the
// first drop below stopAngle clears the flag, and from then on raising the lever fires as usual.
TEST(DynamicObjectLeversTest, PhysicalLeverLoadedUpStaysQuietUntilItDrops) {
    LeverRoomWorld w;
    DynamicObject& lever = w.thing("lever", Type_Dynamic::Lever);
    lever.stopAngle = 40.0f;
    lever.loadDisabled = true;
    lever.transform().setLocalRotation(engine::Quaternion::euler(0.0f, 45.0f, 0.0f));
    w.start();
    w.tw.step(3);
    EXPECT_EQ(w.interacts, 0);
    EXPECT_TRUE(lever.Hold);
    lever.transform().setLocalRotation(engine::Quaternion::euler(0.0f, 10.0f, 0.0f));
    w.tw.step(1);
    EXPECT_FALSE(lever.loadDisabled);
    lever.transform().setLocalRotation(engine::Quaternion::euler(0.0f, 45.0f, 0.0f));
    w.tw.step(1);
    EXPECT_EQ(w.interacts, 1);
}

TEST(DynamicObjectLeversTest, LockOnUpLeverIsKinematicWhileHeldUp) {
    LeverRoomWorld w;
    DynamicObject& lever = w.thing("lever", Type_Dynamic::Lever);
    lever.stopAngle = 40.0f;
    lever.lockOnUp = true;
    // With reverseMove the angle is read around x instead of y, which is why this lever is turned
    // by its first Euler angle.
    lever.reverseMove = true;
    engine::Rigidbody& body = lever.gameObject().addComponent<engine::Rigidbody>();
    lever.gameObject().addComponent<engine::BoxCollider>();
    w.start();
    // Checked first, so that the kinematic state found later must come from reaching the up
    // position.
    EXPECT_FALSE(body.isKinematic());
    lever.transform().setLocalRotation(engine::Quaternion::euler(45.0f, 0.0f, 0.0f));
    w.tw.step(2);
    EXPECT_TRUE(lever.Hold);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_FALSE(body.useGravity());
}

TEST(DynamicObjectLeversTest, DrawerCarriesWhatRestsInItAndGivesItBack) {
    LeverRoomWorld w;
    DynamicObject& drawer = w.thing("draws", Type_Dynamic::Drawer);
    // The top of this box is 0.05 above the drawer's centre. The item's lower face starts at 0.2 -
    // 0.1 = 0.1, so it drops about 0.05 and settles well within the half second below.
    drawer.gameObject().addComponent<engine::BoxCollider>().setSize({1.0f, 0.1f, 1.0f});
    // Kinematic, so the drawer neither falls nor gives way under the item.
    drawer.gameObject().addComponent<engine::Rigidbody>().setIsKinematic(true);
    engine::GameObject& shelf = w.tw.create("Shelf");
    engine::GameObject& item = w.tw.create("Item");
    // A parent other than the drawer is needed to show that the item returns to its former parent
    // and not simply to the root.
    item.transform().setParent(&shelf.transform(), false);
    item.transform().setPosition({0.0f, 0.2f, 0.0f});
    item.addComponent<engine::BoxCollider>().setSize({0.2f, 0.2f, 0.2f});
    engine::Rigidbody& body = item.addComponent<engine::Rigidbody>();
    w.start();
    w.tw.stepSeconds(0.5f);
    ASSERT_EQ(item.transform().parent(), &drawer.transform());
    EXPECT_EQ(drawer.collisionObject.get(), &item.transform());
    EXPECT_EQ(drawer.oldCollisionObjectParent.get(), &shelf.transform());

    // lifted out: back to where it came from
    body.setIsKinematic(true);
    // The body was made kinematic just before, otherwise it would fall back into the drawer and be
    // picked up again.
    item.transform().setPosition({0.0f, 2.0f, 0.0f});
    w.tw.stepSeconds(0.2f);
    EXPECT_EQ(item.transform().parent(), &shelf.transform());
    EXPECT_FALSE(drawer.collisionObject);
}

}  // namespace
