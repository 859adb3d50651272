/*
 * Registers the fields of the authored and runtime item records by name and converts the first
 * kind into the second. An authored record groups its values in nested structs; the runtime record
 * holds the same values flat, under an ID supplied by the caller. The two helpers at the end let
 * code that works with plain Item values read and write records held through shared pointers.
 */
#include "game/items/item.hpp"

#include "engine/core/field_codecs.hpp"

// The names given here are the keys an item database document uses for the toggles, so changing a
// string changes the content format. Case counts: the combine toggles and UseItemSwitcher begin
// with a capital, unlike their counterparts in Item.
void ItemMapper::Booleans::describe(engine::TypeInfo<Booleans>& t) {
    t.field("isStackable", &Booleans::isStackable);
    t.field("isUsable", &Booleans::isUsable);
    t.field("isCombinable", &Booleans::isCombinable);
    t.field("isDroppable", &Booleans::isDroppable);
    t.field("CombineGetItem", &Booleans::CombineGetItem);
    t.field("CombineNoRemove", &Booleans::CombineNoRemove);
    t.field("CombineGetSwItem", &Booleans::CombineGetSwItem);
    t.field("UseItemSwitcher", &Booleans::UseItemSwitcher);
}

void ItemMapper::Sounds::describe(engine::TypeInfo<Sounds>& t) {
    t.field("useSound", &Sounds::useSound);
    t.field("combineSound", &Sounds::combineSound);
    t.field("soundVolume", &Sounds::soundVolume);
}

void ItemMapper::Settings::describe(engine::TypeInfo<Settings>& t) {
    t.field("maxItemCount", &Settings::maxItemCount);
    t.field("useSwitcherID", &Settings::useSwitcherID);
    t.field("healAmount", &Settings::healAmount);
}

// Item numbers here are positions in the database list, so reordering the list changes which items
// a rule refers to.
void ItemMapper::CombineSettings::describe(engine::TypeInfo<CombineSettings>& t) {
    t.field("combineWithID", &CombineSettings::combineWithID);
    t.field("resultCombineID", &CombineSettings::resultCombineID);
    t.field("combineSwitcherID", &CombineSettings::combineSwitcherID);
}

// Nested structs are registered as single fields, each read through its own describe; a document
// therefore writes isUsable inside itemToggles, not beside Title.
void ItemMapper::describe(engine::TypeInfo<ItemMapper>& t) {
    t.field("Title", &ItemMapper::Title);
    t.field("ID", &ItemMapper::ID);
    t.field("Description", &ItemMapper::Description);
    t.field("itemType", &ItemMapper::itemType);
    t.field("itemSprite", &ItemMapper::itemSprite);
    t.field("dropObject", &ItemMapper::dropObject);
    t.field("packDropObject", &ItemMapper::packDropObject);
    t.field("itemToggles", &ItemMapper::itemToggles);
    t.field("itemSounds", &ItemMapper::itemSounds);
    t.field("itemSettings", &ItemMapper::itemSettings);
    t.field("combineSettings", &ItemMapper::combineSettings);
}

// The caller's number wins over the mapper's: itemId 3 with a mapper whose ID is 7 gives ID 3.
// Sprites, prefabs and clips are copied as shared pointers, so both records refer to the same
// assets, while texts, numbers and the rule list become separate copies. A field added to
// ItemMapper reaches the game only if it is also copied here.
Item::Item(int itemId, const ItemMapper& mapper)
    : ID(itemId),
      Title(mapper.Title),
      Description(mapper.Description),
      itemType(mapper.itemType),
      itemSprite(mapper.itemSprite),
      dropObject(mapper.dropObject),
      packDropObject(mapper.packDropObject),
      isStackable(mapper.itemToggles.isStackable),
      isUsable(mapper.itemToggles.isUsable),
      isCombinable(mapper.itemToggles.isCombinable),
      isDroppable(mapper.itemToggles.isDroppable),
      combineGetItem(mapper.itemToggles.CombineGetItem),
      combineNoRemove(mapper.itemToggles.CombineNoRemove),
      combineGetSwItem(mapper.itemToggles.CombineGetSwItem),
      useItemSwitcher(mapper.itemToggles.UseItemSwitcher),
      useSound(mapper.itemSounds.useSound),
      combineSound(mapper.itemSounds.combineSound),
      soundVolume(mapper.itemSounds.soundVolume),
      maxItemCount(mapper.itemSettings.maxItemCount),
      useSwitcherID(mapper.itemSettings.useSwitcherID),
      healAmount(mapper.itemSettings.healAmount),
      // the database asset is never edited while the game runs, so a copy reads as the same rules
      combineSettings(mapper.combineSettings) {}

// The names follow the flat layout of Item, so they do not match the nested authored keys.
void Item::describe(engine::TypeInfo<Item>& t) {
    t.field("ID", &Item::ID);
    t.field("Title", &Item::Title);
    t.field("Description", &Item::Description);
    t.field("itemType", &Item::itemType);
    t.field("itemSprite", &Item::itemSprite);
    t.field("dropObject", &Item::dropObject);
    t.field("packDropObject", &Item::packDropObject);
    t.field("isStackable", &Item::isStackable);
    t.field("isUsable", &Item::isUsable);
    t.field("isCombinable", &Item::isCombinable);
    t.field("isDroppable", &Item::isDroppable);
    t.field("combineGetItem", &Item::combineGetItem);
    t.field("combineNoRemove", &Item::combineNoRemove);
    t.field("combineGetSwItem", &Item::combineGetSwItem);
    t.field("useItemSwitcher", &Item::useItemSwitcher);
    t.field("useSound", &Item::useSound);
    t.field("combineSound", &Item::combineSound);
    t.field("soundVolume", &Item::soundVolume);
    t.field("maxItemCount", &Item::maxItemCount);
    t.field("useSwitcherID", &Item::useSwitcherID);
    t.field("healAmount", &Item::healAmount);
    t.field("combineSettings", &Item::combineSettings);
}

// Changes to the returned value do not reach the shared record; assignItems is the way to write
// back.
Item itemValue(const std::shared_ptr<Item>& record) { return record ? *record : Item(); }

void assignItems(std::vector<std::shared_ptr<Item>>& records, const std::vector<Item>& values) {
    // Growing adds null pointers, which the loop fills. Shrinking releases only this list's hold
    // on the tail, so a record still held elsewhere lives on.
    records.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Assigning through the pointer keeps the same object: with three records and five values,
        // the first three are overwritten where they are and two new ones are made. Replacing the
        // pointers would leave other holders with the old contents.
        if (records[i]) *records[i] = values[i];
        else records[i] = std::make_shared<Item>(values[i]);
    }
}
