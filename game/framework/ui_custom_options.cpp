#include "game/framework/ui_custom_options.hpp"

#include "game/framework/config_handler.hpp"
#include "game/framework/input_controller.hpp"

void UICustomOptions::describe(engine::TypeInfo<UICustomOptions>& t) {
    t.field("configHandler", &UICustomOptions::configHandler);
    t.field("inputController", &UICustomOptions::inputController);
    t.field("DuplicateInputGo", &UICustomOptions::DuplicateInputGo);
    t.field("ApplyButton", &UICustomOptions::ApplyButton);
    t.field("BackButton", &UICustomOptions::BackButton);
    t.field("RewriteKeycode", &UICustomOptions::RewriteKeycode);
}
