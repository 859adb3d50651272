// The eyelids of a face model, for the scene's eye blinking to move.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

/// Editor data only: the two eyelids of a model.
class EyeBlinkController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> topEye;
    engine::Ref<engine::Transform> bottomEye;

    static void describe(engine::TypeInfo<EyeBlinkController>& t);
};
