/*
 * Forwards each message Recast logs to the engine log as one prefixed line, at the level that
 * matches its category.
 */
#include "engine/navigation/recast_log_context.hpp"

#include <string>

#include "engine/core/log.hpp"

namespace engine::nav {

// The base constructor's true turns on logging and timers together, so the timers are switched off
// again separately.
RecastLogContext::RecastLogContext() : rcContext(true) { enableTimer(false); }

void RecastLogContext::doLog(const rcLogCategory category, const char* message, const int length) {
    // The text is cut by length, not by a terminator; a length of zero or less leaves only the
    // prefix.
    const std::string line = "Nav mesh build: " + std::string(message, length > 0 ? static_cast<std::size_t>(length) : 0);
    switch (category) {
        case RC_LOG_PROGRESS: log::info(line); break;
        case RC_LOG_WARNING: log::warning(line); break;
        case RC_LOG_ERROR: log::error(line); break;
    }
}

}  // namespace engine::nav
