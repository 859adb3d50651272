/*
 * Drives a zombie through a small yard step by step and checks what it decides: where it patrols,
 * when it sees, chases and bites the player, what draws its attention, and how it dies. The usual
 * pattern is to place the player, step once so the zombie settles, change a flag by hand, and read
 * the result after another step or a direct call. Signals such as damageTaken, Impact and
 * zombieInTrigger are cleared once the zombie has acted on them, and the tests check that as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/json.hpp"
#include "engine/core/value.hpp"
#include "engine/physics/physics.hpp"
#include "game/antagonist/mind/patrol_point.hpp"
#include "game/presentation/impact_effect.hpp"
#include "zombie_fixture.hpp"

using engine::Vector3;
using zombie_test::ZombieWorld;

namespace {

TEST(ZombieBehaviourTest, ARouteOfThreeIsWalkedOneTwoZeroOneWithWholeSecondPauses) {
    ZombieWorld w;
    w.addWaypoint({0, 0, 0});
    w.addWaypoint({0, 0, 3});
    w.addWaypoint({3, 0, 3});
    w.zombie.waypointPatrol = true;
    w.zombie.walkInPlace = true;
    w.zombie.walkSpeed = 3.0f;
    std::vector<int> visited;
    std::vector<float> pauses;
    float pauseStart = -1.0f;
    bool wasPausing = false;
    // At 0.02 s a step, 60 * 50 frames allow 60 simulated seconds, so a zombie that gets stuck
    // ends the loop and fails on the visited list instead of hanging the test.
    for (int frame = 0; frame < 60 * 50 && visited.size() < 4; ++frame) {
        w.tw.step();
        // Only changes are recorded; a waypoint that stays the same over many frames counts once.
        if (visited.empty() || visited.back() != w.zombie.waypoint) visited.push_back(w.zombie.waypoint);
        const float now = static_cast<float>(frame) * 0.02f;
        // A pause runs from the frame where patrol turns true to the frame where it turns false
        // again. wasPausing holds the previous frame's value and must be updated after both
        // comparisons, or neither edge would be noticed.
        if (w.zombie.patrol && !wasPausing) pauseStart = now;
        if (!w.zombie.patrol && wasPausing) pauses.push_back(now - pauseStart);
        wasPausing = w.zombie.patrol;
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 0, 1}));
    ASSERT_GE(pauses.size(), 2u);
    for (float seconds : pauses) {
        const float whole = std::round(seconds);
        EXPECT_TRUE(whole == 1.0f || whole == 2.0f) << seconds;
        // The allowance of 0.05 s is two and a half frames, since both ends of a pause are only
        // seen at frame boundaries.
        EXPECT_NEAR(seconds, whole, 0.05f) << "pauses last whole seconds";
    }
}

TEST(ZombieBehaviourTest, ARandomRouteNeverTakesTheSameWaypointTwiceRunning) {
    ZombieWorld w;
    for (int i = 0; i < 3; ++i) w.addWaypoint({static_cast<float>(i), 0, 2});
    w.zombie.randomPatrol = true;
    int previous = w.zombie.waypoint;
    // A plain draw from three waypoints would get through 30 calls without a repeat only about
    // five times in a million, so a lost rule shows up here.
    for (int i = 0; i < 30; ++i) {
        w.zombie.NextWaypoint();
        EXPECT_NE(w.zombie.waypoint, previous);
        EXPECT_GE(w.zombie.waypoint, 0);
        EXPECT_LT(w.zombie.waypoint, 3);
        previous = w.zombie.waypoint;
    }
}

// The three distances bracket two limits. The zombie stands still at 1.4 m but runs at 1.6 m, and
// it attacks at 1.6 m but no longer at 1.8 m. Between the limits it bites while still running.
struct DistanceCase {
    const char* name;
    float distance;
    bool attacking;
    bool running;
    bool stopped;
};

class ZombieDistanceTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(ZombieDistanceTest, ThePlayersDistanceChoosesBiteRunAndStop) {
    const DistanceCase& c = GetParam();
    ZombieWorld w({0.0f, 0.0f, c.distance});
    w.tw.step();
    ASSERT_TRUE(w.zombie.playerChased) << "the player in front is seen";
    EXPECT_EQ(w.animator.getBool("isAttacking"), c.attacking);
    EXPECT_EQ(w.animator.getBool("isRunning"), c.running);
    // Patrol is the opposite of isRunning here, so it is also true for a zombie that stands and
    // bites.
    EXPECT_EQ(w.animator.getBool("Patrol"), !c.running);
    EXPECT_EQ(w.agent.isStopped(), c.stopped);
    // Holds for the stopped case too: the agent is halted by its stopped flag, not by a speed of
    // zero.
    EXPECT_FLOAT_EQ(w.agent.speed(), w.zombie.runSpeed);
}

INSTANTIATE_TEST_SUITE_P(Table, ZombieDistanceTest,
                         ::testing::Values(DistanceCase{"AttackStopped", 1.4f, true, false, true},
                                           DistanceCase{"AttackRunning", 1.6f, true, true, false},
                                           DistanceCase{"Run", 1.8f, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same two distances are tried with and without a chase. Only 3 m during a chase counts as
// seen, so the limit behind the zombie lies between 3 m and 5 m and applies only while it is
// chasing.
struct SightCase {
    const char* name;
    float behind;
    bool chasing;
    bool seen;
};

class ZombieSightTest : public ::testing::TestWithParam<SightCase> {};

TEST_P(ZombieSightTest, BehindItThePlayerIsSeenOnlyCloseDuringAChase) {
    const SightCase& c = GetParam();
    ZombieWorld w({0.0f, 0.0f, -c.behind});
    w.tw.step();
    ASSERT_FALSE(w.zombie.playerChased);
    // Set by hand after the step, because the player behind the zombie would never start a chase
    // by himself and SearchForPlayer's answer depends on this flag.
    w.zombie.playerChased = c.chasing;
    EXPECT_EQ(w.zombie.SearchForPlayer(), c.seen);
}

INSTANTIATE_TEST_SUITE_P(Table, ZombieSightTest,
                         ::testing::Values(SightCase{"ThreeMetresIdle", 3.0f, false, false},
                                           SightCase{"ThreeMetresChasing", 3.0f, true, true},
                                           SightCase{"FiveMetresIdle", 5.0f, false, false},
                                           SightCase{"FiveMetresChasing", 5.0f, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ZombieBehaviourTest, AWallBetweenHidesThePlayerAndADeadPlayerIsNeverSeen) {
    ZombieWorld w({0.0f, 0.0f, 6.0f});
    engine::GameObject& wall = w.tw.create("Wall");
    wall.transform().setPosition({0, 1, 3});
    // Centred at height 1 and 3 m tall, the wall reaches from -0.5 to 2.5, which covers the line
    // between the zombie's eyes at 1.75 and the player's camera at 1.6.
    wall.addComponent<engine::BoxCollider>().setSize({4, 3, 0.2f});
    w.tw.step();
    EXPECT_FALSE(w.zombie.playerChased);
    wall.setActive(false);
    w.tw.step();
    EXPECT_TRUE(w.zombie.playerChased);
    w.playerHealth.isDead = true;
    w.tw.step();
    // Asks the search directly, so the answer does not depend on what playerChased still holds
    // from the step before.
    EXPECT_FALSE(w.zombie.SearchForPlayer());
}

TEST(ZombieBehaviourTest, DamagePastItsHealthLeavesZeroAndARagdollAndLaterHitsDoNothing) {
    ZombieWorld w;
    w.tw.step();
    engine::Rigidbody& bone = *w.part.getComponent<engine::Rigidbody>();
    engine::Collider& boneCollider = *w.part.getComponent<engine::BoxCollider>();
    // The fixture gives the part a plain collider and body, with no tag and no NPCBodyPart. The
    // kinematic body, the trigger, the tag and the component checked here are all set up by the
    // time the first step is over.
    ASSERT_TRUE(bone.isKinematic());
    ASSERT_TRUE(boneCollider.isTrigger());
    EXPECT_EQ(w.part.tag(), "Flesh");
    ASSERT_NE(w.part.getComponent<NPCBodyPart>(), nullptr);

    // As a shot reaches it: the message sent upwards from the collider it hit.
    boneCollider.sendMessageUpwards("ApplyDamage", engine::Value(15));
    EXPECT_TRUE(w.health.damageTaken);
    w.tw.step();
    // 15 damage against 10 health would give -5; the value stops at 0.
    EXPECT_EQ(w.health.Health, 0);
    EXPECT_TRUE(w.zombie.isDead);
    // Death turns the part from an animated trigger into a solid, falling body, while the
    // animator, agent and main capsule are switched off so that nothing else holds or moves the
    // corpse.
    EXPECT_FALSE(bone.isKinematic());
    EXPECT_TRUE(bone.useGravity());
    EXPECT_FALSE(boneCollider.isTrigger());
    // The limp parts are solid now, so without this pair being ignored they would push against the
    // player's capsule.
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(boneCollider, *w.player.getComponent<engine::CapsuleCollider>()));
    EXPECT_FALSE(w.animator.enabled());
    EXPECT_FALSE(w.agent.enabled());
    EXPECT_FALSE(w.zombieObject.getComponent<engine::CapsuleCollider>()->enabled());

    // Cleared by hand so that a second hit which still counted would show by raising it again.
    w.health.damageTaken = false;
    boneCollider.sendMessageUpwards("ApplyDamage", engine::Value(5));
    EXPECT_EQ(w.health.Health, 0);
    EXPECT_FALSE(w.health.damageTaken);
}

// From 100 health a bite takes 5, leaving 95. Out of reach or on a dead player the health stays at
// 100, yet the sound is expected in every case.
struct BiteCase {
    const char* name;
    float distance;
    bool playerDead;
    float healthAfter;
};

class ZombieBiteTest : public ::testing::TestWithParam<BiteCase> {};

TEST_P(ZombieBiteTest, TheBiteHurtsALivePlayerWithinReachAndAlwaysSounds) {
    const BiteCase& c = GetParam();
    ZombieWorld w({0.0f, 0.0f, c.distance});
    // A single clip leaves no other choice, so a rule against repeating the last clip would
    // silence the second bite.
    w.zombie.AttackSound = {std::make_shared<engine::AudioClip>("bite", 0.5f)};
    w.playerHealth.isDead = c.playerDead;
    w.tw.step();
    auto& audio = w.tw.world().system<engine::AudioSystem>();
    // Drops whatever the step has played, so the count of two below belongs to the two direct
    // calls.
    audio.clearRecords();
    w.zombie.AttackPlayer();
    EXPECT_FLOAT_EQ(w.playerHealth.Health, c.healthAfter);
    ASSERT_NE(audio.lastRecord(), nullptr);
    EXPECT_EQ(audio.lastRecord()->clip, "bite") << "the one clip is played every time";
    w.zombie.AttackPlayer();
    EXPECT_EQ(audio.records().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Table, ZombieBiteTest,
                         ::testing::Values(BiteCase{"InReach", 1.2f, false, 95.0f},
                                           BiteCase{"BackedAway", 5.0f, false, 100.0f},
                                           BiteCase{"AlreadyDead", 1.2f, true, 100.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HearingCase {
    const char* name;
    int intelligence;
    bool hears;
};

class ZombieHearingTest : public ::testing::TestWithParam<HearingCase> {};

TEST_P(ZombieHearingTest, ImpactsDrawOnlyAZombieOfIntelligenceTwo) {
    const HearingCase& c = GetParam();
    // The player stands 8 m behind, out of sight, so only the impact can draw the zombie.
    ZombieWorld w({0.0f, 0.0f, -8.0f});
    w.zombie.intelligence = c.intelligence;
    engine::GameObject& crate = w.tw.create("Crate");
    crate.transform().setPosition({2, 0.5f, 6});
    crate.addComponent<engine::BoxCollider>().setSize({1, 1, 1});
    ImpactEffect& impact = crate.addComponent<ImpactEffect>();
    w.tw.step();
    impact.Impact = true;
    w.tw.step();
    EXPECT_EQ(w.zombie.isAttracted, c.hears);
    // Impact works as a one-time signal: a zombie that reacts sets it back to false, and one that
    // does not leaves it raised.
    EXPECT_EQ(impact.Impact, !c.hears) << "a heard impact is taken";
    if (c.hears) {
        EXPECT_TRUE(w.zombie.turn);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ZombieHearingTest,
                         ::testing::Values(HearingCase{"DamageOnly", 1, false}, HearingCase{"DamageAndImpacts", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ZombieBehaviourTest, PainTurnsAZombieOfIntelligenceOneTowardThePlayer) {
    ZombieWorld hurt({0.0f, 0.0f, -8.0f});
    hurt.zombie.intelligence = 1;
    hurt.tw.step();
    // 3 of 10 points, so the zombie is hurt but lives to react.
    hurt.health.Damage(3);
    hurt.tw.step();
    EXPECT_TRUE(hurt.zombie.isAttracted);
    EXPECT_TRUE(hurt.zombie.turn) << "it turns toward the player behind it";
    EXPECT_FALSE(hurt.health.damageTaken);
    // The player is exactly behind, where a half turn may come out as 180 or -180; the sign is
    // ignored.
    EXPECT_FLOAT_EQ(std::abs(hurt.animator.getFloat("Angle")), 180.0f);
}

}  // namespace

namespace {

// The stop and the last seen spot share z = 0.5, so stopFromLastSeen is the whole distance between
// them. 1.5 m is near enough and 3 m is not.
struct PatrolStopCase {
    const char* name;
    float stopFromLastSeen;
    bool goesToStop;
};

class ZombiePatrolStopTest : public ::testing::TestWithParam<PatrolStopCase> {};

TEST_P(ZombiePatrolStopTest, AtTheLastSeenSpotItGoesOnToAPatrolStopThatSawThePlayerNearby) {
    const PatrolStopCase& c = GetParam();
    // The player is 12 m behind, so the search fails and the zombie treats the chase as lost.
    ZombieWorld w({0.0f, 0.0f, -12.0f});
    w.zombie.intelligence = 1;
    engine::GameObject& stopObject = w.tw.create("PatrolStop");
    stopObject.transform().setPosition({c.stopFromLastSeen, 0, 0.5f});
    PatrolPoint& stop = stopObject.addComponent<PatrolPoint>();
    w.zombie.patrolPoints = {&stop};
    w.tw.step();
    // A chase has just been lost right here, and the stop swept the player this frame.
    w.zombie.playerChased = true;
    // Half a metre ahead of the zombie at the origin, so it already counts as having arrived.
    w.zombie.lastPlayerPos = {0, 0, 0.5f};
    stop.InTrigger = true;
    stop.zombieInTrigger = true;
    w.tw.step();
    // The stop's position is remembered and the distance logged in both cases; only the decision
    // to go there differs.
    EXPECT_EQ(w.zombie.patrolPointPos, Vector3(c.stopFromLastSeen, 0, 0.5f));
    EXPECT_TRUE(w.tw.logContains("Current distance: "));
    EXPECT_EQ(w.tw.logContains("Setting Destination to Patrol Point"), c.goesToStop);
    EXPECT_EQ(w.zombie.patrol, c.goesToStop);
    EXPECT_EQ(stop.zombieInTrigger, !c.goesToStop);
    EXPECT_FALSE(w.zombie.playerChased);
    if (c.goesToStop) {
        // Half a second beyond the 3 s wait, so the new destination has been set by the time it is
        // read.
        w.tw.stepSeconds(3.5f);
        EXPECT_NEAR(Vector3::distance(w.agent.destination(), {c.stopFromLastSeen, 0, 0.5f}), 0.0f, 0.1f)
            << "after 3 s it walks to the stop";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ZombiePatrolStopTest,
                         ::testing::Values(PatrolStopCase{"WithinDetect", 1.5f, true},
                                           PatrolStopCase{"BeyondDetect", 3.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
