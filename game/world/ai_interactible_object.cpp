/*
 * Gives a room's interactive spot its behaviour: finding the closest point to stand at, holding a
 * key on a hook, and breaking, closing or locking the door behind it. On creation the spot
 * resolves its door, either on its own object or through a door node, and the door methods then
 * work on that reference. Glass and locking run in delayed steps called by name, which look their
 * objects up again when they fire. Templates and room locking come from the shared
 * DoorAndKeyManager.
 */
#include "game/world/ai_interactible_object.hpp"

#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/door_bell.hpp"
#include "game/world/dynamic_node.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/elevator_btn.hpp"
#include "game/world/key_name_tag.hpp"
#include "game/world/light_switch.hpp"

namespace {

// Search limit for nearestPoint: a point 1000 units away or further is never chosen.
constexpr float kNoPointBeyond = 1000.0f;

/// One of the key manager's glass templates; null, with a line saying what is left undone, when there is none.
const engine::GameObject* glassTemplate(engine::Ref<engine::GameObject> DoorAndKeyManager::*which, const std::string& spot,
                                        const char* missing) {
    // A missing manager and an unassigned template end the same way, with a null result and the
    // caller's message in the log.
    const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    const engine::GameObject* found = keys != nullptr ? (keys->*which).get() : nullptr;
    if (found == nullptr) engine::log::warning("AIInteractibleObject " + spot + ": " + missing);
    return found;
}

}  // namespace

void AIInteractibleObject::onCreate() {
    // Both references are replaced by what this object carries, so a value assigned earlier is
    // lost even when the component is absent.
    dynamicObj = getComponent<DynamicObject>();
    lightSwitch = getComponent<LightSwitch>();
    // An assigned dynamicNode serves as a flag here: it marks the spot as a node spot, and the
    // reference is then replaced by the node on this same object.
    if (dynamicNode) {
        // A node spot acts on the door it belongs to.
        dynamicNode = getComponent<DynamicNode>();
        if (DynamicNode* node = dynamicNode.get()) {
            // The node's door takes the place of the lookup above. Without a node, dynamicObj
            // keeps the result of that lookup.
            dynamicObj = node->door;
        } else {
            engine::log::warning("AIInteractibleObject " + gameObject().name() + ": no door node on its own object");
        }
    }
}

// -- points --

int AIInteractibleObject::nearestPoint(const engine::Vector3& source) {
    // Returns an index into pointsOfInteraction, or -1 when no set point lies within the limit.
    // lastPointInteracted changes only on success, so it keeps the previous choice after a miss.
    float best = kNoPointBeyond;
    int found = -1;
    for (std::size_t i = 0; i < pointsOfInteraction.size(); ++i) {
        const engine::GameObject* point = pointsOfInteraction[i].get();
        if (point == nullptr) continue;
        const float d = engine::Vector3::distance(point->transform().position(), source);
        // The strict comparison lets the earlier of two equal points win: distances 5, 3 and 3
        // give index 1.
        if (d < best) {
            best = d;
            found = static_cast<int>(i);
        }
    }
    if (found >= 0) lastPointInteracted = found;
    return found;
}

// Without a usable point the result is the zero vector, which a caller can't tell from a point at
// the origin. GetNearestDoorPointTransform returns an empty reference in that case.
engine::Vector3 AIInteractibleObject::GetNearestDoorPoint(engine::Vector3 source) {
    const int i = nearestPoint(source);
    return i < 0 ? engine::Vector3::zero() : pointsOfInteraction[static_cast<std::size_t>(i)]->transform().position();
}

engine::Ref<engine::Transform> AIInteractibleObject::GetNearestDoorPointTransform(engine::Vector3 source) {
    const int i = nearestPoint(source);
    if (i < 0) return {};
    // An index from nearestPoint belongs to a slot that held an object a moment ago, so it can be
    // dereferenced without another check.
    return engine::Ref<engine::Transform>(&pointsOfInteraction[static_cast<std::size_t>(i)]->transform());
}

// -- key ring --

void AIInteractibleObject::PutKey(engine::Ref<KeyNameTag> key) {
    KeyNameTag* tag = key.get();
    if (tag == nullptr) {
        engine::log::warning("AIInteractibleObject " + gameObject().name() + ": no key to hang");
        return;
    }
    // The key counts as held even if there is no hook to move it to; the hook affects just its
    // placement.
    keyInRing = key;
    hasKey = true;
    engine::Transform& keyTransform = tag->transform();
    if (engine::Transform* hook = placeToHangKey.get()) {
        keyTransform.setParent(hook, false);
        // Clearing the local position and rotation after the parent change puts the key exactly on
        // the hook, wherever it was before.
        keyTransform.setLocalPosition(engine::Vector3::zero());
        keyTransform.setLocalRotation(engine::Quaternion::identity());
    } else {
        engine::log::warning("AIInteractibleObject " + gameObject().name() + ": no place to hang a key; it stays where it is");
    }
    tag->keyHolder = this;
    tag->gameObject().setActive(true);
}

