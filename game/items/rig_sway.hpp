// The hand items' sway component, which dragging and examining switch off while they hold an object.
#pragma once

#include "engine/core/game_object.hpp"
#include "game/presentation/delay_effect.hpp"

/// The DelayEffect on the rig's child reached by the indices 0, 1, 0, 0; null when the rig has none there.
inline DelayEffect* rigSway(const engine::GameObject& rig) {
    const engine::Transform* t = &rig.transform();
    for (int index : {0, 1, 0, 0}) {
        if (index >= t->childCount()) return nullptr;
        t = t->getChild(index);
    }
    return t->gameObject().getComponent<DelayEffect>();
}
