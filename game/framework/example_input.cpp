/*
 * Logs presses of the key that the configuration stores as "Use" in its "Input" section. The key
 * is read once the handler reports at least one key; the isSet latch then keeps later frames from
 * reading it again.
 */
#include "game/framework/example_input.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"

void ExampleInput::onFrame() {
    ConfigHandler* config = configHandler.get();
    if (config != nullptr && config->GetKeysCount() > 0 && !isSet) {
        useKey = config->Deserialize<engine::KeyCode>("Input", "Use");
        isSet = true;
    }
    // useKey is still KeyCode::None until the read above has happened.
    if (engine::Input::getKeyDown(useKey)) {
        if (isPressed) {
            isPressed = false;
        } else {
            engine::log::info("Use Key Pressed!");
            isPressed = true;
        }
    } else {
        isPressed = false;
    }
}

void ExampleInput::describe(engine::TypeInfo<ExampleInput>& t) {
    t.field("configHandler", &ExampleInput::configHandler);
    t.field("useKey", &ExampleInput::useKey);
    t.field("isSet", &ExampleInput::isSet);
    t.field("isPressed", &ExampleInput::isPressed);
}
