// Small nav-mesh worlds for the navigation tests: floors and walls as triangles made in code, or as colliders.
#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/math/vector3.hpp"
#include "engine/navigation/nav_mesh_build_settings.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/testing/test_world.hpp"

namespace navtest {

using engine::NavMeshBuildSource;
using engine::Vector3;

/// A horizontal quad at height y over [x0, x1] x [z0, z1].
inline NavMeshBuildSource floorQuad(float x0, float z0, float x1, float z1, float y = 0.0f, int area = 0) {
    NavMeshBuildSource s;
    s.vertices = {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
    s.indices = {0, 2, 1, 0, 3, 2};
    s.area = area;
    return s;
}

/// A solid box between two corners (twelve triangles).
inline NavMeshBuildSource box(const Vector3& lo, const Vector3& hi, int area = 0) {
    NavMeshBuildSource s;
    for (int i = 0; i < 8; ++i) s.vertices.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    s.indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    s.area = area;
    return s;
}

/// A 20 m square floor split by a wall along x = 0 from z = -10 up to z = 6: the way round is at z > 6.
inline std::vector<NavMeshBuildSource> wallWorld() {
    return {floorQuad(-10, -10, 10, 10), box({-0.25f, 0.0f, -10.0f}, {0.25f, 2.0f, 6.0f})};
}

/// Two rooms (x < 0 and x > 0) joined only by a 2 m doorway at z in [-1, 1].
inline std::vector<NavMeshBuildSource> twoRooms() {
    return {floorQuad(-10, -5, 10, 5), box({-0.25f, 0.0f, -5.0f}, {0.25f, 2.5f, -1.0f}),
            box({-0.25f, 0.0f, 1.0f}, {0.25f, 2.5f, 5.0f})};
}

/// An object of the active scene holding a box collider of that size, centred at the point.
inline engine::BoxCollider& boxCollider(engine::testing::TestWorld& tw, const char* name, const Vector3& centre,
                                        const Vector3& size) {
    engine::GameObject& g = tw.create(name);
    g.transform().setPosition(centre);
    auto& box = g.addComponent<engine::BoxCollider>();
    box.setSize(size);
    return box;
}

/// Two floors with a 3 m gap between them along x.
inline std::vector<NavMeshBuildSource> twoIslands() { return {floorQuad(-10, -4, -1.5f, 4), floorQuad(1.5f, -4, 10, 4)}; }

}  // namespace navtest
