// Her play before an attack: watching from a stalk point, the sneak-up behind the player (who may start it,
// its grace when faced, the running slash) and harassing him in a room.
#include <gtest/gtest.h>

#include <string>

#include "darozur_controller_building_fixture.hpp"
#include "darozur_controller_hunt_fixture.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/breakable_glass.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/world/dynamic_node.hpp"

namespace {

using controller_test::BuildingWorld;
using controller_test::HuntWorld;

/// She stands at a stalk point at the origin: its eye sees the player's head, a lintel hides her standing head.
struct StalkingWorld : HuntWorld {
    // Bound in the initializer list, since a reference member cannot be set later. The tests reach
    // the stalk point through it to attach a glass door.
    StalkPoint& point;

    StalkingWorld() : point(tw.create("Stalk").addComponent<StalkPoint>()) {
        point.midPoint = &this->point_("StalkEye", point.gameObject(), {0.0f, 1.0f, 0.0f});
        point.stalkMid = {0.0f, 2.2f, -1.0f};
        engine::GameObject& lintel = tw.create("Lintel");
        // The box is 0.6 high around y = 2.2, so it covers 1.9 to 2.5, half a metre in front of
        // stalkMid. The eye at a height of 1 looks out beneath it.
        lintel.transform().setPosition({0.0f, 2.2f, -0.5f});
        lintel.addComponent<engine::BoxCollider>().setSize({1.0f, 0.6f, 0.2f});
        narei.mind.chosenStalkPoint = &point;
        activate(AIState::Stalking);
    }

    // The member named point hides the base function of the same name, so the helper has to call
    // it with its class name.
    engine::Transform& point_(const std::string& name, engine::GameObject& parent, const engine::Vector3& local) {
        return CharacterWorld::point(name, parent, local);
    }
};

// A timer of 0 means not yet drawn, so that step draws a new one and must not attack. The draw is
// between 2 and 5 s, and the same step already takes off 0.02 s, hence the lower bound of 1.98.
TEST(DarozurControllerStalkingTest, TimerOfZeroIsDrawnAndCountedWithoutActing) {
    StalkingWorld w;
    DarozurController& her = w.narei.controller;
    // Facing her 10 away: near enough to be attacked once the timer runs out, too far from the point to be met.
    w.playerAt(10.0f);
    w.sweet();
    her.attackTimer = 0.0f;
    her.timeBeforeNextAttack = 0.0f;
    w.physicsStep();
    ASSERT_EQ(w.state(), AIState::Stalking);
    EXPECT_GE(her.attackTimer, 2.0f - 0.02f);
    EXPECT_LE(her.attackTimer, 5.0f);
    // Less than one step of 0.02 s, so the next step spends it. It ends at exactly 0, which also
    // makes it ready to be drawn afresh.
    her.attackTimer = 0.01f;
    w.physicsStep();
    EXPECT_TRUE(w.state() == AIState::Attacking || w.state() == AIState::FakeAttack) << "the spent timer makes her attack or feint";
    EXPECT_FLOAT_EQ(her.attackTimer, 0.0f);
}

// With 4 s left on the attack timer the move cannot be an attack; it comes from the player turning
// his back 5 m away. The scare starts with a fresh 20 s, forgets that he knew of her, and gives up
// the stalk point.
TEST(DarozurControllerStalkingTest, TurnedAwayNearHerPointSendsHerToTheScare) {
    StalkingWorld w;
    DarozurController& her = w.narei.controller;
    w.playerAt(5.0f, false);
    her.attackTimer = 4.0f;
    her.playerKnows = true;
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::ScarePlayer);
    EXPECT_FLOAT_EQ(her.scareTimer, 20.0f);
    EXPECT_FALSE(her.playerKnows);
    EXPECT_EQ(w.narei.mind.chosenStalkPoint.get(), nullptr);
}

// The player faces her at 10 m with 4 s still on the attack timer, so nothing but the door gives
// her a reason to leave. Going for the glass also releases her stalk point.
TEST(DarozurControllerStalkingTest, HostileBreaksAnIntactGlassDoorAtHerPointFirst) {
    StalkingWorld w;
    engine::GameObject& doorObject = w.tw.create("GlassDoor");
    doorObject.transform().setPosition({1.0f, 0.0f, 0.0f});
    AIInteractibleObject& door = doorObject.addComponent<AIInteractibleObject>();
    engine::GameObject& pane = w.tw.create("Pane");
    pane.transform().setPosition({1.0f, 1.5f, 0.0f});
    pane.addComponent<engine::BoxCollider>();
    door.glassWindow = &pane.addComponent<engine::BreakableGlass>();
    door.pointsOfInteraction.push_back(&w.tw.create("GlassDoorPoint"));
    w.point.glassDoor = &door;
    w.playerAt(10.0f);
    w.narei.controller.attackTimer = 4.0f;
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::BreakGlass);
    EXPECT_EQ(w.narei.mind.chosenStalkPoint.get(), nullptr);
}

