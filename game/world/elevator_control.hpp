// One elevator stop: a floor's landing or the panel inside the car.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class ElevatorControl : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ElevatorControl>&) {}
};
