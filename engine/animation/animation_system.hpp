// The per-world animation phase: advances every animator and clip player and fires their events.
#pragma once

#include <vector>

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
    World& world_;
    std::vector<Behaviour*> players_;  // registration order; dropped in onDetached
};

}  // namespace engine
