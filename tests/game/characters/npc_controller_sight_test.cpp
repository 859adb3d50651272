// What an NPC sees: its cone, its range for a standing and a crouching player, and the sight ray.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "npc_fixture.hpp"

namespace {

using npc_test::NpcWorld;

/// The NPC stands 5 m ahead of the player, facing him; his "head" collider is around his head point.
struct SightWorld : NpcWorld {
    // Adds what the sight ray needs to find the player: a starting point on the NPC and a collider
    // named "head" at his head point.
    SightWorld() {
        controller().headPos = &npc.head;
        engine::GameObject& head = cw.tw.create("head");
        head.transform().setParent(&you.head, false);
        head.addComponent<engine::SphereCollider>().setRadius(0.15f);
    }
};

// The defaults describe a standing player in plain view, and each case changes what it needs. The
// cases are filled in by position, so the order of the four flags and two distances must not
// change.
struct NPCSightCase {
    std::string name;
    bool blind = false;
    bool wall = false;
    bool turnedAway = false;
    bool crouching = false;
    float seeDistance = 40.0f;
    float crouchSeeDistance = 20.0f;
    bool sees = true;
};

class NPCSightTest : public ::testing::TestWithParam<NPCSightCase> {};

TEST_P(NPCSightTest, ThePlayerIsInViewOnlyInsideTheConeAndRangeWithNothingBetween) {
    const NPCSightCase& c = GetParam();
    SightWorld w;
    w.start(NPCAIState::Defend);
    NPCController& npc = w.controller();
    npc.hasNoEyes = c.blind;
    npc.seeDistance = c.seeDistance;
    npc.crouchSeeDistance = c.crouchSeeDistance;
    // The value 1 is the crouching state, which decides whether the longer or just the crouching
    // range applies.
    w.you.controller.state = c.crouching ? 1 : 0;
    // The player is towards -z from the NPC, so a zero rotation, facing +z, puts him behind it.
    if (c.turnedAway) npc.transform().setRotation(engine::Quaternion::euler(0.0f, 0.0f, 0.0f));
    if (c.wall) {
        engine::GameObject& wall = w.cw.tw.create("Wall");
        // Halfway along the 5 m between them. With a height of 4 centred at 1.5 the wall reaches
        // from -0.5 to 3.5, so it covers the line between the heads.
        wall.transform().setPosition({0.0f, 1.5f, 2.5f});
        wall.addComponent<engine::BoxCollider>().setSize({6.0f, 4.0f, 0.2f});
    }
    EXPECT_EQ(npc.IsInViewRange(&w.you.tag), c.sees);
    // The head check and the body check have to agree in every case here.
    EXPECT_EQ(npc.IsInBodyViewRange(&w.you.tag), c.sees);
}

// The player is 5 m away. Standing, he is seen if either range reaches him, so 4 and 20 is enough
// but 4 and 4 is not. Crouching, the crouch range alone counts: 40 and 4 fails, 40 and 6 succeeds.
INSTANTIATE_TEST_SUITE_P(Cases, NPCSightTest,
                         ::testing::Values(NPCSightCase{"Ahead"}, NPCSightCase{"Blind", true, false, false, false, 40.0f, 20.0f, false},
                                           NPCSightCase{"WallBetween", false, true, false, false, 40.0f, 20.0f, false},
                                           NPCSightCase{"TurnedAway", false, false, true, false, 40.0f, 20.0f, false},
                                           NPCSightCase{"StandingBeyondSightWithinCrouchRange", false, false, false, false, 4.0f, 20.0f, true},
                                           NPCSightCase{"StandingBeyondBoth", false, false, false, false, 4.0f, 4.0f, false},
                                           NPCSightCase{"CrouchingBeyondBoth", false, false, false, true, 4.0f, 4.0f, false},
                                           NPCSightCase{"CrouchingWithinSightOnly", false, false, false, true, 40.0f, 4.0f, false},
                                           NPCSightCase{"CrouchingWithinCrouchRange", false, false, false, true, 40.0f, 6.0f, true}),
                         [](const ::testing::TestParamInfo<NPCSightCase>& info) { return info.param.name; });

TEST(NPCControllerSightTest, ATargetInViewKeepsTheMemoryFresh) {
    SightWorld w;
    w.start(NPCAIState::FoundPlayer);
    NPCController& npc = w.controller();
    npc.relaxTimer = 5.0f;  // holds the target through the step
    npc.currentTarget = &w.you.tag;
    // A value other than zero, so the check after the step shows that seeing the target reset it.
    npc.lastTimeDetected = 3.0f;
    w.physicsStep();
    EXPECT_EQ(npc.lastTimeDetected, 0.0f);
    EXPECT_TRUE(npc.npcKnows);
    EXPECT_EQ(npc.lastPositionToLook, w.you.root.transform().position());
}

}  // namespace
