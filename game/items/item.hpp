// One runtime record of the item database; its ID is its index in the database.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/items/item_mapper.hpp"

/// Built by the inventory, one per database entry, and shared: the inventory's ItemsData owns the
/// records, ItemsCache and each slot's InventoryItemData refer to the very same one, so a change to
/// a record is seen everywhere.
struct Item {
    /// A record of no database entry (what a slot without an item shows): ID -1.
    Item() = default;
    /// ID = itemId (the mapper's own ID is not read); every other value copied from the mapper.
    Item(int itemId, const ItemMapper& mapper);

    int ID = -1;
    std::string Title;
    std::string Description;
    typeEnum itemType = typeEnum::Normal;
    std::shared_ptr<engine::Sprite> itemSprite;
    std::shared_ptr<engine::Prefab> dropObject;
    std::shared_ptr<engine::Prefab> packDropObject;
    bool isStackable = false;
    bool isUsable = false;
    bool isCombinable = false;
    bool isDroppable = false;
    bool combineGetItem = false;
    bool combineNoRemove = false;
    bool combineGetSwItem = false;
    bool useItemSwitcher = false;
    std::shared_ptr<engine::AudioClip> useSound;
    std::shared_ptr<engine::AudioClip> combineSound;
    float soundVolume = 1.0f;
    int maxItemCount = 0;
    int useSwitcherID = -1;
    int healAmount = 0;
    std::vector<ItemMapper::CombineSettings> combineSettings;

    static void describe(engine::TypeInfo<Item>& t);
};

/// A shared record seen through a type table: a copy of it, or an empty record (ID -1) for none.
Item itemValue(const std::shared_ptr<Item>& record);
/// Writes values into shared records in place, so every holder of a record sees the change; a longer
/// list adds records, a shorter one drops the tail.
void assignItems(std::vector<std::shared_ptr<Item>>& records, const std::vector<Item>& values);
