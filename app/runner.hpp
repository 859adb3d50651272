// The headless run: boots the engine on the content, plays the script, writes the dump.
#pragma once

#include "app/runner_options.hpp"

namespace narei {

/// Exit status: 0 for a normal run, 1 when the final dump could not be written, 2 for unreadable
/// content, data folder, log file or script.
int runGame(const RunnerOptions& options);

}  // namespace narei
