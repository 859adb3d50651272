/*
 * Loads language records through the scene manager's asset registry and checks what comes out of
 * them. The fixture registers the scene, UI and presentation types and installs an asset resolver,
 * then each test sets a content root before it loads anything. Two tests write small JSON files of
 * their own to check field values, font references and refusal messages. The last one walks the
 * default content and compares the built-in message table and the listed language records with the
 * message indices it requires.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/json.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "engine/render/asset_lookup.hpp"
#include "engine/scene/asset_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_types.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/ui_types.hpp"
#include "game/presentation/language_text.hpp"
#include "game/presentation/presentation_types.hpp"
#include "tests/engine/scene/scene_test_support.hpp"

using namespace engine;

namespace {

struct LanguageTextTest : ::testing::Test {
    engine::testing::TestWorld tw;

    void SetUp() override {
        registerSceneTypes();
        registerUiTypes();
        registerPresentationTypes();
        // The resolver is set through a static call, so it lives beyond one test. The lambda
        // captures nothing and therefore holds no pointer into the fixture.
        AssetLookup::setResolver(
            [](const Json& reference, std::string& error) { return SceneManager::resolveAsset(reference, error); });
    }
    // Clears the resolver again so that later tests in the same process do not start with this
    // one.
    void TearDown() override { AssetLookup::setResolver(nullptr); }

    // Returns null on failure and leaves the reason in `error`, which the tests print or search.
    std::shared_ptr<LanguageText> load(const std::string& reference, std::string& error) {
        return SceneManager::assets().load<LanguageText>(reference, error);
    }
};

}  // namespace

TEST_F(LanguageTextTest, RecordLoadsEveryTableAndItsFontsFromContent) {
    scenetest::TempContent content;
    // The file holds two assets, so a reference has to name one after the '#', as in
    // "fonts.json#Text".
    content.write("fonts.json", R"({"assets": [{"kind": "Font", "name": "Text", "fontSize": 20},
                                               {"kind": "Font", "name": "Label"}]})");
    // The first message is the quoted word "null" and must stay text, whereas the unquoted null of
    // yanFont must become an empty pointer.
    content.write("languages/de.json", R"({"kind": "LanguageText", "name": "Deutsch", "languageName": "Deutsch",
        "messages": ["null", "eins"], "dialogues": ["Hallo"], "tutorialTagFontSize": 18.5,
        "font": {"asset": "fonts.json#Text"}, "fontAsset": {"asset": "fonts.json#Label"}, "yanFont": null})");
    ASSERT_TRUE(SceneManager::setContentRoot(content.root()));
    std::string error;
    auto record = load("languages/de.json", error);
    ASSERT_NE(record, nullptr) << error;
    EXPECT_EQ(record->name(), "Deutsch");
    EXPECT_EQ(record->messages, (std::vector<std::string>{"null", "eins"}));
    EXPECT_EQ(record->dialogues, (std::vector<std::string>{"Hallo"}));
    EXPECT_FLOAT_EQ(record->tutorialTagFontSize, 18.5f);
    ASSERT_NE(record->font, nullptr);
    EXPECT_EQ(record->font->name(), "Text");
    EXPECT_EQ(record->font->fontSize, 20);
    ASSERT_NE(record->fontAsset, nullptr);
    EXPECT_EQ(record->fontAsset->name(), "Label");
    // yanFont is an explicit null and bloodFont is not mentioned at all; both must end up as null
    // pointers.
    EXPECT_EQ(record->yanFont, nullptr);
    EXPECT_EQ(record->bloodFont, nullptr);
    EXPECT_TRUE(record->interactTexts.empty());
}

TEST_F(LanguageTextTest, MalformedRecordIsRefusedWithItsReason) {
    scenetest::TempContent content;
    // Three kinds of mistake: an unknown key, a string where a list belongs, and a font reference
    // to a file that was not written. An unknown key has to fail the load, otherwise a misspelled
    // table would just stay empty.
    content.write("a.json", R"({"kind": "LanguageText", "massages": ["typo"]})");
    content.write("b.json", R"({"kind": "LanguageText", "messages": "not a list"})");
    content.write("c.json", R"({"kind": "LanguageText", "font": {"asset": "missing.json"}})");
    ASSERT_TRUE(SceneManager::setContentRoot(content.root()));
    // The second value of each pair is the key that the error text must mention, so the rest of
    // the wording can change freely.
    for (const auto& [file, reason] : {std::pair{"a.json", "massages"}, std::pair{"b.json", "messages"},
                                       std::pair{"c.json", "font"}}) {
        std::string error;
        EXPECT_EQ(load(file, error), nullptr) << file;
        EXPECT_NE(error.find(reason), std::string::npos) << file << ": " << error;
    }
}

// The default content: every record loads and covers the message table the game asks for.
TEST_F(LanguageTextTest, DefaultContentCoversEveryMessageInEveryLanguage) {
    constexpr std::size_t kMessages = 40;  // indices 0 to 39
    const std::string root = NAREI_DEFAULT_CONTENT;
    ASSERT_TRUE(SceneManager::setContentRoot(root));
    // The scene is read as plain JSON, so the manager's fields can be checked without building any
    // scene objects.
    auto scene = files::readText(root + "/scenes/test_level.json");
    ASSERT_TRUE(scene.has_value());
    auto json = parseJson(*scene);
    ASSERT_TRUE(json.has_value());

    // Points into `json`, which must stay alive and unchanged while the pointer is used. The
    // search does not stop at a match, so with several managers the last one would be checked.
    const Json* fields = nullptr;
    for (const Json& object : (*json)["objects"]) {
        if (!object.contains("components")) continue;
        for (const Json& component : object["components"]) {
            if (component.value("type", "") == "LanguageManagerGame" && component.contains("fields")) {
                fields = &component["fields"];
            }
        }
    }
    ASSERT_NE(fields, nullptr) << "the test level has a LanguageManagerGame";
    const Json& builtIn = (*fields)["messages"];
    // The size is asserted first because the loop below indexes up to 39.
    ASSERT_GE(builtIn.size(), kMessages);
    for (std::size_t i = 0; i < kMessages; ++i) EXPECT_FALSE(builtIn[i].get<std::string>().empty()) << i;

    const Json& languages = (*fields)["languages"];
    ASSERT_GE(languages.size(), 1u) << "at least one language besides the built-in one";
    for (const Json& reference : languages) {
        std::string error;
        auto record = load(reference["asset"].get<std::string>(), error);
        ASSERT_NE(record, nullptr) << error;
        ASSERT_GE(record->messages.size(), kMessages) << record->languageName;
        for (std::size_t i = 0; i < kMessages; ++i) EXPECT_FALSE(record->messages[i].empty()) << i;
        // These messages must contain the "{0}" placeholder. The largest index, 34, is covered by
        // the size check above; the same three are checked in the built-in table at the end.
        for (int format : {17, 31, 34}) {
            EXPECT_NE(record->messages[format].find("{0}"), std::string::npos) << record->languageName << " " << format;
        }
        // A missing `font` ends the test here, while a missing `fontAsset` is recorded and the
        // loop goes on to the next language.
        ASSERT_NE(record->font, nullptr) << record->languageName;
        EXPECT_NE(record->fontAsset, nullptr) << record->languageName;
    }
    for (int format : {17, 31, 34}) EXPECT_NE(builtIn[format].get<std::string>().find("{0}"), std::string::npos);
}
