/*
 * Steps a simulated elevator frame by frame and checks how long its doors and trips take and where
 * the car ends up. A test queues floors, starts a trip with GoToFloorWhileInside or GoToFloor, and
 * then polls flags on the shared car: elevatorInAction while the doors work, isInElevatorProcess
 * while a trip holds it. Waiting uses up simulated time, so each measured span begins where the
 * previous one ended. Whether the player is inside decides which of the two kinds of trip goes on
 * after the first half second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "elevator_fixture.hpp"

using world_test::ElevatorWorld;

namespace {

// Two and a half of the fixture's 0.02 s frames, so a time that lands a frame or two late because
// of the polling still passes.
constexpr float kFrameSlack = 0.05f;

// Asks for both flags, so doors that still move do not count as open.
bool opened(const ElevatorWorld& w) { return w.car->isElevatorDoorOpen && !w.car->elevatorInAction; }

// -- doors --

TEST(ElevatorControlTest, DoorsOpenInThreeHalfSecondStepsOnBothSides) {
    ElevatorWorld w;
    ElevatorControl& g = *w.landings.at(-1);
    g.OpenElevatorDoors();
    EXPECT_TRUE(w.car->elevatorInAction);
    EXPECT_FLOAT_EQ(g.timeUntilDoorAutoCloses, 10.0f);
    // Each wait counts from zero again: the landing opens after 1.0 s and the panel 0.5 s later,
    // which makes 1.5 s, or three half-second steps, in all.
    EXPECT_NEAR(w.secondsUntil([&] { return g.isDoorOpen; }), 1.0f, kFrameSlack) << "this stop opens at the second step";
    EXPECT_FALSE(w.panel->isDoorOpen);
    EXPECT_NEAR(w.secondsUntil([&] { return w.panel->isDoorOpen; }), 0.5f, kFrameSlack);
    EXPECT_TRUE(w.car->isElevatorDoorOpen);
    EXPECT_FALSE(w.car->elevatorInAction) << "nothing queued";
}

TEST(ElevatorControlTest, OpenDoorsCloseTenSecondsAfterTheOpenButtonAndTheCarLeavesOneAndAHalfAfter) {
    ElevatorWorld w;
    w.panel->OpenElevatorDoors();
    // A result above zero rules out two failures at once: -1 for a timeout, and 0 for doors that
    // were already open before the button could act.
    ASSERT_GT(w.secondsUntil([&] { return opened(w); }), 0.0f);
    w.queue({2});
    // The wait for the opening used up 1.5 s of the ten-second countdown, so 8.5 s are left when
    // this measurement starts.
    const float closing = w.secondsUntil([&] { return w.car->elevatorInAction; });
    EXPECT_NEAR(closing, 10.0f - 1.5f, 0.1f) << "the countdown started with the opening";
    const float shut = w.secondsUntil([&] { return !w.car->isElevatorDoorOpen; });
    EXPECT_NEAR(shut, 1.5f, kFrameSlack);
    EXPECT_NEAR(w.secondsUntil([&] { return w.car->isInElevatorProcess; }), 1.5f, 0.1f);
}

TEST(ElevatorControlTest, SensorHoldsTheDoorsUntilTheDoorwayIsClear) {
    ElevatorWorld w;
    // The car stands at floor -1, which is 4 units up, so height 5 puts the sensor line one unit
    // above the car's own position.
    engine::GameObject& someone = w.sensorWithSomeoneInTheDoorway(5.0f);
    w.panel->OpenElevatorDoors();
    ASSERT_GT(w.secondsUntil([&] { return opened(w); }), 0.0f);
    // With the opening included, about 13.5 s have passed since the button, well beyond the
    // ten-second countdown, so shut doors here would mean that the sensor was ignored.
    w.stepSeconds(12.0f);
    EXPECT_TRUE(w.car->isElevatorDoorOpen) << "held past the countdown";
    EXPECT_FALSE(w.car->elevatorInAction);
    someone.setActive(false);
    w.tw.step(2);
    EXPECT_TRUE(w.car->elevatorInAction) << "closing at the next physics step";
}

// -- the trip with the player --

/// Seconds from the start of the trip to the ping at the target.
float rideWithPlayer(ElevatorWorld& w) {
    // Has to be set before the trip's first half-second wait is over, or the trip is handed to the
    // variant without the player.
    w.player().isInElevator = true;
    w.panel->GoToFloorWhileInside(2.0f);
    // Relies on the trip raising the flag at once; were it still down at the first check, this
    // would return 0 instead of the length of the trip.
    return w.secondsUntil([&] { return !w.car->isInElevatorProcess; });
}

TEST(ElevatorControlTest, OneFloorWithThePlayerTakesEightSecondsAndElevenAndAHalfWithOpenDoors) {
    ElevatorWorld shut;
    shut.landings.at(1)->elevatorFloorPos->setEulerAngles(engine::Vector3(0, 90, 0));
    shut.queue({1});
    EXPECT_NEAR(rideWithPlayer(shut), 8.0f, 0.1f);
    EXPECT_NEAR(shut.player().transform().eulerAngles().y, 90.0f, 0.01f) << "he turns with the car and keeps the turn";
    EXPECT_EQ(shut.car->elevatorCurrentFloor, 1);
    EXPECT_EQ(shut.car->currentFloorControl.get(), shut.landings.at(1));
    // Heights follow the position in the floor list: -3 is at 0, -1 at 4 and 1 at 8, so one floor
    // up from the start is 8.
    EXPECT_FLOAT_EQ(shut.car->transform().position().y, 8.0f);
    EXPECT_FLOAT_EQ(shut.player().transform().position().y, 4.0f) << "he rides along: the car jumped 4 up";
    // A parent left in place here would keep carrying him along with the car after the trip.
    EXPECT_EQ(shut.player().transform().parent(), nullptr);
    EXPECT_TRUE(shut.car->floorsBtnPressed.empty());

    ElevatorWorld open;
    open.landings.at(-1)->OpenElevatorDoors();
    ASSERT_GT(open.secondsUntil([&] { return opened(open); }), 0.0f);
    open.queue({1});
    // Open doors add 3.5 s to the 8 s ride, the same 3.5 s that appears in the sum for the car's
    // own stop further down.
    EXPECT_NEAR(rideWithPlayer(open), 11.5f, 0.1f);
    EXPECT_FALSE(open.landings.at(-1)->isDoorOpen);
    EXPECT_TRUE(open.secondsUntil([&] { return open.landings.at(1)->isDoorOpen; }) > 0.0f) << "the target opens";
}

TEST(ElevatorControlTest, AQueuedFloorPassedStopsTheTripAndTheCarLeavesAgainAfterTheDoorsShut) {
    ElevatorWorld w({-3, -1, 1, 2, 3}, -1);
    w.queue({3});
    w.player().isInElevator = true;
    w.panel->GoToFloorWhileInside(2.0f);
    w.stepSeconds(1.0f);
    // Floor 1 joins a second into the trip and lies between -1 and 3, so this trip ends there and
    // 3 stays queued for the next one.
    w.queue({1});
    ASSERT_GT(w.secondsUntil([&] { return !w.car->isInElevatorProcess; }), 0.0f);
    EXPECT_EQ(w.car->elevatorCurrentFloor, 1);
    EXPECT_EQ(w.queuedFloors(), (std::vector<int>{3}));
    EXPECT_TRUE(w.carButtons.at(ElevatorFunction::Floor3)->lightActive >= ElevatorBtn::kLit) << "still queued";

    // Five seconds after the trip the doors close, and 1.5 s after they are shut the car leaves.
    const float open = w.secondsUntil([&] { return w.car->isElevatorDoorOpen; });
    // Adding the spans up makes open, shut and leaving all count from the end of the trip: the
    // doors are shut at 5.0 + 1.5 = 6.5 s and the car leaves at about 8 s.
    const float shut = open + w.secondsUntil([&] { return !w.car->isElevatorDoorOpen; });
    const float leaving = shut + w.secondsUntil([&] { return w.car->isInElevatorProcess; });
    EXPECT_NEAR(shut, 5.0f + 1.5f, 0.1f);
    EXPECT_NEAR(leaving - shut, 1.5f, 0.1f);
}

TEST(ElevatorControlTest, TheHiddenFloorAloneCountsSecondHopsWithTheHumRaisedAndThePanelBlinking) {
    ElevatorWorld w({-3, -1, 1, 2}, 2);
    w.queue({-3});
    w.player().isInElevator = true;
    w.panel->GoToFloorWhileInside(2.0f);
    // 1.2 s falls inside the first hop, which runs from 0.5 s to 1.5 s, so hum, blinking and
    // shaking are checked while the car is moving.
    w.stepSeconds(1.2f);
    EXPECT_FLOAT_EQ(w.car->movingSound->pitch(), 1.2f);
    EXPECT_TRUE(w.panel->btnsInActive);
    EXPECT_TRUE(w.player().cameraShaking);
    ElevatorBtn& floor1 = *w.carButtons.at(ElevatorFunction::Floor1);
    floor1.UseObject();
    EXPECT_TRUE(w.queuedFloors() == std::vector<int>{-3}) << "presses on the blinking panel are ignored";
    // The whole trip takes 0.5 + 3 + 0.5 = 4 s and 1.2 s of it is over, so about 2.8 s remain. The
    // three hops are 2 to 1, 1 to -1 and -1 to -3.
    const float rest = w.secondsUntil([&] { return !w.car->isInElevatorProcess; });
    EXPECT_NEAR(1.2f + rest, 0.5f + 3 * 1.0f + 0.5f, 0.1f) << "four floors, three hops of 1 s, no extra wait";
    EXPECT_EQ(w.car->elevatorCurrentFloor, -3);
    EXPECT_FLOAT_EQ(w.car->movingSound->pitch(), 1.0f);
    EXPECT_FALSE(w.player().cameraShaking);
    w.stepSeconds(1.2f);
    EXPECT_FALSE(w.player().cameraShaking) << "the panel stops shaking the camera with its last blink";
    EXPECT_FALSE(w.panel->btnsInActive);
    for (const engine::Ref<ElevatorBtn>& b : w.panel->btns) EXPECT_FALSE(w.lightShown(*b)) << b->gameObject().name();
}

TEST(ElevatorControlTest, AnEmptyQueueWhenTheTripPicksItsTargetServesTheCarsOwnStop) {
    ElevatorWorld w;
    w.landings.at(-1)->OpenElevatorDoors();
    ASSERT_GT(w.secondsUntil([&] { return opened(w); }), 0.0f);
    w.queue({1});
    w.player().isInElevator = true;
    w.panel->GoToFloorWhileInside(2.0f);
    // One second in, the first half second is over but the 3.5 s for the open doors are not, so
    // the queue is emptied before the trip picks its target.
    w.stepSeconds(1.0f);
    w.car->floorsBtnPressed.clear();  // as a code match leaves it
    const float rest = w.secondsUntil([&] { return !w.car->isInElevatorProcess; });
    EXPECT_NEAR(1.0f + rest, 0.5f + 3.5f + 4.0f + 0.5f, 0.1f) << "it still waits";
    EXPECT_EQ(w.car->elevatorCurrentFloor, -1);
    EXPECT_FLOAT_EQ(w.car->transform().position().y, 4.0f);
    EXPECT_GT(w.secondsUntil([&] { return w.landings.at(-1)->isDoorOpen; }), 0.0f) << "and opens again";
}

// -- the trip without the player --

TEST(ElevatorControlTest, WithoutThePlayerTheCarMovesAUnitASecondAndStopsAtTheFirstQueuedFloorItPasses) {
    ElevatorWorld w({-3, -1, 1, 2}, 2);
    w.queue({1, -1});
    // The trip is sent toward -3, which is not queued. On the way down from 12 the car passes
    // floor 1 at 8 first, so it stops there and -1 stays in the queue.
    w.panel->GoToFloor(w.landings.at(-3));
    const float rest = w.secondsUntil([&] { return !w.car->isInElevatorProcess; });
    EXPECT_NEAR(rest, 0.5f + 4.0f + 0.5f, 0.1f) << "4 units down to floor 1 at one unit a second";
    EXPECT_EQ(w.car->elevatorCurrentFloor, 1);
    EXPECT_EQ(w.queuedFloors(), (std::vector<int>{-1}));
}

TEST(ElevatorControlTest, WithoutThePlayerTheCarStopsOncePerTrip) {
    ElevatorWorld w({-3, -1, 1, 2}, 2);
    // Moved down from 8 to 5, floor 1 lies one unit above floor -1 at 4, so the car is close to
    // two queued floors when it has to stop.
    w.landings.at(1)->elevatorFloorPos->setPosition(engine::Vector3(0, 5, 0));  // one unit above G
    w.queue({1, -1});
    w.panel->GoToFloor(w.landings.at(-3));
    ASSERT_GT(w.secondsUntil([&] { return !w.car->isInElevatorProcess; }), 0.0f);
    EXPECT_EQ(w.car->elevatorCurrentFloor, 1) << "G, nearer in the registry's order on the last unit, is not taken";
    EXPECT_FLOAT_EQ(w.car->transform().position().y, 5.0f);
}

TEST(ElevatorControlTest, TripsHandTheCarOverWhenThePlayerIsNotWhereTheTripExpects) {
    ElevatorWorld w({-3, -1, 1, 2}, 2);
    w.queue({-1});
    w.panel->GoToFloorWhileInside(2.0f);
    // The player was left outside. At 0.6 s the first half-second wait is just over, which is when
    // the trip finds that out and changes to the other sequence.
    w.stepSeconds(0.6f);
    EXPECT_TRUE(w.panel->isSequenceRunning("goToDifferentFloorNoPlayer"));
    EXPECT_FALSE(w.panel->isSequenceRunning("goToDifferentFloorWithPlayer"));
    EXPECT_TRUE(w.car->isInElevatorProcess) << "the queue stays held across the hand-over";
    ASSERT_GT(w.secondsUntil([&] { return !w.car->isInElevatorProcess; }), 0.0f);
    EXPECT_EQ(w.car->elevatorCurrentFloor, -1);

    w.queue({2});
    w.panel->GoToFloor(w.landings.at(2));
    w.player().isInElevator = true;  // he stepped in during the first wait
    w.stepSeconds(0.6f);
    EXPECT_TRUE(w.panel->isSequenceRunning("goToDifferentFloorWithPlayer"));
}

TEST(ElevatorControlTest, NoOtherTripStartsWhileOneHoldsTheCarAndTheCountdownIsHeldAtFive) {
    ElevatorWorld w;
    w.queue({2});
    w.panel->GoToFloor(w.landings.at(2));
    w.panel->GoToFloor(w.landings.at(1));
    w.panel->GoToFloorWhileInside(2.0f);
    w.tw.step(3);
    // Three frames would have brought a running countdown to 4.94, so an exact 5 shows that it is
    // held, on the panel as well as on a landing that is not the target.
    EXPECT_FLOAT_EQ(w.panel->timeUntilDoorAutoCloses, 5.0f);
    EXPECT_FLOAT_EQ(w.landings.at(1)->timeUntilDoorAutoCloses, 5.0f);
    ASSERT_GT(w.secondsUntil([&] { return !w.car->isInElevatorProcess; }), 0.0f);
    EXPECT_EQ(w.car->elevatorCurrentFloor, 2);
}

TEST(ElevatorControlTest, StopForMovingReleasesTheCar) {
    ElevatorWorld w;
    w.queue({2});
    w.panel->GoToFloor(w.landings.at(2));
    w.stepSeconds(1.0f);
    w.panel->StopElevatorForMoving();
    EXPECT_FALSE(w.car->isInElevatorProcess);
    EXPECT_FALSE(w.car->elevatorInAction);
    // Taken after the stop. A trip still running at one unit a second would move the car by 0.1 in
    // the five frames that follow.
    const float y = w.car->transform().position().y;
    w.tw.step(5);
    EXPECT_FLOAT_EQ(w.car->transform().position().y, y);
}

}  // namespace
