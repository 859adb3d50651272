// A skeleton remain with one part (an arm or a foot) that the player or a character can take.
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/collider.hpp"
#include "game/characters/npc_controller.hpp"

/// Changes once, from whole to `isPartRemoved`; a remain with its part removed offers nothing more.
class SkeletonBody : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;
    /// The attached part's mesh, hidden when the part is taken.
    engine::Ref<engine::GameObject> partToRmove;
    /// Where a character stands to take the part.
    engine::Ref<engine::Transform> positionToInteract;
    NPCController::SkeletonRemainTaking skeletonRemainType = NPCController::SkeletonRemainTaking::None;
    /// The loose part handed over when the part is taken.
    engine::Ref<engine::GameObject> skeletonPiece;
    /// Switched off when a character takes the part.
    engine::Ref<engine::Collider> colliderToToggle;
    bool isPartRemoved = false;

    /// Lists the remain with the level's item registry, when there is one.
    void onFirstFrame() override;

    static void describe(engine::TypeInfo<SkeletonBody>& t);
};
