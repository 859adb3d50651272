// The hub's short-lived heads-up messages: prompts, hints, notifications, the save notice, the valve
// slider, the gunshot flash and the note pad.
#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/sprite_library.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/item_pickup_notification.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/presentation/ui_fader.hpp"

namespace {

// Every sequence a hint or examine text owns; a new one ends exactly these.
constexpr const char* kHintFadeIn = "hintFadeIn";
constexpr const char* kHintFadeOut = "hintFadeOut";
constexpr const char* kHintColorFollower = "hintColorFollower";
constexpr const char* kHintFadeOutWait = "hintFadeOutWait";
// This name and the next are not among those beginHint stops, so a new hint leaves a running save
// notice or valve slide alone.
constexpr const char* kSaveNotification = "showSaveNotification";
constexpr const char* kValveSlider = "valveSlider";

constexpr float kHintFadeInRate = 1.2f;
constexpr float kHintFadeOutRate = 2.5f;
constexpr float kHintSeconds = 3.0f;
constexpr float kFlashBangSeconds = 0.3f;
// The slide ends at this value whatever its start: from 4, the halfway point is 7.
constexpr float kValveSliderEnd = 10.0f;

// Accepting null lets SetKey pass on children its box may lack without testing each one.
void setActive(engine::Transform* t, bool shown) {
    if (t != nullptr) t->gameObject().setActive(shown);
}

}  // namespace

// -- prompts ---------------------------------------------------------------------------------------

void ZEMT_GameManager::HideSprites(hideType type) {
    // Interact switches off each part by itself, while Grab and Examine switch off only their
    // container and leave the boxes inside as they were.
    switch (type) {
        case hideType::Interact:
            // Buttons 4 and 6 are the ones SetKey switches on for an interact prompt. The boxes of
            // both input devices are hidden without asking joystickActive, so a change of device
            // during a prompt leaves no box behind.
            show(element(gameButtons, 4, "gameButtons"), false, "gameButtons");
            show(element(gameButtons, 6, "gameButtons"), false, "gameButtons");
            show(KeyboardButton1, false, "KeyboardButton1");
            show(KeyboardButton2, false, "KeyboardButton2");
            show(joystickButton1, false, "joystickButton1");
            show(joystickButton2, false, "joystickButton2");
            show(InteractInfoUI, false, "InteractInfoUI");
            show(InteractUI, false, "InteractUI");
            break;
        case hideType::Grab:
            show(DownGrabUI, false, "DownGrabUI");
            break;
        case hideType::Examine:
            show(DownExamineUI, false, "DownExamineUI");
            break;
    }
}

// Nothing is shown while isHeld is set. Row must be 1 or 2; with another value no key box is
// filled. A non-negative interactIndex makes SetKey set up the touch button as well.
void ZEMT_GameManager::ShowInteractSprite(int Row, const std::string& KeyName, engine::KeyCode Key, int interactIndex) {
    if (isHeld) return;
    show(InteractUI, true, "InteractUI");
    engine::GameObject* box = nullptr;
    if (Row == 1) {
        box = joystickActive ? joystickButton1.get() : KeyboardButton1.get();
    } else if (Row == 2) {
        box = joystickActive ? joystickButton2.get() : KeyboardButton2.get();
    } else {
        return;
    }
    if (box == nullptr) {
        warnOnce("keyBoxRow" + std::to_string(Row), "ZEMT_GameManager: the key box of prompt row " +
                                                         std::to_string(Row) + " is not set.");
        return;
    }
    SetKey(&box->transform(), Key, KeyName, interactIndex);
}

void ZEMT_GameManager::ShowInteractInfo(const std::string& info) {
    engine::log::info(info);
    show(InteractInfoUI, true, "InteractInfoUI");
    if (engine::GameObject* ui = InteractInfoUI.get()) {
        if (engine::Text* text = ui->getComponentInChildren<engine::Text>(true)) {
            text->text = info;
        } else {
            warnOnce("InteractInfoUI.text", "ZEMT_GameManager: InteractInfoUI has no text.");
        }
    }
}

