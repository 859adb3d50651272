// Internal to engine/navigation: a Recast build context that writes Recast's messages to the engine log.
#pragma once

#include <Recast.h>

namespace engine::nav {

class RecastLogContext : public rcContext {
public:
    RecastLogContext();

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override;
};

}  // namespace engine::nav
