// A collider on a part of a character's body; hits on it reach the character that owns it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class BodyHitCollider : public engine::Behaviour {
public:
    /// The character object that owns this collider.
    engine::Ref<engine::GameObject> parentObject;

    static void describe(engine::TypeInfo<BodyHitCollider>& t);
};
