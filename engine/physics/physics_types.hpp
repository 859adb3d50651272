// Registers the physics components with the type registry (scene files, saves, dumps reach them by name).
#pragma once

namespace engine {

void registerPhysicsTypes();

}  // namespace engine
