// Registers the navigation module's component types with the type registry.
#pragma once

namespace engine {

/// "NavMeshAgent", "NavMeshObstacle", "OffMeshLink", "NavMeshSettings", "NavMeshModifier".
void registerNavigationTypes();

}  // namespace engine