// A box whose flag is false is switched off, so nothing remains from an earlier prompt. A missing
// box is reported and skipped, and the others are still filled. An empty label does not clear a
// box: SetKey then keeps the text already there, which also holds for an empty useText.
void ZEMT_GameManager::ShowExamineSprites(bool btn1, bool btn2, bool btn3, const std::string& useText) {
    auto fill = [this](const engine::Ref<engine::GameObject>& box, bool shown, engine::KeyCode key,
                       const std::string& label, std::string_view name) {
        engine::GameObject* o = box.get();
        if (o == nullptr) {
            warnOnce(std::string(name), "ZEMT_GameManager: " + std::string(name) + " is not set.");
            return;
        }
        if (shown) {
            // The index -1 keeps SetKey away from the touch buttons and their icons.
            SetKey(&o->transform(), key, label, -1);
        } else {
            o->setActive(false);
        }
    };
    fill(ExamineButton1, btn1, GrabKey, "", "ExamineButton1");
    fill(ExamineButton2, btn2, UseKey, useText, "ExamineButton2");
    fill(ExamineButton3, btn3, RotateKey, "", "ExamineButton3");
    show(DownExamineUI, true, "DownExamineUI");
}

// This form shows all three boxes and takes the middle key from the caller instead of from UseKey.
void ZEMT_GameManager::ShowExamineSprites(engine::KeyCode ExamineKey, const std::string& ExamineText) {
    // The three arrays are read with the same index, so a box, its key and its label must keep the
    // same position in each.
    const std::pair<const engine::Ref<engine::GameObject>*, std::string_view> boxes[] = {
        {&ExamineButton1, "ExamineButton1"}, {&ExamineButton2, "ExamineButton2"}, {&ExamineButton3, "ExamineButton3"}};
    const engine::KeyCode keys[] = {GrabKey, ExamineKey, RotateKey};
    const std::string labels[] = {"", ExamineText, ""};
    for (std::size_t i = 0; i < 3; ++i) {
        if (engine::GameObject* o = boxes[i].first->get()) {
            SetKey(&o->transform(), keys[i], labels[i], -1);
        } else {
            warnOnce(std::string(boxes[i].second), "ZEMT_GameManager: " + std::string(boxes[i].second) + " is not set.");
        }
    }
    show(DownExamineUI, true, "DownExamineUI");
}

// The labels are passed empty, so each box keeps its own text and only its key display changes.
// The order of the keys must match the order of the boxes: grab, rotate, throw.
void ZEMT_GameManager::ShowGrabSprites() {
    const std::pair<const engine::Ref<engine::GameObject>*, std::string_view> boxes[] = {
        {&GrabButton1, "GrabButton1"}, {&GrabButton2, "GrabButton2"}, {&GrabButton3, "GrabButton3"}};
    const engine::KeyCode keys[] = {GrabKey, RotateKey, ThrowKey};
    for (std::size_t i = 0; i < 3; ++i) {
        if (engine::GameObject* o = boxes[i].first->get()) {
            SetKey(&o->transform(), keys[i], "", -1);
        } else {
            warnOnce(std::string(boxes[i].second), "ZEMT_GameManager: " + std::string(boxes[i].second) + " is not set.");
        }
    }
    show(DownGrabUI, true, "DownGrabUI");
}

// Fills one key box and switches it on. The box is read by position: child 0 is the picture, child
// 1 the key name and child 2 the label. Mouse buttons show the picture and other keys the key
// name, so reordering the children breaks the prompt.
void ZEMT_GameManager::SetKey(engine::Ref<engine::Transform> KeyObject, engine::KeyCode Key, const std::string& customName,
                              int interactIndex) {
    engine::Transform* box = KeyObject.get();
    if (box == nullptr) {
        warnOnce("SetKey", "ZEMT_GameManager: SetKey was given no key box.");
        return;
    }
    const std::string name(engine::keyCodeName(Key));
    box->gameObject().setActive(true);

    // A box missing a child keeps whatever it has; the prompt shows what it can.
    engine::Transform* image = box->childCount() > 0 ? box->getChild(0) : nullptr;
    engine::Transform* keyName = box->childCount() > 1 ? box->getChild(1) : nullptr;
    engine::Transform* label = box->childCount() > 2 ? box->getChild(2) : nullptr;
    if (image == nullptr || keyName == nullptr || label == nullptr) {
        warnOnce("keyBox:" + box->gameObject().name(),
                 "ZEMT_GameManager: the key box " + box->gameObject().name() + " lacks its three children.");
    }

    // An empty name means "keep the label", not "clear it"; the grab prompts and two of the
    // examine boxes rely on this.
    if (!customName.empty() && label != nullptr) {
        if (engine::Text* text = label->gameObject().getComponent<engine::Text>()) text->text = customName;
    }

    // Mouse buttons use a sprite loaded under the key's own name. The return also skips the touch
    // button section, even when interactIndex is 0 or more.
    if (name == "Mouse0" || name == "Mouse1" || name == "Mouse2") {
        if (image != nullptr) {
            if (engine::Image* picture = image->gameObject().getComponent<engine::Image>()) picture->sprite = GetKeySprite(name);
        }
        setActive(image, true);
        setActive(keyName, false);
        return;
    }

    if (keyName != nullptr && keyName->childCount() > 0) {
        if (engine::Text* text = keyName->getChild(0)->gameObject().getComponent<engine::Text>()) text->text = "";
    }

    // The test must come before the cast below: -1 converted to size_t would become a huge index.
    if (interactIndex >= 0) {
        // Only E uses the first set: button 4, touch control 0 and interactImageE. Any other key
        // that gets here, F as much as Q, uses button 6, touch control 1 and interactImageQ.
        const bool eKey = name == "E";
        show(element(gameButtons, eKey ? 4 : 6, "gameButtons"), true, "gameButtons");
        const std::shared_ptr<engine::Sprite> icon = element(interactMobileIcon, static_cast<std::size_t>(interactIndex),
                                                             "interactMobileIcon");
        if (engine::Image* neutral = element(touchControls, eKey ? 0 : 1, "touchControls").get()) neutral->sprite = icon;
        const std::vector<engine::Ref<engine::Image>>& images = eKey ? interactImageE : interactImageQ;
        const char* imagesName = eKey ? "interactImageE" : "interactImageQ";
        // Only the first image has its colour set, to white at 0.8 alpha; the second gets the icon
        // and keeps its colour.
        if (engine::Image* first = element(images, 0, imagesName).get()) {
            first->sprite = icon;
            first->color = engine::Color(1.0f, 1.0f, 1.0f, 0.8f);
        }
        if (engine::Image* second = element(images, 1, imagesName).get()) second->sprite = icon;
    }

    // Both children are set on each path because a box is reused: one that last showed a mouse
    // button still has its picture on.
    setActive(image, false);
    setActive(keyName, true);
}

