// A marker with no data, drawn only by the scene editor.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class DebugPoint : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<DebugPoint>& t);
};
