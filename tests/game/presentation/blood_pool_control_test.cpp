/*
 * Checks the life of a blood pool driven by BloodPoolControl: it spreads quickly, then fades
 * slowly, and its object is destroyed at the end unless fading is turned off. The control writes
 * its progress into the renderer's material, where the tests read size, depth and fade. Frames
 * last 0.1 s, so minutes of play are covered in a few thousand steps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/testing/test_world.hpp"
#include "game/presentation/blood_pool_control.hpp"
#include "game/presentation/presentation_types.hpp"

using namespace engine;

namespace {

struct BloodPoolControlTest : ::testing::Test {
    engine::testing::TestWorld tw;
    // Becomes null when the pool is destroyed, unlike the two raw pointers below, which must not
    // be used after that.
    Ref<GameObject> pool;
    BloodPoolControl* control = nullptr;
    MeshRenderer* renderer = nullptr;

    void SetUp() override {
        registerPresentationTypes();
        tw.setFrameTime(0.1f);
        auto material = std::make_shared<Material>("BloodPool");
        material->setFloat("_MeshScale", 0.5f);
        material->setFloat("_Depth1", 2.0f);
        material->setFloat("_Depth2", 4.0f);
        material->setFloat("_Fade", 0.0f);
        GameObject& object = tw.create("BloodPool");
        renderer = &object.addComponent<MeshRenderer>();
        renderer->setSharedMaterial(material);
        control = &object.addComponent<BloodPoolControl>();
        control->rend = renderer;
        pool = &object;
    }

    float fade() { return renderer->material()->getFloat("_Fade"); }
};

TEST_F(BloodPoolControlTest, SpreadsForAboutThirtyNineSecondsThenFadesForFourHundred) {
    tw.step();
    EXPECT_FLOAT_EQ(control->depth1, 2.0f);
    float spreadEnded = -1.0f;
    float destroyedAt = -1.0f;
    // Starts at 2 because one step has already run, which makes t the total time. The limit of
    // 5000 frames is 500 s, beyond the expected 39 + 400 = 439 s.
    for (int frame = 2; frame <= 5000 && destroyedAt < 0.0f; ++frame) {
        tw.step();
        const float t = 0.1f * static_cast<float>(frame);
        // Testing spreadEnded first keeps control from being read once the spread is over, and so
        // also after the pool has gone.
        if (spreadEnded < 0.0f && control->spreadRate < 0.1f) spreadEnded = t;
        if (pool.get() == nullptr) destroyedAt = t;
    }
    EXPECT_NEAR(spreadEnded, 39.0f, 0.3f);
    ASSERT_GT(destroyedAt, 0.0f) << "the pool never went away";
    EXPECT_NEAR(destroyedAt - spreadEnded, 400.0f, 1.0f);
}

TEST_F(BloodPoolControlTest, GrowsWithTimeAndTheDepthEffectFadesOut) {
    tw.step();
    tw.stepSeconds(1.0f);
    const float size = renderer->material()->getFloat("_MeshScale");
    // Eleven frames make 1.1 s, and growth of 4 per second gives 0.5 + 4.4 = 4.9.
    EXPECT_NEAR(size, 0.5f + 4.0f * 1.1f, 0.1f);
    EXPECT_EQ(fade(), 0.0f) << "no fade while it spreads fast";
    EXPECT_NEAR(renderer->material()->getFloat("_Depth1"), 2.0f * (1.0f - 0.011f), 1e-3f);
    // At about 0.01 per second, two frames take only 0.002 off 0.021. The exact zero expected
    // below shows that a small remainder is dropped, not counted down.
    control->DepthFXAmount = 0.021f;
    tw.stepSeconds(0.2f);
    EXPECT_EQ(control->DepthFXAmount, 0.0f);
    EXPECT_EQ(renderer->material()->getFloat("_Depth2"), 0.0f);
}

TEST_F(BloodPoolControlTest, PoolThatMustNotFadeStays) {
    control->fadeAndDestory = false;
    tw.step();
    // Runs past the 439 s or so at which a fading pool would be gone.
    tw.stepSeconds(500.0f);
    EXPECT_NE(pool.get(), nullptr);
    EXPECT_EQ(control->spreadRate, 0.0f);
}

}  // namespace
