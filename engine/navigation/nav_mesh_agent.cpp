/*
 * Keeps an agent on the nav mesh by means of a Detour path corridor, which holds the agent's mesh
 * position, its target and the polygons between them. Attaching registers the agent with the
 * NavigationSystem, and enabling snaps it to the mesh; path and movement calls are refused until
 * that placement has succeeded. Planning fills the corridor, manual moves slide its start, and
 * position_ is then read back from it before the transform is written. Polygon references belong
 * to one mesh, so a mesh change restarts the corridor and, if allowed, plans again.
 */
#include "engine/navigation/nav_mesh_agent.hpp"

#include <algorithm>
#include <string>

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/navigation/detour_convert.hpp"
#include "engine/navigation/nav_mesh_tiles.hpp"
#include "engine/navigation/nav_query.hpp"
#include "engine/navigation/navigation_system.hpp"

namespace engine {

// Detour's setCorridor needs the polygon count to be strictly below the capacity, so the extra
// slot lets a path of exactly kMaxPathPolys fit.
NavMeshAgent::NavMeshAgent() : corridor_(std::make_unique<dtPathCorridor>()) {
    corridor_->init(nav::kMaxPathPolys + 1);
    // A negative cost means the agent has none of its own for that area, and getAreaCost then asks
    // the system.
    areaCosts_.fill(-1.0f);
}

// Defaulted here, where dtPathCorridor is a complete type, because unique_ptr needs that to delete
// it.
NavMeshAgent::~NavMeshAgent() = default;

// -- lifecycle --------------------------------------------------------------------------------------

void NavMeshAgent::onAttached() {
    system_ = &gameObject().world().system<NavigationSystem>();
    system_->addAgent(*this);
    position_ = transform().position();
    destination_ = position_;
}

void NavMeshAgent::onDetached() {
    if (system_) system_->removeAgent(*this);
    system_ = nullptr;
}

void NavMeshAgent::onEnable() {
    dropPath();
    linkState_ = LinkState::None;
    linkData_ = {};
    wroteTransform_ = false;
    // The transform sits baseOffset_ above the point on the mesh, so the search starts lower: a
    // transform at y = 2 with offset 0.5 searches around y = 1.5. With no mesh yet the agent stays
    // unplaced, and meshChanged can place it later.
    if (system_ && system_->mesh() && inPlay(*this)) place(transform().position() - Vector3(0.0f, baseOffset_, 0.0f), true);
}

// Clearing placed_ makes ready() false until the agent is placed again. destination_ and
// everHadPath_ survive, so destination() still reports the last goal while the agent is disabled.
void NavMeshAgent::onDisable() {
    dropPath();
    placed_ = false;
    linkState_ = LinkState::None;
    linkData_ = {};
    velocity_ = Vector3::zero();
    desiredVelocity_ = Vector3::zero();
    currentSpeed_ = 0.0f;
}

// Seats the agent again once the mesh has been replaced or removed. The corridor's old polygon
// references cannot be carried over, so a polygon is searched for around an anchor point and the
// corridor starts afresh from it.
void NavMeshAgent::meshChanged() {
    if (!system_ || !inPlay(*this)) return;
    nav::TiledNavMesh* mesh = system_->mesh();
    if (!mesh) {
        placed_ = false;
        dropPath();
        return;
    }
    const bool wasPlaced = placed_;
    const bool hadPath = hasPath_;
    // An agent crossing a link is off the surface, so the search uses the link's end, where
    // walking resumes. Otherwise it uses the agent's mesh position, or the transform less the base
    // offset if it was never placed.
    const Vector3 anchor = linkState_ != LinkState::None ? linkEnd_
                           : wasPlaced                    ? position_
                                                          : transform().position() - Vector3(0.0f, baseOffset_, 0.0f);
    dtQueryFilter filter;
    system_->fillFilter(filter, areaMask_, this);
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!nav::findNearest(mesh->query(), anchor, system_->placementExtents(), filter, ref, nearest)) {
        if (linkState_ == LinkState::None) {
            placed_ = false;
            dropPath();
            // Only an agent still waiting for a place logs the warning; one that loses its place
            // does so silently.
            if (!wasPlaced) {
                log::warning("NavMeshAgent on \"" + gameObject().name() +
                             "\" is not close enough to the nav mesh to be placed on it.");
            }
        }
        return;
    }
    float p[3];
    nav::toFloats(nearest, p);
    corridor_->reset(ref, p);
    // During a link crossing only the corridor jumps to the link's end; position_ stays where the
    // crossing has brought the agent.
    if (linkState_ == LinkState::None) position_ = nearest;
    placed_ = true;
    hasPath_ = false;
    // The reset left a single polygon, so the path has to be planned anew. It aims at
    // requestedTarget_ and not at destination_, which may be just the end of a partial path: if
    // the new mesh reaches further, the agent can now get all the way.
    if (hadPath && autoRepath_) planTo(requestedTarget_);
    if (!wasPlaced) writeTransform();
}

