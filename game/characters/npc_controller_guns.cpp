// A gunner NPC: aiming with its warning or its shot, the shot's ray and the bullet mark it leaves, and the
// guard's look around between threats.
#include <algorithm>
#include <string>

#include "engine/animation/aim_ik.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_sounds.hpp"
#include "game/framework/zemt_game_manager.hpp"

namespace {

// The clock gains 2 per real second and is no longer advanced from here on, which a blocked gunner
// starting at zero reaches after about 5 s.
constexpr float kAimClockMax = 10.0f;
constexpr float kAimClockRate = 2.0f;
/// The clock passes this at each warning or shot, and restarts at kAimRestart.
constexpr float kAimFire = 6.0f;
// Half a point past the firing mark, so a blocked line of fire has a quarter of a second to clear
// before the gunner speaks.
constexpr float kAimComplain = 6.5f;
// From here to the firing mark is 5 points, or 2.5 s between shots. The first one, counted from
// zero, takes 3 s.
constexpr float kAimRestart = 1.0f;
constexpr int kWarningsBeforeShot = 3;
// Per second, so the aim pose is fully blended in after a third of a second.
constexpr float kAimWeightRate = 3.0f;
constexpr float kTooCloseToAim = 2.0f;
constexpr float kShotHearing = 40.0f;
constexpr float kShotReach = 250.0f;
constexpr float kShotJitter = 1.0f;
// Lifts the mark slightly off the surface, so that the two do not flicker through each other.
constexpr float kMarkOffset = 0.02f;
constexpr float kLookAroundSeconds = 2.0f;

/// The gunner's line: an `Evil` one threatens, a `Good` one pleads.
void gunLine(NPCController& npc, int index) {
    NPCFacialController* face = npc.facial.get();
    if (face == nullptr) return;
    // Every type other than `Evil` takes the pleading voice.
    if (npc.charType == NPCController::CharacterType::Evil) face->PlayHostileVoiceNumber(index, false);
    else face->PlayCowardlyVoiceNumber(index);
}

}  // namespace

// ---- aiming ----

bool NPCController::branchGunAiming() {
    const float dt = npc_steps::stepLength();
    NPCDetectionTag* target = currentTarget.get();
    NPCAI* brain = npcAI.get();
    // Renewed on each aiming step and counted down in updateGuarding, so the spot stored next
    // outlives the aiming by up to 10 seconds.
    lastHostilePositionLookerTimer = 10.0f;
    if (target != nullptr) lastHostilePositionWhileGuarding = target->transform().position();
    npc_steps::hold(playerAgent.get(), true);
    if (gunAimingTime < kAimClockMax) gunAimingTime += kAimClockRate * dt;

    // Stays false until the clock has passed the firing mark, so the ray is not cast on the
    // earlier steps.
    bool clearShot = false;
    if (target != nullptr && gunAimingTime > kAimFire && brain != nullptr && gunShootPosition.size() >= 2 &&
        gunShootPosition[0] && gunShootPosition[1]) {
        clearShot = brain->RayCastToAndFromHasParent(gunShootPosition[0]->position(), gunShootPosition[1]->position(),
                                                     &target->gameObject(), brain->shootingMask);
    }
    if (gunAimingTime > kAimFire) {
        if (clearShot) {
            // With a clear line throughout, a `Good` gunner warns at about 3, 5.5 and 8 seconds
            // and shoots at 10.5. The count then starts over, so the next shot again follows three
            // warnings. Other types shoot at 3 seconds.
            if (charType == CharacterType::Good && numberOfWarningBeforeShoot < kWarningsBeforeShot) {
                ++numberOfWarningBeforeShoot;
                if (NPCFacialController* face = facial.get()) face->PlayCowardlyVoiceNumber(2);
            } else {
                numberOfWarningBeforeShoot = 0;
                GunShoot();
            }
            // Restarting at 1 and not at 0 keeps the opening lines below from being spoken again,
            // since they belong to a clock under 1.
            gunAimingTime = kAimRestart;
        } else if (gunAimingTime > kAimComplain) {
            gunLine(*this, 0);
        }
    }
    if (gunAimWeight < 1.0f && gunAimingTime >= kAimRestart) {
        gunAimWeight = std::min(gunAimWeight + kAimWeightRate * dt, 1.0f);
        if (engine::AimIK* aim = aimIK.get()) aim->weight = gunAimWeight;
    }
    // Read again so that a change made while the shot was handled above is seen here.
    target = currentTarget.get();
    if (target != nullptr && IsInBodyViewRange(currentTarget) &&
        (target->transform().position() - transform().position()).magnitude() > kTooCloseToAim) {
        if (gunAimingTime < kAimRestart) gunLine(*this, engine::Random::range(1, 4));  // lines 1..3
        // The aim point follows the head only up to the firing mark and then stays put, so a
        // target that keeps moving can get out of the line. On the step of a shot the clock is
        // already back at 1, and `clearShot` is what keeps the point still.
        if (gunAimingTime <= kAimFire && !clearShot) {
            const engine::Transform* head = target->npcHead.get();
            if (engine::Transform* aimAt = aimTarget.get(); aimAt != nullptr && head != nullptr)
                aimAt->setPosition(head->position());
        }
        return true;
    }
    // Has to come before the cancel, which sets the clock to zero and would silence the line.
    if (gunAimingTime > kAimRestart) gunLine(*this, 0);
    CancelAllGunAimingAnimations();
    engine::log::info("Going into found me");
    SetNewNPCState(NPCAIState::FoundPlayer);
    if (target != nullptr) RotateTowardsObject(target->transform().position());
    npc_steps::hold(playerAgent.get(), false);
    // True on both ways out, so the postlude does not run on a step dispatched to this branch.
    return true;
}

