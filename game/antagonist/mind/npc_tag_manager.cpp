#include "game/antagonist/mind/npc_tag_manager.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"

namespace {

/// Every active component of the type in the loaded scenes, in the order the scene search gives them.
template <class T>
std::vector<engine::Ref<T>> present() {
    std::vector<engine::Ref<T>> out;
    for (T* c : engine::GameObject::findObjectsOfType<T>()) out.emplace_back(c);
    return out;
}

}  // namespace

void NPCTagManager::onCreate() {
    instance = this;
    collect();
}

// Fresh lists each time: a caller that kept the old one keeps the old contents.
void NPCTagManager::collect() {
    listOfNPCActive = present<NPCAI>();
    listOfDarozur = present<DarozurAI>();
    npcTags = present<NPCDetectionTag>();
}

void NPCTagManager::RefreshNPCDetectionTags() {
    collect();
    // Refreshing an NPC may run its code; walk a copy so the registry's own list stays as collected.
    const std::vector<engine::Ref<NPCAI>> brains = listOfNPCActive;
    for (const engine::Ref<NPCAI>& ref : brains) {
        const NPCAI* brain = ref.get();
        if (brain == nullptr) continue;
        if (NPCController* controller = brain->gameObject().getComponent<NPCController>())
            controller->RefreshNPCDetectionData(!ignorePlayer);
    }
}

void NPCTagManager::describe(engine::TypeInfo<NPCTagManager>& t) {
    t.field("listOfNPCActive", &NPCTagManager::listOfNPCActive);
    t.field("listOfDarozur", &NPCTagManager::listOfDarozur);
    t.field("npcTags", &NPCTagManager::npcTags);
    t.field("ignorePlayer", &NPCTagManager::ignorePlayer);
    t.method("RefreshNPCDetectionTags", &NPCTagManager::RefreshNPCDetectionTags);
    t.method("GetListOfNPCDetectionTags", &NPCTagManager::GetListOfNPCDetectionTags);
}
