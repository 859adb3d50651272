// The door, drawer, lever, valve or movable: creation, lock operations, the per-frame lock flag, planks and events.
#include "game/world/dynamic_object.hpp"

#include "engine/animation/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/inventory.hpp"
#include "game/world/dynamic_object_her.hpp"

// -- creation --

void DynamicObject::onCreate() {
    // The starting lock flag follows the use type for doors and drawers, is cleared for levers
    // whatever their use type, and keeps its value for valves and movables.
    switch (dynamicType) {
        case Type_Dynamic::Lever:
            isLocked = false;
            break;
        case Type_Dynamic::Drawer:
            // Adds the collider on the main camera's root to the ignore list; without a camera or
            // such a collider the list stays as it was set up.
            if (engine::Camera* cam = engine::Camera::main())
                if (auto* body = cam->transform().root().gameObject().getComponent<engine::Collider>())
                    IgnoreColliders.emplace_back(body);
            isLocked = useType != Type_Use::Normal;
            break;
        case Type_Dynamic::Door:
            if (interactType == Type_Interact::Mouse) {
                engine::HingeJoint* hinge = getComponent<engine::HingeJoint>();
                if (hinge == nullptr) {
                    engine::Transform* parent = transform().parent();
                    engine::log::error((parent != nullptr ? parent->gameObject().name() : gameObject().name()) +
                                       " requires Hinge Joint Component!");
                    // A mouse-driven door without a hinge stops here, so Joint, isLocked and
                    // isDoor keep the values they already have.
                    return;
                }
                Joint = hinge;
                // a locked physical door does not swing until it is unlocked
                const bool locked = useType != Type_Use::Normal;
                if (engine::Rigidbody* body = getComponent<engine::Rigidbody>()) body->setFreezeRotation(locked);
                // The limits apply only while the door may swing; a locked one is held by the
                // frozen rotation of its Rigidbody instead.
                hinge->setUseLimits(!locked);
            }
            isLocked = useType != Type_Use::Normal;
            // The search is case-sensitive: "door_01" counts, "Door_01" does not.
            isDoor = gameObject().name().find("door") != std::string::npos;
            break;
        case Type_Dynamic::Valve:
        case Type_Dynamic::MovableInteract:
            break;
    }
}

// The clips carry no motion, so the leaf's box is moved here. A leaf spans its box's local x; its hinge is the
// edge on the side its centre leans to (the -x edge for a centred leaf). Open, the box stands at right angles
// beside the hinge on the side the opening swung to: the doorway is free and the ray still finds the leaf.
void DynamicObject::placeLeaf() {
    // Doors driven by the mouse are left out, since their hinge moves the whole object.
    if (dynamicType != Type_Dynamic::Door || interactType != Type_Interact::Animation) return;
    engine::BoxCollider* box = getComponent<engine::BoxCollider>();
    if (box == nullptr) return;
    // Measured once, before the box is first moved, so later openings and closings work from the
    // closed box and not from one already turned.
    if (!leafKnown_) {
        leafKnown_ = true;
        leafCenter_ = box->center();
        leafSize_ = box->size();
    }
    // leafOpen_ is the pose the box has now, so the box is written only on a change. It starts
    // false, which means a door that begins open gets its box turned on the first frame.
    if (isOpened == leafOpen_) return;
    leafOpen_ = isOpened;
    if (!isOpened) {
        box->setCenter(leafCenter_);
        box->setSize(leafSize_);
        return;
    }
    // Example: a box centred at x 0.5, z 0, 1 wide, 2 high and 0.1 thick has its hinge edge at x
    // 1. With leafSwing_ at +1 the open box is centred at x 0.95, z 0.5 and measures 0.1 by 2 by
    // 1. The swing is read only at this change, so it has to be set before isOpened is seen as
    // true here.
    const float hingeSide = leafCenter_.x > 0.0f ? 1.0f : -1.0f;
    const float hinge = leafCenter_.x + hingeSide * leafSize_.x * 0.5f;
    box->setCenter({hinge - hingeSide * leafSize_.z * 0.5f, leafCenter_.y, leafCenter_.z + leafSwing_ * leafSize_.x * 0.5f});
    box->setSize({leafSize_.z, leafSize_.y, leafSize_.x});
}

