/*
 * Gives game code the touch rig's buttons, axes and canvas switch, kept in the same InputSystem as
 * the keyboard. Reads find the system through touchInputState() and fall back to neutral values;
 * the system itself masks them while the canvas is disabled.
 */
#include "engine/input/touch_controls.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"

namespace engine {
namespace {

// As with the keyboard, reads never create the system.
const InputSystem* touchInputState() {
    World* world = World::current();
    return world ? world->findSystem<InputSystem>() : nullptr;
}

}  // namespace

bool TouchControls::getButton(std::string_view name) {
    const InputSystem* s = touchInputState();
    return s && s->buttonHeld(name);
}

bool TouchControls::getButtonDown(std::string_view name) {
    const InputSystem* s = touchInputState();
    return s && s->buttonWentDown(name);
}

bool TouchControls::getButtonUp(std::string_view name) {
    const InputSystem* s = touchInputState();
    return s && s->buttonWentUp(name);
}

float TouchControls::getAxis(std::string_view name) {
    const InputSystem* s = touchInputState();
    return s ? s->touchAxis(name) : 0.0f;
}

bool TouchControls::canvasEnabled() {
    const InputSystem* s = touchInputState();
    // Enabled is also InputSystem's initial state, so both cases agree.
    return s ? s->canvasEnabled() : true;
}

void TouchControls::setCanvasEnabled(bool enabled) {
    World* world = World::current();
    if (!world) {
        log::warning("Touch controls: no engine world is running; the canvas setting is ignored.");
        return;
    }
    // Applied at once, not queued. Disabling hides a held button without releasing it, so it reads
    // held again after enabling unless a release was latched meanwhile.
    world->system<InputSystem>().setCanvasEnabled(enabled);
}

}  // namespace engine
