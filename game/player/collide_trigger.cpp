#include "game/player/collide_trigger.hpp"

void CollideTrigger::describe(engine::TypeInfo<CollideTrigger>& t) {
    t.field("isTriggered", &CollideTrigger::isTriggered);
}
