// A side cabinet whose front is a door or drawer: using the cabinet uses its front.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/world/dynamic_object.hpp"

class SideCabinet : public engine::Behaviour {
public:
    engine::Ref<DynamicObject> cabinet;

    void UseObject() {
        if (DynamicObject* front = cabinet.get()) front->UseObject(false);
    }

    static void describe(engine::TypeInfo<SideCabinet>& t);
};
