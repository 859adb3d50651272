// The passage through a room's outside window: the pane she breaks when she climbs in.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/breakable_glass.hpp"

class RoomMeshLink : public engine::Behaviour {
public:
    engine::Ref<engine::BreakableGlass> window;
    bool windowBroke = false;

    /// Only once: breaks the pane into splinters and destroys it 1 second later.
    void BreakWindow();
    /// Destroys the pane's object when it still exists and forgets it.
    void DestroyeGlassWindow();

    static void describe(engine::TypeInfo<RoomMeshLink>& t);
};
