// The antagonist's spawner.
#include "game/levels/random_spawner.hpp"

#include <algorithm>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"

namespace {

// The two fours mean different things: this one is a count, covering indices 0 to 3, and the next
// is the index right after them. Raising the count alone would let the debug spot be drawn.
constexpr int kDrawnSpots = 4;
constexpr int kDebugSpot = 4;

}  // namespace

void RandomSpawner::SpawnEnemy() {
    if (DebugPosition) {
        SpawnEnemyDebugPosition();
        return;
    }
    // A level with fewer than four spots draws from those it has; one with none leaves her where she is.
    const int available = std::min(kDrawnSpots, static_cast<int>(randomPositions.size()));
    if (available < kDrawnSpots) engine::log::warning("RandomSpawner has " + std::to_string(randomPositions.size()) + " spawn spots, needs 4");
    if (available == 0) return;
    // With two spots the draw is 0 or 1. The previous spot is not excluded, so the same one can
    // come up twice in a row.
    chosenSpot = engine::Random::range(0, available);
    if (const engine::Transform* spot = randomPositions[static_cast<std::size_t>(chosenSpot)].get()) placeAt(spot->position());
    else engine::log::warning("RandomSpawner spawn spot " + std::to_string(chosenSpot) + " is missing");
}

// Needs at least five spots. When the debug spot is absent she isn't moved and `chosenSpot` keeps
// its value.
void RandomSpawner::SpawnEnemyDebugPosition() {
    if (static_cast<int>(randomPositions.size()) <= kDebugSpot || randomPositions[kDebugSpot].get() == nullptr) {
        engine::log::warning("RandomSpawner has no debug spawn spot");
        return;
    }
    chosenSpot = kDebugSpot;
    placeAt(randomPositions[kDebugSpot].get()->position());
}

void RandomSpawner::SpawnEnemyOnPosition(engine::Vector3 position) { placeAt(position); }

// The common last step of all three spawn methods. The agent is switched off while the position is
// written and back on afterwards, so it resumes from the new spot.
void RandomSpawner::placeAt(engine::Vector3 position) {
    engine::Transform* body = aIEnemy.get();
    if (body == nullptr) {
        engine::log::warning("RandomSpawner has no antagonist to place");
        return;
    }
    engine::NavMeshAgent* agent = body->gameObject().getComponent<engine::NavMeshAgent>();
    if (agent != nullptr) agent->setEnabled(false);
    body->setPosition(position);
    if (agent != nullptr) {
        agent->setEnabled(true);
        // The agent's state is read back after enabling, and the stop flag is cleared only if it
        // really came up enabled.
        if (agent->enabled()) agent->setIsStopped(false);
    }
    if (DarozurController* controller = body->gameObject().getComponent<DarozurController>()) controller->isActive = true;
}

void RandomSpawner::describe(engine::TypeInfo<RandomSpawner>& t) {
    t.field("aIEnemy", &RandomSpawner::aIEnemy);
    t.field("randomPositions", &RandomSpawner::randomPositions);
    t.field("hideAndSeekPos", &RandomSpawner::hideAndSeekPos);
    t.field("chosenSpot", &RandomSpawner::chosenSpot);
    t.field("DebugPosition", &RandomSpawner::DebugPosition);
    t.method("SpawnEnemy", &RandomSpawner::SpawnEnemy);
    t.method("SpawnEnemyDebugPosition", &RandomSpawner::SpawnEnemyDebugPosition);
    t.method("SpawnEnemyOnPosition", &RandomSpawner::SpawnEnemyOnPosition);
}
