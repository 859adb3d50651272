// The item database asset (kind "InventoryScriptable"): the list of item records the inventory builds on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"
#include "game/items/item_mapper.hpp"

/// Content file: {"kind": "InventoryScriptable", "name": "...", "ItemDatabase": [{"Title": ..., ...}, ...]},
/// each record by the ItemMapper field names (nested records as objects, assets as {"asset": ...},
/// world templates as {"prefab": "prefabs/..."}). Records are held by reference, as the authoring
/// operations hand them around; the game itself only reads ItemDatabase.
class InventoryScriptable : public engine::Asset {
public:
    using engine::Asset::Asset;

    std::vector<std::shared_ptr<ItemMapper>> ItemDatabase;

    /// Appends the record and sets its ID to its index.
    void Add(std::shared_ptr<ItemMapper> m);
    /// Removes the record, sets its ID to -1, then renumbers the rest.
    void Remove(const std::shared_ptr<ItemMapper>& m);
    /// Sets every record's ID to its index.
    void Reseed();
    /// Removes the record at the index without renumbering; nothing for an index outside the list.
    void RemoveAt(int index);
    /// Removes the record at the index, then renumbers.
    void RemoveAtReseed(int index);

    /// Loader of kind "InventoryScriptable"; null with an error for a malformed document (an unknown
    /// member or field, a value of the wrong kind, a reference that does not resolve).
    static std::shared_ptr<engine::Asset> load(const engine::Json& document, std::string& error);
};
