#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/testing/test_world.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"

using engine::Vector3;

namespace {

struct LookCase {
    const char* name;
    /// Where she stands, in degrees off the target's facing (+z), 2 m from it.
    float degreesOff;
    bool lookedAt;
};

class DarozurAIPlayerLookingAtTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(DarozurAIPlayerLookingAtTest, HoldsStrictlyInsideFiftyFiveDegreesOfTheTargetsFacing) {
    engine::testing::TestWorld tw;
    NPCDetectionTag& target = tw.create("Player").addComponent<NPCDetectionTag>();
    engine::GameObject& her = tw.create("Narei");
    const float r = GetParam().degreesOff * std::numbers::pi_v<float> / 180.0f;
    her.transform().setPosition({2.0f * std::sin(r), 0.0f, 2.0f * std::cos(r)});
    DarozurController& body = her.addComponent<DarozurController>();
    DarozurAI& brain = her.addComponent<DarozurAI>();
    body.currentTarget = &target;
    EXPECT_EQ(brain.playerLookingAt(), GetParam().lookedAt);
}

INSTANTIATE_TEST_SUITE_P(, DarozurAIPlayerLookingAtTest,
                         ::testing::Values(LookCase{"StraightAhead", 0.0f, true}, LookCase{"JustInside", 54.5f, true},
                                           LookCase{"JustOutside", 55.5f, false}, LookCase{"Behind", 180.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DarozurAITest, WithoutATargetNobodyLooksAtHer) {
    engine::testing::TestWorld tw;
    engine::GameObject& her = tw.create("Narei");
    her.transform().setPosition({0, 0, 2});
    her.addComponent<DarozurController>();
    EXPECT_FALSE(her.addComponent<DarozurAI>().playerLookingAt());
}

}  // namespace
