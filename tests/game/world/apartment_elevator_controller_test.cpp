/*
 * Checks the elevator registry: the floors passed between two stops, lookups by location, floor
 * and height, and where set-up places the car. ElevatorWorld supplies a registry, a car and
 * landings keyed by floor. The set-up tests run set-up again on that world, directly or through a
 * room manager's start, after clearing registry fields where an earlier registration would hide
 * the result. Floor 0 is not a stop here; the height lookups return it when no stop is close
 * enough.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "game/framework/game_data.hpp"
#include "game/world/ai_room_manager.hpp"
#include "elevator_fixture.hpp"

using world_test::ElevatorWorld;

namespace {

struct FloorListCase {
    std::string name;
    // The destination comes before the start, in the argument order of GetFloorListFromTo.
    int floorTo;
    int floorFrom;
    std::vector<int> passed;
};

void PrintTo(const FloorListCase& c, std::ostream* os) { *os << c.name; }

class FloorListTest : public ::testing::TestWithParam<FloorListCase> {};

TEST_P(FloorListTest, FloorsPassedInShaftOrder) {
    const FloorListCase& c = GetParam();
    ElevatorWorld w({-3, -2, -1, 1, 2, 3}, 1, ElevatorLocation::Apartment);
    EXPECT_EQ(w.registry->GetFloorListFromTo(ElevatorLocation::Apartment, c.floorTo, c.floorFrom), c.passed);
}

// Both ends are included and there is no floor 0, so -1 to 3 gives -1, 1, 2, 3. The unknown floor
// 5 counts as the first position, here -3, so from 1 the list runs down 1, -1, -2, -3.
INSTANTIATE_TEST_SUITE_P(
    ApartmentElevatorControllerTest, FloorListTest,
    ::testing::Values(FloorListCase{"UpFromG", 3, -1, {-1, 1, 2, 3}},
                      FloorListCase{"DownToS", -3, 2, {2, 1, -1, -2, -3}},
                      FloorListCase{"SameFloor", 2, 2, {2}},
                      FloorListCase{"Neighbours", -1, 1, {1, -1}},
                      FloorListCase{"MissingFloorCountsAsTheFirstPosition", 5, 1, {1, -1, -2, -3}}),
    [](const ::testing::TestParamInfo<FloorListCase>& info) { return info.param.name; });

TEST(ApartmentElevatorControllerTest, LookupsByLocationAndFloorAndADestroyedCarReadsAsAbsent) {
    ElevatorWorld w;
    EXPECT_EQ(w.registry->GetElevatorForLocation(ElevatorLocation::School).get(), w.car);
    EXPECT_EQ(w.registry->GetElevatorForLocation(ElevatorLocation::Apartment).get(), nullptr);
    EXPECT_EQ(w.registry->GetElevatorController(ElevatorLocation::School, 1).get(), w.landings.at(1));
    EXPECT_EQ(w.registry->GetElevatorController(ElevatorLocation::School, 5).get(), nullptr);
    // 7 is outside the named locations: lookups give null or an empty list, and the add below must
    // simply return.
    EXPECT_EQ(w.registry->GetElevatorController(static_cast<ElevatorLocation>(7), 1).get(), nullptr);
    EXPECT_TRUE(w.registry->GetFloorArrayBasedOnLocation(static_cast<ElevatorLocation>(7)).empty());
    w.registry->AddNewElevatorControllerToList(static_cast<ElevatorLocation>(7), w.landings.at(1));

    // Only the height counts: 9.5 is 1.5 m above the stop at 8 m, whereas 2.0 lies midway between
    // two stops and gives 0.
    EXPECT_EQ(w.registry->GetElevatorFloorNumberCloseToDestinationFloor(ElevatorLocation::School, {9, 9.5f, 9}), 1);
    EXPECT_EQ(w.registry->GetElevatorFloorNumberCloseToDestinationFloor(ElevatorLocation::School, {0, 2.0f, 0}), 0);

    engine::destroy(w.car->gameObject());
    w.tw.step();
    // After the step the registry's reference to the destroyed car reads as null, and the height
    // lookup that needs the car falls back to 0.
    EXPECT_EQ(w.registry->GetElevatorForLocation(ElevatorLocation::School).get(), nullptr);
    EXPECT_EQ(w.registry->GetFloorNumberCloseToElevator(ElevatorLocation::School), 0);
}

TEST(ApartmentElevatorControllerTest, FloorCloseToTheCarIsZeroBetweenStopsMoreThanTwoApart) {
    ElevatorWorld w;  // stops every 4 m
    // The stops around the car are at 8 and 12 m. At 10.1 the upper one is 1.9 m away and counts;
    // at 10.0 both are exactly 2 m away, which is already too far.
    w.car->transform().setPosition(engine::Vector3(0, 10.1f, 0));
    EXPECT_EQ(w.registry->GetFloorNumberCloseToElevator(ElevatorLocation::School), 2);
    w.car->transform().setPosition(engine::Vector3(0, 10.0f, 0));
    EXPECT_EQ(w.registry->GetFloorNumberCloseToElevator(ElevatorLocation::School), 0);
}

TEST(ApartmentElevatorControllerTest, TheApartmentCarNeverStartsAtTheFirstPositiveStop) {
    // The start stop is drawn at random, so many seeds are tried; a single run could miss a wrong
    // choice by luck.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        ElevatorWorld w({-3, -1, 1, 2, 3}, -1, ElevatorLocation::Apartment);
        engine::Random::initState(seed);
        // Clears the car the fixture registered, so the check below shows that set-up registers it
        // anew.
        w.registry->apartmentElevator = nullptr;
        w.registry->SetupEleControllers({}, w.car, nullptr);
        ASSERT_EQ(w.registry->apartmentElevator.get(), w.car);
        const ElevatorControl* start = w.car->currentFloorControl.get();
        ASSERT_NE(start, nullptr);
        EXPECT_TRUE(start->floor == 2 || start->floor == 3) << "seed " << seed << " started at " << start->floor;
    }
}

TEST(ApartmentElevatorControllerTest, AnApartmentWithOneUpperStopStartsThereAndSaysSo) {
    // The only positive stop is also the first one. Skipping it would leave nothing to choose
    // from, so it is used after all and a line is logged.
    ElevatorWorld w({-1, 1}, -1, ElevatorLocation::Apartment);
    w.registry->SetupEleControllers({}, w.car, nullptr);
    EXPECT_EQ(w.car->currentFloorControl.get(), w.landings.at(1));
    EXPECT_TRUE(w.tw.logContains("upper stops to start at"));
}

TEST(ApartmentElevatorControllerTest, TheSchoolSetUpRegistersTheStopsAndOpensTheToiletShaftOnNightmare) {
    ElevatorWorld w({-3, -1, 1, 2}, 1);
    // Takes back what the fixture registered and hides the car and one landing, so whatever is
    // registered or active at the end comes from the set-up under test.
    w.registry->schoolElevator = nullptr;
    w.registry->schoolEleControllers.clear();
    w.car->gameObject().setActive(false);
    w.landings.at(-1)->gameObject().setActive(false);
    GameData& data = w.tw.create("GameData").addComponent<GameData>();
    data.difficultyChosen = DifficultyChosen::Nightmare;
    GameData::instance = &data;

    AIRoomManager& rooms = w.tw.create("RoomManager").addComponent<AIRoomManager>();
    engine::GameObject& wall = w.tw.create("ToiletWall");
    rooms.toiletElevatorWalls = {engine::Ref<engine::GameObject>(&wall)};
    // Landing -1 is entry 0 and so pairs with the wall at entry 0; opening that point shows the
    // landing and removes the wall.
    rooms.hiddenElevatorPoints = {engine::Ref<ElevatorControl>(w.landings.at(-1))};
    rooms.elevator = w.car;
    for (int f : {-3, -1, 1, 2}) rooms.elevatorControllers.emplace_back(w.landings.at(f));
    // The room manager's start runs in this step and hands its car and landings to the registry,
    // so its fields have to be filled before it.
    w.tw.step();

    EXPECT_EQ(w.registry->GetElevatorForLocation(ElevatorLocation::School).get(), w.car);
    EXPECT_EQ(w.registry->schoolEleControllers.size(), 4u);
    EXPECT_TRUE(w.car->gameObject().activeSelf());
    EXPECT_TRUE(w.landings.at(-1)->gameObject().activeSelf());
    EXPECT_FALSE(wall.activeSelf());
}

}  // namespace
