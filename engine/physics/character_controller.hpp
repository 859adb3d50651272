// Kinematic capsule moved by convex sweeps: slides along walls, climbs steps, refuses steep slopes.
#pragma once

#include "engine/core/type_info.hpp"
#include "engine/physics/collider.hpp"

namespace engine {

struct ControllerHit;

enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool hasFlag(CollisionFlags flags, CollisionFlags f) { return (flags & f) != CollisionFlags::None; }

/// An upright capsule that only moves when told to. It blocks bodies and other controllers, takes part
/// in triggers and queries like any collider, and reports each contact of a move through
/// onControllerHit on the behaviours of its object. Disabled, it neither moves nor collides.
class CharacterController : public Collider {
public:
    /// Moves by the world-space offset (metres), sliding along what it meets. Returns where it touched.
    CollisionFlags move(const Vector3& motion);
    /// Moves at the horizontal speed (m/s) over this frame's delta time, falling under gravity;
    /// the vertical part of `speed` is ignored. Returns whether it is grounded after the move.
    bool simpleMove(const Vector3& speed);

    /// Touched something below in the last move.
    bool isGrounded() const { return hasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    /// Displacement of the last move divided by its delta time (m/s).
    const Vector3& velocity() const { return velocity_; }

    float height() const { return height_; }
    void setHeight(float h);
    float radius() const { return radius_; }
    void setRadius(float r);
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& c);
    /// Highest step (metres) climbed without help.
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float s) { stepOffset_ = s < 0.0f ? 0.0f : s; }
    /// Steepest walkable slope in degrees.
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float degrees);
    /// Gap kept between the capsule and what it touches (metres).
    float skinWidth() const { return skinWidth_; }
    void setSkinWidth(float s) { skinWidth_ = s < 0.0001f ? 0.0001f : s; }
    /// Moves shorter than this are not made.
    float minMoveDistance() const { return minMoveDistance_; }
    void setMinMoveDistance(float d) { minMoveDistance_ = d < 0.0f ? 0.0f : d; }
    bool detectCollisions() const { return detectCollisions_; }
    void setDetectCollisions(bool detect);

    Vector3 closestPoint(const Vector3& point) const override;
    void appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;

    static void describe(TypeInfo<CharacterController>& t);

protected:
    std::unique_ptr<btCollisionShape> buildShape(const Vector3& scale) const override;
    void shapePose(Vector3& position, Quaternion& rotation) const override;
    Vector3 localCenter() const override { return center_; }
    bool isSelfMoving() const override { return true; }

private:
    friend class PhysicsSystem;
    /// World-space radius and half height of the capsule (scale applied).
    void worldSize(float& radius, float& halfHeight) const;

    float height_ = 2.0f;
    float radius_ = 0.5f;
    Vector3 center_;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    bool detectCollisions_ = true;

    CollisionFlags flags_ = CollisionFlags::None;
    // Where the last move left the capsule, clear of everything: the next move needs no push-out while
    // it is still there and nothing near it has moved or changed since.
    bool settled_ = false;
    unsigned long long settledStamp_ = 0;
    std::uint64_t settledSerial_ = 0;
    Vector3 velocity_;
    float fallSpeed_ = 0.0f;
};

}  // namespace engine

NAREI_ENUM(engine::CollisionFlags, {"None", 0}, {"Sides", 1}, {"Above", 2}, {"Below", 4});
