// The knife the antagonist throws at the player; it is gone after its first contact.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class KnifeProjectile : public engine::Behaviour {
public:
    /// The blood-splash template; copies appear where the template itself stands.
    engine::Ref<engine::GameObject> bloodFx;
    /// Flies with a trigger volume: it reacts to the first volume it enters.
    bool triggerCollider = false;
    /// Not read: the thrower gives the knife its flight.
    float speed = 0.0f;

    void SpawnBloodFx();

    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;

    static void describe(engine::TypeInfo<KnifeProjectile>& t);

private:
    /// Spent already: it is removed at the end of the frame, and hits nothing more before that.
    bool spent_ = false;
};
