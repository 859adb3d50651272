// Operations of the building's classes that other subsystems already call; each is replaced when its class is built.
#include "engine/core/log.hpp"
#include "game/world/dead_body.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/keypad.hpp"
#include "game/world/lamp.hpp"
#include "game/world/letters_puzzle_manager.hpp"
#include "game/world/senpai_body.hpp"

void Keypad::SetAccessGranted() { engine::log::info("not built yet: Keypad::SetAccessGranted"); }

void Lamp::OnLoad() { engine::log::info("not built yet: Lamp::OnLoad"); }

void LettersPuzzleManager::SetupPuzzle(std::vector<engine::Ref<AIRoom>>) {
    engine::log::info("not built yet: LettersPuzzleManager::SetupPuzzle");
}

void LettersPuzzleManager::SetupDarozurPuzzle(std::vector<engine::Ref<AIRoom>>, std::vector<engine::Ref<AIRoom>>,
                                              std::vector<engine::Ref<AIRoom>>) {
    engine::log::info("not built yet: LettersPuzzleManager::SetupDarozurPuzzle");
}

void DeadBody::PutInsideLocker(engine::Ref<engine::Transform>) { engine::log::info("not built yet: DeadBody::PutInsideLocker"); }

void ApplyForce::ActivateBodyParts() { engine::log::info("not built yet: ApplyForce::ActivateBodyParts"); }

void ApplyForce::DisablePhysics() { engine::log::info("not built yet: ApplyForce::DisablePhysics"); }

void SenpaiBody::SetupLocationInsideLocker(engine::Ref<engine::Transform>) {
    engine::log::info("not built yet: SenpaiBody::SetupLocationInsideLocker");
}

engine::Sequence DynamicObject::WaitEventInvoke() {
    engine::log::info("not built yet: DynamicObject::WaitEventInvoke");
    co_return;
}

engine::Sequence DynamicObject::LeverSound() {
    engine::log::info("not built yet: DynamicObject::LeverSound");
    co_return;
}
