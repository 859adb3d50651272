/*
 * Checks blend shape weights on a skinned renderer, reached either by position in the blendShapes
 * list or by name. Both routes lead to the same stored weight. A shape that does not exist gives a
 * warning, reads as 0 and changes nothing.
 */
#include "engine/render/skinned_mesh_renderer.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/render/render_types.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

struct SkinnedMeshRendererTest : ::testing::Test {
    engine::testing::TestWorld tw;
    SkinnedMeshRenderer* head = nullptr;

    void SetUp() override {
        registerRenderTypes();
        head = &tw.create("Head").addComponent<SkinnedMeshRenderer>();
        // List order sets the indices 0, 1 and 2. "Smile" starts at 25 so that setting it to 0 is
        // a change a test can see.
        head->blendShapes = {{"Blink_L", 0.0f}, {"Blink_R", 0.0f}, {"Smile", 25.0f}};
    }
};

}  // namespace

TEST_F(SkinnedMeshRendererTest, BlendShapeWeightsAreReachedByIndexAndByName) {
    EXPECT_EQ(head->blendShapeCount(), 3);
    EXPECT_EQ(head->getBlendShapeIndex("Blink_R"), 1);
    // Looking up an unknown name gives -1 without a warning, unlike reading or setting its weight.
    EXPECT_EQ(head->getBlendShapeIndex("Frown"), -1);
    head->setBlendShapeWeight(1, 100.0f);
    EXPECT_FLOAT_EQ(head->getBlendShapeWeight("Blink_R"), 100.0f);
    head->setBlendShapeWeight("Smile", 0.0f);
    EXPECT_FLOAT_EQ(head->getBlendShapeWeight(2), 0.0f);
    EXPECT_EQ(tw.logCount(LogLevel::Warning), 0);
}

TEST_F(SkinnedMeshRendererTest, AShapeThatIsNotThereIsAWarningAndChangesNothing) {
    head->setBlendShapeWeight(3, 50.0f);
    head->setBlendShapeWeight(-1, 50.0f);
    head->setBlendShapeWeight("Frown", 50.0f);
    EXPECT_FLOAT_EQ(head->getBlendShapeWeight(7), 0.0f);
    EXPECT_FLOAT_EQ(head->getBlendShapeWeight("Frown"), 0.0f);
    // Three refused writes and two reads of absent shapes make five warnings.
    EXPECT_EQ(tw.logCount(LogLevel::Warning), 5) << tw.logText();
    EXPECT_TRUE(tw.logContains("Blend shape index 3 is out of range on 'Head' (3 shapes)"));
    EXPECT_TRUE(tw.logContains("No blend shape 'Frown' on 'Head'"));
    // No shape starts at 50, so finding that weight would mean a refused write had landed
    // somewhere.
    for (const BlendShape& s : head->blendShapes) EXPECT_NE(s.weight, 50.0f) << s.name;
}
