#include "game/framework/saveable.hpp"

void Saveable::describe(engine::TypeInfo<Saveable>& t) {
    t.field("uniqueName", &Saveable::uniqueName);
    t.field("betweenScene", &Saveable::betweenScene);
}
