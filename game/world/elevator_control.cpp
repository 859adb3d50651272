/*
 * Runs one stop of an elevator, a landing or the car's own panel: its doors, its button lights,
 * the timers that close the doors and start a trip, and bringing in a level that holds the car. A
 * stop finds its car through the registry by elevatorLocation, asks again after waits because the
 * car may be gone, and shares the queue and the busy flags through it. Slow work runs as named
 * sequences, which lets trips be stopped by name. The panel's physics step drives the automatic
 * flow from closing doors to departure.
 */
#include "game/world/elevator_control.hpp"

#include "engine/animation/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/levels/level_changer.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/apartment_elevator_controller.hpp"
#include "game/world/elevator.hpp"
#include "game/world/elevator_btn.hpp"

namespace {
// Starting, stopping and describing the trips share these two names; a mismatch would leave
// stopTrips without effect on a running trip.
constexpr const char* kWithPlayer = "goToDifferentFloorWithPlayer";
constexpr const char* kNoPlayer = "goToDifferentFloorNoPlayer";
}  // namespace

Elevator* ElevatorControl::car() const {
    const ApartmentElevatorController* registry = ApartmentElevatorController::instance.get();
    return registry != nullptr ? registry->GetElevatorForLocation(elevatorLocation).get() : nullptr;
}

// The search stays within this stop's elevatorLocation. Buttons ask for 1 to 6, and for -1, -2 and
// -3 for GFloor, BFloor and SFloor. Without a registry the result is an empty reference.
engine::Ref<ElevatorControl> ElevatorControl::landingAt(int floorNumber) const {
    const ApartmentElevatorController* registry = ApartmentElevatorController::instance.get();
    return registry != nullptr ? registry->GetElevatorController(elevatorLocation, floorNumber) : engine::Ref<ElevatorControl>();
}

// Pairs the doors that move together: for the panel, the landing where the car stands; for a
// landing, the car's panel. The result can be null, so callers test it.
ElevatorControl* ElevatorControl::otherDoor(const Elevator& car) const {
    return isElevatorControl ? car.currentFloorControl.get() : car.control.get();
}

// -- timers --

void ElevatorControl::onPhysicsStep() {
    Elevator* lift = car();
    if (lift == nullptr) return;
    // A trip holds this stop's close timer at a fixed value, so the countdown afterwards starts
    // from kAutoCloseDuringTrip and not from what was left before.
    if (lift->isInElevatorProcess) {
        timeUntilDoorAutoCloses = kAutoCloseDuringTrip;
        return;
    }
    // Landings stop here. The panel alone counts, so the automatic closing and departure of a car
    // have one clock instead of one for each landing.
    if (!isElevatorControl) return;
    const float step = engine::Time::deltaTime();
    if (timeUntilDoorAutoCloses > 0.0f) {
        timeUntilDoorAutoCloses -= step;
        if (isDoorOpen) {
            timeBeforeElevatorMoves = 0.0f;
            return;
        }
    } else if (isDoorOpen) {
        // While the sensor blocks closing, the timer stays at or below zero, so closing starts in
        // the first step that finds canCloseDoor true. moveDoors then sets the timer to
        // kAutoClose, which keeps later steps from starting the closing again.
        if (lift->canCloseDoor) CloseElevatorDoors();
        timeBeforeElevatorMoves = 0.0f;
        return;
    }
    // These conditions must hold without a break for longer than kDepartureDelay; one step with
    // open doors, a moving car or an empty queue sets the wait back to zero.
    if (!lift->isElevatorDoorOpen && !lift->elevatorMoving && !lift->floorsBtnPressed.empty()) {
        timeBeforeElevatorMoves += step;
        if (timeBeforeElevatorMoves > kDepartureDelay) {
            timeBeforeElevatorMoves = 0.0f;
            stopTrips();
            GoToFloorWhileInside(2.0f);
        }
    } else {
        timeBeforeElevatorMoves = 0.0f;
    }
}

void ElevatorControl::stopTrips() {
    stopSequence(kWithPlayer);
    stopSequence(kNoPlayer);
}

// -- doors --

void ElevatorControl::OpenElevatorDoors() { startSequence("openElevatorDoors", openElevatorDoors()); }

void ElevatorControl::CloseElevatorDoors() { startSequence("closeElevatorDoors", closeElevatorDoors()); }

engine::Sequence ElevatorControl::openElevatorDoors() { return moveDoors(true); }

engine::Sequence ElevatorControl::closeElevatorDoors() { return moveDoors(false); }

