#include <gtest/gtest.h>

#include "engine/testing/test_world.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"

using engine::Vector3;

namespace {

struct BodyFovCase {
    const char* name;
    /// The other tag's position; this one stands at the origin facing +z.
    Vector3 other;
    bool inside;
};

class NPCDetectionTagBodyFovTest : public ::testing::TestWithParam<BodyFovCase> {};

TEST_P(NPCDetectionTagBodyFovTest, IsTheFrontHalfSpace) {
    engine::testing::TestWorld tw;
    NPCDetectionTag& self = tw.create("Self").addComponent<NPCDetectionTag>();
    engine::GameObject& o = tw.create("Other");
    o.transform().setPosition(GetParam().other);
    NPCDetectionTag& other = o.addComponent<NPCDetectionTag>();
    EXPECT_EQ(self.isInNpcBodyFOV(&other), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(, NPCDetectionTagBodyFovTest,
                         ::testing::Values(BodyFovCase{"Ahead", {0, 0, 3}, true},
                                           BodyFovCase{"ExactlyToTheSide", {2, 0, 0}, true},
                                           BodyFovCase{"JustBehindTheSide", {2, 0, -0.05f}, false},
                                           BodyFovCase{"Behind", {0, 0, -3}, false},
                                           BodyFovCase{"SamePosition", {0, 0, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NPCDetectionTagTest, TheBodyFovTurnsWithTheBody) {
    engine::testing::TestWorld tw;
    engine::GameObject& s = tw.create("Self");
    s.transform().setRotation(engine::Quaternion::euler(0.0f, 180.0f, 0.0f));
    NPCDetectionTag& self = s.addComponent<NPCDetectionTag>();
    engine::GameObject& o = tw.create("Other");
    o.transform().setPosition({0, 0, 3});
    NPCDetectionTag& ahead = o.addComponent<NPCDetectionTag>();
    EXPECT_FALSE(self.isInNpcBodyFOV(&ahead));
    EXPECT_FALSE(self.isInNpcBodyFOV(nullptr));
}

}  // namespace
