/*
 * Empties a path's corners and polygon corridor together and marks it invalid.
 */
#include "engine/navigation/nav_mesh_path.hpp"

namespace engine {

void NavMeshPath::clearCorners() {
    corners_.clear();
    polys_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
}

}  // namespace engine
