// A door's side marker: the side toward which the door shakes or is forced open.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class DynamicNode : public engine::Behaviour {
public:
    bool isSide = false;

    static void describe(engine::TypeInfo<DynamicNode>& t) { t.field("isSide", &DynamicNode::isSide); }
};
