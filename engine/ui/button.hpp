// A button: a click (pointer, submit, or the registered "click" method) runs its onClick event.
#pragma once

#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    /// Persistent calls from the scene, then listeners added by code.
    UiEvent<> onClick{this, "onClick"};

    /// Runs onClick when the button is active, enabled and interactable (its canvas groups
    /// included); otherwise does nothing. Registered as the method "click".
    void click();

    void onPointerClick(const PointerEventData& eventData) override;
    void onSubmit(const BaseEventData& eventData) override;

    static void describe(TypeInfo<Button>& t);
};

}  // namespace engine