// Clears the clock together with both weights, so the next aim starts from nothing. The warning
// count is kept: a gunner who broke off after two warnings has one left.
void NPCController::CancelAllGunAimingAnimations() {
    gunAimWeight = 0.0f;
    gunAimingTime = 0.0f;
    if (engine::AimIK* aim = aimIK.get()) aim->weight = 0.0f;
    npc_steps::setBool(anim.get(), "GunAttacking", false);
}

// Ends in FoundPlayer, so a caller that wants another state must set it afterwards, as
// updateGuarding does.
void NPCController::StopGunPointing() {
    CancelAllGunAimingAnimations();
    SetNewNPCState(NPCAIState::FoundPlayer);
    npc_steps::hold(playerAgent.get(), false);
}

// ---- the shot ----

void NPCController::StartGunSmoke() {
    if (engine::GameObject* smoke = gunSmoke.get()) smoke->setActive(true);
    else warnMissingOnce("gunSmoke");
}

// The effects shared by the real shot and the one played for show. The sounds are reached through
// the face, so without a face the shot is silent, but it still alerts those nearby.
void NPCController::gunReport() {
    NPCFacialController* face = facial.get();
    if (NPCSounds* sounds = face != nullptr ? face->sounds.get() : nullptr) sounds->GunShootSound();
    npc_steps::trigger(gunMuzzle.get(), "muzzle");
    StartGunSmoke();
    AlertAllNearbyNPCDetectionTags(kShotHearing, true);
}

void NPCController::fireShotRay(bool registerDamage) {
    // The line of fire needs two points: the first is the origin and the second gives the
    // direction.
    if (gunShootPosition.size() < 2 || !gunShootPosition[0] || !gunShootPosition[1]) {
        warnMissingOnce("gunShootPosition");
        return;
    }
    const engine::Vector3 origin = gunShootPosition[0]->position();
    engine::Vector3 aim = gunShootPosition[1]->position();
    // The scatter moves the second point, not the angle, so the spread depends on how far apart
    // the two points are. At 10 units, an offset of 1 to the side turns the shot by about 6
    // degrees.
    aim.x += engine::Random::range(-kShotJitter, kShotJitter);
    aim.y += engine::Random::range(-kShotJitter, kShotJitter);
    aim.z += engine::Random::range(-kShotJitter, kShotJitter);
    const NPCAI* brain = npcAI.get();
    const int mask = brain != nullptr ? brain->shootingMask : engine::Physics::kDefaultRaycastLayers;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(origin, aim - origin, hit, kShotReach, mask)) return;
    const engine::GameObject* hitObject = hit.gameObject();
    engine::log::info("the mark hit at : " + (hitObject != nullptr ? hitObject->name() : std::string()));
    // The rotation turns the mark's up axis onto the surface normal, so it lies flat on walls and
    // slopes alike.
    BulletMark(hit, hit.point, engine::Quaternion::fromToRotation(engine::Vector3::up(), hit.normal), registerDamage);
}

