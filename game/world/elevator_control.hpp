// One elevator stop, a floor's landing or the panel inside the car: its doors, timers, trips and buttons' lights.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "game/framework/shared_types.hpp"

namespace engine {
class Animation;
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine
class AIInteractibleObject;
class Elevator;
class ElevatorBtn;
class ElevatorLedPanel;

class ElevatorControl : public engine::Behaviour {
public:
    /// 1 to 6, G -1, B -2, S -3; 0 for the car's own panel.
    int floor = 0;
    engine::Ref<ElevatorLedPanel> ledPanel;
    std::vector<engine::Ref<ElevatorBtn>> btns;
    /// Plays "ElevatorDoorsOpen" and "ElevatorDoorsClose".
    engine::Ref<engine::Animation> elevatorDoorAnimation;
    engine::Ref<engine::AudioSource> elevatorDoorSoundSource;
    /// [0] the doors opening, [1] closing.
    std::vector<std::shared_ptr<engine::AudioClip>> elevatorDoorOpenAndCloseSounds;
    std::shared_ptr<engine::AudioClip> elevatorPing;
    /// Where the car stands at this stop (position and rotation).
    engine::Ref<engine::Transform> elevatorFloorPos;
    bool isDoorOpen = false;
    /// Where characters stand to use the stop: first at the call buttons, second inside the car.
    std::vector<engine::Ref<engine::Transform>> aiInteractionPoints;
    engine::Ref<AIInteractibleObject> aiInteractable;
    /// Set on the car's own panel only.
    bool isElevatorControl = false;
    ElevatorLocation elevatorLocation = ElevatorLocation::Apartment;
    /// Seconds left before open doors close; counted on the car's panel only.
    float timeUntilDoorAutoCloses = 0.0f;
    /// Seconds the car has waited, doors shut, with a floor queued.
    float timeBeforeElevatorMoves = 0.0f;
    /// A missing level is being brought in for this stop.
    bool isInProcessOfLoadingLevel = false;
    /// The buttons ignore presses (the panel blinks on the way to S).
    bool btnsInActive = false;

    /// Seconds: doors move in three steps of this.
    static constexpr float kDoorStep = 0.5f;
    /// Seconds open doors wait before closing by themselves; held at kAutoCloseDuringTrip while a trip runs.
    static constexpr float kAutoClose = 10.0f;
    static constexpr float kAutoCloseDuringTrip = 5.0f;
    /// Seconds the car waits with its doors shut before it serves the queue.
    static constexpr float kDepartureDelay = 1.5f;

    void onPhysicsStep() override;

    void OpenElevatorDoors();
    void CloseElevatorDoors();
    /// Starts the trip with the player unless a trip holds the car; `timebefore` is not used.
    void GoToFloorWhileInside(float timebefore);
    /// Starts the trip without the player to `targetcontrol` unless a trip holds the car.
    void GoToFloor(engine::Ref<ElevatorControl> targetcontrol);
    /// Brings the car here, or opens it here when it already stands here idle.
    void CallElevator();
    void LoadLevelAndSpawnElevator(engine::Ref<ElevatorBtn> controlBtnPressed);
    void IntrupptAutoElevatorFlow();
    void StopElevatorForMoving();
    /// Puts out lit buttons; the car's panel keeps the floor buttons of still-queued floors.
    void MakeButtonsActiveAgain();
    void ActivateElevatorButtonLightIfInList();
    void BlinkAllButtonsAndMakeThemInActive();
    void PlayDoorOpenAnimationAndSound();
    void PlayDoorCloseAnimationAndSound();
    void PlayElevatorReachedPing();

    /// The car of this stop's location, or null while the location has none.
    Elevator* car() const;
    /// The registered stop of this stop's location with that floor number, or none.
    engine::Ref<ElevatorControl> landingAt(int floorNumber) const;

    static void describe(engine::TypeInfo<ElevatorControl>& t);

private:
    /// The car's panel's other door is the landing the car stands at; a landing's is the car's panel.
    ElevatorControl* otherDoor(const Elevator& car) const;
    engine::Sequence openElevatorDoors();
    engine::Sequence closeElevatorDoors();
    engine::Sequence moveDoors(bool opening);
    /// The first steps of both trips: the car is held, then the landing it stands at shuts if open.
    engine::Sequence holdCarAndShutLanding();
    engine::Sequence goToDifferentFloorWithPlayer();
    engine::Sequence goToDifferentFloorNoPlayer(engine::Ref<ElevatorControl> targetFloor);
    engine::Sequence blinkAllButtonsAndMakeThemInActive();
    engine::Sequence loadLevelAndSpawnElevator(engine::Ref<ElevatorBtn> controlBtnPressed);
    void stopTrips();
    /// The level colours for a trip with the player from the car's landing to `target`.
    void morphLevelFor(const Elevator& car, const ElevatorControl& target) const;
    /// The end of a trip: the car stands at `target`, which opens.
    void arriveAt(Elevator& car, engine::Ref<ElevatorControl> target);
    void setAllLights(bool shown, bool idle);
};
