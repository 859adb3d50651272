#include "engine/physics/breakable_glass.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

void BreakableGlass::shatter() {
    if (broken_) return;
    broken_ = true;
    spreadSplinters();
    for (Collider* c : gameObject().getComponents<Collider>()) c->setEnabled(false);
}

void BreakableGlass::spreadSplinters() {
    Vector3 center;
    Vector3 size = Vector3::one();
    if (const BoxCollider* box = getComponent<BoxCollider>()) {
        center = box->center();
        size = box->size();
    }
    // a grid over the face: the two longer edges of the box, in the middle of the thinnest one
    int thin = 0;
    for (int i = 1; i < 3; ++i) {
        if (std::fabs(size[i]) < std::fabs(size[thin])) thin = i;
    }
    const int u = (thin + 1) % 3;
    const int v = (thin + 2) % 3;
    const int count = std::clamp(splinterCount, 1, kMaxSplinters);
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const int rows = (count + columns - 1) / columns;
    splinters_.clear();
    const Transform& t = transform();
    for (int i = 0; i < count; ++i) {
        Vector3 local = center;
        local[u] += size[u] * ((static_cast<float>(i % columns) + 0.5f) / static_cast<float>(columns) - 0.5f);
        local[v] += size[v] * ((static_cast<float>(i / columns) + 0.5f) / static_cast<float>(rows) - 0.5f);
        splinters_.push_back(t.transformPoint(local));
    }
}

void BreakableGlass::onCollisionEnter(const Collision& collision) {
    // contacts reach disabled behaviours too; a disabled pane only breaks when told to
    if (broken_ || !isActiveAndEnabled() || !collision.rigidbody || collision.relativeVelocity.magnitude() < breakSpeed) {
        return;
    }
    Vector3 incoming = collision.relativeVelocity;
    if (!collision.contacts.empty() && collision.contacts.front().thisCollider) {
        if (const Rigidbody* own = collision.contacts.front().thisCollider->attachedRigidbody()) incoming += own->velocity();
    }
    Rigidbody& hitter = *collision.rigidbody;
    shatter();
    // the contact already bounced the body back; the glass gave way, so it goes on through
    hitter.setVelocity(incoming);
}

void BreakableGlass::setBroken(bool broken) {
    // a scene may place a pane already broken; a broken pane is never mended
    if (broken) shatter();
}

void BreakableGlass::describe(TypeInfo<BreakableGlass>& t) {
    t.field("breakSpeed", &BreakableGlass::breakSpeed);
    t.field("splinterCount", &BreakableGlass::splinterCount);
    t.property("isBroken", &BreakableGlass::isBroken, &BreakableGlass::setBroken);
    t.property("splinters", &BreakableGlass::splinters, [](BreakableGlass&, const std::vector<Vector3>&) {});
    t.method("shatter", &BreakableGlass::shatter);
}

}  // namespace engine
