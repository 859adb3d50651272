// Puts the time scale back to 1 when its scene starts.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class DefaultTimeScale : public engine::Behaviour {
public:
    void onCreate() override;

    static void describe(engine::TypeInfo<DefaultTimeScale>& t);
};
