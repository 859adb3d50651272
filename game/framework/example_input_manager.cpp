/*
 * Logs presses of the "Use" key, asking the input controller for it in every frame that finds
 * inputs there, so a rebound key takes effect without a restart.
 */
#include "game/framework/example_input_manager.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"

void ExampleInputManager::onFrame() {
    InputController* inputs = inputManager.get();
    // An empty list is skipped because GetInput would answer None and overwrite useKey.
    if (inputs != nullptr && inputs->HasInputs()) useKey = inputs->GetInput("Use");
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

void ExampleInputManager::describe(engine::TypeInfo<ExampleInputManager>& t) {
    t.field("inputManager", &ExampleInputManager::inputManager);
    t.field("useKey", &ExampleInputManager::useKey);
    t.field("isPressed", &ExampleInputManager::isPressed);
}
