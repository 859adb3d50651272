/*
 * Ties physics component classes to string names in TypeRegistry, through one function that has to
 * run before those types are looked up by name.
 */
#include "engine/physics/physics_types.hpp"

#include "engine/core/type_info.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/breakable_glass.hpp"
#include "engine/physics/buoyancy.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/physics/water_volume.hpp"

namespace engine {

// The strings are a contract with stored data: changing one leaves scene files and saves that hold
// the old name without a match, even if the C++ class is untouched.
void registerPhysicsTypes() {
    TypeRegistry::add<Collider>("Collider");
    TypeRegistry::add<BoxCollider>("BoxCollider");
    TypeRegistry::add<SphereCollider>("SphereCollider");
    TypeRegistry::add<CapsuleCollider>("CapsuleCollider");
    TypeRegistry::add<MeshCollider>("MeshCollider");
    TypeRegistry::add<Rigidbody>("Rigidbody");
    TypeRegistry::add<CharacterController>("CharacterController");
    TypeRegistry::add<HingeJoint>("HingeJoint");
    TypeRegistry::add<BreakableGlass>("BreakableGlass");
    TypeRegistry::add<WaterVolume>("WaterVolume");
    TypeRegistry::add<Buoyancy>("Buoyancy");
}

}  // namespace engine
