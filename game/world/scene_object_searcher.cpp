/*
 * Gathers the objects below this one that carry a given tag and hands them to a room as its
 * objects to hide. The search runs at creation and can be repeated by name, but only creation
 * passes the result to the room.
 */
#include "game/world/scene_object_searcher.hpp"

#include "engine/core/field_codecs.hpp"
#include "game/world/ai_room.hpp"

void SceneObjectSearcher::onCreate() {
    if (searchTag.empty()) return;
    FindObjectwithTag(searchTag);
    // Replaces the room's list, even when no match was found.
    if (AIRoom* target = room.get()) target->objectsToHide = actors;
}

void SceneObjectSearcher::FindObjectwithTag(std::string tag) {
    // Cleared so that a repeated search does not add duplicates.
    actors.clear();
    GetChildObject(engine::Ref<engine::Transform>(&transform()), tag);
}

void SceneObjectSearcher::GetChildObject(engine::Ref<engine::Transform> parent, const std::string& tag) {
    const engine::Transform* node = parent.get();
    if (node == nullptr) return;
    // Depth first, each child before its own children; the starting object itself is not tested. A
    // tagged child's descendants are searched too.
    for (engine::Transform* child : node->children()) {
        if (child->gameObject().tag() == tag) actors.push_back(engine::Ref<engine::GameObject>(&child->gameObject()));
        if (child->childCount() > 0) GetChildObject(engine::Ref<engine::Transform>(child), tag);
    }
}

void SceneObjectSearcher::describe(engine::TypeInfo<SceneObjectSearcher>& t) {
    t.field("searchTag", &SceneObjectSearcher::searchTag);
    t.field("actors", &SceneObjectSearcher::actors);
    t.field("room", &SceneObjectSearcher::room);
    t.method("FindObjectwithTag", &SceneObjectSearcher::FindObjectwithTag);
}
