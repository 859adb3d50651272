/*
 * Runs small worlds step by step to check which contact messages PhysicsSystem sends, to whom and
 * in which step, and that colliders follow transforms, parents and bodies as these change.
 * ContactLog components write messages as text, such as enter:Volume@10, into lists owned by the
 * tests. The usual course is to let a scene reach a known state, clear the list, make one change
 * and read what the next steps add. The sync tests cast rays downwards instead, which also see
 * changes made since the last step.
 */
#include "engine/physics/physics_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "physics_test_world.hpp"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsWorld;

namespace {

/// A controller at x = -3.1 walking along +x through a 1 m trigger volume at the origin; each frame moves
/// it by `speed` before that frame's physics step runs in the next frame.
struct TriggerTest : ::testing::Test {
    std::vector<std::string> events;  // outlives the world, whose teardown may still report exits
    PhysicsWorld w;
    GameObject& volume = w.box("Volume", Vector3(0, 1, 0), Vector3::one(), 0, true);
    CharacterController& cc = w.controller(Vector3(-3.1f, 1.08f, 0));

    void SetUp() override {
        w.floor();
        // Both objects write into one list, and an entry names the other side: enter:Player is
        // what the volume heard, enter:Volume what the walker heard.
        volume.addComponent<ContactLog>().events = &events;
        cc.gameObject().addComponent<ContactLog>().events = &events;
    }
    /// Walks `frames` frames, moving between the frames.
    void walk(int frames, float speed = 0.25f) {
        for (int i = 0; i < frames; ++i) {
            // Step first, move second: the position reached by the move of frame n is first seen
            // by the step of frame n + 1. The expected step numbers depend on this order.
            w.tw.step();
            cc.move(Vector3(speed, -0.01f, 0));
        }
    }
    int count(const std::string& prefix) const {
        // rfind with position 0 can match just at the start, which makes it a test for the prefix.
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
    }
    std::string first(const std::string& prefix) const {
        for (const auto& e : events) {
            if (e.rfind(prefix, 0) == 0) return e;
        }
        // An event that never came gives an empty string, so the comparison fails with a readable
        // message.
        return "";
    }
};

TEST_F(TriggerTest, EnterStayAndExitArriveInTheStepsOfTheOverlap) {
    // after the move of frame n the capsule spans x = -3.6 + 0.25 n to -2.6 + 0.25 n: it reaches into the
    // volume (x from -0.5 to 0.5) after the move of frame 9 and is out of it after the move of frame 17
    walk(24);
    EXPECT_EQ(first("enter:Player"), "enter:Player@10") << ::testing::PrintToString(events);
    EXPECT_EQ(first("enter:Volume"), "enter:Volume@10");
    EXPECT_EQ(first("exit:Player"), "exit:Player@18") << ::testing::PrintToString(events);
    EXPECT_EQ(first("exit:Volume"), "exit:Volume@18");
    // Enter comes in step 10 and exit in step 18, which leaves steps 11 to 17 for the stays: seven
    // for each side.
    EXPECT_EQ(count("stay:Player"), 7);
    EXPECT_EQ(count("stay:Volume"), 7);
    EXPECT_EQ(count("enter:"), 2);
    EXPECT_EQ(count("exit:"), 2);
}

TEST_F(TriggerTest, StaticCollidersDoNotTriggerEachOther) {
    // Fills the volume exactly, but neither of the two has a body or is a controller, so the
    // overlap must start no pair.
    w.box("Crate", Vector3(0, 1, 0), Vector3::one()).addComponent<ContactLog>().events = &events;
    w.tw.step(3);
    EXPECT_EQ(count("enter:Crate"), 0);
}

TEST_F(TriggerTest, DisablingTheVolumeSendsExitAtTheNextStep) {
    // Step 10 reports the enter and the move after it goes deeper, to x = -1.1 to -0.1, so the
    // overlap still holds when the change is made.
    walk(10);
    ASSERT_EQ(count("enter:"), 2);
    events.clear();
    volume.getComponent<BoxCollider>()->setEnabled(false);
    w.tw.step();
    // The volume is told as well, even though it is its own collider that was disabled.
    EXPECT_EQ(count("exit:Volume"), 1) << ::testing::PrintToString(events);
    EXPECT_EQ(count("exit:Player"), 1);
    EXPECT_EQ(count("stay:"), 0);
    w.tw.step();
    // Still the two exits: once reported, the pair is forgotten and a further step adds nothing.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TriggerTest, DeactivatingTheWalkerSendsExitToTheVolumeOnly) {
    walk(10);
    events.clear();
    cc.gameObject().setActive(false);
    w.tw.step();
    // An inactive object hears nothing, so the walker's own exit:Volume is missing. Ten steps have
    // run, which makes this step 11.
    EXPECT_EQ(events, (std::vector<std::string>{"exit:Player@11"}));
}

TEST_F(TriggerTest, DestroyingAColliderMidOverlapSendsExitWithoutCrashing) {
    walk(10);
    events.clear();
    w.tw.world().destroy(volume);
    w.tw.step();  // removed at the end of this frame
    EXPECT_EQ(count("exit:Volume"), 1) << ::testing::PrintToString(events);
    EXPECT_EQ(count("exit:Player"), 0) << "the destroyed side is not told";
    walk(3);
    EXPECT_EQ(count("exit:"), 1);
    // Asks for triggers explicitly. The volume is one, so without this its absence could come from
    // the query's filter and would not prove that it was removed.
    for (Collider* c : Physics::overlapSphere(Vector3(0, 1, 0), 0.1f, Physics::kAllLayers,
                                              QueryTriggerInteraction::Collide)) {
        EXPECT_NE(c->gameObject().name(), "Volume");
    }
}

TEST_F(TriggerTest, ALayerChangeReachesThePairFilterAtTheNextStep) {
    constexpr int kGhost = 5;
    // Set while both objects are still on layer 0, so the rule has no effect until the walker
    // changes its layer.
    PhysicsSystem::require().ignoreLayerCollision(0, kGhost, true);
    walk(10);
    ASSERT_EQ(count("enter:"), 2);
    events.clear();
    cc.gameObject().setLayer(kGhost);
    w.tw.step();
    EXPECT_EQ(count("exit:"), 2) << ::testing::PrintToString(events);
    EXPECT_EQ(count("stay:"), 0);
    events.clear();
    // Back on layer 0 the pair counts as new: both sides get an enter again, though the walker has
    // not moved.
    cc.gameObject().setLayer(0);
    w.tw.step();
    EXPECT_EQ(count("enter:"), 2) << ::testing::PrintToString(events);
}

TEST(BodyTriggerTest, BodyFallingThroughAVolumeIsReportedOnItsOwnObjectAndTheBodys) {
    PhysicsWorld w;
    std::vector<std::string> events;
    GameObject& volume = w.box("Volume", Vector3(0, 2, 0), Vector3(2, 1, 2), 0, true);
    volume.addComponent<ContactLog>().events = &events;
    GameObject& body = w.tw.create("Body");
    body.transform().setPosition(Vector3(0, 5, 0));
    body.addComponent<Rigidbody>();
    body.addComponent<ContactLog>().events = &events;
    GameObject& part = w.tw.create("Part");
    // Keeps the local pose, so Part moves to Body's centre and falls with it from y = 5.
    part.transform().setParent(&body.transform(), false);
    part.addComponent<SphereCollider>().setRadius(0.25f);
    part.addComponent<ContactLog>().events = &events;

    // The sphere touches the volume's top at y = 2.5 after falling 2.25 m and leaves its bottom at
    // 1.5 after 3.75 m, about 0.68 s and 0.87 s of free fall. The steps must cover both.
    w.tw.step(60);
    auto count = [&](const std::string& e) { return std::count_if(events.begin(), events.end(), [&](const std::string& x) {
                                                 return x.rfind(e, 0) == 0;
                                             }); };
    EXPECT_EQ(count("enter:Volume"), 2) << "the part's object and the body's object";
    // The volume hears the name of the object that carries the collider, once, and not the body's
    // name.
    EXPECT_EQ(count("enter:Part"), 1);
    EXPECT_EQ(count("exit:Volume"), 2) << ::testing::PrintToString(events);
    EXPECT_EQ(count("exit:Part"), 1);
    EXPECT_GT(count("stay:Part"), 0);
}

TEST(BodyTriggerTest, ABodysLayerChangeReachesThePairFilterAtTheNextStep) {
    constexpr int kGhost = 6;
    std::vector<std::string> events;
    PhysicsWorld w;
    GameObject& volume = w.box("Volume", Vector3(0, 1, 0), Vector3(2, 2, 2), 0, true);
    volume.addComponent<ContactLog>().events = &events;
    GameObject& crate = w.box("Crate", Vector3(0, 1, 0), Vector3(0.5f, 0.5f, 0.5f));
    // The body makes this pair possible, as two colliders without one do not trigger each other.
    // Being kinematic, it stays inside the volume without falling.
    crate.addComponent<Rigidbody>().setIsKinematic(true);
    PhysicsSystem::require().ignoreLayerCollision(0, kGhost, true);
    w.tw.step(2);
    // Crate has no log, so the list holds the volume's side alone. Step 3 is then the first after
    // the layer change, and it must bring the exit and no further stay.
    ASSERT_EQ(events, (std::vector<std::string>{"enter:Crate@1", "stay:Crate@2"}));
    events.clear();
    crate.setLayer(kGhost);
    w.tw.step();
    EXPECT_EQ(events, (std::vector<std::string>{"exit:Crate@3"}));
}

TEST(CollisionTest, EnterCarriesTheRelativeVelocityAndTheContact) {
    PhysicsWorld w;
    GameObject& floor = w.floor();
    GameObject& ball = w.tw.create("Ball");
    ball.transform().setPosition(Vector3(0, 3, 0));
    ball.addComponent<SphereCollider>().setRadius(0.5f);
    ball.addComponent<Rigidbody>();
    auto& ballLog = ball.addComponent<ContactLog>();
    auto& floorLog = floor.addComponent<ContactLog>();

    w.tw.step(100);
    // One entry after 100 steps: the ball lies on the floor for the rest of the time without the
    // collision being entered again.
    ASSERT_EQ(ballLog.collisions.size(), 1u);
    const Collision& c = ballLog.collisions.front();
    EXPECT_EQ(c.gameObject, &floor);
    // The floor has no Rigidbody, so there is none to report. The floor's own record does name the
    // ball's body.
    EXPECT_EQ(c.rigidbody, nullptr);
    // 2.5 m of free fall: about 7 m/s at the impact; the floor approaches the ball from below
    EXPECT_NEAR(c.relativeVelocity.y, std::sqrt(2.0f * 9.81f * 2.5f), 0.3f);
    EXPECT_NEAR(c.relativeVelocity.x, 0.0f, 1e-3f);
    ASSERT_EQ(c.contactCount(), 1);
    EXPECT_NEAR(c.contacts[0].point.y, 0.0f, 0.1f);  // the ball sinks in a little at 7 m/s
    // The normal points towards the object that receives the message: up for the ball here, down
    // for the floor below.
    EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_GT(c.impulse.y, 0.0f);

    ASSERT_EQ(floorLog.collisions.size(), 1u);
    EXPECT_EQ(floorLog.collisions.front().rigidbody, ball.getComponent<Rigidbody>());
    // Both sides describe the same impact, so the floor's velocity is the ball's with the sign
    // turned round.
    EXPECT_NEAR(floorLog.collisions.front().relativeVelocity.y, -c.relativeVelocity.y, 1e-4f);
    EXPECT_NEAR(floorLog.collisions.front().contacts[0].normal.y, -1.0f, 1e-3f);
}

TEST(CollisionTest, KinematicBodiesAndControllersSendNoCollisions) {
    PhysicsWorld w;
    GameObject& floor = w.floor();
    auto& floorLog = floor.addComponent<ContactLog>();
    // Centre 0.5 and height 1 put its underside at y = 0, touching the floor from the start, so
    // the missing message is not due to a gap.
    GameObject& lift = w.box("Lift", Vector3(0, 0.5f, 0), Vector3::one());
    lift.addComponent<Rigidbody>().setIsKinematic(true);
    CharacterController& cc = w.controller(Vector3(3, 1.08f, 0));
    for (int i = 0; i < 5; ++i) {
        w.tw.step();
        // Pushes the controller down against the floor each frame, giving it every chance to cause
        // a collision.
        cc.move(Vector3(0, -0.1f, 0));
    }
    EXPECT_TRUE(floorLog.collisions.empty());
}

}  // namespace

