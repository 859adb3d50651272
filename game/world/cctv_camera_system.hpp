// The level's security cameras and the screens that show them.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class CCTVCameraSystem : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<CCTVCameraSystem>&) {}
};
