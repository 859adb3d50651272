// The firearm's shots: the rate gate, single bullets, shotgun pellets, recoil, the empty click and
// the marks left where the rays hit.
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/items/weapon_controller.hpp"

namespace {
constexpr float kEmptyClickVolume = 0.3f;
/// Metres a mark stands off the surface, so it is not inside it.
constexpr float kMarkOffset = 0.02f;
constexpr float kMinMarkScale = 0.5f;
constexpr float kMaxMarkScale = 1.0f;
}  // namespace

// Pulls a long-idle nextFireTime up to one frame ago, so the gate opens at once after a pause.
// With fireRate 0.1, a 0.02 s frame, time 10 and nextFireTime 8, the value becomes 9.98 and the
// gate opens; once the shot sets it to 10.1, a press at 10.05 is refused.
bool WeaponController::rateGateOpen() {
    const float now = engine::Time::time();
    if (nextFireTime < now - fireRate) nextFireTime = now - engine::Time::deltaTime();
    return now > nextFireTime;
}

void WeaponController::FireSingleShot() {
    if (reloading || bulletsRemaining <= 0) {
        if (bulletsRemaining == 0) PlayEmptySound();
        return;
    }
    if (!rateGateOpen()) return;
    FireOneBullet();
    // Must follow FireOneBullet, which tests nextFireTime itself and would refuse the shot if the
    // time were already moved ahead.
    nextFireTime = engine::Time::time() + fireRate;
}

// Leaves the ray untouched and returns false when there is no camera, so callers must test the
// result before casting.
bool WeaponController::centreRay(engine::Ray& ray) const {
    const engine::Camera* camera = mainCamera.get();
    if (camera == nullptr) return false;
    ray = camera->viewportPointToRay({0.5f, 0.5f, 0.0f});
    return true;
}

void WeaponController::shootRay() {
    engine::Ray ray;
    if (!centreRay(ray)) return;
    if (engine::Physics::raycast(ray, hit, range, layerMask)) {
        // The push acts at the contact point rather than the centre of mass, so an off-centre hit
        // also spins the body.
        if (engine::Rigidbody* body = hit.rigidbody) body->addForceAtPosition(ray.direction * hitforce, hit.point);
        // The rotation carries world up onto the surface normal, so a hole's own up axis points
        // away from the surface.
        BulletMark(hit, hit.point, engine::Quaternion::fromToRotation(engine::Vector3::up(), hit.normal));
    }
    // The hit is kept for its point and normal; its raw links would go stale with the objects.
    hit.collider = nullptr;
    hit.rigidbody = nullptr;
}

// The kick is applied to the angles held now, not to a rest pose, so shots in quick succession
// build on each other.
void WeaponController::recoil() {
    engine::Transform* kick = kickGO.get();
    if (kick == nullptr) return;
    const engine::Vector3 angles = kick->localEulerAngles();
    const float sideways = engine::Random::range(-kickSideways, kickSideways);
    kick->setLocalEulerAngles({angles.x - kickUp, angles.y - sideways, angles.z});
}

// Callers must have checked the ammunition: the count is read here only when the shot is refused,
// and a shot that passes takes one bullet without looking.
void WeaponController::FireOneBullet() {
    if (engine::Time::time() < nextFireTime || draw) {
        if (bulletsRemaining <= 0) PlayEmptySound();
        return;
    }
    shootRay();
    if (engine::AudioSource* source = aSource.get(); source != nullptr && soundFire) source->playOneShot(soundFire);
    PlayAnimationName(fireAnim, fireAnimSpeed);
    muzzleShow = true;
    recoil();
    --bulletsRemaining;
}

void WeaponController::FireShotgun() {
    if (reloading || bulletsRemaining <= 0) {
        if (bulletsRemaining == 0) PlayEmptySound();
        return;
    }
    // Tested before the gate, so a press while draw is set costs no bullet and leaves nextFireTime
    // alone.
    if (draw) return;
    if (rateGateOpen()) {
        // One bullet pays for the whole spray: with pelletsPerShot 8, eight rays are cast and the
        // count drops by one.
        for (int i = 0; i < pelletsPerShot; ++i) FireOnePellet();
        --bulletsRemaining;
        nextFireTime = engine::Time::time() + fireRate;
    }
    // A press faster than the rate still kicks and sounds: only the pellets and the bullet wait.
    PlayAnimationName(fireAnim, fireAnimSpeed);
    if (engine::AudioSource* source = aSource.get(); source != nullptr && soundFire) source->playOneShot(soundFire, 1.0f);
    muzzleShow = true;
    recoil();
}

// Only casts the ray; sound, animation, recoil and ammunition are handled once per shot by
// FireShotgun.
void WeaponController::FireOnePellet() { shootRay(); }

void WeaponController::PlayEmptySound() {
    if (reloading || !soundEmpty) return;
    const engine::Camera* camera = mainCamera.get();
    // Played at the camera, or at the weapon itself when there is no camera.
    const engine::Vector3 at = camera != nullptr ? camera->transform().position() : transform().position();
    engine::AudioSource::playClipAtPoint(soundEmpty, at, kEmptyClickVolume);
}

void WeaponController::BulletMark(const engine::RaycastHit& hitInfo, engine::Vector3 contact, engine::Quaternion rot) {
    engine::GameObject* surface = hitInfo.gameObject();
    // The empty test also protects the front() call at the end. Damage is sent from the loop over
    // this list, so a weapon without entries marks nothing and hurts nothing.
    if (surface == nullptr || Bulletmarks.empty()) return;
    const float scale = engine::Random::range(kMinMarkScale, kMaxMarkScale);
    const CustomTag* custom = surface->getComponent<CustomTag>();
    // A CustomTag on the surface wins over the collider's tag, which wins over the object's own
    // tag.
    const std::string surfaceTag = custom != nullptr            ? custom->Tag
                                   : hitInfo.collider != nullptr ? hitInfo.collider->tag()
                                                                 : surface->tag();
    auto mark = [&](const engine::GameObject& hole) {
        engine::GameObject& placed = engine::instantiate(hole, contact, rot);
        placed.transform().setPosition(placed.transform().position() + hitInfo.normal * kMarkOffset);
        placed.transform().setLocalScale({scale, scale, scale});
        placed.transform().setParent(&surface->transform(), true);
    };
    bool matched = false;
    for (const m_bulletmarks& entry : Bulletmarks) {
        if (entry.Tag != surfaceTag) continue;
        matched = true;
        const engine::GameObject* hole = entry.BulletHole.get();
        // Flesh holes are left unscaled and unparented, and the damage message goes out even when
        // the entry has no hole. The loop doesn't stop at a match, so two flesh entries with one
        // tag would send the damage twice.
        if (entry.isFlesh) {
            if (hole != nullptr) engine::instantiate(*hole, contact, rot);
            if (hitInfo.collider != nullptr) hitInfo.collider->sendMessageUpwards("ApplyDamage", engine::Value(damage));
        } else if (hole != nullptr) {
            mark(*hole);
        }
    }
    // Surfaces with an unlisted tag get the first entry's hole. A matching entry without a hole
    // still counts as a match, so it leaves the surface bare.
    if (!matched) {
        if (const engine::GameObject* hole = Bulletmarks.front().BulletHole.get()) mark(*hole);
    }
}
