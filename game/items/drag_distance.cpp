/*
 * Registers dragDistance by name; DragRigidbody reads it on a pick.
 */
#include "game/items/drag_distance.hpp"

#include "engine/core/field_codecs.hpp"

void DragDistance::describe(engine::TypeInfo<DragDistance>& t) { t.field("dragDistance", &DragDistance::dragDistance); }
