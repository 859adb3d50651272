// An agent that walks the nav mesh: destinations, paths, steering, off-mesh links and stop state.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/navigation/nav_mesh_path.hpp"
#include "engine/navigation/off_mesh_link.hpp"

class dtPathCorridor;

namespace engine {

class NavigationSystem;

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance = 0,
    LowQualityObstacleAvoidance = 1,
    MedQualityObstacleAvoidance = 2,
    GoodQualityObstacleAvoidance = 3,
    HighQualityObstacleAvoidance = 4,
};

/// Moves its object over the nav mesh in the navigation phase of each frame (after animation):
/// along its path at up to `speed` m/s, changing speed by at most `acceleration` m/s², turning at
/// `angularSpeed` degrees/s, stopping within `stoppingDistance` of the end. Paths are computed at once
/// (pathPending is always false). The agent's own position lies on the mesh; its transform sits
/// `baseOffset` above it. A disabled agent, or one that could not be placed on the mesh, ignores the
/// calls that need the mesh and logs an error for each. Enabling places the agent on the nearest mesh
/// point; disabling drops its path. Agents do not avoid each other (avoidance settings are state).
class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // -- destination and path --
    /// Computes a path to the mesh point nearest the target; false when the target is nowhere near
    /// the mesh (the old path stays).
    bool setDestination(const Vector3& target);
    /// The end of the path actually found: for a partial path, the reachable point nearest the target.
    /// The agent's position when it never had a path.
    Vector3 destination() const;
    /// Metres along the path from the agent to its end; 0 without a path.
    float remainingDistance() const;
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const { return pathStatus_; }
    bool isPathStale() const { return false; }
    /// The current path from the agent's position.
    NavMeshPath path() const;
    /// Follows a path computed on the current mesh; false (and no change) for an invalid one.
    bool setPath(const NavMeshPath& path);
    void resetPath();
    /// A path from the agent's position with its own area mask and costs.
    bool calculatePath(const Vector3& target, NavMeshPath& path) const;

    // -- movement --
    bool isStopped() const;
    void setIsStopped(bool stopped);
    /// World-space velocity of the last frame (m/s).
    Vector3 velocity() const { return velocity_; }
    /// Takes over the current speed and heading; steering goes on from it.
    void setVelocity(const Vector3& velocity);
    Vector3 desiredVelocity() const { return desiredVelocity_; }
    /// The simulated position (where the transform is when updatePosition is on).
    Vector3 nextPosition() const { return position_ + Vector3(0.0f, baseOffset_, 0.0f); }
    void setNextPosition(const Vector3& position);
    /// The next corner the agent steers to.
    Vector3 steeringTarget() const { return steeringTarget_; }
    /// Places the agent at the mesh point nearest the position and drops the path.
    bool warp(const Vector3& position);
    /// Moves by an offset along the mesh surface, keeping the path.
    void move(const Vector3& offset);
    bool isOnNavMesh() const;

    // -- off-mesh links --
    bool isOnOffMeshLink() const { return linkState_ != LinkState::None; }
    OffMeshLinkData currentOffMeshLinkData() const { return linkData_; }
    /// Leaves the link at its end (used when autoTraverseOffMeshLink is off).
    void completeOffMeshLink();

    // -- areas --
    /// This agent's cost per metre of an area (the nav mesh's cost until set here).
    void setAreaCost(int area, float cost);
    float getAreaCost(int area) const;

    // -- settings --
    float speed() const { return speed_; }
    void setSpeed(float v) { speed_ = v; }
    float angularSpeed() const { return angularSpeed_; }
    void setAngularSpeed(float v) { angularSpeed_ = v; }
    float acceleration() const { return acceleration_; }
    void setAcceleration(float v) { acceleration_ = v; }
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float v) { stoppingDistance_ = v; }
    bool autoBraking() const { return autoBraking_; }
    void setAutoBraking(bool v) { autoBraking_ = v; }
    bool autoTraverseOffMeshLink() const { return autoTraverseOffMeshLink_; }
    void setAutoTraverseOffMeshLink(bool v) { autoTraverseOffMeshLink_ = v; }
    bool autoRepath() const { return autoRepath_; }
    void setAutoRepath(bool v) { autoRepath_ = v; }
    bool updatePosition() const { return updatePosition_; }
    void setUpdatePosition(bool v);
    bool updateRotation() const { return updateRotation_; }
    void setUpdateRotation(bool v) { updateRotation_ = v; }
    float baseOffset() const { return baseOffset_; }
    void setBaseOffset(float v) { baseOffset_ = v; }
    float radius() const { return radius_; }
    void setRadius(float v) { radius_ = v; }
    float height() const { return height_; }
    void setHeight(float v) { height_ = v; }
    ObstacleAvoidanceType obstacleAvoidanceType() const { return obstacleAvoidanceType_; }
    void setObstacleAvoidanceType(ObstacleAvoidanceType v) { obstacleAvoidanceType_ = v; }
    int avoidancePriority() const { return avoidancePriority_; }
    void setAvoidancePriority(int v) { avoidancePriority_ = v; }
    int areaMask() const { return areaMask_; }
    void setAreaMask(int v) { areaMask_ = v; }

    void onAttached() override;
    void onDetached() override;
    void onEnable() override;
    void onDisable() override;

    static void describe(TypeInfo<NavMeshAgent>& t);

private:
    friend class NavigationSystem;
    enum class LinkState { None, Waiting, Traversing };

    // Called by the system.
    void simulate(float dt);
    void meshChanged();
    void systemGone() { system_ = nullptr; }

    bool requireActive(std::string_view call) const;
    bool ready() const;
    bool place(const Vector3& around, bool logFailure);
    bool planTo(const Vector3& target);
    void followTransform();
    void step(float dt);
    void stepWithoutPath(float dt);
    void startLink(std::uint32_t linkRef);
    void finishLink();
    void completePath();
    void applyRotation(const Vector3& moved, float dt);
    void writeTransform();
    void dropPath();

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    bool autoBraking_ = true;
    bool autoTraverseOffMeshLink_ = true;
    bool autoRepath_ = true;
    bool updatePosition_ = true;
    bool updateRotation_ = true;
    float baseOffset_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    ObstacleAvoidanceType obstacleAvoidanceType_ = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int avoidancePriority_ = 50;
    int areaMask_ = -1;
    bool stopped_ = false;

    // Simulation state, rebuilt on enable.
    NavigationSystem* system_ = nullptr;
    std::unique_ptr<dtPathCorridor> corridor_;
    std::array<float, 32> areaCosts_{};  // negative: the nav mesh's cost
    bool placed_ = false;
    Vector3 position_;
    Vector3 lastWritten_;
    bool wroteTransform_ = false;
    Vector3 velocity_;
    Vector3 desiredVelocity_;
    Vector3 steeringTarget_;
    Vector3 freeDirection_;
    float currentSpeed_ = 0.0f;
    bool hasPath_ = false;
    bool everHadPath_ = false;
    Vector3 requestedTarget_;
    Vector3 destination_;
    NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathComplete;
    LinkState linkState_ = LinkState::None;
    Vector3 linkStart_;
    Vector3 linkEnd_;
    float linkTravelled_ = 0.0f;
    OffMeshLinkData linkData_;
};

}  // namespace engine

NAREI_ENUM(engine::ObstacleAvoidanceType, {"NoObstacleAvoidance", 0}, {"LowQualityObstacleAvoidance", 1},
           {"MedQualityObstacleAvoidance", 2}, {"GoodQualityObstacleAvoidance", 3},
           {"HighQualityObstacleAvoidance", 4});
