// Operations of presentation classes that other subsystems already call; each is replaced when its class is built.
#include "engine/core/log.hpp"