// Both doors move together: this stop's first, the other's half a second later.
engine::Sequence ElevatorControl::moveDoors(bool opening) {
    // elevatorInAction goes up before the first wait, so CallElevator and the idle test in
    // UseObject see a busy car early. This door moves after one kDoorStep; the other moves after
    // two, when isDoorOpen changes here; the car's flag and the other stop's flag follow after
    // three.
    if (Elevator* lift = car()) {
        timeUntilDoorAutoCloses = kAutoClose;
        lift->elevatorInAction = true;
    } else {
        co_return;
    }
    const auto animate = [opening](ElevatorControl& stop) {
        if (opening) stop.PlayDoorOpenAnimationAndSound();
        else stop.PlayDoorCloseAnimationAndSound();
    };
    co_await engine::seconds(kDoorStep);
    animate(*this);
    co_await engine::seconds(kDoorStep);
    Elevator* lift = car();
    if (lift == nullptr) co_return;
    if (ElevatorControl* other = otherDoor(*lift)) animate(*other);
    isDoorOpen = opening;
    co_await engine::seconds(kDoorStep);
    lift = car();
    if (lift == nullptr) co_return;
    MakeButtonsActiveAgain();
    lift->isElevatorDoorOpen = opening;
    // Opened with floors still queued, the car stays in action: the departure follows the next closing.
    if (!opening || lift->floorsBtnPressed.empty()) lift->elevatorInAction = false;
    if (ElevatorControl* other = otherDoor(*lift)) other->isDoorOpen = opening;
}

// Sound 0 belongs to opening and sound 1 to closing. A stop with too short a list moves its doors
// silently, and one without an animation still sounds.
void ElevatorControl::PlayDoorOpenAnimationAndSound() {
    if (engine::Animation* doors = elevatorDoorAnimation.get()) doors->play("ElevatorDoorsOpen");
    engine::AudioSource* sound = elevatorDoorSoundSource.get();
    if (sound != nullptr && !elevatorDoorOpenAndCloseSounds.empty()) sound->playOneShot(elevatorDoorOpenAndCloseSounds[0]);
}

void ElevatorControl::PlayDoorCloseAnimationAndSound() {
    if (engine::Animation* doors = elevatorDoorAnimation.get()) doors->play("ElevatorDoorsClose");
    engine::AudioSource* sound = elevatorDoorSoundSource.get();
    if (sound != nullptr && elevatorDoorOpenAndCloseSounds.size() > 1) sound->playOneShot(elevatorDoorOpenAndCloseSounds[1]);
}

void ElevatorControl::PlayElevatorReachedPing() {
    engine::AudioSource* sound = elevatorDoorSoundSource.get();
    if (sound != nullptr && elevatorPing) sound->playOneShot(elevatorPing);
}

// -- starting and stopping trips --

void ElevatorControl::GoToFloorWhileInside(float) {
    // A request made while a trip holds the car is dropped, not kept for later.
    const Elevator* lift = car();
    if (lift == nullptr || lift->isInElevatorProcess) return;
    startSequence(kWithPlayer, goToDifferentFloorWithPlayer());
}

void ElevatorControl::GoToFloor(engine::Ref<ElevatorControl> targetcontrol) {
    const Elevator* lift = car();
    if (lift == nullptr || lift->isInElevatorProcess) return;
    startSequence(kNoPlayer, goToDifferentFloorNoPlayer(targetcontrol));
}

void ElevatorControl::CallElevator() {
    Elevator* lift = car();
    const engine::Transform* spot = elevatorFloorPos.get();
    if (lift == nullptr || spot == nullptr) return;
    // The slightest difference in position counts as being elsewhere and asks for a trip to this
    // stop, which GoToFloor refuses while another trip holds the car.
    if (lift->transform().position() != spot->position()) {
        GoToFloor(engine::Ref<ElevatorControl>(this));
        return;
    }
    if (lift->elevatorInAction) return;
    if (lift->isElevatorDoorOpen) {
        for (const engine::Ref<ElevatorBtn>& b : btns)
            if (ElevatorBtn* button = b.get(); button != nullptr && button->lightActive >= ElevatorBtn::kLit) button->DeactivateBtn();
    } else {
        OpenElevatorDoors();
    }
}

void ElevatorControl::IntrupptAutoElevatorFlow() {
    const Elevator* lift = car();
    // Takes effect just for the landing where the car stands, and while the panel's door is shut;
    // from the panel or another landing the call changes nothing.
    if (lift == nullptr || isElevatorControl || lift->currentFloorControl.get() != this) return;
    const ElevatorControl* panel = lift->control.get();
    if (panel != nullptr && panel->isDoorOpen) return;
    stopTrips();
}

