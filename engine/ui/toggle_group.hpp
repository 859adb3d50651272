// Keeps at most one of its toggles on (and, unless switching off is allowed, exactly one).
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    /// Active, enabled toggles of the loaded scenes whose group is this one.
    std::vector<Toggle*> toggles() const;
    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    /// Turns every other toggle of the group off (notifying when asked).
    void notifyToggleOn(Toggle& toggle, bool sendCallback = true);
    /// Turns every toggle off, when switching off is allowed.
    void setAllTogglesOff(bool sendCallback = true);

    static void describe(TypeInfo<ToggleGroup>& t);

private:
    void setAllTogglesOffNotifying() { setAllTogglesOff(true); }
};

}  // namespace engine
