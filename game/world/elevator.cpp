/*
 * Keeps a lift car's queue of requested landings in travel order, drives its floor number and
 * arrow displays, and watches the doorway. AddToQue and RemoveFromQue change the queue and then
 * call SortQue, which passes the floor numbers to sortFloorQueue and takes back both the order and
 * the travel direction. The arrow sequence reads that same direction, isGoingDown, to choose its
 * images. Sorting needs currentFloorControl, which SetElevatorFloor sets while placing the car. On
 * each physics step the shown floor is updated for trips without the player, and canCloseDoor is
 * worked out anew.
 */
#include "game/world/elevator.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/apartment_elevator_controller.hpp"
#include "game/world/elevator_control.hpp"

namespace {
constexpr const char* kMainTex = "_MainTex";
}

// Returns positions in floors, not floor numbers, so the caller can reorder its own list by them.
// For floors 1, 5, 2, 4 with the car at 3 going down, the order is 2, 0, 3, 1: the car serves 2
// and 1, then 4 and 5.
FloorQueueOrder sortFloorQueue(const std::vector<int>& floors, int carFloor, bool goingDown) {
    std::vector<std::size_t> below;
    std::vector<std::size_t> above;
    for (std::size_t i = 0; i < floors.size(); ++i) {
        // A floor equal to carFloor goes into neither list, so it appears in the result only when
        // nothing lies ahead.
        if (floors[i] < carFloor) below.push_back(i);
        else if (floors[i] > carFloor) above.push_back(i);
    }
    FloorQueueOrder result;
    std::vector<std::size_t>& ahead = goingDown ? below : above;
    // With nothing left in the travel direction the car turns round and the order stays as given.
    // An empty list takes this path too, so it also flips the direction.
    if (ahead.empty()) {
        result.goingDown = !goingDown;
        for (std::size_t i = 0; i < floors.size(); ++i) result.order.push_back(i);
        return result;
    }
    const auto ascending = [&floors](std::size_t a, std::size_t b) { return floors[a] < floors[b]; };
    std::sort(below.begin(), below.end(), ascending);
    // Below the car the nearest floor is the highest, hence the reversal; above the car, ascending
    // order already puts the nearest first.
    std::reverse(below.begin(), below.end());
    std::sort(above.begin(), above.end(), ascending);
    result.goingDown = goingDown;
    const std::vector<std::size_t>& first = goingDown ? below : above;
    const std::vector<std::size_t>& second = goingDown ? above : below;
    result.order.insert(result.order.end(), first.begin(), first.end());
    result.order.insert(result.order.end(), second.begin(), second.end());
    return result;
}

// Joins the numbers with no separator: 1, 2, 3 gives "123", and so does 12, 3. A minus sign is
// kept as a character.
std::string floorCodeText(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) text += std::to_string(n);
    return text;
}

// -- frame --

void Elevator::onFirstFrame() {
    if (const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) player = hub->playerController;
}

void Elevator::onPhysicsStep() {
    trackFloorWithoutPlayer();
    senseDoorway();
}

// With the player inside, the trip itself drives the display.
void Elevator::trackFloorWithoutPlayer() {
    const PlayerController* rider = player.get();
    // A missing player counts as not inside, so the display still follows the car.
    if (!elevatorInAction || (rider != nullptr && rider->isInElevator)) return;
    const ApartmentElevatorController* registry = ApartmentElevatorController::instance.get();
    const ElevatorControl* panel = control.get();
    if (registry == nullptr || panel == nullptr) return;
    currentFloorNumber = registry->GetFloorNumberCloseToElevator(panel->elevatorLocation);
    // A result of 0 leaves the last image on the display, but currentFloorNumber has already
    // become 0 by then.
    if (currentFloorNumber != 0) SetElevatorNumberLed(currentFloorNumber);
}

