/*
 * Answers game code's key, mouse, axis and cursor reads from the current world's InputSystem, with
 * a neutral value when state() finds none. The cursor setters go through writableState() instead.
 * Mouse button reads are range-checked key reads, and getAxis forwards to getAxisRaw, which
 * combines held keys with the fed value.
 */
#include "engine/input/input.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"

namespace engine {
namespace {

// Reads never create the system: a read can come from inside another system's phase, and a world
// that was never fed has nothing pressed anyway.
const InputSystem* state() {
    World* world = World::current();
    return world ? world->findSystem<InputSystem>() : nullptr;
}

// Uses system<>() rather than findSystem<>(), so a cursor setting made before any input was fed
// still has somewhere to be stored.
InputSystem* writableState() {
    World* world = World::current();
    if (!world) {
        log::warning("Input: no engine world is running; the cursor setting is ignored.");
        return nullptr;
    }
    return &world->system<InputSystem>();
}

// Must pass before mouseButtonKey(), which only adds the number to Mouse0 (300): button 20 would
// become 320 and read JoystickButton0.
bool validMouseButton(int button) { return button >= 0 && button <= 6; }

// Two keys for the same direction count once and opposite directions cancel: D with RightArrow
// gives 1, D with A gives 0.
float pair(const InputSystem& s, KeyCode plus, KeyCode plusAlt, KeyCode minus, KeyCode minusAlt) {
    float v = 0.0f;
    if (s.keyHeld(plus) || s.keyHeld(plusAlt)) v += 1.0f;
    if (s.keyHeld(minus) || s.keyHeld(minusAlt)) v -= 1.0f;
    return v;
}

float clampUnit(float v) { return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v); }

}  // namespace

bool Input::getKey(KeyCode key) {
    const InputSystem* s = state();
    return s && s->keyHeld(key);
}

bool Input::getKeyDown(KeyCode key) {
    const InputSystem* s = state();
    return s && s->keyWentDown(key);
}

bool Input::getKeyUp(KeyCode key) {
    const InputSystem* s = state();
    return s && s->keyWentUp(key);
}

bool Input::anyKey() {
    const InputSystem* s = state();
    return s && s->anyKeyHeld();
}

bool Input::anyKeyDown() {
    const InputSystem* s = state();
    return s && s->anyKeyWentDown();
}

bool Input::getMouseButton(int button) { return validMouseButton(button) && getKey(mouseButtonKey(button)); }

bool Input::getMouseButtonDown(int button) {
    return validMouseButton(button) && getKeyDown(mouseButtonKey(button));
}

bool Input::getMouseButtonUp(int button) { return validMouseButton(button) && getKeyUp(mouseButtonKey(button)); }

Vector3 Input::mousePosition() {
    const InputSystem* s = state();
    return s ? Vector3(s->mousePosition(), 0.0f) : Vector3();
}

float Input::getAxis(std::string_view name) { return getAxisRaw(name); }

float Input::getAxisRaw(std::string_view name) {
    const InputSystem* s = state();
    if (!s) return 0.0f;
    const float fed = s->fedAxis(name).value_or(0.0f);
    if (name == "Horizontal") {
        // Clamped after the sum: D held with 0.5 fed makes 1.5 and reads 1, while A held with 0.25
        // fed reads -0.75.
        return clampUnit(pair(*s, KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow) + fed);
    }
    if (name == "Vertical") {
        return clampUnit(pair(*s, KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow) + fed);
    }
    // Not clamped: a fed value of 12 reads as 12.
    return fed;
}

bool Input::cursorVisible() {
    const InputSystem* s = state();
    // The fallback equals InputSystem's initial value, so the answer does not change when the
    // system first appears.
    return s ? s->cursorVisible() : true;
}

void Input::setCursorVisible(bool visible) {
    if (InputSystem* s = writableState()) s->setCursorVisible(visible);
}

CursorLockMode Input::lockState() {
    const InputSystem* s = state();
    return s ? s->lockState() : CursorLockMode::None;
}

void Input::setLockState(CursorLockMode mode) {
    if (InputSystem* s = writableState()) s->setLockState(mode);
}

}  // namespace engine
