// A skeleton's arm: loose in the world, or attached to a remain and pulled off when taken.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/box_collider.hpp"

class PickableItem;
class SkeletonBody;

class SkeletonArm : public engine::Behaviour {
public:
    /// The remain it is attached to; empty for a loose arm.
    engine::Ref<SkeletonBody> skeletonBody;
    engine::Ref<PickableItem> pickable;
    /// Disabled when an attached arm is pulled off, so the interaction ray no longer meets it.
    engine::Ref<engine::BoxCollider> collider;

    /// A loose arm goes into the hand; an attached one is pulled off and the remain's loose arm is
    /// handed over instead.
    void UseObject();

    static void describe(engine::TypeInfo<SkeletonArm>& t);
};