void Elevator::senseDoorway() {
    const ElevatorControl* panel = control.get();
    const engine::Transform* from = doorSensor.get();
    const engine::Transform* toward = doorSensorDir.get();
    // Starts from true on every step, so the door is free again as soon as the ray no longer hits
    // anything. A missing panel or sensor point also leaves it true.
    canCloseDoor = true;
    if (!isElevatorDoorOpen || panel == nullptr || !panel->isDoorOpen || isInElevatorProcess) return;
    if (from == nullptr || toward == nullptr) return;
    if (RayCastToAndFromShort(from->position(), toward->position(), doorSensorMask)) canCloseDoor = false;
}

bool Elevator::RayCastToAndFromShort(engine::Vector3 From, engine::Vector3 To, int mask) const {
    // To gives only the direction; the ray is kDoorSensorLength long however far away To lies.
    const engine::Vector3 direction = (To - From).normalized();
    return engine::Physics::raycast(From, direction, kDoorSensorLength, mask);
}

// -- queue --

int Elevator::carFloor() const {
    // The landing the car stands at takes precedence; elevatorCurrentFloor is only the fallback
    // when there is none.
    const ElevatorControl* here = currentFloorControl.get();
    return here != nullptr ? here->floor : elevatorCurrentFloor;
}

// With a landing, its own floor is used and floorBtnPressed is ignored. Without one, only the
// number is recorded in floorsBtnPressedInOrder and the queue stays unchanged.
bool Elevator::AddToQue(engine::Ref<ElevatorControl> eleFloor, int floorBtnPressed) {
    const ElevatorControl* landing = eleFloor.get();
    if (landing == nullptr) {
        floorsBtnPressedInOrder.push_back(floorBtnPressed);
        return false;
    }
    // Duplicates are found by floor number, so a second landing on a queued floor is refused and
    // neither list changes.
    if (CheckIfFloorExists(landing->floor)) return false;
    floorsBtnPressed.push_back(eleFloor);
    floorsBtnPressedInOrder.push_back(landing->floor);
    SortQue();
    if (ElevatorControl* panel = control.get()) panel->ActivateElevatorButtonLightIfInList();
    return true;
}

// Drops all references to this landing from the queue but only the earliest record of its floor
// from the list of presses. The sort afterwards can also turn the travel direction.
void Elevator::RemoveFromQue(engine::Ref<ElevatorControl> eleFloor) {
    const ElevatorControl* landing = eleFloor.get();
    if (landing == nullptr) return;
    floorsBtnPressed.erase(std::remove(floorsBtnPressed.begin(), floorsBtnPressed.end(), eleFloor), floorsBtnPressed.end());
    auto recorded = std::find(floorsBtnPressedInOrder.begin(), floorsBtnPressedInOrder.end(), landing->floor);
    // The check is needed because erasing at end() is undefined; the floor may have no record.
    if (recorded != floorsBtnPressedInOrder.end()) floorsBtnPressedInOrder.erase(recorded);
    SortQue();
}

void Elevator::SortQue() {
    // Sorting needs the car's position, so without a landing the order and the direction both stay
    // as they are.
    if (currentFloorControl.get() == nullptr) {
        engine::log::warning("Elevator " + gameObject().name() + ": the car stands at no landing; its queue keeps its order");
        return;
    }
    // A destroyed landing can never be served.
    std::erase_if(floorsBtnPressed, [](const engine::Ref<ElevatorControl>& landing) { return landing.get() == nullptr; });
    std::vector<int> floors;
    // Dereferences without a check, which holds only because destroyed landings were removed just
    // above.
    for (const engine::Ref<ElevatorControl>& landing : floorsBtnPressed) floors.push_back(landing->floor);
    const FloorQueueOrder sorted = sortFloorQueue(floors, carFloor(), isGoingDown);
    isGoingDown = sorted.goingDown;
    std::vector<engine::Ref<ElevatorControl>> ordered;
    // The order holds positions in floorsBtnPressed as it was when floors was built, so the list
    // must not change between the two loops.
    for (std::size_t i : sorted.order) ordered.push_back(floorsBtnPressed[i]);
    floorsBtnPressed = std::move(ordered);
}