namespace {

/// The name of what a ray straight down at (x, z) hits, or "" for nothing.
std::string hitBelow(float x, float z) {
    RaycastHit hit;
    // The ray runs from y = 5 to -5, so it covers colliders around y = 0. It needs no step before
    // it to see moved objects.
    if (!Physics::raycast(Vector3(x, 5, z), Vector3(0, -1, 0), hit, 10.0f)) return "";
    return hit.gameObject()->name();
}

}  // namespace

TEST(PhysicsSyncTest, AMovingTreeSeesCollidersThatJoinOrLeaveIt) {
    PhysicsWorld w;
    GameObject& cart = w.tw.create("Cart");
    GameObject& crate = w.box("Crate", Vector3::zero(), Vector3::one());
    // Keeps the world pose; with both at the origin the crate sits exactly on the cart.
    crate.transform().setParent(&cart.transform(), true);
    EXPECT_EQ(hitBelow(0, 0), "Crate");

    // the same tree moves frame after frame
    for (float x : {10.0f, 11.0f, 12.0f}) {
        cart.transform().setPosition(Vector3(x, 0, 0));
        w.tw.step();
        EXPECT_EQ(hitBelow(x, 0), "Crate") << "cart at x = " << x;
    }
    // The place the crate started from must be empty, or an old copy of the collider was left
    // behind.
    EXPECT_EQ(hitBelow(0, 0), "");

    // a collider added to an object of the tree moves with it from the next move on
    GameObject& lid = w.tw.create("Lid");
    lid.transform().setParent(&cart.transform(), false);
    lid.transform().setLocalPosition(Vector3(0, 0, 3));
    cart.transform().setPosition(Vector3(20, 0, 0));
    w.tw.step();
    // Moves and steps the tree while Lid has no collider yet, so that the collider added next
    // joins a tree the system has already seen moving.
    EXPECT_EQ(hitBelow(20, 3), "");
    lid.addComponent<BoxCollider>();
    cart.transform().setPosition(Vector3(21, 0, 0));
    // No step since the collider was added and the cart moved; the ray alone has to find it at z =
    // 3.
    EXPECT_EQ(hitBelow(21, 3), "Lid");

    // so does a collider that stood alone and is put into the tree
    GameObject& post = w.box("Post", Vector3(50, 0, 0), Vector3::one());
    EXPECT_EQ(hitBelow(50, 0), "Post");
    cart.transform().setPosition(Vector3(22, 0, 0));
    // Another move without Post, which must not keep Post out once it becomes a child.
    w.tw.step();
    post.transform().setParent(&lid.transform(), false);
    post.transform().setLocalPosition(Vector3(0, 0, 3));
    cart.transform().setPosition(Vector3(25, 0, 0));
    // Post is a child of Lid, itself a child of the cart, so the offsets add up: z = 3 + 3 = 6 at
    // the cart's x = 25.
    EXPECT_EQ(hitBelow(25, 6), "Post");
    EXPECT_EQ(hitBelow(50, 0), "");

    // a collider taken out of the tree stays where it was left
    crate.transform().setParent(nullptr, true);
    cart.transform().setPosition(Vector3(30, 0, 0));
    EXPECT_EQ(hitBelow(25, 0), "Crate");
    EXPECT_EQ(hitBelow(30, 0), "");
    EXPECT_EQ(hitBelow(30, 3), "Lid");
    EXPECT_EQ(hitBelow(30, 6), "Post");
}