// -- helpers ----------------------------------------------------------------------------------------

bool NavMeshAgent::ready() const { return system_ && system_->mesh() && placed_ && inPlay(*this); }

// The logging counterpart of ready(), for public calls; code that may run on an inactive agent
// tests ready() instead and stays quiet.
bool NavMeshAgent::requireActive(std::string_view call) const {
    if (ready()) return true;
    log::error("\"" + std::string(call) + "\" can only be called on an active agent that has been placed on a NavMesh.");
    return false;
}

// Snaps the agent to the nearest mesh point that its area filter allows. On failure no member has
// been changed, so an unplaced agent stays unplaced.
bool NavMeshAgent::place(const Vector3& around, bool logFailure) {
    nav::TiledNavMesh* mesh = system_ ? system_->mesh() : nullptr;
    if (!mesh) return false;
    dtQueryFilter filter;
    system_->fillFilter(filter, areaMask_, this);
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!nav::findNearest(mesh->query(), around, system_->placementExtents(), filter, ref, nearest)) {
        if (logFailure) {
            log::warning("NavMeshAgent on \"" + gameObject().name() +
                         "\" is not close enough to the nav mesh to be placed on it.");
        }
        return false;
    }
    float p[3];
    nav::toFloats(nearest, p);
    corridor_->reset(ref, p);
    position_ = nearest;
    placed_ = true;
    // Until the first path exists the destination follows the agent; after that, placing it again
    // keeps the last goal.
    if (!everHadPath_) destination_ = position_;
    writeTransform();
    return true;
}

void NavMeshAgent::dropPath() {
    hasPath_ = false;
    currentSpeed_ = 0.0f;
    desiredVelocity_ = Vector3::zero();
    // Shrinks the corridor to the polygon under the agent instead of emptying it, since planTo and
    // setPath take their start from getFirstPoly. velocity_ is not touched here; callers that want
    // the agent at rest clear it themselves.
    if (corridor_->getPathCount() > 0) corridor_->reset(corridor_->getFirstPoly(), corridor_->getPos());
}

