// One call that registers the types and asset kinds of every engine module.
#pragma once

namespace engine {

/// Call once at start-up, before any scene loads (the runner, and tests that load content).
void registerEngineTypes();

}  // namespace engine