void ElevatorControl::StopElevatorForMoving() {
    // The sequences are stopped before the flags are cleared, so no trip goes on with a car marked
    // as free. With isInElevatorProcess left up, GoToFloor and GoToFloorWhileInside would refuse
    // later trips.
    stopTrips();
    if (Elevator* lift = car()) {
        lift->elevatorInAction = false;
        lift->isInElevatorProcess = false;
    }
}

// -- button lights --

void ElevatorControl::MakeButtonsActiveAgain() {
    // The car is looked up for the panel alone, so a landing puts out all its lit buttons while
    // the panel keeps those of queued floors. With 3 served and 5 still queued, floorRef 3 goes
    // out and 5 stays lit. A button already at 0 is skipped, which leaves a timed glow to its
    // CloseLightButton.
    const Elevator* lift = isElevatorControl ? car() : nullptr;
    for (const engine::Ref<ElevatorBtn>& b : btns) {
        ElevatorBtn* button = b.get();
        if (button == nullptr || button->lightActive < ElevatorBtn::kLit) continue;
        if (lift != nullptr && button->floorRef != 0 && lift->CheckIfFloorExists(button->floorRef)) continue;
        button->DeactivateBtn();
    }
}

// Sets lightActive along with the light, so a relit button also refuses presses until it is put
// out. Buttons of floors outside the queue keep their state.
void ElevatorControl::ActivateElevatorButtonLightIfInList() {
    const Elevator* lift = car();
    if (lift == nullptr) return;
    for (const engine::Ref<ElevatorBtn>& b : btns) {
        ElevatorBtn* button = b.get();
        if (button == nullptr || !lift->CheckIfFloorExists(button->floorRef)) continue;
        button->lightActive = ElevatorBtn::kLit;
        if (engine::GameObject* glow = button->light.get()) glow->setActive(true);
    }
}

// shown switches the visible lights, while idle releases the buttons; with idle false, lightActive
// keeps its value whatever the lights show.
void ElevatorControl::setAllLights(bool shown, bool idle) {
    for (const engine::Ref<ElevatorBtn>& b : btns) {
        ElevatorBtn* button = b.get();
        if (button == nullptr) continue;
        if (engine::GameObject* glow = button->light.get()) glow->setActive(shown);
        if (idle) button->lightActive = 0.0f;
    }
}

void ElevatorControl::BlinkAllButtonsAndMakeThemInActive() {
    // Raised before the sequence starts, so UseObject refuses presses from here on.
    btnsInActive = true;
    startSequence("blinkAllButtonsAndMakeThemInActive", blinkAllButtonsAndMakeThemInActive());
}

// -- bringing in a level --

void ElevatorControl::LoadLevelAndSpawnElevator(engine::Ref<ElevatorBtn> controlBtnPressed) {
    if (isInProcessOfLoadingLevel) return;
    startSequence("loadLevelAndSpawnElevator", loadLevelAndSpawnElevator(controlBtnPressed));
}

engine::Sequence ElevatorControl::loadLevelAndSpawnElevator(engine::Ref<ElevatorBtn> controlBtnPressed) {
    // Stays up until either end of the sequence; meanwhile LoadLevelAndSpawnElevator returns early
    // and a Call button at this stop starts nothing.
    isInProcessOfLoadingLevel = true;
    engine::Ref<engine::GameObject> level;
    if (LevelChanger* changer = LevelChanger::instance.get()) {
        // The apartment is spawned only when it is not loaded yet, while the school must be loaded
        // already and is just made active. Other cases leave level empty and end in the warning
        // below.
        if (elevatorLocation == ElevatorLocation::NareiApartment && changer->loadedNareiApartment.get() == nullptr) {
            changer->SpawnNareiApartment();
            co_await engine::nextFrame();
            if (LevelChanger* still = LevelChanger::instance.get()) level = still->loadedNareiApartment;
        } else if (elevatorLocation == ElevatorLocation::School && changer->loadedSchoolLevel.get() != nullptr) {
            changer->loadedSchoolLevel->setActive(true);
            co_await engine::nextFrame();
            if (LevelChanger* still = LevelChanger::instance.get()) level = still->loadedSchoolLevel;
        }
    }
    engine::GameObject* levelObject = level.get();
    AIRoomManager* rooms = levelObject != nullptr ? levelObject->getComponentInChildren<AIRoomManager>(true) : nullptr;
    Elevator* levelCar = rooms != nullptr ? rooms->elevator.get() : nullptr;
    if (levelCar == nullptr) {
        // Nothing to bring in (already spawned, never loaded, or a level without a car): the call ends here.
        engine::log::warning("ElevatorControl " + gameObject().name() + ": no level with an elevator can be brought in for " +
                             std::string(engine::enumName(elevatorLocation)));
        isInProcessOfLoadingLevel = false;
        if (ElevatorBtn* button = controlBtnPressed.get()) button->DeactivateBtn();
        co_return;
    }
    levelCar->SetElevatorFloor(engine::Ref<ElevatorControl>(this));
    if (engine::AudioSource* hum = levelCar->movingSound.get()) hum->play();
    // A reference instead of the raw pointer spans the two seconds, since the car can be destroyed
    // meanwhile.
    const engine::Ref<Elevator> carRef(levelCar);
    co_await engine::seconds(2.0f);
    if (Elevator* still = carRef.get())
        if (engine::AudioSource* hum = still->movingSound.get()) hum->stop();
    // The level goes along so that the button can find the car in it and repeat its function.
    if (ElevatorBtn* button = controlBtnPressed.get()) button->RetryBtn(level);
    isInProcessOfLoadingLevel = false;
}

