#include "engine/animation/animation_system.hpp"

#include <algorithm>

#include "engine/animation/animation.hpp"
#include "engine/animation/animator.hpp"

namespace engine {

void AnimationSystem::add(Behaviour& player) {
    const bool listed = std::any_of(players_.begin(), players_.end(),
                                    [&](const Player& p) { return p.key == &player; });
    if (listed) return;
    Player p{&player, Ref<Behaviour>(player), dynamic_cast<Animator*>(&player), nullptr};
    if (!p.animator) p.animation = dynamic_cast<Animation*>(&player);
    players_.push_back(p);
}

void AnimationSystem::remove(Behaviour& player) {
    std::erase_if(players_, [&](const Player& p) { return p.key == &player; });
}

void AnimationSystem::animate(float dt) {
    const float unscaled = world_.timeState().unscaledDeltaTime;
    // events may add, remove or destroy players: walk a snapshot of handles (taken out of the member
    // while it runs, so a nested pass would get a buffer of its own)
    std::vector<Player> snapshot = std::move(snapshot_);
    snapshot.assign(players_.begin(), players_.end());
    for (const Player& p : snapshot) {
        Behaviour* b = p.behaviour.get();
        if (!b || b->isDestroyPending()) continue;
        // a clip player none of whose states plays would do nothing: its object is not even read (states
        // for clips listed since are made at its next lookup instead)
        if (p.animation && !p.animation->mayPlay_) continue;
        if (!b->isActiveAndEnabled()) continue;
        if (p.animator) {
            p.animator->animate(dt, unscaled);
        } else if (p.animation) {
            p.animation->animate(dt);
        }
    }
    snapshot.clear();
    snapshot_ = std::move(snapshot);
}

}  // namespace engine
