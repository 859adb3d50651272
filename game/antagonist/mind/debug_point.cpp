/*
 * Registers nothing, since the marker has no fields or operations.
 */
#include "game/antagonist/mind/debug_point.hpp"

void DebugPoint::describe(engine::TypeInfo<DebugPoint>&) {}
