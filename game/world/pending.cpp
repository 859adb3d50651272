// Operations of the building's classes that other subsystems already call; each is replaced when its class is built.
#include "engine/core/log.hpp"
#include "game/world/apply_force.hpp"
#include "game/world/dead_body.hpp"
#include "game/world/senpai_body.hpp"

void DeadBody::PutInsideLocker(engine::Ref<engine::Transform>) { engine::log::info("not built yet: DeadBody::PutInsideLocker"); }

void ApplyForce::ActivateBodyParts() { engine::log::info("not built yet: ApplyForce::ActivateBodyParts"); }

void ApplyForce::DisablePhysics() { engine::log::info("not built yet: ApplyForce::DisablePhysics"); }

void SenpaiBody::SetupLocationInsideLocker(engine::Ref<engine::Transform>) {
    engine::log::info("not built yet: SenpaiBody::SetupLocationInsideLocker");
}
