/*
 * Forwards each static call to the NavigationSystem of the world that is current at that moment;
 * the system is looked up again on every call, so no pointer outlives a change of world. Without a
 * world the lookup logs an error and the call falls back to a neutral result, such as false, -1 or
 * an empty name. Query results go into the caller's object, which is cleared so that it holds
 * nothing from an earlier query when there is no world.
 */
#include "engine/navigation/nav_mesh.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/navigation/navigation_system.hpp"

namespace engine {

namespace {

NavigationSystem* currentSystem() {
    World* world = World::current();
    if (!world) {
        log::error("NavMesh: there is no running world.");
        return nullptr;
    }
    return &world->system<NavigationSystem>();
}

}  // namespace

bool NavMesh::samplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    NavigationSystem* s = currentSystem();
    // Reset ahead of the short-circuit below, so a call without a world still leaves a miss in
    // hit.
    hit = NavMeshHit{};
    return s && s->samplePosition(sourcePosition, hit, maxDistance, areaMask);
}

bool NavMesh::calculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    NavigationSystem* s = currentSystem();
    if (!s) {
        path.clearCorners();
        return false;
    }
    return s->calculatePath(source, target, areaMask, path);
}

bool NavMesh::raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
    NavigationSystem* s = currentSystem();
    hit = NavMeshHit{};
    return s && s->raycast(source, target, hit, areaMask);
}

bool NavMesh::findClosestEdge(const Vector3& source, NavMeshHit& hit, int areaMask) {
    NavigationSystem* s = currentSystem();
    hit = NavMeshHit{};
    return s && s->findClosestEdge(source, hit, areaMask);
}

void NavMesh::setAreaCost(int area, float cost) {
    if (NavigationSystem* s = currentSystem()) s->setAreaCost(area, cost);
}

float NavMesh::getAreaCost(int area) {
    NavigationSystem* s = currentSystem();
    // Area costs are at least 1, so 0 cannot pass for a real one.
    return s ? s->areaCost(area) : 0.0f;
}

int NavMesh::getAreaFromName(std::string_view name) {
    NavigationSystem* s = currentSystem();
    // An unknown name also gives -1, so the value alone does not tell the two cases apart.
    return s ? s->areaFromName(name) : -1;
}

void NavMesh::setAreaName(int area, std::string name) {
    if (NavigationSystem* s = currentSystem()) s->setAreaName(area, std::move(name));
}

std::string NavMesh::areaName(int area) {
    NavigationSystem* s = currentSystem();
    return s ? s->areaName(area) : std::string();
}

bool NavMesh::build() {
    NavigationSystem* s = currentSystem();
    return s && s->buildFromScenes();
}

bool NavMesh::build(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings) {
    NavigationSystem* s = currentSystem();
    return s && s->build(sources, settings);
}

bool NavMesh::rebuild() {
    NavigationSystem* s = currentSystem();
    return s && s->rebuild();
}

void NavMesh::clear() {
    if (NavigationSystem* s = currentSystem()) s->clear();
}

bool NavMesh::hasMesh() {
    NavigationSystem* s = currentSystem();
    return s && s->hasMesh();
}

}  // namespace engine
