// An NPC stealing from the player: the hold's length, the ways it fails, the push's gun and the wait after
// taking it.
#include <gtest/gtest.h>

#include <string>

#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_build_settings.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/player/health_manager.hpp"
#include "game/world/ai_room.hpp"
#include "npc_fixture.hpp"

namespace {

using npc_test::kStep;
using npc_test::NpcWorld;

/// The player at the origin with her front spot 1 m ahead; the NPC 5 m ahead of her on a flat floor.
struct StealWorld {
    // The world is declared before the agent pointer, which only borrows a component owned by the
    // NPC's root object, so the pointer is good for as long as this struct lives.
    NpcWorld w;
    engine::NavMeshAgent* agent = nullptr;

    StealWorld() {
        // A square floor 60 m wide around the origin. Both triangles are wound so that their
        // normal points up: for 0, 2, 1 the cross product of (60, 0, 60) and (60, 0, 0) is (0,
        // 3600, 0).
        engine::NavMeshBuildSource floor;
        floor.vertices = {{-30, 0, -30}, {30, 0, -30}, {30, 0, 30}, {-30, 0, 30}};
        floor.indices = {0, 2, 1, 0, 3, 2};
        // The mesh is built before an agent is added, so the agents have a floor to stand on.
        // EXPECT is used because gtest's ASSERT macros return from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(engine::NavMesh::build({floor}, {}));
        agent = &w.npc.root.addComponent<engine::NavMeshAgent>();
        NPCController& npc = w.controller();
        npc.playerAgent = agent;
        // The path tester is a second agent on its own child object, switched off, so it is
        // separate from the agent that moves the NPC.
        engine::GameObject& probe = w.cw.tw.create("PathTester");
        probe.transform().setParent(&w.npc.root.transform(), false);
        npc.pathTester = &probe.addComponent<engine::NavMeshAgent>();
        probe.setActive(false);
        npc.playerChar = &w.you.controller;
        // The spot is a child of the player's root, so it turns and moves with the player, while
        // the controller is handed its game object.
        w.you.controller.frontSpotnew = &w.cw.point("FrontSpot", w.you.root, {0.0f, 0.0f, 1.0f}).gameObject();
    }

    NPCController& npc() { return w.controller(); }

    /// Starts the world with the player seen and targeted.
    void begin() {
        // The start comes first, so nothing it sets can overwrite the detected list and the target
        // written after it.
        w.start(NPCAIState::FoundPlayer);
        npc().npcDetected = {&w.you.tag};
        npc().currentTarget = &w.you.tag;
    }

