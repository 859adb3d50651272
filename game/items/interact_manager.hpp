// The per-frame interaction ray of the player rig: prompts and the "UseObject" message.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class InteractManager : public engine::Behaviour {
public:
    /// While set the ray offers and performs no interaction.
    bool inUse = false;
    /// The prompt texts by index; the level's localisation may replace the whole array.
    std::vector<std::string> intereactText;

    static void describe(engine::TypeInfo<InteractManager>& t) {
        t.field("inUse", &InteractManager::inUse);
        t.field("intereactText", &InteractManager::intereactText);
    }
};
