/*
 * Feeds fixed mouse axes to a sway component on a view model and checks where the model ends up.
 * The fixture places the model, adds the component and runs one frame; the tests then switch the
 * cursor lock state and step on. Input and the lock state are static, so TearDown puts them back
 * for later tests.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/math/vector3.hpp"
#include "engine/testing/test_world.hpp"
#include "game/presentation/delay_effect.hpp"
#include "game/presentation/presentation_types.hpp"

using namespace engine;

namespace {

struct DelayEffectTest : ::testing::Test {
    engine::testing::TestWorld tw;
    GameObject* model = nullptr;
    DelayEffect* sway = nullptr;

    void SetUp() override {
        registerPresentationTypes();
        model = &tw.create("ViewModel");
        model->transform().setLocalPosition(Vector3(0.1f, -0.2f, 0.3f));
        sway = &model->addComponent<DelayEffect>();
        tw.step();
        InputFeed::setAxis("Mouse X", 10.0f);
        InputFeed::setAxis("Mouse Y", -1.0f);
    }
    void TearDown() override {
        InputFeed::releaseAll();
        Input::setLockState(CursorLockMode::None);
    }
};

TEST_F(DelayEffectTest, FreeCursorLeavesTheViewModelAtRest) {
    EXPECT_TRUE(sway->isEnabled);
    Input::setLockState(CursorLockMode::None);
    tw.step(30);
    EXPECT_EQ(model->transform().localPosition(), Vector3(0.1f, -0.2f, 0.3f));
}

TEST_F(DelayEffectTest, CapturedCursorSwaysAgainstTheLookWithinTheLimit) {
    Input::setLockState(CursorLockMode::Locked);
    tw.step(600);
    const Vector3 p = model->transform().localPosition();
    // The offset opposes the look: x goes from 0.1 to 0.07, while y gets -1 x 0.02 reversed,
    // inside the limit, and ends at -0.18.
    EXPECT_NEAR(p.x, 0.1f - 0.03f, 1e-4f) << "10 x 0.02 is clamped to 0.03";
    EXPECT_NEAR(p.y, -0.2f + 0.02f, 1e-4f);
    EXPECT_FLOAT_EQ(p.z, 0.3f);

    sway->isEnabled = false;
    Input::setLockState(CursorLockMode::Confined);
    // A zero axis would draw a running effect back to rest, so an unchanged position shows that it
    // is held.
    InputFeed::setAxis("Mouse X", 0.0f);
    tw.step(30);
    EXPECT_EQ(model->transform().localPosition(), p) << "held still while the player examines";
}

}  // namespace