void NPCController::GunShoot() {
    npc_steps::trigger(anim.get(), "gunshoot");
    gunReport();
    fireShotRay(true);
}

// Has the same noise, smoke and bullet mark as GunShoot, but passes false, so flesh that is hit
// gets no damage message. The flash appears only when the target is a player.
void NPCController::GunShootAnimation() {
    const NPCDetectionTag* target = currentTarget.get();
    if (target != nullptr && target->type == NPCType::Player) {
        if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->SetFlashBang();
    }
    gunReport();
    fireShotRay(false);
}

void NPCController::BulletMark(const engine::RaycastHit& hit, engine::Vector3 contact, engine::Quaternion rot,
                               bool registerDamage) {
    engine::GameObject* surface = hit.gameObject();
    // The fallback at the end takes the first row, so an empty list must be ruled out here.
    if (surface == nullptr || Bulletmarks.empty()) return;
    const float scale = engine::Random::range(0.5f, 1.0f);
    const CustomTag* custom = surface->getComponent<CustomTag>();
    // The object's CustomTag wins over the collider's tag, and the plain object tag is the last
    // resort.
    const std::string surfaceTag = custom != nullptr        ? custom->Tag
                                   : hit.collider != nullptr ? hit.collider->tag()
                                                             : surface->tag();
    auto mark = [&](const engine::GameObject& hole) {
        engine::GameObject& placed = engine::instantiate(hole, contact, rot);
        placed.transform().setPosition(placed.transform().position() + hit.normal * kMarkOffset);
        placed.transform().setLocalScale({scale, scale, scale});
        placed.transform().setParent(&surface->transform(), true);
    };
    for (const m_bulletmarks& row : Bulletmarks) {
        // The loop does not stop at the first match, so two rows with the same tag both take
        // effect.
        if (row.Tag != surfaceTag) continue;
        const engine::GameObject* hole = row.BulletHole.get();
        if (row.isFlesh) {
            if (hole != nullptr) engine::instantiate(*hole, contact, rot);
            // Independent of the hole above: flesh without a hole prefab still passes the hit on.
            if (registerDamage && hit.collider != nullptr) hit.collider->sendMessageUpwards("GetHit");
        } else if (hole != nullptr) {
            mark(*hole);
        }
    }
    // A surface with no row of its own gets the first row's mark, once.
    if (std::find(tags.begin(), tags.end(), surfaceTag) == tags.end()) {
        // The test goes by `tags`, not by the rows themselves, so the two must list the same
        // names. A tag found only in a row would get its own mark and this one on top.
        if (const engine::GameObject* hole = Bulletmarks.front().BulletHole.get()) mark(*hole);
    }
}

// ---- looking around ----

void NPCController::LookingAroundWithGun() { startSequence("lookingAroundWithGun", lookingAroundWithGun()); }

// The two flags last as long as the wait: one takes the gaze off the target, the other lowers the
// upper-body layer in weighUpperBody.
engine::Sequence NPCController::lookingAroundWithGun() {
    lookingAroundCoolDown = engine::Random::range(3.0f, 6.0f);
    // The draw gives 0 or 1. A remembered threat always leads to the look around; without one, the
    // two animations are equally likely.
    const bool around = engine::Random::range(0, 2) == 0 || !(lastHostilePositionWhileGuarding == engine::Vector3{});
    npc_steps::trigger(anim.get(), around ? "LookingAroundGun" : "LookingBackGun");
    dontLookForced = true;
    isLookingAroundWithGun = true;
    co_await engine::seconds(kLookAroundSeconds);
    dontLookForced = false;
    isLookingAroundWithGun = false;
}

void NPCController::CancelLookingAroundWithGun() {
    // Stopping the sequence means its last lines do not run, so the flags have to be reset here.
    // Otherwise the NPC would go on with its look switched off.
    stopSequence("lookingAroundWithGun");
    // Without a look in progress there is nothing to undo, and the cancel trigger must not be
    // fired.
    if (!isLookingAroundWithGun) return;
    dontLookForced = false;
    npc_steps::trigger(anim.get(), "CancelLookingAroundGun");
    isLookingAroundWithGun = false;
}
