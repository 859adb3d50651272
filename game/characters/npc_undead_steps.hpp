// Small helpers of the undead girl's body: showing a prop, mounting a loose part in a socket, and the
// rigid body of a loose part. Each tolerates a missing object.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/items/meat_part.hpp"

namespace undead_steps {

inline void show(const engine::Ref<engine::GameObject>& ref, bool shown) {
    if (engine::GameObject* object = ref.get()) object->setActive(shown);
}

/// Parented to the socket at zero local position and angles and unit scale.
inline void mount(engine::GameObject* object, engine::Transform* socket) {
    if (object == nullptr) return;
    engine::Transform& t = object->transform();
    t.setParent(socket, false);
    t.setLocalPosition(engine::Vector3::zero());
    t.setLocalEulerAngles(engine::Vector3::zero());
    t.setLocalScale(engine::Vector3::one());
}

inline void kinematic(engine::GameObject* object, bool on) {
    if (object == nullptr) return;
    if (engine::Rigidbody* body = object->getComponentInChildren<engine::Rigidbody>(true)) body->setIsKinematic(on);
}

/// The material of the object's mesh, or none.
inline std::shared_ptr<engine::Material> meshMaterial(const engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    const engine::MeshRenderer* mesh = object->getComponentInChildren<engine::MeshRenderer>(true);
    return mesh != nullptr ? mesh->sharedMaterial() : nullptr;
}

inline void setMeshMaterial(engine::GameObject* object, std::shared_ptr<engine::Material> material) {
    if (object == nullptr || material == nullptr) return;
    if (engine::MeshRenderer* mesh = object->getComponentInChildren<engine::MeshRenderer>(true))
        mesh->setSharedMaterial(std::move(material));
}

/// The meat piece is a foot (held in the second meat prop and spot), not a hand.
inline bool isFootPiece(const engine::GameObject* meat) {
    const MeatPart* part = meat != nullptr ? meat->getComponentInChildren<MeatPart>(true) : nullptr;
    return part != nullptr && part->partType == MeatPartType::Foot;
}

}  // namespace undead_steps