// Clears this side of the link only; the tag's parent and its keyHolder are left as they are.
void AIInteractibleObject::RemoveKey() {
    keyInRing.reset();
    hasKey = false;
}

// -- glass --

void AIInteractibleObject::BreakGlassWindow() {
    // Without a pane nothing is queued, so no shards appear either.
    engine::BreakableGlass* pane = glassWindow.get();
    if (pane == nullptr) return;
    pane->shatter();
    // Shards are laid half a second after the shatter, and the pane goes half a second after that,
    // which leaves it in place while the shards appear.
    callLater("SpawnGlassShardTraps", 0.5f);
    callLater("DestroyeGlassWindow", 1.0f);
}

void AIInteractibleObject::SpawnGlassShardTraps() {
    const engine::GameObject* shards =
        glassTemplate(&DoorAndKeyManager::glassTrapPrefab, gameObject().name(), "no glass-shard template; no shards are laid");
    if (shards == nullptr) return;
    float offset = glassSpawnOffset;
    // Shards of a closed or broken classroom door fall further out, clear of the leaf.
    const AIRoom* owner = room.get();
    const DynamicObject* leaf = dynamicObj.get();
    // With glassSpawnOffset at 0.3, an open and unbroken classroom door puts the shards at 0.3
    // along x; a closed or broken one puts them at 1.1. Other room types always use 0.3.
    if (owner != nullptr && owner->roomType == RoomType::ClassRoom && leaf != nullptr && (!leaf->isOpened || leaf->isBroken))
        offset = glassSpawnOffset + 0.8f;
    const engine::Vector3 local = transform().localPosition();
    // The trap becomes a sibling of this spot, so the spot's local position can be reused in the
    // same parent space.
    engine::GameObject& trap = engine::instantiate(*shards, transform().parent());
    engine::Transform& t = trap.transform();
    t.setLocalPosition(engine::Vector3(local.x + offset, local.y, local.z));
    t.setLocalRotation(engine::Quaternion::identity());
    t.setLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
}

void AIInteractibleObject::DestroyeGlassWindow() {
    if (engine::BreakableGlass* pane = glassWindow.get()) engine::destroy(pane->gameObject());
    // Emptying the reference turns later BreakGlassWindow calls into no-ops until a new panel is
    // fitted.
    glassWindow.reset();
}

void AIInteractibleObject::SpawnBreakGlassWindow() {
    const engine::GameObject* glass =
        glassTemplate(&DoorAndKeyManager::glassPrefab, gameObject().name(), "no glass template; no panel is fitted");
    if (glass == nullptr) return;
    // The panel is a child of the spot, so the position and scale below are relative to it and
    // follow the door.
    engine::GameObject& panel = engine::instantiate(*glass, &transform());
    engine::Transform& t = panel.transform();
    t.setLocalPosition(engine::Vector3(0.84f, 2.258f, 0.002f));
    t.setLocalRotation(engine::Quaternion::identity());
    t.setLocalScale(engine::Vector3(1.13f, 1.3f, 0.02f));
    glassWindow = panel.getComponentInChildren<engine::BreakableGlass>(true);
    if (engine::MeshRenderer* mesh = getComponent<engine::MeshRenderer>()) {
        // The list is copied, changed and handed back whole, so the other slots keep their
        // materials. A mesh with one material gets noGlassMat as its second.
        std::vector<std::shared_ptr<engine::Material>> slots = mesh->sharedMaterials;
        if (slots.size() < 2) slots.resize(2);
        // The manager needs no null check: glassTemplate has just found a template on it.
        slots[1] = DoorAndKeyManager::instance->noGlassMat;
        mesh->setMaterials(std::move(slots));
    }
}

// -- door acts --

void AIInteractibleObject::breakLeaf(DynamicObject& leaf) {
    // Works through the spot on the leaf's own object, because the spot that started the break may
    // be a node spot with a different pane and different child nodes.
    AIInteractibleObject* spot = leaf.getComponent<AIInteractibleObject>();
    if (spot == nullptr) {
        engine::log::warning("AIInteractibleObject: door " + leaf.gameObject().name() +
                             " has no interactible spot; its glass and nodes stay as they are");
        return;
    }
    spot->BreakGlassWindow();
    for (const engine::Ref<DynamicNode>& node : spot->childrenNodes) {
        // Stops the door's node spots from being hit once the leaf is down.
        if (DynamicNode* n = node.get()) n->DisableCollider();
    }
}

