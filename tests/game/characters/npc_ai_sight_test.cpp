// An NPC's senses: sight of the player at range, crouching, in a locker and off its facing; rays through
// body parts; who it hears.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/characters/body_hit_collider.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/dynamic_object.hpp"
#include "npc_fixture.hpp"

namespace {

using engine::Vector3;
using npc_test::NpcWorld;

/// The player at the origin with his "head" collider; the NPC stands `distance` ahead, turned `offAngle`
/// degrees away from facing him.
struct AISeenWorld : NpcWorld {
    // The world starts with a clear line between the two; a test adds a locker, door or zone
    // afterwards.
    AISeenWorld(float distance, float offAngle) {
        controller().headPos = &npc.head;
        engine::GameObject& head = cw.tw.create("head");
        head.transform().setParent(&you.head, false);
        head.addComponent<engine::SphereCollider>().setRadius(0.15f);
        npc.root.transform().setPosition({0.0f, 0.0f, distance});
        // The NPC stands on +z, so yaw 180 turns it back to the origin. An offAngle of 60 gives
        // yaw 240, which leaves the player 60 degrees off its facing.
        npc.root.transform().setRotation(engine::Quaternion::euler(0.0f, 180.0f + offAngle, 0.0f));
    }

    /// Puts the player in a locker whose door is open or shut.
    void hideInLocker(bool doorOpen) {
        engine::GameObject& locker = cw.tw.create("locker");
        DynamicObject& door = locker.addComponent<DynamicObject>();
        door.isOpened = doorOpen;
        AIInteractibleObject& spot = locker.addComponent<AIInteractibleObject>();
        spot.dynamicObj = &door;
        // The door is reached through the spot, so the player's currentLocker alone leads to
        // isOpened.
        you.controller.isInLocker = true;
        you.controller.currentLocker = &spot;
    }
};

// None leaves the player outside any locker; the other two put him inside and differ only in the
// door.
enum class AILocker { None, Shut, Open };

struct AISeenCase {
    std::string name;
    float distance;
    bool crouching;
    float offAngle;
    AILocker locker;
    bool sees;
};

class NPCAISightTest : public ::testing::TestWithParam<AISeenCase> {};

// Only the range check is asked here, with no collider put in the way; the ray tests below cover
// what blocks the view.
TEST_P(NPCAISightTest, ThePlayerIsInViewByRangeConeAndLocker) {
    const AISeenCase& c = GetParam();
    AISeenWorld w(c.distance, c.offAngle);
    w.start(NPCAIState::Defend);
    // The crouch is set as state 1 and standing as 0, straight on the controller, so no input or
    // frame is needed.
    w.you.controller.state = c.crouching ? 1 : 0;
    if (c.locker != AILocker::None) w.hideInLocker(c.locker == AILocker::Open);
    EXPECT_EQ(w.controller().IsInViewRange(&w.you.tag), c.sees);
}

// The cases bracket each limit. Standing sight ends between 30 and 41, crouched sight between 15
// and 30, and the cone between 60 and 70 degrees to one side. Both locker cases sit at 5 with no
// turn, so the door alone decides them.
INSTANTIATE_TEST_SUITE_P(
    Cases, NPCAISightTest,
    ::testing::Values(AISeenCase{"CrouchingAt30", 30.0f, true, 0.0f, AILocker::None, false},
                      AISeenCase{"StandingAt30", 30.0f, false, 0.0f, AILocker::None, true},
                      AISeenCase{"CrouchingAt15", 15.0f, true, 0.0f, AILocker::None, true},
                      AISeenCase{"StandingBeyond40", 41.0f, false, 0.0f, AILocker::None, false},
                      AISeenCase{"InAShutLocker", 5.0f, false, 0.0f, AILocker::Shut, false},
                      AISeenCase{"InAnOpenLocker", 5.0f, false, 0.0f, AILocker::Open, true},
                      AISeenCase{"Off60Degrees", 10.0f, false, 60.0f, AILocker::None, true},
                      AISeenCase{"Off70Degrees", 10.0f, false, 70.0f, AILocker::None, false}),
    [](const ::testing::TestParamInfo<AISeenCase>& info) { return info.param.name; });

// The InAnOpenLocker case shows that this same distance and door pass the range check, so a false
// here comes from the box. It spans z 0.95 to 1.05 and y 0.6 to 2.6, between the player at z 0 and
// the NPC at z 5.
TEST(NPCAISightRayTest, AnOpenLockerLeavesTheDecisionToTheRay) {
    AISeenWorld w(5.0f, 0.0f);
    w.start(NPCAIState::Defend);
    w.hideInLocker(true);
    engine::GameObject& wall = w.cw.tw.create("lockerDoor");
    wall.transform().setPosition({0.0f, 1.6f, 1.0f});
    wall.addComponent<engine::BoxCollider>().setSize({2.0f, 2.0f, 0.1f});
    EXPECT_FALSE(w.brain().PlayerCanDetectAI(&w.you.tag));
}

TEST(NPCAISightRayTest, ATriggerBetweenBlocksSightOnlyWhileQueriesHitTriggers) {
    AISeenWorld w(5.0f, 0.0f);
    w.start(NPCAIState::Defend);
    engine::GameObject& zone = w.cw.tw.create("Zone");
    zone.transform().setPosition({0.0f, 1.6f, 2.5f});
    engine::BoxCollider& box = zone.addComponent<engine::BoxCollider>();
    box.setSize({2.0f, 2.0f, 0.2f});
    box.setIsTrigger(true);
    // The setting is global to the physics engine and would leak into later tests, so it is saved
    // here and put back at the end. The checks between are EXPECTs, which do not leave the test on
    // failure, so the restore is still reached.
    const bool before = engine::Physics::queriesHitTriggers();
    engine::Physics::setQueriesHitTriggers(false);
    EXPECT_TRUE(w.brain().PlayerCanDetectAI(&w.you.tag));
    engine::Physics::setQueriesHitTriggers(true);
    EXPECT_FALSE(w.brain().PlayerCanDetectAI(&w.you.tag));
    engine::Physics::setQueriesHitTriggers(before);
}

// The same ray is asked about two owners and then about a changed tag. It runs from z 4 to z 0 and
// meets the arm's sphere at z 0.3.
TEST(NPCAISightRayTest, ABodyPartCountsForTheCharacterItBelongsTo) {
    AISeenWorld w(5.0f, 0.0f);
    w.start(NPCAIState::Defend);
    engine::GameObject& arm = w.cw.tw.create("Arm");
    arm.setTag("Flesh");
    arm.transform().setPosition({0.0f, 1.0f, 0.0f});
    arm.addComponent<engine::SphereCollider>().setRadius(0.3f);
    BodyHitCollider& part = arm.addComponent<BodyHitCollider>();
    part.parentObject = &w.you.root;
    NPCAI& brain = w.brain();
    const Vector3 from{0.0f, 1.0f, 4.0f};
    const Vector3 to{0.0f, 1.0f, 0.0f};
    EXPECT_TRUE(brain.RayCastToAndFromHasParent(from, to, &w.you.root, brain.mask));
    // The hit is the same as before, but the part's parentObject is the player's root, so it does
    // not count for the NPC.
    EXPECT_FALSE(brain.RayCastToAndFromHasParent(from, to, &w.npc.root, brain.mask));
    // The parent link stays in place; losing the "Flesh" tag is enough to stop the part from
    // counting.
    arm.setTag("Untagged");
    EXPECT_FALSE(brain.RayCastToAndFromHasParent(from, to, &w.you.root, brain.mask));
}

/// Another NPC standing 5 units ahead of the watcher, wrapped in its movement capsule as the prefab has it,
/// with its "NPCHead" sight collider inside the capsule.
struct NpcInCapsuleWorld : npc_test::NpcWorld {
    mind_test::NPCBody other = cw.npc("Duz", NPCCharacter::Duz, {0.0f, 0.0f, 0.0f}, 0.0f);

