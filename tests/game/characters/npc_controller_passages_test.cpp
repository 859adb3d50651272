// The NPC's passages: the elevator ride's buttons, attaching to the car and leaving it by any path, and
// following the player through a portal into another area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/antagonist/mind/custom_tag.hpp"
#include "game/antagonist/mind/stalk_point_group.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/apartment_elevator_controller.hpp"
#include "game/world/elevator.hpp"
#include "game/world/elevator_btn.hpp"
#include "game/world/elevator_control.hpp"
#include "npc_rig_fixture.hpp"

namespace {

using npc_test::kStep;
using npc_test::NpcRig;
using npc_test::task;
using Phase = ElevatorInteractionPhase;

/// The school's shaft with stops at floors -3 to 3 (floor f at height 4 f), the car at floor 1, the NPC on
/// the landing of floor 1 with a ride task.
struct RideRig : NpcRig {
    // These pointers refer to objects that the constructor creates in the test world, and they
    // stay null until it has run.
    ApartmentElevatorController* registry = nullptr;
    Elevator* car = nullptr;
    AIInteractibleObject* insidePanel = nullptr;
    // Filled from floor -3 up to 3 without a 0, so the list holds six landings and an index into
    // it is not a floor number.
    std::vector<ElevatorControl*> landings;
    CustomTag* landingFloor = nullptr;
    engine::Transform* goal = nullptr;

    RideRig() {
        engine::testing::TestWorld& tw = w.cw.tw;
        registry = &tw.create("Elevators").addComponent<ApartmentElevatorController>();
        // The instance is a static pointer, so the rig built last replaces the registry of an
        // earlier one. A test with two rigs has to finish with the first before it builds the
        // second.
        ApartmentElevatorController::instance = registry;
        engine::GameObject& carObject = tw.create("Car");
        car = &carObject.addComponent<Elevator>();
        car->npcLookAt = &w.cw.point("CarLookAt", carObject, {0.0f, 1.6f, -2.0f});
        insidePanel = &tw.create("InsidePanel").addComponent<AIInteractibleObject>();
        // Three buttons give the panel the indexes 0 to 2, so the number -1 that floor -3 yields
        // has no button behind it.
        for (int i = 0; i < 3; ++i) insidePanel->btn.emplace_back(&tw.create("CarButton").addComponent<ElevatorBtn>());
        car->aiInteractable = insidePanel;
        registry->schoolElevator = car;
        for (int f = -3; f <= 3; ++f) {
            // There is no floor 0, so -1 and 1 are neighbours in the list although their stops lie
            // eight metres apart, at -4 and 4.
            if (f == 0) continue;
            ElevatorControl& landing = tw.create("Landing" + std::to_string(f)).addComponent<ElevatorControl>();
            landing.floor = f;
            landing.elevatorLocation = ElevatorLocation::School;
            // The stop's height is what ties a task point to a floor: floor 3 stands at 12 and
            // floor -2 at -8, the same heights the button cases use.
            landing.elevatorFloorPos = &w.cw.point("FloorPos", tw.create("Shaft"), {0.0f, 4.0f * static_cast<float>(f), 0.0f});
            registry->AddNewElevatorControllerToList(ElevatorLocation::School, &landing);
            landings.push_back(&landing);
        }
        // This lookup is dereferenced without a check, which holds because the loop above has
        // already added floor 1.
        ElevatorControl& here = *landingAt(1);
        // The order matters: the first point, outside the car, is the destination the ride start
        // is expected to set, and the second lies inside. Both are at height 0, where the NPC
        // walks in these tests, and not at the landing's nominal 4.
        here.aiInteractionPoints = {&w.cw.point("CallPoint", tw.create("Lobby"), {1.0f, 0.0f, 5.0f}),
                                    &w.cw.point("InsidePoint", tw.create("CarFloor"), {0.0f, 0.0f, 8.0f})};
        here.aiInteractable = &tw.create("CallPanel").addComponent<AIInteractibleObject>();
        landingFloor = &tw.create("LobbyFloor").addComponent<CustomTag>();
        // The marker is the link from the floor the NPC last stood on to the landing it can ride
        // from. It has no effect until a test stores it in lastFloorTag.
        landingFloor->eleControl = &here;
        goal = &w.cw.point("TaskPoint", tw.create("Upstairs"), {3.0f, 12.0f, 3.0f});
    }

