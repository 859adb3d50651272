/*
 * Records a component's panel calls as a flat list of controls, with a depth counter to pair
 * begins and ends, and enrols GUI behaviours with the UiSystem while they are attached.
 */
#include "engine/ui/immediate_gui.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

bool ImmediateGui::button(std::string_view text) {
    controls_.push_back({"button", std::string(text)});
    return false;
}

void ImmediateGui::label(std::string_view text) { controls_.push_back({"label", std::string(text)}); }

void ImmediateGui::open(const char* kind) {
    controls_.push_back({kind, {}});
    ++depth_;
}

void ImmediateGui::close(const char* kind) {
    // An end without a begin is logged and not recorded, so the depth never goes negative.
    if (depth_ == 0) {
        log::warning(std::string("Debug panel: ") + kind + " without a group to end");
        return;
    }
    controls_.push_back({kind, {}});
    --depth_;
}

void GuiBehaviour::onAttached() { gameObject().world().system<UiSystem>().addGuiDrawer(*this); }

void GuiBehaviour::onDetached() {
    if (auto* s = gameObject().world().findSystem<UiSystem>()) s->removeGuiDrawer(*this);
}

}  // namespace engine