// The yaw at this moment becomes the closed one, so the object has to stand closed when this runs.
// The bounds are plain sums without wrapping: a yaw of 90 gives 80 to 100, a yaw of 5 gives -5 to
// 15.
void DynamicObject::onEnable() {
    defaultAngle = transform().eulerAngles().y;
    minCloseAngle = defaultAngle - 10.0f;
    maxCloseAngle = defaultAngle + 10.0f;
}

void DynamicObject::onFirstFrame() {
    // Without a hub the reference keeps what it had; while it is empty, CheckHasKey answers false
    // for an inventory key.
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) inventory = hub->inventoryScript;
}

void DynamicObject::onFrame() {
    // Runs before the tracking, so the box follows isOpened as it stood when the frame began.
    placeLeaf();
    // Planks that are gone or no longer kinematic stop barring the door, and the loss of the last
    // one unlocks it. Only the flag is cleared: while useType stays Locked or Jammed, an empty
    // list clears isLocked again on each frame, also when the list was empty from the start.
    if (dynamicType == Type_Dynamic::Door && useJammedPlanks &&
        (useType == Type_Use::Locked || useType == Type_Use::Jammed)) {
        std::erase_if(Planks, [](const engine::Ref<engine::Rigidbody>& plank) {
            const engine::Rigidbody* body = plank.get();
            return body == nullptr || !body->isKinematic();
        });
        if (Planks.empty()) isLocked = false;
    }
    switch (dynamicType) {
        case Type_Dynamic::Door:
            trackDoorOrDrawer();
            trackDoorAngle();
            break;
        case Type_Dynamic::Drawer:
            trackDoorOrDrawer();
            break;
        case Type_Dynamic::Lever:
            trackLever();
            break;
        case Type_Dynamic::Valve:
            trackValve();
            break;
        case Type_Dynamic::MovableInteract:
            trackMovable();
            break;
    }
    // isHolding is written by the drag controller; each frame without a hold sets turnSound back
    // to true, after the trackers have run.
    if (!isHolding) turnSound = true;
}

// -- lock operations --

void DynamicObject::JamDoor() {
    // Both fields change together because they are read apart: her use tests isLocked, while
    // GetLockStatus and the drag controller's lock check go by useType.
    mirrored([](DynamicObject& d) {
        d.isLocked = true;
        d.useType = Type_Use::Jammed;
    });
}

void DynamicObject::UnjamDoor() {
    mirrored([](DynamicObject& d) {
        d.isLocked = false;
        d.useType = Type_Use::Normal;
    });
}

void DynamicObject::KeyLockTheDoor() {
    mirrored([](DynamicObject& d) {
        d.isLocked = true;
        d.useType = Type_Use::Locked;
        // An earlier unlock with the key would otherwise go on skipping the locked test after the
        // door is locked again.
        d.onceUnlock = false;
    });
}

// The id goes to both leaves, so CheckHasKey looks for the same item whichever leaf is tried. It
// reads the id only for inventory keys; a script key is the hasKey flag.
void DynamicObject::KeyLockTheDoorWithId(int id) {
    mirrored([id](DynamicObject& d) {
        d.isLocked = true;
        d.useType = Type_Use::Locked;
        d.onceUnlock = false;
        d.keyID = id;
    });
}

// Frees both leaves first, whether jam or key held them, because the use would otherwise run into
// the lock. The second step is an ordinary player's use and keeps its rules, so a broken door does
// not react.
void DynamicObject::UnlockTheDoorAndOpen(bool otherway) {
    UnjamDoor();
    UseObject(otherway);
}

// Leaves useType alone, so GetLockStatus goes on answering true for a Locked or Jammed door that
// was freed this way. On an unlocked door it does nothing and makes no sound.
void DynamicObject::UnlockDoor() {
    if (!isLocked) return;
    playAt(UnlockSound);
    onceUnlock = false;
    isLocked = false;
}

// This leaf's flag decides for both: if it is already unlocked, the attached leaf is not touched
// either. Unlike UnlockDoor it also resets useType, so the lock is gone for every reader.
void DynamicObject::ChangeToUnlockDoor() {
    if (!isLocked) return;
    // Kept outside the mirrored change, which runs once for each leaf and would sound twice on a
    // double door.
    playAt(UnlockSound);
    mirrored([](DynamicObject& d) {
        d.isLocked = false;
        d.useType = Type_Use::Normal;
        d.onceUnlock = false;
    });
}