    // Searches by floor number and gives null for a floor without a landing, such as 0.
    ElevatorControl* landingAt(int floor) {
        for (ElevatorControl* l : landings)
            if (l->floor == floor) return l;
        return nullptr;
    }

    /// Inside the car at the end of phase 3's wait, arrived at its point.
    void readyToPress(float goalHeight) {
        start(NPCAIState::InteractWithElevator);
        // The height of the task point is the input under test, as the step that follows turns it
        // into a button number; x and z stay the same for every case.
        goal->setPosition({3.0f, goalHeight, 3.0f});
        npc().currentTask = task("Ride", TaskPriority::Normal, NPCAIState::Moving);
        npc().currentTask->positionPoint = goal;
        npc().currentlyUsedElevatorController = landingAt(1);
        // This is the panel inside the car and not the call panel of the landing, so the button
        // number is looked up here, and the warning about a missing button carries this panel's
        // name.
        npc().playerInteractedDoor = insidePanel;
        npc().currentElevatorPhase = Phase::GoingInsideElevator;
        // The wait is put at its end by hand, so a single step is enough to get past it and choose
        // the button.
        npc().doorOpenCoolDown = 1.0f;
        // A destination at its own position leaves no distance to walk, so the NPC counts as
        // arrived.
        agent->setDestination(npc().transform().position());
    }

    /// Riding: parented to the car in motion towards floor 3.
    void riding() {
        start(NPCAIState::InteractWithElevator);
        goal->setPosition({3.0f, 0.0f, 3.0f});  // on this test's one floor
        npc().currentTask = task("Ride", TaskPriority::Normal, NPCAIState::Moving);
        npc().currentTask->positionPoint = goal;
        // The target is landing 3 while the car below is still at landing 1 and in action, so the
        // ride cannot be taken as finished during the step that attaches the NPC.
        npc().targetElevatorFloor = landingAt(3);
        npc().currentElevatorPhase = Phase::MovingToDifferentFloor;
        npc().doorOpenCoolDown = 0.0f;
        agent->setDestination(npc().transform().position());
        car->elevatorInAction = true;
        car->currentFloorControl = landingAt(1);
        // The attaching happens in this step, so callers get the NPC already parented to the car
        // and its agent switched off.
        step();
    }
};

// Checks the height limit from both sides. The NPC stands at height 0, so a goal at 4.0 keeps it
// walking and one at 4.5 starts the ride; the comparison is strict.
TEST(NPCElevatorTest, AGoalMoreThanFourMetresUpOrDownStartsTheRideAtTheLanding) {
    RideRig r;
    r.start(NPCAIState::Moving);
    NPCController& npc = r.npc();
    npc.lastFloorTag = r.landingFloor;
    npc.finalMoveLocation = {3.0f, 4.0f, 3.0f};
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::Moving) << "exactly four metres is not more";
    npc.finalMoveLocation = {3.0f, 4.5f, 3.0f};
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::InteractWithElevator);
    // The NPC was in Moving before the ride, yet prevState still reads Idle, so code that goes
    // back to prevState must not expect to find Moving there.
    EXPECT_EQ(r.brain().prevState, NPCAIState::Idle) << "the ride start is a direct write";
    EXPECT_EQ(npc.currentElevatorPhase, Phase::GoingToElevator);
    EXPECT_EQ(npc.currentlyUsedElevatorController.get(), r.landingAt(1));
    EXPECT_EQ(npc.playerInteractedDoor.get(), r.landingAt(1)->aiInteractable.get());
    // This is the first interaction point of landing 1, the one outside the car.
    EXPECT_EQ(r.agent->destination(), (engine::Vector3{1.0f, 0.0f, 5.0f}));

    RideRig noTag;
    noTag.start(NPCAIState::Moving);
    // Twelve metres is far beyond the limit, so the absent floor marker is the one thing that
    // keeps this NPC from riding.
    noTag.npc().finalMoveLocation = {3.0f, 12.0f, 3.0f};
    noTag.step();
    EXPECT_EQ(noTag.brain().currentState, NPCAIState::Moving) << "no floor marker, no ride";
}

