/*
 * Keeps the level's shared lists of loose items and skeleton remains, makes the exit key for a
 * character's pocket, and filters object lists down to the active ones. Callers hand in
 * references; null ones are turned away before anything is changed.
 */
#include "game/levels/items_manager.hpp"

#include <algorithm>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/characters/npc_controller.hpp"

void ItemsManager::AddItemsToItemsInVicinity(engine::Ref<PickableItem> item) {
    PickableItem* listed = item.get();
    if (listed == nullptr) return;
    // This return comes before the flag is cleared, so adding an item that is already listed
    // leaves its pickedUp as it was.
    if (std::find(ItemsInVicinity.begin(), ItemsInVicinity.end(), item) != ItemsInVicinity.end()) return;
    listed->pickedUp = false;
    ItemsInVicinity.push_back(item);
}

void ItemsManager::AddSkeletonRemain(engine::Ref<SkeletonBody> skeletonRemain) {
    // Unlike loose items, remains are not checked for duplicates, so a caller adds each one once.
    if (skeletonRemain.get() != nullptr) skeletonRemains.push_back(skeletonRemain);
}

void ItemsManager::SpawnForestExitKeyUnderParent(engine::Ref<engine::Transform> parent, engine::Ref<NPCController> cont) {
    engine::Transform* pocket = parent.get();
    NPCController* owner = cont.get();
    engine::GameObject* original = forestExitKeyToSpawn ? forestExitKeyToSpawn->root() : nullptr;
    // All three are checked before anything is made, so a failed call leaves neither a stray key
    // in the world nor a changed owner.
    if (pocket == nullptr || owner == nullptr || original == nullptr) {
        engine::log::warning("SpawnForestExitKeyUnderParent: no pocket, owner or exit key template, no key made");
        return;
    }
    engine::GameObject& key = gameObject().world().instantiate(*original, pocket);
    // The key is already a child of the pocket, so these local values replace the template's own
    // pose and put the key exactly on the pocket.
    key.transform().setLocalPosition(engine::Vector3::zero());
    key.transform().setLocalRotation(engine::Quaternion::identity());
    key.transform().setLocalScale(engine::Vector3::one());
    key.setName("exitKey");
    owner->keySpawnInPocket = &key;
}

// Null entries are dropped as well, so a caller may dereference every pointer in the result.
std::vector<engine::GameObject*> ItemsManager::GetActiveObjects(const std::vector<engine::GameObject*>& objects) {
    std::vector<engine::GameObject*> active;
    for (engine::GameObject* object : objects)
        if (object != nullptr && object->activeInHierarchy()) active.push_back(object);
    return active;
}

void ItemsManager::describe(engine::TypeInfo<ItemsManager>& t) {
    t.field("keysInVicinity", &ItemsManager::keysInVicinity);
    t.field("ItemsInVicinity", &ItemsManager::ItemsInVicinity);
    t.field("skeletonRemains", &ItemsManager::skeletonRemains);
    t.field("heartToSpawn", &ItemsManager::heartToSpawn);
    t.field("meatToSpawn", &ItemsManager::meatToSpawn);
    t.field("skeletonLegToSpawn", &ItemsManager::skeletonLegToSpawn);
    t.field("skeletonArmToSpawn", &ItemsManager::skeletonArmToSpawn);
    t.field("skeletonEyeToSpawn", &ItemsManager::skeletonEyeToSpawn);
    t.field("forestExitKeyToSpawn", &ItemsManager::forestExitKeyToSpawn);
    t.method("AddItemsToItemsInVicinity", &ItemsManager::AddItemsToItemsInVicinity);
    t.method("AddSkeletonRemain", &ItemsManager::AddSkeletonRemain);
    t.method("SpawnForestExitKeyUnderParent", &ItemsManager::SpawnForestExitKeyUnderParent);
    t.method("SpawnAllItems", &ItemsManager::SpawnAllItems);
}