namespace {

/// Counts the collision stays it hears into a number the test owns (it may be removed before the end).
struct StayCounter : Behaviour {
    // Set after the component has been added, so it is null for a moment; the handler tests it
    // before counting.
    int* heard = nullptr;
    void onCollisionStay(const Collision&) override {
        if (heard) ++*heard;
    }
};

/// A component that hears of no contact.
struct Quiet : Behaviour {};

/// A body resting on the floor with its box on a child object ("Shell"), both objects carrying a quiet
/// component; the pair reports a stay every step.
struct RestingBody {
    PhysicsWorld w;
    GameObject& floor = w.floor();
    GameObject& body = w.tw.create("Body");
    GameObject& shell = w.box("Shell", Vector3(0, 0.5f, 0), Vector3::one());
    int heard = 0;

    RestingBody() {
        body.transform().setPosition(Vector3(0, 0.5f, 0));
        // Body and shell are both at y = 0.5, so keeping the world pose leaves the box centred on
        // the body with its underside on the floor.
        shell.transform().setParent(&body.transform(), true);
        body.addComponent<Rigidbody>();
        body.addComponent<Quiet>();
        shell.addComponent<Quiet>();
        // Lets the body come to rest before a counter is added, so that what is counted later are
        // stays of a settled pair.
        w.tw.step(100);
    }
    void addCounter(GameObject& g) { g.addComponent<StayCounter>().heard = &heard; }
    /// Takes the quiet component off and puts a counter on: as many components as before.
    void swapInCounter(GameObject& g) {
        // Remove first, then add, so the number of components ends where it began. If changes were
        // noticed by that number alone, the new counter would hear nothing.
        w.tw.world().destroyImmediate(*g.getComponent<Quiet>());
        addCounter(g);
    }
};

// heardInFiveSteps includes the stays heard while change itself steps the world, as two of the
// cases do.
struct ReceiverChange {
    std::string name;
    std::function<void(RestingBody&)> change;
    int heardInFiveSteps;
    friend void PrintTo(const ReceiverChange& c, std::ostream* os) { *os << c.name; }
};

struct ContactReceiverTest : ::testing::TestWithParam<ReceiverChange> {};

}  // namespace

