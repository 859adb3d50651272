/*
 * Walks a scene's object trees and turns colliders into triangle lists for the nav-mesh build. For
 * each collider of an active object, bakedArea decides whether it counts and with which area, and
 * sourceOf then gathers its triangles. Nothing is kept between calls.
 */
#include "engine/navigation/nav_mesh_sources.hpp"

#include <functional>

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
    // A modifier on the object itself counts even without applyToChildren. Disabled ones are
    // passed over, so the search goes on upwards.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (NavMeshModifier* m : t->gameObject().getComponents<NavMeshModifier>()) {
            if (!m->enabled()) continue;
            if (t == &object.transform() || m->applyToChildren) return m;
        }
    }
    return nullptr;
}

// Parents come before their children, which gives the scene order that findNavMeshSettings needs
// for its first match.
void visit(GameObject& object, const std::function<void(GameObject&)>& fn) {
    fn(object);
    for (Transform* child : object.transform().children()) visit(child->gameObject(), fn);
}

}  // namespace

int bakedArea(const Collider& collider) {
    const GameObject& object = collider.gameObject();
    if (!collider.isNavigationStatic() || object.scene().isDormant()) return -1;
    if (object.getComponentInParent<NavMeshAgent>()) return -1;
    int area = 0;
    // ignoreFromBuild is tested before overrideArea, so it wins when both are set; without an
    // override the area stays 0.
    if (const NavMeshModifier* m = modifierFor(object)) {
        if (m->ignoreFromBuild) return -1;
        if (m->overrideArea) area = m->area;
    }
    return area;
}

NavMeshBuildSource sourceOf(const Collider& collider, int area) {
    NavMeshBuildSource source;
    source.area = area;
    collider.appendWorldTriangles(source.vertices, source.indices);
    return source;
}

std::vector<ColliderSource> collectSources(Scene& scene) {
    std::vector<ColliderSource> out;
    for (GameObject* root : scene.rootObjects()) {
        visit(*root, [&](GameObject& object) {
            if (!object.activeInHierarchy()) return;
            for (Collider* c : object.getComponents<Collider>()) {
                const int area = bakedArea(*c);
                // 0 is a valid area, so only negatives are left out.
                if (area >= 0) out.push_back({c, sourceOf(*c, area)});
            }
        });
    }
    return out;
}

NavMeshSettings* findNavMeshSettings(Scene& scene) {
    NavMeshSettings* found = nullptr;
    for (GameObject* root : scene.rootObjects()) {
        visit(*root, [&](GameObject& object) {
            // The visit cannot stop early, so the guard keeps the first match while the rest of
            // the tree is walked.
            if (!found) found = object.getComponent<NavMeshSettings>();
        });
        if (found) break;
    }
    return found;
}

}  // namespace engine
