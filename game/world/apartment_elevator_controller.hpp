// The elevators of every location, registered per level.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class AIRoomManager;
class Elevator;
class ElevatorControl;

class ApartmentElevatorController : public engine::Behaviour {
public:
    inline static engine::Ref<ApartmentElevatorController> instance;

    /// Registers a level's elevator car with its landings.
    void SetupEleControllers(const std::vector<engine::Ref<ElevatorControl>>& nControls, engine::Ref<Elevator> mainElevator,
                             engine::Ref<AIRoomManager> roomManager);

    static void describe(engine::TypeInfo<ApartmentElevatorController>&) {}
};
