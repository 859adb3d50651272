// Movement half of the player's frame step: ground, air, ladder, stance, landing, water and hallway teleport.
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "game/framework/bound_input.hpp"
#include "game/framework/pose_writes.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/levels/hallway_teleporter_manager.hpp"
#include "game/items/item_switcher.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/footsteps.hpp"
#include "game/player/mouse_look.hpp"
#include "game/player/player_controller.hpp"

using engine::Quaternion;
using engine::Vector3;

namespace {
// Turns input and contacts into the player's motion: movementStep picks a speed and direction,
// resizes the capsule, adds gravity and moves the character controller once per call. The grounded
// flag from that move decides which branch the next call takes, so ground, air and landing logic
// run one step behind the collision. On a ladder the step hands over to LadderUpdate and skips the
// rest. Trigger callbacks set the state and onLadder values that the step reads. Knockback and
// hallway teleport share moveDirection, highestPoint and the camera rig with it, and spread their
// work over several frames as sequences.
struct Stance {
    float height;
    Vector3 center;
};
// Indexed by state: 0 standing, 1 crouched, 2 prone. The centre drops by half of the lost height,
// so the capsule's foot stays 1.0 below the transform: 0 - 1.0, -0.3 - 0.7 and -0.7 - 0.3 all give
// -1.0. Change a height without its centre and the player sinks into the floor or hangs above it
// on a stance change.
constexpr Stance kStances[] = {{2.0f, {0.0f, 0.0f, 0.0f}}, {1.4f, {0.0f, -0.3f, 0.0f}}, {0.6f, {0.0f, -0.7f, 0.0f}}};
static_assert(sizeof(kStances) / sizeof(kStances[0]) == 3, "one entry per stance");

// A state outside 0 to 2 falls back to standing, so kStances is not read out of bounds.
int stanceIndex(int state) { return state >= 0 && state <= 2 ? state : 0; }
}  // namespace

// An empty name leaves that set of clips as it is, which lets a caller change the arms without
// touching the camera. A clip the component doesn't have is skipped as well.
void PlayerController::animateLimbs(const std::string& arms, const std::string& camera) {
    if (!arms.empty())
        if (engine::Animation* a = armsAnimations.get(); a != nullptr && a->state(arms) != nullptr) a->crossFade(arms);
    if (!camera.empty())
        if (engine::Animation* c = cameraAnimations.get(); c != nullptr && c->state(camera) != nullptr) c->crossFade(camera);
}

