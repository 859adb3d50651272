/*
 * Turns button presses into elevator requests and keeps a button's light in step with the outcome.
 * UseObject takes the press and hands it to DoElevatorControlFunction, where runFunction queues a
 * landing, moves the doors or starts bringing in a level; the pressed floors are then checked
 * against the hidden-floor code. The queue and the press record live on the car, so its buttons
 * share them. lightActive doubles as a lock: while it is above zero, a further press is dropped.
 */
#include "game/world/elevator_btn.hpp"

#include "engine/animation/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/apartment_elevator_controller.hpp"
#include "game/world/elevator.hpp"
#include "game/world/elevator_control.hpp"

// -- the press --

void ElevatorBtn::UseObject() {
    ElevatorControl* stop = control.get();
    if (lightActive > 0.0f || (stop != nullptr && stop->btnsInActive)) return;
    // The lock is taken before the function runs. The paths below release it through
    // DeactivateBtn, leave that to the delayed CloseLightButton, or keep it because a landing was
    // queued.
    lightActive = kLit;
    startSequence("playing", playing());
    if (stop == nullptr) {
        engine::log::warning("ElevatorBtn " + gameObject().name() + ": the button belongs to no elevator stop");
        DeactivateBtn();
        return;
    }
    const Elevator* lift = stop->car();
    const bool idle = lift != nullptr && !lift->elevatorInAction;
    // Open on open doors or Close on shut ones has nothing to move, so the button just glows; a
    // second press within kShortGlow is ignored.
    if ((function == ElevatorFunction::OpenDoor && idle && stop->isDoorOpen) ||
        (function == ElevatorFunction::CloseDoor && idle && !stop->isDoorOpen)) {
        DelayCloseLightButton(kShortGlow);
        return;
    }
    DoElevatorControlFunction();
}

// BUGFIX: the light shows only while the press keeps the button lit or a light-out is due; a press that
// neither queues nor schedules one would otherwise glow until some later press put it out.
engine::Sequence ElevatorBtn::playing() {
    if (engine::Animation* press = anim.get()) press->play(buttonpressanimation);
    if (engine::AudioSource* sound = source.get()) sound->play();
    co_await engine::seconds(kLightDelay);
    // After a press that moves the doors, DeactivateBtn has already set lightActive to 0, but the
    // pending CloseLightButton still lets the light show. With kLongGlow it comes on at 0.2 and
    // goes out at 1.6 seconds, so it is visible for 1.4.
    if (lightActive <= 0.0f && !isCalling("CloseLightButton")) co_return;
    if (engine::GameObject* glow = light.get()) glow->setActive(true);
}

void ElevatorBtn::DoElevatorControlFunction() {
    ElevatorControl* stop = control.get();
    if (stop == nullptr) {
        engine::log::warning("ElevatorBtn " + gameObject().name() + ": the button belongs to no elevator stop");
        DeactivateBtn();
        return;
    }
    Elevator* lift = stop->car();
    std::vector<int> probe;
    // The probe copies the press record before runFunction can add to it and appends one slot for
    // this press. After presses 3 and 1 it is {3, 1, 0}; Floor5 makes it {3, 1, 5}, read as 315,
    // while a button without a number leaves the 0.
    if (lift != nullptr) {
        probe = lift->floorsBtnPressedInOrder;
        probe.push_back(0);
    }
    bool staysLit = runFunction(*stop, probe);
    if ((lift = stop->car()) != nullptr && lift->CanGoToSFloor(probe)) {
        if (ApartmentElevatorController* registry = ApartmentElevatorController::instance.get())
            registry->SparkAtBtnPosition(engine::Ref<ElevatorBtn>(this));
        // A matching code replaces the requests so far: queue and record are emptied before the
        // hidden landing is requested, so the same digits cannot count towards another match.
        lift->floorsBtnPressed = {};
        lift->floorsBtnPressedInOrder = {};
        staysLit = lift->AddToQue(stop->landingAt(-3), 0);
    }
    if (!staysLit) DeactivateBtn();
}

bool ElevatorBtn::runFunction(ElevatorControl& stop, std::vector<int>& probe) {
    Elevator* lift = stop.car();
    const engine::Ref<ElevatorControl> here(&stop);
    switch (function) {
        case ElevatorFunction::Call:
            if (stop.isInProcessOfLoadingLevel) return false;
            if (lift == nullptr) {
                stop.LoadLevelAndSpawnElevator(engine::Ref<ElevatorBtn>(this));
                return false;
            }
            // During a trip the call is queued even from a landing with open doors; the tests
            // below apply just to a car without a trip.
            if (lift->isInElevatorProcess) return lift->AddToQue(here, 0);
            if (stop.isDoorOpen) {
                DelayCloseLightButton(kShortGlow);
                return false;
            }
            if (lift->currentFloorControl.get() != &stop) return lift->AddToQue(here, 0);
            // The car stands here with shut doors. This landing's trip sequences are stopped
            // first, so that none acts on the car while the doors open.
            stop.IntrupptAutoElevatorFlow();
            stop.OpenElevatorDoors();
            DelayCloseLightButton(kLongGlow);
            return false;
        case ElevatorFunction::Floor1:
        case ElevatorFunction::Floor2:
        case ElevatorFunction::Floor3:
        case ElevatorFunction::Floor4:
        case ElevatorFunction::Floor5:
        case ElevatorFunction::Floor6: {
            // Floor1 to Floor6 have the enum values 1 to 6, so the value is the floor number too.
            // Without a car the probe is empty, and back() would be undefined.
            const int n = static_cast<int>(function);
            if (!probe.empty()) probe.back() = n;
            return lift != nullptr && lift->AddToQue(stop.landingAt(n), n);
        }
        case ElevatorFunction::GFloor: return lift != nullptr && lift->AddToQue(stop.landingAt(-1), 0);
        case ElevatorFunction::BFloor: return lift != nullptr && lift->AddToQue(stop.landingAt(-2), 0);
        case ElevatorFunction::SFloor: return lift != nullptr && lift->AddToQue(stop.landingAt(-3), 0);
        case ElevatorFunction::OpenDoor:
            if (lift != nullptr && !lift->isInElevatorProcess && !stop.isDoorOpen) {
                stop.OpenElevatorDoors();
                DelayCloseLightButton(kLongGlow);
            }
            return false;
        case ElevatorFunction::CloseDoor:
            if (lift != nullptr && !lift->isInElevatorProcess && stop.isDoorOpen) {
                stop.CloseElevatorDoors();
                DelayCloseLightButton(kLongGlow);
            }
            return false;
        case ElevatorFunction::NotWorking:
            DelayCloseLightButton(kShortGlow);
            return true;
    }
    return false;
}

