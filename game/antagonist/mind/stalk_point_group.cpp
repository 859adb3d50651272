/*
 * Appends points to an area's list and registers both the list and the append call by name.
 */
#include "game/antagonist/mind/stalk_point_group.hpp"

#include "engine/core/field_codecs.hpp"
#include "game/antagonist/mind/stalk_point.hpp"

// Nothing is filtered: an empty reference or a point already listed is added too.
void StalkPointGroup::AddStalkPoint(engine::Ref<StalkPoint> point) { StalkPoints.push_back(point); }

void StalkPointGroup::describe(engine::TypeInfo<StalkPointGroup>& t) {
    t.field("StalkPoints", &StalkPointGroup::StalkPoints);
    t.method("AddStalkPoint", &StalkPointGroup::AddStalkPoint);
}