// Order matters here: ground or air motion is chosen first, then limbs, then stance, and the
// controller moves last with the capsule of the new stance.
void PlayerController::movementStep(float dt) {
    engine::CharacterController* cc = controller.get();
    const bool inWater = footsteps.get() != nullptr && footsteps->inWater;
    const bool zoom = engine::Input::getKey(ZoomKey);
    // Two full inputs would give a vector of length 1.414; scaling both by 0.7071 brings diagonal
    // walking back to the speed of a straight line.
    const float f = (inputX != 0.0f && inputY != 0.0f) ? 0.7071f : 1.0f;

    // LadderUpdate moves the controller itself, so this branch returns before gravity and the
    // normal move. Keeping highestPoint at the current height means that a drop from the ladder is
    // measured from where the player let go, not from an earlier peak.
    if (onLadder) {
        LadderUpdate();
        highestPoint = transform().position().y;
        run = false;
        fallDistance = 0.0f;
        grounded = false;
        animateLimbs(armsIdleAnimation, idleAnimation);
        return;
    }

    if (grounded) {
        gravity = baseGravity;
        // Without a ground hit, sliding keeps its earlier value; the slide branch clears it after
        // use, so a slope has to be found again to go on sliding.
        if (engine::Physics::raycast(transform().position(), Vector3::down(), hit, rayDistance, newLayerMask))
            sliding = Vector3::angle(hit.normal, Vector3::up()) > slideLimit;
        // Sprint is worked out again on each standing step, so letting go of the key, zooming,
        // entering water or losing control ends it at once. It also needs forward input: sideways
        // or backward motion doesn't run.
        if (canRun && state == 0)
            run = bound_input::button("Sprint", boundKey("Run")).held && inputY > 0.0f && !zoom && !inWater &&
                  controllable && !isInLocker && !beingRide && timeUntilSlowDown <= 0.0f && !isFeelingSleepy;
        // The first grounded step after a fall settles it, before this step's movement is chosen.
        if (falling) landing();
        if (sliding) {
            // Flipping y and projecting onto the surface gives the downhill direction. For a
            // normal of (0.6, 0.8, 0) the flipped vector is (0.6, -0.8, 0), its projection (0.768,
            // -0.576, 0), and normalised (0.8, -0.6, 0).
            const Vector3 n = hit.normal;
            Vector3 slide(n.x, -n.y, n.z);
            slide = Vector3::projectOnPlane(slide, n).normalized();
            moveDirection = slide * slideSpeed;
            sliding = false;
        } else {
            ZEMT_GameManager* gm = ZEMT_GameManager::instance.get();
            engine::Animator* body = playerAnimModel.get();
            if (state == 2) {
                if (body != nullptr) body->setBool("crouching", false);
                speed = proneSpeed;
                run = false;
            } else if (state == 1) {
                if (gm != nullptr) gm->ToggleCrouchSprite(false);
                if (body != nullptr) body->setBool("crouching", true);
                speed = crouchSpeed;
                run = false;
            } else {
                if (gm != nullptr) gm->ToggleCrouchSprite(true);
                if (body != nullptr) body->setBool("crouching", false);
                // First match wins: running, then zoom, then water, then plain walking. Zooming
                // while in water therefore moves at crouchSpeed.
                speed = run ? runSpeed : zoom ? crouchSpeed : inWater ? inWaterSpeed : walkSpeed;
            }
            // The downward part presses the player onto the ground, so that walking over bumps and
            // down slopes still reports a contact below. It is multiplied by speed too, so the
            // pressure grows with the pace.
            moveDirection = transform().rotation() * Vector3(inputX * f, -antiBumpFactor, inputY * f) * speed;
        }
    } else {
        currentPosition = transform().position();
        // The peak moves up while the player is still rising and is also set on the first airborne
        // step. Once falling, it stays put and landing() measures from it.
        if (lastPosition.y < currentPosition.y || !falling) {
            falling = true;
            highestPoint = currentPosition.y;
        }
        if (airControl) {
            // The vertical speed is put back after steering; otherwise the gravity gathered so far
            // would be lost on each airborne step.
            const float vertical = moveDirection.y;
            moveDirection = transform().rotation() * Vector3(inputX * speed, 0.0f, inputY * speed);
            moveDirection.y = vertical;
        }
    }

    if (grounded) {
        // Between crouchSpeed and walkSpeed a runner gets no new clip, so the current one plays on
        // and the arms don't flicker around a single threshold.
        if (run) {
            if (velMagnitude > walkSpeed) animateLimbs(armsRunAnimation, "");
            else if (velMagnitude < crouchSpeed) animateLimbs(armsIdleAnimation, idleAnimation);
        } else if (velMagnitude > crouchSpeed) {
            // Playback follows the real pace: at a velMagnitude equal to adjustAnimSpeed the clip
            // runs at normal rate, at half of it at half rate.
            if (engine::Animation* a = armsAnimations.get())
                if (auto* st = a->state(armsWalkAnimation)) st->speed = velMagnitude / adjustAnimSpeed;
            animateLimbs(armsWalkAnimation, "");
        } else if (velMagnitude < crouchSpeed) {
            animateLimbs(armsIdleAnimation, idleAnimation);
        }
    } else {
        animateLimbs(armsIdleAnimation, idleAnimation);
        run = false;
    }

    // Reacts to the release of the key, so holding it toggles once. Standing always goes to
    // crouched; from crouched or prone the player stands up only when CheckDistance reports more
    // than 1.6 of room overhead.
    if (bound_input::button("Crouch", boundKey("Crouch")).up && !inWater && controllable && !beingRide) {
        if (state == 0) state = 1;
        else if (CheckDistance() > 1.6f) state = 0;
    }

    stanceBody(dt);

    // Gravity changes the velocity and the move below multiplies by dt again to get a
    // displacement. On the ground the vertical part was set anew above, so it doesn't pile up
    // there.
    moveDirection.y -= gravity * dt;
    if (cc != nullptr && cc->enabled()) {
        const engine::CollisionFlags flags = cc->move(moveDirection * dt);
        // Read by the next step. With the controller missing or disabled, the last known value
        // stays.
        grounded = engine::hasFlag(flags, engine::CollisionFlags::Below);
    }
}

