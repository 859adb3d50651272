/*
 * Runs an InputController in a test world against a configuration file in a sandbox. The fixture
 * loads the default key list, start() wires the options object and steps one frame, and only then
 * is there a list of bindings to test. From there keys and clicks go in through InputFeed and the
 * row buttons, and results are read back from the bindings, the button labels, the log and the
 * stored file. The last tests need less: a button alone, the asset loader, and a lookup on a list
 * filled by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/asset_types.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_data.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_types.hpp"
#include "game/framework/config_handler.hpp"
#include "game/framework/example_input.hpp"
#include "game/framework/example_input_manager.hpp"
#include "game/framework/fixed_button.hpp"
#include "game/framework/framework_types.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/input_scriptable.hpp"
#include "game/framework/ui_custom_options.hpp"
#include "tests/game/framework/config_test_support.hpp"

using namespace engine;

namespace {

const char* const kMapper = R"({"kind": "InputScriptable", "name": "InputMapper", "inputMap": [
    {"InputName": "Forward", "DefaultKey": "W"}, {"InputName": "Backward", "DefaultKey": "S"},
    {"InputName": "Use", "DefaultKey": "E"}, {"InputName": "Fire", "DefaultKey": "Mouse0"}]})";

const std::string kDefaultFile = "[Input]\nForward \"W\"\nBackward \"S\"\nUse \"E\"\nFire \"Mouse0\"\n";

std::shared_ptr<Asset> loadAsset(const std::string& text, std::string& error) {
    const AssetKindLoader* loader = AssetTypes::find("InputScriptable");
    if (loader == nullptr) {
        error = "no loader";
        return nullptr;
    }
    return (*loader)(Json::parse(text), error);
}

/// What the options object carries: which companions and scene fields are there.
struct Wiring {
    // The handler on the options object itself. It is the one the controller needs: with this off,
    // a handler elsewhere still ends in the missing-handler error.
    bool configHandler = true;
    bool options = true;
    bool mapper = true;
    bool content = true;
    bool rowTemplate = true;
    /// A handler on another object, given to the controller's reference as a scene would.
    bool handlerElsewhere = false;
};

// The raw pointers own nothing and stay null until start() has run, so the helpers that follow
// them work only after it.
struct InputControllerTest : ::testing::Test {
    config_test::Sandbox box;
    engine::testing::TestWorld tw;
    std::shared_ptr<InputScriptable> mapper;
    InputController* inputs = nullptr;
    UICustomOptions* ui = nullptr;
    GameObject* content = nullptr;
    GameObject* prompt = nullptr;
    Button* apply = nullptr;
    Button* back = nullptr;

    void SetUp() override {
        registerUiTypes();
        registerFrameworkTypes();
        std::string error;
        mapper = std::dynamic_pointer_cast<InputScriptable>(loadAsset(kMapper, error));
        ASSERT_NE(mapper, nullptr) << error;
    }

    static GameObject& child(GameObject& parent, const std::string& name) {
        GameObject& c = GameObject::create(name);
        c.transform().setParent(&parent.transform());
        return c;
    }
    // The Text goes in as the first child because label() reads child 0 of the button.
    static Button& makeButton(GameObject& object, const std::string& label) {
        child(object, "Text").addComponent<Text>().setText(label);
        return object.addComponent<Button>();
    }

    /// Builds the options object as a scene load does, then runs the first frame.
    void start(Wiring w = {}) {
        // Lifecycle calls are held while objects are built and linked, so the controller starts
        // with its references already filled, or left out as the Wiring asks.
        tw.world().holdLifecycle();
        // The template's child order is a contract with the helpers: Label is child 0, read by
        // rowTitle(), and Key is child 1, read by button().
        GameObject& row = tw.create("InputRow");
        child(row, "Label").addComponent<Text>();
        makeButton(child(row, "Key"), "");
        content = &tw.create("Content");
        prompt = &tw.create("DuplicateInput");
        child(*prompt, "Message").addComponent<Text>();
        prompt->setActive(false);
        apply = &makeButton(tw.create("Apply"), "Apply");
        back = &makeButton(tw.create("Back"), "Back");

        GameObject& options = tw.create("Options");
        if (w.configHandler) options.addComponent<ConfigHandler>();
        if (w.options) {
            ui = &options.addComponent<UICustomOptions>();
            ui->DuplicateInputGo = prompt;
            ui->ApplyButton = apply;
            ui->BackButton = back;
        }
        inputs = &options.addComponent<InputController>();
        if (w.mapper) inputs->inputMapper = mapper;
        if (w.content) inputs->inputsContent = &content->transform();
        if (w.rowTemplate) inputs->inputObject = &row;
        if (w.handlerElsewhere) inputs->configHandler = &tw.create("Settings").addComponent<ConfigHandler>();
        tw.world().releaseLifecycle();
        EXPECT_FALSE(inputs->HasInputs()) << "nothing is read before the first frame";
        tw.step();
    }

    // A row is found by its input name among the children of the content. The input must have a
    // row: tests that start without a row template cannot use this helper.
    Button& button(const std::string& input) {
        Transform* row = content->transform().find(input);
        return *row->getChild(1)->gameObject().getComponent<Button>();
    }
    std::string label(const std::string& input) {
        return button(input).transform().getChild(0)->gameObject().getComponent<Text>()->text;
    }
    std::string rowTitle(const std::string& input) {
        return content->transform().find(input)->getChild(0)->gameObject().getComponent<Text>()->text;
    }
    // Gives list order and keys in one comparable value, such as Forward=W; an unbound input reads
    // Use=None.
    std::vector<std::string> bindings() {
        std::vector<std::string> out;
        for (const InputMap& row : inputs->InputsList) out.push_back(row.Input + "=" + std::string(keyCodeName(row.Key)));
        return out;
    }
    // Demands one state throughout: if a single button differs, the answer is false for either
    // argument. It checks Apply and Back along with the rows, as a rebinding locks those too.
    bool everyButtonInteractable(bool on) {
        for (const InputMap& row : inputs->InputsList) {
            if (row.InputButton->interactable() != on) return false;
        }
        return apply->interactable() == on && back->interactable() == on;
    }
    void press(KeyCode key) {
        InputFeed::tapKey(key);
        tw.step();
    }
};

}  // namespace

TEST_F(InputControllerTest, NoFileGivesTheDefaultBindingsInListOrderAndStoresThem) {
    start();
    EXPECT_EQ(bindings(), (std::vector<std::string>{"Forward=W", "Backward=S", "Use=E", "Fire=Mouse0"}));
    // The missing section is logged, yet the start goes on: the defaults are bound and then
    // written to the file.
    EXPECT_TRUE(tw.logContains("Input Error: There are no \"Input\" section in Config File!"));
    EXPECT_EQ(box.readConfig(), kDefaultFile);

    ASSERT_EQ(content->transform().childCount(), 4);
    EXPECT_EQ(content->transform().getChild(3)->gameObject().name(), "Fire");
    EXPECT_EQ(rowTitle("Backward"), "BACKWARD");
    EXPECT_EQ(label("Fire"), "Mouse0");
    EXPECT_EQ(content->transform().find("Use")->localScale(), Vector3::one());

    EXPECT_EQ(inputs->GetInput("Use"), KeyCode::E);
    EXPECT_EQ(inputs->GetInput("Jump"), KeyCode::None);
    EXPECT_TRUE(inputs->ContainsInput("Fire"));
    EXPECT_TRUE(inputs->ContainsKey("Mouse0"));
    EXPECT_FALSE(inputs->ContainsKey("Q"));
    EXPECT_EQ(inputs->Count(), 4);
}

struct StoredCase {
    std::string name;
    friend void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }
    bool rewriteConfig;
    std::vector<std::string> bindings;
    // Expected file text after the start. Empty means that the stored text must be left as it was.
    std::string file;
};

struct InputStoredTest : InputControllerTest, ::testing::WithParamInterface<StoredCase> {};

TEST_P(InputStoredTest, StoredBindingsAreKeptUnlessTheListRewritesThem) {
    const std::string stored = "[Input]\nForward \"Z\"\nBackward \"S\"\nFire \"Mouse0\"\n";
    box.writeConfig(stored);
    mapper->RewriteConfig = GetParam().rewriteConfig;
    start();
    EXPECT_EQ(bindings(), GetParam().bindings);
    EXPECT_EQ(label("Forward"), std::string(keyCodeName(inputs->GetInput("Forward"))));
    EXPECT_EQ(box.readConfig(), GetParam().file.empty() ? stored : GetParam().file);
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

// Without the rewrite, Z stays and Use is unbound rather than given E. With it, every default
// returns; the three lines already there keep their places and Use is added last, although it is
// third in the list.
INSTANTIATE_TEST_SUITE_P(
    Rewrite, InputStoredTest,
    ::testing::Values(StoredCase{"StoredKeyWinsAndAMissingInputIsUnbound", false,
                                 {"Forward=Z", "Backward=S", "Use=None", "Fire=Mouse0"}, ""},
                      StoredCase{"RewriteConfigRestoresEveryDefault", true, {"Forward=W", "Backward=S", "Use=E", "Fire=Mouse0"},
                                 "\n[Input]\nForward \"W\"\nBackward \"S\"\nFire \"Mouse0\"\nUse \"E\"\n"}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return info.param.name; });

// Five stored keys against four in the list: the whole section is dropped, so Forward goes back
// from Z to W even though Z is a valid key. The Game section stays.
TEST_F(InputControllerTest, SectionWithMoreKeysThanTheListIsRebuiltFromTheDefaults) {
    box.writeConfig("[Game]\nVolume \"1\"\n\n[Input]\nForward \"Z\"\nBackward \"S\"\nUse \"E\"\nFire \"Mouse0\"\nJump \"Space\"\n");
    start();
    EXPECT_EQ(bindings(), (std::vector<std::string>{"Forward=W", "Backward=S", "Use=E", "Fire=Mouse0"}));
    EXPECT_EQ(box.readConfig(), "\n[Game]\nVolume \"1\"\n\n" + kDefaultFile);
}

// Only the unusable entry is replaced. The default also goes into the file, so the bad name is not
// met again at the next start.
TEST_F(InputControllerTest, AStoredNameThatIsNoKeyFallsBackToTheDefault) {
    box.writeConfig("[Input]\nForward \"Hyperspace\"\nBackward \"S\"\nUse \"E\"\nFire \"Mouse0\"\n");
    start();
    EXPECT_EQ(inputs->GetInput("Forward"), KeyCode::W);
    EXPECT_TRUE(tw.logContains("Input Warning: \"Hyperspace\" stored for Forward is no key name; using W"));
    EXPECT_NE(box.readConfig()->find("Forward \"W\""), std::string::npos);
}

TEST_F(InputControllerTest, RebindingTakesTheNextKeyAndStoresIt) {
    start();
    // The click starts the mode: the label asks for a key, defaultKey keeps the old key's name,
    // and the buttons are locked so that no second rebinding can begin.
    button("Forward").click();
    EXPECT_TRUE(inputs->rebind);
    EXPECT_EQ(label("Forward"), "Press Key");
    EXPECT_EQ(inputs->defaultKey, "W");
    EXPECT_TRUE(everyButtonInteractable(false));

    press(KeyCode::Q);
    EXPECT_FALSE(inputs->rebind);
    EXPECT_EQ(label("Forward"), "Q");
    EXPECT_EQ(inputs->GetInput("Forward"), KeyCode::Q);
    EXPECT_EQ(inputs->inputName, "");
    EXPECT_TRUE(everyButtonInteractable(true));
    EXPECT_NE(box.readConfig()->find("Forward \"Q\""), std::string::npos);
}

struct CancelCase {
    std::string name;
    friend void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }
    KeyCode key;
};

struct InputCancelTest : InputControllerTest, ::testing::WithParamInterface<CancelCase> {};

TEST_P(InputCancelTest, EndsRebindingWithNothingChanged) {
    start();
    // Taken after start(), which has itself just written the defaults.
    const std::string file = *box.readConfig();
    button("Forward").click();
    press(GetParam().key);
    EXPECT_FALSE(inputs->rebind);
    EXPECT_EQ(label("Forward"), "W");
    EXPECT_EQ(inputs->GetInput("Forward"), KeyCode::W);
    EXPECT_EQ(inputs->buttonText.get(), nullptr);
    EXPECT_TRUE(everyButtonInteractable(true));
    EXPECT_EQ(box.readConfig(), file);
}

// W already belongs to Forward, the input being rebound. It must count as no change and not as a
// duplicate.
INSTANTIATE_TEST_SUITE_P(Keys, InputCancelTest,
                         ::testing::Values(CancelCase{"Escape", KeyCode::Escape}, CancelCase{"ItsOwnKey", KeyCode::W}),
                         [](const ::testing::TestParamInfo<CancelCase>& info) { return info.param.name; });

// A taken key goes through two steps: the press only opens the prompt and records the key name,
// and Rewrite() then moves the key. In between, rebind is off but the buttons stay locked, and
// both inputs keep their old keys.
TEST_F(InputControllerTest, DuplicateKeyPromptsAndRewriteUnbindsTheOtherInput) {
    start();
    button("Forward").click();
    press(KeyCode::S);
    ASSERT_TRUE(prompt->activeSelf());
    EXPECT_EQ(prompt->transform().getChild(0)->gameObject().getComponent<Text>()->text, "Input key \"S\" is already defined");
    EXPECT_EQ(ui->RewriteKeycode, "S");
    EXPECT_FALSE(inputs->rebind);
    EXPECT_EQ(label("Forward"), "Press Key");
    EXPECT_TRUE(everyButtonInteractable(false)) << "locked until the prompt is answered";
    EXPECT_EQ(inputs->GetInput("Backward"), KeyCode::S) << "never bound silently";

    press(KeyCode::D);  // the mode is off while the prompt is up
    EXPECT_EQ(label("Forward"), "Press Key");

    // The answer to the prompt: Forward takes S from Backward, which is left at None. Both changes
    // must reach the file, with None stored as a name.
    inputs->Rewrite(ui->RewriteKeycode);
    tw.step();
    EXPECT_EQ(bindings(), (std::vector<std::string>{"Forward=S", "Backward=None", "Use=E", "Fire=Mouse0"}));
    EXPECT_EQ(label("Backward"), "None");
    EXPECT_EQ(label("Forward"), "S");
    EXPECT_TRUE(everyButtonInteractable(true));
    const std::string file = *box.readConfig();
    EXPECT_NE(file.find("Forward \"S\""), std::string::npos) << file;
    EXPECT_NE(file.find("Backward \"None\""), std::string::npos) << file;
}

TEST_F(InputControllerTest, BackRewriteOnThePromptKeepsBothBindings) {
    start();
    button("Use").click();
    press(KeyCode::Mouse0);
    ASSERT_TRUE(prompt->activeSelf());
    inputs->BackRewrite();
    EXPECT_EQ(label("Use"), "E");
    EXPECT_EQ(bindings(), (std::vector<std::string>{"Forward=W", "Backward=S", "Use=E", "Fire=Mouse0"}));
    EXPECT_TRUE(everyButtonInteractable(true));
}

// Z goes down first and A last, yet A is bound, so the choice depends on the code and not on the
// order of the events.
TEST_F(InputControllerTest, TwoKeysDownInOneFrameBindTheLowerCode) {
    start();
    button("Forward").click();
    InputFeed::keyDown(KeyCode::Z);
    InputFeed::keyDown(KeyCode::Mouse1);
    InputFeed::keyDown(KeyCode::A);
    tw.step();
    EXPECT_EQ(inputs->GetInput("Forward"), KeyCode::A);
    EXPECT_FALSE(inputs->rebind);
}

struct StartUpCase {
    std::string name;
    friend void PrintTo(const StartUpCase& c, std::ostream* os) { *os << c.name; }
    Wiring wiring;
    std::string error;
};

struct InputStartUpTest : InputControllerTest, ::testing::WithParamInterface<StartUpCase> {};

TEST_P(InputStartUpTest, AProblemIsLoggedAndLeavesTheListEmpty) {
    start(GetParam().wiring);
    EXPECT_TRUE(tw.logContains(GetParam().error)) << tw.logText();
    EXPECT_FALSE(inputs->HasInputs());
    EXPECT_EQ(inputs->GetInput("Forward"), KeyCode::None);
    EXPECT_EQ(content->transform().childCount(), 0);
}

// Flags not named in a case keep their defaults, so each case removes just what it names. The
// first three share one message: the options screen does not make up for a missing handler, nor
// does a handler on another object.
INSTANTIATE_TEST_SUITE_P(
    Wiring, InputStartUpTest,
    ::testing::Values(
        StartUpCase{"NoConfigHandler", {.configHandler = false, .options = false},
                    "Input Error: Missing ConfigHandler or UICustomOptions script in Options"},
        StartUpCase{"OnlyAHandlerElsewhere", {.configHandler = false, .options = false, .handlerElsewhere = true},
                    "Input Error: Missing ConfigHandler or UICustomOptions script in Options"},
        StartUpCase{"OptionsWithoutAnyHandler", {.configHandler = false, .options = true},
                    "Input Error: Missing ConfigHandler or UICustomOptions script in Options"},
        StartUpCase{"NoMapper", {.mapper = false}, "Input Error: Input Mapper field cannot be null!"},
        StartUpCase{"NoContainerNorTemplate", {.content = false, .rowTemplate = false},
                    "Input Error: There are fields which cannot be empty! (inputsContent or inputObject)"}),
    [](const ::testing::TestParamInfo<StartUpCase>& info) { return info.param.name; });

// Without a template there are no rows to click, so Rebind() is called by name. S belongs to
// Backward and no prompt can ask about it, so the press ends the mode and both keys stay. A free
// key is bound as usual.
TEST_F(InputControllerTest, WithoutTheOptionsScreenBindingsWorkAndADuplicateCancels) {
    start({.options = false, .rowTemplate = false});
    EXPECT_EQ(bindings(), (std::vector<std::string>{"Forward=W", "Backward=S", "Use=E", "Fire=Mouse0"}));
    EXPECT_TRUE(tw.logContains("Input Warning: inputsContent or inputObject is missing"));

    inputs->Rebind("Forward");
    press(KeyCode::S);
    EXPECT_FALSE(inputs->rebind);
    EXPECT_EQ(inputs->GetInput("Forward"), KeyCode::W);
    EXPECT_EQ(inputs->GetInput("Backward"), KeyCode::S);

    inputs->Rebind("Forward");
    press(KeyCode::UpArrow);
    EXPECT_EQ(inputs->GetInput("Forward"), KeyCode::UpArrow);
}

TEST_F(InputControllerTest, UnknownInputsLockNothing) {
    start();
    // Jump is not in the list, so the mode must not start and lock the screen.
    inputs->Rebind("Jump");
    EXPECT_FALSE(inputs->rebind);
    EXPECT_TRUE(everyButtonInteractable(true));
    // No rebinding is waiting for this answer, so nothing may be stored. The default file has no
    // capital Q, so finding one would mean that the key was written.
    inputs->Rewrite("Q");
    EXPECT_FALSE(box.readConfig()->find("Q") != std::string::npos);
}

// One sample gets its key through the ConfigHandler and the other through the InputController;
// both must arrive at E.
TEST_F(InputControllerTest, SampleComponentsSeeEachPressForOneFrame) {
    box.writeConfig(kDefaultFile);
    start();
    auto& fromConfig = tw.create("ExampleInput").addComponent<ExampleInput>();
    fromConfig.configHandler = inputs->configHandler;
    auto& fromInputs = tw.create("ExampleInputManager").addComponent<ExampleInputManager>();
    fromInputs.inputManager = inputs;
    tw.step();
    EXPECT_EQ(fromConfig.useKey, KeyCode::E);
    EXPECT_EQ(fromInputs.useKey, KeyCode::E);

    InputFeed::keyDown(KeyCode::E);
    tw.step();
    EXPECT_TRUE(fromConfig.isPressed);
    EXPECT_TRUE(fromInputs.isPressed);
    int presses = 0;
    for (const auto& line : tw.log()) presses += line.text == "Use Key Pressed!" ? 1 : 0;
    EXPECT_EQ(presses, 2);
    // E was never released: the flags fall after one frame although the key is still down.
    tw.step();
    EXPECT_FALSE(fromConfig.isPressed);
    EXPECT_FALSE(fromInputs.isPressed);
}

TEST_F(InputControllerTest, FixedButtonIsPressedWhileAPointerHoldsIt) {
    auto& fixed = tw.create("Jump").addComponent<FixedButton>();
    PointerEventData data;
    fixed.onPointerDown(data);
    EXPECT_TRUE(fixed.Pressed);
    fixed.onPointerUp(data);
    EXPECT_FALSE(fixed.Pressed);
}

struct AssetCase {
    std::string name;
    friend void PrintTo(const AssetCase& c, std::ostream* os) { *os << c.name; }
    std::string json;
};

struct InputAssetTest : ::testing::TestWithParam<AssetCase> {};

TEST_P(InputAssetTest, MalformedListIsRefusedWithAReason) {
    registerFrameworkTypes();
    std::string error;
    EXPECT_EQ(loadAsset(GetParam().json, error), nullptr);
    EXPECT_FALSE(error.empty());
}

// A key may not be a number outside the known codes, as with 1000, nor a name that matches none.
// An input name is required, and RewriteConfig must be a boolean.
INSTANTIATE_TEST_SUITE_P(
    Documents, InputAssetTest,
    ::testing::Values(AssetCase{"NotAnObject", "[1, 2]"}, AssetCase{"ListIsNoList", R"({"inputMap": 3})"},
                      AssetCase{"UnknownKeyName", R"({"inputMap": [{"InputName": "Use", "DefaultKey": "Hyper"}]})"},
                      AssetCase{"KeyValueOfNoKey", R"({"inputMap": [{"InputName": "Use", "DefaultKey": 1000}]})"},
                      AssetCase{"NoInputName", R"({"inputMap": [{"DefaultKey": "E"}]})"},
                      AssetCase{"FlagIsNoFlag", R"({"RewriteConfig": "yes"})"}),
    [](const ::testing::TestParamInfo<AssetCase>& info) { return info.param.name; });

// Names that share a length or a first letter, an empty name and a repeated one: each lookup gives
// the key of the first row with exactly that name.
TEST(InputControllerLookupTest, GetInputFindsTheFirstRowWithExactlyThatName) {
    registerFrameworkTypes();
    engine::testing::TestWorld tw;
    InputController& inputs = tw.create("Inputs").addComponent<InputController>();
    // The rows are set by hand and have no buttons, as a lookup needs only name and key. The
    // explicit length of 2 keeps the zero byte and the letter after it; built from the literal
    // alone, the string would end at the zero.
    inputs.InputsList = {{"Use", KeyCode::E, nullptr},  {"Run", KeyCode::LeftShift, nullptr},
                         {"Usf", KeyCode::F, nullptr},  {"", KeyCode::Space, nullptr},
                         {"Use", KeyCode::Q, nullptr},  {"Fire", KeyCode::Mouse0, nullptr},
                         {"Fir", KeyCode::Mouse1, nullptr}, {std::string("\0x", 2), KeyCode::R, nullptr}};
    // The rule in its plainest form, a scan from the top in which the first equal name wins,
    // against which GetInput is compared.
    const auto reference = [&](const std::string& name) {
        for (const InputMap& row : inputs.InputsList)
            if (row.Input == name) return row.Key;
        return KeyCode::None;
    };
    // Besides the names in the list these are near misses: Fi is shorter than Fir, use differs in
    // case, Uses is longer, and the last two match an entry up to its zero byte and no further.
    const std::vector<std::string> names = {"Use", "Run", "Usf", "", "Fire", "Fir", "Fi", "use", "Uses", "Jump",
                                            std::string("\0x", 2), std::string("\0y", 2), std::string(1, '\0')};
    for (const std::string& name : names) {
        SCOPED_TRACE("input \"" + name + "\"");
        EXPECT_EQ(inputs.GetInput(name), reference(name));
    }
    EXPECT_EQ(inputs.GetInput("Use"), KeyCode::E);
    EXPECT_EQ(inputs.GetInput(""), KeyCode::Space);
}
