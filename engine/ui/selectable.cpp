/*
 * Tracks pointer and selection state for a control, turns it into a single state and tint, and
 * finds the neighbour to move to. The event handlers write the private flags, and
 * currentSelectionState() combines them each time it is asked, so no derived state can go stale.
 * The selection itself belongs to the event system: select() and onPointerDown() request a change
 * there, while hasSelection_ is set only by onSelect(). onMove() goes through the four direction
 * methods, which share findAlong().
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"

namespace engine {

// The strings are the keys for access by name, so they have to stay the same when a member is
// renamed.
void ColorBlock::describe(TypeInfo<ColorBlock>& t) {
    t.field("normalColor", &ColorBlock::normalColor);
    t.field("highlightedColor", &ColorBlock::highlightedColor);
    t.field("pressedColor", &ColorBlock::pressedColor);
    t.field("selectedColor", &ColorBlock::selectedColor);
    t.field("disabledColor", &ColorBlock::disabledColor);
    t.field("colorMultiplier", &ColorBlock::colorMultiplier);
    t.field("fadeDuration", &ColorBlock::fadeDuration);
}

void Navigation::describe(TypeInfo<Navigation>& t) {
    t.field("mode", &Navigation::mode);
    t.field("selectOnUp", &Navigation::selectOnUp);
    t.field("selectOnDown", &Navigation::selectOnDown);
    t.field("selectOnLeft", &Navigation::selectOnLeft);
    t.field("selectOnRight", &Navigation::selectOnRight);
}

void Selectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    if (!on) {
        // Clears the selection only when this object holds it; another object's selection is left
        // alone.
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject()) {
            es->setSelectedGameObject(nullptr);
        }
    }
}

// The control's own flag is tested first, so the canvas groups are consulted only when it is set.
bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::groupsAllowInteraction(gameObject()); }

void Selectable::select() {
    EventSystem* es = EventSystem::current();
    // Gives up while the event system reports a selection in progress, so a call made from a
    // selection handler does not start a second change inside the first.
    if (!es || es->alreadySelecting()) return;
    es->setSelectedGameObject(&gameObject());
}

// The order of the tests is the priority. A selected control that is held down shows Pressed, and
// one that is both selected and under the pointer shows Selected. Disabled comes first because the
// flags keep changing while the control is not interactable.
SelectionState Selectable::currentSelectionState() const {
    if (!isInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Gives the colour for the state at this moment; neither transition nor fadeDuration is taken into
// account.
Color Selectable::currentTint() const {
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    return c * colors.colorMultiplier;
}

// Searches the scenes on each call and builds a new list, so the cost grows with the number of
// selectables.
std::vector<Selectable*> Selectable::allSelectables() {
    std::vector<Selectable*> out;
    for (Selectable* s : GameObject::findObjectsOfType<Selectable>()) {
        if (s->isActiveAndEnabled()) out.push_back(s);
    }
    return out;
}

// Picks the best-scoring candidate in a direction given as a world axis, or null when none lies
// that way. Controls with navigation mode None are passed over as targets too.
Selectable* Selectable::findAlong(const Vector3& direction) const {
    const Vector3 from = transform().position();
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* s : allSelectables()) {
        if (s == this || !s->isInteractable() || s->navigation.mode == NavigationMode::None) continue;
        const Vector3 offset = s->transform().position() - from;
        const float along = Vector3::dot(direction, offset);
        // Drops candidates behind or exactly sideways. One at the same position has a dot product
        // of 0 and is dropped here as well, which keeps the division below from dividing by zero.
        if (along <= 0.0f) continue;
        // nearer and straighter ahead both score higher
        const float score = along / offset.sqrMagnitude();
        // The score is the cosine of the angle divided by the distance. Going up, an offset of
        // (30, 40) scores 40 / 2500 = 0.016 and beats (0, 100) with 100 / 10000 = 0.01. On a tie
        // the candidate found first stays.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

Selectable* Selectable::findSelectableOnUp() const {
    switch (navigation.mode) {
        // The explicit neighbour is returned as stored, with no check that it is active or
        // interactable, and is null when unset.
        case NavigationMode::Explicit: return navigation.selectOnUp.get();
        case NavigationMode::Vertical:
        case NavigationMode::Automatic: return findAlong(Vector3::up());
        case NavigationMode::None:
        case NavigationMode::Horizontal: return nullptr;
    }
    // Reached only if mode holds a number outside the enum.
    return nullptr;
}

Selectable* Selectable::findSelectableOnDown() const {
    switch (navigation.mode) {
        case NavigationMode::Explicit: return navigation.selectOnDown.get();
        case NavigationMode::Vertical:
        case NavigationMode::Automatic: return findAlong(Vector3::down());
        case NavigationMode::None:
        case NavigationMode::Horizontal: return nullptr;
    }
    return nullptr;
}

Selectable* Selectable::findSelectableOnLeft() const {
    switch (navigation.mode) {
        case NavigationMode::Explicit: return navigation.selectOnLeft.get();
        case NavigationMode::Horizontal:
        case NavigationMode::Automatic: return findAlong(Vector3::left());
        case NavigationMode::None:
        case NavigationMode::Vertical: return nullptr;
    }
    return nullptr;
}

Selectable* Selectable::findSelectableOnRight() const {
    switch (navigation.mode) {
        case NavigationMode::Explicit: return navigation.selectOnRight.get();
        case NavigationMode::Horizontal:
        case NavigationMode::Automatic: return findAlong(Vector3::right());
        case NavigationMode::None:
        case NavigationMode::Vertical: return nullptr;
    }
    return nullptr;
}

void Selectable::onPointerEnter(const PointerEventData&) { pointerInside_ = true; }

void Selectable::onPointerExit(const PointerEventData&) { pointerInside_ = false; }

void Selectable::onPointerDown(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // Mode None also keeps a press from selecting the control. The press is still recorded below,
    // even for a control that is not interactable.
    if (isInteractable() && navigation.mode != NavigationMode::None) {
        if (EventSystem* es = EventSystem::current()) es->setSelectedGameObject(&gameObject(), eventData);
    }
    pointerDown_ = true;
}

void Selectable::onPointerUp(const PointerEventData& eventData) {
    // Releasing another button while the left one is held leaves the control pressed.
    if (eventData.button != PointerButton::Left) return;
    pointerDown_ = false;
}

void Selectable::onSelect(const BaseEventData&) { hasSelection_ = true; }

void Selectable::onDeselect(const BaseEventData&) { hasSelection_ = false; }

void Selectable::onMove(const AxisEventData& eventData) {
    Selectable* next = nullptr;
    switch (eventData.moveDir) {
        case MoveDirection::Up: next = findSelectableOnUp(); break;
        case MoveDirection::Down: next = findSelectableOnDown(); break;
        case MoveDirection::Left: next = findSelectableOnLeft(); break;
        case MoveDirection::Right: next = findSelectableOnRight(); break;
        case MoveDirection::None: break;
    }
    // An explicit neighbour may be null or disabled, so it is checked here before it takes the
    // selection.
    if (next && next->isActiveAndEnabled()) next->select();
}

// Forgets all interaction, so that a control disabled under the pointer or in mid-press does not
// come back highlighted or pressed. A derived class that overrides this has to call it to keep
// that.
void Selectable::onDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
    hasSelection_ = false;
}

void Selectable::describe(TypeInfo<Selectable>& t) {
    // Registered through its setter, so a write by name also drops the selection when it turns the
    // control off.
    t.property("interactable", &Selectable::interactable, &Selectable::setInteractable);
    t.field("transition", &Selectable::transition);
    t.field("colors", &Selectable::colors);
    t.field("navigation", &Selectable::navigation);
    t.field("targetGraphic", &Selectable::targetGraphic);
    t.method("select", &Selectable::select);
}

}  // namespace engine