TEST_P(ContactReceiverTest, AChangeOnARestingPairsObjectsIsHeardFromTheNextStep) {
    RestingBody r;
    r.w.tw.step(5);  // the receivers were looked at and found empty
    // Nobody on the pair's objects listens yet, and the stays have gone unheard for several steps.
    // A remembered "no receivers" has to be dropped when the change comes.
    ASSERT_EQ(r.heard, 0);
    GetParam().change(r);
    r.w.tw.step(5);
    EXPECT_EQ(r.heard, GetParam().heardInFiveSteps);
}

// The pair stays in each step, so a counter present for all five hears 5. It makes no difference
// whether it sits on the collider's object, the body's object or the floor.
INSTANTIATE_TEST_SUITE_P(
    Changes, ContactReceiverTest,
    ::testing::Values(
        ReceiverChange{"ACounterOnTheCollidersObject", [](RestingBody& r) { r.addCounter(r.shell); }, 5},
        ReceiverChange{"ACounterOnTheBodysObject", [](RestingBody& r) { r.addCounter(r.body); }, 5},
        ReceiverChange{"ACounterOnTheFloor", [](RestingBody& r) { r.addCounter(r.floor); }, 5},
        ReceiverChange{"ACounterSwappedInOnTheCollidersObject", [](RestingBody& r) { r.swapInCounter(r.shell); }, 5},
        ReceiverChange{"ACounterSwappedInOnTheBodysObject", [](RestingBody& r) { r.swapInCounter(r.body); }, 5},
        ReceiverChange{"ADisabledCounterOnTheCollidersObject",
                       [](RestingBody& r) {
                           r.addCounter(r.shell);
                           // Disabling does not stop contact messages: the expected count is still
                           // five.
                           r.shell.getComponent<StayCounter>()->setEnabled(false);
                       },
                       5},
        ReceiverChange{"TheColliderPutUnderASecondBodyWithACounter",
                       [](RestingBody& r) {
                           GameObject& second = r.w.tw.create("Second");
                           second.transform().setPosition(r.body.transform().position());
                           second.addComponent<Rigidbody>();
                           r.addCounter(second);
                           // All five steps are expected to be stays, so changing the body above
                           // the collider continues the pair and does not start it again with an
                           // enter.
                           r.shell.transform().setParent(&second.transform(), true);
                       },
                       5},
        ReceiverChange{"TheColliderTakenAfterTwoStepsFromABodyWithACounterToOneWithout",
                       [](RestingBody& r) {
                           r.addCounter(r.body);
                           r.w.tw.step(2);
                           GameObject& second = r.w.tw.create("Second");
                           second.transform().setPosition(r.body.transform().position());
                           second.addComponent<Rigidbody>();
                           // The counter stays behind on the first body. It heard the two steps
                           // before the change and none of the five after it, which gives 2.
                           r.shell.transform().setParent(&second.transform(), true);
                       },
                       2},
        ReceiverChange{"ACounterAddedAndRemovedAtOnce",
                       [](RestingBody& r) {
                           r.addCounter(r.shell);
                           // Added and removed with no step in between, so the next step must
                           // neither call it nor keep a pointer to it.
                           r.w.tw.world().destroyImmediate(*r.shell.getComponent<StayCounter>());
                       },
                       0},
        ReceiverChange{"ACounterRemovedAfterTwoSteps",
                       [](RestingBody& r) {
                           r.addCounter(r.shell);
                           r.w.tw.step(2);
                           // Heard two steps and is then destroyed on the spot. The following
                           // steps must look up the receivers again, since the component they
                           // called no longer exists.
                           r.w.tw.world().destroyImmediate(*r.shell.getComponent<StayCounter>());
                       },
                       2}),
    [](const auto& info) { return info.param.name; });

