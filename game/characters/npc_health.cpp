/*
 * Counts a zombie's health and switches its body between following the animation and falling
 * loose. Creation collects the physics parts under Hips, and the first frame then sets them to the
 * animated state and gives each collider's object a body part that points back here. A hit travels
 * from the body part to Damage, which only lowers the number. The next onFrame that finds it at
 * zero or below lets the body fall.
 */
#include "game/characters/npc_health.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/characters/zombie_behaviour.hpp"

void NPCHealth::onCreate() {
    ai = getComponent<ZombieBehaviour>();
    // Both caches are emptied first so that entries already in them are not doubled. Without Hips
    // they stay empty, and the later loops do nothing.
    RigidbodyCache.clear();
    ColliderCache.clear();
    const engine::Transform* hips = Hips.get();
    if (hips == nullptr) return;
    for (engine::Rigidbody* body : hips->gameObject().getComponentsInChildren<engine::Rigidbody>(true))
        RigidbodyCache.emplace_back(body);
    for (engine::Collider* collider : hips->gameObject().getComponentsInChildren<engine::Collider>(true))
        ColliderCache.emplace_back(collider);
}

void NPCHealth::onFirstFrame() {
    // Relies on the caches and ai filled by onCreate.
    Ragdoll(false);
    for (const engine::Ref<engine::Collider>& cached : ColliderCache) {
        engine::Collider* collider = cached.get();
        if (collider == nullptr) continue;
        engine::GameObject& part = collider->gameObject();
        NPCBodyPart* bodyPart = part.getComponent<NPCBodyPart>();
        // An existing part is reused, so an object with several colliders still gets only one.
        if (bodyPart == nullptr) bodyPart = &part.addComponent<NPCBodyPart>();
        bodyPart->health = this;
        part.setTag(FleshTag);
    }
}

void NPCHealth::onFrame() {
    if (Health > 0) return;
    // A hit can overshoot: 5 health less 12 is -7 until this line brings it back to 0. Health left
    // at its default of 0 also ends here, on the first update.
    Health = 0;
    // Once is enough: the ragdoll stays loose and the state machine off for good.
    if (!ragdollOn_) Ragdoll(true);
}

void NPCHealth::Damage(int damage) {
    // Hits on a dead zombie make no sound and leave damageTaken alone.
    if (Health <= 0) return;
    damageTaken = true;
    Health -= damage;
    if (HtAudio) engine::AudioSource::playClipAtPoint(HtAudio, transform().position(), 1.0f);
}

void NPCHealth::Ragdoll(bool enabled) {
    // Recorded before anything can be found missing, so onFrame does not repeat the switch every
    // frame.
    ragdollOn_ = enabled;
    ZombieBehaviour* zombie = ai.get();
    if (zombie != nullptr) zombie->StateMachine(!enabled);
    engine::Collider* playerCollider = nullptr;
    if (zombie != nullptr)
        if (engine::GameObject* player = zombie->playerObject.get()) playerCollider = player->getComponent<engine::Collider>();
    for (const engine::Ref<engine::Rigidbody>& cached : RigidbodyCache) {
        engine::Rigidbody* body = cached.get();
        if (body == nullptr) continue;
        engine::Collider* collider = body->getComponent<engine::Collider>();
        // Done in both directions of the switch and not undone here, so the limbs do not push the
        // player once they become solid.
        if (collider != nullptr && playerCollider != nullptr) engine::Physics::ignoreCollision(*collider, *playerCollider);
        body->setIsKinematic(!enabled);
        body->setUseGravity(enabled);
        // Trigger colliders do not block, so they must turn solid together with gravity or the
        // loose body would fall through the floor.
        if (collider != nullptr) collider->setIsTrigger(!enabled);
    }
}

void NPCHealth::describe(engine::TypeInfo<NPCHealth>& t) {
    t.field("Hips", &NPCHealth::Hips);
    t.field("FleshTag", &NPCHealth::FleshTag);
    t.field("Health", &NPCHealth::Health);
    t.field("HtAudio", &NPCHealth::HtAudio);
    t.field("RigidbodyCache", &NPCHealth::RigidbodyCache);
    t.field("ColliderCache", &NPCHealth::ColliderCache);
    t.field("ai", &NPCHealth::ai);
    t.field("damageTaken", &NPCHealth::damageTaken);
    t.method("Damage", &NPCHealth::Damage);
    t.method("Ragdoll", &NPCHealth::Ragdoll);
}

void NPCBodyPart::ApplyDamage(int damage) {
    if (NPCHealth* owner = health.get()) owner->Damage(damage);
}

void NPCBodyPart::describe(engine::TypeInfo<NPCBodyPart>& t) {
    t.field("health", &NPCBodyPart::health);
    t.method("ApplyDamage", &NPCBodyPart::ApplyDamage);
}
