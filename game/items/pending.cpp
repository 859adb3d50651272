// Operations of item classes that other subsystems already call; each is replaced when its class is built.
#include "engine/core/log.hpp"
#include "game/items/burnout_mask.hpp"
#include "game/items/headless_drop_sound.hpp"

void HeadlessDropSound::DisableGravityAndForce() {
    engine::log::info("not built yet: HeadlessDropSound::DisableGravityAndForce");
}

void BurnoutMask::StartBurnOut() { engine::log::info("not built yet: BurnoutMask::StartBurnOut"); }

void HeadlessDropSound::AttachToParent(engine::Ref<engine::Transform>) { engine::log::info("not built yet: HeadlessDropSound::AttachToParent"); }