// The drop runs from highestPoint to the height noted in the last airborne step: a peak of 10 and
// a last height of 4 give 6. Above the threshold for the stance it causes damage; below it, but
// over 0.1, it gives a landing sound and a small camera tilt; tiny steps down do nothing.
void PlayerController::landing() {
    fallingDamageThreshold = state == 2 ? crouchFallTreshold : standFallTreshold;
    falling = false;
    fallDistance = highestPoint - currentPosition.y;
    if (fallDistance > fallingDamageThreshold) {
        ApplyFallingDamage(fallDistance);
    } else if (fallDistance > 0.1f && fallDistance < fallingDamageThreshold) {
        // A prone player lands without the sound.
        if (state != 2)
            if (Footsteps* steps = footsteps.get()) steps->JumpLand();
        startSequence(FallCamera(Vector3(7.0f, engine::Random::range(-1.0f, 1.0f), 0.0f), Vector3::zero(), 0.15f));
    }
}

// Damage grows with the whole drop, not with the part above the threshold: a distance of 6 and a
// multiplier of 2 give 12. The camera tilt is stronger and quicker than for a harmless landing.
void PlayerController::ApplyFallingDamage(float distance) {
    if (HealthManager* health = hm.get()) health->ApplyDamage(fallDamageMultiplier * distance, true);
    if (state != 2)
        if (Footsteps* steps = footsteps.get()) steps->JumpLand();
    startSequence(FallCamera(Vector3(12.0f, engine::Random::range(-2.0f, 2.0f), 0.0f), Vector3::zero(), 0.1f));
}

// Turns the effect and weapon transforms by d over ta seconds and ends there, without turning
// back. ta divides the frame time, so it must not be zero. The arguments are taken by value
// because callers pass temporaries that would be gone after the first wait.
engine::Sequence PlayerController::FallCamera(Vector3 d, Vector3, float ta) {
    engine::Ref<engine::Transform> effect = fallEffect;
    engine::Ref<engine::Transform> weapon = fallEffectWeap;
    const Quaternion s = effect.get() != nullptr ? effect->localRotation() : Quaternion::identity();
    const Quaternion sw = weapon.get() != nullptr ? weapon->localRotation() : Quaternion::identity();
    // Both transforms head for this one rotation, built from the effect's start; the weapon merely
    // begins from its own.
    const Quaternion e = s * Quaternion::euler(d);
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::deltaTime() / ta;
        if (engine::Transform* fx = effect.get()) fx->setLocalRotation(Quaternion::slerp(s, e, t));
        if (engine::Transform* fw = weapon.get()) fw->setLocalRotation(Quaternion::slerp(sw, e, t));
        co_await engine::nextFrame();
    }
}

// The capsule changes size at once, while the camera height glides towards its target by a fixed
// amount per step.
void PlayerController::stanceBody(float dt) {
    const Stance& stance = kStances[stanceIndex(state)];
    if (engine::CharacterController* cc = controller.get()) {
        cc->setHeight(stance.height);
        cc->setCenter(stance.center);
    }
    engine::Transform* cam = cameraGO.get();
    if (cam == nullptr) return;
    Vector3 p = cam->localPosition();
    const float step = dt * static_cast<float>(transitionSpeed);
    if (state == 2) {
        // Going down to prone may overshoot by part of a step; the next call then lifts the camera
        // exactly to camProneHeight.
        if (p.y < camProneHeight) p.y = camProneHeight;
        else if (p.y > camProneHeight) p.y -= dt * static_cast<float>(transitionSpeed + 1);
    } else if (state == 1) {
        if (p.y > camCrouchHeight) {
            p.y -= step;
            // A step that would pass the target is taken back, so coming from above the camera
            // rests less than one step over it. With a target of 0.2 and a step of 0.1, 0.25 would
            // become 0.15 and returns to 0.25.
            if (p.y < camCrouchHeight) p.y += step;
        } else if (p.y < camCrouchHeight) {
            p.y += step;
        }
    } else {
        if (p.y > camNormalHeight) p.y = camNormalHeight;
        else if (p.y < camNormalHeight) p.y += step;
    }
    pose::setLocalPosition(*cam, p);
}

