/*
 * Shatters a window pane once and removes its object a second later. windowBroke blocks a second
 * break, while the window reference links the two steps and is cleared at the end.
 */
#include "game/world/room_mesh_link.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

void RoomMeshLink::BreakWindow() {
    if (windowBroke) return;
    // Set before the pane is looked up, so a link without a pane warns once and not on each call.
    windowBroke = true;
    engine::BreakableGlass* pane = window.get();
    if (pane == nullptr) {
        engine::log::warning("RoomMeshLink " + gameObject().name() + ": no window pane to break");
        return;
    }
    pane->shatter();
    callLater("DestroyeGlassWindow", 1.0f);
}

void RoomMeshLink::DestroyeGlassWindow() {
    // The pane may have gone during the delay, hence the second lookup.
    if (engine::BreakableGlass* pane = window.get()) engine::destroy(pane->gameObject());
    window.reset();
}

void RoomMeshLink::describe(engine::TypeInfo<RoomMeshLink>& t) {
    t.field("window", &RoomMeshLink::window);
    t.field("windowBroke", &RoomMeshLink::windowBroke);
    t.method("BreakWindow", &RoomMeshLink::BreakWindow);
    t.method("DestroyeGlassWindow", &RoomMeshLink::DestroyeGlassWindow);
}
