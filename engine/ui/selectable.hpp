// Base of the controls a user can select, press and navigate between: buttons, toggles, sliders, drop-downs.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class Selectable;

enum class SelectableTransition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
enum class NavigationMode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

/// Tints of the colour transition per state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.0f;
    /// Seconds.
    float fadeDuration = 0.1f;

    static void describe(TypeInfo<ColorBlock>& t);
};

struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    /// Explicit mode's neighbours.
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;

    static void describe(TypeInfo<Navigation>& t);
};

/// Keeps its pointer and selection state from the events it receives. It is interactable only while
/// its own flag is set and every enabled canvas group above it (up to one that ignores its parents)
/// is interactable.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    Navigation navigation;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    /// Turning it off while it is selected clears the selection.
    void setInteractable(bool on);
    bool isInteractable() const;
    /// Makes this object the event system's selection (nothing without an event system).
    void select();

    SelectionState currentSelectionState() const;
    /// The colour-tint transition's colour for the current state.
    Color currentTint() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return hasSelection_; }

    /// The neighbour that navigation in a direction reaches: the explicit one in explicit mode,
    /// else the nearest interactable selectable whose position lies that way (none across the
    /// blocked axis of the horizontal and vertical modes).
    Selectable* findSelectableOnUp() const;
    Selectable* findSelectableOnDown() const;
    Selectable* findSelectableOnLeft() const;
    Selectable* findSelectableOnRight() const;
    /// Active, enabled selectables of the loaded scenes.
    static std::vector<Selectable*> allSelectables();

    void onPointerEnter(const PointerEventData& eventData) override;
    void onPointerExit(const PointerEventData& eventData) override;
    void onPointerDown(const PointerEventData& eventData) override;
    void onPointerUp(const PointerEventData& eventData) override;
    void onSelect(const BaseEventData& eventData) override;
    void onDeselect(const BaseEventData& eventData) override;
    void onMove(const AxisEventData& eventData) override;
    void onDisable() override;

    static void describe(TypeInfo<Selectable>& t);

private:
    Selectable* findAlong(const Vector3& direction) const;

    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine

NAREI_ENUM(engine::SelectableTransition, {"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2}, {"Animation", 3});
NAREI_ENUM(engine::SelectionState, {"Normal", 0}, {"Highlighted", 1}, {"Pressed", 2}, {"Selected", 3}, {"Disabled", 4});
NAREI_ENUM(engine::NavigationMode, {"None", 0}, {"Horizontal", 1}, {"Vertical", 2}, {"Automatic", 3}, {"Explicit", 4});
