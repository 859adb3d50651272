/*
 * Works out world poses from local ones by recursing through the parents, and keeps the results
 * behind flag bits until something above changes. The setters write local values, converting world
 * input through the parent first, and end in poseChanged, which drops the kept values of the
 * subtree, takes a new stamp and lists the transform with its world. Parent links change only in
 * link, which setParent wraps with loop checks, pose conversion and notification.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/type_info.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {
// One counter serves all transforms, so stamps of different transforms can be compared and the
// larger one is the later change.
unsigned long long gChangeCounter = 0;
unsigned long long gHierarchyCounter = 0;

// Bits combined in kept_, so each needs its own power of two: 5 means position and angles are kept
// but rotation is not.
constexpr std::uint8_t kKeptPosition = 1;
constexpr std::uint8_t kKeptRotation = 2;
constexpr std::uint8_t kKeptEulerAngles = 4;

// Divides per component and gives 0 where the divisor is 0, so a flattened axis does not yield
// infinity: (6, 4, 5) by (2, 0, 5) is (3, 0, 1).
Vector3 divideSafe(const Vector3& v, const Vector3& s) {
    auto d = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return Vector3(d(v.x, s.x), d(v.y, s.y), d(v.z, s.z));
}
}  // namespace

void Transform::describe(TypeInfo<Transform>& t) {
    t.property("localPosition", &Transform::localPosition, &Transform::setLocalPosition);
    t.property("localRotation", &Transform::localRotation, &Transform::setLocalRotation);
    t.property("localScale", &Transform::localScale, &Transform::setLocalScale);
}

// Stamps only this transform, not its descendants; they pick the change up when changeStamp walks
// their parents. The first stamp is 1, above the 0 of an untouched transform.
void Transform::markChanged() {
    stamp_ = ++gChangeCounter;
    listChanged();
}

void Transform::poseChanged() {
    forgetWorldPose();
    markChanged();
}

void Transform::forgetWorldPose() {
    // A clear flag proves that nothing in this subtree is kept, since keep marks the whole chain
    // above a kept value. Ancestors stay marked after this, which costs a visit later but never
    // leaves a stale value.
    if (!keepsBelow_) return;
    keepsBelow_ = false;
    kept_ = 0;
    for (Transform* c : children_) c->forgetWorldPose();
}

void Transform::keep(std::uint8_t value) const {
    kept_ |= value;
    // Stops at the first marked transform because everything above it is already marked.
    for (const Transform* t = this; t && !t->keepsBelow_; t = t->parent_) t->keepsBelow_ = true;
}

void Transform::listChanged() {
    if (!listed_ && gameObject_) listed_ = gameObject().world().listChangedTransform(*this);
}

unsigned long long Transform::globalChangeStamp() { return gChangeCounter; }
unsigned long long Transform::hierarchyStamp() { return gHierarchyCounter; }

unsigned long long Transform::changeStamp() const {
    unsigned long long s = stamp_;
    // With an own stamp of 3 and a parent stamped 7 the result is 7, so a moved parent shows up
    // without touching its children.
    for (Transform* p = parent_; p; p = p->parent_) s = std::max(s, p->stamp_);
    return s;
}

void Transform::setLocalPosition(const Vector3& p) {
    localPosition_ = p;
    poseChanged();
}
void Transform::setLocalRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    poseChanged();
}
void Transform::setLocalScale(const Vector3& s) {
    localScale_ = s;
    poseChanged();
}
void Transform::setLocalEulerAngles(const Vector3& d) { setLocalRotation(Quaternion::euler(d)); }

Vector3 Transform::position() const {
    // A root's world position is its local one, so there is nothing to keep.
    if (!parent_) return localPosition_;
    if (!(kept_ & kKeptPosition)) {
        worldPosition_ = parent_->transformPoint(localPosition_);
        keep(kKeptPosition);
    }
    return worldPosition_;
}
Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    if (!(kept_ & kKeptRotation)) {
        worldRotation_ = parent_->rotation() * localRotation_;
        keep(kKeptRotation);
    }
    return worldRotation_;
}
Vector3 Transform::eulerAngles() const {
    // Angles are kept for roots as well, because converting them from the quaternion is work even
    // without a parent.
    if (!(kept_ & kKeptEulerAngles)) {
        worldEulerAngles_ = rotation().eulerAngles();
        keep(kKeptEulerAngles);
    }
    return worldEulerAngles_;
}
Vector3 Transform::lossyScale() const {
    // Multiplies scales per component and ignores the rotations between them: 2 above 3 gives 6.
    // It is worked out anew on each call.
    return parent_ ? Vector3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::setPosition(const Vector3& p) {
    // If an ancestor has a zero scale on an axis, the local component becomes 0 there and the
    // position will not read back as given.
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    poseChanged();
}
void Transform::setRotation(const Quaternion& q) {
    // World rotation is parent times local, so the local one is the parent's inverse times the
    // world one.
    localRotation_ = (parent_ ? Quaternion::inverse(parent_->rotation()) * q.normalized() : q).normalized();
    poseChanged();
}
void Transform::setEulerAngles(const Vector3& d) { setRotation(Quaternion::euler(d)); }
void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& q) {
    setPosition(p);
    setRotation(q);
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }
void Transform::setForward(const Vector3& d) { setRotation(Quaternion::lookRotation(d)); }

Vector3 Transform::transformPoint(const Vector3& p) const {
    // Scale, then rotation, then offset; inverseTransformPoint undoes them in reverse. With scale
    // 2, position (1, 0, 0) and no rotation, (3, 0, 0) becomes (7, 0, 0), and back by (7 - 1) / 2
    // = 3.
    Vector3 local = localRotation_ * Vector3::scale(localScale_, p) + localPosition_;
    return parent_ ? parent_->transformPoint(local) : local;
}
Vector3 Transform::inverseTransformPoint(const Vector3& p) const {
    Vector3 inParent = parent_ ? parent_->inverseTransformPoint(p) : p;
    return divideSafe(Quaternion::inverse(localRotation_) * (inParent - localPosition_), localScale_);
}
// Directions are only rotated, so scale does not alter their length; transformVector applies scale
// as well, and neither adds a position.
Vector3 Transform::transformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::inverseTransformDirection(const Vector3& d) const { return Quaternion::inverse(rotation()) * d; }
Vector3 Transform::transformVector(const Vector3& v) const {
    Vector3 local = localRotation_ * Vector3::scale(localScale_, v);
    return parent_ ? parent_->transformVector(local) : local;
}
Vector3 Transform::inverseTransformVector(const Vector3& v) const {
    Vector3 inParent = parent_ ? parent_->inverseTransformVector(v) : v;
    return divideSafe(Quaternion::inverse(localRotation_) * inParent, localScale_);
}

void Transform::translate(const Vector3& offset, Space space) {
    setPosition(position() + (space == Space::Self ? transformDirection(offset) : offset));
}
void Transform::rotate(const Vector3& e, Space space) {
    Quaternion q = Quaternion::euler(e);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) setLocalRotation(localRotation_ * q);
    else setRotation(q * rotation());
}
void Transform::rotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quaternion::angleAxis(degrees, axis);
    // Turns the offset from the point, then the object by the same rotation, so the same side
    // keeps facing the point. For 180 degrees about Y around (1, 0, 0), position (3, 0, 0) becomes
    // (-1, 0, 0).
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}
void Transform::lookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 d = target - position();
    // Closer than about 0.000001 units there is no usable direction, so the rotation stays as it
    // is.
    if (d.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::lookRotation(d, worldUp));
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->isChildOf(*this)) return;  // would make a loop
    // These must be read before link, since afterwards they would be worked out through the new
    // parent. A world position of 5 under a plain parent at 2 then becomes a local 3.
    Vector3 p = position();
    Quaternion r = rotation();
    Vector3 s = lossyScale();
    link(parent);
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
        localRotation_ = (parent_ ? Quaternion::inverse(parent_->rotation()) * r : r).normalized();
        localScale_ = parent_ ? divideSafe(s, parent_->lossyScale()) : s;
    }
    poseChanged();
    gameObject().hierarchyChanged();
}

void Transform::link(Transform* parent) {
    ++gHierarchyCounter;
    // This must also precede joining the new parent: a subtree still holding kept values under an
    // unmarked parent would be skipped by later forgetting.
    forgetWorldPose();  // what was kept was worked out through the old parents
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
}

Transform* Transform::getChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Looks one level down per name, so "Arm/Hand" needs Arm among the direct children. The first
// child with a matching name is taken, with no return to a later namesake. An empty path gives
// this transform.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_) {
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        // Without this stop, npos + 1 would wrap to 0, leave the path uncut and search for the
        // same name again one level deeper.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// A transform counts as a child of itself.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

int Transform::siblingIndex() const {
    if (!parent_) return gameObject().rootIndex();
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    // Removed first, so the index refers to the list without this transform: in A, B, C, moving A
    // to 1 gives B, A, C. Roots are left alone, and out-of-range indices go to the nearest end.
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::setAsLastSibling() {
    if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

std::string Transform::path() const {
    std::string p = gameObject().name();
    for (Transform* t = parent_; t; t = t->parent_) p = t->gameObject().name() + "/" + p;
    return p;
}

}  // namespace engine
