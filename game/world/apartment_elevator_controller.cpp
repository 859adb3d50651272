/*
 * Holds, for three locations, the elevator car, its stops and its floor order, and answers which
 * stop or floor a position belongs to. A level's room registry brings its car and stops through
 * `SetupEleControllers`, which files them under the location on the car's own panel and then
 * prepares the school shaft or places the apartment car. The lookups read those same lists, so
 * they find a level's stops only once it has registered them. An unknown location gives an empty
 * result, and the floor searches use 0 for "none".
 */
#include "game/world/apartment_elevator_controller.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/elevator.hpp"
#include "game/world/elevator_btn.hpp"
#include "game/world/elevator_control.hpp"

// Room registries look this up in their own first frame, so it has to be set before they can
// register an elevator.
void ApartmentElevatorController::onFirstFrame() { instance = this; }

// -- lookups --

std::vector<engine::Ref<ElevatorControl>>* ApartmentElevatorController::stopsOf(ElevatorLocation location) {
    // `std::as_const` selects the const overload; without it this would call itself forever.
    // Casting the const away again is valid because this object is not const here, and it lets
    // callers append to the member list itself.
    return const_cast<std::vector<engine::Ref<ElevatorControl>>*>(std::as_const(*this).stopsOf(location));
}

// The pointer leads into this object, so it is good only as long as the controller lives. It is
// null for a value outside the three locations, which is why callers test it.
const std::vector<engine::Ref<ElevatorControl>>* ApartmentElevatorController::stopsOf(ElevatorLocation location) const {
    switch (location) {
        case ElevatorLocation::School: return &schoolEleControllers;
        case ElevatorLocation::Apartment: return &eleControllers;
        case ElevatorLocation::NareiApartment: return &nareiEleControllers;
    }
    return nullptr;
}

// The reference is also empty for a valid location whose car has been neither set in the scene nor
// registered yet.
engine::Ref<Elevator> ApartmentElevatorController::GetElevatorForLocation(ElevatorLocation location) const {
    switch (location) {
        case ElevatorLocation::School: return schoolElevator;
        case ElevatorLocation::Apartment: return apartmentElevator;
        case ElevatorLocation::NareiApartment: return nareiElevator;
    }
    return {};
}

// The first stop with that floor in list order wins, so a stop appended later for the same floor
// is not reached.
engine::Ref<ElevatorControl> ApartmentElevatorController::GetElevatorController(ElevatorLocation location, int floor) const {
    const std::vector<engine::Ref<ElevatorControl>>* stops = stopsOf(location);
    if (stops == nullptr) return {};
    for (const engine::Ref<ElevatorControl>& stop : *stops)
        if (const ElevatorControl* s = stop.get(); s != nullptr && s->floor == floor) return stop;
    return {};
}

// Returns a copy, so a caller may change it without touching the stored order.
std::vector<int> ApartmentElevatorController::GetFloorArrayBasedOnLocation(ElevatorLocation location) const {
    switch (location) {
        case ElevatorLocation::School: return schoolFloors;
        case ElevatorLocation::Apartment: return apartmentFloors;
        case ElevatorLocation::NareiApartment: return nareiFloors;
    }
    return {};
}

// The destination comes before the origin in the parameters. Direction follows positions in the
// floor list, not the floor numbers, and both ends are included. With {1, 2, 3, 4}, going from 4
// to 2 gives start 3 and end 1, hence {4, 3, 2}; equal floors give that one floor.
std::vector<int> ApartmentElevatorController::GetFloorListFromTo(ElevatorLocation location, int floorTo, int floorFrom) const {
    const std::vector<int> floors = GetFloorArrayBasedOnLocation(location);
    if (floors.empty()) {
        engine::log::warning("ApartmentElevatorController: " + std::string(engine::enumName(location)) + " has no floor order");
        return {};
    }
    // A floor that is not in the list keeps index 0 and so counts as the first entry; one listed
    // twice takes its last position.
    std::size_t start = 0;
    std::size_t end = 0;
    for (std::size_t i = 0; i < floors.size(); ++i) {
        if (floors[i] == floorFrom) start = i;
        if (floors[i] == floorTo) end = i;
    }
    std::vector<int> passed;
    if (start < end) {
        for (std::size_t i = start; i <= end; ++i) passed.push_back(floors[i]);
    } else {
        // The comparison uses `i` before the decrement, so the body sees `start` down to `end`.
        // When `end` is 0 the loop stops after index 0 instead of running on with a wrapped
        // unsigned value.
        for (std::size_t i = start + 1; i-- > end;) passed.push_back(floors[i]);
    }
    return passed;
}