TEST(PhysicsSyncTest, AColliderMovesWithTheBodyAboveItAsBodiesComeAndGo) {
    PhysicsWorld w;
    GameObject& cart = w.tw.create("Cart");
    GameObject& crate = w.box("Crate", Vector3::zero(), Vector3::one());
    crate.transform().setParent(&cart.transform(), true);
    auto bodyBelow = [] {
        RaycastHit hit;
        // Tells two cases apart: "nothing" means that the ray hit no collider, "none" that it hit
        // one without a body.
        if (!Physics::raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), hit, 10.0f)) return std::string("nothing");
        return hit.rigidbody ? hit.rigidbody->gameObject().name() : std::string("none");
    };
    EXPECT_EQ(bodyBelow(), "none");

    auto addBody = [](GameObject& g) {
        auto& b = g.addComponent<Rigidbody>();
        // Kinematic, so gravity does not pull the objects out from under the ray between the
        // steps.
        b.setIsKinematic(true);
        return &b;
    };
    Rigidbody* cartBody = addBody(cart);
    w.tw.step();
    EXPECT_EQ(bodyBelow(), "Cart");
    Rigidbody* crateBody = addBody(crate);
    w.tw.step();
    EXPECT_EQ(bodyBelow(), "Crate") << "the nearest body wins";
    // With the crate's own body gone its collider must go back to the cart's body, which is still
    // there, and not be left without one.
    w.tw.world().destroyImmediate(*crateBody);
    w.tw.step();
    EXPECT_EQ(bodyBelow(), "Cart");
    cart.setActive(false);
    // Deactivating the parent takes the child's collider out as well, and the ray sees this
    // without a step. Activating it again restores both the collider and its tie to the cart's
    // body.
    EXPECT_EQ(bodyBelow(), "nothing");
    cart.setActive(true);
    EXPECT_EQ(bodyBelow(), "Cart");
    w.tw.world().destroyImmediate(*cartBody);
    w.tw.step();
    EXPECT_EQ(bodyBelow(), "none") << "standing alone again";
}

