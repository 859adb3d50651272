// A usable object that swaps the antagonist for her nightmare form and, 2 s later, sets her at a test spot.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

class ModeSwitch : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> nightmareTestPosition;

    /// The receiver of "UseObject".
    void UseObject();
    /// Reached by the delayed call 2 s after a use.
    void MoveDarozurToTestPosition();

    static void describe(engine::TypeInfo<ModeSwitch>& t);
};