// Silent and without a test; useType, onceUnlock and the attached leaf stay as they are.
void DynamicObject::LoadUnlock() { isLocked = false; }

// Clears the mark, so the locked test applies again at the next use.
void DynamicObject::SetOnceUnlocked() { onceUnlock = false; }

// Sets useType on this leaf only; isLocked is not brought in line with it. For example 2 makes it
// Jammed, while 3 or -1 is logged and the old type stays.
void DynamicObject::ParseUseType(int value) {
    if (value < 0 || value > 2) {
        engine::log::warning("DynamicObject " + gameObject().name() + ": use type " + std::to_string(value) +
                             " is not one of 0 to 2; kept " + std::to_string(static_cast<int>(useType)));
        return;
    }
    // The range test makes the cast valid, since 0 to 2 are exactly the values of Type_Use; a
    // further value there needs a wider test here.
    useType = static_cast<Type_Use>(value);
}

// Sets only the mark, which makes her use and ForceOpenDoor return at once. Switching off the
// collider and playing the fall belong to BreakDownDoor, which does not set the mark itself.
void DynamicObject::BrokenDoor() {
    mirrored([](DynamicObject& d) { d.isBroken = true; });
}

void DynamicObject::UnBrokenDoor() {
    mirrored([](DynamicObject& d) { d.isBroken = false; });
}

// The toggle calls these unconditionally: a missing clip is skipped rather than played as nothing.
void DynamicObject::PlayUnlock() { playAt(UnlockSound); }

void DynamicObject::PlayLockedTry() { playAt(LockedTry); }

// A script key is the flag that DynamicKey sets on its door; an inventory key is looked up by id
// at each call. Neither is used up here.
bool DynamicObject::CheckHasKey() {
    if (keyType == Type_Key::Script) return hasKey;
    Inventory* inv = inventory.get();
    return inv != nullptr && inv->CheckItemIDInventory(keyID);
}

bool DynamicObject::IsDoor() { return isDoor; }

// Answers from useType and not from isLocked, so the two can differ after UnlockDoor, LoadUnlock
// or the loss of the last plank.
bool DynamicObject::GetLockStatus() { return useType == Type_Use::Locked || useType == Type_Use::Jammed; }

bool DynamicObject::CanLockType() { return dynamicType == Type_Dynamic::Door || dynamicType == Type_Dynamic::Drawer; }

// These are the two kinds that the drag controller moves through a hinge motor.
bool DynamicObject::GetJointType() { return dynamicType == Type_Dynamic::Door || dynamicType == Type_Dynamic::Lever; }

// -- animation events --

void DynamicObject::DoorOpenEvent() {
    // Goes by the name and not by isDoor, which creation sets for the Door kind only.
    if (gameObject().name().find("door") != std::string::npos) {
        if (DarozurController* her = door_her::activeBody())
            if (DarozurMoodController* mood = her->mood.get()) mood->TriggerDoorOpenCloseEvent();
        // The obstacle carves while the leaf stands open; the close event turns this off, and so
        // do her uses before the leaf moves.
        setCarving(true);
    }
    // Cleared whatever the name, so the slam mark lasts for one opening. SlamOpenDoorEvent tests
    // the mark and has to come before this event to have an effect.
    isDarozurSlam = false;
}

void DynamicObject::DoorCloseEvent() {
    // The clip gates the whole event, not just its sound: without one, isReallyClosed, the carving
    // and her mood are left as they are.
    if (!Close) return;
    playAt(Close);
    // Objects without "door" in their name get the closing sound only.
    if (gameObject().name().find("door") == std::string::npos) return;
    isReallyClosed = true;
    setCarving(false);
    if (DarozurController* her = door_her::activeBody())
        if (DarozurMoodController* mood = her->mood.get()) mood->TriggerDoorOpenCloseEvent();
}

// -- helpers --

void DynamicObject::playAt(const Clip& clip) {
    if (clip) engine::AudioSource::playClipAtPoint(clip, transform().position(), m_Volume);
}

