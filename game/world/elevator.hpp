// An elevator car: its queue of floors in serving order, its floor and arrow displays, its door sensor.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"
#include "engine/render/material.hpp"

namespace engine {
class AudioSource;
}
class AIInteractibleObject;
class ElevatorControl;
class PlayerController;

/// The serving order of a queue: indices into the queued floors, and the direction afterwards.
struct FloorQueueOrder {
    std::vector<std::size_t> order;
    bool goingDown = true;
};

/// Orders queued floors for a car standing at `carFloor`: the floors on the side it is heading to,
/// nearest first, then those on the other side, nearest first; a floor equal to the car's drops out.
/// When nothing lies on the side it is heading to, only the direction turns and the order stays whole.
FloorQueueOrder sortFloorQueue(const std::vector<int>& floors, int carFloor, bool goingDown);

/// The floor code as the buttons' probe writes it: each number in decimal, minus signs kept, no separators.
std::string floorCodeText(const std::vector<int>& numbers);

class Elevator : public engine::Behaviour {
public:
    /// Floor number of the landing where the car last arrived.
    int elevatorCurrentFloor = 2;
    /// The car's own panel (floor 0); its location is the car's.
    engine::Ref<ElevatorControl> control;
    /// The hum while the car travels.
    engine::Ref<engine::AudioSource> movingSound;
    /// Doors moving or a trip running.
    bool elevatorInAction = false;
    /// The car's doors are fully open.
    bool isElevatorDoorOpen = false;
    /// The direction the queue is served in.
    bool isGoingDown = true;
    /// The landing at which the car stands.
    engine::Ref<ElevatorControl> currentFloorControl;
    std::shared_ptr<engine::Material> ArrowMat;
    std::shared_ptr<engine::Material> NumberMat;
    /// Texture offset of each number image, by the index of GetIndexOfNumberMat.
    std::vector<engine::Vector2> numberMatCordinates;
    /// [0] and [1]: start and end of the downward scroll; [2] and [3] of the upward one.
    std::vector<engine::Vector2> arrowMatCordinates;
    /// x, y: texture scale and z, w: texture offset that show no arrow.
    engine::Vector4 noArrowUV;
    bool isPlayerInside = false;
    engine::Ref<AIInteractibleObject> aiInteractable;
    engine::Ref<PlayerController> player;
    /// The queue: landings still to be served, in serving order.
    std::vector<engine::Ref<ElevatorControl>> floorsBtnPressed;
    /// Floor numbers in the order their buttons were pressed; the hidden-floor code is read from it.
    std::vector<int> floorsBtnPressedInOrder;
    engine::Ref<engine::Transform> npcLookAt;
    /// The landing the car is passing while it travels without the player; 0 between landings.
    int currentFloorNumber = 0;
    engine::Ref<engine::Transform> doorSensor;
    engine::Ref<engine::Transform> doorSensorDir;
    int doorSensorMask = 0;
    /// False while the door sensor sees something.
    bool canCloseDoor = true;
    /// A trip holds the car.
    bool isInElevatorProcess = false;
    /// The car travels; the arrow scrolls meanwhile.
    bool elevatorMoving = false;

    /// Metres.
    static constexpr float kDoorSensorLength = 2.5f;

    void onFirstFrame() override;
    void onPhysicsStep() override;

    /// Requests a landing; true when it was queued. A missing landing only records `floorBtnPressed`.
    bool AddToQue(engine::Ref<ElevatorControl> eleFloor, int floorBtnPressed);
    /// Drops a served landing and the first record of its floor, then sorts again.
    void RemoveFromQue(engine::Ref<ElevatorControl> eleFloor);
    void SortQue();
    /// A queued landing has that floor number.
    bool CheckIfFloorExists(int floorN) const;
    bool IfFloorNumContainedInQue(int num) const;
    bool IfElevatorCurrentFloorExistsInTab() const;
    /// The probe's code text equals the registry's hidden-floor code.
    bool CanGoToSFloor(const std::vector<int>& numberPressed) const;
    /// Places the car at the landing's floor position and shows its number.
    void SetElevatorFloor(engine::Ref<ElevatorControl> elevControl);
    void SetElevatorNumberLed(int nfloor);
    int GetIndexOfNumberMat(int num) const;
    void StartElevatorLedMovement(engine::Ref<ElevatorControl> toControl);
    /// A ray of kDoorSensorLength from `From` toward `To`; true on a hit.
    bool RayCastToAndFromShort(engine::Vector3 From, engine::Vector3 To, int mask) const;

    /// The floor of the landing where the car stands; elevatorCurrentFloor without one.
    int carFloor() const;

    static void describe(engine::TypeInfo<Elevator>& t);

private:
    engine::Sequence startElevatorLedMovement(engine::Ref<ElevatorControl> toControl);
    void trackFloorWithoutPlayer();
    void senseDoorway();
};
