// The hold of a severed head: the collider the player grabs it by.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/collider.hpp"

class NPCHeadHold : public engine::Behaviour {
public:
    /// Off while the head is in the player's hand.
    engine::Ref<engine::Collider> collider;

    static void describe(engine::TypeInfo<NPCHeadHold>& t) { t.field("collider", &NPCHeadHold::collider); }
};
