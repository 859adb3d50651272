// Her door acts and violence against doors: her faster use, forcing, breaking down, shaking, the slam and sounds.
#include "engine/animation/animation.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics/collider.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/dynamic_object_her.hpp"

namespace {

// Goes by the name for any kind of object, as the animation events do.
bool namedDoor(const DynamicObject& d) { return d.gameObject().name().find("door") != std::string::npos; }

}  // namespace

// Works in two stages: a locked door or drawer is first marked as found locked and tried with the
// key, then the toggle follows if nothing stands in its way. The toggling_ test turns away a call
// that comes back in while a toggle is running.
void DynamicObject::DarozurUseObject(bool otherWay) {
    if (toggling_ || isBroken) return;
    if (CanLockType() && !onceUnlock && isLocked) {
        FoundLocked = true;
        // The rattle is left out when the key is at hand.
        if (LockedTry && !CheckHasKey()) playAt(LockedTry);
        TryUnlock(otherWay);
    }
    // isLocked is read again after TryUnlock, so a lock that still holds ends her use here.
    if (interactType != Type_Interact::Animation || dynamicType != Type_Dynamic::Door || isLocked ||
        animationPlaying() || Hold)
        return;
    if (namedDoor(*this)) setCarving(false);
    toggle(otherWay, true, false);
    alertHerNear();
}

void DynamicObject::ForceOpenDoor(bool otherWay) {
    if (toggling_ || isBroken) return;
    // Comes before the tests below, so both leaves are unlocked even when a running clip or Hold
    // stops the toggle.
    mirrored([](DynamicObject& d) {
        d.isLocked = false;
        d.useType = Type_Use::Normal;
    });
    if (interactType != Type_Interact::Animation || dynamicType != Type_Dynamic::Door || animationPlaying() || Hold)
        return;
    if (namedDoor(*this)) setCarving(false);
    toggle(otherWay, true, true);
    alertHerNear();
}

void DynamicObject::alertHerNear() {
    if (!namedDoor(*this)) return;
    // A distance of exactly 30 no longer alerts her.
    if (DarozurController* her = door_her::body(); her != nullptr && door_her::playerDistance(*her) < 30.0f)
        her->AlertToPlayerPosition(false, false);
}

// The leaves take opposite clips: with inRoom true this one plays shaking2 and the attached one
// shaking.
void DynamicObject::ShakeDoor(bool inRoom) {
    playClip(inRoom ? shaking2 : shaking, 1.0f);
    if (DynamicObject* other = attachedDoor.get(); other != nullptr && other != this) other->ShakeDoorOnly(inRoom);
}

void DynamicObject::ShakeDoorOnly(bool inRoom) { playClip(inRoom ? shaking : shaking2, 1.0f); }

void DynamicObject::BreakDownDoor(bool inRoom) {
    // Called here and not in BreakDownDoorOnce, which runs for each leaf and would repeat it on a
    // double door.
    if (DarozurController* her = door_her::body()) her->SlamOnPlayerFace();
    BreakDownDoorOnce(inRoom);
    if (DynamicObject* other = attachedDoor.get(); other != nullptr && other != this) other->BreakDownDoorOnce(inRoom);
}

// Unlike the shaking, both leaves choose the same way: inRoom true plays breakDown on each. The
// collider and the obstacle go off first, so the leaf stops blocking as it starts to fall.
void DynamicObject::BreakDownDoorOnce(bool inRoom) {
    if (engine::Collider* collider = getComponent<engine::Collider>()) collider->setEnabled(false);
    if (engine::NavMeshObstacle* obstacle = getComponent<engine::NavMeshObstacle>()) obstacle->setEnabled(false);
    playClip(inRoom ? breakDown : breakDown2, 1.0f);
    isOpened = true;
}

void DynamicObject::SlamOpenDoorEvent() {
    // Openings without the slam mark, such as a forced one, pass without effect.
    if (!isDarozurSlam) return;
    if (AIInteractibleObject* spot = getComponent<AIInteractibleObject>()) spot->BreakGlassWindow();
    if (DarozurController* her = door_her::body()) her->SlamOnPlayerFace();
}

void DynamicObject::PlayDoorBreakSound() {
    // Without a sound manager the break is silent.
    if (const SoundManager* sounds = SoundManager::instance.get()) playAt(sounds->doorBreak);
}

void DynamicObject::DoorFallEvent() {
    if (const SoundManager* sounds = SoundManager::instance.get()) playAt(sounds->doorfall);
}
