/*
 * Checks the car's own logic apart from whole trips: the order in which pressed floors are served,
 * the number and arrow displays, the hidden-floor code, the door sensor and the landing shown
 * while the car passes. Each test builds an ElevatorWorld and sets the car's flags by hand instead
 * of waiting for doors or a ride. Queue tests read results right after each call, while the arrow,
 * sensor and tracking tests have to step frames before the car reacts.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "elevator_fixture.hpp"

using world_test::ElevatorWorld;

namespace {

// -- the queue --

struct QueueCase {
    std::string name;
    int carFloor;
    bool goingDown;
    /// Floors pressed in turn, with the queue expected after each press.
    std::vector<int> presses;
    // Runs parallel to presses: queues[i] is the whole queue after presses[i], so both lists need
    // the same length.
    std::vector<std::vector<int>> queues;
    bool goingDownAfter;
    std::vector<int> recorded;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failures instead of its raw bytes.
void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.name; }

class ElevatorQueueTest : public ::testing::TestWithParam<QueueCase> {};

TEST_P(ElevatorQueueTest, PressesGiveTheServingOrder) {
    const QueueCase& c = GetParam();
    ElevatorWorld w({1, 2, 3, 4, 5, 6}, c.carFloor);
    // Has to be set before the first press, because that press already sorts by it and may turn it
    // round.
    w.car->isGoingDown = c.goingDown;
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
        w.car->AddToQue(w.landings.at(c.presses[i]), c.presses[i]);
        EXPECT_EQ(w.queuedFloors(), c.queues[i]) << "after pressing " << c.presses[i];
    }
    EXPECT_EQ(w.car->isGoingDown, c.goingDownAfter);
    EXPECT_EQ(w.car->floorsBtnPressedInOrder, c.recorded);
}

// The first case, traced: the car is at 3 going down, 5 has nothing below it and turns the car up,
// 1 goes behind 5, and 4 goes in front because it is the nearer floor above. While going up,
// floors above are served in rising order, then those below in falling order.
INSTANTIATE_TEST_SUITE_P(
    Sort, ElevatorQueueTest,
    ::testing::Values(
        QueueCase{"DownFromThreeTurnsUpThenServesUpperFirst", 3, true, {5, 1, 4}, {{5}, {5, 1}, {4, 5, 1}}, false, {5, 1, 4}},
        QueueCase{"UpFromFourTakesFiveBeforeSix", 4, false, {6, 2, 1, 5}, {{6}, {6, 2}, {6, 2, 1}, {5, 6, 2, 1}}, false, {6, 2, 1, 5}},
        QueueCase{"CarsOwnFloorDropsOutButIsRecorded", 3, false, {5, 3}, {{5}, {5}}, false, {5, 3}},
        QueueCase{"CarsOwnFloorAloneStaysAndOnlyTurns", 3, true, {3}, {{3}}, false, {3}},
        QueueCase{"QueuedFloorChangesNeitherList", 3, false, {5, 5}, {{5}, {5}}, false, {5}}),
    [](const ::testing::TestParamInfo<QueueCase>& info) { return info.param.name; });

TEST(ElevatorTest, SortIsAPureFunctionOfFloorsCarFloorAndDirection) {
    const FloorQueueOrder down = sortFloorQueue({5, 1, 4, 2}, 3, true);
    // The order holds indices into the input, not floors: 2 is at index 3, 1 at index 1, 4 at
    // index 2 and 5 at index 0.
    EXPECT_EQ(down.order, (std::vector<std::size_t>{3, 1, 2, 0})) << "2, 1 below, then 4, 5 above";
    EXPECT_TRUE(down.goingDown);
    const FloorQueueOrder turn = sortFloorQueue({5, 3}, 3, true);
    EXPECT_EQ(turn.order, (std::vector<std::size_t>{0, 1})) << "nothing below: only the direction turns";
    EXPECT_FALSE(turn.goingDown);
}

TEST(ElevatorTest, MissingLandingIsOnlyRecordedAndServedFloorLeavesBothLists) {
    ElevatorWorld w({1, 2, 3}, 1);
    // Without a landing the press is refused and not queued, yet 4 enters the record of presses
    // and stays there to the end, because only a served floor is taken out.
    EXPECT_FALSE(w.car->AddToQue(nullptr, 4));
    EXPECT_TRUE(w.car->floorsBtnPressed.empty());
    EXPECT_TRUE(w.car->AddToQue(w.landings.at(3), 3));
    EXPECT_TRUE(w.car->AddToQue(w.landings.at(2), 2));
    EXPECT_EQ(w.car->floorsBtnPressedInOrder, (std::vector<int>{4, 3, 2}));
    EXPECT_TRUE(w.carButtons.at(ElevatorFunction::Floor3)->lightActive >= ElevatorBtn::kLit) << "the car's panel lights queued floors";
    w.car->RemoveFromQue(w.landings.at(2));
    EXPECT_EQ(w.queuedFloors(), (std::vector<int>{3}));
    EXPECT_EQ(w.car->floorsBtnPressedInOrder, (std::vector<int>{4, 3}));
}

// -- displays --

TEST(ElevatorTest, NumberImagesFollowTheTable) {
    ElevatorWorld w;
    // Floors 1 to 6 use the image one above their number, -1 uses 1 and -3 uses 8. Floors with no
    // image of their own, such as 7 and -4, fall back to 0.
    const std::vector<std::pair<int, int>> table = {{-3, 8}, {-2, 0}, {-1, 1}, {0, 0}, {1, 2}, {6, 7}, {7, 0}, {-4, 0}};
    for (const auto& [floor, image] : table) EXPECT_EQ(w.car->GetIndexOfNumberMat(floor), image) << "floor " << floor;

    w.car->NumberMat = std::make_shared<engine::Material>("Number");
    // Nine offsets that differ in x let the x value tell which image was chosen: 0.8 belongs to
    // image 8, the one for floor -3.
    for (int i = 0; i < 9; ++i) w.car->numberMatCordinates.emplace_back(0.1f * static_cast<float>(i), 0.5f);
    w.car->SetElevatorNumberLed(-3);
    EXPECT_FLOAT_EQ(w.car->NumberMat->getTextureOffset("_MainTex").x, 0.8f);
}

TEST(ElevatorTest, ArrowScrollsWhileMovingAndShowsNothingAfter) {
    ElevatorWorld w;
    w.car->ArrowMat = std::make_shared<engine::Material>("Arrow");
    w.car->arrowMatCordinates = {{0, 0}, {0, -1}, {0, 0}, {0, 1}};
    // The first two values turn up as the texture scale and the last two as its offset once the
    // arrow is off; a scale of zero leaves nothing of the picture to see.
    w.car->noArrowUV = engine::Vector4(0, 0, 5, 5);
    w.car->isGoingDown = false;
    w.car->StartElevatorLedMovement(nullptr);
    EXPECT_TRUE(w.car->elevatorMoving);
    w.stepSeconds(0.5f);
    EXPECT_NEAR(w.car->ArrowMat->getTextureOffset("_MainTex").y, 0.5f, 0.05f) << "half way up the upward scroll";
    w.car->elevatorMoving = false;
    // Together with the first half second this makes 1.2 s, enough for a one-second scroll that
    // had already begun to run out before the blank is checked.
    w.stepSeconds(0.7f);
    EXPECT_EQ(w.car->ArrowMat->getTextureOffset("_MainTex"), engine::Vector2(5, 5));
    EXPECT_EQ(w.car->ArrowMat->getTextureScale("_MainTex"), engine::Vector2(0, 0));
}

// -- the hidden-floor code --

TEST(ElevatorTest, ProbeKeepsMinusSignsAndMatchesTheCodeExactly) {
    ElevatorWorld w;
    EXPECT_EQ(floorCodeText({-1, 4, 6, 5}), "-1465");
    EXPECT_TRUE(w.car->CanGoToSFloor({4, 6, 5}));
    EXPECT_FALSE(w.car->CanGoToSFloor({-1, 4, 6, 5}));
    EXPECT_FALSE(w.car->CanGoToSFloor({4, 6, 5, 0}));
    EXPECT_FALSE(w.car->CanGoToSFloor({46, 5, 1}));
    // The presses 46 and 5 join to the same text as 4, 6 and 5, while 46, 5 and 1 give one digit
    // too many.
    EXPECT_TRUE(w.car->CanGoToSFloor({46, 5})) << "the text is compared, not the presses";
}

// -- the door sensor --

TEST(ElevatorTest, DoorSensorSeesOnlyWhileTheDoorsAreOpenAndNoTripHoldsTheCar) {
    ElevatorWorld w;
    engine::GameObject& someone = w.sensorWithSomeoneInTheDoorway(1.0f);
    w.tw.step(2);
    EXPECT_TRUE(w.car->canCloseDoor) << "doors shut";

    // These are the flags that a finished opening leaves behind; setting them directly saves the
    // wait for the doors.
    w.car->isElevatorDoorOpen = true;
    w.panel->isDoorOpen = true;
    w.tw.step(2);
    EXPECT_FALSE(w.car->canCloseDoor);
    w.car->isInElevatorProcess = true;
    w.tw.step(2);
    EXPECT_TRUE(w.car->canCloseDoor) << "a trip holds the car";
    w.car->isInElevatorProcess = false;
    someone.setLayer(0);
    w.tw.step(2);
    EXPECT_TRUE(w.car->canCloseDoor) << "the mask sees only its layers";
}

TEST(ElevatorTest, TracksTheLandingItPassesOnlyWithoutThePlayer) {
    ElevatorWorld w;  // landings every 4 m: S at 0, G at 4
    w.car->elevatorInAction = true;
    // At 2.5 the car is 1.5 units from G and 2.5 from S, so G is shown. At 2.0 it is exactly two
    // units from both, which no longer counts as near.
    w.car->transform().setPosition(engine::Vector3(0, 2.5f, 0));
    w.tw.step();
    EXPECT_EQ(w.car->currentFloorNumber, -1);
    w.car->transform().setPosition(engine::Vector3(0, 2.0f, 0));
    w.tw.step();
    EXPECT_EQ(w.car->currentFloorNumber, 0) << "two units from both";
    w.player().isInElevator = true;
    // Half a unit from S would show -3 if the car still tracked landings, so the unchanged 0
    // proves that tracking is off.
    w.car->transform().setPosition(engine::Vector3(0, 0.5f, 0));
    w.tw.step();
    EXPECT_EQ(w.car->currentFloorNumber, 0) << "with the player inside the trip drives the display";
}

}  // namespace
