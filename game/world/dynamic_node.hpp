// A door's side marker: the side toward which the door shakes or is forced open.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/world/dynamic_object.hpp"

class DynamicNode : public engine::Behaviour {
public:
    bool isSide = false;
    /// The door this side belongs to.
    engine::Ref<DynamicObject> door;

    /// Turns the node's own collider off.
    void DisableCollider();

    static void describe(engine::TypeInfo<DynamicNode>& t) {
        t.field("isSide", &DynamicNode::isSide);
        t.field("door", &DynamicNode::door);
        t.method("DisableCollider", &DynamicNode::DisableCollider);
    }
};
