// Collects the objects under it that carry one tag, for a room to hide and show with its lamps.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

class AIRoom;

class SceneObjectSearcher : public engine::Behaviour {
public:
    /// The scene tag to collect; empty collects nothing and leaves the room as the scene set it.
    std::string searchTag;
    std::vector<engine::Ref<engine::GameObject>> actors;
    /// The room whose objects to hide are replaced by the collected ones.
    engine::Ref<AIRoom> room;

    void onCreate() override;

    /// Collects, depth first, every descendant of this object tagged `tag`.
    void FindObjectwithTag(std::string tag);
    /// Walks the children of `parent` in order: a node, then its children. `parent` itself is not tested.
    void GetChildObject(engine::Ref<engine::Transform> parent, const std::string& tag);

    static void describe(engine::TypeInfo<SceneObjectSearcher>& t);
};