// Uses the mesh without a null check, so it may be called only while one exists; setDestination
// and meshChanged both test that first.
bool NavMeshAgent::planTo(const Vector3& target) {
    nav::TiledNavMesh& mesh = *system_->mesh();
    const dtNavMeshQuery& q = mesh.query();
    dtQueryFilter filter;
    system_->fillFilter(filter, areaMask_, this);
    dtPolyRef startRef = corridor_->getFirstPoly();
    Vector3 start = nav::toVector(corridor_->getPos());
    // The first polygon can be missing, stale or barred by the current area mask or filter. The
    // start then moves to the nearest allowed polygon, and the corridor must be reset to match
    // before a path is laid from it.
    if (startRef == 0 || !q.isValidPolyRef(startRef, &filter)) {
        if (!nav::findNearest(q, start, system_->placementExtents(), filter, startRef, start)) return false;
        float p[3];
        nav::toFloats(start, p);
        corridor_->reset(startRef, p);
    }
    nav::PlannedPath plan;
    const NavMeshBuildSettings& s = system_->settings();
    const nav::ReachTolerance tolerance{s.agentRadius + 0.1f, s.agentHeight};
    // Returning here leaves hasPath_, pathStatus_ and destination_ as they were before the call.
    if (!nav::planPath(q, startRef, start, target, system_->destinationExtents(), tolerance, filter, plan)) return false;
    float end[3];
    nav::toFloats(plan.end, end);
    corridor_->setCorridor(end, plan.polys.data(), static_cast<int>(plan.polys.size()));
    hasPath_ = true;
    everHadPath_ = true;
    pathStatus_ = plan.partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    // For a partial path this is the end of the reachable part, while requestedTarget_ keeps the
    // point the caller asked for.
    destination_ = plan.end;
    return true;
}

// -- destination and path ---------------------------------------------------------------------------

bool NavMeshAgent::setDestination(const Vector3& target) {
    if (!requireActive("SetDestination")) return false;
    // Stored before planning, because a replan after a mesh change starts from this point and not
    // from the planned end.
    requestedTarget_ = target;
    return planTo(target);
}

Vector3 NavMeshAgent::destination() const {
    // An agent that was never placed and never had a path has no goal, so its transform position
    // stands in.
    if (!everHadPath_ && !placed_) return transform().position();
    return destination_;
}

float NavMeshAgent::remainingDistance() const {
    if (!requireActive("GetRemainingDistance")) return 0.0f;
    if (!hasPath_) return 0.0f;
    // The corner list is rebuilt on every call, so the cost grows with the path. A result of 0 can
    // also mean that there is no path; hasPath tells the two apart.
    const NavMeshPath p = path();
    return nav::polylineLength(p.corners());
}

NavMeshPath NavMeshAgent::path() const {
    NavMeshPath out;
    out.status_ = pathStatus_;
    // The stamp ties the copied polygon references to this mesh; setPath refuses the path once the
    // stamps differ.
    out.meshStamp_ = system_ ? system_->meshStamp() : 0;
    if (!hasPath_ || !system_ || !system_->mesh()) {
        // Without a path the corners and polygons stay empty, and the status is that of the last
        // path, or PathInvalid if there never was one.
        if (!hasPath_) out.status_ = everHadPath_ ? pathStatus_ : NavMeshPathStatus::PathInvalid;
        return out;
    }
    std::vector<Vector3> corners;
    nav::straightPath(system_->mesh()->query(), nav::toVector(corridor_->getPos()), nav::toVector(corridor_->getTarget()),
                      corridor_->getPath(), corridor_->getPathCount(), corners);
    // On a link the corridor does not start where the agent is, so its own position leads the list
    // and the rest of the crossing counts towards the length.
    if (linkState_ != LinkState::None) out.corners_.push_back(position_);
    out.corners_.insert(out.corners_.end(), corners.begin(), corners.end());
    out.polys_.assign(corridor_->getPath(), corridor_->getPath() + corridor_->getPathCount());
    return out;
}

