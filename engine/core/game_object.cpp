/*
 * Builds game objects and their components, spreads messages over the hierarchy and looks objects
 * up. Each object owns its components and tells its world about attachments and about changes of
 * activity or parent. Searches walk the world's object list in order, so the first match wins.
 * Message delivery gathers its targets as Refs before calling anything, because a receiver may
 * destroy or move the very objects being visited.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"

namespace engine {

GameObject& GameObject::create(std::string name) { return World::require().createObject(std::move(name)); }

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : Object(std::move(name)), world_(&world), scene_(&scene) {
    order_ = world.nextOrder();
    // Set before the transform is attached, because attach() already reports to the world. Objects
    // of a dormant scene start out inactive.
    activeInHierarchy_ = !scene.isDormant();
    transform_ = &static_cast<Transform&>(attach(std::make_unique<Transform>(), TypeRegistry::get<Transform>()));
}

GameObject::~GameObject() {
    // children are removed by the world before their parent; components go with the object
    components_.clear();
}

void GameObject::setLayer(int layer) {
    // Clamped before the comparison, so 40 becomes 31 and does nothing on an object already on
    // layer 31.
    layer = std::clamp(layer, 0, 31);
    if (layer == layer_) return;
    layer_ = layer;
    transform_->listChanged();  // the physics pair filter looks again
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->activationChanged(*this);
}

Component& GameObject::attach(std::unique_ptr<Component> component, const TypeDescriptor& type) {
    // The reference is taken before the pointer is moved into components_; it stays valid because
    // the component itself does not move. Object, type, hooks and name are all set before the
    // world is told, so componentAttached() gets a complete component.
    Component& c = *component;
    c.gameObject_ = this;
    c.type_ = &type;
    // engine passes take a component with hooks for a behaviour: only behaviours get them
    c.hooks_ = dynamic_cast<Behaviour*>(&c) ? type.hooks() : 0;
    c.setName(name());
    components_.push_back(std::move(component));
    world_->componentAttached(c);
    return c;
}

Component* GameObject::addComponent(const TypeDescriptor& type) {
    std::unique_ptr<Component> c = type.create();
    if (!c) {
        log::error("Cannot add a component of type " + type.name() + " to '" + name() + "'.");
        return nullptr;
    }
    return &attach(std::move(c), type);
}

Component* GameObject::getComponent(std::string_view typeName) const {
    for (const auto& c : components_) {
        if (c->typeName() == typeName) return c.get();
    }
    return nullptr;
}

void GameObject::hierarchyChanged() {
    // an object belongs to the scene of its root
    if (Transform* p = transform_->parent()) {
        Scene* s = &p->gameObject().scene();
        std::vector<Transform*> stack{transform_};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject().scene_ = s;
            for (Transform* c : t->children()) stack.push_back(c);
        }
    }
    world_->activationChanged(*this);
}

// Counts the roots of the same scene that come before this object in the world's list, the order
// Scene::rootObjects() also returns.
int GameObject::rootIndex() const {
    int i = 0;
    for (const auto& o : world_->objects()) {
        if (o.get() == this) return i;
        if (o->scene_ == scene_ && o->transform_->parent() == nullptr) ++i;
    }
    return 0;
}

int GameObject::sendMessage(std::string_view method, const Value& value, bool requireReceiver) {
    int reached = 0;
    // An inactive object delivers nothing, so with requireReceiver set it logs the error even if a
    // component has the method.
    if (activeInHierarchy_) {
        // Calls run from this list and not from components_, which a receiver may change by adding
        // or removing components. Components added meanwhile are not called, and those gone by
        // their turn are skipped without being counted.
        std::vector<Ref<Component>> targets;
        targets.reserve(components_.size());
        for (const auto& c : components_) {
            if (c->type().method(method)) targets.emplace_back(c.get());
        }
        for (const Ref<Component>& t : targets) {
            if (Component* c = t.get()) {
                world_->invoke(*c, method, value, false);
                ++reached;
            }
        }
    }
    if (reached == 0 && requireReceiver) {
        log::error("SendMessage " + std::string(method) + " has no receiver! (object '" + name() + "')");
    }
    return reached;
}

int GameObject::sendMessageUpwards(std::string_view method, const Value& value, bool requireReceiver) {
    int reached = 0;
    Ref<Transform> t(transform_);
    while (Transform* current = t.get()) {
        // Taken before the message is sent, so the climb follows the parents as they were even if
        // a receiver moves or destroys the current object. An inactive object on the way adds 0
        // but does not end the climb.
        Ref<Transform> parent(current->parent());
        reached += current->gameObject().sendMessage(method, value, false);
        t = parent;
    }
    if (reached == 0 && requireReceiver) {
        log::error("SendMessageUpwards " + std::string(method) + " has no receiver! (object '" + name() + "')");
    }
    return reached;
}

int GameObject::broadcastMessage(std::string_view method, const Value& value, bool requireReceiver) {
    std::vector<Ref<GameObject>> targets;
    std::vector<Transform*> stack{transform_};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        targets.emplace_back(&t->gameObject());
        const auto& ch = t->children();
        // Pushed in reverse so that the stack yields children in their own order. For A with
        // children B and C, and D under B, the targets are A, B, D, C.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(*it);
    }
    int reached = 0;
    for (const Ref<GameObject>& g : targets) {
        // Sent without requireReceiver, so a missing receiver is logged once for the whole subtree
        // and not once per object.
        if (GameObject* o = g.get()) reached += o->sendMessage(method, value, false);
    }
    if (reached == 0 && requireReceiver) {
        log::error("BroadcastMessage " + std::string(method) + " has no receiver! (object '" + name() + "')");
    }
    return reached;
}

GameObject* GameObject::find(std::string_view nameOrPath) {
    World& w = World::require();
    std::string_view first = nameOrPath;
    std::string_view rest;
    bool isPath = false;
    if (auto slash = nameOrPath.find('/'); slash != std::string_view::npos) {
        isPath = true;
        // A leading slash is dropped, but the name still counts as a path. "/Root/Arm/Hand" gives
        // first "Root" and rest "Arm/Hand"; "/Root" leaves rest empty and matches only a root
        // object, while plain "Root" matches at any depth.
        if (slash == 0) {
            nameOrPath.remove_prefix(1);
            slash = nameOrPath.find('/');
        }
        first = nameOrPath.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    }
    for (const auto& o : w.objects()) {
        if (!o->activeInHierarchy_ || o->name() != first) continue;
        if (!isPath) return o.get();
        if (o->transform_->parent() != nullptr) continue;
        if (rest.empty()) return o.get();
        // If this root lacks the rest of the path, or the object there is inactive, the search
        // goes on to the next root of the same name.
        if (Transform* t = o->transform_->find(rest); t && t->gameObject().activeInHierarchy_) return &t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    for (const auto& o : World::require().objects()) {
        if (o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (const auto& o : World::require().objects()) {
        if (o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    }
    return out;
}

std::vector<Component*> detail::allComponents(bool includeInactive) {
    std::vector<Component*> out;
    for (const auto& o : World::require().objects()) {
        // Dormant scenes are left out even when inactive objects are asked for.
        if (o->scene().isDormant()) continue;
        if (!includeInactive && !o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) out.push_back(c.get());
    }
    return out;
}

Object* detail::componentOrSelf(Object* object, bool (*isType)(Object*)) {
    if (!object) return nullptr;
    // Tries the object itself, then its game object, then that object's components in order of
    // attachment.
    if (isType(object)) return object;
    GameObject* g = dynamic_cast<GameObject*>(object);
    if (!g) {
        if (auto* c = dynamic_cast<Component*>(object)) g = &c->gameObject();
    }
    if (!g) return nullptr;
    if (isType(g)) return g;
    for (const auto& c : g->components()) {
        if (isType(c.get())) return c.get();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : world_->objects()) {
        if (&o->scene() == this && o->transform().parent() == nullptr) out.push_back(o.get());
    }
    return out;
}

}  // namespace engine
