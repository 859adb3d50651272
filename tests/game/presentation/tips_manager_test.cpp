#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/text.hpp"
#include "game/presentation/presentation_types.hpp"
#include "game/presentation/tips_manager.hpp"

using namespace engine;

namespace {

struct TipsManagerTest : ::testing::Test {
    engine::testing::TestWorld tw;
    TipsManager* tips = nullptr;
    Text* text = nullptr;

    void SetUp() override {
        registerPresentationTypes();
        tw.world().holdLifecycle();
        text = &tw.create("TipText").addComponent<Text>();
        tips = &tw.create("Tips").addComponent<TipsManager>();
        tips->TipsText = text;
        tips->TipTime = 1.0f;
        tips->Tips = {"a", "b", "c", "d"};
    }
};

TEST_F(TipsManagerTest, FourTipsCycleWithoutAnImmediateRepeat) {
    Random::initState(7);
    std::string last;
    std::set<std::string> shown;
    for (int change = 0; change < 60; ++change) {
        tips->ChangeTip();
        EXPECT_NE(text->text, last) << "change " << change;
        last = text->text;
        shown.insert(last);
    }
    EXPECT_EQ(shown.size(), 4u);
}

TEST_F(TipsManagerTest, FullRecordShowsTipZeroAndClears) {
    tips->tipsCache = {3, 1, 2, 0};
    EXPECT_EQ(tips->GetTipNumber(), 0);
    EXPECT_TRUE(tips->tipsCache.empty());
}

TEST_F(TipsManagerTest, DrawnRepeatShowsTipZeroAndRecordsNothing) {
    tips->Tips = {"only"};
    tips->tipsCache = {};
    EXPECT_EQ(tips->GetTipNumber(), 0);
    EXPECT_EQ(tips->tipsCache.size(), 1u);
    EXPECT_EQ(tips->GetTipNumber(), 0);
    EXPECT_TRUE(tips->tipsCache.empty());
}

TEST_F(TipsManagerTest, CyclesWithPrefixWhileShownAndStopsWhenHidden) {
    tips->TipPrefix = "Tip";
    tw.world().releaseLifecycle();
    tw.step(1);
    EXPECT_EQ(text->text.rfind("Tip: ", 0), 0u) << text->text;
    text->gameObject().setActive(false);
    tw.step(1);
    EXPECT_FALSE(tips->isCalling("ChangeTip"));
}

TEST_F(TipsManagerTest, EmptyListOrZeroIntervalIsHarmless) {
    tips->Tips.clear();
    tips->TipTime = 0.0f;
    text->text = "unchanged";
    tw.world().releaseLifecycle();
    tw.step(5);
    EXPECT_EQ(text->text, "unchanged");
    EXPECT_EQ(tips->GetTipNumber(), 0);
}

}  // namespace