bool NavMeshAgent::setPath(const NavMeshPath& path) {
    if (!requireActive("SetPath")) return false;
    // Polygon references from another mesh stamp would name the wrong polygons. The empty checks
    // also cover the front() and back() calls below.
    if (path.status_ == NavMeshPathStatus::PathInvalid || path.polys_.empty() || path.corners_.empty() ||
        path.meshStamp_ != system_->meshStamp()) {
        return false;
    }
    const dtNavMeshQuery& q = system_->mesh()->query();
    dtQueryFilter filter;
    system_->fillFilter(filter, areaMask_, this);
    std::vector<dtPolyRef> polys(path.polys_.begin(), path.polys_.end());
    const dtPolyRef here = corridor_->getFirstPoly();
    auto at = std::find(polys.begin(), polys.end(), here);
    if (at != polys.end()) {
        // The corridor has to begin with the agent's own polygon, so the part already behind it is
        // cut: standing in 30, the path 10, 20, 30, 40 becomes 30, 40.
        polys.erase(polys.begin(), at);
    } else {
        // The path starts elsewhere: join it from where the agent stands.
        std::vector<dtPolyRef> lead(nav::kMaxPathPolys);
        int n = 0;
        float a[3], b[3];
        nav::toFloats(position_, a);
        nav::toFloats(path.corners_.front(), b);
        // findPath also succeeds with a partial result that ends short of its goal, so the last
        // polygon is compared with the one to be joined.
        if (dtStatusFailed(q.findPath(here, polys.front(), a, b, &filter, lead.data(), &n, nav::kMaxPathPolys)) || n == 0 ||
            lead[static_cast<std::size_t>(n - 1)] != polys.front()) {
            return false;
        }
        // The lead ends with the path's first polygon, which is dropped here so that it does not
        // appear twice: 5, 6, 10 joined to 10, 20 gives 5, 6, 10, 20.
        lead.resize(static_cast<std::size_t>(n - 1));
        polys.insert(polys.begin(), lead.begin(), lead.end());
    }
    // The joined lead can push the count past what the corridor holds; the excess comes off the
    // far end.
    if (polys.size() > static_cast<std::size_t>(nav::kMaxPathPolys)) polys.resize(nav::kMaxPathPolys);
    float end[3];
    nav::toFloats(path.corners_.back(), end);
    corridor_->setCorridor(end, polys.data(), static_cast<int>(polys.size()));
    hasPath_ = true;
    everHadPath_ = true;
    pathStatus_ = path.status_;
    destination_ = path.corners_.back();
    // A given path has no separate requested point, so its last corner serves as the target for a
    // replan after a mesh change.
    requestedTarget_ = destination_;
    return true;
}

void NavMeshAgent::resetPath() {
    if (!requireActive("ResetPath")) return;
    dropPath();
    // With the path gone, destination() reports the place where the agent stands.
    destination_ = position_;
}

bool NavMeshAgent::calculatePath(const Vector3& target, NavMeshPath& path) const {
    if (!requireActive("CalculatePath")) {
        path.clearCorners();
        return false;
    }
    // Halfway over a link the agent is not on the mesh, so the path starts where the link lets it
    // off.
    const Vector3 from = linkState_ != LinkState::None ? linkEnd_ : position_;
    return system_->calculatePath(from, target, areaMask_, path, this);
}

// -- movement ---------------------------------------------------------------------------------------

bool NavMeshAgent::isStopped() const {
    // Reports false for an agent that is not ready even if stopped_ is set; the isStopped property
    // in the type table reads the field directly.
    if (!requireActive("isStopped")) return false;
    return stopped_;
}

void NavMeshAgent::setIsStopped(bool stopped) {
    if (!requireActive("isStopped")) return;
    stopped_ = stopped;
}

void NavMeshAgent::setVelocity(const Vector3& velocity) {
    velocity_ = velocity;
    // Speed and heading come from the horizontal part only: (3, 5, 4) gives speed 5 and direction
    // (0.6, 0, 0.8). Near zero speed the old direction is kept, which avoids dividing by zero.
    const Vector3 flat(velocity.x, 0.0f, velocity.z);
    currentSpeed_ = flat.magnitude();
    if (currentSpeed_ > 1e-6f) freeDirection_ = flat / currentSpeed_;
}

