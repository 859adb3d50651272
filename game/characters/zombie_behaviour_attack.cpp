// The zombie's bite and its going after what it heard.
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physics.hpp"
#include "game/characters/zombie_behaviour.hpp"
#include "game/player/health_manager.hpp"

// Bites on the attack's hit frame and sends the zombie to a place it heard. AttackPlayer sweeps a
// sphere forward, passes over the zombie's own parts and stops at the first other object, so
// damage is dealt only when that object belongs to a living player; the sound plays on a miss too.
// SoundAttract ends the running sequences, then starts a turn and AttractionSequence, which
// watches the turn flag that TurnSequence clears.
void ZombieBehaviour::AttackPlayer() {
    const engine::Vector3 body = transform().position();
    const engine::CapsuleCollider* capsule = getComponent<engine::CapsuleCollider>();
    // Lifts the origin to mid-body: a capsule 1.8 high adds 0.9. Without a capsule the sweep
    // starts at the body's own position.
    const float halfHeight = capsule != nullptr ? capsule->height() / 2.0f : 0.0f;
    // The origin's offset is along world z, as the bite has always been aimed.
    const engine::Vector3 origin{body.x, body.y + halfHeight, body.z - 0.35f};
    // The sweep ends at the attack distance: a player who has backed away is not bitten across the yard.
    const engine::GameObject* player = playerObject.get();
    HealthManager* health = playerHealth();
    for (const engine::RaycastHit& hit :
         engine::Physics::sphereCastAll(origin, attackColliderHeight, transform().forward(), attackDistance)) {
        const engine::GameObject* object = hit.gameObject();
        if (object == nullptr || isOwn(object)) continue;
        const bool onPlayer = player != nullptr && &object->transform().root() == &player->transform();
        if (onPlayer && health != nullptr && !health->isDead) health->ApplyDamage(5.0f, true);
        break;
    }
    if (!AttackSound.empty()) {
        const int index = rand.Range(0, static_cast<int>(AttackSound.size()));
        engine::AudioSource::playClipAtPoint(AttackSound[static_cast<std::size_t>(index)], body, 1.0f);
    }
}

void ZombieBehaviour::SoundAttract(engine::Vector3 target) {
    patrol = false;
    isAttracted = true;
    patrolPending = false;
    // Must come before the two starts below, or it would end them as well.
    stopAllSequences();
    StartTurn(target);
    startSequence("AttractionSequence", engine::Value(target));
}

engine::Sequence ZombieBehaviour::AttractionSequence(engine::Vector3 target) {
    co_await engine::until([this] { return !turn; });
    if (DistanceTo(target) >= 3.0f) RunToDestination(target);
    else WalkToDestination(target);
    // The distance is measured from the body, not from the agent's path, so the wait ends at
    // changeStateDistance.
    co_await engine::until([this, target] { return DistanceTo(target) <= changeStateDistance; });
    SetAnimatorState(npcStates::Patrol, true, true);
    co_await engine::seconds(4.0f);
    startSequence("TurnSequence", engine::Value(static_cast<float>(RandomAngle(90, 180))));
    co_await engine::until([this] { return !turn; });
    SetAnimatorState(npcStates::Patrol, true, true);
    co_await engine::seconds(4.0f);
    isAttracted = false;
    patrol = false;
    patrolPending = false;
}
