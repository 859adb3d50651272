/*
 * Covers the item database in two ways: loading it from JSON, with defaults for absent fields and
 * an error for bad input, and editing it in memory, where each record's ID should equal its
 * position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "game/items/inventory_scriptable.hpp"
#include "game/items/item.hpp"

namespace {

// Collects the IDs stored in the records, in list order, so an ID that no longer matches its
// position shows up.
std::vector<int> ids(const InventoryScriptable& database) {
    std::vector<int> out;
    for (const auto& record : database.ItemDatabase) out.push_back(record->ID);
    return out;
}

TEST(InventoryScriptableTest, LoadsRecordsByTheirFieldNamesWithTheDefaultsOfUneditedOnes) {
    std::string error;
    std::shared_ptr<engine::Asset> asset = InventoryScriptable::load(engine::Json::parse(R"({
        "kind": "InventoryScriptable", "name": "Items",
        "ItemDatabase": [
          {"Title": "Bandage", "itemType": "Heal", "itemToggles": {"isStackable": true, "isUsable": true},
           "itemSettings": {"healAmount": 25}},
          {"Title": "Batteries", "itemType": "ItemPart",
           "combineSettings": [{"combineWithID": 2, "resultCombineID": -1, "combineSwitcherID": -1}]},
          {"Title": "Plain"}]})"),
                                                                     error);
    // The cast gives null both when loading failed and when the asset is of another type, so the
    // assertion below covers both.
    auto database = std::dynamic_pointer_cast<InventoryScriptable>(asset);
    ASSERT_NE(database, nullptr) << error;
    ASSERT_EQ(database->ItemDatabase.size(), 3u);
    const Item bandage(0, *database->ItemDatabase[0]);
    EXPECT_EQ(bandage.itemType, typeEnum::Heal);
    EXPECT_TRUE(bandage.isStackable);
    EXPECT_EQ(bandage.healAmount, 25);
    const Item plain(7, *database->ItemDatabase[2]);
    EXPECT_EQ(plain.ID, 7);  // the runtime id is the position given, not the record's own
    EXPECT_FLOAT_EQ(plain.soundVolume, 1.0f);
    EXPECT_EQ(plain.useSwitcherID, -1);
    EXPECT_EQ(Item(1, *database->ItemDatabase[1]).combineSettings.at(0).combineWithID, 2);
}

TEST(InventoryScriptableTest, AMalformedRecordIsRefusedWithItsPlace) {
    std::string error;
    // The misspelt "Titel" is the point: an unknown field refuses the whole database, and the
    // error names index 1, the second record. Below, an object in place of the list and an unknown
    // top-level key are refused too.
    EXPECT_EQ(InventoryScriptable::load(engine::Json::parse(R"({"ItemDatabase": [{"Title": "A"}, {"Titel": "B"}]})"), error),
              nullptr);
    EXPECT_NE(error.find("ItemDatabase[1]"), std::string::npos) << error;
    EXPECT_EQ(InventoryScriptable::load(engine::Json::parse(R"({"ItemDatabase": {}})"), error), nullptr);
    EXPECT_EQ(InventoryScriptable::load(engine::Json::parse(R"({"Items": []})"), error), nullptr);
}

TEST(InventoryScriptableTest, AuthoringKeepsIdsAsIndicesExceptRemoveAt) {
    InventoryScriptable database;
    std::vector<std::shared_ptr<ItemMapper>> records;
    for (int i = 0; i < 4; ++i) {
        records.push_back(std::make_shared<ItemMapper>());
        database.Add(records.back());
    }
    EXPECT_EQ(ids(database), (std::vector<int>{0, 1, 2, 3}));
    // Remove marks the removed record with -1 and renumbers the rest, so 0, 2, 3 become 0, 1, 2.
    database.Remove(records[1]);
    EXPECT_EQ(records[1]->ID, -1);
    EXPECT_EQ(ids(database), (std::vector<int>{0, 1, 2}));
    database.RemoveAt(0);
    EXPECT_EQ(ids(database), (std::vector<int>{1, 2}));  // stale until reseeded
    // Index 5 lies outside the two remaining records, but the renumbering still runs and turns the
    // stale 1, 2 into 0, 1.
    database.RemoveAtReseed(5);                           // outside the list: nothing removed
    EXPECT_EQ(ids(database), (std::vector<int>{0, 1}));
}

}  // namespace
