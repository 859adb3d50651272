/*
 * Undoes any slowdown or pause left in the global time scale.
 */
#include "game/player/default_time_scale.hpp"

#include "engine/core/time.hpp"

void DefaultTimeScale::onCreate() { engine::Time::setTimeScale(1.0f); }

void DefaultTimeScale::describe(engine::TypeInfo<DefaultTimeScale>&) {}
