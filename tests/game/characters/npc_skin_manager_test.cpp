// An NPC's looks: cheap materials on the lowest quality level, the undead switch and the colour fade.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/time.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/testing/test_world.hpp"
#include "game/characters/npc_skin_manager.hpp"
#include "game/presentation/darozur_graphic_quality_manager.hpp"

namespace npc_skin_test {

// A power of two is exact in binary floating point, so adding up steps gives no rounding drift:
// 0.5 s is exactly 32 steps.
constexpr float kStep = 1.0f / 64.0f;

// Starting from white gives the fades a known colour to leave from and return to.
std::shared_ptr<engine::Material> material(const std::string& name) {
    auto made = std::make_shared<engine::Material>(name);
    made->setColor("_MainColor", engine::Color::white());
    return made;
}

/// A body of three renderers with both material sets, and a quality manager with cheap ones.
struct Body {
    engine::testing::TestWorld tw{kStep};
    engine::GameObject& root = tw.create("Zazive");
    NPCSkinManager& skins = root.addComponent<NPCSkinManager>();
    DarozurGraphicQualityManager& quality = tw.create("Quality").addComponent<DarozurGraphicQualityManager>();
    engine::SkinnedMeshRenderer* renderers[3] = {&tw.create("Body").addComponent<engine::SkinnedMeshRenderer>(),
                                                 &tw.create("Hair").addComponent<engine::SkinnedMeshRenderer>(),
                                                 &tw.create("Head").addComponent<engine::SkinnedMeshRenderer>()};

    explicit Body(int level) {
        engine::Time::setFixedDeltaTime(kStep);
        // The quality level is global, so it is set before any skin switch and put back by the
        // destructor; otherwise a test on level 3 would pass its cheap materials on to the next
        // one.
        engine::QualitySettings::setQualityLevel(level);
        for (engine::SkinnedMeshRenderer* r : renderers) skins.renderers.emplace_back(r);
        // Index 0 of each list is the normal look and index 1 the undead one, so the names body0
        // and body1 tell which look was put on.
        for (auto [list, name] : {std::pair{&skins.bodyMats, "body"}, {&skins.clothMats, "cloth"},
                                  {&skins.hairMats, "hair"}, {&skins.eyesMats, "eyes"}})
            *list = {material(std::string(name) + "0"), material(std::string(name) + "1")};
        skins.weaponMats = {material("weapon0")};
        skins.character = NPCCharacter::Duz;
        quality.hasLowerQualityMAts = true;
        // The order is body, hair, cloth, eyes, which differs from the order of the lists above.
        // The lowest-level case expects the first entry on the body renderer and the second on the
        // hair renderer.
        quality.lowerMaterials = {material("lowBody"), material("lowHair"), material("lowCloth"), material("lowEyes")};
        skins.qualityManager = &quality;
    }
    ~Body() { engine::QualitySettings::setQualityLevel(1); }

    // Valid only once a switch has filled the renderer's list, which is why the blocked case
    // returns before using it.
    std::string first(int renderer) const { return renderers[renderer]->sharedMaterials.at(0)->name(); }
};

struct SkinCase {
    const char* name;
    int level;
    bool canChange;
    bool undead;
    // Null means that no material may be put on at all.
    const char* body;
    const char* hair;
};

class NpcSkin : public testing::TestWithParam<SkinCase> {};

TEST_P(NpcSkin, Switches) {
    const SkinCase& c = GetParam();
    Body b(c.level);
    b.skins.canChangeSkin = c.canChange;
    if (c.undead) b.skins.SwitchIntoUndeadSkin();
    else b.skins.SwitchIntoNormalSkin();
    if (c.body == nullptr) {
        // The fixture never gives the renderers materials, so an empty list proves that the
        // blocked switch did nothing.
        EXPECT_TRUE(b.renderers[0]->sharedMaterials.empty());
        return;
    }
    EXPECT_EQ(b.first(0), c.body);
    EXPECT_EQ(b.first(1), c.hair);
    EXPECT_EQ(b.renderers[2]->sharedMaterials.size(), 2u);
}

// Only level 3 swaps in the cheap set; level 2 keeps body0. The block stops the undead switch but
// not the normal one, as the last two cases show with the same level and setting.
INSTANTIATE_TEST_SUITE_P(Cases, NpcSkin,
                         testing::Values(SkinCase{"LowestLevelTakesCheapMaterials", 3, true, false, "lowBody", "lowHair"},
                                         SkinCase{"OtherLevelsKeepTheirOwn", 2, true, false, "body0", "hair0"},
                                         SkinCase{"Undead", 1, true, true, "body1", "hair1"},
                                         SkinCase{"UndeadBlocked", 1, false, true, nullptr, nullptr},
                                         SkinCase{"NormalIgnoresTheBlock", 1, false, false, "body0", "hair0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NpcSkinOrder, ZaziveWearsHerClothesFirst) {
    Body b(1);
    b.skins.character = NPCCharacter::Zazive;
    b.skins.SwitchIntoNormalSkin();
    // For Duz the body material comes first in the list; for Zazive it is the cloth.
    EXPECT_EQ(b.first(0), "cloth0");
}

TEST(NpcSkinFade, BackWithinTheSecondEndsLightFromThePartlyDarkColour) {
    Body b(1);
    b.tw.step();
    b.skins.ToggleWhite(false);
    b.tw.stepSeconds(0.5f);
    // Half of the one-second fade has run. The wide bounds only ask for a colour between white and
    // black, not for an exact curve.
    const engine::Color partly = b.skins.hairMats[0]->getColor("_MainColor");
    EXPECT_LT(partly.r, 0.9f);
    EXPECT_GT(partly.r, 0.1f);
    b.skins.ToggleWhite(true);
    // The way back starts from the colour reached so far, so there is no jump to black first.
    EXPECT_EQ(b.skins.inputColor, partly);
    b.tw.stepSeconds(1.2f);
    // The 1.2 s cover a whole fade, and the interrupted one must not finish in that time and mark
    // the skin dark.
    EXPECT_FALSE(b.skins.hasTurnedDark);
    EXPECT_EQ(b.skins.bodyMats[0]->getColor("_MainColor"), engine::Color::white());
}

TEST(NpcSkinFade, ToBlackEndsDark) {
    Body b(1);
    b.tw.step();
    b.skins.ToggleWhite(false);
    b.tw.stepSeconds(1.2f);
    EXPECT_TRUE(b.skins.hasTurnedDark);
    // The weapon list has a single material and is checked here to show that it fades along with
    // the others.
    EXPECT_EQ(b.skins.weaponMats[0]->getColor("_MainColor"), engine::Color::black());
}

}  // namespace npc_skin_test
