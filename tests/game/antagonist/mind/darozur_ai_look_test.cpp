/*
 * Checks how her look and her dodge checks answer to distance, persona and walls. AiLookWorld
 * hands the mind shared materials and textures, and the tests read the results back from those
 * same objects. Changes of persona or distance take effect when the world is stepped, while
 * switching eyes and asking for a dodge act within the call. AiDodgeWorld hangs ray and dodge
 * points on her and blocks them with box colliders.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/physics/box_collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "tests/game/antagonist/mind/characters_fixture.hpp"

using engine::Color;
using engine::Vector3;
using mind_test::CharacterWorld;

namespace {

/// Her at the origin facing +z with her materials and textures, the player `distance` ahead; hostile.
struct AiLookWorld {
    explicit AiLookWorld(float distance = 10.0f) {
        // The bundles hold references and have no default state, so they are made here behind
        // pointers, once the world member exists. No persona is set, as the tests count her
        // starting one as hostile.
        player = std::make_unique<mind_test::PlayerBody>(w.player({0.0f, 0.0f, distance}, 180.0f));
        her = std::make_unique<mind_test::HerBody>(w.her());
        mood = &her->root.addComponent<DarozurMoodController>();
        her->controller.mood = mood;
        her->controller.currentTarget = &player->tag;
        DarozurAI& m = her->mind;
        m.toonShader = {body, cloth};
        m.eyeShader = eyeGlow;
        m.glowSmileMat = smile;
        m.eyeMat = eyes;
        m.nightmareEyeMat = nightmareEyes;
        m.darozurEyeTexture = sweetEyes;
        m.yangireEyeTexture = hostileEyes;
        // Blue differs from both kLit and kUnlit, so a test can tell a smile that was never
        // written from one that was lit or darkened.
        smile->setColor(Color::blue());
    }
    DarozurAI& mind() { return her->mind; }
    float selfLit() const { return body->getFloat("_SelfLitIntensity"); }
    void playerAt(float distance) { player->root.transform().setPosition({0.0f, 0.0f, distance}); }

    CharacterWorld w;
    std::unique_ptr<mind_test::PlayerBody> player;
    std::unique_ptr<mind_test::HerBody> her;
    DarozurMoodController* mood = nullptr;
    std::shared_ptr<engine::Material> body = std::make_shared<engine::Material>("Body");
    std::shared_ptr<engine::Material> cloth = std::make_shared<engine::Material>("Cloth");
    std::shared_ptr<engine::Material> eyeGlow = std::make_shared<engine::Material>("EyeGlow");
    std::shared_ptr<engine::Material> smile = std::make_shared<engine::Material>("Smile");
    std::shared_ptr<engine::Material> eyes = std::make_shared<engine::Material>("Eyes");
    std::shared_ptr<engine::Material> nightmareEyes = std::make_shared<engine::Material>("NightmareEyes");
    std::shared_ptr<engine::Texture> sweetEyes = std::make_shared<engine::Texture>("SweetEyes");
    std::shared_ptr<engine::Texture> hostileEyes = std::make_shared<engine::Texture>("HostileEyes");
};

constexpr Color kLit{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kUnlit{1.0f, 1.0f, 1.0f, 0.0f};

// -- body self-light by distance --

struct LitCase {
    // This also becomes the test's name suffix, so it must be unique and hold only letters, digits
    // and underscores.
    std::string name;
    float distance;
    /// A fraction of maxLit.
    float share;
};

void PrintTo(const LitCase& c, std::ostream* os) { *os << c.name; }

struct SelfLightTest : ::testing::TestWithParam<LitCase> {};

TEST_P(SelfLightTest, BodyLightsUpAsSheComesWithinAFewMetres) {
    const LitCase& c = GetParam();
    for (const bool sweet : {false, true}) {
        AiLookWorld l(c.distance);
        if (sweet) l.mood->nareiState = NareiState::Rovedov;
        l.w.tw.step();
        EXPECT_FLOAT_EQ(l.selfLit(), c.share * l.mind().maxLit) << (sweet ? "sweet" : "hostile");
        EXPECT_FLOAT_EQ(l.cloth->getFloat("_SelfLitIntensity"), c.share * l.mind().maxLit);
    }
}

// The cases fit a straight fall between 3 and 5, with full light nearer and none beyond: at 4 the
// share is (5 - 4) / 2 = 0.5.
const LitCase kLitCases[] = {
    {"AtTwoFull", 2.0f, 1.0f},       {"AtThreeFull", 3.0f, 1.0f}, {"AtFourHalf", 4.0f, 0.5f},
    {"AtFiveNone", 5.0f, 0.0f},      {"AtSixNone", 6.0f, 0.0f},
};

INSTANTIATE_TEST_SUITE_P(DarozurAITest, SelfLightTest, ::testing::ValuesIn(kLitCases),
                         [](const auto& info) { return info.param.name; });

TEST(DarozurAITest, EyesGlowWhenHostileAndGoDarkWhenSweet) {
    AiLookWorld hostile;
    hostile.w.tw.step();
    EXPECT_EQ(hostile.eyeGlow->color(), kLit);
    EXPECT_EQ(hostile.smile->color(), kLit);

    AiLookWorld sweet;
    sweet.mood->nareiState = NareiState::Rovedov;
    sweet.w.tw.step();
    EXPECT_EQ(sweet.eyeGlow->color(), kUnlit);
    EXPECT_EQ(sweet.smile->color(), Color::blue()) << "the smile is left as it was";
}

TEST(DarozurAITest, DimmingShowsTheSweetEyesAndTakesFourSeconds) {
    AiLookWorld l;
    l.mind().forcedEyeLightDim = true;
    // The fade loses a quarter of the alpha each second, so 2 seconds leave about 0.5. The checks
    // at 3.9 and 4.1 seconds then bracket its end, with no need to hit the exact step.
    l.w.tw.stepSeconds(2.0f);
    EXPECT_EQ(l.eyes->getTexture("_MainTex"), l.sweetEyes) << "even while hostile";
    EXPECT_NEAR(l.eyeGlow->color().a, 0.5f, 0.02f);
    l.w.tw.stepSeconds(1.9f);
    EXPECT_TRUE(l.mind().forcedEyeLightDim);
    l.w.tw.stepSeconds(0.2f);
    EXPECT_FALSE(l.mind().forcedEyeLightDim);
    EXPECT_EQ(l.mind().lerpEyeLight, 0.0f);
    EXPECT_EQ(l.eyeGlow->color(), kLit) << "the next step lights her hostile eyes again";
}

TEST(DarozurAITest, ForcedGlowLastsAndFreezesTheSelfLight) {
    AiLookWorld l(4.0f);
    // This step sets the light for distance 4 before the glow freezes it. The 0.05 below is that
    // half share of maxLit; unfrozen, it would be 0 at distance 20.
    l.w.tw.step();
    l.mind().ForceBrightGlow();
    l.mood->nareiState = NareiState::Rovedov;
    l.playerAt(20.0f);
    l.w.tw.stepSeconds(1.0f);
    EXPECT_EQ(l.eyeGlow->color(), kLit);
    EXPECT_FLOAT_EQ(l.selfLit(), 0.05f);
}

TEST(DarozurAITest, EyeTextureFollowsThePersona) {
    AiLookWorld l;
    l.mind().SwitchNareiEye(NareiState::Rovedov);
    EXPECT_EQ(l.eyes->getTexture("_MainTex"), l.sweetEyes);
    l.mind().SwitchNareiEye(NareiState::Yangire);
    EXPECT_EQ(l.eyes->getTexture("_MainTex"), l.hostileEyes);
}

TEST(DarozurAITest, NightmareEyesFadeInAndOutOverASecond) {
    AiLookWorld l;
    l.mind().SwitchNightmareEyes(true);
    l.w.tw.stepSeconds(0.5f);
    EXPECT_NEAR(l.nightmareEyes->color().a, 0.5f, 0.05f);
    l.w.tw.stepSeconds(0.6f);
    EXPECT_EQ(l.nightmareEyes->color(), kLit);

    l.mind().SwitchNightmareEyes(false);
    // No step lies between the call and this check, so the fade out must already have lowered the
    // alpha inside the call.
    EXPECT_LT(l.nightmareEyes->color().a, 1.0f) << "the first pass runs at once";
    l.w.tw.stepSeconds(1.1f);
    EXPECT_EQ(l.nightmareEyes->color(), kUnlit);
}

// -- dodge rays --

struct AiDodgeWorld {
    AiDodgeWorld() {
        DarozurAI& m = her.mind;
        // Slot order matters: the rays are middle, back, left, right, front, while the dodge
        // points have no middle and start at back, so back is 1 in one array and 0 in the other.
        const Vector3 rays[] = {{0, 1, 0}, {0, 1, -1}, {-1, 1, 0}, {1, 1, 0}, {0, 1, 1}};
        for (std::size_t i = 0; i < 5; ++i) m.dodgeRayCast[i] = &w.point("Ray", her.root, rays[i]);
        const Vector3 points[] = {{0, 0, -2}, {-2, 0, 0}, {2, 0, 0}, {0, 0, 2}};
        for (std::size_t i = 0; i < 4; ++i) m.dodgePoints[i] = &w.point("Dodge", her.root, points[i]);
    }
    void wall(const Vector3& centre) {
        engine::GameObject& g = w.tw.create("Wall");
        g.transform().setPosition(centre);
        // The box is 1 wide, so its near face lies 0.5 closer to her than its centre; a height of
        // 2 about y = 1 puts the ray points level with its middle.
        g.addComponent<engine::BoxCollider>().setSize({1.0f, 2.0f, 1.0f});
    }
    CharacterWorld w;
    mind_test::HerBody her = w.her();
};

TEST(DarozurAITest, ABlockedDodgeRayAnswersFalseAndTheBackCheckLooksAhead) {
    AiDodgeWorld d;
    d.wall({-2.0f, 1.0f, 0.0f});  // 1.5 to her left, within the 2.5 ray
    d.wall({0.0f, 1.0f, 2.5f});   // ahead
    EXPECT_FALSE(d.her.mind.CheckIfCanDodgeLeft());
    EXPECT_FALSE(d.her.mind.CheckIfCanDodgeFront());
    EXPECT_FALSE(d.her.mind.CheckLeftToMove());
    EXPECT_TRUE(d.her.mind.CheckRightToMove());
    EXPECT_FALSE(d.her.mind.CheckBackToMove()) << "the back check uses the front ray";

    // A second world keeps the first one's walls out of the way, and nothing stands ahead of her
    // here, so the back check passes as well.
    AiDodgeWorld far;
    far.wall({-3.6f, 1.0f, 0.0f});  // 3.1 to her left: beyond the ray
    EXPECT_TRUE(far.her.mind.CheckLeftToMove());
    EXPECT_TRUE(far.her.mind.CheckBackToMove());
}

// With no ray points set, a check must answer false, so a body that cannot look takes its way as
// blocked.
TEST(DarozurAITest, DodgeChecksWithoutRayPointsAnswerFalse) {
    CharacterWorld w;
    mind_test::HerBody her = w.her();
    EXPECT_FALSE(her.mind.CheckIfCanDodgeBack());
    EXPECT_FALSE(her.mind.CheckLeftToMove());
}

}  // namespace
