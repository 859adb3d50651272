// What the zombie sees and hears.
#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/physics.hpp"
#include "game/characters/zombie_behaviour.hpp"
#include "game/presentation/impact_effect.hpp"

// Decides whether the player is noticed and which impact draws the zombie, using distance, facing
// and sight lines. SearchForPlayer and SoundDetection cast from npcHeadPos, which they read but do
// not compute, so it must be current before either is called. SearchForPlayer then asks for see
// distance and for isDetected, where a chased player close by counts even outside the field of
// view.
float ZombieBehaviour::PlayerDistance() const { return DistanceTo(playerPosition()); }

float ZombieBehaviour::DistanceTo(engine::Vector3 target) const {
    return engine::Vector3::distance(transform().position(), target);
}

bool ZombieBehaviour::isInSeeDistance() const { return PlayerDistance() <= seeDistance; }

bool ZombieBehaviour::isInSeeDistance(float distance) const { return PlayerDistance() <= distance; }

bool ZombieBehaviour::isInNpcFOV() const {
    const engine::Vector3 toPlayer = (playerPosition() - transform().position()).normalized();
    const float d = engine::Vector3::dot(transform().forward(), toPlayer);
    // The left side is 0 straight ahead, 90 at right angles and 180 directly behind, and follows
    // the cosine rather than the angle. With FOVAngle 110 the limit is 55, so d must be at least
    // about 0.39.
    return (1.0f - d) * 90.0f <= std::min(FOVAngle, 359.9999f) / 2.0f;
}

bool ZombieBehaviour::isDetected() const { return isInNpcFOV() || (playerChased && isInSeeDistance(chaseDistance)); }

bool ZombieBehaviour::SearchForPlayer() {
    if (playerDead) return false;
    engine::RaycastHit hit;
    if (engine::Physics::linecast(npcHeadPos, playerHeadPos, hit, searchMask, engine::QueryTriggerInteraction::Collide)) {
        const engine::GameObject* seen = hit.gameObject();
        if (seen == nullptr || !seen->compareTag("Player")) return false;
        isBlocked = false;
    } else {
        isBlocked = true;
    }
    return isInSeeDistance() && isDetected();
}

engine::Vector3 ZombieBehaviour::SoundDetection() {
    const engine::Vector3 origin = transform().position();
    for (const engine::RaycastHit& hit :
         engine::Physics::sphereCastAll(origin, attractionDistance, transform().forward(), attractionDistance, attractionMask)) {
        engine::GameObject* object = hit.gameObject();
        ImpactEffect* impact = object != nullptr ? object->getComponent<ImpactEffect>() : nullptr;
        if (impact == nullptr || !impact->Impact) continue;
        // Cleared before the sight test, so an impact is considered once even if a wall hides it.
        // Those after the returned one keep their flag for a later call.
        impact->Impact = false;
        const engine::Vector3 at = object->transform().position();
        engine::RaycastHit line;
        // The line must hit something that carries an ImpactEffect; a line that hits nothing
        // counts as unseen.
        if (!engine::Physics::linecast(npcHeadPos, at, line, searchMask)) continue;
        const engine::GameObject* reached = line.gameObject();
        if (reached != nullptr && reached->getComponent<ImpactEffect>() != nullptr) return at;
    }
    return engine::Vector3::zero();
}