std::shared_ptr<engine::Sprite> ZEMT_GameManager::GetKeySprite(const std::string& Key) {
    return engine::SpriteLibrary::load(Key);
}

// -- hints -----------------------------------------------------------------------------------------

void ZEMT_GameManager::ShowHint(const std::string& hint) { beginHint(hint, false); }

// Examine text has no time limit. It stays until UIFader::canFadeOut becomes true, which HideHint
// can bring about.
void ZEMT_GameManager::ShowExamineText(const std::string& text) { beginHint(text, true); }

// Hints and examine texts share one text line and the static state of UIFader, so only one can run
// at a time. The fade works on UIFader::fadeColor, hintColorFollower copies that colour to the
// line, and hintFadeOutWait decides when the fade-out starts.
void ZEMT_GameManager::beginHint(const std::string& text, bool examine) {
    // All four sequences are stopped before anything is set, as a leftover one would go on using
    // the shared fade state or hide the new text. This happens even when HintText is missing.
    for (const char* name : {kHintFadeIn, kHintFadeOut, kHintColorFollower, kHintFadeOutWait}) stopSequence(name);
    engine::Text* line = HintText.get();
    if (line == nullptr) {
        warnOnce("HintText", "ZEMT_GameManager: HintText is not set.");
        return;
    }
    line->text = text;
    // Hands the line's own colour to the fader; otherwise the follower would paint the line in
    // whatever colour the previous fade left.
    UIFader::fadeColor = line->color;
    line->gameObject().setActive(true);

    startSequence(kHintFadeIn, UIFader::FadeIn(kHintFadeInRate));
    startSequence(kHintColorFollower, hintColorFollower());
    startSequence(kHintFadeOutWait, hintFadeOutWait(examine));
}

// Has no end of its own and runs until beginHint stops it by name, even after the line is hidden.
// The reference is resolved again on each pass because the text may disappear between frames.
engine::Sequence ZEMT_GameManager::hintColorFollower() {
    while (true) {
        if (engine::Text* line = HintText.get()) line->color = UIFader::fadeColor;
        co_await engine::nextFrame();
    }
}

engine::Sequence ZEMT_GameManager::hintFadeOutWait(bool examine) {
    // Examine text waits for the flag, while a hint waits three seconds and raises the flag
    // itself. Both paths therefore reach the fade-out with canFadeOut true.
    if (examine) {
        co_await engine::until([] { return UIFader::canFadeOut; });
    } else {
        co_await engine::realSeconds(kHintSeconds);
        UIFader::canFadeOut = true;
    }
    startSequence(kHintFadeOut, UIFader::FadeOut(kHintFadeOutRate));
    co_await engine::until([] { return UIFader::isFaded; });
    if (engine::Text* line = HintText.get()) line->gameObject().setActive(false);
}

