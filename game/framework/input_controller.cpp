/*
 * Keeps the list of input names with their keys and lets the player change a key on the options
 * screen. GenerateInputs builds the list, with a button row per input where possible, from the
 * mapper asset and the configuration. A click runs Rebind, after which onFrame polls captureKey
 * until a key goes down. A free key is stored at once by RebindKey; a taken one opens a prompt,
 * and Rewrite or BackRewrite finishes from there. New keys go to the store first, and UpdateInputs
 * copies them back into the rows.
 */
#include "game/framework/input_controller.hpp"

#include <optional>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/math/vector3.hpp"
#include "game/framework/parser.hpp"

using engine::KeyCode;

namespace {

constexpr std::string_view kPressKey = "Press Key";
// Rewrite stores this text as well as showing it, so UpdateInputs later parses it back as a key
// name.
constexpr std::string_view kNone = "None";

// Changes ASCII letters only; the bytes of multi-byte UTF-8 characters pass through unchanged.
std::string upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string keyName(KeyCode key) { return std::string(engine::keyCodeName(key)); }

/// The text on the first child of an object, as rows and the prompt carry their labels.
engine::Text* firstChildText(const engine::GameObject& object) {
    if (object.transform().childCount() < 1) return nullptr;
    return object.transform().getChild(0)->gameObject().getComponent<engine::Text>();
}

}  // namespace

void InputController::onCreate() {
    // A companion on this object wins; without one the reference set in the scene stays.
    if (auto* handler = getComponent<ConfigHandler>()) configHandler = handler;
    if (auto* options = getComponent<UICustomOptions>()) Options = options;
}

void InputController::onFirstFrame() {
    ConfigHandler* config = configHandler.get();
    // The companions belong on this very object. With the options screen alone the bindings still
    // work once a handler is reachable; with no handler at all nothing can be read or stored.
    const bool companions = getComponent<ConfigHandler>() != nullptr || getComponent<UICustomOptions>() != nullptr;
    if (!companions || config == nullptr) {
        engine::log::error("Input Error: Missing ConfigHandler or UICustomOptions script in " + gameObject().name());
        return;
    }
    if (!inputMapper) {
        engine::log::error("Input Error: Input Mapper field cannot be null!");
        return;
    }
    // Gives up only when both are missing. With just one of them GenerateInputs still fills the
    // key list, so GetInput works, but creates no rows.
    if (inputsContent.get() == nullptr && inputObject.get() == nullptr) {
        engine::log::error("Input Error: There are fields which cannot be empty! (inputsContent or inputObject)");
        return;
    }
    const bool noSection = !config->ContainsSection(kSection);
    if (noSection) engine::log::error("Input Error: There are no \"Input\" section in Config File!");
    // A configuration error or a missing section means there are no stored keys to rely on, so the
    // defaults are used and written.
    GenerateInputs(config->Error || noSection);
}

void InputController::onFrame() {
    if (rebind) captureKey();
}

// -- queries ---------------------------------------------------------------------------------------

KeyCode InputController::GetInput(const std::string& input) {
    // read several times a frame: the first letter rules out most rows before a full compare
    const char first = input.empty() ? '\0' : input.front();
    for (const InputMap& row : InputsList) {
        // The size test comes first and also guards front(): once the sizes match and the input is
        // not empty, the row's name cannot be empty either.
        if (row.Input.size() != input.size() || (first != '\0' && row.Input.front() != first)) continue;
        if (row.Input == input) return row.Key;
    }
    return KeyCode::None;
}

bool InputController::ContainsInput(const std::string& input) {
    for (const InputMap& row : InputsList) {
        if (row.Input == input) return true;
    }
    return false;
}

// RebindKey asks this before it stores anything, while the rows still hold the keys from before
// the change.
bool InputController::ContainsKey(const std::string& keyName) {
    for (const InputMap& row : InputsList) {
        if (engine::keyCodeName(row.Key) == keyName) return true;
    }
    return false;
}

