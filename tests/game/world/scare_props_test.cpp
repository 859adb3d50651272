// Scare props: the dead body and the head that come out of what hides them, the limp body and the pane.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/breakable_glass.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/testing/test_world.hpp"
#include "game/world/apply_force.hpp"
#include "game/world/apply_force_head.hpp"
#include "game/world/dead_body.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/scare_props.hpp"
#include "game/world/senpai_body.hpp"

namespace {

/// Frames of one physics step each, so open time is counted step by step.
struct PropWorld {
    // At 0.02 s a frame, stepSeconds(0.3f) comes to 15 frames, so a time read off a prop can be
    // one frame out.
    engine::testing::TestWorld tw{0.02f};
    // The comma expression registers the physics types and holds the lifecycle while the members
    // are being initialized. Members initialize in declaration order, so this must stay below tw
    // and above the locker, whose component is already added under the hold. The stored value is
    // always true and carries no information.
    bool held = (engine::registerPhysicsTypes(), tw.world().holdLifecycle(), true);
    engine::GameObject& lockerObject = tw.create("locker");
    DynamicObject& locker = lockerObject.addComponent<DynamicObject>();

    // Kinematic and without gravity, a part stays where it is until a prop releases it, so a later
    // change of either flag shows that the prop acted.
    engine::Rigidbody& part(const std::string& name) {
        engine::GameObject& g = tw.create(name);
        g.addComponent<engine::BoxCollider>();
        engine::Rigidbody& b = g.addComponent<engine::Rigidbody>();
        b.setIsKinematic(true);
        b.setUseGravity(false);
        return b;
    }

