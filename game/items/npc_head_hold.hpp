// A severed character head the player takes into his hand, held by its collider.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/sphere_collider.hpp"

class NPCHeadHold : public engine::Behaviour {
public:
    /// Fetched from its own object at the first frame; off while the head is in the player's hand.
    engine::Ref<engine::SphereCollider> collider;

    void UseObject();

    void onFirstFrame() override;

    static void describe(engine::TypeInfo<NPCHeadHold>& t);
};