int InputController::Count() { return static_cast<int>(InputsList.size()); }

bool InputController::HasInputs() { return !InputsList.empty(); }

// -- the list ----------------------------------------------------------------------------------------

void InputController::RefreshInputs() { UpdateInputs(); }

// Brings the rows' keys in line with the store. Labels are not touched, so RebindKey and Rewrite
// set those themselves.
void InputController::UpdateInputs() {
    ConfigHandler* config = configHandler.get();
    if (config == nullptr) return;
    for (InputMap& row : InputsList) {
        const std::optional<std::string> stored = config->Deserialize(kSection, row.Input);
        // An input the section lacks, or a text that names no key (the parser logs it), keeps its key.
        if (!stored || *stored == engine::keyCodeName(row.Key)) continue;
        if (const auto key = Orvanthe::Helper::Parser::Parser::Convert<KeyCode>(*stored)) row.Key = *key;
    }
}

// Changes the configuration only; the row keeps its old Key until UpdateInputs runs, which is why
// the rebinding methods call that afterwards.
void InputController::SerializeInput(const std::string& input, const std::string& keyName) {
    ConfigHandler* config = configHandler.get();
    if (config == nullptr || input.empty()) {
        engine::log::warning("Input Warning: cannot store \"" + keyName + "\" for input \"" + input + "\"");
        return;
    }
    config->Serialize(kSection, input, keyName);
}

void InputController::GenerateInputs(bool useDefaults) {
    ConfigHandler* config = configHandler.get();
    if (config == nullptr || !inputMapper) {
        engine::log::error("Input Error: cannot build the inputs without a ConfigHandler and an Input Mapper");
        return;
    }
    // Built once per scene; a second call replaces the rows rather than doubling them.
    for (const InputMap& row : InputsList) {
        engine::Button* button = row.InputButton.get();
        // makeRow takes the button from a child of the row, so the button's parent is the row
        // object to destroy.
        engine::Transform* rowTransform = button != nullptr ? button->transform().parent() : nullptr;
        if (rowTransform != nullptr) gameObject().world().destroy(rowTransform->gameObject());
    }
    InputsList.clear();

    const std::vector<InputMaper>& inputs = inputMapper->inputMap;
    // More stored keys than inputs means the section holds names the mapper does not list. With 12
    // keys against 10 inputs the section is dropped and the loop below stores the 10 defaults;
    // with 10 or fewer it stays.
    if (config->ContainsSection(kSection) &&
        config->GetKeysSectionCount(kSection) > static_cast<int>(inputs.size())) {
        config->RemoveSection(kSection);
        useDefaults = true;
    }
    const bool makeRows = inputsContent.get() != nullptr && inputObject.get() != nullptr;
    if (!makeRows) {
        engine::log::warning("Input Warning: inputsContent or inputObject is missing; the inputs get no rows");
    }

    for (const InputMaper& entry : inputs) {
        const engine::Ref<engine::Button> button = makeRows ? makeRow(entry.InputName) : nullptr;
        KeyCode key = entry.DefaultKey;
        if (useDefaults) {
            SerializeInput(entry.InputName, keyName(key));
        } else {
            KeyCode stored = KeyCode::None;
            bool unreadable = false;
            if (const std::optional<std::string> text = config->Deserialize(kSection, entry.InputName)) {
                if (const auto parsed = Orvanthe::Helper::Parser::Parser::Convert<KeyCode>(*text)) {
                    stored = *parsed;
                } else {
                    // A name this build does not know would leave the input dead: fall back to the default.
                    engine::log::warning("Input Warning: \"" + *text + "\" stored for " + entry.InputName +
                                         " is no key name; using " + keyName(entry.DefaultKey));
                    unreadable = true;
                }
            }
            // RewriteConfig forces the mapper's defaults over differing stored keys. With default
            // F and stored G, the flag on writes F back and uses it; the flag off keeps G and
            // writes nothing.
            if (unreadable || (inputMapper->RewriteConfig && stored != entry.DefaultKey)) {
                SerializeInput(entry.InputName, keyName(entry.DefaultKey));
                key = entry.DefaultKey;
            } else {
                key = stored;
            }
        }
        if (engine::Button* b = button.get()) {
            if (engine::Text* label = buttonLabel(b)) label->setText(keyName(key));
            // The listener holds a Ref that it checks on each click, and its own copy of the name,
            // so it relies on neither a raw this nor the loop's entry.
            const engine::Ref<InputController> self(this);
            b->onClick.addListener([self, input = entry.InputName] {
                if (InputController* controller = self.get()) controller->Rebind(input);
            });
        }
        InputsList.emplace_back(entry.InputName, key, button);
    }
}

