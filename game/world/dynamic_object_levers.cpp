// The per-frame side of dynamic objects: physical doors, movables, valves and levers noticing their moves,
// the events and sounds that follow, and drawers carrying what rests in them.
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/world/dynamic_object.hpp"

namespace {

// The opening and closing thresholds of a physical door, in degrees from its closed yaw.
constexpr float kMovedAngle = 1.0f;
// Each direction opens at a wider offset than it closes, so a door resting near one threshold does
// not keep flipping isOpened and replaying its sounds. With a closed yaw of 90, a door that opens
// toward smaller angles counts as open at 88 and as closed again at 89.5; one that opens upward
// uses 90.5 and 90.2.
constexpr float kOpenTowardLower = 2.0f;
constexpr float kCloseTowardLower = 0.5f;
constexpr float kOpenTowardUpper = 0.5f;
constexpr float kCloseTowardUpper = 0.2f;

void playAtFull(const DynamicObject::Clip& clip, const engine::Vector3& where) {
    if (clip) engine::AudioSource::playClipAtPoint(clip, where, 1.0f);
}

}  // namespace

void DynamicObject::trackDoorOrDrawer() {
    // Clearing the lock flag alone unlocks an object for good.
    if (isLocked) return;
    // The use type follows the lock flag here, so WaitUnlock only has to clear isLocked.
    useType = Type_Use::Normal;
    if (interactType != Type_Interact::Mouse) return;
    if (engine::HingeJoint* hinge = Joint.get()) {
        // Only mouse-driven objects get this far: once unlocked, the hinge limits apply and the
        // body may turn.
        hinge->setUseLimits(true);
        if (engine::Rigidbody* body = getComponent<engine::Rigidbody>()) body->setFreezeRotation(false);
    }
}

void DynamicObject::trackDoorAngle() {
    Angle = transform().eulerAngles().y;
    if (interactType != Type_Interact::Mouse) return;
    engine::HingeJoint* hinge = Joint.get();
    if (hinge == nullptr) return;
    // The motor runs only while the player holds the door; let go, the door is left to the rest of
    // the physics.
    hinge->setUseMotor(isHolding);
    if (DebugAngle) engine::log::info(gameObject().name() + " angle " + std::to_string(Angle));
    // At a yaw of 1 degree or less nothing is decided and isOpened keeps its value.
    if (Angle <= kMovedAngle) return;
    const engine::Vector3 at = transform().position();
    if (hinge->limits().min < -1.0f) {
        // the door opens toward smaller angles
        if (!isOpened && Angle <= defaultAngle - kOpenTowardLower) {
            playAtFull(Open, at);
            isOpened = true;
        } else if (isOpened && Angle > minCloseAngle && Angle < maxCloseAngle && Angle >= defaultAngle - kCloseTowardLower) {
            // Besides coming back near the closed yaw, the door must be strictly inside
            // minCloseAngle and maxCloseAngle to count as closed.
            playAtFull(Close, at);
            isOpened = false;
        }
    } else if (!isOpened && Angle >= defaultAngle + kOpenTowardUpper) {
        playAtFull(Open, at);
        isOpened = true;
    } else if (isOpened && Angle <= defaultAngle + kCloseTowardUpper) {
        playAtFull(Close, at);
        isOpened = false;
    }
}

void DynamicObject::trackMovable() {
    // The event fires once, latched by isInvoked, and only for a movable whose travel range is not
    // empty.
    if (isInvoked || !(minMaxMove.x < minMaxMove.y)) return;
    const engine::Vector3 local = transform().localPosition();
    if (moveWithX ? local.x <= InteractPos : local.z >= InteractPos) {
        InteractEvent.invoke();
        isInvoked = true;
    }
}

void DynamicObject::trackValve() {
    if (rotateValue >= 1.0f && !valveInvoked) {
        // a valve loaded as done does not drain its water a second time
        if (!loadDisabled) InteractEvent.invoke();
        // Set even when the event was withheld, so a valve loaded as done still counts as done and
        // stays silent.
        valveInvoked = true;
    } else if (turnSound) {
        // the sounds play only while the valve is held and not done: started otherwise, they end at once
        if (isHolding && !valveInvoked) startSequence("ValveSounds", ValveSounds());
        // The request is used up whether or not the sounds started, so one request starts them at
        // most once.
        turnSound = false;
    }
}

