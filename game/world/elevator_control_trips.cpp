// The car's trips: floor by floor with the player inside, a smooth move without him, and the blinking panel.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/character_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/apartment_morpher.hpp"
#include "game/levels/level_color_settings.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/apartment_elevator_controller.hpp"
#include "game/world/elevator.hpp"
#include "game/world/elevator_btn.hpp"
#include "game/world/elevator_control.hpp"

namespace {

// Used in three ways: as the only queued floor it picks the faster count, the raised pitch and the
// blinking panel, and as either end of a trip with the player it picks the colour change.
constexpr int kHiddenFloor = -3;
/// Seconds per floor passed; to the hidden floor alone the count runs faster.
constexpr float kHop = 3.0f;
// A list of four floors has three hops, so it takes 9 s at kHop and 3 s at this rate.
constexpr float kHopToHiddenFloor = 1.0f;
/// Seconds more when the trip passes fewer than three floors.
constexpr float kShortTripWait = 4.0f;
// Applied to the moving sound for that trip only; the arrival sets the pitch back to 1.
constexpr float kHiddenFloorPitch = 1.2f;
/// Units per second of the car moving without the player.
constexpr float kSpeedWithoutPlayer = 1.0f;
// Closer than this, the car is put exactly on the landing and the move ends.
constexpr float kArrivedWithin = 0.01f;
/// Seconds a trip waits for the doors of the landing it leaves to close.
constexpr float kWaitForDoors = 3.5f;

// The car's own player link wins and the game manager's player is the fallback. The result may be
// null, and it does not tell whether he is in the car.
PlayerController* riderOf(const Elevator& car) {
    if (PlayerController* pc = car.player.get()) return pc;
    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    return hub != nullptr ? hub->playerController.get() : nullptr;
}

// Reads the player's own flag; with no player to be found the answer is false, so the trip without
// him is taken.
bool playerInside(const Elevator& car) {
    const PlayerController* pc = riderOf(car);
    return pc != nullptr && pc->isInElevator;
}

// The fallback is the car's present position, so a landing without a spot still gets a complete
// trip: the car stays put, but the doors open and the queue is served.
engine::Vector3 floorPositionOf(const ElevatorControl& landing, const Elevator& car) {
    const engine::Transform* spot = landing.elevatorFloorPos.get();
    if (spot != nullptr) return spot->position();
    engine::log::warning("ElevatorControl " + landing.gameObject().name() + ": no floor position; the car stays where it is");
    return car.transform().position();
}

}  // namespace

// -- the trip with the player --

engine::Sequence ElevatorControl::holdCarAndShutLanding() {
    Elevator* lift = car();
    if (lift == nullptr) co_return;
    // Both flags are set before the first wait, so a request that comes during the waits finds the
    // car already held.
    lift->isInElevatorProcess = true;
    lift->elevatorInAction = true;
    co_await engine::seconds(kDoorStep);
    // The car is looked up again after each wait, since it may have gone while the sequence was
    // suspended.
    if ((lift = car()) == nullptr) co_return;
    // The long wait is spent only on an open landing: leaving takes 0.5 s with the doors shut and
    // 4 s with them open. The three door steps of 0.5 s fit well inside it.
    if (ElevatorControl* standing = lift->currentFloorControl.get(); standing != nullptr && standing->isDoorOpen) {
        standing->CloseElevatorDoors();
        co_await engine::seconds(kWaitForDoors);
    }
}

