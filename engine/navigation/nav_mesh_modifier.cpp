/*
 * Publishes the modifier's four public settings by name to the type system; they are plain fields,
 * so no setter runs.
 */
#include "engine/navigation/nav_mesh_modifier.hpp"

#include "engine/core/field_codecs.hpp"

namespace engine {

void NavMeshModifier::describe(TypeInfo<NavMeshModifier>& t) {
    t.field("overrideArea", &NavMeshModifier::overrideArea);
    t.field("area", &NavMeshModifier::area);
    t.field("ignoreFromBuild", &NavMeshModifier::ignoreFromBuild);
    t.field("applyToChildren", &NavMeshModifier::applyToChildren);
}

}  // namespace engine
