/*
 * Turns feed calls into commands on the current world's InputSystem, which applies them in its
 * next beginFrame(). Key and mouse calls meet in feedKey(), touch buttons go through touch(), and
 * all of them reach the system through target(), which warns and yields null when no world runs.
 */
#include "engine/input/input_feed.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"

namespace engine {
namespace {

InputSystem* target() {
    World* world = World::current();
    if (!world) {
        log::warning("Input feed: no engine world is running; the input is ignored.");
        return nullptr;
    }
    return &world->system<InputSystem>();
}

void feedKey(KeyCode code, InputSystem::Change change) {
    if (InputSystem* s = target()) s->queueKey(code, change);
}

void mouse(int button, InputSystem::Change change) {
    // Checked here because queueKey() sees only the resulting code: 7 would be reported as the
    // unknown code 307, and 20 would pass as JoystickButton0.
    if (button < 0 || button > 6) {
        log::warning("Input feed: mouse button " + std::to_string(button) + " does not exist; ignored.");
        return;
    }
    feedKey(mouseButtonKey(button), change);
}

void touch(std::string_view name, InputSystem::Change change) {
    if (InputSystem* s = target()) s->queueButton(name, change);
}

}  // namespace

void InputFeed::keyDown(KeyCode k) { feedKey(k, InputSystem::Change::Down); }
void InputFeed::keyUp(KeyCode k) { feedKey(k, InputSystem::Change::Up); }
void InputFeed::tapKey(KeyCode k) { feedKey(k, InputSystem::Change::Tap); }

void InputFeed::mouseButtonDown(int button) { mouse(button, InputSystem::Change::Down); }
void InputFeed::mouseButtonUp(int button) { mouse(button, InputSystem::Change::Up); }

void InputFeed::setMousePosition(Vector2 position) {
    if (InputSystem* s = target()) s->queueMousePosition(position);
}

void InputFeed::setAxis(std::string name, float value) {
    if (InputSystem* s = target()) s->queueAxis(std::move(name), value);
}

void InputFeed::pressButton(std::string_view name) { touch(name, InputSystem::Change::Down); }
void InputFeed::releaseButton(std::string_view name) { touch(name, InputSystem::Change::Up); }
void InputFeed::tapButton(std::string_view name) { touch(name, InputSystem::Change::Tap); }

// Queued like the rest, so order matters: keyDown(W) before it in the same latch reports W both
// down and up, while keyDown(W) after it leaves W held.
void InputFeed::releaseAll() {
    if (InputSystem* s = target()) s->queueReleaseAll();
}

}  // namespace engine