// Looks in the queue of landings, not in floorsBtnPressedInOrder, so a number recorded without a
// landing isn't found. Destroyed landings match no floor.
bool Elevator::CheckIfFloorExists(int floorN) const {
    return std::any_of(floorsBtnPressed.begin(), floorsBtnPressed.end(), [floorN](const engine::Ref<ElevatorControl>& landing) {
        const ElevatorControl* l = landing.get();
        return l != nullptr && l->floor == floorN;
    });
}

bool Elevator::IfFloorNumContainedInQue(int num) const { return CheckIfFloorExists(num); }

bool Elevator::IfElevatorCurrentFloorExistsInTab() const { return CheckIfFloorExists(currentFloorNumber); }

bool Elevator::CanGoToSFloor(const std::vector<int>& numberPressed) const {
    const ApartmentElevatorController* registry = ApartmentElevatorController::instance.get();
    if (registry == nullptr) return false;
    // Compares the joined text, so only the row of digits counts, not how it was split into
    // presses.
    return floorCodeText(numberPressed) == registry->numberRequiredToGoForest;
}

// -- displays and placing --

void Elevator::SetElevatorFloor(engine::Ref<ElevatorControl> elevControl) {
    const ElevatorControl* landing = elevControl.get();
    if (landing == nullptr) {
        engine::log::warning("Elevator " + gameObject().name() + ": no landing to place the car at");
        return;
    }
    // The landing and the number are set before the position is looked up, so a landing without a
    // position still becomes the centre for sorting the queue.
    currentFloorControl = elevControl;
    SetElevatorNumberLed(landing->floor);
    if (const engine::Transform* spot = landing->elevatorFloorPos.get()) {
        transform().setPositionAndRotation(spot->position(), spot->rotation());
    } else {
        engine::log::warning("Elevator " + gameObject().name() + ": landing " + landing->gameObject().name() +
                             " has no floor position; the car stays where it is");
    }
}

// Gives the position in numberMatCordinates. Floors 1 to 6 use their number plus one, so 4 gives
// 5; the floors below ground have places of their own.
int Elevator::GetIndexOfNumberMat(int num) const {
    switch (num) {
        case -3: return 8;
        case -1: return 1;
        case 1: return 2;
        case 2: return 3;
        case 3: return 4;
        case 4: return 5;
        case 5: return 6;
        case 6: return 7;
        default: return 0;  // B, the car's own panel and anything unknown share the first image
    }
}

void Elevator::SetElevatorNumberLed(int nfloor) {
    engine::Material* display = NumberMat.get();
    if (display == nullptr) return;
    const std::size_t image = static_cast<std::size_t>(GetIndexOfNumberMat(nfloor));
    // Showing floor -3 takes image 8 and so at least nine offsets. With a shorter list the display
    // keeps its last image.
    if (image >= numberMatCordinates.size()) {
        engine::log::warning("Elevator " + gameObject().name() + ": no number image " + std::to_string(image));
        return;
    }
    display->setTextureOffset(kMainTex, numberMatCordinates[image]);
}

void Elevator::StartElevatorLedMovement(engine::Ref<ElevatorControl> toControl) {
    startSequence("startElevatorLedMovement", startElevatorLedMovement(toControl));
}

