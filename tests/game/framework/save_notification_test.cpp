/*
 * Runs a SaveNotification on a clock of 0.05 s frames and checks the image's alpha and the
 * notice's active flag at chosen moments. The fixture wires a notice, its image and a child text
 * to the widget; each test then asks for a notification and steps through the fade-in, the hold
 * and the fade-out.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/framework/framework_types.hpp"
#include "game/framework/save_notification.hpp"

using namespace engine;

namespace {

struct SaveNotificationTest : ::testing::Test {
    engine::testing::TestWorld tw{0.05f};
    SaveNotification* widget = nullptr;
    GameObject* notice = nullptr;
    Image* image = nullptr;

    SaveNotificationTest() {
        registerFrameworkTypes();
        // The lifecycle is held until the widget has all its references. The step after the
        // release gives it a first frame, after which the notice is expected to be hidden.
        tw.world().holdLifecycle();
        widget = &tw.create("SaveWidget").addComponent<SaveNotification>();
        notice = &tw.create("Notice");
        image = &notice->addComponent<Image>();
        image->color.a = 0.0f;
        GameObject& label = tw.create("Label");
        label.transform().setParent(&notice->transform());
        widget->saveNotification = notice;
        widget->s_image = image;
        widget->s_text = &label.addComponent<Text>();
        tw.world().releaseLifecycle();
        tw.step();
    }
};

TEST_F(SaveNotificationTest, FadesInHoldsAndFadesOutBeforeHiding) {
    EXPECT_FALSE(notice->activeSelf());
    widget->ShowSaveNotification(1.0f);
    EXPECT_TRUE(notice->activeSelf());
    tw.stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    tw.stepSeconds(1.2f);  // into the fade-out
    EXPECT_TRUE(notice->activeSelf()) << "the fade-out is seen";
    EXPECT_LT(image->color.a, 1.0f);
    EXPECT_GT(image->color.a, SaveNotification::kFadedAlpha);
    // This makes 2.4 s since the request, past the fade-in, the one-second hold and the fade-out.
    tw.stepSeconds(0.6f);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_TRUE(widget->isFaded);
    EXPECT_NEAR(widget->s_text->color.a, SaveNotification::kFadedAlpha, 1e-4f);
}

TEST_F(SaveNotificationTest, ShowsAgainEachTimeItIsAsked) {
    widget->ShowSaveNotification(0.2f);
    tw.stepSeconds(2.0f);
    ASSERT_TRUE(widget->isFaded);
    ASSERT_FALSE(notice->activeSelf());

    widget->ShowSaveNotification(0.2f);
    EXPECT_TRUE(notice->activeSelf());
    tw.stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
}

TEST_F(SaveNotificationTest, ARequestDuringTheFadeOutStartsItOver) {
    widget->ShowSaveNotification(0.1f);
    tw.stepSeconds(0.8f);  // fading out
    widget->ShowSaveNotification(1.0f);
    // Without a restart the first fade-out would be over by now and the notice hidden.
    tw.stepSeconds(1.0f);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
}

}  // namespace
