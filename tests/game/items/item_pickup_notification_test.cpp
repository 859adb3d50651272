/*
 * Checks how long notification rows last, that they wait on game time and that their text is
 * capitalised. SetUp() starts the level, the hub's message calls make the rows, and
 * ItemsWorld::rows() reads back those still shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "tests/game/items/items_fixture.hpp"

using namespace items_test;
using Strings = std::vector<std::string>;

namespace {

struct ItemPickupNotificationTest : ::testing::Test {
    ItemsWorld w;
    void SetUp() override {
        // With frames of 0.05 s, 1.4 s takes 28 of them.
        w.tw.setFrameTime(0.05f);
        w.start();
    }
    ItemPickupNotification& row(std::size_t i) {
        // at() throws when there is no such row, which fails the test instead of reading past the
        // list.
        return *w.hub.Notifications.at(i)->getComponent<ItemPickupNotification>();
    }
};

TEST_F(ItemPickupNotificationTest, ARowStaysFullyShownFor1Point4SecondsAndIsGoneAfter2) {
    w.hub.AddPickupMessage("Bandage");
    ItemPickupNotification& notice = row(0);
    w.tw.stepSeconds(1.4f);
    EXPECT_EQ(w.rows(), Strings{"PICKED UP BANDAGE"});
    EXPECT_FLOAT_EQ(notice.ItemText->color.a, 1.0f);
    EXPECT_FLOAT_EQ(notice.ItemImage->color.a, 1.0f);

    // 1.7 s in total, between the start of the fade and the removal.
    w.tw.stepSeconds(0.3f);  // fading toward 0.1 meanwhile
    EXPECT_LT(notice.ItemText->color.a, 1.0f);
    EXPECT_GT(notice.ItemText->color.a, 0.1f);

    w.tw.stepSeconds(0.4f);  // 2.1 s
    EXPECT_TRUE(w.rows().empty());
    EXPECT_TRUE(w.named("Row(Clone)") == nullptr);
}

TEST_F(ItemPickupNotificationTest, RowsWaitOnGameTime) {
    w.hub.AddMessage("Locked");
    engine::Time::setTimeScale(0.0f);
    w.tw.stepSeconds(3.0f);
    EXPECT_EQ(w.rows(), Strings{"LOCKED"});
    // Resumes the rows and also restores the scale, which is static and would otherwise reach
    // later tests.
    engine::Time::setTimeScale(1.0f);
    w.tw.stepSeconds(2.1f);
    EXPECT_TRUE(w.rows().empty());
}

TEST_F(ItemPickupNotificationTest, TextsAreInCapitalsBeyondPlainLetters) {
    w.hub.AddPickupMessage("Schlüssel für Raum ß");
    w.hub.AddMessage("ключ от кабинета");
    w.hub.WarningMessage("Ελάχιστη μπαταρία");
    EXPECT_EQ(w.rows(), (Strings{"PICKED UP SCHLÜSSEL FÜR RAUM ß", "КЛЮЧ ОТ КАБИНЕТА", "ΕΛΆΧΙΣΤΗ ΜΠΑΤΑΡΊΑ"}));
}

TEST_F(ItemPickupNotificationTest, AWarningRowKeepsItsIcon) {
    auto icon = std::make_shared<engine::Sprite>("Warning");
    w.hub.WarningSprite = icon;
    w.hub.WarningMessage("Cannot carry more backpacks");
    EXPECT_EQ(row(0).ItemImage->sprite, icon);
}

TEST(UpperCaseTextTest, KeepsBytesThatAreNotUtf8) {
    // The literal is split after \xff because the c would be read as another hex digit.
    EXPECT_EQ(upperCaseText("ab\xff" "c\xc3"), "AB\xff" "C\xc3");
    EXPECT_EQ(upperCaseText("ÿ ı ſ ĳ ž"), "Ÿ I S Ĳ Ž");
}

}  // namespace
