// The handle on a loose item lying in the world (a body part, a melee weapon, a gun) that the
// antagonist and the other characters see, remember and pick up.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"

class MeatPart;
class SkeletonFoot;
class SkeletonArm;
class HoldEye;
class MeleeWeapon;
class RevolvorGun;

/// The kind of body part; takers switch on it. Numbers are kept by scenes.
enum class PickableItemType : int { None = 0, Foot = 1, Arm = 2, Meat = 3, Eye = 4 };

NAREI_ENUM(PickableItemType, {"None", 0}, {"Foot", 1}, {"Arm", 2}, {"Meat", 3}, {"Eye", 4});

/// On the item's own object. It becomes valid once it has come to rest; one that keeps moving is
/// taken to have fallen through the floor and is destroyed.
class PickableItem : public engine::Behaviour {
public:
    PickableItemType pickableType = PickableItemType::None;
    /// The item's own component of its kind, set in the scene.
    engine::Ref<MeatPart> meatItem;
    engine::Ref<SkeletonFoot> footItem;
    engine::Ref<SkeletonArm> skeletonArm;
    engine::Ref<HoldEye> eyeItem;
    engine::Ref<MeleeWeapon> meleeItem;
    engine::Ref<RevolvorGun> gunItem;
    /// The antagonist has seen it and knows where it lies.
    bool aiKnowsPos = false;
    /// Some character has taken it; cleared when it is listed with the item registry again.
    bool pickedUp = false;
    /// World position at the previous physics step: the rest test and the place to walk to.
    engine::Vector3 positionToPickUp;
    /// World position at the current physics step.
    engine::Vector3 lastMovementPosition;
    /// Seconds at rest and seconds in motion, each summed over the steps before it became valid.
    float timeBeforeItemBecomesValidToPickup = 0.0f;
    float timeBeforeItemGetsDestroyedIfFallingThroughMesh = 0.0f;
    /// It has come to rest; the antagonist takes only valid items.
    bool validForPickup = false;
    /// Seconds of cool-down set by whoever drops it; counted down to 0 while valid.
    float timeBeforeCanBePickedUpAgain = 0.0f;

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onDisable() override;

    static void describe(engine::TypeInfo<PickableItem>& t);
};