void NavMeshAgent::setNextPosition(const Vector3& position) {
    if (!ready() || linkState_ != LinkState::None) return;
    dtQueryFilter filter;
    system_->fillFilter(filter, areaMask_, this);
    float p[3];
    nav::toFloats(position - Vector3(0.0f, baseOffset_, 0.0f), p);
    // Detour slides the corridor's start along the surface and stops at edges, so the result can
    // fall short of the request. That is why position_ is read back from the corridor and not
    // taken from the argument.
    corridor_->movePosition(p, &system_->mesh()->query(), &filter);
    position_ = nav::toVector(corridor_->getPos());
    writeTransform();
}

void NavMeshAgent::setUpdatePosition(bool v) {
    // Switching it back on moves the transform to the agent rather than the other way round.
    if (v && !updatePosition_) wroteTransform_ = false;
    updatePosition_ = v;
}

bool NavMeshAgent::warp(const Vector3& position) {
    // Does not ask for placed_, unlike ready(), so a warp can also put an agent on the mesh that
    // failed to be placed earlier.
    if (!system_ || !system_->mesh() || !inPlay(*this)) {
        log::error("\"Warp\" can only be called on an active agent that has been placed on a NavMesh.");
        return false;
    }
    const Vector3 feet = position - Vector3(0.0f, baseOffset_, 0.0f);
    dtQueryFilter filter;
    system_->fillFilter(filter, areaMask_, this);
    dtPolyRef ref = 0;
    Vector3 nearest;
    // The search runs before any state changes, so a failed warp leaves the link, path and
    // position intact.
    if (!nav::findNearest(system_->mesh()->query(), feet, system_->placementExtents(), filter, ref, nearest)) {
        log::warning("NavMeshAgent on \"" + gameObject().name() + "\": cannot warp to " + position.toString() +
                     ", it is not close enough to the nav mesh.");
        return false;
    }
    linkState_ = LinkState::None;
    linkData_ = {};
    dropPath();
    float p[3];
    nav::toFloats(nearest, p);
    corridor_->reset(ref, p);
    position_ = nearest;
    destination_ = nearest;
    placed_ = true;
    // dropPath does not clear the velocity, so it is done here to let the agent arrive at rest.
    velocity_ = Vector3::zero();
    wroteTransform_ = false;
    writeTransform();
    return true;
}

void NavMeshAgent::move(const Vector3& offset) {
    if (!requireActive("Move")) return;
    if (linkState_ != LinkState::None) return;
    dtQueryFilter filter;
    system_->fillFilter(filter, areaMask_, this);
    float p[3];
    // position_ is already the point on the mesh, so no base offset is subtracted here, unlike in
    // setNextPosition, which takes a transform position.
    nav::toFloats(position_ + offset, p);
    corridor_->movePosition(p, &system_->mesh()->query(), &filter);
    position_ = nav::toVector(corridor_->getPos());
    writeTransform();
}

bool NavMeshAgent::isOnNavMesh() const { return ready(); }

void NavMeshAgent::completeOffMeshLink() {
    if (linkState_ == LinkState::None || !ready()) return;
    finishLink();
    writeTransform();
}

// -- areas ------------------------------------------------------------------------------------------

void NavMeshAgent::setAreaCost(int area, float cost) {
    if (area < 0 || area >= NavMesh::kAreaCount) {
        log::warning("NavMeshAgent.setAreaCost: area " + std::to_string(area) + " is outside 0..31.");
        return;
    }
    // Raising low values to 1 also keeps an explicit cost from being negative, which would read as
    // "not set".
    if (cost < 1.0f) {
        log::warning("NavMeshAgent.setAreaCost: cost " + std::to_string(cost) + " is below 1; using 1.");
        cost = 1.0f;
    }
    areaCosts_[static_cast<std::size_t>(area)] = cost;
}

float NavMeshAgent::getAreaCost(int area) const {
    if (area < 0 || area >= NavMesh::kAreaCount) return 0.0f;
    const float own = areaCosts_[static_cast<std::size_t>(area)];
    // The agent's own cost wins, then the system's cost for the area, then 1 for an agent that is
    // not attached.
    if (own >= 0.0f) return own;
    return system_ ? system_->areaCost(area) : 1.0f;
}

