// The label on a key lying in the world: its room and the text on its tag.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class AIInteractibleObject;

class KeyNameTag : public engine::Behaviour {
public:
    /// The key hook it hangs on.
    engine::Ref<AIInteractibleObject> keyHolder;

    static void describe(engine::TypeInfo<KeyNameTag>& t);
};
