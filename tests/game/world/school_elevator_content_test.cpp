// The default content's school elevator, loaded as the runner loads it on the school's own difficulty (Normal):
// the toilet's shaft stays shut, and its car, landings and buttons are wired for the night it opens.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/apartment_elevator_controller.hpp"
#include "game/world/elevator.hpp"
#include "game/world/elevator_btn.hpp"
#include "game/world/elevator_control.hpp"
#include "tests/game/framework/save_test_support.hpp"
#include "tests/game/world/default_school.hpp"

namespace {

// Checks the school's elevator as content: that it is present and fully wired, yet closed to the
// player on Normal. SetUp loads the school and fetches two registries, one that holds the rooms
// with the elevator's parts and one that looks elevators up by location. The first test compares
// what the two report while the shaft is shut. The second follows the references from landings to
// buttons and from the car to its panel, which can be read although the car is inactive.
struct SchoolElevatorContentTest : ::testing::Test {
    save_test::Sandbox sandbox;
    engine::testing::TestWorld tw;
    AIRoomManager* rooms = nullptr;
    ApartmentElevatorController* registry = nullptr;

    void SetUp() override {
        ASSERT_TRUE(school_test::loadDefaultSchool(tw));
        rooms = AIRoomManager::instance.get();
        registry = ApartmentElevatorController::instance.get();
        ASSERT_NE(rooms, nullptr);
        ASSERT_NE(registry, nullptr) << "the registry starts before the room registry asks for it";
    }
};

TEST_F(SchoolElevatorContentTest, TheShaftStaysShutOffNightmare) {
    // The lookup finds nothing although the car exists in the level, so the tests reach the car
    // through the room registry instead.
    EXPECT_EQ(registry->GetElevatorForLocation(ElevatorLocation::School).get(), nullptr);
    ASSERT_EQ(rooms->toiletElevatorWalls.size(), 1u);
    EXPECT_TRUE(rooms->toiletElevatorWalls[0]->activeSelf());
    ASSERT_EQ(rooms->hiddenElevatorPoints.size(), 1u);
    // The landing behind the wall is inactive as long as the wall is active.
    EXPECT_FALSE(rooms->hiddenElevatorPoints[0]->gameObject().activeSelf());
    ASSERT_EQ(rooms->hiddenCloseTriggers.size(), 1u);
    EXPECT_NE(rooms->hiddenCloseTriggers[0]->getComponent<ElevatorCloseTrigger>(), nullptr);
    ASSERT_NE(rooms->elevator.get(), nullptr);
    EXPECT_FALSE(rooms->elevator->gameObject().activeSelf());
}

TEST_F(SchoolElevatorContentTest, LandingsFollowTheShaftAndTheCarsPanelHasEveryButton) {
    // Lowest floor first, with no landing at -2 even though the car's panel has a button for it.
    EXPECT_EQ(registry->schoolFloors, (std::vector<int>{-3, -1, 1, 2}));
    EXPECT_EQ(rooms->hiddenElevatorPoints[0]->floor, -1) << "G hides behind the toilet's wall";
    std::vector<int> floors;
    for (const engine::Ref<ElevatorControl>& l : rooms->elevatorControllers) {
        ASSERT_NE(l.get(), nullptr);
        floors.push_back(l->floor);
        EXPECT_EQ(l->elevatorLocation, ElevatorLocation::School);
        ASSERT_NE(l->elevatorFloorPos.get(), nullptr);
        ASSERT_EQ(l->btns.size(), 1u);
        EXPECT_EQ(l->btns[0]->function, ElevatorFunction::Call);
        // Each call button must point back to its own landing, or a press would be credited to
        // another floor.
        EXPECT_EQ(l->btns[0]->control.get(), l.get());
    }
    // Comparing whole vectors checks number and order together, so landings must be listed in the
    // order of schoolFloors.
    EXPECT_EQ(floors, registry->schoolFloors);

    const Elevator& car = *rooms->elevator;
    ASSERT_NE(car.control.get(), nullptr);
    const ElevatorControl& panel = *car.control;
    EXPECT_TRUE(panel.isElevatorControl);
    EXPECT_EQ(panel.elevatorLocation, ElevatorLocation::School);
    EXPECT_EQ(car.currentFloorControl->floor, car.elevatorCurrentFloor);
    EXPECT_EQ(car.numberMatCordinates.size(), 9u);
    EXPECT_EQ(car.arrowMatCordinates.size(), 4u);
    std::set<ElevatorFunction> functions;
    for (const engine::Ref<ElevatorBtn>& b : panel.btns) {
        ASSERT_NE(b.get(), nullptr);
        SCOPED_TRACE(b->gameObject().name());
        functions.insert(b->function);
        EXPECT_EQ(b->control.get(), &panel);
        // For floors 1 to 6 the enum value is the floor itself, so the button with value 2 must
        // refer to floor 2. The three lettered floors are picked out first with their negative
        // numbers, and Open and Close fall through to 0.
        const int f = static_cast<int>(b->function);
        const int expected = b->function == ElevatorFunction::GFloor   ? -1
                             : b->function == ElevatorFunction::BFloor ? -2
                             : b->function == ElevatorFunction::SFloor ? -3
                             : (f >= 1 && f <= 6)                      ? f
                                                                       : 0;
        EXPECT_EQ(b->floorRef, expected);
        EXPECT_NE(b->light.get(), nullptr);
    }
    // Six numbered floors, three lettered ones, Open and Close make 11; the set ignores repeats,
    // so a doubled button cannot hide a missing one.
    EXPECT_EQ(functions.size(), 11u) << "every floor, Open and Close";
}

}  // namespace