// -- type table -------------------------------------------------------------------------------------

void NavMeshAgent::describe(TypeInfo<NavMeshAgent>& t) {
    t.property("speed", &NavMeshAgent::speed, &NavMeshAgent::setSpeed);
    t.property("angularSpeed", &NavMeshAgent::angularSpeed, &NavMeshAgent::setAngularSpeed);
    t.property("acceleration", &NavMeshAgent::acceleration, &NavMeshAgent::setAcceleration);
    t.property("stoppingDistance", &NavMeshAgent::stoppingDistance, &NavMeshAgent::setStoppingDistance);
    t.property("autoBraking", &NavMeshAgent::autoBraking, &NavMeshAgent::setAutoBraking);
    t.property("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink, &NavMeshAgent::setAutoTraverseOffMeshLink);
    t.property("autoRepath", &NavMeshAgent::autoRepath, &NavMeshAgent::setAutoRepath);
    t.property("updatePosition", &NavMeshAgent::updatePosition, &NavMeshAgent::setUpdatePosition);
    t.property("updateRotation", &NavMeshAgent::updateRotation, &NavMeshAgent::setUpdateRotation);
    t.property("baseOffset", &NavMeshAgent::baseOffset, &NavMeshAgent::setBaseOffset);
    t.property("radius", &NavMeshAgent::radius, &NavMeshAgent::setRadius);
    t.property("height", &NavMeshAgent::height, &NavMeshAgent::setHeight);
    t.property("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType, &NavMeshAgent::setObstacleAvoidanceType);
    t.property("avoidancePriority", &NavMeshAgent::avoidancePriority, &NavMeshAgent::setAvoidancePriority);
    t.property("areaMask", &NavMeshAgent::areaMask, &NavMeshAgent::setAreaMask);
    // State below is read and written quietly: scene loads, clones and the state dump reach it while
    // the agent may be inactive.
    t.property("isStopped", [](const NavMeshAgent& a) { return a.stopped_; }, [](NavMeshAgent& a, bool v) { a.stopped_ = v; });
    // Writes nothing unless the agent is ready and the value differs beyond Vector3's tolerance,
    // so storing back a value just read does not trigger a new plan.
    t.property("destination", &NavMeshAgent::destination, [](NavMeshAgent& a, const Vector3& v) {
        if (a.ready() && v != a.destination()) a.setDestination(v);
    });
    t.property("velocity", &NavMeshAgent::velocity, &NavMeshAgent::setVelocity);
    // Derived state gets an empty setter: it can be read through the table, and writes are
    // accepted but ignored.
    t.property("hasPath", &NavMeshAgent::hasPath, [](NavMeshAgent&, bool) {});
    t.property("pathStatus", &NavMeshAgent::pathStatus, [](NavMeshAgent&, NavMeshPathStatus) {});
    // Does not go through remainingDistance(), which would log an error for an agent that is not
    // ready.
    t.property("remainingDistance",
               [](const NavMeshAgent& a) { return a.ready() && a.hasPath_ ? nav::polylineLength(a.path().corners()) : 0.0f; },
               [](NavMeshAgent&, float) {});
    t.property("isOnNavMesh", &NavMeshAgent::isOnNavMesh, [](NavMeshAgent&, bool) {});
    t.property("isOnOffMeshLink", &NavMeshAgent::isOnOffMeshLink, [](NavMeshAgent&, bool) {});
    t.method("setDestination", &NavMeshAgent::setDestination);
    t.method("resetPath", &NavMeshAgent::resetPath);
    t.method("warp", &NavMeshAgent::warp);
    t.method("move", &NavMeshAgent::move);
    t.method("completeOffMeshLink", &NavMeshAgent::completeOffMeshLink);
}

}  // namespace engine
