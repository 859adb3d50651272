// A loose skeleton foot that the player takes into his hand.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class PickableItem;

class SkeletonFoot : public engine::Behaviour {
public:
    engine::Ref<PickableItem> pickable;

    /// Into the player's hand (the hand-over hides this object).
    void UseObject();

    static void describe(engine::TypeInfo<SkeletonFoot>& t);
};
