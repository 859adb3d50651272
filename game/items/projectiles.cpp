// The thrown objects: the player's brick, the gas bottle and the antagonist's knife, and what each
// does where it lands.
#include <cmath>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/items/brick_projectile.hpp"
#include "game/items/gas_bottle_projectile.hpp"
#include "game/items/knife_projectile.hpp"
#include "game/items/pickup_support.hpp"
#include "game/items/supporter_item.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/sound_manager.hpp"

namespace {

/// Metres from a floor contact within which the landing point is snapped to the navigation mesh.
constexpr float kLandingSampleDistance = 2.0f;
/// Contacts after which a brick that met neither her nor the floor stops flying.
constexpr int kContactsBeforeRest = 3;
constexpr float kKnifeSlowDownSeconds = 12.0f;
constexpr int kKnifeWoundMessage = 7;

DarozurController* playersAntagonist() {
    const PlayerController* pc = pickup::player();
    return pc != nullptr ? pc->darozurController.get() : nullptr;
}

bool isFinite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// A shown, unrotated copy of the effect template at `at`.
void spawnCopyOf(const engine::Ref<engine::GameObject>& fx, const engine::Vector3& at) {
    const engine::GameObject* source = fx.get();
    if (source == nullptr) return;
    engine::instantiate(*source, at, engine::Quaternion::identity()).setActive(true);
}

/// The blood splash appears where its template stands (on the projectile, or where the scene put it).
void spawnBloodOf(const engine::Ref<engine::GameObject>& fx) {
    if (const engine::GameObject* source = fx.get()) spawnCopyOf(fx, source->transform().position());
}

}  // namespace

// -- brick --

BrickProjectile::Outcome BrickProjectile::Decide(const Contact& contact) {
    Outcome out;
    out.hitHer = contact.herBody;
    // A kill or a bunny hop under way is not broken off by a brick.
    out.stun = contact.herBody && contact.herState != AIState::Kill && contact.herState != AIState::BunnyHop;
    // A landing with no mesh point near gives no usable place to send her to.
    out.alert = contact.floor && isFinite(contact.sampledPoint);
    out.convert = contact.herBody || contact.floor || contact.contact >= kContactsBeforeRest;
    return out;
}

void BrickProjectile::SpawnBloodFx() { spawnBloodOf(bloodFx); }

void BrickProjectile::ConvertTheBrickIntoUsableSupportItem() {
    if (converted_) return;
    converted_ = true;
    engine::GameObject& brick = gameObject();
    engine::destroy(*this);
    SupporterItem& item = brick.addComponent<SupporterItem>();
    item.isBrick = true;
    item.messageToShow.clear();
    brick.setTag("Untagged");
    brick.setLayer(kLandedLayer);
}

void BrickProjectile::onCollisionEnter(const engine::Collision& collision) {
    // Converted already, but still here until the frame ends.
    if (converted_ || collision.gameObject == nullptr) return;
    ++numberOfTimeHit;
    const engine::GameObject& other = *collision.gameObject;
    Contact contact;
    contact.contact = numberOfTimeHit;
    contact.herBody = other.name().find("bunny") != std::string::npos;
    contact.floor = other.compareTag("Floor");
    // The body struck is the one stunned and alerted; otherwise the antagonist the player faces.
    DarozurController* her = contact.herBody ? other.getComponentInParent<DarozurController>() : nullptr;
    if (her == nullptr) her = playersAntagonist();
    DarozurAI* brain = her != nullptr ? her->aI.get() : nullptr;
    if (contact.herBody && brain != nullptr) contact.herState = brain->currentState;
    const engine::Vector3 landing = collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
    contact.sampledPoint = engine::Vector3::positiveInfinity();
    if (contact.floor && brain != nullptr) {
        contact.sampledPoint = brain->GetSampledPoint(landing, kLandingSampleDistance, engine::NavMesh::AllAreas);
    }

    const Outcome outcome = Decide(contact);
    if (SoundManager* s = pickup::sounds()) {
        s->PlayAudioAtPoint(&transform(), outcome.hitHer ? s->brickHitNarei : s->brickHitConcrete);
    }
    if (outcome.hitHer) SpawnBloodFx();
    if (outcome.stun && her != nullptr) her->GetStunned();
    if (outcome.alert && her != nullptr) her->AlertToSpecificPosition(contact.sampledPoint, true, true);
    if (outcome.convert) ConvertTheBrickIntoUsableSupportItem();
}