    // Call it once, after the objects are built and their fields wired; the extra frame lets the
    // components settle before the test acts.
    void start() {
        tw.world().releaseLifecycle();
        tw.step(1);
    }
};

// Borrowed pointers into the PropWorld's objects, valid only while that world lives.
struct Body {
    DeadBody* dead = nullptr;
    ApplyForce* force = nullptr;
    engine::Rigidbody* torso = nullptr;
    engine::Rigidbody* arm = nullptr;
};

// The root carries the torso, its collider and both scripts, while the arm is an object of its
// own. Unlike the arm, the torso is not made kinematic here. Call it before start().
Body deadBody(PropWorld& w) {
    Body b;
    engine::GameObject& g = w.tw.create("DeadBody");
    g.addComponent<engine::BoxCollider>();
    b.torso = &g.addComponent<engine::Rigidbody>();
    b.dead = &g.addComponent<DeadBody>();
    b.force = &g.addComponent<ApplyForce>();
    b.arm = &w.part("Arm");
    b.force->bodyParts = {b.torso, b.arm};
    b.force->bodyCollider = {g.getComponent<engine::BoxCollider>()};
    b.force->locker = &w.locker;
    b.dead->bodyForce = b.force;
    b.dead->pos = {0.0f, 0.5f, 0.2f};
    b.dead->scale = {1.0f, 1.0f, 1.0f};
    // Left inactive, so that an active body later can only be the work of PutInsideLocker.
    g.setActive(false);
    return b;
}

TEST(ScarePropsTest, DeadBodyLaidInTheLockerWakesItsRagdoll) {
    PropWorld w;
    Body b = deadBody(w);
    w.start();
    b.dead->PutInsideLocker(&w.lockerObject.transform());
    EXPECT_TRUE(b.dead->gameObject().activeSelf());
    EXPECT_EQ(b.dead->transform().parent(), &w.lockerObject.transform());
    // The offset is read in the locker's space, so pos must be given relative to the locker and
    // not to the world.
    EXPECT_EQ(b.dead->transform().localPosition(), engine::Vector3(0.0f, 0.5f, 0.2f));
    EXPECT_FALSE(b.arm->isKinematic());
    EXPECT_TRUE(b.arm->useGravity());
}

// Open time adds up across the shut spell: 0.3 s, then 1.0 s that does not count, then 0.1 s makes
// 0.4 s and another 0.1 s makes 0.5 s, by which point the body has been thrown.
TEST(ScarePropsTest, BodyFallsAfterOpenTimeThatPausesWhileTheLockerIsShut) {
    PropWorld w;
    Body b = deadBody(w);
    w.start();
    b.dead->PutInsideLocker(&w.lockerObject.transform());
    b.torso->setUseGravity(false);
    w.locker.isOpened = true;
    w.tw.stepSeconds(0.3f);
    w.locker.isOpened = false;
    w.tw.stepSeconds(1.0f);
    // The tolerance is just over one 0.02 s frame.
    EXPECT_NEAR(b.force->timer, 0.3f, 0.021f) << "shut: the count waits";
    EXPECT_TRUE(b.force->locker);
    w.locker.isOpened = true;
    w.tw.stepSeconds(0.1f);
    EXPECT_TRUE(b.force->locker) << "0.4 s of open time is not yet enough";
    w.tw.stepSeconds(0.1f);
    // The prop drops its locker reference when it fires, so an empty reference is the sign that
    // the throw has happened.
    EXPECT_FALSE(b.force->locker) << "it fires once";
    EXPECT_GT(b.torso->velocity().z, 1.0f) << "thrown along its forward axis";

    // Some time after the throw the ragdoll is frozen again: its parts turn kinematic and the
    // collider goes off, all within these 2.1 s.
    w.tw.stepSeconds(2.1f);
    EXPECT_TRUE(b.torso->isKinematic());
    EXPECT_TRUE(b.arm->isKinematic());
    EXPECT_FALSE(b.dead->getComponent<engine::BoxCollider>()->enabled());
}

TEST(ScarePropsTest, HeadFallsHalfASecondAfterItsDoorOpens) {
    PropWorld w;
    engine::Rigidbody& head = w.part("head");
    ApplyForceHead& prop = head.gameObject().addComponent<ApplyForceHead>();
    prop.interaction = &w.locker;
    w.start();
    // The test never assigns body, so the component must have found the Rigidbody on its own
    // object by now.
    ASSERT_EQ(prop.body.get(), &head);
    w.locker.isOpened = true;
    // 0.46 s and then 0.54 s of open time bracket the half second with two frames to spare on
    // either side.
    w.tw.stepSeconds(0.46f);
    EXPECT_TRUE(head.isKinematic());
    w.tw.stepSeconds(0.08f);
    EXPECT_FALSE(head.isKinematic());
    EXPECT_TRUE(head.useGravity());
    EXPECT_FALSE(prop.interaction);
}

TEST(ScarePropsTest, PropsWhoseDoorIsGoneDoNothing) {
    PropWorld w;
    Body b = deadBody(w);
    engine::Rigidbody& head = w.part("head");
    ApplyForceHead& prop = head.gameObject().addComponent<ApplyForceHead>();
    prop.interaction = &w.locker;
    w.start();
    // From here on w.locker and w.lockerObject refer to a destroyed object and must not be used.
    engine::destroy(w.lockerObject);
    w.tw.stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(b.force->timer, 0.0f);
    EXPECT_TRUE(head.isKinematic());
    EXPECT_EQ(w.tw.logCount(engine::LogLevel::Error), 0) << w.tw.logText();
}

TEST(ScarePropsTest, SenpaiLiesBesideTheLockerInItsParent) {
    PropWorld w;
    engine::GameObject& row = w.tw.create("LockerRow");
    // The locker needs a parent here because the body is hung under the locker's parent, as its
    // sibling, and pos is then local to that row.
    w.lockerObject.transform().setParent(&row.transform(), false);
    SenpaiBody& senpai = w.tw.create("SenpaiBody").addComponent<SenpaiBody>();
    senpai.gameObject().setActive(false);
    senpai.pos = {1.0f, 0.0f, 0.0f};
    senpai.rot = {0.0f, 90.0f, 0.0f};
    senpai.scale = {1.0f, 1.0f, 1.0f};
    w.start();
    senpai.SetupLocationInsideLocker(&w.lockerObject.transform());
    EXPECT_EQ(senpai.transform().parent(), &row.transform());
    EXPECT_EQ(senpai.transform().localPosition(), engine::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(senpai.gameObject().activeSelf());
}

// Nothing in the test sets these off. The limb is released between 0.4 s and 0.6 s, and the pane,
// still whole at 0.6 s, is broken by 2.1 s.
TEST(ScarePropsTest, HeadlessBodyGoesLimpAndThePaneBreaksOnTheirOwn) {
    PropWorld w;
    engine::Rigidbody& limb = w.part("Limb");
    HeadlessBody& headless = w.tw.create("HeadlessBody").addComponent<HeadlessBody>();
    headless.bodyParts = {&limb};
    engine::GameObject& pane = w.tw.create("Pane");
    pane.addComponent<engine::BoxCollider>();
    engine::BreakableGlass& glass = pane.addComponent<engine::BreakableGlass>();
    pane.addComponent<BreakSelf>();
    w.start();
    w.tw.stepSeconds(0.4f);
    EXPECT_TRUE(limb.isKinematic());
    w.tw.stepSeconds(0.2f);
    EXPECT_FALSE(limb.isKinematic());
    EXPECT_FALSE(glass.isBroken());
    w.tw.stepSeconds(1.5f);
    EXPECT_TRUE(glass.isBroken());
}

TEST(ScarePropsTest, RotatorSpinsByItsRatePerSecond) {
    engine::testing::TestWorld tw{0.1f};
    ObjectRotator& fan = tw.create("Fan").addComponent<ObjectRotator>();
    fan.rotationAxis = {0.0f, 90.0f, 0.0f};
    tw.stepSeconds(0.5f);
    // 90 degrees a second for five frames of 0.1 s is 9 degrees a frame, 45 in all.
    EXPECT_NEAR(fan.transform().eulerAngles().y, 45.0f, 0.01f);
}

}  // namespace