// Needs inputObject and inputsContent to be set, which GenerateInputs checks first. The prefab's
// layout matters: the first child carries the label and the second the button. The result is null
// when that button is missing, and the input then has a key but cannot be clicked.
engine::Ref<engine::Button> InputController::makeRow(const std::string& input) {
    engine::GameObject& row = gameObject().world().instantiate(*inputObject, inputsContent.get());
    row.transform().setLocalScale(engine::Vector3::one());
    row.setName(input);
    if (engine::Text* label = firstChildText(row)) label->setText(upper(input));
    engine::Button* button = nullptr;
    if (row.transform().childCount() >= 2) button = row.transform().getChild(1)->gameObject().getComponent<engine::Button>();
    if (button == nullptr) {
        engine::log::warning("Input Warning: the row of " + input + " has no button as its second child");
    }
    return button;
}

engine::Text* InputController::buttonLabel(const engine::Button* button) {
    return button != nullptr ? firstChildText(button->gameObject()) : nullptr;
}

// -- rebinding -------------------------------------------------------------------------------------

void InputController::Rebind(const std::string& input) {
    bool started = false;
    for (InputMap& row : InputsList) {
        // Testing rebind here does two jobs: it ignores calls during a capture, and it stops a
        // second row of the same name from being taken once the first has set the flag.
        if (row.Input != input || rebind) continue;
        engine::Text* label = buttonLabel(row.InputButton.get());
        buttonText = label;
        // Kept both to restore the label on cancel and to recognise a press of the key the input
        // already has.
        defaultKey = label != nullptr ? label->text : keyName(row.Key);
        if (label != nullptr) label->setText(std::string(kPressKey));
        rebind = true;
        inputName = input;
        started = true;
    }
    // Locking the buttons with nothing to capture would leave the screen stuck.
    if (!started) return;
    setButtonsInteractable(false);
}

// Acts on the first key that went down this frame. Escape cancels, so it cannot be bound here. The
// current key is tested before RebindKey, which would otherwise find it in the list and report it
// as a duplicate.
void InputController::captureKey() {
    for (const KeyCode code : engine::allKeyCodes()) {
        if (code == KeyCode::None || !engine::Input::getKeyDown(code)) continue;
        const std::string name = keyName(code);
        if (code == KeyCode::Escape) {
            BackRewrite();
        } else if (name == defaultKey) {
            if (engine::Text* label = buttonText.get()) label->setText(defaultKey);
            endRebinding();
        } else {
            RebindKey(name);
        }
        return;  // later keys of the same frame are ignored
    }
}

// Stores a free key and ends the capture. For a key already in the list it opens the prompt and
// leaves inputName, buttonText and the locked buttons as they are, because Rewrite and BackRewrite
// still need them.
void InputController::RebindKey(const std::string& keyName) {
    if (inputName.empty()) {
        engine::log::warning("Input Warning: no input is being rebound to " + keyName);
        return;
    }
    if (!ContainsKey(keyName)) {
        if (engine::Text* label = buttonText.get()) label->setText(keyName);
        SerializeInput(inputName, keyName);
        UpdateInputs();
        endRebinding();
        return;
    }
    UICustomOptions* options = Options.get();
    engine::GameObject* prompt = options != nullptr ? options->DuplicateInputGo.get() : nullptr;
    if (prompt == nullptr) {
        // Nobody could answer the prompt: never bind silently, cancel instead.
        engine::log::warning("Input Warning: no duplicate prompt for " + keyName + "; rebinding cancelled");
        BackRewrite();
        return;
    }
    prompt->setActive(true);
    if (engine::Text* message = firstChildText(*prompt)) {
        message->setText("Input key \"" + keyName + "\" is already defined");
    }
    options->RewriteKeycode = keyName;
    // Stops onFrame from capturing while the prompt is open; otherwise the next key press would be
    // taken as another choice.
    rebind = false;
}

