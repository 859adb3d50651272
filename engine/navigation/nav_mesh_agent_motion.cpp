// Steering of NavMeshAgent: following the corridor, braking, off-mesh links, transform sync.
#include <algorithm>
#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include "engine/core/transform.hpp"
#include "engine/navigation/detour_convert.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_tiles.hpp"
#include "engine/navigation/nav_query.hpp"
#include "engine/navigation/navigation_system.hpp"

namespace engine {

namespace {

// Long frames are cut into steps so that corners and link starts are not overshot.
constexpr float kMaxStep = 1.0f / 30.0f;
// The corridor hands out at most four corners per step, so the end of a long path often lies
// beyond the last one.
constexpr int kSteerCorners = 4;
constexpr float kArrived = 0.01f;

// Height is left out, so a corner counts as reached even when its y differs from the agent's.
float flatDistance(const Vector3& a, const Vector3& b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Gives zero instead of dividing by a vanishing length when the points lie above each other.
Vector3 flatDirection(const Vector3& from, const Vector3& to) {
    const Vector3 d(to.x - from.x, 0.0f, to.z - from.z);
    const float m = d.magnitude();
    return m > 1e-6f ? d / m : Vector3::zero();
}

}  // namespace

// Takes in outside moves of the transform first, then steps, turns and writes the transform back.
// The order matters: writing first would overwrite a move made since the last frame.
void NavMeshAgent::simulate(float dt) {
    if (!ready()) return;
    followTransform();
    const Vector3 before = position_;
    if (dt > 0.0f) {
        // For example, dt 0.05 gives ceil(1.5) = 2 steps of 0.025 s. The small subtraction keeps
        // rounding from adding a step when dt is a whole multiple of kMaxStep.
        const int steps = std::max(1, static_cast<int>(std::ceil(dt / kMaxStep - 1e-4f)));
        const float h = dt / static_cast<float>(steps);
        for (int i = 0; i < steps && ready(); ++i) step(h);
        // Measured from the distance really covered, so an agent held back by a mesh edge reports
        // less than its steering speed. Moves taken over by followTransform are not counted, since
        // `before` is read after it.
        velocity_ = (position_ - before) / dt;
    }
    applyRotation(position_ - before, dt);
    // While it waits on a link the transform is the game's (it animates the crossing).
    if (linkState_ != LinkState::Waiting || position_ != before) writeTransform();
}

// Detects that something else moved the transform by comparing it with the value last written.
// Small moves slide along the corridor; larger ones off it place the agent anew.
void NavMeshAgent::followTransform() {
    if (!updatePosition_ || !wroteTransform_) return;
    const Vector3 now = transform().position();
    if ((now - lastWritten_).sqrMagnitude() < 1e-8f) return;
    // Noted before the link test, so a move made during a link is not taken for a new one once the
    // link ends.
    lastWritten_ = now;
    // Crossing a link with manual traversal is the game's to animate; the agent waits at its start.
    if (linkState_ != LinkState::None) return;
    const Vector3 feet = now - Vector3(0.0f, baseOffset_, 0.0f);
    dtNavMeshQuery& q = system_->mesh()->query();
    dtQueryFilter filter;
    system_->fillFilter(filter, areaMask_, this);
    float p[3];
    nav::toFloats(feet, p);
    corridor_->movePosition(p, &q, &filter);
    const Vector3 reached = nav::toVector(corridor_->getPos());
    // Within 5 cm horizontally the corridor could follow, and the path is kept.
    if (flatDistance(reached, feet) <= 0.05f) {
        position_ = reached;
        return;
    }
    // Moved past what the surface allows (a teleport): stand on the mesh point nearest the new place.
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (nav::findNearest(q, feet, system_->placementExtents(), filter, ref, nearest)) {
        nav::toFloats(nearest, p);
        corridor_->reset(ref, p);
        position_ = nearest;
        // The reset threw away the corridor's polygons, so the path has to be planned again from
        // the new place.
        if (hasPath_) planTo(requestedTarget_);
    } else {
        // No mesh near the new place: the agent stays where the corridor stopped, and
        // writeTransform pulls the transform back there.
        position_ = reached;
    }
}

void NavMeshAgent::step(float h) {
    if (linkState_ == LinkState::Traversing) {
        const float total = Vector3::distance(linkStart_, linkEnd_);
        // Links are crossed at full speed without acceleration. Distance left over at the end is
        // dropped, not carried onto the mesh.
        linkTravelled_ += std::max(0.0f, speed_) * h;
        currentSpeed_ = speed_;
        if (total <= 1e-4f || linkTravelled_ >= total) {
            finishLink();
        } else {
            position_ = Vector3::lerp(linkStart_, linkEnd_, linkTravelled_ / total);
        }
        return;
    }
    if (linkState_ == LinkState::Waiting) {
        currentSpeed_ = 0.0f;
        desiredVelocity_ = Vector3::zero();
        return;
    }
    if (!hasPath_) {
        stepWithoutPath(h);
        return;
    }
    dtNavMeshQuery& q = system_->mesh()->query();
    dtQueryFilter filter;
    system_->fillFilter(filter, areaMask_, this);
    float verts[kSteerCorners * 3];
    unsigned char flags[kSteerCorners];
    dtPolyRef polys[kSteerCorners];
    const int n = corridor_->findCorners(verts, flags, polys, kSteerCorners, &q, &filter);
    if (n == 0) {
        completePath();
        return;
    }
    Vector3 corners[kSteerCorners];
    float visible = 0.0f;
    Vector3 prev = position_;
    for (int i = 0; i < n; ++i) {
        corners[i] = nav::toVector(&verts[i * 3]);
        visible += Vector3::distance(prev, corners[i]);
        prev = corners[i];
    }
    // Without the end flag `visible` covers just the first corners, so it says nothing about the
    // distance left and must not cause braking.
    const bool endVisible = (flags[n - 1] & DT_STRAIGHTPATH_END) != 0;
    float desired = stopped_ ? 0.0f : std::max(0.0f, speed_);
    if (endVisible) {
        const float left = visible - stoppingDistance_;
        // Inside the stopping distance the agent brakes but keeps its path; completePath runs only
        // if it still rolls to the end.
        if (left <= 0.0f) {
            desired = 0.0f;
        } else if (autoBraking_) {
            // The highest speed that can still be braked to zero within `left`, from v² = 2ad.
            // With acceleration 8 and 1 m left it is 4 m/s, so an agent at 3.5 m/s starts braking
            // about 0.77 m before the stop.
            desired = std::min(desired, std::sqrt(2.0f * std::max(acceleration_, 0.0f) * left));
        }
    }
    currentSpeed_ = mathf::moveTowards(currentSpeed_, desired, std::max(acceleration_, 0.0f) * h);
    steeringTarget_ = corners[0];
    desiredVelocity_ = flatDirection(position_, corners[0]) * desired;

    // Spends the step's distance corner by corner, so a fast agent rounds several corners in one
    // step instead of halting at each.
    float travel = currentSpeed_ * h;
    for (int i = 0; i < n && travel > 0.0f; ++i) {
        const float len = flatDistance(position_, corners[i]);
        const bool reaches = travel >= len;
        // The division is safe from zero: it is evaluated only when travel < len, and travel is
        // positive.
        const Vector3 goal = reaches ? corners[i] : position_ + (corners[i] - position_) * (travel / len);
        travel = reaches ? travel - len : 0.0f;
        float g[3];
        nav::toFloats(goal, g);
        corridor_->movePosition(g, &q, &filter);
        position_ = nav::toVector(corridor_->getPos());
        // Also ends the step when the surface stopped the agent short of the corner; going on
        // would cut across it.
        if (!reaches || flatDistance(position_, goal) > kArrived) break;
        if (flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) {
            startLink(polys[i]);
            break;
        }
        if (flags[i] & DT_STRAIGHTPATH_END) {
            completePath();
            break;
        }
    }
    // A link start right under the agent is reached without moving.
    if (hasPath_ && !stopped_ && linkState_ == LinkState::None && (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) &&
        flatDistance(position_, corners[0]) <= kArrived) {
        startLink(polys[0]);
    }
}

// Lets an agent without a path coast along freeDirection_ until its speed runs out: from 3.5 m/s
// at 8 m/s² that takes about 0.44 s.
void NavMeshAgent::stepWithoutPath(float h) {
    desiredVelocity_ = Vector3::zero();
    if (currentSpeed_ <= 0.0f || freeDirection_.sqrMagnitude() < 1e-8f) {
        currentSpeed_ = 0.0f;
        return;
    }
    dtQueryFilter filter;
    system_->fillFilter(filter, areaMask_, this);
    float g[3];
    nav::toFloats(position_ + freeDirection_ * (currentSpeed_ * h), g);
    corridor_->movePosition(g, &system_->mesh()->query(), &filter);
    position_ = nav::toVector(corridor_->getPos());
    currentSpeed_ = mathf::moveTowards(currentSpeed_, 0.0f, std::max(acceleration_, 0.0f) * h);
}

// Moves the corridor to the far side of the link at once, while position_ stays at the near side
// and catches up by interpolation or when the link is completed.
void NavMeshAgent::startLink(std::uint32_t linkRef) {
    dtNavMeshQuery& q = system_->mesh()->query();
    dtPolyRef refs[2];
    float start[3], end[3];
    if (!corridor_->moveOverOffmeshConnection(linkRef, refs, start, end, &q)) {
        // The link went away under the agent: find another way.
        if (!planTo(requestedTarget_)) dropPath();
        return;
    }
    // Starts from the agent's own position rather than the link's start point, so the crossing
    // begins without a jump.
    linkStart_ = position_;
    linkEnd_ = nav::toVector(end);
    linkTravelled_ = 0.0f;
    const dtOffMeshConnection* con = system_->mesh()->detour().getOffMeshConnectionByRef(linkRef);
    OffMeshLink* link = con ? system_->linkWithId(con->userId) : nullptr;
    linkData_.startPos = nav::toVector(start);
    linkData_.endPos = linkEnd_;
    linkData_.valid = true;
    // A connection with no link component behind it counts as activated.
    linkData_.activated = link ? link->activated() : true;
    linkData_.linkType = OffMeshLinkType::LinkTypeManual;
    linkData_.offMeshLink = Ref<OffMeshLink>(link);
    linkState_ = autoTraverseOffMeshLink_ ? LinkState::Traversing : LinkState::Waiting;
    if (linkState_ == LinkState::Waiting) currentSpeed_ = 0.0f;
}

// The corridor already stands at the far end since startLink, so only the agent's own state has to
// follow.
void NavMeshAgent::finishLink() {
    position_ = linkEnd_;
    linkState_ = LinkState::None;
    linkData_ = {};
}

// Shrinks the corridor to the polygon under the agent, so later moves still have a valid start.
// Destination and path status stay readable.
void NavMeshAgent::completePath() {
    hasPath_ = false;
    currentSpeed_ = 0.0f;
    desiredVelocity_ = Vector3::zero();
    steeringTarget_ = position_;
    float p[3];
    nav::toFloats(position_, p);
    corridor_->reset(corridor_->getFirstPoly(), p);
}

void NavMeshAgent::applyRotation(const Vector3& moved, float dt) {
    if (!updateRotation_ || dt <= 0.0f) return;
    Vector3 dir(moved.x, 0.0f, moved.z);
    // An agent that did not move turns towards where it wants to go, such as when blocked; with no
    // wish either, it keeps its heading.
    if (dir.sqrMagnitude() < 1e-10f) dir = Vector3(desiredVelocity_.x, 0.0f, desiredVelocity_.z);
    if (dir.sqrMagnitude() < 1e-10f) return;
    Transform& t = transform();
    const Quaternion current = t.rotation();
    // At 120 degrees/s and dt 1/60 this turns by at most 2 degrees.
    const Quaternion turned = Quaternion::rotateTowards(current, Quaternion::lookRotation(dir), angularSpeed_ * dt);
    if (turned != current) t.setRotation(turned);
}

void NavMeshAgent::writeTransform() {
    if (!updatePosition_) return;
    Transform& t = transform();
    const Vector3 p = position_ + Vector3(0.0f, baseOffset_, 0.0f);
    if ((t.position() - p).sqrMagnitude() > 1e-12f) t.setPosition(p);
    // Read back instead of storing p, so a difference left by the transform's own rounding is not
    // mistaken for an outside move.
    lastWritten_ = t.position();
    wroteTransform_ = true;
}

}  // namespace engine