// Uses the full 3D distance from the car and returns the first stop within `kNearStop`, which need
// not be the nearest one if two are in range.
int ApartmentElevatorController::GetFloorNumberCloseToElevator(ElevatorLocation location) const {
    const Elevator* car = GetElevatorForLocation(location).get();
    const std::vector<engine::Ref<ElevatorControl>>* stops = stopsOf(location);
    if (car == nullptr || stops == nullptr) return 0;
    const engine::Vector3 at = car->transform().position();
    for (const engine::Ref<ElevatorControl>& stop : *stops) {
        const ElevatorControl* s = stop.get();
        const engine::Transform* spot = s != nullptr ? s->elevatorFloorPos.get() : nullptr;
        // Floor 0 is skipped because 0 is the answer for "no stop near".
        if (spot != nullptr && s->floor != 0 && engine::Vector3::distance(spot->position(), at) < kNearStop) return s->floor;
    }
    return 0;
}

// Compares height alone, so `destFloor` may be anywhere on the storey, however far from the shaft.
// The car plays no part.
int ApartmentElevatorController::GetElevatorFloorNumberCloseToDestinationFloor(ElevatorLocation location,
                                                                               engine::Vector3 destFloor) const {
    const std::vector<engine::Ref<ElevatorControl>>* stops = stopsOf(location);
    if (stops == nullptr) return 0;
    for (const engine::Ref<ElevatorControl>& stop : *stops) {
        const ElevatorControl* s = stop.get();
        const engine::Transform* spot = s != nullptr ? s->elevatorFloorPos.get() : nullptr;
        if (spot != nullptr && s->floor != 0 && std::fabs(spot->position().y - destFloor.y) < kNearStop) return s->floor;
    }
    return 0;
}

// -- registration --

void ApartmentElevatorController::AddNewElevatorControllerToList(ElevatorLocation location, engine::Ref<ElevatorControl> control) {
    // Appends without looking for duplicates; an unknown location is ignored.
    if (std::vector<engine::Ref<ElevatorControl>>* stops = stopsOf(location)) stops->push_back(control);
}

void ApartmentElevatorController::SetupEleControllers(const std::vector<engine::Ref<ElevatorControl>>& nControls,
                                                      engine::Ref<Elevator> mainElevator,
                                                      engine::Ref<AIRoomManager> roomManager) {
    Elevator* car = mainElevator.get();
    // The car's own panel decides the location, so a car without one is refused before anything is
    // stored.
    const ElevatorControl* panel = car != nullptr ? car->control.get() : nullptr;
    if (panel == nullptr) {
        engine::log::warning("ApartmentElevatorController: an elevator without its own panel cannot be registered");
        return;
    }
    const ElevatorLocation location = panel->elevatorLocation;
    std::vector<engine::Ref<ElevatorControl>>* stops = stopsOf(location);
    if (stops == nullptr) return;
    // Must come before the switch, because `placeApartmentCar` draws from `eleControllers` and
    // needs the new stops in it. Registering the same stops twice lists them twice.
    stops->insert(stops->end(), nControls.begin(), nControls.end());
    switch (location) {
        case ElevatorLocation::School:
            schoolElevator = mainElevator;
            if (AIRoomManager* rooms = roomManager.get()) {
                showSchoolShaft(*rooms, *car);
            } else {
                engine::log::warning("ApartmentElevatorController: the school's elevator came without its room registry");
            }
            break;
        case ElevatorLocation::NareiApartment: nareiElevator = mainElevator; break;
        case ElevatorLocation::Apartment:
            apartmentElevator = mainElevator;
            placeApartmentCar(*car);
            break;
    }
}

