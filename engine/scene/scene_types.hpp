// Registers the scene module's types and asset kinds with the engine's tables.
#pragma once

namespace engine {

/// Call once at start-up, with the other modules' register functions: the asset kinds "Mesh" and
/// "TextAsset" (prefabs are built by the asset registry itself) and the Transform's type name.
void registerSceneTypes();

}  // namespace engine
