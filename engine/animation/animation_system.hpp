// The per-world animation phase: advances every animator and clip player and fires their events.
#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"

namespace engine {

class Animator;
class Animation;

class AnimationSystem : public WorldSystem {
public:
    static constexpr int kOrder = 200;
    explicit AnimationSystem(World& world) : world_(world) {}

    int order() const override { return kOrder; }
    /// dt is the frame's scaled delta; animators in unscaled mode read the unscaled one.
    void animate(float dt) override;

    void add(Behaviour& player);
    void remove(Behaviour& player);
    std::size_t count() const { return players_.size(); }

private:
    /// What a player is, worked out once when it registers.
    struct Player {
        Behaviour* key = nullptr;  // identity for removal, which may come after its handle reads null
        Ref<Behaviour> behaviour;
        Animator* animator = nullptr;
        Animation* animation = nullptr;
    };

    World& world_;
    std::vector<Player> players_;   // registration order; dropped in onDetached
    std::vector<Player> snapshot_;  // reused by each pass
};

}  // namespace engine
