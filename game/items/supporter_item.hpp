// A support item in the world: the protective mask, a brick to throw or the lemon tea.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class SupporterItem : public engine::Behaviour {
public:
    /// The hint of a refusal and of every use after the first.
    std::string messageToShow;
    /// The lemon tea, which heals once.
    bool healthItem = false;
    /// Hidden when the tea is drunk.
    engine::Ref<engine::GameObject> itemChange;
    /// The protective mask; it works on Hard only.
    bool ismirtmask = false;
    bool isBrick = false;
    /// The mask's light and sound, shown on Hard only.
    engine::Ref<engine::GameObject> lightAndSound;

    /// Mask, brick or lemon tea, in that order.
    void UseObject();

    void onCreate() override;

    static void describe(engine::TypeInfo<SupporterItem>& t);
};
