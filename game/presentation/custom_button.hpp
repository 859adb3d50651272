// A settings-page choice button; the settings page sets and shows its state, it does nothing itself.
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class CustomButton : public engine::Behaviour {
public:
    int index = 0;
    engine::Ref<engine::GameObject> settingsPage;
    engine::Ref<engine::Animator> anim;
    bool isOn = false;
    engine::Ref<engine::GameObject> selected;

    static void describe(engine::TypeInfo<CustomButton>& t);
};
