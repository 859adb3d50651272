/*
 * Holds the capsule's settings and the result of its last move. move() hands the sweep to
 * PhysicsSystem and returns flags_, and simpleMove() builds on it by keeping a fall speed between
 * calls. worldSize and shapePose define one upright capsule, which the Bullet shape, the nearest
 * point and the triangles share.
 */
#include "engine/physics/character_controller.hpp"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/shape_mesh.hpp"

namespace engine {

CollisionFlags CharacterController::move(const Vector3& motion) {
    // Nothing is moved and flags_ is left alone, so isGrounded() still answers for the last real
    // move even though None is returned.
    if (!isActiveAndEnabled() || !physicsSystem()) return CollisionFlags::None;
    physicsSystem()->moveController(*this, motion);
    return flags_;
}

bool CharacterController::simpleMove(const Vector3& speed) {
    if (!isActiveAndEnabled() || !physicsSystem()) return false;
    const float dt = Time::deltaTime();
    // Ground found by an earlier move cancels the built-up fall. Gravity is added after this, so a
    // standing controller still pushes down a little on each call, which lets the move touch the
    // ground again.
    if (isGrounded()) fallSpeed_ = 0.0f;
    fallSpeed_ += Physics::gravity().y * dt;
    // Speeds are multiplied by dt because move() takes an offset. At dt = 0.02 and gravity -9.81,
    // a first step from rest has a fall speed of -0.1962 and moves down about 0.0039.
    move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    // Clears the speed on landing, so the impact speed is not kept for a later fall.
    if (isGrounded()) fallSpeed_ = 0.0f;
    return isGrounded();
}

// Stance changes write these every frame; only a real change rebuilds the capsule.
void CharacterController::setHeight(float h) {
    // Compared by absolute value, the form in which it is stored, so a repeated negative height
    // does not rebuild either.
    if (height_ == std::fabs(h)) return;
    height_ = std::fabs(h);
    shapeChanged();
}
void CharacterController::setRadius(float r) {
    if (radius_ == std::fabs(r)) return;
    radius_ = std::fabs(r);
    shapeChanged();
}
void CharacterController::setCenter(const Vector3& c) {
    if (center_ == c) return;
    center_ = c;
    shapeChanged();
}
// The limit is no part of the capsule's shape, so shapeChanged() is not needed.
void CharacterController::setSlopeLimit(float degrees) { slopeLimit_ = std::clamp(degrees, 0.0f, 180.0f); }
void CharacterController::setDetectCollisions(bool detect) {
    if (detectCollisions_ == detect) return;
    detectCollisions_ = detect;
    shapeChanged();  // re-enters the broadphase, where pairs are chosen
}

void CharacterController::worldSize(float& radius, float& halfHeight) const {
    const Vector3 s = transform().lossyScale();
    // The capsule must stay round, so the larger horizontal scale sets the radius, with a floor
    // that keeps it above zero.
    radius = std::max(1e-3f, radius_ * std::max(std::fabs(s.x), std::fabs(s.z)));
    // This half height includes the cap. It never drops below the radius, so half - r in the
    // methods below cannot be negative: the default capsule at scale (1, 0.25, 1) has 0.25 raised
    // to 0.5 and is a sphere.
    halfHeight = std::max(radius, height_ * std::fabs(s.y) * 0.5f);
}

// The scale argument is unused, because worldSize reads the transform's scale itself.
std::unique_ptr<btCollisionShape> CharacterController::buildShape(const Vector3&) const {
    float r = 0.0f, half = 0.0f;
    worldSize(r, half);
    // Bullet wants the length between the cap centres: radius 0.5 and half height 1 give 1.
    return std::make_unique<btCapsuleShape>(r, (half - r) * 2.0f);
}

void CharacterController::shapePose(Vector3& position, Quaternion& rotation) const {
    // the capsule stays upright whatever the object's rotation
    const Transform& t = transform();
    rotation = Quaternion::identity();
    // The centre offset is scaled but not rotated, so an off-centre capsule stays on the same
    // world side while the object turns.
    position = t.position() + Vector3::scale(center_, t.lossyScale());
}

Vector3 CharacterController::closestPoint(const Vector3& point) const {
    Vector3 position;
    Quaternion rotation;
    shapePose(position, rotation);
    float r = 0.0f, half = 0.0f;
    worldSize(r, half);
    // Takes the cap off the half height to reach the centre of each cap, where the inner segment
    // ends.
    const Vector3 offset(0.0f, half - r, 0.0f);
    const Vector3 q = physics::closestPointOnSegment(point, position - offset, position + offset);
    const Vector3 d = point - q;
    const float len = d.magnitude();
    // The radius is at least 1e-3, so a point on the segment returns here and the division below
    // never sees zero.
    if (len <= r) return point;
    return q + d * (r / len);
}

void CharacterController::appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    Vector3 position;
    Quaternion rotation;
    shapePose(position, rotation);
    float r = 0.0f, half = 0.0f;
    worldSize(r, half);
    // World axes match the identity rotation from shapePose, and half - r is passed as the
    // straight part without its cap.
    physics::appendCapsuleTriangles(position, Vector3::up(), Vector3::right(), Vector3::forward(), r, half - r,
                                    vertices, indices);
}

void CharacterController::describe(TypeInfo<CharacterController>& t) {
    t.base<Collider>();
    t.property("height", &CharacterController::height, &CharacterController::setHeight);
    t.property("radius", &CharacterController::radius, &CharacterController::setRadius);
    t.property("center", &CharacterController::center, &CharacterController::setCenter);
    t.property("stepOffset", &CharacterController::stepOffset, &CharacterController::setStepOffset);
    t.property("slopeLimit", &CharacterController::slopeLimit, &CharacterController::setSlopeLimit);
    t.property("skinWidth", &CharacterController::skinWidth, &CharacterController::setSkinWidth);
    t.property("minMoveDistance", &CharacterController::minMoveDistance, &CharacterController::setMinMoveDistance);
    t.property("detectCollisions", &CharacterController::detectCollisions, &CharacterController::setDetectCollisions);
    // This property and the next report results of a move; their setters ignore what is written.
    t.property("collisionFlags", &CharacterController::collisionFlags, [](CharacterController&, CollisionFlags) {});
    t.property("velocity", &CharacterController::velocity, [](CharacterController&, const Vector3&) {});
}

}  // namespace engine
