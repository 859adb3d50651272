// What UI events carry: the pointer's position, button and the objects it pressed, dragged or entered.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };
enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

struct BaseEventData {
    virtual ~BaseEventData() = default;
    /// A handler may mark the event as dealt with; callers may stop passing it on.
    bool used = false;
    void use() { used = true; }
};

/// Screen positions in pixels, (0, 0) at the bottom left.
struct PointerEventData : BaseEventData {
    Vector2 position;
    /// Movement since the last event.
    Vector2 delta;
    Vector2 pressPosition;
    PointerButton button = PointerButton::Left;
    /// The object that took the press (its down or click handler), until the release.
    Ref<GameObject> pointerPress;
    /// The object under the pointer at the press, whether it handles it or not.
    Ref<GameObject> rawPointerPress;
    /// The object being dragged.
    Ref<GameObject> pointerDrag;
    /// The object the pointer is over.
    Ref<GameObject> pointerEnter;
    int clickCount = 0;
    /// Seconds of unscaled time.
    float clickTime = 0.0f;
    bool dragging = false;
    bool eligibleForClick = false;
};

struct AxisEventData : BaseEventData {
    MoveDirection moveDir = MoveDirection::None;
    Vector2 moveVector;
};

}  // namespace engine
