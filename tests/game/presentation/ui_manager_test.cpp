/*
 * Drives the UIManager model viewer through its arrow methods and lets a Spinner turn for single
 * frames. An arrow call changes the view state, the label text and the yaw of the model together,
 * with no frame needed in between.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/text.hpp"
#include "game/presentation/presentation_types.hpp"
#include "game/presentation/spinner.hpp"
#include "game/presentation/ui_manager.hpp"

using namespace engine;

namespace {

TEST(UIManagerTest, FourLeftArrowsReturnToTheFrontAndRightArrowGoesTheOtherWay) {
    registerPresentationTypes();
    engine::testing::TestWorld tw;
    UIManager& viewer = tw.create("Viewer").addComponent<UIManager>();
    GameObject& model = tw.create("Model");
    Text& label = tw.create("Label").addComponent<Text>();
    viewer.character = &model.transform();
    viewer.viewStatusText = &label;
    tw.step(1);
    viewer.LeftArrow();
    EXPECT_EQ(viewer.currentState, UIManager::ViewState::rightView);
    EXPECT_EQ(label.text, "Right View");
    // The yaw belongs to the view and is no running sum of quarter turns: the right view sits at
    // 60 degrees and the left view at 260, which are 200 apart.
    EXPECT_NEAR(model.transform().eulerAngles().y, 60.0f, 1e-3f);
    for (int i = 0; i < 3; ++i) viewer.LeftArrow();
    EXPECT_EQ(viewer.currentState, UIManager::ViewState::frontView);
    EXPECT_EQ(label.text, "Front View");
    viewer.RightArrow();
    EXPECT_EQ(viewer.currentState, UIManager::ViewState::LeftView);
    EXPECT_NEAR(model.transform().eulerAngles().y, 260.0f, 1e-3f);
}

TEST(SpinnerTest, TurnsClockwiseOnlyWhileSpinning) {
    registerPresentationTypes();
    engine::testing::TestWorld tw;
    tw.setFrameTime(0.25f);
    Spinner& spinner = tw.create("Spinner").addComponent<Spinner>();
    spinner.RotateSpeed = 90.0f;
    tw.step(1);
    // One frame turns 90 * 0.25 = 22.5 degrees. Clockwise is negative z, and Euler angles read
    // back within 0 to 360, hence 360 - 22.5 = 337.5.
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 337.5f, 1e-3f);
    spinner.isSpinning = false;
    tw.step(1);
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 337.5f, 1e-3f);
}

}  // namespace
