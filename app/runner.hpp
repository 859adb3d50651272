// The headless run: boots the engine on the content, plays the script, writes the dump.
#pragma once

#include "app/runner_options.hpp"

namespace narei {

/// Exit status: 0 for a normal run; 1 when the final dump, a save of the game or the preference
/// file could not be written, or (strict runs) a script step failed or did not run or the content
/// had errors; 2 for unreadable content, data folder, log or trace file, script or first scene.
int runGame(const RunnerOptions& options);

/// --list-types and --describe: registers every type and prints; 0, or 2 for an unknown type.
int runDiscovery(const RunnerOptions& options);

}  // namespace narei
