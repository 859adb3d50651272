/*
 * Left clicks, submits and the registered method all pass through click(), whose checks decide
 * whether onClick runs.
 */
#include "engine/ui/button.hpp"

#include "engine/core/field_codecs.hpp"

namespace engine {

void Button::click() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.invoke();
}

void Button::onPointerClick(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    click();
}

void Button::onSubmit(const BaseEventData&) { click(); }

void Button::describe(TypeInfo<Button>& t) {
    t.base<Selectable>();
    // Only the persistent calls are exposed, so listeners added by code do not appear in the
    // field's value.
    t.property(
        "onClick", [](const Button& b) { return b.onClick.persistentCalls(); },
        [](Button& b, const std::vector<PersistentCall>& calls) { b.onClick.setPersistentCalls(calls); });
    t.method("click", &Button::click);
}

}  // namespace engine
