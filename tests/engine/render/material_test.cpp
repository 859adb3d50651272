/*
 * Covers materials from their JSON form to their use at run time: the property kinds, refused
 * documents, texture references, instances and reads of missing properties. Loading returns null
 * with a reason in the error string, while a bad read on a live material logs a warning and gives
 * zero. Texture references go through a process-wide resolver and loaded sprites enter a
 * process-wide library, so the fixture clears both after a test.
 */
#include "engine/render/material.hpp"

#include <gtest/gtest.h>

#include "engine/core/json.hpp"
#include "engine/render/asset_lookup.hpp"
#include "engine/render/render_types.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

struct MaterialTest : ::testing::Test {
    MaterialTest() { registerRenderTypes(); }
    // The resolver and the sprite library are static and outlive the fixture. A resolver left
    // behind would change what the next test loads, and it may hold references to locals of the
    // finished one.
    ~MaterialTest() override {
        AssetLookup::setResolver(nullptr);
        SpriteLibrary::clear();
    }

    // Gives null when the loader refuses the document, and the reason is then in error. The text
    // itself must be valid JSON, as it is parsed before the material loader sees it.
    std::shared_ptr<Material> load(const char* json, std::string& error) {
        return std::dynamic_pointer_cast<Material>(Material::load(Json::parse(json), error));
    }

    engine::testing::TestWorld tw;
};

}  // namespace

TEST_F(MaterialTest, LoadsEveryPropertyKind) {
    std::string error;
    // The JSON value's form decides the kind of property: a number, a colour string, an array of
    // numbers, or an object for a texture with its offset and scale.
    auto m = load(R"({"name": "BloodPool", "shader": "Custom/Blood", "renderQueue": 3000,
                      "keywords": ["_EMISSION"],
                      "properties": {"_Fade": 0.25, "_Color": "#FF000080", "_Tint": [0.5, 0.5, 0.5],
                                     "_Offset": [1, 2, 3, 4], "_MainTex": {"texture": "blood", "offset": [0.5, 0],
                                     "scale": [2, 2]}}})",
                  error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->name(), "BloodPool");
    EXPECT_EQ(m->shaderName(), "Custom/Blood");
    EXPECT_EQ(m->shader(), Shader::find("Custom/Blood"));
    EXPECT_EQ(m->renderQueue(), 3000);
    EXPECT_TRUE(m->isKeywordEnabled("_EMISSION"));
    EXPECT_FLOAT_EQ(m->getFloat("_Fade"), 0.25f);
    // The last two hex digits are alpha: 80 is 128, so alpha is 128/255, about 0.502.
    EXPECT_EQ(m->color(), Color(1, 0, 0, 128 / 255.0f));
    // An array of three numbers reads as a colour with alpha 1.
    EXPECT_EQ(m->getColor("_Tint"), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(m->getVector("_Offset"), Vector4(1, 2, 3, 4));
    ASSERT_TRUE(m->mainTexture());
    EXPECT_EQ(m->mainTexture()->name(), "blood");
    EXPECT_EQ(m->mainTextureOffset(), Vector2(0.5f, 0));
    EXPECT_EQ(m->mainTextureScale(), Vector2(2, 2));
}

