/*
 * Checks how the tip display picks its next tip and keeps a record of those already shown in
 * tipsCache. Most tests leave the lifecycle held and call ChangeTip or GetTipNumber themselves, so
 * no timed change gets in between; the last two release it and let frames run. Draws are made
 * repeatable by seeding the shared random generator.
 */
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
        // SetUp doesn't release the lifecycle; a test that wants the component to run by itself
        // does so after changing the fields.
        tw.world().holdLifecycle();
        text = &tw.create("TipText").addComponent<Text>();
        tips = &tw.create("Tips").addComponent<TipsManager>();
        tips->TipsText = text;
        tips->TipTime = 1.0f;
        tips->Tips = {"a", "b", "c", "d"};
    }
};

TEST_F(TipsManagerTest, TheRecordHoldsEachTipOnceAndEveryTipComesUp) {
    Random::initState(7);
    std::set<std::string> shown;
    for (int change = 0; change < 60; ++change) {
        tips->ChangeTip();
        shown.insert(text->text);
        // A set drops duplicates, so equal sizes mean that the record holds no tip twice.
        const std::set<int> distinct(tips->tipsCache.begin(), tips->tipsCache.end());
        EXPECT_EQ(distinct.size(), tips->tipsCache.size()) << "change " << change;
        EXPECT_LE(tips->tipsCache.size(), 4u) << "change " << change;
    }
    EXPECT_EQ(shown, (std::set<std::string>{"a", "b", "c", "d"}));
}

TEST_F(TipsManagerTest, FullRecordShowsTipZeroAndClears) {
    // All four indices are present, in mixed order, so what counts is that the record is full, not
    // how it is sorted.
    tips->tipsCache = {3, 1, 2, 0};
    EXPECT_EQ(tips->GetTipNumber(), 0);
    EXPECT_TRUE(tips->tipsCache.empty());
}

/// A seed whose first draw among the four tips is not tip 0, and that draw.
std::pair<unsigned, int> seedDrawingANonZeroTip() {
    for (unsigned seed = 1;; ++seed) {
        Random::initState(seed);
        // The range has to match the fixture's four tips, or the draw made in GetTipNumber from
        // the same seed would differ from the one returned here.
        const int r = Random::range(0, 4);
        if (r != 0) return {seed, r};
    }
}

TEST_F(TipsManagerTest, DrawnRepeatShowsTipZeroAndRecordsNothing) {
    const auto [seed, drawn] = seedDrawingANonZeroTip();
    // Seeding again rewinds the generator, so GetTipNumber draws the very number that is already
    // in the record.
    Random::initState(seed);
    tips->tipsCache = {drawn};
    EXPECT_EQ(tips->GetTipNumber(), 0);
    EXPECT_EQ(tips->tipsCache, std::vector<int>{drawn});
}

// Tip 0 is put on screen first, then a repeat is drawn: the text stays "a" instead of moving to
// another tip, and the record is left as it was.
TEST_F(TipsManagerTest, ADrawnRepeatShowsTipZeroEvenWhenItIsOnScreen) {
    tips->tipsCache = {0, 1, 2, 3};
    tips->ChangeTip();  // the full record clears and shows tip 0
    ASSERT_EQ(text->text, "a");
    const auto [seed, drawn] = seedDrawingANonZeroTip();
    Random::initState(seed);
    tips->tipsCache = {drawn};
    tips->ChangeTip();
    EXPECT_EQ(text->text, "a");
    EXPECT_EQ(tips->tipsCache, std::vector<int>{drawn});
}

TEST_F(TipsManagerTest, CyclesWithPrefixWhileShownAndStopsWhenHidden) {
    tips->TipPrefix = "Tip";
    tw.world().releaseLifecycle();
    tw.step(1);
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // "Tip: "; the colon and space are added to TipPrefix.
    EXPECT_EQ(text->text.rfind("Tip: ", 0), 0u) << text->text;
    // Hiding the text object, not the Tips object, is what must end the repeating call.
    text->gameObject().setActive(false);
    tw.step(1);
    EXPECT_FALSE(tips->isCalling("ChangeTip"));
}

// With no tips there is nothing to draw from: the text is left alone and the number falls back to
// 0.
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
