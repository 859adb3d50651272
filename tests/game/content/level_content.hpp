// Test helper for the content rules: a level of the default content, loaded as the runner loads it,
// and the ray's view of its objects. Each rule family has its own source and runs over every level.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/game_types.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/engine.hpp"
#include "engine/navigation/navigation_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/testing/test_world.hpp"
#include "game/items/interact_manager.hpp"
#include "game/levels/level_changer.hpp"
#include "tests/game/framework/save_test_support.hpp"

namespace content_rules {

/// A level of the default content by its scene name.
struct Level {
    std::string scene;
    /// The levels the level changer makes later in the running scene are made too.
    bool laterLevels = false;
};

inline std::string levelLabel(const Level& level) { return level.scene + (level.laterLevels ? "WithLaterLevels" : ""); }

inline void PrintTo(const Level& level, std::ostream* os) { *os << levelLabel(level); }

/// The levels a player plays; every rule runs over each.
inline std::vector<Level> levels() { return {{"School"}, {"TestLevel"}, {"School", true}}; }

inline std::string levelName(const ::testing::TestParamInfo<Level>& info) { return levelLabel(info.param); }

/// The object's path from its root, for the failure messages.
inline std::string pathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t != nullptr; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

/// The loaded level: every object (inactive ones too) and the player's interaction ray.
struct LoadedLevel {
    save_test::Sandbox sandbox;
    engine::testing::TestWorld tw;
    std::vector<engine::GameObject*> objects;
    InteractManager* ray = nullptr;

    /// Loads the scene and runs its first frame; a failure, with the log, when it does not load cleanly.
    ::testing::AssertionResult load(const std::string& scene, bool laterLevels = false) {
        engine::registerEngineTypes();
        narei::registerGameTypes();
        tw.world().system<engine::NavigationSystem>();
        engine::Application::setStreamingAssetsPath(NAREI_DEFAULT_CONTENT "/StreamingAssets");
        if (!engine::SceneManager::setContentRoot(NAREI_DEFAULT_CONTENT)) return ::testing::AssertionFailure() << "no content";
        if (!engine::SceneManager::loadScene(scene)) return ::testing::AssertionFailure() << tw.logText();
        tw.step(1);
        if (laterLevels) {
            LevelChanger* changer = LevelChanger::instance.get();
            if (changer == nullptr) return ::testing::AssertionFailure() << "no level changer in " << scene;
            changer->SpawnApartment();
            changer->SpawnNareiApartment();
            tw.step(1);
        }
        for (const engine::testing::LogRecord& r : tw.log())
            if (r.text.find(".json: ") != std::string::npos || r.text.find("Exception in ") != std::string::npos)
                return ::testing::AssertionFailure() << tw.logText();
        for (engine::Scene* s : tw.world().loadedScenes())
            for (engine::GameObject* root : s->rootObjects()) collect(*root);
        for (engine::GameObject* o : objects)
            if (ray == nullptr) ray = o->getComponent<InteractManager>();
        if (ray == nullptr) return ::testing::AssertionFailure() << "no interaction ray in " << scene;
        return ::testing::AssertionSuccess();
    }

    /// Objects carrying a component of one of these registered type names.
    std::vector<engine::Component*> componentsNamed(const std::vector<std::string>& types) const {
        std::vector<engine::Component*> out;
        for (engine::GameObject* o : objects)
            for (const auto& c : o->components())
                for (const std::string& t : types)
                    if (c->type().name() == t) out.push_back(c.get());
        return out;
    }

    /// The ray stops at and classifies this object: a solid, enabled collider on the ray's interaction layer.
    bool rayTarget(const engine::GameObject& object) const {
        const int layer = engine::LayerMask::nameToLayer(ray->InteractLayer);
        if (object.layer() != layer || (ray->cullLayers & (1 << layer)) == 0) return false;
        for (engine::Collider* c : object.getComponents<engine::Collider>())
            if (c->enabled() && !c->isTrigger()) return true;
        return false;
    }

private:
    void collect(engine::GameObject& object) {
        objects.push_back(&object);
        for (engine::Transform* child : object.transform().children()) collect(child->gameObject());
    }
};

/// A fixture per level; the level loads once per test.
struct LevelTest : ::testing::TestWithParam<Level> {
    LoadedLevel level;
    void SetUp() override { ASSERT_TRUE(level.load(GetParam().scene, GetParam().laterLevels)); }
};

/// Fails with every fault listed, one a line.
inline ::testing::AssertionResult noFaults(const std::vector<std::string>& faults) {
    if (faults.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    r << faults.size() << " faults:";
    for (const std::string& f : faults) r << "\n  " << f;
    return r;
}

}  // namespace content_rules
