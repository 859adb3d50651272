// One call that registers the types of every game subsystem the build has.
#pragma once

namespace narei {

/// After engine::registerEngineTypes(), before any scene loads.
void registerGameTypes();

}  // namespace narei
