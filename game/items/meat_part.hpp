// A piece of meat lying in the world that the player takes into his hand.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/framework/shared_types.hpp"

class PickableItem;

class MeatPart : public engine::Behaviour {
public:
    /// Which meat model the hand shows.
    MeatPartType partType = MeatPartType::Hand;
    engine::Ref<PickableItem> pickable;

    /// Into the player's hand; this object is hidden.
    void UseObject();

    static void describe(engine::TypeInfo<MeatPart>& t);
};
