// Hands the animation events of a hand item's model to the hand item it belongs to.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

/// Sits on the model (the switcher entry's first child), whose clip player fires the events; the
/// hand item's component sits on the entry, one level up.
class HandItemEventPasser : public engine::Behaviour {
public:
    /// The flashlight's draw clip: the beam is switched.
    void Event_FlashlightOn();
    /// The candle's blow-out clip: the flame goes out.
    void BlowOut_Event();

    static void describe(engine::TypeInfo<HandItemEventPasser>& t);

private:
    void pass(const char* method) const;
};