// A missing Animation counts as not playing, so it does not hold up a use that waits for the clip
// to end.
bool DynamicObject::animationPlaying() const {
    const engine::Animation* anim = m_Animation.get();
    return anim != nullptr && anim->isPlaying();
}

// Answers false when there is no Animation or no clip name, so unset clips may be passed in
// freely. The speed is written to the clip's state before the start; a name without a state still
// goes to play, whose answer is returned.
bool DynamicObject::playClip(const std::string& name, float speed) {
    engine::Animation* anim = m_Animation.get();
    if (anim == nullptr || name.empty()) return false;
    if (engine::AnimationState* state = anim->state(name)) state->speed = speed;
    return anim->play(name);
}

// Both switches move together, and an object without an obstacle is left alone.
void DynamicObject::setCarving(bool on) {
    if (engine::NavMeshObstacle* obstacle = getComponent<engine::NavMeshObstacle>()) {
        obstacle->setCarveOnlyStationary(on);
        obstacle->setCarving(on);
    }
}

// The names are plain strings and do not follow when a member is renamed. The private working
// state, such as the use guards and the measured leaf box, is left out, so it starts from its
// defaults in each new object.
void DynamicObject::describe(engine::TypeInfo<DynamicObject>& t) {
    t.field("inventory", &DynamicObject::inventory);
    t.field("Joint", &DynamicObject::Joint);
    t.field("dynamicType", &DynamicObject::dynamicType);
    t.field("useType", &DynamicObject::useType);
    t.field("interactType", &DynamicObject::interactType);
    t.field("keyType", &DynamicObject::keyType);
    t.field("m_Animation", &DynamicObject::m_Animation);
    t.field("IgnoreColliders", &DynamicObject::IgnoreColliders);
    t.field("customText", &DynamicObject::customText);
    t.field("keyID", &DynamicObject::keyID);
    t.field("loadDisabled", &DynamicObject::loadDisabled);
    t.field("useAnim", &DynamicObject::useAnim);
    t.field("useAnim2", &DynamicObject::useAnim2);
    t.field("backUseAnim", &DynamicObject::backUseAnim);
    t.field("backUseAnim2", &DynamicObject::backUseAnim2);
    t.field("breakDown", &DynamicObject::breakDown);
    t.field("breakDown2", &DynamicObject::breakDown2);
    t.field("shaking", &DynamicObject::shaking);
    t.field("shaking2", &DynamicObject::shaking2);
    t.field("attachedDoor", &DynamicObject::attachedDoor);
    t.field("useJammedPlanks", &DynamicObject::useJammedPlanks);
    t.field("Planks", &DynamicObject::Planks);
    t.field("isOpened", &DynamicObject::isOpened);
    t.field("defaultAngle", &DynamicObject::defaultAngle);
    t.field("minCloseAngle", &DynamicObject::minCloseAngle);
    t.field("maxCloseAngle", &DynamicObject::maxCloseAngle);
    t.field("moveWithX", &DynamicObject::moveWithX);
    t.field("minMaxMove", &DynamicObject::minMaxMove);
    t.field("reverseMove", &DynamicObject::reverseMove);
    t.field("InteractPos", &DynamicObject::InteractPos);
    t.field("stopAngle", &DynamicObject::stopAngle);
    t.field("lockOnUp", &DynamicObject::lockOnUp);
    t.field("isUp", &DynamicObject::isUp);
    t.field("valveTurnSounds", &DynamicObject::valveTurnSounds);
    t.field("valveSoundAfter", &DynamicObject::valveSoundAfter);
    t.field("valveTurnSpeed", &DynamicObject::valveTurnSpeed);
    t.field("valveTurnTime", &DynamicObject::valveTurnTime);
    t.field("turnSound", &DynamicObject::turnSound);
    t.field("valveInvoked", &DynamicObject::valveInvoked);
    t.field("m_Volume", &DynamicObject::m_Volume);
    t.field("Open", &DynamicObject::Open);
    t.field("Close", &DynamicObject::Close);
    t.field("LockedTry", &DynamicObject::LockedTry);
    t.field("UnlockSound", &DynamicObject::UnlockSound);
    t.field("LeverUpSound", &DynamicObject::LeverUpSound);
    engine::eventField(t, "InteractEvent", &DynamicObject::InteractEvent);
    engine::eventField(t, "DisabledEvent", &DynamicObject::DisabledEvent);
    // Sequences are registered apart from the methods, by a call of their own.
    t.sequence("WaitEventInvoke", &DynamicObject::WaitEventInvoke);
    t.sequence("LeverSound", &DynamicObject::LeverSound);
    t.sequence("ValveSounds", &DynamicObject::ValveSounds);
    t.field("DebugAngle", &DynamicObject::DebugAngle);
    t.field("rotateValue", &DynamicObject::rotateValue);
    t.field("isHolding", &DynamicObject::isHolding);
    t.field("Hold", &DynamicObject::Hold);
    t.field("hasKey", &DynamicObject::hasKey);
    t.field("isLocked", &DynamicObject::isLocked);
    t.field("isInvoked", &DynamicObject::isInvoked);
    t.field("Angle", &DynamicObject::Angle);
    t.field("FoundLocked", &DynamicObject::FoundLocked);
    t.field("isPlayed", &DynamicObject::isPlayed);
    t.field("onceUnlock", &DynamicObject::onceUnlock);
    t.field("isBroken", &DynamicObject::isBroken);
    t.field("collisionObject", &DynamicObject::collisionObject);
    t.field("oldCollisionObjectParent", &DynamicObject::oldCollisionObjectParent);
    t.field("isDoor", &DynamicObject::isDoor);
    t.field("isReallyClosed", &DynamicObject::isReallyClosed);
    t.field("isDarozurSlam", &DynamicObject::isDarozurSlam);

    t.method("UseObject", &DynamicObject::UseObject);
    t.method("TryUnlock", &DynamicObject::TryUnlock);
    t.method("LockAndUnlockObject", &DynamicObject::LockAndUnlockObject);
    t.method("JamDoor", &DynamicObject::JamDoor);
    t.method("UnjamDoor", &DynamicObject::UnjamDoor);
    t.method("KeyLockTheDoor", &DynamicObject::KeyLockTheDoor);
    t.method("KeyLockTheDoorWithId", &DynamicObject::KeyLockTheDoorWithId);
    t.method("UnlockTheDoorAndOpen", &DynamicObject::UnlockTheDoorAndOpen);
    t.method("UnlockDoor", &DynamicObject::UnlockDoor);
    t.method("ChangeToUnlockDoor", &DynamicObject::ChangeToUnlockDoor);
    t.method("LoadUnlock", &DynamicObject::LoadUnlock);
    t.method("SetOnceUnlocked", &DynamicObject::SetOnceUnlocked);
    t.method("ParseUseType", &DynamicObject::ParseUseType);
    t.method("BrokenDoor", &DynamicObject::BrokenDoor);
    t.method("UnBrokenDoor", &DynamicObject::UnBrokenDoor);
    t.method("PlayUnlock", &DynamicObject::PlayUnlock);
    t.method("PlayLockedTry", &DynamicObject::PlayLockedTry);
    t.method("CheckHasKey", &DynamicObject::CheckHasKey);
    t.method("IsDoor", &DynamicObject::IsDoor);
    t.method("GetLockStatus", &DynamicObject::GetLockStatus);
    t.method("CanLockType", &DynamicObject::CanLockType);
    t.method("GetJointType", &DynamicObject::GetJointType);
    t.method("DoorOpenEvent", &DynamicObject::DoorOpenEvent);
    t.method("DoorCloseEvent", &DynamicObject::DoorCloseEvent);
    t.method("DarozurUseObject", &DynamicObject::DarozurUseObject);
    t.method("ForceOpenDoor", &DynamicObject::ForceOpenDoor);
    t.method("ShakeDoor", &DynamicObject::ShakeDoor);
    t.method("ShakeDoorOnly", &DynamicObject::ShakeDoorOnly);
    t.method("BreakDownDoor", &DynamicObject::BreakDownDoor);
    t.method("BreakDownDoorOnce", &DynamicObject::BreakDownDoorOnce);
    t.method("SlamOpenDoorEvent", &DynamicObject::SlamOpenDoorEvent);
    t.method("DoorFallEvent", &DynamicObject::DoorFallEvent);
    t.method("PlayDoorBreakSound", &DynamicObject::PlayDoorBreakSound);
}
