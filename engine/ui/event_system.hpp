// The UI's selection (the control that keys and game pads act on) and the navigation and submit events.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/event_data.hpp"

namespace engine {

class EventSystem : public Behaviour {
public:
    /// Selected at the first frame when nothing is selected yet.
    Ref<GameObject> firstSelectedGameObject;
    bool sendNavigationEvents = true;
    /// Pixels a press must move before it counts as a drag.
    int pixelDragThreshold = 10;

    /// The first enabled event system of the current world; null when none.
    static EventSystem* current();
    /// Makes this one the current event system.
    void makeCurrent();

    /// Null when nothing is selected or the selected object was destroyed.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    GameObject* lastSelectedGameObject() const { return lastSelected_.get(); }
    /// Sends deselect to the components of the old selection, then select to the new one's. Choosing
    /// the current selection does nothing; a call from inside a select or deselect handler is
    /// refused with an error line.
    void setSelectedGameObject(GameObject* object);
    void setSelectedGameObject(GameObject* object, const BaseEventData& eventData);
    bool alreadySelecting() const { return selecting_; }

    /// A move event to the selection (a selectable then selects its neighbour in that direction).
    /// False when navigation events are off or nothing is selected.
    bool navigate(MoveDirection direction);
    /// A submit event to the selection (a button clicks). False when off or nothing is selected.
    bool submit();

    void onEnable() override;
    void onDisable() override;
    void onFirstFrame() override;

    static void describe(TypeInfo<EventSystem>& t);

private:
    Ref<GameObject> selected_;
    Ref<GameObject> lastSelected_;
    bool selecting_ = false;
};

}  // namespace engine