// Takes the key away from its present holder and gives it to the input being rebound. If Use has E
// and Jump is being rebound to E, Use is stored and shown as None, Jump as E, and UpdateInputs
// then copies both into the rows.
void InputController::Rewrite(const std::string& keyName) {
    if (inputName.empty()) {
        engine::log::warning("Input Warning: no input is being rebound to " + keyName);
        return;
    }
    for (const InputMap& row : InputsList) {
        engine::Text* label = buttonLabel(row.InputButton.get());
        // The label is compared when there is one. The row being rebound shows the "Press Key"
        // text at this point, so it is not mistaken for the holder.
        const bool holdsKey = label != nullptr ? label->text == keyName : engine::keyCodeName(row.Key) == keyName;
        if (!holdsKey) continue;
        if (label != nullptr) label->setText(std::string(kNone));
        SerializeInput(row.Input, std::string(kNone));
    }
    setButtonsInteractable(true);
    if (engine::Text* label = buttonText.get()) label->setText(keyName);
    SerializeInput(inputName, keyName);
    UpdateInputs();
    inputName.clear();
}

// Cancels from either state, during the capture or with the prompt open; the store was not
// changed, so restoring the label is enough.
void InputController::BackRewrite() {
    if (engine::Text* label = buttonText.get()) label->setText(defaultKey);
    endRebinding();
}

void InputController::endRebinding() {
    buttonText.reset();
    inputName.clear();
    rebind = false;
    setButtonsInteractable(true);
}

// Covers Apply and Back as well as the rows, so those buttons cannot be used in the middle of a
// rebinding.
void InputController::setButtonsInteractable(bool on) {
    for (const InputMap& row : InputsList) {
        if (engine::Button* button = row.InputButton.get()) button->setInteractable(on);
    }
    if (UICustomOptions* options = Options.get()) {
        if (engine::Button* apply = options->ApplyButton.get()) apply->setInteractable(on);
        if (engine::Button* back = options->BackButton.get()) back->setInteractable(on);
    }
}

// Besides the references, the rebinding state is registered too, and the methods listed become
// reachable by name.
void InputController::describe(engine::TypeInfo<InputController>& t) {
    t.field("configHandler", &InputController::configHandler);
    t.field("Options", &InputController::Options);
    t.field("inputMapper", &InputController::inputMapper);
    t.field("inputsContent", &InputController::inputsContent);
    t.field("inputObject", &InputController::inputObject);
    t.field("InputsList", &InputController::InputsList);
    t.field("rebind", &InputController::rebind);
    t.field("buttonText", &InputController::buttonText);
    t.field("inputName", &InputController::inputName);
    t.field("defaultKey", &InputController::defaultKey);
    t.method("GetInput", &InputController::GetInput);
    t.method("ContainsInput", &InputController::ContainsInput);
    t.method("ContainsKey", &InputController::ContainsKey);
    t.method("Count", &InputController::Count);
    t.method("HasInputs", &InputController::HasInputs);
    t.method("RefreshInputs", &InputController::RefreshInputs);
    t.method("UpdateInputs", &InputController::UpdateInputs);
    t.method("GenerateInputs", &InputController::GenerateInputs);
    t.method("Rebind", &InputController::Rebind);
    t.method("RebindKey", &InputController::RebindKey);
    t.method("Rewrite", &InputController::Rewrite);
    t.method("BackRewrite", &InputController::BackRewrite);
}