TEST_F(MaterialTest, MalformedDocumentsAreRefusedWithAReason) {
    // These are valid JSON with a wrong shape: a root or a member of the wrong type, a string
    // inside a vector, and a vector of five numbers where four is the most.
    for (const char* bad : {R"([1, 2])", R"({"properties": []})", R"({"properties": {"_V": [1, "x"]}})",
                            R"({"renderQueue": "late"})", R"({"keywords": "_EMISSION"})",
                            R"({"properties": {"_V": [1, 2, 3, 4, 5]}})"}) {
        std::string error;
        EXPECT_FALSE(load(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST_F(MaterialTest, TextureReferencesResolveThroughTheLookupOrBecomePlaceholders) {
    std::string error;
    // With no resolver set, an asset reference still loads. It becomes a placeholder named after
    // the file without folder or extension, and it keeps the path.
    auto placeholder = load(R"({"properties": {"_MainTex": {"asset": "textures/eye.json"}}})", error);
    ASSERT_TRUE(placeholder) << error;
    EXPECT_EQ(placeholder->mainTexture()->name(), "eye");
    EXPECT_EQ(placeholder->mainTexture()->assetPath(), "textures/eye.json");

    auto eye = std::make_shared<Texture2D>("Eye", 64, 64);
    // The resolver captures eye by reference, so it must not be called after this test has ended;
    // the fixture's destructor removes it.
    AssetLookup::setResolver([&](const Json& ref, std::string& why) -> std::shared_ptr<Asset> {
        if (ref.value("asset", "") == "textures/eye.json") return eye;
        why = "not found";
        return nullptr;
    });
    auto resolved = load(R"({"properties": {"_MainTex": {"asset": "textures/eye.json"}}})", error);
    ASSERT_TRUE(resolved) << error;
    EXPECT_EQ(resolved->mainTexture(), eye);
    // Once a resolver is set its refusal is final: the load fails instead of falling back to a
    // placeholder, and the resolver's reason is passed on in the error.
    EXPECT_FALSE(load(R"({"properties": {"_MainTex": {"asset": "textures/none.json"}}})", error));
    EXPECT_NE(error.find("not found"), std::string::npos) << error;
}

// Changing the copy's number and keyword must leave the source as it was, so the two can't share
// property storage.
TEST_F(MaterialTest, InstanceCopiesStateAndThenGoesItsOwnWay) {
    Material m("Page");
    m.setShaderName("Paper");
    m.setFloat("_Opacity", 1.0f);
    m.enableKeyword("_EMISSION");
    auto copy = m.instantiate();
    EXPECT_EQ(copy->shader(), m.shader());
    EXPECT_FLOAT_EQ(copy->getFloat("_Opacity"), 1.0f);
    EXPECT_TRUE(copy->isKeywordEnabled("_EMISSION"));
    copy->setFloat("_Opacity", 0.0f);
    copy->disableKeyword("_EMISSION");
    EXPECT_FLOAT_EQ(m.getFloat("_Opacity"), 1.0f);
    EXPECT_TRUE(m.isKeywordEnabled("_EMISSION"));
}

TEST_F(MaterialTest, ReadingAMissingPropertyWarnsAndGivesZero) {
    Material m("Decal");
    m.setFloat("_Fade", 0.5f);
    EXPECT_FLOAT_EQ(m.getFloat("_Depth1"), 0.0f);
    EXPECT_TRUE(tw.logContains("Material 'Decal' doesn't have a property '_Depth1'")) << tw.logText();
    // The property exists but holds a number, so reading it as a colour is a second kind of
    // mistake with its own warning. The result is zero in all four channels, alpha included.
    EXPECT_EQ(m.getColor("_Fade"), Color(0, 0, 0, 0));
    EXPECT_TRUE(tw.logContains("is not a colour or vector")) << tw.logText();
    // numbers share one slot, so an int reads back a float's value
    m.setInt("_Fade", 3);
    EXPECT_FLOAT_EQ(m.getFloat("_Fade"), 3.0f);
}

TEST_F(MaterialTest, LoadedSpritesAreFoundByName) {
    std::string error;
    auto sprite = Sprite::load(Json::parse(R"({"name": "Mouse0", "texture": {"name": "keys", "width": 128, "height": 64},
                                               "rect": [0, 0, 32, 32]})"),
                               error);
    ASSERT_TRUE(sprite) << error;
    // Loading a sprite registers it under its name as a side effect, and the library hands back
    // the same object.
    EXPECT_EQ(SpriteLibrary::find("Mouse0"), sprite);
    EXPECT_EQ(SpriteLibrary::find("Mouse0")->texture->width, 128);
    EXPECT_EQ(SpriteLibrary::load("Mouse9"), nullptr);
    EXPECT_TRUE(tw.logContains("No sprite resource named \"Mouse9\".")) << tw.logText();
}