// Holds the car, picks the queue's front, counts the floors on the display while the car itself
// stands still, then moves car and player in one jump and opens the landing. Every way out that
// still has a car either releases it or passes it to the other trip.
engine::Sequence ElevatorControl::goToDifferentFloorWithPlayer() {
    float hop = kHop;
    co_await holdCarAndShutLanding();
    Elevator* lift = car();
    // An early end of the shared first steps does not end this sequence, so the car has to be
    // checked here as well.
    if (lift == nullptr) co_return;
    // Sorting comes first because the front of the queue is taken as the target right after it.
    lift->SortQue();
    // BUGFIX: a code match or a served floor can empty the queue during the waits; the car then serves its
    // own stop, which still waits, pings and opens again.
    engine::Ref<ElevatorControl> target = !lift->floorsBtnPressed.empty() ? lift->floorsBtnPressed.front() : lift->currentFloorControl;
    // Both flags are released before leaving; otherwise the car would stay held and no later trip
    // could start.
    if (target.get() == nullptr) {
        engine::log::warning("ElevatorControl " + gameObject().name() + ": the car has neither a floor to serve nor a landing; the trip ends");
        lift->isInElevatorProcess = false;
        lift->elevatorInAction = false;
        co_return;
    }
    // The player may have stepped out during the waits. The hold is dropped before the call,
    // because GoToFloor starts nothing while a trip holds the car.
    if (!playerInside(*lift)) {
        lift->isInElevatorProcess = false;
        GoToFloor(target);
        co_return;
    }
    // Has to run before the arrival, while the car's floor is still the one it leaves.
    morphLevelFor(*lift, *target);
    lift->elevatorInAction = true;
    engine::Vector3 arrival = floorPositionOf(*target, *lift);
    engine::AudioSource* hum = lift->movingSound.get();
    // With a second floor queued, or with an empty queue and the car's own stop as target, the
    // trip keeps the normal pace and the panel does not blink.
    if (lift->floorsBtnPressed.size() == 1 && target->floor == kHiddenFloor) {
        hop = kHopToHiddenFloor;
        if (hum != nullptr) hum->setPitch(kHiddenFloorPitch);
        // A camera that already shakes means the blinking is under way, so no second loop is
        // started.
        const PlayerController* pc = riderOf(*lift);
        if (pc == nullptr || !pc->cameraShaking) BlinkAllButtonsAndMakeThemInActive();
    }
    if (hum != nullptr) hum->play();
    lift->StartElevatorLedMovement(target);

    // The floors to count through. Without a registry the list stays empty: there are no hops, and
    // only the short-trip wait passes. A target numbered 0 is looked up as -1, the ground floor.
    std::vector<int> passed;
    if (const ApartmentElevatorController* registry = ApartmentElevatorController::instance.get())
        passed = registry->GetFloorListFromTo(elevatorLocation, target->floor == 0 ? -1 : target->floor, lift->carFloor());
    // The first entry is shown at once, so the loop starts at 1 and a list of three floors costs
    // two hops, 6 s at the normal pace.
    if (!passed.empty()) lift->SetElevatorNumberLed(passed.front());
    for (std::size_t i = 1; i < passed.size(); ++i) {
        co_await engine::seconds(hop);
        if ((lift = car()) == nullptr) co_return;
        lift->SetElevatorNumberLed(passed[i]);
        // A floor the car's check accepts ends the count early and becomes the new target. If no
        // landing is registered for it, the count still ends and the earlier target stands.
        if (lift->CheckIfFloorExists(passed[i])) {
            if (engine::Ref<ElevatorControl> stop = landingAt(passed[i]); stop.get() != nullptr) {
                target = stop;
                arrival = floorPositionOf(*target, *lift);
            }
            break;
        }
    }
    // The length of the whole list counts, not the hops made. Two floors take 3 + 4 = 7 s at the
    // normal pace, three take 6 s without the extra wait.
    if (passed.size() < 3) {
        co_await engine::seconds(kShortTripWait);
        if ((lift = car()) == nullptr) co_return;
    }
    // The landing is held by reference and can disappear during the hops, so it is checked again
    // before the jump.
    if (target.get() == nullptr) {
        engine::log::warning("ElevatorControl " + gameObject().name() + ": the trip's landing is gone; the car stops where it is");
        lift->elevatorMoving = false;
        lift->isInElevatorProcess = false;
        lift->elevatorInAction = false;
        co_return;
    }

    // The jump: the player rides along as a child of the car and keeps the turn it gave him.
    lift->elevatorMoving = false;
    PlayerController* pc = riderOf(*lift);
    const engine::Transform* spot = target->elevatorFloorPos.get();
    const engine::Quaternion facing = spot != nullptr ? spot->rotation() : lift->transform().rotation();
    if (pc != nullptr) {
        engine::CharacterController* body = pc->controller.get();
        // The earlier states are remembered and put back, so a player who could not be controlled
        // before the jump does not gain control through it.
        const bool bodyWasOn = body != nullptr && body->enabled();
        const bool wasControllable = pc->controllable;
        engine::Transform* formerParent = pc->transform().parent();
        // The character controller is off while the transform is moved directly, and comes back
        // only after the former parent is restored.
        if (body != nullptr) body->setEnabled(false);
        pc->controllable = false;
        pc->transform().setParent(&lift->transform(), true);
        lift->transform().setPositionAndRotation(arrival, facing);
        // Read while he is still the car's child, so it includes the car's turn: if the landing
        // faces 90 degrees away from the last one, he is turned by 90 degrees too.
        const engine::Quaternion turned = pc->transform().rotation();
        pc->transform().setParent(formerParent, true);
        if (body != nullptr) body->setEnabled(bodyWasOn);
        pc->controllable = wasControllable;
        pc->SetNewRotation(turned);
    } else {
        lift->transform().setPositionAndRotation(arrival, facing);
    }
    // Fetched anew, because the pointer taken before the hops may no longer be valid.
    if ((hum = lift->movingSound.get()) != nullptr) hum->stop();
    // Calming the camera and clearing the flag happen without a wait in between, so the blinking
    // loop cannot shake it again when it resumes.
    if (pc != nullptr && pc->cameraShaking) {
        pc->NormalCameraIdle();
        btnsInActive = false;
    }
    if ((hum = lift->movingSound.get()) != nullptr) hum->setPitch(1.0f);
    co_await engine::seconds(kDoorStep);
    if ((lift = car()) == nullptr) co_return;
    if (ElevatorControl* panel = lift->control.get()) panel->PlayElevatorReachedPing();
    arriveAt(*lift, target);
}

