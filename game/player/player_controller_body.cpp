// The player's body: the floor under it, stamina and health buffs as the controller sees them.
#include "engine/core/field_codecs.hpp"
#include "game/player/footsteps.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/stamina_meter.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/antagonist/mind/custom_tag.hpp"

// Looks up the tag of the last floor stepped on; CanDragTile and GetOutSideRoom both build on it.
// An empty reference comes back when there is no Footsteps component.
engine::Ref<CustomTag> PlayerController::GetFloorTag() {
    const Footsteps* steps = footsteps.get();
    return steps != nullptr ? steps->lastFloorTag : engine::Ref<CustomTag>();
}

bool PlayerController::CanDragTile() {
    const CustomTag* floor = GetFloorTag().get();
    return floor != nullptr && floor->outSideOfRoom.get() != nullptr && floor->tileFlag == TileFlag::Drag;
}

engine::Ref<AIRoom> PlayerController::GetOutSideRoom() {
    if (!CanDragTile()) return nullptr;
    // CanDragTile has already proved the tag and its outSideOfRoom non-null, so neither is checked
    // again. An armed trap, installed but not yet triggered, hides the room from callers.
    AIRoom* room = GetFloorTag()->outSideOfRoom.get();
    if (room->hasTrapInstalled && !room->hasTrapTriggered) return nullptr;
    return room;
}

void PlayerController::BuffHealth() {
    HealthManager* health = hm.get();
    if (health == nullptr) return;
    // Set before the heal, so ApplyHeal already runs with the raised maximum. RestoreHealth also
    // ends any bleeding.
    health->maxHealthCanTake = 200.0f;
    RestoreHealth(200.0f);
}

void PlayerController::describeBody(engine::TypeInfo<PlayerController>& t) {
    using P = PlayerController;
    t.field("currentLocker", &P::currentLocker);
    t.field("stamMeter", &P::stamMeter);
    t.method("GetFloorTag", &P::GetFloorTag);
    t.method("CanDragTile", &P::CanDragTile);
    t.method("GetOutSideRoom", &P::GetOutSideRoom);
}
