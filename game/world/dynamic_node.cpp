/*
 * Passes uses, lock toggles and lock queries from one handle side on to its door; with an empty
 * door reference a use does nothing and a query answers false. The player's use and hers first go
 * through the same gate, which differs only in whether her state can let a fallen player through.
 */
#include "game/world/dynamic_node.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/physics/collider.hpp"
#include "game/world/dynamic_object_her.hpp"

namespace {

/// The player is being attacked, or lies fallen and her state is not one that lets him use a door.
bool playerRefuses(bool herStatesLetFallenUse) {
    const PlayerController* player = door_her::player();
    // With no player there is nobody to refuse, so the use goes on.
    if (player == nullptr) return false;
    if (player->attacked) return true;
    if (!player->fellDown) return false;
    if (!herStatesLetFallenUse) return true;
    DarozurController* her = door_her::body();
    const AIState state = her != nullptr ? door_her::state(*her) : AIState::Idle;
    // Without her body the state counts as Idle, so a fallen player is refused.
    return state != AIState::MoveToLocation && state != AIState::InteractingWithDoor;
}

}  // namespace

void DynamicNode::UseObject() {
    if (playerRefuses(true)) return;
    if (DynamicObject* d = door.get()) d->UseObject(isSide);
}

void DynamicNode::LockAndUnlockObject() {
    if (DynamicObject* d = door.get()) d->LockAndUnlockObject();
}

void DynamicNode::DarozurUseObject() {
    // With false, a fallen player blocks her use whatever her state is.
    if (playerRefuses(false)) return;
    if (DynamicObject* d = door.get()) d->DarozurUseObject(isSide);
}

// Reads the flag, not the use type that GetLockStatus goes by.
bool DynamicNode::IsDoorLocked() {
    const DynamicObject* d = door.get();
    return d != nullptr && d->isLocked;
}

bool DynamicNode::IsDoorOpened() {
    const DynamicObject* d = door.get();
    return d != nullptr && d->isOpened;
}

void DynamicNode::DisableCollider() {
    if (engine::Collider* collider = getComponent<engine::Collider>()) collider->setEnabled(false);
}

void DynamicNode::describe(engine::TypeInfo<DynamicNode>& t) {
    t.field("isSide", &DynamicNode::isSide);
    t.field("isOpposite", &DynamicNode::isOpposite);
    t.field("door", &DynamicNode::door);
    t.method("UseObject", &DynamicNode::UseObject);
    t.method("LockAndUnlockObject", &DynamicNode::LockAndUnlockObject);
    t.method("DarozurUseObject", &DynamicNode::DarozurUseObject);
    t.method("IsDoorLocked", &DynamicNode::IsDoorLocked);
    t.method("IsDoorOpened", &DynamicNode::IsDoorOpened);
    t.method("DisableCollider", &DynamicNode::DisableCollider);
}
