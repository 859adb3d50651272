/*
 * Ties an obstacle to its world's navigation system and publishes its settings by name. Attaching
 * looks the system up and registers the obstacle; detaching undoes both, so the stored pointer is
 * set only between the two.
 */
#include "engine/navigation/nav_mesh_obstacle.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/navigation/navigation_system.hpp"

namespace engine {

// Enabling, disabling and moving are noticed by the system, which compares the carved shape once a frame.
void NavMeshObstacle::onAttached() {
    system_ = &gameObject().world().system<NavigationSystem>();
    system_->addObstacle(*this);
}

void NavMeshObstacle::onDetached() {
    // The pointer is null before attaching and after a first detach, so a repeated call does
    // nothing.
    if (system_) system_->removeObstacle(*this);
    system_ = nullptr;
}

// Values pass through the getters and setters because the fields are private. system_ is left out:
// it is runtime state that onAttached fills in.
void NavMeshObstacle::describe(TypeInfo<NavMeshObstacle>& t) {
    t.property("shape", &NavMeshObstacle::shape, &NavMeshObstacle::setShape);
    t.property("center", &NavMeshObstacle::center, &NavMeshObstacle::setCenter);
    t.property("size", &NavMeshObstacle::size, &NavMeshObstacle::setSize);
    t.property("radius", &NavMeshObstacle::radius, &NavMeshObstacle::setRadius);
    t.property("height", &NavMeshObstacle::height, &NavMeshObstacle::setHeight);
    t.property("carving", &NavMeshObstacle::carving, &NavMeshObstacle::setCarving);
    t.property("carveOnlyStationary", &NavMeshObstacle::carveOnlyStationary, &NavMeshObstacle::setCarveOnlyStationary);
    t.property("carvingMoveThreshold", &NavMeshObstacle::carvingMoveThreshold, &NavMeshObstacle::setCarvingMoveThreshold);
    t.property("carvingTimeToStationary", &NavMeshObstacle::carvingTimeToStationary,
               &NavMeshObstacle::setCarvingTimeToStationary);
    t.property("velocity", &NavMeshObstacle::velocity, &NavMeshObstacle::setVelocity);
}

}  // namespace engine
