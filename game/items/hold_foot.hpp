// A foot still attached to a skeleton remain, pulled off when the player takes it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/sphere_collider.hpp"

class SkeletonBody;

class HoldFoot : public engine::Behaviour {
public:
    /// The attached foot's mesh, hidden when it is pulled off.
    engine::Ref<engine::GameObject> holdFootMesh;
    engine::Ref<engine::SphereCollider> collider;
    engine::Ref<SkeletonBody> skeletonBody;

    /// The bone sound; the remain's loose foot goes into the hand and this one is hidden.
    void UseObject();

    static void describe(engine::TypeInfo<HoldFoot>& t);
};
