// Changes how the colliders of an object (and by default its children) enter the nav-mesh build.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

/// With overrideArea the triangles of the object's colliders get `area` (for instance 1 "Not
/// Walkable" for a table, or a user area with its own cost for a window); ignoreFromBuild leaves them
/// out. The nearest enabled modifier on the object or, with applyToChildren, on a parent decides.
/// Read when the mesh is built.
class NavMeshModifier : public Behaviour {
public:
    bool overrideArea = false;
    int area = 0;
    bool ignoreFromBuild = false;
    bool applyToChildren = true;

    static void describe(TypeInfo<NavMeshModifier>& t);
};

}  // namespace engine