void ElevatorControl::describe(engine::TypeInfo<ElevatorControl>& t) {
    t.field("floor", &ElevatorControl::floor);
    t.field("ledPanel", &ElevatorControl::ledPanel);
    t.field("btns", &ElevatorControl::btns);
    t.field("elevatorDoorAnimation", &ElevatorControl::elevatorDoorAnimation);
    t.field("elevatorDoorSoundSource", &ElevatorControl::elevatorDoorSoundSource);
    t.field("elevatorDoorOpenAndCloseSounds", &ElevatorControl::elevatorDoorOpenAndCloseSounds);
    t.field("elevatorPing", &ElevatorControl::elevatorPing);
    t.field("elevatorFloorPos", &ElevatorControl::elevatorFloorPos);
    t.field("isDoorOpen", &ElevatorControl::isDoorOpen);
    t.field("aiInteractionPoints", &ElevatorControl::aiInteractionPoints);
    t.field("aiInteractable", &ElevatorControl::aiInteractable);
    t.field("isElevatorControl", &ElevatorControl::isElevatorControl);
    t.field("elevatorLocation", &ElevatorControl::elevatorLocation);
    t.field("timeUntilDoorAutoCloses", &ElevatorControl::timeUntilDoorAutoCloses);
    t.field("timeBeforeElevatorMoves", &ElevatorControl::timeBeforeElevatorMoves);
    t.field("isInProcessOfLoadingLevel", &ElevatorControl::isInProcessOfLoadingLevel);
    t.field("btnsInActive", &ElevatorControl::btnsInActive);
    t.method("OpenElevatorDoors", &ElevatorControl::OpenElevatorDoors);
    t.method("CloseElevatorDoors", &ElevatorControl::CloseElevatorDoors);
    t.method("GoToFloorWhileInside", &ElevatorControl::GoToFloorWhileInside);
    t.method("GoToFloor", &ElevatorControl::GoToFloor);
    t.method("CallElevator", &ElevatorControl::CallElevator);
    t.method("LoadLevelAndSpawnElevator", &ElevatorControl::LoadLevelAndSpawnElevator);
    t.method("IntrupptAutoElevatorFlow", &ElevatorControl::IntrupptAutoElevatorFlow);
    t.method("StopElevatorForMoving", &ElevatorControl::StopElevatorForMoving);
    t.method("MakeButtonsActiveAgain", &ElevatorControl::MakeButtonsActiveAgain);
    t.method("ActivateElevatorButtonLightIfInList", &ElevatorControl::ActivateElevatorButtonLightIfInList);
    t.method("BlinkAllButtonsAndMakeThemInActive", &ElevatorControl::BlinkAllButtonsAndMakeThemInActive);
    t.method("PlayDoorOpenAnimationAndSound", &ElevatorControl::PlayDoorOpenAnimationAndSound);
    t.method("PlayDoorCloseAnimationAndSound", &ElevatorControl::PlayDoorCloseAnimationAndSound);
    t.method("PlayElevatorReachedPing", &ElevatorControl::PlayElevatorReachedPing);
    t.sequence("openElevatorDoors", &ElevatorControl::openElevatorDoors);
    t.sequence("closeElevatorDoors", &ElevatorControl::closeElevatorDoors);
    t.sequence(kWithPlayer, &ElevatorControl::goToDifferentFloorWithPlayer);
    t.sequence(kNoPlayer, &ElevatorControl::goToDifferentFloorNoPlayer);
    t.sequence("blinkAllButtonsAndMakeThemInActive", &ElevatorControl::blinkAllButtonsAndMakeThemInActive);
    t.sequence("loadLevelAndSpawnElevator", &ElevatorControl::loadLevelAndSpawnElevator);
}