// With isFaded set, this only raises canFadeOut, which releases a waiting examine text into its
// fade-out. Otherwise the line is hidden at once.
void ZEMT_GameManager::HideHint() {
    if (UIFader::isFaded) {
        UIFader::canFadeOut = true;
        return;
    }
    engine::Text* line = HintText.get();
    if (line == nullptr) {
        warnOnce("HintText", "ZEMT_GameManager: HintText is not set.");
        return;
    }
    line->color.a = 0.0f;
    // Zero alpha alone would not last, since a running hintColorFollower writes the colour again
    // on the next frame. Switching the object off is what keeps the line hidden.
    line->gameObject().setActive(false);
}

// -- notifications ---------------------------------------------------------------------------------

void ZEMT_GameManager::AddPickupMessage(const std::string& itemName) {
    // The row is null when the prefab is missing or has no ItemPickupNotification; the message is
    // then dropped after a warning. The two methods below rely on the same rule.
    if (ItemPickupNotification* row = newNotificationRow()) row->SetPickupNotification(itemName);
}

void ZEMT_GameManager::AddMessage(const std::string& message) {
    if (ItemPickupNotification* row = newNotificationRow()) row->SetNotification(message);
}

void ZEMT_GameManager::WarningMessage(const std::string& warning) {
    if (ItemPickupNotification* row = newNotificationRow()) row->SetNotificationIcon(warning, WarningSprite);
}

// Creates a row and appends it, which keeps Notifications in order of age as trimNotifications
// expects. The limit is not applied here, so several messages in one frame can exceed it until
// onFrame trims them.
ItemPickupNotification* ZEMT_GameManager::newNotificationRow() {
    engine::GameObject* prefab = NotificationPrefab.get();
    if (prefab == nullptr) {
        warnOnce("NotificationPrefab", "ZEMT_GameManager: NotificationPrefab is not set; no notification is shown.");
        return nullptr;
    }
    engine::GameObject* panel = NotificationPanel.get();
    if (panel == nullptr) warnOnce("NotificationPanel", "ZEMT_GameManager: NotificationPanel is not set.");
    engine::GameObject& row = gameObject().world().instantiate(*prefab, panel != nullptr ? &panel->transform() : nullptr);
    // The row is registered before its component is checked, so a row without one still counts and
    // is removed in its turn.
    Notifications.emplace_back(&row);
    ItemPickupNotification* notification = row.getComponent<ItemPickupNotification>();
    if (notification == nullptr) {
        warnOnce("NotificationPrefab.row", "ZEMT_GameManager: NotificationPrefab has no ItemPickupNotification.");
    }
    return notification;
}

// -- save notice -----------------------------------------------------------------------------------

void ZEMT_GameManager::ShowSaveNotification(float time) {
    // A second save restarts the notice rather than running two fades on one image.
    stopSequence(kSaveNotification);
    startSequence(kSaveNotification, showSaveNotification(time));
}

// Fades the image in, holds it for the given time, fades it out and hides the notice. Each loop
// stops short of its limit and the exact value is set afterwards. With a saveFadeSpeed of 2 and a
// fixed step of 0.02, alpha moves 0.04 a frame: 24 frames reach 0.96 and it is set to 1, then 23
// frames reach 0.08 and it is set to 0.
engine::Sequence ZEMT_GameManager::showSaveNotification(float time) {
    engine::GameObject* notice = saveNotification.get();
    if (notice == nullptr) {
        warnOnce("saveNotification", "ZEMT_GameManager: saveNotification is not set.");
        co_return;
    }
    notice->setActive(true);
    // Held as a reference, not a raw pointer, because the image can be destroyed while the
    // sequence is suspended. Each use after a co_await tests it again.
    engine::Ref<engine::Image> image(notice->getComponentInChildren<engine::Image>(true));
    if (!image) warnOnce("saveNotification.image", "ZEMT_GameManager: saveNotification has no image to fade.");
    // A speed that cannot move the alpha would leave the notice up for good: such fades complete at once.
    const bool fades = saveFadeSpeed > 0.0f;
    if (engine::Image* i = image.get()) {
        i->color.a = 0.0f;
        while (fades && image && image->color.a <= 0.95f) {
            image->color.a += saveFadeSpeed * engine::Time::fixedDeltaTime();
            co_await engine::nextFrame();
        }
        if (image) image->color.a = 1.0f;
    }
    // The hold applies even when there is no image or no usable fade speed, so the notice still
    // stays up for its full time.
    co_await engine::realSeconds(time);
    while (fades && image && image->color.a >= 0.1f) {
        image->color.a -= saveFadeSpeed * engine::Time::fixedDeltaTime();
        co_await engine::nextFrame();
    }
    if (image) image->color.a = 0.0f;
    if (engine::GameObject* n = saveNotification.get()) n->setActive(false);
}

