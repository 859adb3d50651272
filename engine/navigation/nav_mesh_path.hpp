// A path over the nav mesh: its corner points and whether it reaches its target.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

/// Filled by NavMesh::calculatePath and NavMeshAgent::calculatePath; an agent can follow it (setPath)
/// while the nav mesh has not changed since it was computed.
class NavMeshPath {
public:
    /// World-space corners from the start to the end of the path (the reachable end when partial).
    const std::vector<Vector3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    /// Drops the corners; the path is invalid afterwards.
    void clearCorners();

private:
    friend class NavigationSystem;
    friend class NavMeshAgent;
    std::vector<Vector3> corners_;
    std::vector<std::uint32_t> polys_;  // the polygon corridor, for agents
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    std::uint64_t meshStamp_ = 0;
};

}  // namespace engine

NAREI_ENUM(engine::NavMeshPathStatus, {"PathComplete", 0}, {"PathPartial", 1}, {"PathInvalid", 2});
