// A script key lying in the world: using it gives its door the key.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/world/dynamic_object.hpp"

class DynamicKey : public engine::Behaviour {
public:
    engine::Ref<DynamicObject> dynamicObject;

    void UseObject() {
        if (DynamicObject* d = dynamicObject.get()) d->hasKey = true;
    }

    static void describe(engine::TypeInfo<DynamicKey>& t);
};
