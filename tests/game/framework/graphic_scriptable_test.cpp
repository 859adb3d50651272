/*
 * Turns JSON text into a GraphicScriptable through the loader registered for that kind, then
 * checks what came out. A good document is followed down to its presets, including the values a
 * preset keeps when its fields are left out. Malformed documents must give no asset and an error
 * text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/asset_types.hpp"
#include "engine/core/json.hpp"
#include "game/framework/framework_types.hpp"
#include "game/framework/graphic_scriptable.hpp"

using namespace engine;

namespace {

// The types are registered before the lookup, as the loader is found by name. Null comes back for
// a refused document, and also when the cast finds an asset of another type.
std::shared_ptr<GraphicScriptable> load(const std::string& text, std::string& error) {
    registerFrameworkTypes();
    const AssetKindLoader* loader = AssetTypes::find("GraphicScriptable");
    if (loader == nullptr) {
        error = "no loader";
        return nullptr;
    }
    return std::dynamic_pointer_cast<GraphicScriptable>((*loader)(Json::parse(text), error));
}

TEST(GraphicScriptableTest, PresetsLoadInOrderAndMissingFieldsKeepTheirDefaults) {
    std::string error;
    auto asset = load(R"({"kind": "GraphicScriptable", "name": "Graphics", "qualityLevels": [
        {"QualityName": "Low", "m_Antialiasing": "Disabled", "m_ShadowCascades": "TwoCascades", "m_ShadowDistance": 20},
        {"QualityName": "Ultra"}]})", error);
    ASSERT_NE(asset, nullptr) << error;
    ASSERT_EQ(asset->qualityLevels.size(), 2u);
    const QualityLevels& low = asset->qualityLevels[0];
    EXPECT_EQ(low.QualityName, "Low");
    EXPECT_EQ(low.m_Antialiasing, AntialiasingEnum::Disabled);
    EXPECT_EQ(low.m_ShadowCascades, ShadowCascadesEnum::TwoCascades);
    EXPECT_EQ(low.m_ShadowDistance, 20);
    // Only QualityName was given here, so a changed default in QualityLevels shows up in the
    // checks below.
    const QualityLevels& ultra = asset->qualityLevels[1];
    EXPECT_EQ(ultra.m_Antialiasing, AntialiasingEnum::m_8x);
    EXPECT_EQ(ultra.m_AnisotropicFiltering, AnisotropicFilteringEnum::ForceEnable);
    EXPECT_EQ(ultra.m_TextureQuality, TextureQualityEnum::FullRes);
    EXPECT_EQ(ultra.m_BlendWeights, BlendWeightsEnum::FourBones);
    EXPECT_EQ(ultra.m_VSync, vSyncEnum::DontSync);
    EXPECT_EQ(ultra.m_ShadowResolution, ShadowResolutionEnum::VeryHigh);
    EXPECT_EQ(ultra.m_ShadowQuality, ShadowQualityEnum::All);
    EXPECT_EQ(ultra.m_ShadowProjection, ShadowProjectionEnum::StableFit);
    EXPECT_EQ(ultra.m_ShadowCascades, ShadowCascadesEnum::NoCascades);
    EXPECT_EQ(ultra.m_ShadowDistance, 0);
}

TEST(GraphicScriptableTest, MalformedDocumentsAreRefusedWithAReason) {
    // In turn: an array at the top, a list that is an object, an enum name with no match and a
    // preset without its name.
    for (const char* text : {R"([1, 2])", R"({"qualityLevels": {"QualityName": "Low"}})",
                             R"({"qualityLevels": [{"QualityName": "Low", "m_VSync": "Sometimes"}]})",
                             R"({"qualityLevels": [{"m_VSync": "DontSync"}]})"}) {
        std::string error;
        EXPECT_EQ(load(text, error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
