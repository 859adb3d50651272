// A glass gas bottle: it bursts on the floor or on the player and gasses whatever lies near.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class GasBottleProjectile : public engine::Behaviour {
public:
    /// Metres around the bottle that the burst reaches.
    static constexpr float kBurstRadius = 5.0f;

    /// The gas-cloud template; copies appear at the bottle.
    engine::Ref<engine::GameObject> gasCloud;
    /// Layers the burst affects; anything on them within reach gasses the player.
    int layerMask = 0;

    /// Bursts as a sleeping-gas bottle (the trip-rope trap), wherever it is.
    void ExplodeSleep();
    void SpawnGasFx();

    void onCollisionEnter(const engine::Collision& collision) override;

    static void describe(engine::TypeInfo<GasBottleProjectile>& t);

private:
    /// The gas, the sounds, the overlap test with its effect on the player, and the bottle's removal.
    void burst(bool sleepingGas);
    /// Burst already: it is removed at the end of the frame, and does not burst twice before that.
    bool burst_ = false;
};
