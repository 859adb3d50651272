#include "game/framework/saveable_field.hpp"

// A mark, not a value: there is nothing to register.
void SaveableField::describe(engine::TypeInfo<SaveableField>&) {}
