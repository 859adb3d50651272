// The brick the player throws: it stuns the antagonist or lures her to where it lands, then lies in
// the world as a brick that can be picked up again.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"

class BrickProjectile : public engine::Behaviour {
public:
    /// Layer a landed brick is put on: the one the interaction ray reaches.
    static constexpr int kLandedLayer = 10;

    /// The blood-splash template; copies appear where the template itself stands.
    engine::Ref<engine::GameObject> bloodFx;
    /// Contacts so far.
    int numberOfTimeHit = 0;
    /// Not read: the thrower gives the brick its flight.
    float speed = 0.0f;
    float force = 100.0f;

    /// What one contact leads to, decided apart from the acting.
    struct Outcome {
        /// The antagonist's body was struck: her hit sound and the blood.
        bool hitHer = false;
        bool stun = false;
        /// A floor contact on a point of the navigation mesh.
        bool alert = false;
        bool convert = false;
    };
    /// The facts of contact number `contact` (1 for the first).
    struct Contact {
        int contact = 1;
        /// The other object's name holds "bunny".
        bool herBody = false;
        /// Her state when her body was struck.
        AIState herState = AIState::Idle;
        bool floor = false;
        /// The landing point snapped to the navigation mesh (infinite when none lies near).
        engine::Vector3 sampledPoint;
    };
    static Outcome Decide(const Contact& contact);

    void SpawnBloodFx();
    /// Removes this component and leaves a brick support item on the interaction layer.
    void ConvertTheBrickIntoUsableSupportItem();

    void onCollisionEnter(const engine::Collision& collision) override;

    static void describe(engine::TypeInfo<BrickProjectile>& t);

private:
    /// Converted already: the removal takes effect at the end of the frame, and later contacts of
    /// the same frame must not convert it again.
    bool converted_ = false;
};