// Sweeps a sphere of the capsule's radius upwards from its foot, which lies at the same height in
// all stances. The result is how far the sphere travels, so a ceiling 2.5 above the foot and a
// radius of 0.3 give 2.2. Nothing within 10 returns 3.0, which passes the 1.6 test for standing
// up.
float PlayerController::CheckDistance() {
    const engine::CharacterController* cc = controller.get();
    const float height = cc != nullptr ? cc->height() : 2.0f;
    const Vector3 center = cc != nullptr ? cc->center() : Vector3::zero();
    const float radius = cc != nullptr ? cc->radius() : 0.3f;
    const Vector3 origin = transform().position() + center - Vector3(0.0f, height * 0.5f, 0.0f);
    engine::RaycastHit up;
    if (engine::Physics::sphereCast(origin, radius, transform().up(), up, 10.0f, checkDistanceMask)) return up.distance;
    return 3.0f;
}

void PlayerController::LadderUpdate() {
    if (!onLadder) return;
    // Looking down far enough reverses the climb, so forward input then leads down the ladder.
    // With no main camera the player climbs up.
    float sign = 1.0f;
    if (engine::Camera* cam = engine::Camera::main(); cam != nullptr && cam->transform().forward().y <= climbDownThreshold)
        sign = -1.0f;
    const Vector3 climb = climbDirection.normalized() * inputY * sign;
    lateralMove = transform().rotation() * Vector3(inputX, 0.0f, inputY);
    ladderMovement = climb + lateralMove;
    if (engine::CharacterController* cc = controller.get(); cc != nullptr && cc->enabled())
        cc->move(ladderMovement * climbSpeed * engine::Time::deltaTime());
    const bool sourceBusy = aSource.get() != nullptr && aSource->isPlaying();
    // The sound needs full forward input, a silent source and an elapsed pause; playTime holds the
    // earliest moment for the next one.
    if (inputY == 1.0f && !sourceBusy && engine::Time::time() >= playTime) PlayLadderSound();
}

void PlayerController::PlayLadderSound() {
    if (Footsteps* steps = footsteps.get()) steps->PlayLadderSound();
    playTime = engine::Time::time() + climbRate;
}

// The foam is created on the first call and afterwards just moved along, at the player's x and z
// and at the height given by top.
void PlayerController::PlayerInWater(float top) {
    const Vector3 p = transform().position();
    const Vector3 at(p.x, top, p.z);
    if (emiter.get() == nullptr && waterFoam.get() != nullptr)
        emiter = &gameObject().world().instantiate(*waterFoam.get(), at, transform().rotation());
    if (engine::GameObject* foam = emiter.get()) foam->transform().setPosition(at);
}

void PlayerController::QuickMoveBack() { startSequence("moveBackQuickly", moveBackQuickly()); }

