/*
 * Keeps an ordered list of shared item records in which a record's position is its number. The
 * editing operations change the list and, apart from the bare removal by index, bring the ID
 * fields back in line with it. Loading builds a list from JSON and gives back either a complete
 * database or null with an error text.
 */
#include "game/items/inventory_scriptable.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/json.hpp"
#include "engine/render/asset_lookup.hpp"

void InventoryScriptable::Add(std::shared_ptr<ItemMapper> m) {
    if (!m) return;
    // The size before the push is the new record's index: with three records present it gets ID 3.
    m->ID = static_cast<int>(ItemDatabase.size());
    ItemDatabase.push_back(std::move(m));
}

void InventoryScriptable::Remove(const std::shared_ptr<ItemMapper>& m) {
    auto it = std::find(ItemDatabase.begin(), ItemDatabase.end(), m);
    if (it == ItemDatabase.end()) return;
    ItemDatabase.erase(it);
    m->ID = -1;
    Reseed();
}

// Only ID is written; the numbers inside combineSettings keep their values. A null entry is
// skipped but still takes up an index.
void InventoryScriptable::Reseed() {
    for (std::size_t i = 0; i < ItemDatabase.size(); ++i) {
        if (ItemDatabase[i]) ItemDatabase[i]->ID = static_cast<int>(i);
    }
}

void InventoryScriptable::RemoveAt(int index) {
    if (index < 0 || index >= static_cast<int>(ItemDatabase.size())) return;
    // Later records move down with their old IDs: after RemoveAt(0) on three records, positions 0
    // and 1 hold IDs 1 and 2 until Reseed runs.
    ItemDatabase.erase(ItemDatabase.begin() + index);
}

void InventoryScriptable::RemoveAtReseed(int index) {
    RemoveAt(index);
    Reseed();
}

std::shared_ptr<engine::Asset> InventoryScriptable::load(const engine::Json& document, std::string& error) {
    if (!document.is_object()) {
        error = "an item database must be an object";
        return nullptr;
    }
    const std::string name = document.contains("name") && document["name"].is_string()
                                 ? document["name"].get<std::string>()
                                 : "InventoryScriptable";
    auto database = std::make_shared<InventoryScriptable>(name);
    // Unknown members are refused before any record is read, so a misspelt "ItemDatabase" gives an
    // error and not an empty database.
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (it.key() == "kind" || it.key() == "name" || it.key() == "ItemDatabase") continue;
        error = "an item database has no member \"" + it.key() + "\"";
        return nullptr;
    }
    if (!document.contains("ItemDatabase")) return database;
    const engine::Json& records = document["ItemDatabase"];
    if (!records.is_array()) {
        error = "\"ItemDatabase\" must be an array of item records";
        return nullptr;
    }
    // sprites, clips and templates name other assets; they resolve through the running world's content
    engine::AssetLookupReader references;
    for (std::size_t i = 0; i < records.size(); ++i) {
        ItemMapper record;
        std::string why;
        if (!engine::fieldFromJson(record, records[i], references, why)) {
            error = "ItemDatabase[" + std::to_string(i) + "]: " + why;
            return nullptr;
        }
        // Pushed directly and not through Add, so loading does not number the records.
        database->ItemDatabase.push_back(std::make_shared<ItemMapper>(std::move(record)));
    }
    return database;
}