// Does nothing unless one end of the trip is the hidden floor. Going there uses profile 5; leaving
// it uses 1 in the school and 4 elsewhere. If both ends are the hidden floor, going there wins.
void ElevatorControl::morphLevelFor(const Elevator& car, const ElevatorControl& target) const {
    const bool toHidden = target.floor == kHiddenFloor;
    const bool fromHidden = car.carFloor() == kHiddenFloor;
    if (!toHidden && !fromHidden) return;
    ApartmentMorpher* morpher = ApartmentMorpher::instance.get();
    const LevelColorSettings* colours = LevelColorSettings::instance.get();
    if (morpher == nullptr || colours == nullptr) return;
    const std::size_t slot = toHidden ? 5 : (elevatorLocation == ElevatorLocation::School ? 1 : 4);
    // Profiles are counted from 0, so a level with five of them has no slot 5: it logs the warning
    // and keeps its colours.
    if (slot >= colours->profiles.size()) {
        engine::log::warning("ElevatorControl " + gameObject().name() + ": the level has no colour profile " + std::to_string(slot));
        return;
    }
    if (toHidden) {
        morpher->MorphApartment(colours->profiles[slot], SoundTypeChosen::Nightmare, true, 0.5f);
    } else {
        // Leaving the hidden floor: the school turns its pitch down, the apartments bring it back.
        morpher->MorphApartment(colours->profiles[slot], SoundTypeChosen::Normal, elevatorLocation == ElevatorLocation::School, 0.5f);
    }
}

// Shared end of both trips; `target` must be set, as its landing is read unchecked. The car's
// landing is updated before the doors open, because the panel finds its other door through it. The
// floor leaves the queue before the buttons are refreshed, so its light goes out. The hold is
// released last.
void ElevatorControl::arriveAt(Elevator& lift, engine::Ref<ElevatorControl> target) {
    ElevatorControl* landing = target.get();
    lift.elevatorInAction = false;
    lift.currentFloorControl = target;
    lift.elevatorCurrentFloor = landing->floor;
    lift.RemoveFromQue(target);
    landing->OpenElevatorDoors();
    MakeButtonsActiveAgain();
    lift.isInElevatorProcess = false;
}