// -- valve slider ----------------------------------------------------------------------------------

void ZEMT_GameManager::NewValveSlider(float start, float time) {
    // The fields carry the arguments to valveSlider, so they must be set before the sequence
    // starts.
    slideValue = start;
    slideTime = time;
    if (engine::Slider* slider = ValveSlider.get()) {
        slider->gameObject().setActive(true);
    } else {
        warnOnce("ValveSlider", "ZEMT_GameManager: ValveSlider is not set.");
    }
    // A slide still running would write its own values to the same slider, so it is stopped first.
    stopSequence(kValveSlider);
    startSequence(kValveSlider, valveSlider());
}

void ZEMT_GameManager::DisableValveSlider() {
    // Stopping comes before hiding, so no further values are written to a hidden slider.
    stopSequence(kValveSlider);
    if (engine::Slider* slider = ValveSlider.get()) {
        slider->gameObject().setActive(false);
    } else {
        warnOnce("ValveSlider", "ZEMT_GameManager: ValveSlider is not set.");
    }
}

// Moves the slider evenly from the start value to kValveSliderEnd. Progress grows by deltaTime /
// (time * 10), so a slideTime of 2 takes 20 seconds: a frame of 0.02 seconds adds 0.001.
engine::Sequence ZEMT_GameManager::valveSlider() {
    // Local copies keep a running slide steady if the fields change; new values count only after
    // NewValveSlider restarts the sequence.
    const float start = slideValue;
    const float time = slideTime;
    float t = 0.0f;
    while (true) {
        // A turn time of 0 or less finishes the slide at once instead of dividing by zero.
        t = time > 0.0f ? std::min(t + engine::Time::deltaTime() / (time * 10.0f), 1.0f) : 1.0f;
        if (engine::Slider* slider = ValveSlider.get()) slider->setValue(start + (kValveSliderEnd - start) * t);
        // Tested after the value is set, so the slider does receive its end value. It then stays
        // visible until DisableValveSlider hides it.
        if (t >= 1.0f) co_return;
        co_await engine::nextFrame();
    }
}

// -- flash bang ------------------------------------------------------------------------------------

void ZEMT_GameManager::SetFlashBang() {
    show(flashBang, true, "flashBang");
    // The method is named by a string, so renaming setOffBang means changing this text too; the
    // compiler will not notice a mismatch.
    callLater("setOffBang", kFlashBangSeconds);
}

void ZEMT_GameManager::setOffBang() { show(flashBang, false, "flashBang"); }

// -- note pad --------------------------------------------------------------------------------------

void ZEMT_GameManager::OpenNotePad(int index) {
    show(notePanel, true, "notePanel");
    LanguageManagerGame* language = LanguageManagerGame::instance.get();
    if (language == nullptr) warnOnce("languageManager", "ZEMT_GameManager: there is no LanguageManagerGame; notes stay empty.");
    if (engine::Text* text = noteText.get()) {
        if (language != nullptr) {
            // Without a font from the language manager, the text keeps its current one.
            if (std::shared_ptr<engine::Font> font = language->GetTextFont()) text->font = font;
            text->text = language->GetMessageAtIndex(index);
        }
    } else {
        warnOnce("noteText", "ZEMT_GameManager: noteText is not set.");
    }
    // Pauses without opening PauseGamePanel. While isPaused is set, handleInventoryKey refuses to
    // open the inventory, and the pause button reaches CloseNotePad instead of the menu.
    isPaused = true;
    ShowCursor(true);
    setTouchControls(false);
    setPlayerFunctions(false);
    // CloseNotePad restores the time scale under the same condition, so reallyPause must not
    // change while a note is open, or time would stay stopped.
    if (reallyPause) engine::Time::setTimeScale(0.0f);
}

// Undoes OpenNotePad. The HUD is switched on outright, not flipped as handlePauseButton does, so
// the result does not depend on its earlier state.
void ZEMT_GameManager::CloseNotePad() {
    engine::log::info("closed note pad");
    LockStates(false, true, true, false, 0);
    show(notePanel, false, "notePanel");
    show(MainGamePanel, true, "MainGamePanel");
    isPaused = false;
    // The touch controls return here, unlike on a resume through applyPauseState, which leaves
    // them off.
    setTouchControls(true);
    setPlayerFunctions(true);
    if (reallyPause) engine::Time::setTimeScale(1.0f);
    ShowCursor(true);
}