    /// Starts the steal; returns the seconds the player stays held.
    float stealAndHold(float limit = 5.0f) {
        // Runs whole frames until the sequence ends or the limit is reached, and adds up only
        // those frames in which the player is marked as attacked. The walk up to the player is
        // therefore not counted. A hold of 50 frames returns about 50 / 64 = 0.78 s.
        begin();
        EXPECT_TRUE(npc().GoOnAndStealItem());
        float heldFor = 0.0f;
        for (float t = 0.0f; t < limit && npc().isSequenceRunning("stealingItem"); t += kStep) {
            w.cw.tw.step();
            if (w.you.tag.IsAttacked()) heldFor += kStep;
        }
        return heldFor;
    }
};

TEST(StealTest, AHoldOfFiftyWaitsSucceedsAndPushesThePlayerOver) {
    StealWorld s;
    s.w.you.controller.hasGunInHand = true;
    const float held = s.stealAndHold();
    // The bound is 50 / 64 = 0.78125 s, less a little for the rounding of the summed frames. There
    // is no upper bound, since a wait may take longer than its frame.
    EXPECT_GE(held, 50.0f * kStep - 1e-4f);  // every wait lasts at least one frame
    EXPECT_FALSE(s.npc().inAction);
    EXPECT_EQ(s.w.brain().currentState, NPCAIState::PushPlayerDown);
    EXPECT_EQ(s.npc().slowDownType, SlowDownType::StealGun);
    EXPECT_FALSE(s.w.you.controller.controllable);
}

TEST(StealTest, DuzTakesTheKeyOutOfTheRoomItWasDroppedIn) {
    StealWorld s;
    s.w.controller().myDetectionTag->npcCharacter = NPCCharacter::Duz;
    // The room starts without keys, and its list must be empty after the steal too, so the key
    // ends neither in the player's hand nor lying in the room.
    AIRoom& room = s.w.cw.tw.create("Room").addComponent<AIRoom>();
    s.w.you.controller.currentRoom = &room;
    s.w.you.controller.hasKeyInHand = true;
    s.w.you.controller.currentKeyIdInHand = 30;
    s.stealAndHold();
    EXPECT_FALSE(s.w.you.controller.hasKeyInHand);
    EXPECT_TRUE(room.keyObjects.empty());
}

TEST(StealTest, ASpotTheNPCCannotReachStartsNoSteal) {
    StealWorld s;
    // The floor ends at z 30, so a spot at z 100 has no path to it. The refusal must also leave
    // inAction unset, or the NPC would count as busy with a steal that never began.
    s.w.you.controller.frontSpotnew->transform().setPosition({0.0f, 0.0f, 100.0f});
    s.w.start(NPCAIState::FoundPlayer);
    EXPECT_FALSE(s.npc().GoOnAndStealItem());
    EXPECT_FALSE(s.npc().inAction);
}

struct EndCase {
    std::string name;
    bool dies;  // else the hold is released from outside
    bool controlBack;
};

class StealEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(StealEndTest, AnInterruptedHoldFailsAndOnlyALivingPlayerGetsControlBack) {
    const EndCase& c = GetParam();
    StealWorld s;
    s.begin();
    ASSERT_TRUE(s.npc().GoOnAndStealItem());
    // The steal is driven by hand here, because the hold has to be broken in the middle. If the
    // grip has not come after 600 frames, the ASSERT below stops the test.
    for (int frame = 0; frame < 600 && !s.w.you.tag.IsAttacked(); ++frame) s.w.cw.tw.step();
    ASSERT_TRUE(s.w.you.tag.IsAttacked());
    // Ten frames into the hold plus the five further down make 15, well short of its 50 waits, so
    // a sequence that has ended by then was broken off and did not run out.
    s.w.cw.tw.step(10);
    if (c.dies) s.w.you.health.isDead = true;
    else s.w.you.tag.IsAttacked(false);
    s.w.cw.tw.step(5);
    EXPECT_FALSE(s.npc().isSequenceRunning("stealingItem"));
    EXPECT_FALSE(s.npc().inAction);
    EXPECT_FALSE(s.w.you.tag.IsAttacked());
    // Control comes back to a released player and stays away from a dead one; in both cases the
    // hold mark is cleared.
    EXPECT_EQ(s.w.you.controller.controllable, c.controlBack);
    EXPECT_NE(s.w.brain().currentState, NPCAIState::PushPlayerDown);
}

INSTANTIATE_TEST_SUITE_P(Cases, StealEndTest,
                         ::testing::Values(EndCase{"ReleasedFromOutside", false, true},
                                           EndCase{"PlayerDies", true, false}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

struct PushCase {
    std::string name;
    bool forGun;
    NPCAIState after;
};

class PushTest : public ::testing::TestWithParam<PushCase> {};

TEST_P(PushTest, OnlyAPushSentForTheGunTakesIt) {
    const PushCase& c = GetParam();
    StealWorld s;
    s.w.start(NPCAIState::FoundPlayer);
    s.npc().currentTarget = &s.w.you.tag;
    // The player holds a gun in both cases, so the push for something else shows that the gun is
    // left alone although it could be taken.
    s.w.you.controller.hasGunInHand = true;
    s.npc().PushPlayerDown(c.forGun);
    ASSERT_EQ(s.w.brain().currentState, NPCAIState::PushPlayerDown);
    // The push gets at most 64 steps, one second, to end by itself; a state that never changes
    // then fails the check below instead of hanging the test.
    for (int step = 0; step < 64 && s.w.brain().currentState == NPCAIState::PushPlayerDown; ++step) s.w.physicsStep();
    EXPECT_EQ(s.w.brain().currentState, c.after);
    EXPECT_EQ(s.w.you.controller.hasGunInHand, !c.forGun);
    EXPECT_EQ(s.npc().weaponType == NPCController::WeaponType::Gun, c.forGun);
}

INSTANTIATE_TEST_SUITE_P(Cases, PushTest,
                         ::testing::Values(PushCase{"ForTheGun", true, NPCAIState::GotGun},
                                           PushCase{"ForSomethingElse", false, NPCAIState::Dialogue}),
                         [](const ::testing::TestParamInfo<PushCase>& info) { return info.param.name; });

TEST(GotGunTest, TheNPCWaitsFiveSecondsWithTheGunBeforeChasing) {
    StealWorld s;
    s.w.start(NPCAIState::GotGun);
    s.npc().currentTarget = &s.w.you.tag;
    int steps = 0;
    // The bound of 1000 steps is about 15.6 s, so an endless wait ends the loop and misses the
    // expected 5 s. The tolerance is two steps, 0.03 s.
    while (steps < 1000 && s.w.brain().currentState == NPCAIState::GotGun) {
        s.w.physicsStep();
        ++steps;
    }
    EXPECT_NEAR(steps * kStep, 5.0f, 2.0f * kStep);
}

}  // namespace
