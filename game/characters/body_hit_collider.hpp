// A collider on a part of a character's body; hits on it reach the character that owns it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/framework/shared_types.hpp"

class BodyHitCollider : public engine::Behaviour {
public:
    /// The character object that owns this collider (or a child of it).
    engine::Ref<engine::GameObject> parentObject;
    BodyPart bodyPart = BodyPart::Torse;

    /// A bullet's "GetHit": sends "GetsKilled" with the part upwards from `parentObject`; no receiver needed.
    void GetHit();

    static void describe(engine::TypeInfo<BodyHitCollider>& t);
};