// One height of the task point and the button number expected for it. GoogleTest makes the name
// part of the test's name, so it has to be unique and may hold just letters, digits and
// underscores.
struct ButtonCase {
    const char* name;
    float goalHeight;
    int button;
};

class NPCElevatorButtonTest : public ::testing::TestWithParam<ButtonCase> {};

// One step has to end the wait, store the button number and fire the ElevatorInteract trigger.
// Pressing the button is a separate call, which the test after this one makes by hand.
TEST_P(NPCElevatorButtonTest, TheTaskFloorChoosesTheButtonInside) {
    const ButtonCase& c = GetParam();
    RideRig r;
    r.readyToPress(c.goalHeight);
    r.step();
    EXPECT_EQ(r.npc().currentElevatorPhase, Phase::MovingToDifferentFloor);
    EXPECT_EQ(r.npc().currentFloorBtnToPress, c.button);
    EXPECT_TRUE(r.fired("ElevatorInteract"));
}

// Below ground the numbers fit floor + 2: -1 gives 1, -2 gives 0 and -3 gives -1, which is off the
// panel. Floor 3 gives 4 and not 5, as there is no floor 0 to count. A height that matches no
// stop, like 50, falls back to 0, the same number as the second floor below.
INSTANTIATE_TEST_SUITE_P(Floors, NPCElevatorButtonTest,
                         ::testing::Values(ButtonCase{"Third", 12.0f, 4}, ButtonCase{"FirstBelow", -4.0f, 1},
                                           ButtonCase{"SecondBelow", -8.0f, 0}, ButtonCase{"NoStopAtThatHeight", 50.0f, 0},
                                           ButtonCase{"ThirdBelow", -12.0f, -1}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST(NPCElevatorTest, AButtonOffThePanelPressesNothingAndIsLoggedOnce) {
    RideRig r;
    r.readyToPress(-12.0f);
    r.step();
    ASSERT_EQ(r.npc().currentFloorBtnToPress, -1);
    // Counted after the step, so that warnings from the setup or from choosing the button do not
    // enter the comparison.
    const int before = r.w.cw.tw.logCount(engine::LogLevel::Warning);
    r.npc().PressCurrentElevatorControlCallButton();
    // The two press methods together may add one warning, so the second call must neither repeat
    // the message nor crash on the missing button.
    r.npc().PressFloorElevatorControlCallButton(3);
    EXPECT_EQ(r.w.cw.tw.logCount(engine::LogLevel::Warning), before + 1);
    EXPECT_TRUE(r.w.cw.tw.logContains("elevator button -1 is not on the panel of InsidePanel"));
}

TEST(NPCElevatorTest, ARideWithoutATaskPointEndsInSearching) {
    RideRig r;
    r.readyToPress(12.0f);
    // Without a task there is no point whose height could choose a floor, so the step has to give
    // up the ride and not press a default button.
    r.npc().currentTask.reset();
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::Searching);
}

// Follows a whole ride: attached with the agent off, arrival, the wait at the open door, and the
// walk to the task point with the parent removed.
TEST(NPCElevatorTest, RidingAttachesToTheCarAndAtTheFloorLeavesAfterTwoSecondsOpenForTheTaskPoint) {
    RideRig r;
    r.riding();
    NPCController& npc = r.npc();
    EXPECT_TRUE(r.w.cw.tw.logContains("logged to attach to elevator"));
    EXPECT_FALSE(r.agent->enabled());
    EXPECT_EQ(npc.transform().parent(), &r.car->transform());
    r.car->transform().setPosition({0.0f, 0.0f, 3.0f});  // the car carries it away from its point
    // Arrival is set up as three facts together: the car is at rest, it is at the target landing
    // and its door is open.
    r.car->elevatorInAction = false;
    r.car->currentFloorControl = r.landingAt(3);
    r.car->isElevatorDoorOpen = true;
    r.step();
    EXPECT_TRUE(r.agent->enabled()) << "at the floor the agent comes back";
    // The car moved by 3 along z and carried its child from 5 to 8. The destination has to be the
    // new place, or the returning agent would walk back to the point set before the ride.
    EXPECT_EQ(r.agent->destination(), (engine::Vector3{0.0f, 0.0f, 8.0f})) << "and holds where it stands";
    const int twoSeconds = static_cast<int>(2.0f / kStep);
    r.steps(twoSeconds);
    EXPECT_EQ(r.brain().currentState, NPCAIState::InteractWithElevator) << "two seconds are not more than two";
    // The comparison with two seconds is strict, so the wait ends on a later step; two steps leave
    // room for rounding in the summed time.
    r.steps(2);
    EXPECT_EQ(r.brain().currentState, NPCAIState::Moving);
    EXPECT_TRUE(r.w.cw.tw.logContains("deattach to elevator"));
    EXPECT_EQ(npc.transform().parent(), nullptr);
    EXPECT_EQ(r.agent->destination().x, 3.0f);
    EXPECT_EQ(r.agent->destination().z, 3.0f);
}

TEST(NPCElevatorTest, ASightingMidRideGivesTheAgentBackAndLeavesTheCar) {
    RideRig r;
    r.riding();
    ASSERT_EQ(r.npc().transform().parent(), &r.car->transform());
    // No step runs between this call and the checks, so the state change itself has to enable the
    // agent and remove the parent.
    r.npc().SetNewNPCState(NPCAIState::FoundPlayer);
    EXPECT_TRUE(r.agent->enabled());
    EXPECT_EQ(r.npc().transform().parent(), nullptr);
    EXPECT_EQ(r.brain().currentState, NPCAIState::FoundPlayer);
}

TEST(NPCElevatorTest, ALevelCheckAsksTheFloorMarker) {
    for (LevelFlag level : {LevelFlag::School, LevelFlag::Apartment}) {
        RideRig r;
        r.start(NPCAIState::CheckLevel);
        auto check = task("Check", TaskPriority::Normal, NPCAIState::CheckLevel);
        // The test keeps its own pointer to the task, since the NPC lets go of it when the check
        // ends and the flags are read after that.
        r.npc().currentTask = check;
        r.step();
        EXPECT_FALSE(check->goalAchieved || check->goalFailed) << "without a marker it looks again next step";
        r.landingFloor->levelFlag = level;
        r.npc().lastFloorTag = r.landingFloor;
        r.step();
        EXPECT_EQ(r.npc().currentTask, nullptr) << "the check ends at once";
        EXPECT_TRUE(r.w.cw.tw.logContains("last floor tag : LobbyFloor"));
        // Both outcomes leave the NPC without a current task, so this flag is what tells them
        // apart: School keeps it set and Apartment clears it.
        EXPECT_EQ(check->activated, level == LevelFlag::School) << "a failed check is set aside";
    }
}

// -- portals ----------------------------------------------------------------------------------------

struct PortalRig : NpcRig {
    // Two areas joined by a pair of portals, with one end in each.
    AIRoomManager* hall = nullptr;
    AIRoomManager* annex = nullptr;
    HallwayTeleporter* nearSide = nullptr;
    HallwayTeleporter* farSide = nullptr;

    PortalRig() {
        engine::testing::TestWorld& tw = w.cw.tw;
        hall = &area("Hall");
        annex = &area("Annex");
        nearSide = &portal("HallPortal", {0.0f, 0.0f, 8.0f}, *hall);
        farSide = &portal("AnnexPortal", {10.0f, 0.0f, -10.0f}, *annex);
        // Each side targets the other, so both portals must exist before either link can be made.
        nearSide->targetHallwayTeleporter = farSide;
        farSide->targetHallwayTeleporter = nearSide;
        (void)tw;
    }

    // Builds an area with waypoint and stalk groups of its own, so a test can tell by comparing
    // pointers which area the brain is using.
    AIRoomManager& area(const std::string& name) {
        engine::GameObject& g = w.cw.tw.create(name);
        AIRoomManager& m = g.addComponent<AIRoomManager>();
        m.wayPointGroup = &w.cw.tw.create(name + "Waypoints").addComponent<WaypointGroup>();
        m.stalkPointGroup = &w.cw.tw.create(name + "StalkPoints").addComponent<StalkPointGroup>();
        return m;
    }

    HallwayTeleporter& portal(const std::string& name, const engine::Vector3& at, AIRoomManager& area) {
        engine::GameObject& g = w.cw.tw.create(name);
        g.transform().setPosition(at);
        HallwayTeleporter& t = g.addComponent<HallwayTeleporter>();
        t.connectedAIRoomManager = &area;
        t.pointOfTeleportForAI = &w.cw.point(name + "AIPoint", g, {0.0f, 0.0f, 0.0f});
        // The offsets are relative to the portal. The last one, at z 2, is where the NPC looks
        // after coming out: for the portal at z -10 that is -8.
        for (float z : {-1.0f, 1.0f, 2.0f}) t.teleportPoints.emplace_back(&w.cw.point(name + "Point", g, {0.0f, 0.0f, z}));
        return t;
    }
};

TEST(NPCPortalTest, ItPassesThePortalBehindTheClipAndSearchesTheNewArea) {
    PortalRig r;
    r.start(NPCAIState::Searching);
    NPCController& npc = r.npc();
    npc.activeRoomManager = r.hall;
    npc.GoThroughPortalToAnotherPlace(r.nearSide);
    EXPECT_EQ(r.brain().currentState, NPCAIState::GoThroughPortal);
    EXPECT_EQ(r.agent->destination(), (engine::Vector3{0.0f, 0.0f, 8.0f}));
    EXPECT_EQ(r.agent->speed(), npc.runSpeed);

    // Arrival needs less than a metre: from z 7.0 the portal at 8 is 1.0 away and is refused,
    // while from 7.5 the remaining 0.5 is enough.
    r.place({0.0f, 0.0f, 7.0f});
    r.step();
    EXPECT_FALSE(npc.transThroughPortal) << "a metre away is not at the portal";
    EXPECT_TRUE(r.w.cw.tw.logContains("cannot go through portal"));
    r.place({0.0f, 0.0f, 7.5f});
    r.agent->setDestination({0.0f, 0.0f, 8.0f});
    r.step();
    ASSERT_TRUE(npc.transThroughPortal);
    EXPECT_TRUE(r.fired("GoThroughPortal"));
    EXPECT_EQ(npc.transitionPortalTime, 2.0f);

    r.step();
    EXPECT_EQ(npc.activeRoomManager.get(), r.hall) << "it waits for the clip to hide the body";
    // This flag is all the test changes between the two steps, so the move to the other area hangs
    // on the body being hidden.
    npc.bodyMeshVisible = false;  // the entry clip's event
    r.step();
    EXPECT_EQ(npc.activeRoomManager.get(), r.annex);
    EXPECT_EQ(npc.transform().position(), (engine::Vector3{10.0f, 0.0f, -10.0f}));
    // The brain's groups have to change along with the area, or the search that follows would send
    // the NPC to points on the far side of the portal.
    EXPECT_EQ(r.brain().Waypoints.get(), r.annex->wayPointGroup.get());
    EXPECT_EQ(r.brain().stalkPoints.get(), r.annex->stalkPointGroup.get());
    // From here the state goes on without a portal, whereas losing it before arrival ends in
    // Searching, as the next test shows.
    EXPECT_EQ(npc.teleportingPortalUsed.get(), nullptr);
    EXPECT_TRUE(r.fired("GotOutOfPortal"));
    EXPECT_EQ(npc.transitionEndLookAtPoint, (engine::Vector3{10.0f, 0.0f, -8.0f}));

    r.step();
    // The wait for the way out keeps its full 0.8 seconds through this step, because it does not
    // count down until the body is visible again.
    EXPECT_EQ(npc.transitionPortalTime, 0.8f) << "nothing runs while the body is still hidden";
    npc.bodyMeshVisible = true;  // the exit clip's event
    const int steps = static_cast<int>(0.8f / kStep);
    r.steps(steps);
    EXPECT_EQ(r.brain().currentState, NPCAIState::GoThroughPortal);
    // The steps before have used up the 0.8 seconds, and the return to Searching comes with the
    // step after them.
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::Searching);
    EXPECT_TRUE(r.w.cw.tw.logContains("portal finished"));
    EXPECT_FALSE(npc.transThroughPortal);
    EXPECT_EQ(npc.transitionPortalTime, 0.0f);
}

TEST(NPCPortalTest, APortalGoneBeforeItIsReachedEndsInSearching) {
    PortalRig r;
    r.start(NPCAIState::Searching);
    r.npc().GoThroughPortalToAnotherPlace(r.nearSide);
    // The portal is dropped after the walk has begun but before any step, so the step finds the
    // state set and nothing to walk to.
    r.npc().teleportingPortalUsed.reset();
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::Searching);
}

}  // namespace
