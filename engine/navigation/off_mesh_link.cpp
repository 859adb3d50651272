/*
 * Stores a link's ends and options and reports edits to the world's NavigationSystem rather than
 * touching the mesh itself. The setters here and the enable, disable and field callbacks all go
 * through changed(), and the system rebuilds the link's tiles in its next navigation phase. Edits
 * made while system_ is null are stored but not reported.
 */
#include "engine/navigation/off_mesh_link.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/navigation/navigation_system.hpp"

namespace engine {

void OffMeshLink::setStartTransform(Ref<Transform> t) {
    startTransform_ = t;
    changed();
}

void OffMeshLink::setEndTransform(Ref<Transform> t) {
    endTransform_ = t;
    changed();
}

void OffMeshLink::setBiDirectional(bool value) {
    biDirectional_ = value;
    changed();
}

void OffMeshLink::setCostOverride(float value) {
    costOverride_ = value;
    changed();
}

void OffMeshLink::setArea(int value) {
    area_ = value;
    changed();
}

void OffMeshLink::setActivated(bool value) {
    // Writing the current value again returns early, so setting true every frame requests no
    // rebuilds; the other setters here report even equal values.
    if (activated_ == value) return;
    activated_ = value;
    changed();
}

void OffMeshLink::updatePositions() { changed(); }

bool OffMeshLink::occupied() const { return system_ && system_->linkInMesh(*this); }

void OffMeshLink::changed() {
    if (system_) system_->linkChanged(*this);
}

void OffMeshLink::onAttached() {
    system_ = &gameObject().world().system<NavigationSystem>();
    system_->addLink(*this);
}

void OffMeshLink::onDetached() {
    // Must run before the pointer is cleared; afterwards changed() does nothing and occupied()
    // returns false.
    if (system_) system_->removeLink(*this);
    system_ = nullptr;
}

void OffMeshLink::onEnable() { changed(); }
void OffMeshLink::onDisable() { changed(); }
void OffMeshLink::onFieldsChanged() { changed(); }

void OffMeshLink::describe(TypeInfo<OffMeshLink>& t) {
    t.property("startTransform", [](const OffMeshLink& l) { return l.startTransform_; }, &OffMeshLink::setStartTransform);
    t.property("endTransform", [](const OffMeshLink& l) { return l.endTransform_; }, &OffMeshLink::setEndTransform);
    t.property("biDirectional", &OffMeshLink::biDirectional, &OffMeshLink::setBiDirectional);
    t.property("costOverride", &OffMeshLink::costOverride, &OffMeshLink::setCostOverride);
    t.property("area", &OffMeshLink::area, &OffMeshLink::setArea);
    t.property("activated", &OffMeshLink::activated, &OffMeshLink::setActivated);
    t.property("autoUpdatePositions", &OffMeshLink::autoUpdatePositions, &OffMeshLink::setAutoUpdatePositions);
    // The value is computed from the mesh on each read, so the empty setter discards writes.
    t.property("occupied", &OffMeshLink::occupied, [](OffMeshLink&, bool) {});
    t.method("updatePositions", &OffMeshLink::updatePositions);
}

}  // namespace engine