namespace {

/// Crate A resting on the floor (their pair stays every step) and a trigger volume around it; the floor
/// and the volume write what they hear. After a change the pairs of the step are no longer only those
/// of the step before, and every later step starts from them.
struct PairChange {
    // GoogleTest takes the case's name from here, so it must be unique and made of letters, digits
    // or underscores.
    std::string name;
    std::function<void(PhysicsWorld&, GameObject& crate, GameObject& volume)> change;
    std::vector<std::string> heardAfter;  // in the ten steps after the change, without the frame
    friend void PrintTo(const PairChange& c, std::ostream* os) { *os << c.name; }
};

struct ContactPairTest : ::testing::TestWithParam<PairChange> {};

}  // namespace

TEST_P(ContactPairTest, AChangeAmongRestingPairsIsHeardOnceAndKept) {
    std::vector<std::string> events;
    PhysicsWorld w;
    GameObject& floor = w.floor();
    GameObject& crate = w.box("Crate", Vector3(0, 0.5f, 0), Vector3::one());
    crate.addComponent<Rigidbody>();
    GameObject& volume = w.box("Volume", Vector3(0, 0.5f, 0), Vector3(3, 3, 3), 0, true);
    floor.addComponent<ContactLog>().events = &events;
    volume.addComponent<ContactLog>().events = &events;
    w.tw.step(100);
    // Drops the enters from the scene's start; what follows was caused by the change alone.
    events.clear();
    GetParam().change(w, crate, volume);
    w.tw.step(10);
    std::vector<std::string> heard;
    for (const std::string& e : events) {
        // Stays arrive in each step and would bury the changes. The rest is cut at the '@', so
        // exit:Crate@101 becomes exit:Crate and the expected lists need no step numbers. A message
        // sent twice would still show up twice.
        if (e.rfind("stay:", 0) != 0) heard.push_back(e.substr(0, e.find('@')));
    }
    EXPECT_EQ(heard, GetParam().heardAfter) << ::testing::PrintToString(events);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ContactPairTest,
    ::testing::Values(
        PairChange{"ASecondCrateLands",
                   [](PhysicsWorld& w, GameObject&, GameObject&) {
                       // Starts 0.05 m above the floor, a fall of about 0.1 s, so it lands within
                       // the ten steps. At x = 8 it is outside the volume, which ends at 1.5, so
                       // the floor alone hears of it.
                       w.box("Second", Vector3(8, 0.55f, 0), Vector3::one()).addComponent<Rigidbody>();
                   },
                   {"collisionEnter:Second"}},
        PairChange{"TheCrateIsTakenAway",
                   [](PhysicsWorld&, GameObject& crate, GameObject&) {
                       // High above both floor and volume, so two pairs end at once: the floor
                       // reports a collision exit and the volume a trigger exit. Ten steps are too
                       // few for it to fall back.
                       crate.transform().setPosition(Vector3(0, 20, 0));
                   },
                   {"collisionExit:Crate", "exit:Crate"}},
        PairChange{"TheVolumeTurnsSolid",
                   [](PhysicsWorld&, GameObject&, GameObject& volume) {
                       // The same two colliders change the kind of their pair: the trigger overlap
                       // must end before the collision begins, and the volume hears both in that
                       // order.
                       volume.getComponent<BoxCollider>()->setIsTrigger(false);
                   },
                   {"exit:Crate", "collisionEnter:Crate"}}),
    [](const auto& info) { return info.param.name; });