// Scrolls the arrow until elevatorMoving is cleared from outside this sequence. The flag is tested
// only between scrolls, so a scroll that has begun runs to its end before the arrow goes out.
engine::Sequence Elevator::startElevatorLedMovement(engine::Ref<ElevatorControl>) {
    elevatorMoving = true;
    if (engine::Material* arrow = ArrowMat.get()) arrow->setTextureScale(kMainTex, engine::Vector2(1.0f, 1.0f));
    const bool scrollable = arrowMatCordinates.size() >= 4;
    if (!scrollable) engine::log::warning("Elevator " + gameObject().name() + ": the arrow needs four offsets");
    while (elevatorMoving) {
        float scroll = 0.0f;
        // One scroll takes about a second of physics time: at a step of 0.02 s, some 50 steps.
        while (scroll < 1.0f) {
            // The wait and the increase come before the continue below, so the loop still yields
            // and ends when there is no arrow to move.
            co_await engine::physicsStep();
            scroll += engine::Time::fixedDeltaTime();
            engine::Material* arrow = ArrowMat.get();
            if (arrow == nullptr || !scrollable) continue;
            // Offsets 0 and 1 are the ends of the downward scroll, 2 and 3 those of the upward
            // one. The direction is read at each step, so a turn shows at once.
            const std::size_t from = isGoingDown ? 0 : 2;
            arrow->setTextureOffset(kMainTex, engine::Vector2::lerp(arrowMatCordinates[from], arrowMatCordinates[from + 1], scroll));
        }
        co_await engine::nextFrame();
    }
    if (engine::Material* arrow = ArrowMat.get()) {
        // noArrowUV holds the scale in x and y and the offset in z and w. The scale of 1 set at
        // the start undoes this for the next trip.
        arrow->setTextureScale(kMainTex, engine::Vector2(noArrowUV.x, noArrowUV.y));
        arrow->setTextureOffset(kMainTex, engine::Vector2(noArrowUV.z, noArrowUV.w));
    }
    co_await engine::nextFrame();
}

// "startElevatorLedMovement" is also the string StartElevatorLedMovement passes to startSequence;
// it differs from the method's name only in its first letter, so take care when renaming.
void Elevator::describe(engine::TypeInfo<Elevator>& t) {
    t.field("elevatorCurrentFloor", &Elevator::elevatorCurrentFloor);
    t.field("control", &Elevator::control);
    t.field("movingSound", &Elevator::movingSound);
    t.field("elevatorInAction", &Elevator::elevatorInAction);
    t.field("isElevatorDoorOpen", &Elevator::isElevatorDoorOpen);
    t.field("isGoingDown", &Elevator::isGoingDown);
    t.field("currentFloorControl", &Elevator::currentFloorControl);
    t.field("ArrowMat", &Elevator::ArrowMat);
    t.field("NumberMat", &Elevator::NumberMat);
    t.field("numberMatCordinates", &Elevator::numberMatCordinates);
    t.field("arrowMatCordinates", &Elevator::arrowMatCordinates);
    t.field("noArrowUV", &Elevator::noArrowUV);
    t.field("isPlayerInside", &Elevator::isPlayerInside);
    t.field("aiInteractable", &Elevator::aiInteractable);
    t.field("player", &Elevator::player);
    t.field("floorsBtnPressed", &Elevator::floorsBtnPressed);
    t.field("floorsBtnPressedInOrder", &Elevator::floorsBtnPressedInOrder);
    t.field("npcLookAt", &Elevator::npcLookAt);
    t.field("currentFloorNumber", &Elevator::currentFloorNumber);
    t.field("doorSensor", &Elevator::doorSensor);
    t.field("doorSensorDir", &Elevator::doorSensorDir);
    t.field("doorSensorMask", &Elevator::doorSensorMask);
    t.field("canCloseDoor", &Elevator::canCloseDoor);
    t.field("isInElevatorProcess", &Elevator::isInElevatorProcess);
    t.field("elevatorMoving", &Elevator::elevatorMoving);
    t.method("RemoveFromQue", &Elevator::RemoveFromQue);
    t.method("SortQue", &Elevator::SortQue);
    t.method("CheckIfFloorExists", &Elevator::CheckIfFloorExists);
    t.method("IfFloorNumContainedInQue", &Elevator::IfFloorNumContainedInQue);
    t.method("IfElevatorCurrentFloorExistsInTab", &Elevator::IfElevatorCurrentFloorExistsInTab);
    t.method("SetElevatorFloor", &Elevator::SetElevatorFloor);
    t.method("SetElevatorNumberLed", &Elevator::SetElevatorNumberLed);
    t.method("GetIndexOfNumberMat", &Elevator::GetIndexOfNumberMat);
    t.method("StartElevatorLedMovement", &Elevator::StartElevatorLedMovement);
    t.method("AddToQue", &Elevator::AddToQue);
    t.sequence("startElevatorLedMovement", &Elevator::startElevatorLedMovement);
}
