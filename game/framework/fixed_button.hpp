// A touch button that reports whether a pointer is holding it down.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/event_handlers.hpp"

class FixedButton : public engine::Behaviour, public engine::IPointerUpHandler, public engine::IPointerDownHandler {
public:
    /// Set while a pointer is down on the button.
    bool Pressed = false;

    void onPointerUp(const engine::PointerEventData& eventData) override;
    void onPointerDown(const engine::PointerEventData& eventData) override;

    static void describe(engine::TypeInfo<FixedButton>& t);
};
