// A door's handle side: uses and the jam toggle from that side, and the side the characters read.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/world/dynamic_object.hpp"

class DynamicNode : public engine::Behaviour {
public:
    /// Passed as the use's side.
    bool isSide = false;
    /// Swaps the characters' side test.
    bool isOpposite = false;
    /// The door this side belongs to.
    engine::Ref<DynamicObject> door;

    void UseObject();
    void LockAndUnlockObject();
    void DarozurUseObject();
    bool IsDoorLocked();
    bool IsDoorOpened();
    /// Turns the node's own collider off.
    void DisableCollider();

    static void describe(engine::TypeInfo<DynamicNode>& t);
};
