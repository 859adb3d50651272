/*
 * Turns a character model between four fixed views and fires the triggers of its poses.
 * onFirstFrame turns the yaw settings into rotations, the arrow methods pick the next view from
 * currentState, and show records that view and applies its rotation and label. The arrows
 * therefore rely on onFirstFrame having run. The pose triggers are independent of the view and
 * leave currentState alone.
 */
#include "game/presentation/ui_manager.hpp"

#include "engine/core/field_codecs.hpp"

// Overwrites whatever the rotation fields held, and a yaw changed afterwards does not reach them.
// It sets the state without calling show, so the model and label stay as they are until the first
// arrow press.
void UIManager::onFirstFrame() {
    currentState = ViewState::frontView;
    characterFrontRotation = engine::Quaternion::euler(0.0f, frontYRotationValue, 0.0f);
    characterLeftRotation = engine::Quaternion::euler(0.0f, leftYRotationValue, 0.0f);
    characterRightRotation = engine::Quaternion::euler(0.0f, rightYRotationValue, 0.0f);
    characterBackRotation = engine::Quaternion::euler(0.0f, backYRotationValue, 0.0f);
}

// Without an animator the pose request is dropped. The name has to match a trigger parameter of
// the animator's controller.
void UIManager::trigger(const char* name) {
    if (engine::Animator* animator = characterAnimator.get()) animator->setTrigger(name);
}

void UIManager::TriggerIdle() { trigger("idleTrigger"); }
void UIManager::TriggerWalk() { trigger("walkTrigger"); }
void UIManager::TriggerRun() { trigger("runTrigger"); }
void UIManager::TriggerBow() { trigger("bowTrigger"); }

// The state is stored before the references are checked, so the arrows keep cycling even when the
// model or the text is missing.
void UIManager::show(ViewState state) {
    currentState = state;
    const engine::Quaternion* rotation = nullptr;
    const std::string* label = nullptr;
    // Each ViewState needs a case here: both pointers start null and are dereferenced below.
    switch (state) {
        case ViewState::frontView: rotation = &characterFrontRotation; label = &frontText; break;
        case ViewState::rightView: rotation = &characterRightRotation; label = &rightText; break;
        case ViewState::LeftView: rotation = &characterLeftRotation; label = &leftText; break;
        case ViewState::backView: rotation = &characterBackRotation; label = &backText; break;
    }
    if (engine::Transform* model = character.get()) model->setRotation(*rotation);
    if (engine::Text* text = viewStatusText.get()) text->setText(*label);
}

// With the default yaws the model goes from -18 to 60, 150, -100 and back to -18, which are turns
// of 78, 90, 110 and 82 degrees in the same direction, one full circle.
void UIManager::LeftArrow() {
    switch (currentState) {
        case ViewState::frontView: show(ViewState::rightView); break;
        case ViewState::rightView: show(ViewState::backView); break;
        case ViewState::backView: show(ViewState::LeftView); break;
        case ViewState::LeftView: show(ViewState::frontView); break;
    }
}

// The exact reverse of LeftArrow, so one press of each returns to the same view; a new view has to
// be linked into both.
void UIManager::RightArrow() {
    switch (currentState) {
        case ViewState::frontView: show(ViewState::LeftView); break;
        case ViewState::LeftView: show(ViewState::backView); break;
        case ViewState::backView: show(ViewState::rightView); break;
        case ViewState::rightView: show(ViewState::frontView); break;
    }
}

void UIManager::describe(engine::TypeInfo<UIManager>& t) {
    t.field("character", &UIManager::character);
    t.field("characterAnimator", &UIManager::characterAnimator);
    t.field("viewStatusText", &UIManager::viewStatusText);
    t.field("characterFrontRotation", &UIManager::characterFrontRotation);
    t.field("characterLeftRotation", &UIManager::characterLeftRotation);
    t.field("characterRightRotation", &UIManager::characterRightRotation);
    t.field("characterBackRotation", &UIManager::characterBackRotation);
    t.field("frontText", &UIManager::frontText);
    t.field("backText", &UIManager::backText);
    t.field("rightText", &UIManager::rightText);
    t.field("leftText", &UIManager::leftText);
    t.field("frontYRotationValue", &UIManager::frontYRotationValue);
    t.field("backYRotationValue", &UIManager::backYRotationValue);
    t.field("rightYRotationValue", &UIManager::rightYRotationValue);
    t.field("leftYRotationValue", &UIManager::leftYRotationValue);
    t.field("currentState", &UIManager::currentState);
    t.method("TriggerIdle", &UIManager::TriggerIdle);
    t.method("TriggerWalk", &UIManager::TriggerWalk);
    t.method("TriggerRun", &UIManager::TriggerRun);
    t.method("TriggerBow", &UIManager::TriggerBow);
    t.method("LeftArrow", &UIManager::LeftArrow);
    t.method("RightArrow", &UIManager::RightArrow);
}
