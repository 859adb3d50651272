// The exit trigger, the ending object, the ending camera with its closing sequence, and the running figure.
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/end_game_trigger.hpp"
#include "game/levels/ending_sequence_controller.hpp"
#include "game/levels/exit_player_runner.hpp"
#include "game/levels/trigger_ending.hpp"
#include "game/world/dynamic_object.hpp"

namespace {

// Compared with a strict less-than, so a figure exactly 2 units away is still running.
constexpr float kRunnerArrival = 2.0f;

// Shared by the exit trigger and the ending object, so both end the level by the same route.
// Without a game manager it only warns and play goes on.
void goodEnding() {
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->GoodEnding();
    else engine::log::warning("the level has no game manager to end it");
}

}  // namespace

// ---- EndGameTrigger ----

void EndGameTrigger::describe(engine::TypeInfo<EndGameTrigger>& t) { t.field("exitDoor", &EndGameTrigger::exitDoor); }

void EndGameTrigger::onTriggerEnter(engine::Collider& other) {
    // Tested first, so other objects passing through neither end the level nor fill the log with
    // the missing-door warning.
    if (!other.compareTag("Player")) return;
    const DynamicObject* door = exitDoor.get();
    if (door == nullptr) {
        engine::log::warning("EndGameTrigger " + gameObject().name() + ": no exit door; the exit stays closed");
        return;
    }
    // The lock is read only at the moment of entry. A door unlocked while the player already
    // stands in the volume has no effect until the player leaves and enters again.
    if (door->isLocked) return;
    goodEnding();
}

// ---- TriggerEnding ----

void TriggerEnding::describe(engine::TypeInfo<TriggerEnding>& t) { t.method("UseObject", &TriggerEnding::UseObject); }

// No lock is consulted here: using the object asks for the good ending directly.
void TriggerEnding::UseObject() { goodEnding(); }

// ---- EndingSequenceController ----

void EndingSequenceController::describe(engine::TypeInfo<EndingSequenceController>& t) {
    t.field("endingCam", &EndingSequenceController::endingCam);
    t.field("camPositions", &EndingSequenceController::camPositions);
    t.method("StartGoodEndingSequence", &EndingSequenceController::StartGoodEndingSequence);
    t.method("MoveEndCamToIndex", &EndingSequenceController::MoveEndCamToIndex);
    t.sequence("goodEndingSequenceForNarei", &EndingSequenceController::goodEndingSequenceForNarei);
}

// The sequence is started by name, so this string must match the one registered in describe.
void EndingSequenceController::StartGoodEndingSequence() { startSequence("goodEndingSequenceForNarei"); }

engine::Sequence EndingSequenceController::goodEndingSequenceForNarei() {
    co_await engine::seconds(5.0f);
    // The manager is looked up after the wait, not before it, so one that disappears during the 5
    // s is skipped.
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->ShowCompletePanel();
    co_await engine::nextFrame();
}

void EndingSequenceController::MoveEndCamToIndex(int index) {
    // A bad index and an empty slot both become null, so one test below covers them. With three
    // spots, 0 to 2 are accepted, while -1 and 3 only log a warning.
    const engine::Transform* spot =
        index >= 0 && static_cast<std::size_t>(index) < camPositions.size() ? camPositions[static_cast<std::size_t>(index)].get() : nullptr;
    engine::GameObject* cam = endingCam.get();
    if (spot == nullptr || cam == nullptr) {
        engine::log::warning("EndingSequenceController: no ending camera or no camera spot " + std::to_string(index));
        return;
    }
    // The camera is placed before it is switched on, so it doesn't first show the view from its
    // old spot.
    cam->transform().setPositionAndRotation(spot->position(), spot->rotation());
    cam->setActive(true);
}

// ---- ExitPlayerRunner ----

void ExitPlayerRunner::describe(engine::TypeInfo<ExitPlayerRunner>& t) {
    t.field("agent", &ExitPlayerRunner::agent);
    t.field("anim", &ExitPlayerRunner::anim);
    t.field("destination", &ExitPlayerRunner::destination);
    t.field("speed", &ExitPlayerRunner::speed);
    t.method("RunAway", &ExitPlayerRunner::RunAway);
}

void ExitPlayerRunner::RunAway() {
    if (const engine::Transform* to = destination.get()) SetNewDestination(to->position());
    else engine::log::warning("ExitPlayerRunner " + gameObject().name() + ": no destination to run to");
}

void ExitPlayerRunner::SetNewDestination(engine::Vector3 target) {
    // Set before the agent is checked, so the animator gets the speed even when the figure has no
    // agent.
    if (engine::Animator* animator = anim.get()) animator->setFloat("speed", speed);
    engine::NavMeshAgent* nav = agent.get();
    if (nav == nullptr) return;
    nav->setSpeed(speed);
    nav->setUpdateRotation(true);
    nav->setDestination(target);
}

void ExitPlayerRunner::onPhysicsStep() {
    const engine::Transform* to = destination.get();
    if (to == nullptr) return;
    // Straight-line distance to where the destination is now, height included. A different target
    // given to SetNewDestination steers the agent but doesn't move the place where the figure
    // switches off.
    if ((transform().position() - to->position()).magnitude() < kRunnerArrival) gameObject().setActive(false);
}
