// A stairway zone from which the antagonist can push the player down the stairs.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class Collider;
}

class StairTrap : public engine::Behaviour {
public:
    /// Places from which the antagonist can push the player down the stairs.
    std::vector<engine::Ref<engine::Transform>> pointsForNareiToBe;
    /// A point down the stairs that the player must face for the push.
    engine::Ref<engine::Transform> stairDrop;

    /// The player inside may be pushed down from here.
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::TypeInfo<StairTrap>& t);
};
