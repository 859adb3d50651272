// The level's item bookkeeping: the keys, the loose items and the skeleton remains lying where searchers
// can find them, and the forest's item placement.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/scene/prefab.hpp"
#include "game/items/pickable_item.hpp"
#include "game/items/skeleton_body.hpp"
#include "game/world/key_name_tag.hpp"

class HallwayGenerator;
class NPCController;

class ItemsManager : public engine::Behaviour {
public:
    inline static engine::Ref<ItemsManager> instance;

    /// Keys lying where searchers can find them.
    std::vector<engine::Ref<KeyNameTag>> keysInVicinity;
    /// Loose items (each lists itself when first active) and the weapons disarmed characters drop.
    std::vector<engine::Ref<PickableItem>> ItemsInVicinity;
    /// The forest's skeleton remains; each lists itself at its start.
    std::vector<engine::Ref<SkeletonBody>> skeletonRemains;

    std::shared_ptr<engine::Prefab> heartToSpawn;
    /// The two meat templates, one drawn at random per piece.
    std::vector<std::shared_ptr<engine::Prefab>> meatToSpawn;
    /// The foot.
    std::shared_ptr<engine::Prefab> skeletonLegToSpawn;
    std::shared_ptr<engine::Prefab> skeletonArmToSpawn;
    std::shared_ptr<engine::Prefab> skeletonEyeToSpawn;
    std::shared_ptr<engine::Prefab> forestExitKeyToSpawn;

    /// Lists a loose item once and clears its `pickedUp`.
    void AddItemsToItemsInVicinity(engine::Ref<PickableItem> item);
    /// Appends a skeleton remain that characters may take a part from.
    void AddSkeletonRemain(engine::Ref<SkeletonBody> skeletonRemain);
    /// Makes the forest exit key ("exitKey") at the parent's origin and hands it to cont as its pocket key.
    void SpawnForestExitKeyUnderParent(engine::Ref<engine::Transform> parent, engine::Ref<NPCController> cont);
    /// Places the forest's body parts and meat at the tagged spawn points, at most one item per tile.
    void SpawnAllItems(engine::Ref<HallwayGenerator> generator);

    void SpawnArmOnPos(engine::Ref<engine::Transform> pos);
    void SpawnFootOnPos(engine::Ref<engine::Transform> pos);
    void SpawnEyeOnPos(engine::Ref<engine::Transform> pos);
    void SpawnMeatOnPos(engine::Ref<engine::Transform> pos);
    void SpawnHeartOnPos(engine::Ref<engine::Transform> pos);

    /// The objects still active in the hierarchy, in order; empty when none is.
    static std::vector<engine::GameObject*> GetActiveObjects(const std::vector<engine::GameObject*>& objects);

    void onCreate() override { instance = this; }

    static void describe(engine::TypeInfo<ItemsManager>& t);

private:
    /// Makes template under pos's parent with pos's local pose and keeps pos's tile to one item;
    /// null (logged) when the template or the point is missing.
    engine::GameObject* spawnOnPos(const std::shared_ptr<engine::Prefab>& templ, engine::Transform* pos, const char* what);
    /// Places up to count items of one kind at free points tagged tag, one after another.
    void spawnKind(const char* tag, int count, void (ItemsManager::*spawn)(engine::Ref<engine::Transform>));
};