void BrickProjectile::describe(engine::TypeInfo<BrickProjectile>& t) {
    t.field("bloodFx", &BrickProjectile::bloodFx);
    t.field("numberOfTimeHit", &BrickProjectile::numberOfTimeHit);
    t.field("speed", &BrickProjectile::speed);
    t.field("force", &BrickProjectile::force);
    t.method("SpawnBloodFx", &BrickProjectile::SpawnBloodFx);
    t.method("ConvertTheBrickIntoUsableSupportItem", &BrickProjectile::ConvertTheBrickIntoUsableSupportItem);
}

// -- gas bottle --

void GasBottleProjectile::SpawnGasFx() { spawnCopyOf(gasCloud, transform().position()); }

void GasBottleProjectile::ExplodeSleep() { burst(true); }

void GasBottleProjectile::onCollisionEnter(const engine::Collision& collision) {
    // Walls and furniture do not break it: it bounces on.
    const engine::GameObject* other = collision.gameObject;
    if (other == nullptr || !(other->compareTag("Floor") || other->compareTag("Player"))) return;
    burst(false);
}

void GasBottleProjectile::burst(bool sleepingGas) {
    if (burst_) return;
    burst_ = true;
    SpawnGasFx();
    if (SoundManager* s = pickup::sounds()) {
        s->PlayRandomGlassBottleBreakSound(&transform());
        s->PlayGasHissSound(&transform());
    }
    // Kept as the level sets it up: anything on layerMask within reach gasses the player, so the
    // scenes mask only the player's layer.
    if (!engine::Physics::overlapSphere(transform().position(), kBurstRadius, layerMask).empty()) {
        if (PlayerController* pc = pickup::player()) {
            if (sleepingGas) pc->GetsDrugged();
            else pc->GetsQuickPoisoned();
        }
    }
    engine::destroy(gameObject());
}

void GasBottleProjectile::describe(engine::TypeInfo<GasBottleProjectile>& t) {
    t.field("gasCloud", &GasBottleProjectile::gasCloud);
    t.field("layerMask", &GasBottleProjectile::layerMask);
    t.method("ExplodeSleep", &GasBottleProjectile::ExplodeSleep);
    t.method("SpawnGasFx", &GasBottleProjectile::SpawnGasFx);
}

// -- knife --

void KnifeProjectile::SpawnBloodFx() { spawnBloodOf(bloodFx); }

void KnifeProjectile::onTriggerEnter(engine::Collider& other) {
    // A solid knife passes volumes by; a trigger knife ends in the first one it enters.
    if (!triggerCollider || spent_) return;
    spent_ = true;
    if (other.gameObject().compareTag("Player")) {
        SpawnBloodFx();
        if (DarozurController* her = playersAntagonist()) {
            her->ThrowKnifePlayer();
            her->playerKnows = true;
            her->enemyKnows = true;
        }
    }
    engine::destroy(gameObject());
}

void KnifeProjectile::onCollisionEnter(const engine::Collision& collision) {
    if (spent_) return;
    spent_ = true;
    if (collision.gameObject != nullptr && collision.gameObject->compareTag("Player")) {
        SpawnBloodFx();
        if (DarozurController* her = playersAntagonist()) her->ThrowKnifePlayer();
        if (PlayerController* pc = pickup::player()) pc->timeUntilSlowDown = kKnifeSlowDownSeconds;
        pickup::hint(pickup::message(kKnifeWoundMessage));
    }
    engine::destroy(gameObject());
}

void KnifeProjectile::describe(engine::TypeInfo<KnifeProjectile>& t) {
    t.field("bloodFx", &KnifeProjectile::bloodFx);
    t.field("triggerCollider", &KnifeProjectile::triggerCollider);
    t.field("speed", &KnifeProjectile::speed);
    t.method("SpawnBloodFx", &KnifeProjectile::SpawnBloodFx);
}
