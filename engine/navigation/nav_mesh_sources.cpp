#include "engine/navigation/nav_mesh_sources.hpp"

#include <functional>
#include <map>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_modifier.hpp"
#include "engine/navigation/nav_mesh_settings.hpp"
#include "engine/physics/collider.hpp"

namespace engine {

namespace {

/// The modifier that decides for an object: its own, else the nearest parent's that applies to children.
const NavMeshModifier* modifierFor(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (NavMeshModifier* m : t->gameObject().getComponents<NavMeshModifier>()) {
            if (!m->enabled()) continue;
            if (t == &object.transform() || m->applyToChildren) return m;
        }
    }
    return nullptr;
}

void visit(GameObject& object, const std::function<void(GameObject&)>& fn) {
    fn(object);
    for (Transform* child : object.transform().children()) visit(child->gameObject(), fn);
}

}  // namespace

std::vector<NavMeshBuildSource> collectSources(Scene& scene) {
    std::map<int, NavMeshBuildSource> byArea;
    for (GameObject* root : scene.rootObjects()) {
        visit(*root, [&](GameObject& object) {
            if (!object.activeInHierarchy()) return;
            if (object.getComponentInParent<NavMeshAgent>()) return;
            std::vector<Collider*> colliders = object.getComponents<Collider>();
            if (colliders.empty()) return;
            int area = 0;
            if (const NavMeshModifier* m = modifierFor(object)) {
                if (m->ignoreFromBuild) return;
                if (m->overrideArea) area = m->area;
            }
            for (Collider* c : colliders) {
                if (!c->isNavigationStatic()) continue;
                NavMeshBuildSource& source = byArea[area];
                source.area = area;
                c->appendWorldTriangles(source.vertices, source.indices);
            }
        });
    }
    std::vector<NavMeshBuildSource> out;
    for (auto& [area, source] : byArea) out.push_back(std::move(source));
    return out;
}

NavMeshSettings* findNavMeshSettings(Scene& scene) {
    NavMeshSettings* found = nullptr;
    for (GameObject* root : scene.rootObjects()) {
        visit(*root, [&](GameObject& object) {
            if (!found) found = object.getComponent<NavMeshSettings>();
        });
        if (found) break;
    }
    return found;
}

}  // namespace engine