// -- the trip without the player --

engine::Sequence ElevatorControl::goToDifferentFloorNoPlayer(engine::Ref<ElevatorControl> targetFloor) {
    co_await holdCarAndShutLanding();
    Elevator* lift = car();
    if (lift == nullptr) co_return;
    // The player got in during the waits, so the other trip takes over. It picks its target from
    // the queue, not from `targetFloor`. The hold is dropped first so that it can start.
    if (playerInside(*lift)) {
        lift->isInElevatorProcess = false;
        GoToFloorWhileInside(2.0f);
        co_return;
    }
    engine::Ref<ElevatorControl> target = targetFloor;
    if (target.get() == nullptr) {
        engine::log::warning("ElevatorControl " + gameObject().name() + ": the trip has no landing to go to");
        lift->isInElevatorProcess = false;
        lift->elevatorInAction = false;
        co_return;
    }
    lift->elevatorInAction = true;
    engine::Vector3 arrival = floorPositionOf(*target, *lift);
    if (engine::AudioSource* hum = lift->movingSound.get()) hum->play();
    lift->StartElevatorLedMovement(target);
    bool redirected = false;
    for (;;) {
        co_await engine::physicsStep();
        if ((lift = car()) == nullptr) co_return;
        // The target changes at most once per trip: the first accepted floor uses up the redirect,
        // even when no landing is registered for it.
        if (!redirected && lift->CheckIfFloorExists(lift->currentFloorNumber)) {
            if (engine::Ref<ElevatorControl> stop = landingAt(lift->currentFloorNumber); stop.get() != nullptr) {
                target = stop;
                arrival = floorPositionOf(*target, *lift);
            }
            redirected = true;
        }
        engine::Transform& body = lift->transform();
        // Scaling by the fixed step keeps the speed independent of the step length; a landing 3
        // units away takes about 3 s.
        body.setPosition(engine::Vector3::moveTowards(body.position(), arrival, kSpeedWithoutPlayer * engine::Time::fixedDeltaTime()));
        if (engine::Vector3::distance(body.position(), arrival) < kArrivedWithin) {
            body.setPosition(arrival);
            lift->elevatorMoving = false;
            break;
        }
    }
    if (engine::AudioSource* hum = lift->movingSound.get()) hum->stop();
    co_await engine::seconds(kDoorStep);
    if ((lift = car()) == nullptr) co_return;
    // The landing may have gone during the move or the pause; the car is then released where it
    // stands, without a ping or open doors.
    if (target.get() == nullptr) {
        lift->isInElevatorProcess = false;
        lift->elevatorInAction = false;
        co_return;
    }
    if (ElevatorControl* panel = lift->control.get()) panel->PlayElevatorReachedPing();
    arriveAt(*lift, target);
}

// -- the blinking panel --

// BUGFIX: the camera is shaken only while the panel still blinks; a shake after the arrival's calm-down
// would leave it shaking for good (nothing else stops the loop) and stop the next trip from blinking.
engine::Sequence ElevatorControl::blinkAllButtonsAndMakeThemInActive() {
    const auto shake = [this] {
        if (!btnsInActive) return;
        if (Elevator* lift = car())
            if (PlayerController* pc = riderOf(*lift)) pc->ShakeCameraLoop();
    };
    // One round is half a second lit and half a second dark. The flag ends the loop only at the
    // top, so a round that has begun still runs to its end.
    while (btnsInActive) {
        setAllLights(true, false);
        co_await engine::seconds(kDoorStep);
        shake();
        setAllLights(false, false);
        co_await engine::seconds(kDoorStep);
        shake();
    }
    // Reached only once the flag is cleared; it takes the buttons out of the blinking state and
    // back to idle.
    setAllLights(false, true);
}