// The same call is made twice with only passiveNarei changed, so the refusal is shown to come from
// that flag and not from the state she starts in.
TEST(DarozurControllerStalkingTest, PassiveBodyIgnoresTheScare) {
    HuntWorld w;
    w.activate(AIState::Searching);
    w.mood.passiveNarei = true;
    w.narei.controller.ScarePlayer();
    EXPECT_EQ(w.state(), AIState::Searching);
    w.mood.passiveNarei = false;
    w.narei.controller.ScarePlayer();
    EXPECT_EQ(w.state(), AIState::ScarePlayer);
    EXPECT_FLOAT_EQ(w.narei.controller.scareTimer, 20.0f);
    EXPECT_FALSE(w.narei.controller.playerKnows);
}

// 37 steps are 0.74 s, just inside the grace of 0.75 s, and two more bring it to 0.78 s. On giving
// up she looks for a spot and playerKnows turns true.
TEST(DarozurControllerStalkingTest, FacedWithinTwoSheKeepsTheScareForThreeQuartersOfASecond) {
    HuntWorld w;
    w.activate(AIState::ScarePlayer);
    w.playerAt(1.5f);
    w.narei.controller.timeBeforeScarePlayerExpires = 1.0f;
    w.steps(37);
    EXPECT_EQ(w.state(), AIState::ScarePlayer);
    w.steps(2);
    EXPECT_EQ(w.state(), AIState::FindingSpot);
    EXPECT_TRUE(w.narei.controller.playerKnows) << "he turned and saw her";
}

// The grace holds only within 2 m. At 5 m a single step is enough to end the scare.
TEST(DarozurControllerStalkingTest, FacedFartherThanTwoSheGivesUpAtOnce) {
    HuntWorld w;
    w.activate(AIState::ScarePlayer);
    w.playerAt(5.0f);
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::FindingSpot);
}

// The sum starts at 4.95 s and grows by 0.02 s per running step, so two steps give 4.99 s. It is a
// total and not a streak: walking neither adds to it nor clears it.
TEST(DarozurControllerStalkingTest, SlashNeedsMoreThanFiveSecondsOfSummedRunning) {
    HuntWorld w;
    w.activate(AIState::ScarePlayer);
    // He runs away from her, close enough to be slashed; she is armed.
    w.playerAt(3.0f, false);
    DarozurController& her = w.narei.controller;
    her.scareTimer = 20.0f;
    her.runningTimeAtBack = 4.95f;
    w.you.controller.speed = 7.0f;
    w.steps(2);
    EXPECT_NEAR(her.runningTimeAtBack, 4.99f, 1e-4f) << "not yet more than 5 s";
    w.you.controller.speed = 2.0f;
    w.steps(3);
    EXPECT_NEAR(her.runningTimeAtBack, 4.99f, 1e-4f) << "walking keeps the sum";
    w.you.controller.speed = 7.0f;
    // This running step takes the sum to 5.01 s, past the bound. The slash then sets it back to 0,
    // and that reset is how the test recognises it.
    w.physicsStep();
    EXPECT_FLOAT_EQ(her.runningTimeAtBack, 0.0f) << "the slash resets it";
}

/// A sweet antagonist by classroom A1, whose door stands at (0, 0, 5) with its points 1 m to either side.
struct HarrassWorld : BuildingWorld {
    // These members are built after the base world and in this order, so the classroom already
    // exists when its door is made, and the constructor body can link the door, its node and the
    // waiting point.
    AIInteractibleObject& classDoor = door(classroom, {0.0f, 0.0f, 5.0f});
    DynamicNode& node = tw.create("A1DoorNode").addComponent<DynamicNode>();
    engine::GameObject& waiting = tw.create("A1Waiting");

