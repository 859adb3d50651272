// An obstacle for agents; with carving it cuts a hole in the nav mesh under it while enabled (doors).
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

class NavigationSystem;

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };

/// The shape is in the object's local space (centre, size for a box; radius and height along y for a
/// capsule). A carving obstacle removes the mesh under it, widened by the agent radius, in the frame
/// after it is enabled, disabled or moved (rebuilding the tiles it touches, before agents move).
/// With carveOnlyStationary it stops carving while it moves and carves again once it has rested for
/// carvingTimeToStationary seconds. Without carving it is kept as state only.
class NavMeshObstacle : public Behaviour {
public:
    NavMeshObstacleShape shape() const { return shape_; }
    void setShape(NavMeshObstacleShape s) { shape_ = s; }
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& c) { center_ = c; }
    /// Full edge lengths of the box.
    const Vector3& size() const { return size_; }
    void setSize(const Vector3& s) { size_ = s; }
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; }
    float height() const { return height_; }
    void setHeight(float h) { height_ = h; }
    bool carving() const { return carving_; }
    void setCarving(bool c) { carving_ = c; }
    bool carveOnlyStationary() const { return carveOnlyStationary_; }
    void setCarveOnlyStationary(bool c) { carveOnlyStationary_ = c; }
    /// Metres the shape must move before the carved hole follows.
    float carvingMoveThreshold() const { return carvingMoveThreshold_; }
    void setCarvingMoveThreshold(float t) { carvingMoveThreshold_ = t; }
    /// Seconds of rest before a moved obstacle carves again.
    float carvingTimeToStationary() const { return carvingTimeToStationary_; }
    void setCarvingTimeToStationary(float t) { carvingTimeToStationary_ = t; }
    const Vector3& velocity() const { return velocity_; }
    void setVelocity(const Vector3& v) { velocity_ = v; }

    void onAttached() override;
    void onDetached() override;

    static void describe(TypeInfo<NavMeshObstacle>& t);

private:
    NavMeshObstacleShape shape_ = NavMeshObstacleShape::Capsule;
    Vector3 center_;
    Vector3 size_ = Vector3::one();
    float radius_ = 0.5f;
    float height_ = 2.0f;
    bool carving_ = false;
    bool carveOnlyStationary_ = true;
    float carvingMoveThreshold_ = 0.1f;
    float carvingTimeToStationary_ = 0.5f;
    Vector3 velocity_;
    NavigationSystem* system_ = nullptr;
};

}  // namespace engine

NAREI_ENUM(engine::NavMeshObstacleShape, {"Capsule", 0}, {"Box", 1});
