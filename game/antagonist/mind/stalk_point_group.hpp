// The stalk points of one level area.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class StalkPoint;

// Holds references in the order they were added; a destroyed point leaves its entry behind, so
// readers must check each one.
class StalkPointGroup : public engine::Behaviour {
public:
    std::vector<engine::Ref<StalkPoint>> StalkPoints;

    void AddStalkPoint(engine::Ref<StalkPoint> point);

    static void describe(engine::TypeInfo<StalkPointGroup>& t);
};