    HarrassWorld() {
        // Door and node are linked in both directions: the node knows its door, and the door lists
        // the node among its children.
        node.door = classDoor.dynamicObj;
        classDoor.childrenNodes.push_back(&node);
        waiting.transform().setPosition({2.0f, 0.0f, 4.0f});
        classroom.pointsForWaitingPlayer.push_back(&waiting.transform());
        mood.nareiState = NareiState::Rovedov;
        activate(AIState::Searching);
        herIn(classroomTile);
    }
    AIState state() const { return narei.mind.currentState; }
    // World position of one of the door's interaction points. The index is not checked, and the
    // tests use 0 and 1.
    engine::Vector3 point(int i) const { return classDoor.pointsOfInteraction[static_cast<std::size_t>(i)]->transform().position(); }
};

// The cooldown is set to 0 first, so it cannot be the reason for a refusal. The sweet persona is
// restored before the waiting points are cleared, which leaves the missing point as the sole cause
// of the last one.
TEST(DarozurControllerStalkingTest, HarassmentNeedsHerSweetAndARoomWithAWaitingPoint) {
    HarrassWorld w;
    DarozurController& her = w.narei.controller;
    w.mood.HarrassPlayerSecondCooldown = 0.0f;
    EXPECT_TRUE(her.CheckIfCanHarrass());
    w.mood.nareiState = NareiState::Yangire;
    EXPECT_FALSE(her.CheckIfCanHarrass()) << "hostile";
    w.mood.nareiState = NareiState::Rovedov;
    w.classroom.pointsForWaitingPlayer.clear();
    EXPECT_FALSE(her.CheckIfCanHarrass()) << "no waiting point";
}

// The method can be told from the door point she walks to: hide-and-seek uses point 0 and the slam
// uses point 1. The agent's goal is therefore checked along with the chosen method.
TEST(DarozurControllerStalkingTest, HarassmentStartsAsHideAndSeekAtDoorPointZero) {
    HarrassWorld w;
    w.narei.controller.HarrassPlayer(&w.classroom);
    EXPECT_EQ(w.state(), AIState::Harrass);
    EXPECT_EQ(w.narei.mind.harrassMethodChosen, HarrassMethod::HideAndSeek) << "the slam gate never opens";
    EXPECT_LT(engine::Vector3::distance(w.agent->destination(), w.point(0)), 0.3f);
    EXPECT_TRUE(w.tw.logContains("Harrassing room A1"));
    EXPECT_TRUE(w.tw.logContains("distance found "));
}

// One arrival: the method in progress, the door point she stands at, and the state that follows.
struct ArrivalCase {
    std::string name;
    HarrassMethod method;
    int doorPoint;
    AIState next;
};

class HarrassArrivalTest : public ::testing::TestWithParam<ArrivalCase> {};