// -- lights --

void ElevatorBtn::DeactivateBtn() {
    if (engine::GameObject* glow = light.get()) glow->setActive(false);
    lightActive = 0.0f;
}

void ElevatorBtn::CloseLightButton() { DeactivateBtn(); }

void ElevatorBtn::DelayCloseLightButton(float time) { callLater("CloseLightButton", time); }

// Values 1 to 8 run from Floor1 to BFloor. SFloor is 11 and needs its own test, because OpenDoor
// (9) and CloseDoor (10) lie between.
bool ElevatorBtn::IsFloorBtn() const {
    const int f = static_cast<int>(function);
    return (f >= 1 && f <= 8) || function == ElevatorFunction::SFloor;
}

// -- the retry after a level was brought in --

void ElevatorBtn::RetryBtn(engine::Ref<engine::GameObject> levelLoaded) {
    engine::GameObject* level = levelLoaded.get();
    AIRoomManager* rooms = level != nullptr ? level->getComponentInChildren<AIRoomManager>(true) : nullptr;
    startSequence("retryBtn", retryBtn(engine::Ref<AIRoomManager>(rooms)));
}

engine::Sequence ElevatorBtn::retryBtn(engine::Ref<AIRoomManager> roomManager) {
    // The wait lets loadLevelAndSpawnElevator lower isInProcessOfLoadingLevel, which it does just
    // after calling RetryBtn. With the flag still up, the repeated Call would give up at once.
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    ElevatorControl* stop = control.get();
    AIRoomManager* rooms = roomManager.get();
    Elevator* levelCar = rooms != nullptr ? rooms->elevator.get() : nullptr;
    if (stop == nullptr || levelCar == nullptr) co_return;
    levelCar->SetElevatorFloor(control);
    // BUGFIX: a level whose car its registry did not register (not on Nightmare) would bring itself in again
    // every two seconds; the call ends here instead.
    if (stop->car() == nullptr) {
        engine::log::warning("ElevatorBtn " + gameObject().name() + ": the level came in but its elevator is not registered");
        DeactivateBtn();
        co_return;
    }
    DoElevatorControlFunction();
}

// The names must match the strings given to callLater, isCalling and startSequence above.
void ElevatorBtn::describe(engine::TypeInfo<ElevatorBtn>& t) {
    t.field("control", &ElevatorBtn::control);
    t.field("anim", &ElevatorBtn::anim);
    t.field("source", &ElevatorBtn::source);
    t.field("light", &ElevatorBtn::light);
    t.field("lightActive", &ElevatorBtn::lightActive);
    t.field("function", &ElevatorBtn::function);
    t.field("buttonpressanimation", &ElevatorBtn::buttonpressanimation);
    t.field("floorRef", &ElevatorBtn::floorRef);
    t.method("UseObject", &ElevatorBtn::UseObject);
    t.method("DoElevatorControlFunction", &ElevatorBtn::DoElevatorControlFunction);
    t.method("DeactivateBtn", &ElevatorBtn::DeactivateBtn);
    t.method("CloseLightButton", &ElevatorBtn::CloseLightButton);
    t.method("DelayCloseLightButton", &ElevatorBtn::DelayCloseLightButton);
    t.method("IsFloorBtn", &ElevatorBtn::IsFloorBtn);
    t.method("RetryBtn", &ElevatorBtn::RetryBtn);
    t.sequence("playing", &ElevatorBtn::playing);
    t.sequence("retryBtn", &ElevatorBtn::retryBtn);
}

// -- scenery --

void ElevatorCallPanel::describe(engine::TypeInfo<ElevatorCallPanel>&) {}

void ElevatorLedPanel::describe(engine::TypeInfo<ElevatorLedPanel>& t) {
    t.field("arrow", &ElevatorLedPanel::arrow);
    t.field("number", &ElevatorLedPanel::number);
    t.field("arrow_obj", &ElevatorLedPanel::arrow_obj);
}

void ElevatorCloseTrigger::onTriggerEnter(engine::Collider& other) {
    // Colliders without the Player tag leave the landing as it is.
    if (!other.gameObject().compareTag("Player")) return;
    if (AIRoomManager* rooms = AIRoomManager::instance.get()) rooms->CloseOfElevatorPoint(point);
}

void ElevatorCloseTrigger::describe(engine::TypeInfo<ElevatorCloseTrigger>& t) { t.field("point", &ElevatorCloseTrigger::point); }
