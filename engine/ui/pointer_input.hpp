// The UI's pointer (a finger or the mouse) as a player moves it: presses, drags and drops resolved by position.
#pragma once

#include "engine/math/vector2.hpp"
#include "engine/ui/event_data.hpp"

namespace engine {

class World;

/// One per world (UiSystem::pointer()). Each call resolves the widget under the pointer (see
/// ui::raycastAll) and sends what a pointer module sends: exit and enter as the widget under it
/// changes; down to the pressed widget; once it has moved the event system's drag threshold while
/// down, begin-drag to the draggable widget it pressed (the press then no longer clicks) and drag on
/// every move; on release, up to the pressed widget, click when released over the widget that took
/// the press, drop on the widget under the pointer and end-drag to the dragged one. Positions are
/// screen pixels, (0, 0) at the bottom left.
class PointerInput {
public:
    explicit PointerInput(World& world) : world_(world) {}

    void down(const Vector2& position, PointerButton button = PointerButton::Left);
    void move(const Vector2& position);
    void up(const Vector2& position);

    bool isDown() const { return down_; }
    const PointerEventData& data() const { return data_; }
    /// The widget under the pointer at the last call, or null.
    GameObject* hovered() const { return data_.pointerEnter.get(); }

private:
    void hover(GameObject* over);
    void moveTo(const Vector2& position);

    World& world_;
    PointerEventData data_;
    /// What a drag would move, found at the press.
    Ref<GameObject> dragCandidate_;
    bool down_ = false;
};

}  // namespace engine
