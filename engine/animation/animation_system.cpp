#include "engine/animation/animation_system.hpp"

#include <algorithm>

#include "engine/animation/animation.hpp"
#include "engine/animation/animator.hpp"

namespace engine {

void AnimationSystem::add(Behaviour& player) {
    if (std::find(players_.begin(), players_.end(), &player) == players_.end()) players_.push_back(&player);
}

void AnimationSystem::remove(Behaviour& player) { std::erase(players_, &player); }

void AnimationSystem::animate(float dt) {
    const float unscaled = world_.timeState().unscaledDeltaTime;
    // events may add, remove or destroy players: walk a snapshot of handles
    std::vector<Ref<Behaviour>> snapshot(players_.begin(), players_.end());
    for (const Ref<Behaviour>& r : snapshot) {
        Behaviour* b = r.get();
        if (!b || b->isDestroyPending() || !b->isActiveAndEnabled()) continue;
        if (auto* a = dynamic_cast<Animator*>(b)) {
            a->animate(dt, unscaled);
        } else if (auto* c = dynamic_cast<Animation*>(b)) {
            c->animate(dt);
        }
    }
}

}  // namespace engine
