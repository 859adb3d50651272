#include "game/items/drag_distance.hpp"

void DragDistance::describe(engine::TypeInfo<DragDistance>& t) { t.field("dragDistance", &DragDistance::dragDistance); }
