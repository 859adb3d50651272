// Position, rotation and scale of an object and its place in the hierarchy.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

enum class Space { World, Self };

/// Keeps local values; world values are derived through the parents. Rotations are normalised
/// whenever they are assigned. The world position, rotation and angles are kept once read, until
/// this transform or an ancestor changes.
class Transform : public Component {
public:
    // -- local --
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void setLocalPosition(const Vector3& p);
    void setLocalRotation(const Quaternion& q);
    void setLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& degrees);

    // -- world --
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const;
    Vector3 lossyScale() const;
    void setPosition(const Vector3& p);
    void setRotation(const Quaternion& q);
    void setEulerAngles(const Vector3& degrees);
    void setPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    /// Turns the object so its forward axis points along the direction.
    void setForward(const Vector3& direction);

    // -- space conversion --
    Vector3 transformPoint(const Vector3& p) const;
    Vector3 inverseTransformPoint(const Vector3& p) const;
    Vector3 transformDirection(const Vector3& d) const;
    Vector3 inverseTransformDirection(const Vector3& d) const;
    Vector3 transformVector(const Vector3& v) const;
    Vector3 inverseTransformVector(const Vector3& v) const;

    // -- movement --
    void translate(const Vector3& offset, Space space = Space::Self);
    void rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void rotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void lookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
    void lookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) { lookAt(target.position(), worldUp); }

    // -- hierarchy --
    Transform* parent() const { return parent_; }
    /// Keeps the world pose when `worldPositionStays`, else keeps the local values.
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* getChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    /// A descendant by name, or by a path of names separated by '/'.
    Transform* find(std::string_view path) const;
    Transform& root();
    bool isChildOf(const Transform& ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    /// "Root/Child/Grandchild".
    std::string path() const;

    /// Increases whenever this transform or an ancestor moves; systems compare it.
    unsigned long long changeStamp() const;
    /// Increases whenever any transform moves or any object's activity changes.
    static unsigned long long globalChangeStamp();
    /// Increases whenever any parent link changes (caches of what lies above a transform compare it).
    static unsigned long long hierarchyStamp();

    static void describe(TypeInfo<Transform>& t);

private:
    friend class GameObject;
    friend class World;
    void markChanged();
    /// A local value or the parent changed: forgets the kept world values of this subtree and
    /// marks it changed.
    void poseChanged();
    /// Forgets the kept world values of this transform and its descendants, visiting only those
    /// that keep one or lie above one.
    void forgetWorldPose();
    /// Marks a world value kept, and this transform and its ancestors as lying above a kept value.
    void keep(std::uint8_t value) const;
    /// Puts the transform on its world's list of changed transforms (once until the list is taken).
    void listChanged();
    /// The one writer of the parent and children links: leaves the current parent and joins the
    /// new one as its last child. No pose change and no notification.
    void link(Transform* parent);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    unsigned long long stamp_ = 0;
    bool listed_ = false;
    // Worked out exactly as the uncached forms, so a kept value has the same bits as a fresh one.
    // Each of them that lies above a kept value has keepsBelow_ set, so forgetting visits only
    // those; every ancestor of such a transform has it set too.
    mutable bool keepsBelow_ = false;
    mutable std::uint8_t kept_ = 0;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldEulerAngles_;
};

}  // namespace engine
