/*
 * Keeps a plank fixed in place until it is used, then lets it fall with a push toward the camera.
 * The body is frozen at creation, and the player's root is looked up at the first frame. UseObject
 * needs that body, while the sound, the player and the camera may each be absent. It works once,
 * since it ends by destroying its own component.
 */
#include "game/world/dynamic_object_plank.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/core/world.hpp"

void DynamicObjectPlank::onCreate() {
    if (engine::Rigidbody* body = getComponent<engine::Rigidbody>()) {
        plankRB = body;
        body->setIsKinematic(true);
        body->setUseGravity(false);
    }
}

void DynamicObjectPlank::onFirstFrame() {
    if (engine::Camera* cam = engine::Camera::main()) player = &cam->transform().root().gameObject();
}

void DynamicObjectPlank::UseObject() {
    engine::Rigidbody* body = plankRB.get();
    if (body == nullptr) return;
    // The body must stop being kinematic before the push, because a kinematic body ignores forces.
    // A strenght of 2 gives a force of 20.
    body->setIsKinematic(false);
    body->setUseGravity(true);
    if (engine::AudioSource* source = audioSource.get(); source != nullptr && woodCrack) source->playOneShot(woodCrack);
    engine::Collider* own = getComponent<engine::Collider>();
    engine::GameObject* body0 = player.get();
    engine::Collider* theirs = body0 != nullptr ? body0->getComponent<engine::Collider>() : nullptr;
    if (own != nullptr && theirs != nullptr) engine::Physics::ignoreCollision(*own, *theirs);
    // The engine has no lasting force component: the push is given as the one force of the next step.
    if (engine::Camera* cam = engine::Camera::main())
        body->addForce(cam->transform().forward() * -1.0f * strenght * 10.0f);
    gameObject().setTag("Untagged");
    gameObject().setLayer(0);
    // Only this component goes; the plank's object stays behind as a loose body.
    engine::destroy(*this);
}

void DynamicObjectPlank::describe(engine::TypeInfo<DynamicObjectPlank>& t) {
    t.field("strenght", &DynamicObjectPlank::strenght);
    t.field("woodCrack", &DynamicObjectPlank::woodCrack);
    t.field("plankRB", &DynamicObjectPlank::plankRB);
    t.field("player", &DynamicObjectPlank::player);
    t.field("audioSource", &DynamicObjectPlank::audioSource);
    t.method("UseObject", &DynamicObjectPlank::UseObject);
}
