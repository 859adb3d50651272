/*
 * Adds the navigation component types to the type registry, each under a string equal to its class
 * name.
 */
#include "engine/navigation/navigation_types.hpp"

#include "engine/core/type_info.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_modifier.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/nav_mesh_settings.hpp"
#include "engine/navigation/off_mesh_link.hpp"

namespace engine {

void registerNavigationTypes() {
    // The string is passed separately from the type, so renaming a class leaves its registered
    // name unchanged.
    TypeRegistry::add<NavMeshAgent>("NavMeshAgent");
    TypeRegistry::add<NavMeshObstacle>("NavMeshObstacle");
    TypeRegistry::add<OffMeshLink>("OffMeshLink");
    TypeRegistry::add<NavMeshSettings>("NavMeshSettings");
    TypeRegistry::add<NavMeshModifier>("NavMeshModifier");
}

}  // namespace engine
