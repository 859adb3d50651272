// A simple door driven by its animator's "IsOpen" flag, toggled by the player's key-press door ray.
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class Door : public engine::Behaviour {
public:
    /// Open at start, then the current open state.
    bool IsOpenOnStart = false;
    /// The animator on the same object.
    engine::Ref<engine::Animator> anim;

    void onFirstFrame() override;
    /// Flips the open state and sets the animator's "IsOpen" to it.
    void ToggleDoor();

    static void describe(engine::TypeInfo<Door>& t);
};
