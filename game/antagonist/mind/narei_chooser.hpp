// Picks which of the antagonist bodies of a level is active and keeps them listed.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"

class NareiChooser : public engine::Behaviour {
public:
    inline static engine::Ref<NareiChooser> instance;

    /// The five bodies; [0] is the sweet-difficulty one.
    std::vector<engine::Ref<DarozurController>> nareis;

    /// Hides body 0, shows body 1 and makes it the antagonist of the level.
    void SwitchToNormalNarei();

    static void describe(engine::TypeInfo<NareiChooser>& t) {
        t.field("nareis", &NareiChooser::nareis);
        t.method("SwitchToNormalNarei", &NareiChooser::SwitchToNormalNarei);
    }
};
