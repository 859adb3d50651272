// The breathing sway of the hands, held still while aiming.
#pragma once

#include <string>

#include "engine/animation/animation.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class BreathAnim : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> anim;
    std::string breathAnim = "Breath";
    std::string idleAnim = "BreathIdle";

    void onFrame() override;

    static void describe(engine::TypeInfo<BreathAnim>& t);
};