void AIInteractibleObject::BreakTheDoorDown(bool inRoom) {
    DynamicObject* leaf = dynamicObj.get();
    if (leaf == nullptr) {
        engine::log::warning("AIInteractibleObject " + gameObject().name() + ": no door to break down");
        return;
    }
    leaf->BreakDownDoor(inRoom);
    leaf->UnjamDoor();
    breakLeaf(*leaf);
    // In a double door the second leaf also loses its glass and node colliders; BreakDownDoor and
    // UnjamDoor are called on the first leaf alone.
    if (DynamicObject* other = leaf->attachedDoor.get()) breakLeaf(*other);
}

void AIInteractibleObject::CloseTheDoorAndLock() {
    DynamicObject* leaf = dynamicObj.get();
    // A door that is already closed is left alone: it is neither used nor jammed.
    if (leaf == nullptr || !leaf->isOpened) return;
    leaf->UseObject(false);
    // The delay gives the leaf a second to swing shut before it is jammed.
    callLater("DelayLockDoor", 1.0f);
}

void AIInteractibleObject::CloseTheDoorAndKeyLock() {
    DynamicObject* leaf = dynamicObj.get();
    if (leaf == nullptr || !leaf->isOpened) return;
    leaf->UseObject(false);
    // Unlike CloseTheDoorAndLock, which jams this one leaf, this ends in the key manager locking
    // the doors of the whole room.
    callLater("DelayKeyLockDoor", 1.2f);
}

void AIInteractibleObject::DelayLockDoor() {
    // The door is fetched again because it may have gone during the delay.
    if (DynamicObject* leaf = dynamicObj.get()) leaf->JamDoor();
}

void AIInteractibleObject::DelayKeyLockDoor() {
    DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    if (keys == nullptr) {
        engine::log::warning("AIInteractibleObject " + gameObject().name() + ": no key manager to lock the room");
        return;
    }
    keys->LockTheDoorsForTheRoom(room);
}

void AIInteractibleObject::describe(engine::TypeInfo<AIInteractibleObject>& t) {
    t.field("pointsOfInteraction", &AIInteractibleObject::pointsOfInteraction);
    t.field("glassWindow", &AIInteractibleObject::glassWindow);
    t.field("dynamicObj", &AIInteractibleObject::dynamicObj);
    t.field("dynamicNode", &AIInteractibleObject::dynamicNode);
    t.field("childrenNodes", &AIInteractibleObject::childrenNodes);
    t.field("lightSwitch", &AIInteractibleObject::lightSwitch);
    t.field("placeToHangKey", &AIInteractibleObject::placeToHangKey);
    t.field("keyInRing", &AIInteractibleObject::keyInRing);
    t.field("hasKey", &AIInteractibleObject::hasKey);
    t.field("powerSwitch", &AIInteractibleObject::powerSwitch);
    t.field("isLocker", &AIInteractibleObject::isLocker);
    t.field("room", &AIInteractibleObject::room);
    t.field("lastPointInteracted", &AIInteractibleObject::lastPointInteracted);
    t.field("hasDeadBody", &AIInteractibleObject::hasDeadBody);
    t.field("foundLocked", &AIInteractibleObject::foundLocked);
    t.field("bell", &AIInteractibleObject::bell);
    t.field("btn", &AIInteractibleObject::btn);
    t.field("glassSpawnOffset", &AIInteractibleObject::glassSpawnOffset);
    t.field("isToiletStall", &AIInteractibleObject::isToiletStall);
    t.field("hasSenpaiLocked", &AIInteractibleObject::hasSenpaiLocked);
    t.field("askToOpenAllowed", &AIInteractibleObject::askToOpenAllowed);
    t.method("GetNearestDoorPoint", &AIInteractibleObject::GetNearestDoorPoint);
    t.method("GetNearestDoorPointTransform", &AIInteractibleObject::GetNearestDoorPointTransform);
    t.method("PutKey", &AIInteractibleObject::PutKey);
    t.method("RemoveKey", &AIInteractibleObject::RemoveKey);
    t.method("BreakGlassWindow", &AIInteractibleObject::BreakGlassWindow);
    t.method("SpawnGlassShardTraps", &AIInteractibleObject::SpawnGlassShardTraps);
    t.method("DestroyeGlassWindow", &AIInteractibleObject::DestroyeGlassWindow);
    t.method("SpawnBreakGlassWindow", &AIInteractibleObject::SpawnBreakGlassWindow);
    t.method("BreakTheDoorDown", &AIInteractibleObject::BreakTheDoorDown);
    t.method("CloseTheDoorAndLock", &AIInteractibleObject::CloseTheDoorAndLock);
    t.method("CloseTheDoorAndKeyLock", &AIInteractibleObject::CloseTheDoorAndKeyLock);
    t.method("DelayLockDoor", &AIInteractibleObject::DelayLockDoor);
    t.method("DelayKeyLockDoor", &AIInteractibleObject::DelayKeyLockDoor);
}