// Shows landing 0 and hides its wall, leaving the close trigger as it is. Each piece is handled by
// itself, so a missing landing or wall is logged and the car still appears.
void ApartmentElevatorController::showSchoolShaft(AIRoomManager& roomManager, Elevator& car) {
    if (ElevatorControl* hidden = !roomManager.hiddenElevatorPoints.empty() ? roomManager.hiddenElevatorPoints[0].get() : nullptr) {
        hidden->gameObject().setActive(true);
    } else {
        engine::log::warning("ApartmentElevatorController: the school has no hidden elevator landing to show");
    }
    if (engine::GameObject* wall = !roomManager.toiletElevatorWalls.empty() ? roomManager.toiletElevatorWalls[0].get() : nullptr) {
        wall->setActive(false);
    } else {
        engine::log::warning("ApartmentElevatorController: the school has no toilet wall to open");
    }
    // The registry's own elevator has priority; the registered car is the fallback when that
    // reference is empty.
    if (Elevator* levelCar = roomManager.elevator.get()) levelCar->gameObject().setActive(true);
    else car.gameObject().setActive(true);
}

// The car never starts at the first positive stop; with fewer than two there is nothing to draw from.
void ApartmentElevatorController::placeApartmentCar(Elevator& car) {
    std::vector<engine::Ref<ElevatorControl>> upper;
    // Ground and basement stops, at 0 or below, are left out. "First" means first in list order,
    // whatever its floor number.
    for (const engine::Ref<ElevatorControl>& stop : eleControllers)
        if (const ElevatorControl* s = stop.get(); s != nullptr && s->floor > 0) upper.push_back(stop);
    if (upper.size() < 2) {
        engine::log::warning("ApartmentElevatorController: the apartment elevator has " + std::to_string(upper.size()) +
                             " upper stops to start at; it needs two");
        // A lone upper stop is still used, so the car stands at a real stop; with none it stays
        // where it is.
        if (upper.size() == 1) car.SetElevatorFloor(upper[0]);
        return;
    }
    // Starting the range at 1 is what skips the first upper stop. For floors {0, 2, 3, 4}, `upper`
    // is {2, 3, 4}, the draw is 1 or 2, and the car starts at 3 or 4.
    const int index = engine::Random::range(1, static_cast<int>(upper.size()));
    car.SetElevatorFloor(upper[static_cast<std::size_t>(index)]);
}

// -- sparks --

void ApartmentElevatorController::SparkAtBtnPosition(engine::Ref<ElevatorBtn> btn) {
    const ElevatorBtn* button = btn.get();
    if (button == nullptr) return;
    const engine::Vector3 at = button->transform().position();
    // Only the first two sounds take part, however many are listed. An empty list skips the draw,
    // and an empty slot makes no sound, but the spark effect still appears in both cases.
    const std::size_t choices = std::min<std::size_t>(sparkSounds.size(), 2);
    if (choices > 0) {
        const std::size_t pick = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(choices)));
        if (sparkSounds[pick]) engine::AudioSource::playClipAtPoint(sparkSounds[pick], at, 1.0f);
    }
    if (const engine::GameObject* spark = sparkPrefab.get()) engine::instantiate(*spark, at, engine::Quaternion::identity());
}

// `SetupEleControllers` and `GetFloorListFromTo` are not registered by name, so they are reached
// by direct calls.
void ApartmentElevatorController::describe(engine::TypeInfo<ApartmentElevatorController>& t) {
    using A = ApartmentElevatorController;
    t.field("apartmentElevator", &A::apartmentElevator);
    t.field("schoolElevator", &A::schoolElevator);
    t.field("nareiElevator", &A::nareiElevator);
    t.field("eleControllers", &A::eleControllers);
    t.field("schoolEleControllers", &A::schoolEleControllers);
    t.field("nareiEleControllers", &A::nareiEleControllers);
    t.field("apartmentFloors", &A::apartmentFloors);
    t.field("schoolFloors", &A::schoolFloors);
    t.field("nareiFloors", &A::nareiFloors);
    t.field("sparkPrefab", &A::sparkPrefab);
    t.field("sparkSounds", &A::sparkSounds);
    t.field("numberRequiredToGoForest", &A::numberRequiredToGoForest);
    t.method("GetElevatorForLocation", &A::GetElevatorForLocation);
    t.method("GetElevatorController", &A::GetElevatorController);
    t.method("GetFloorArrayBasedOnLocation", &A::GetFloorArrayBasedOnLocation);
    t.method("GetFloorNumberCloseToElevator", &A::GetFloorNumberCloseToElevator);
    t.method("GetElevatorFloorNumberCloseToDestinationFloor", &A::GetElevatorFloorNumberCloseToDestinationFloor);
    t.method("AddNewElevatorControllerToList", &A::AddNewElevatorControllerToList);
    t.method("SparkAtBtnPosition", &A::SparkAtBtnPosition);
}