// Pushes the player backwards at 10 units per second for about 0.45 seconds, roughly 4.5 units if
// nothing blocks the way. moveDirection is set again each frame because movementStep may have
// replaced it in between.
engine::Sequence PlayerController::moveBackQuickly() {
    float elapsed = 0.0f;
    while (elapsed < 0.45f) {
        const float vertical = moveDirection.y;
        moveDirection = transform().rotation() * Vector3(0.0f, 0.0f, -10.0f);
        moveDirection.y = vertical;
        if (engine::CharacterController* cc = controller.get(); cc != nullptr && cc->enabled())
            cc->move(moveDirection * engine::Time::deltaTime());
        co_await engine::nextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // Without this the push would carry on in the air, where movementStep keeps the horizontal
    // motion unless airControl is on.
    moveDirection.x = 0.0f;
    moveDirection.z = 0.0f;
}

void PlayerController::MovePlayerToANewPoint(Vector3 point) {
    transform().setPosition(point);
    // Resets the fall measurement: moving an airborne player from height 20 to 5 would otherwise
    // count as a drop of 15 on landing.
    highestPoint = point.y;
}

// The mouse look keeps its own base rotation, so it gets the same value as the transform; setting
// just one would leave the two disagreeing.
void PlayerController::SetNewRotation(Quaternion newRotation) {
    if (CameraMotionController* rig = cameraMotionController.get())
        if (MouseLook* look = rig->mouseLook.get()) look->playerOriginalRotation = newRotation;
    transform().setRotation(newRotation);
}

// Position, room manager and facing change while the rig is frozen, and the fade sequence started
// at the end gives movement back to a player who has a target.
void PlayerController::TeleportToAnotherHallway(engine::Ref<HallwayTeleporter> targetTeleporter,
                                                engine::Ref<engine::Transform> targetPosition,
                                                bool removePrevSpawnedHallway) {
    teleportingToPosition = true;
    CameraMotionController* rig = cameraMotionController.get();
    if (rig != nullptr) rig->FreezeMovement();
    if (engine::Transform* to = targetPosition.get()) MovePlayerToANewPoint(to->position());
    HallwayTeleporter* target = targetTeleporter.get();
    if (target != nullptr) activeRoomManager = target->connectedAIRoomManager;
    // The third teleport point is the one to face, hence the check for more than two entries.
    if (rig != nullptr && target != nullptr && target->teleportPoints.size() > 2 &&
        target->teleportPoints[2].get() != nullptr)
        rig->RotatePlayerToFacePosition(false, target->teleportPoints[2]->position());
    if (removePrevSpawnedHallway)
        if (HallwayTeleporterManager* portals = HallwayTeleporterManager::instance.get())
            portals->RemoveLastHallwayTeleporter();
    startSequence("fadeOutTeleporterScreen", fadeOutTeleporterScreen(targetTeleporter));
}

// With no target the fade only runs back out: the player stays where they are, with control.
engine::Sequence PlayerController::fadeOutTeleporterScreen(engine::Ref<HallwayTeleporter> target) {
    const bool passage = target.get() != nullptr;
    // Without a passage the full fade holds for one step before it runs back out.
    if (!passage) co_await engine::physicsStep();
    float alpha = 1.0f;
    // Runs in physics steps and lowers alpha by their length, so the fade takes about one second:
    // 50 steps at 0.02. closerToPointOfInfluence follows the same value down.
    while (alpha > 0.0f) {
        if (engine::Image* fade = teleporterFade.get()) {
            engine::Color c = passage ? engine::Color::black() : fade->color;
            c.a = alpha;
            fade->color = c;
        }
        closerToPointOfInfluence = alpha;
        co_await engine::physicsStep();
        alpha -= engine::Time::fixedDeltaTime();
    }
    // The last value drawn in the loop is still above zero, so the image is cleared explicitly
    // before it is switched off.
    if (engine::Image* fade = teleporterFade.get()) {
        engine::Color c = fade->color;
        c.a = 0.0f;
        fade->color = c;
        fade->gameObject().setActive(false);
    }
    closerToPointOfInfluence = 0.0f;
    teleportingToPosition = false;
    if (passage) {
        if (CameraMotionController* rig = cameraMotionController.get()) rig->UnFreezeMovement();
        currentHallwayTeleporter = target;
    }
}

// -- contacts --

void PlayerController::onTriggerEnter(engine::Collider& other) {
    // The flag lets the zone force the prone stance once per visit, not again for another collider
    // with the same tag.
    if (other.gameObject().tag() == "StartCrawl" && !isCrawling) {
        isCrawling = true;
        state = 2;
    }
}

// Contact is repeated while the player stays inside, so a ladder can be taken as soon as useLadder
// is true, without entering again.
void PlayerController::onTriggerStay(engine::Collider& other) {
    if (other.gameObject().tag() == "Ladder" && useLadder) {
        if (ItemSwitcher* items = switcher.get()) items->Ladder(true);
        onLadder = true;
    }
}

void PlayerController::onTriggerExit(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "Ladder") {
        if (ItemSwitcher* items = switcher.get()) items->Ladder(false);
        // Leaving the trigger makes ladders usable again, whatever had turned useLadder off.
        useLadder = true;
        onLadder = false;
    } else if (tag == "StartCrawl" && isCrawling) {
        // state is left alone, so the player stays prone until the crouch key finds room to stand.
        isCrawling = false;
    }
}

void PlayerController::onControllerHit(const engine::ControllerHit& contact) {
    engine::Rigidbody* body = contact.rigidbody;
    const engine::CharacterController* cc = controller.get();
    if (body == nullptr || body->isKinematic() || cc == nullptr) return;
    // With contact below and nowhere else, the body is the floor being stood on, and it gets no
    // push.
    if (cc->collisionFlags() == engine::CollisionFlags::Below) return;
    // A tenth of the player's velocity becomes the impulse: moving at 4 gives 0.4, applied at the
    // contact point so that off-centre hits also spin the body.
    body->addForceAtPosition(cc->velocity() * 0.1f, contact.point, engine::ForceMode::Impulse);
}
