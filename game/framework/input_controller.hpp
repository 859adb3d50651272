// Input names bound to keys, stored in the configuration's "Input" section, and their rebinding rows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"
#include "engine/ui/text.hpp"
#include "game/framework/config_handler.hpp"
#include "game/framework/input_map.hpp"
#include "game/framework/input_scriptable.hpp"
#include "game/framework/ui_custom_options.hpp"

/// Builds its list at the first frame (after every creation step, so the configuration is read);
/// consumers wait for HasInputs() before reading keys. While rebinding, the first key that goes
/// down in a frame, in ascending key-code order, is taken.
class InputController : public engine::Behaviour {
public:
    inline static constexpr const char* kSection = "Input";

    engine::Ref<ConfigHandler> configHandler;
    engine::Ref<UICustomOptions> Options;
    std::shared_ptr<InputScriptable> inputMapper;
    /// The container the rows go under.
    engine::Ref<engine::Transform> inputsContent;
    /// Row template: a label as first child, a button (its own first child its label) as second.
    engine::Ref<engine::GameObject> inputObject;
    std::vector<InputMap> InputsList;
    /// Rebinding mode is on.
    bool rebind = false;
    /// The label of the button being rebound.
    engine::Ref<engine::Text> buttonText;
    /// The input being rebound.
    std::string inputName;
    /// That button's label before rebinding started: the current key's name.
    std::string defaultKey;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    /// The key of the first row with that name; None when no row has it.
    engine::KeyCode GetInput(const std::string& input);
    bool ContainsInput(const std::string& input);
    /// Some row's key has that name.
    bool ContainsKey(const std::string& keyName);
    int Count();
    bool HasInputs();
    void RefreshInputs();
    /// Takes the stored key of every row whose stored name differs from its key's name.
    void UpdateInputs();
    /// Stores the pair in section "Input" (a rewrite of the file).
    void SerializeInput(const std::string& input, const std::string& keyName);
    void GenerateInputs(bool useDefaults);
    /// Starts rebinding that input (each row's button calls it).
    void Rebind(const std::string& input);
    /// Binds the captured key, or raises the duplicate prompt when another input has it.
    void RebindKey(const std::string& keyName);
    /// Confirms a duplicate: every other input loses the key, which goes to the one being rebound.
    void Rewrite(const std::string& keyName);
    /// Cancels rebinding.
    void BackRewrite();

    static void describe(engine::TypeInfo<InputController>& t);

private:
    void captureKey();
    void endRebinding();
    void setButtonsInteractable(bool on);
    engine::Ref<engine::Button> makeRow(const std::string& input);
    static engine::Text* buttonLabel(const engine::Button* button);
};
