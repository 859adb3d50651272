// Registers the input module's types with the engine's type tables.
#pragma once

namespace engine {

/// Call once at start-up, with the other modules' register functions.
void registerInputTypes();

}  // namespace engine