void DynamicObject::trackLever() {
    const engine::Vector3 euler = transform().localEulerAngles();
    Angle = reverseMove ? euler.x : euler.y;
    if (interactType == Type_Interact::Animation) {
        // A lever loaded in its up position reports it once, unless its save asked it not to.
        if (isUp && !isInvoked && !isOpened) {
            if (!loadDisabled) startSequence("WaitEventInvoke", WaitEventInvoke());
            // Marking the lever open keeps this branch from running again on the next frame, while
            // the sequence may still be waiting.
            isOpened = true;
        }
        return;
    }
    if (engine::Rigidbody* body = getComponent<engine::Rigidbody>()) {
        // With Hold set, the body is frozen and weightless at the stop. A lever with lockOnUp
        // stays frozen even when grabbed.
        if (lockOnUp || !isHolding) {
            body->setIsKinematic(Hold);
            body->setUseGravity(!Hold);
        } else {
            // A held lever without lockOnUp is freed even when Hold is set, so the player can pull
            // it back from the stop.
            body->setIsKinematic(false);
            body->setUseGravity(!Hold);
        }
    }
    // While the angle is being logged, the stop test below is skipped, so neither event fires and
    // Hold keeps its value.
    if (DebugAngle) {
        engine::log::info(gameObject().name() + " angle " + std::to_string(Angle));
        return;
    }
    if (Angle >= stopAngle) {
        if (!loadDisabled) {
            // Both events repeat on each call for as long as the lever stays on their side of
            // stopAngle, so handlers must bear repeats; only the sound is latched by isPlayed.
            // With a stop of 60, a lever at 62 keeps invoking this one and one at 58 keeps
            // invoking DisabledEvent.
            InteractEvent.invoke();
            if (!isPlayed) {
                playAtFull(LeverUpSound, transform().position());
                isPlayed = true;
            }
        }
        Hold = true;
    } else {
        DisabledEvent.invoke();
        isPlayed = false;
        // A lever loaded at its stop withholds the event until it has once been moved below the
        // stop.
        loadDisabled = false;
        Hold = false;
    }
}

// Reports a lever change after its clip has ended. isInvoked tells which way it went: the first
// run reports up, the next down, and so on in turn.
engine::Sequence DynamicObject::WaitEventInvoke() {
    co_await engine::whileTrue([this] { return animationPlaying(); });
    if (isInvoked) {
        DisabledEvent.invoke();
        loadDisabled = false;
        isInvoked = false;
        isUp = false;
    } else {
        InteractEvent.invoke();
        isInvoked = true;
        isUp = true;
    }
}

engine::Sequence DynamicObject::LeverSound() {
    co_await engine::whileTrue([this] { return animationPlaying(); });
    playAt(LeverUpSound);
}

engine::Sequence DynamicObject::ValveSounds() {
    // The condition is tested again after each wait, so letting go ends the sounds at the next
    // wake-up, not in the middle of a clip.
    while (isHolding && !valveInvoked) {
        const int count = static_cast<int>(valveTurnSounds.size());
        if (count > 0) playAt(valveTurnSounds[static_cast<std::size_t>(rand.Range(0, count))]);
        // The wait is taken even with no clips set; without it an empty list would loop forever
        // inside one frame.
        co_await engine::seconds(valveSoundAfter);
    }
}

void DynamicObject::onCollisionEnter(const engine::Collision& collision) {
    if (dynamicType != Type_Dynamic::Drawer || collision.rigidbody == nullptr || collision.transform == nullptr) return;
    engine::Transform& loose = *collision.transform;
    // The drawer itself and things already under it are passed over, so an object's remembered
    // parent is never the drawer.
    if (&loose == &transform() || loose.isChildOf(transform())) return;
    collisionObject = &loose;
    oldCollisionObjectParent = loose.parent();
    loose.setParent(&transform(), true);
}

void DynamicObject::onCollisionExit(const engine::Collision& collision) {
    if (dynamicType != Type_Dynamic::Drawer || collision.rigidbody == nullptr) return;
    engine::Transform* loose = collisionObject.get();
    if (loose == nullptr) return;
    // The object goes back to the parent it had before the drawer took it. Clearing both fields
    // makes a further exit do nothing.
    loose->setParent(oldCollisionObjectParent.get(), true);
    collisionObject = nullptr;
    oldCollisionObjectParent = nullptr;
}
