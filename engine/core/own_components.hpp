// Points component references at the components of their types on one object.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace engine {

/// Points each reference at the component of its type on `object`; a reference whose type the object
/// lacks keeps what it held, so a reference the scene already set stays.
template <class... T>
void takeOwnComponents(const GameObject& object, Ref<T>&... fields) {
    (
        [&] {
            if (T* found = object.getComponent<T>()) fields = found;
        }(),
        ...);
}

}  // namespace engine