    NpcInCapsuleWorld() {
        controller().headPos = &npc.head;
        engine::CapsuleCollider& capsule = other.root.addComponent<engine::CapsuleCollider>();
        capsule.setRadius(0.3f);
        // With its centre at half the height, 0.85, the capsule runs from the floor at 0 up to
        // 1.7.
        capsule.setHeight(1.7f);
        capsule.setCenter({0.0f, 0.85f, 0.0f});
        engine::GameObject& head = cw.tw.create("NPCHead");
        head.transform().setParent(&other.head, false);
        // The sphere is narrower than the capsule's 0.3, so a ray from outside meets the capsule
        // before the head.
        head.addComponent<engine::SphereCollider>().setRadius(0.12f);
    }

    // The plate stands halfway to the watcher at z 2.5 and covers y 0.6 to 2.6. It is made on
    // demand, so the first look stays clear.
    engine::GameObject& wallBetween() {
        engine::GameObject& wall = cw.tw.create("Wall");
        wall.transform().setPosition({0.0f, 1.6f, 2.5f});
        wall.addComponent<engine::BoxCollider>().setSize({2.0f, 2.0f, 0.2f});
        return wall;
    }
};

TEST(NPCAISightRayTest, AnNpcIsSeenThroughItsOwnCapsuleButNotThroughAnotherBody) {
    NpcInCapsuleWorld w;
    w.start(NPCAIState::Defend);
    EXPECT_TRUE(w.brain().PlayerCanDetectAI(&w.other.tag));
    // A third NPC's capsule in between hides it, as a wall does.
    mind_test::NPCBody third = w.cw.npc("Bunny", NPCCharacter::Bunny, {0.0f, 0.0f, 2.5f}, 0.0f);
    engine::CapsuleCollider& blocker = third.root.addComponent<engine::CapsuleCollider>();
    blocker.setRadius(0.3f);
    blocker.setHeight(1.7f);
    blocker.setCenter({0.0f, 0.85f, 0.0f});
    EXPECT_FALSE(w.brain().PlayerCanDetectAI(&w.other.tag));
    // The third NPC has to go before the wall comes, or the last check would pass without the wall
    // blocking anything.
    third.root.setActive(false);
    w.wallBetween();
    EXPECT_FALSE(w.brain().PlayerCanDetectAI(&w.other.tag));
}

// One yaw is judged by three questions, each with its own expected answer.
struct AIFacingCase {
    std::string name;
    float yaw;
    bool atNpc;
    bool atPoint;
    bool atStair;
};

class NPCAIFacingTest : public ::testing::TestWithParam<AIFacingCase> {};

// The NPC and the point lie straight ahead of the player's yaw 0; turning him opens the angle.
TEST_P(NPCAIFacingTest, LookingAtUsesItsOwnAngle) {
    const AIFacingCase& c = GetParam();
    AISeenWorld w(5.0f, 0.0f);
    w.you.root.transform().setRotation(engine::Quaternion::euler(0.0f, c.yaw, 0.0f));
    NPCAI& brain = w.brain();
    // The point lies on the line through the NPC at z 5, so a single yaw opens the same angle to
    // both.
    const Vector3 point{0.0f, 0.0f, 8.0f};
    EXPECT_EQ(brain.playerLookingAt(&w.you.tag), c.atNpc);
    EXPECT_EQ(brain.playerLookingAtPoint(point, &w.you.tag), c.atPoint);
    EXPECT_EQ(brain.playerLookingAtStairPoint(point, &w.you.tag), c.atStair);
    EXPECT_NEAR(brain.GetAngleBetweenAIandPlayer(&w.you.tag), c.yaw, 0.01f);
}

// The answers drop out one at a time: the stair point between 30 and 40 degrees, the plain point
// between 40 and 50, the NPC between 50 and 60.
INSTANTIATE_TEST_SUITE_P(Cases, NPCAIFacingTest,
                         ::testing::Values(AIFacingCase{"At30", 30.0f, true, true, true},
                                           AIFacingCase{"At40", 40.0f, true, true, false},
                                           AIFacingCase{"At50", 50.0f, true, false, false},
                                           AIFacingCase{"At60", 60.0f, false, false, false}),
                         [](const ::testing::TestParamInfo<AIFacingCase>& info) { return info.param.name; });

struct AIHearingCase {
    std::string name;
    float distance;
    bool shoes;
    bool running;
    float speed;
    bool stealthy;
    bool guarded;
    bool heard;
};

class NPCAIHearingTest : public ::testing::TestWithParam<AIHearingCase> {};

TEST_P(NPCAIHearingTest, ThePlayerIsHeardByShoesPaceAndRange) {
    const AIHearingCase& c = GetParam();
    AISeenWorld w(c.distance, 0.0f);
    w.start(NPCAIState::Defend);
    PlayerController& you = w.you.controller;
    you.hasShoes = c.shoes;
    you.run = c.running;
    you.velMagnitude = c.speed;
    w.you.tag.isStealth = c.stealthy;
    // The hearing check gets its candidates from this list, here the player alone.
    w.controller().npcDetected = {&w.you.tag};
    if (c.guarded) w.controller().guardingTarget = &w.you.tag;
    // A non-zero start value shows that a call that hears nothing resets the position to zero
    // instead of leaving it untouched.
    Vector3 heardAt{9.0f, 9.0f, 9.0f};
    // The player stands at the origin, which reads as "none": lift him so a hit shows.
    w.you.root.transform().setPosition({0.0f, 0.5f, 0.0f});
    EXPECT_EQ(w.brain().PlayerAttactAI(heardAt), c.heard);
    EXPECT_EQ(heardAt, c.heard ? w.you.root.transform().position() : Vector3::zero());
}

// Running carries to between 55 and 61 with shoes and to between 35 and 45 without. Walking at
// speed 3 is heard at 15 only with shoes, while speed 2 goes unheard even at 5. The last two cases
// would be loud and close enough, so only the stealth flag or the guarding keeps them silent.
INSTANTIATE_TEST_SUITE_P(
    Cases, NPCAIHearingTest,
    ::testing::Values(AIHearingCase{"ShoesRunningAt55", 55.0f, true, true, 6.0f, false, false, true},
                      AIHearingCase{"ShoesRunningAt61", 61.0f, true, true, 6.0f, false, false, false},
                      AIHearingCase{"NoShoesRunningAt45", 45.0f, false, true, 6.0f, false, false, false},
                      AIHearingCase{"NoShoesRunningAt35", 35.0f, false, true, 6.0f, false, false, true},
                      AIHearingCase{"ShoesWalkingFastInSightAt15", 15.0f, true, false, 3.0f, false, false, true},
                      AIHearingCase{"NoShoesWalkingFastInSightAt15", 15.0f, false, false, 3.0f, false, false, false},
                      AIHearingCase{"ShoesWalkingSlowlyAt5", 5.0f, true, false, 2.0f, false, false, false},
                      AIHearingCase{"StealthySkipped", 5.0f, true, true, 6.0f, true, false, false},
                      AIHearingCase{"GuardedSkipped", 5.0f, true, true, 6.0f, false, true, false}),
    [](const ::testing::TestParamInfo<AIHearingCase>& info) { return info.param.name; });

// Both characters run and both are within earshot, at 8 and 5 from the listener at (0, 0, 5), so
// distance has to settle it.
TEST(NPCAIHearingScanTest, TheNearestHeardCharacterWins) {
    AISeenWorld w(5.0f, 0.0f);
    w.start(NPCAIState::Defend);
    mind_test::NPCBody far = w.cw.npc("NPCFar", NPCCharacter::Duz, {8.0f, 0.0f, 5.0f});
    mind_test::NPCBody near = w.cw.npc("NPCNear", NPCCharacter::Duz, {-5.0f, 0.0f, 5.0f});
    far.controller.isRunning = true;
    near.controller.isRunning = true;
    // The farther one comes first, so a scan that stopped at its first hit would return the wrong
    // position.
    w.controller().npcDetected = {&far.tag, &near.tag};
    Vector3 heardAt;
    EXPECT_TRUE(w.brain().PlayerAttactAI(heardAt));
    EXPECT_EQ(heardAt, near.root.transform().position());
}

}  // namespace
