// The item registry: loose items listed once, and the forest's item placement over small tiles of our own.
#include "game/levels/items_manager.hpp"

#include <gtest/gtest.h>

#include "engine/testing/test_world.hpp"

namespace {

TEST(ItemsManagerTest, AnItemListedTwiceStaysOnceAndIsResetOnlyTheFirstTime) {
    engine::testing::TestWorld tw;
    ItemsManager& items = tw.create("Items").addComponent<ItemsManager>();
    PickableItem& meat = tw.create("Meat").addComponent<PickableItem>();
    meat.pickedUp = true;
    items.AddItemsToItemsInVicinity(&meat);
    EXPECT_FALSE(meat.pickedUp);
    meat.pickedUp = true;
    items.AddItemsToItemsInVicinity(&meat);
    EXPECT_TRUE(meat.pickedUp) << "a listed item is left as it is";
    EXPECT_EQ(items.ItemsInVicinity.size(), 1u);
}

}  // namespace
