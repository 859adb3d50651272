// The elevators of every location: the car, the stops and the shaft's floor order of each, and the hidden-floor code.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"
#include "game/framework/shared_types.hpp"

namespace engine {
class AudioClip;
}
class AIRoomManager;
class Elevator;
class ElevatorBtn;
class ElevatorControl;

class ApartmentElevatorController : public engine::Behaviour {
public:
    /// The one registry; set at start.
    inline static engine::Ref<ApartmentElevatorController> instance;

    /// Metres: a stop this close to the car (or to a height) is the one it stands at.
    static constexpr float kNearStop = 2.0f;

    engine::Ref<Elevator> apartmentElevator;
    engine::Ref<Elevator> schoolElevator;
    engine::Ref<Elevator> nareiElevator;
    /// Stops of the apartment block, the school and the antagonist's apartment.
    std::vector<engine::Ref<ElevatorControl>> eleControllers;
    std::vector<engine::Ref<ElevatorControl>> schoolEleControllers;
    std::vector<engine::Ref<ElevatorControl>> nareiEleControllers;
    /// Floor numbers of each location in shaft order.
    std::vector<int> apartmentFloors;
    std::vector<int> schoolFloors;
    std::vector<int> nareiFloors;
    engine::Ref<engine::GameObject> sparkPrefab;
    /// The first two are used.
    std::vector<std::shared_ptr<engine::AudioClip>> sparkSounds;
    /// The hidden-floor code: decimal digits compared with the buttons pressed.
    std::string numberRequiredToGoForest = "465";

    void onFirstFrame() override;

    /// The location's car; empty when none was registered or it has been destroyed.
    engine::Ref<Elevator> GetElevatorForLocation(ElevatorLocation location) const;
    /// The first registered stop of the location with that floor number, or empty.
    engine::Ref<ElevatorControl> GetElevatorController(ElevatorLocation location, int floor) const;
    std::vector<int> GetFloorArrayBasedOnLocation(ElevatorLocation location) const;
    /// The floors from `floorFrom` to `floorTo` in shaft order, both included; a floor missing from the
    /// location's array counts as its first position.
    std::vector<int> GetFloorListFromTo(ElevatorLocation location, int floorTo, int floorFrom) const;
    /// The floor of the first stop whose floor position lies within kNearStop of the car; 0 when none.
    int GetFloorNumberCloseToElevator(ElevatorLocation location) const;
    /// The floor of the first stop whose floor position's height lies within kNearStop of `destFloor`'s; 0 when none.
    int GetElevatorFloorNumberCloseToDestinationFloor(ElevatorLocation location, engine::Vector3 destFloor) const;
    void AddNewElevatorControllerToList(ElevatorLocation location, engine::Ref<ElevatorControl> control);
    /// Registers a level's car and stops, by the location of the car's panel.
    void SetupEleControllers(const std::vector<engine::Ref<ElevatorControl>>& nControls, engine::Ref<Elevator> mainElevator,
                             engine::Ref<AIRoomManager> roomManager);
    void SparkAtBtnPosition(engine::Ref<ElevatorBtn> btn);

    static void describe(engine::TypeInfo<ApartmentElevatorController>& t);

private:
    /// The location's list of stops; null for a value outside the three locations.
    std::vector<engine::Ref<ElevatorControl>>* stopsOf(ElevatorLocation location);
    const std::vector<engine::Ref<ElevatorControl>>* stopsOf(ElevatorLocation location) const;
    void showSchoolShaft(AIRoomManager& roomManager, Elevator& car);
    void placeApartmentCar(Elevator& car);
};
