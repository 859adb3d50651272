// A spring that eases a shaken transform's rotation back to rest after each frame.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

class StabilizeKickback : public engine::Behaviour {
public:
    /// Blend rate toward rest, per second.
    float returnSpeed = 2.0f;
    engine::Ref<engine::Transform> myTransform;

    void onLateFrame() override;

    static void describe(engine::TypeInfo<StabilizeKickback>& t);
};
