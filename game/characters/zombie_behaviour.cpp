#include "game/characters/zombie_behaviour.hpp"

void ZombieBehaviour::describe(engine::TypeInfo<ZombieBehaviour>&) {}