// She is put right on the door point, so the first step already counts as her arrival. Each method
// works the door from its own side and starts its own cooldown: 200 s for the slam, 100 s for
// hide-and-seek. Mixing them up would block the wrong method.
TEST_P(HarrassArrivalTest, ArrivedAtItsDoorPointSheWorksTheDoorAndMovesOn) {
    const ArrivalCase& c = GetParam();
    HarrassWorld w;
    DarozurController& her = w.narei.controller;
    her.harrassRoom = &w.classroom;
    w.narei.mind.harrassMethodChosen = c.method;
    w.narei.mind.currentState = AIState::Harrass;
    w.standAt(w.point(c.doorPoint));
    w.physicsStep();
    EXPECT_EQ(w.state(), c.next);
    EXPECT_EQ(w.classDoor.lastPointInteracted, c.method == HarrassMethod::SlamPlayerWithDoor ? 1 : 0);
    if (c.method == HarrassMethod::SlamPlayerWithDoor) {
        EXPECT_FLOAT_EQ(w.mood.HarrassPlayerCooldown, 200.0f);
        // After the slam gets under way she has to leave the door for the waiting point, where she
        // stays until the player comes.
        EXPECT_LT(engine::Vector3::distance(w.agent->destination(), w.waiting.transform().position()), 0.3f);
    } else {
        EXPECT_FLOAT_EQ(w.mood.HarrassPlayerSecondCooldown, 100.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(DarozurControllerStalkingTest, HarrassArrivalTest,
                         ::testing::Values(ArrivalCase{"Slam", HarrassMethod::SlamPlayerWithDoor, 1, AIState::WaitForPlayer},
                                           ArrivalCase{"HideAndSeek", HarrassMethod::HideAndSeek, 0, AIState::RoomChase}),
                         [](const auto& info) { return info.param.name; });

// One position of the player and the state it should lead to while she waits.
struct KickCase {
    std::string name;
    engine::Vector3 player;
    AIState next;
};

class WaitForPlayerKickTest : public ::testing::TestWithParam<KickCase> {};

// The two positions mirror each other. At (-2, 0, 5) he is 2 m from the door and 8 m from her, and
// the kick starts; at (8, 0, 5.5) he is about 2 m from her and 8 m from the door, and she goes on
// waiting. Measuring from her would swap the results.
TEST_P(WaitForPlayerKickTest, TheKickWaitsForThePlayerNearTheDoorNotNearHer) {
    const KickCase& c = GetParam();
    HarrassWorld w;
    DarozurController& her = w.narei.controller;
    her.harrassRoom = &w.classroom;
    // She waits 6 m from the door; facing away, the player cannot make her attack.
    w.waiting.transform().setPosition({6.0f, 0.0f, 5.0f});
    w.narei.mind.currentState = AIState::WaitForPlayer;
    w.standAt(w.waiting.transform().position());
    w.place(w.you.root, c.player, 90.0f);
    w.physicsStep();
    EXPECT_EQ(w.state(), c.next);
    if (c.next == AIState::SlamTheDoor) {
        EXPECT_FLOAT_EQ(her.kickingTime, 0.25f);
    }
}

INSTANTIATE_TEST_SUITE_P(DarozurControllerStalkingTest, WaitForPlayerKickTest,
                         ::testing::Values(KickCase{"NearTheDoor", {-2.0f, 0.0f, 5.0f}, AIState::SlamTheDoor},
                                           KickCase{"NearHerOnly", {8.0f, 0.0f, 5.5f}, AIState::WaitForPlayer}),
                         [](const auto& info) { return info.param.name; });

// The frame's turn makes world space and frame space give different answers. With an unturned
// frame both would agree and the test could not tell which of them she uses.
TEST(DarozurControllerStalkingTest, OnHerWayToWaitSheFacesAlongTheDoorPointInTheDoorFramesSpace) {
    HarrassWorld w;
    DarozurController& her = w.narei.controller;
    her.harrassRoom = &w.classroom;
    // The door hangs in a frame turned a quarter to the right; its first point faces +z in the world.
    engine::GameObject& frame = w.tw.create("A1DoorFrame");
    frame.transform().setRotation(engine::Quaternion::euler(0.0f, 90.0f, 0.0f));
    w.classDoor.transform().setParent(&frame.transform(), true);
    // Set after the door has been hung in the frame, so the point faces +z in the world whatever
    // the new parent did to its rotation.
    w.classDoor.pointsOfInteraction[0]->transform().setRotation(engine::Quaternion::identity());
    w.narei.mind.currentState = AIState::WaitForPlayer;
    her.lastTimeDetected = 0.0f;  // she has him in mind: the target is not dropped
    w.agent->setDestination({-8.0f, 0.0f, -8.0f});  // still on her way
    w.place(w.you.root, {0.0f, 0.0f, -15.0f}, 0.0f);
    w.physicsStep();
    ASSERT_EQ(w.state(), AIState::WaitForPlayer) << w.tw.logText();
    // +z taken into the frame's space is -x; she turns against it.
    const engine::Vector3 facing = w.narei.root.transform().forward();
    EXPECT_NEAR(facing.x, 1.0f, 1e-3f);
    EXPECT_NEAR(facing.z, 0.0f, 1e-3f);
}

// 0.25 s is 12.5 steps. After 12 steps, 0.24 s, the slam still runs; after 14 it is over. The
// attack is not entered directly but kept in stateBeforeDialogue while the dialogue comes first.
TEST(DarozurControllerStalkingTest, TheSlamEndsAQuarterSecondLaterInADialogueBeforeTheAttack) {
    HarrassWorld w;
    DarozurController& her = w.narei.controller;
    w.narei.mind.currentState = AIState::SlamTheDoor;
    her.kickingTime = 0.25f;
    for (int i = 0; i < 12; ++i) w.physicsStep();
    EXPECT_EQ(w.state(), AIState::SlamTheDoor);
    for (int i = 0; i < 2; ++i) w.physicsStep();
    EXPECT_EQ(w.narei.mind.stateBeforeDialogue, AIState::Attacking);
    EXPECT_NE(w.state(), AIState::SlamTheDoor);
}

}  // namespace
