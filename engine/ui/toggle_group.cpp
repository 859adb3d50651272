/*
 * Finds a group's toggles and turns them off on request. Membership is stored in the toggles
 * alone: toggles() searches the scenes for those that point here, so there is no list to keep in
 * step.
 */
#include "engine/ui/toggle_group.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/toggle.hpp"

namespace engine {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : GameObject::findObjectsOfType<Toggle>()) {
        if (t->group() == this && t->isActiveAndEnabled()) out.push_back(t);
    }
    return out;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles()) {
        if (t->isOn()) out.push_back(t);
    }
    return out;
}

bool ToggleGroup::anyTogglesOn() const { return !activeToggles().empty(); }

// The given toggle must already be on. Otherwise, with allowSwitchOff false, the last of the
// others would refuse to go off.
void ToggleGroup::notifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (Toggle* t : toggles()) {
        if (t == &toggle || !t->isOn()) continue;
        if (sendCallback) t->setIsOn(false);
        else t->setIsOnWithoutNotify(false);
    }
}

void ToggleGroup::setAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff;
    // Lifted for the loop, since the last toggle on would otherwise stay on; the previous setting
    // is put back afterwards.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) {
        if (sendCallback) t->setIsOn(false);
        else t->setIsOnWithoutNotify(false);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::describe(TypeInfo<ToggleGroup>& t) {
    t.field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    // A method pointer carries no default argument, so a wrapper without parameters is registered.
    t.method("setAllTogglesOff", &ToggleGroup::setAllTogglesOffNotifying);
}

}  // namespace engine
