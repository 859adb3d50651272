// Scene objects: a tag, a layer, an active flag, a transform and an ordered list of components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/component_cast.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/value.hpp"

namespace engine {

class Scene;
class World;
class TypeDescriptor;

// Components are held by unique_ptr, so the pointers and references the lookups hand out are
// borrowed: they stay valid while the list grows, but end with the component itself.
class GameObject : public Object {
public:
    /// Creates an active object at the origin in the world's active scene.
    static GameObject& create(std::string name = "New Object");

    ~GameObject() override;

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    // An exact, case-sensitive comparison against a view, so testing a literal builds no temporary
    // string.
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Dereferences without a null check, as scene() and world() do, so all three pointers must be
    // set before these accessors are used.
    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }
    World& world() const { return *world_; }

    // -- components --
    template <class T>
    T& addComponent();
    /// Adds a component of a registered type; null for a type that cannot be built.
    Component* addComponent(const TypeDescriptor& type);

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    Component* getComponent(std::string_view typeName) const;
    // This is the live list, not a copy: adding or removing a component while iterating over it
    // can invalidate the caller's iterators.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // -- messages --
    /// Calls the method on every component of this object that has it. Returns the receivers reached.
    int sendMessage(std::string_view method, const Value& value = {}, bool requireReceiver = false);
    int sendMessageUpwards(std::string_view method, const Value& value = {}, bool requireReceiver = false);
    int broadcastMessage(std::string_view method, const Value& value = {}, bool requireReceiver = false);

    // -- lookups over the loaded scenes --
    /// An active object by name, or by a path "A/B" from a root.
    static GameObject* find(std::string_view nameOrPath);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* findObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> findObjectsOfType(bool includeInactive = false);

    /// Index among the roots of its scene.
    int rootIndex() const;

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, Scene& scene, std::string name);
    void hierarchyChanged();
    // Takes ownership of the component; addComponent<T> casts the returned reference back to T.
    Component& attach(std::unique_ptr<Component> component, const TypeDescriptor& type);

    World* world_ = nullptr;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true. The child searches test this flag, so until
    // it is set they find nothing here unless includeInactive is passed.
    bool activeInHierarchy_ = false;
    bool survivesLoads_ = false;
    bool removing_ = false;  // inside the world's removal pass
    std::uint64_t order_ = 0;
};

namespace detail {
// Declared here so that the findObject templates below can walk the loaded components without the
// definition of World.
std::vector<Component*> allComponents(bool includeInactive);
}

}  // namespace engine

#include "engine/core/type_info.hpp"

namespace engine {

template <class T>
T& GameObject::addComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    // The descriptor comes from the static type T and travels with the new component. The
    // static_cast on the result is unchecked, so attach must return the same component it was
    // given.
    const TypeDescriptor& type = TypeRegistry::get<T>();
    return static_cast<T&>(attach(std::make_unique<T>(), type));
}

template <class T>
T* GameObject::getComponent() const {
    // Walks the list in order, so with several matches the earliest one in components_ wins. The
    // cost grows with the number of components.
    for (const auto& c : components_) {
        if (auto* t = detail::componentCast<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = detail::componentCast<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search for its whole subtree, not just for itself, because the
    // children are visited only after this test.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    // Depth first, with the object itself before its children. For a root with children A and B, a
    // match on a child of A is returned before one on B.
    if (T* t = getComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
        if (T* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    // The same pruning as in getComponentInChildren, but the result is an empty vector.
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children()) {
        // Each level returns its own vector and the parent copies it, so a deep match is copied
        // once per ancestor. The order is parent first, then each child's subtree in turn.
        for (T* t : child->gameObject().getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    // Starts at this object's own transform, so a component here is found before any on an
    // ancestor. Active flags are not consulted.
    for (Transform* t = transform_; t; t = t->parent()) {
        if (T* c = t->gameObject().getComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* GameObject::findObjectOfType(bool includeInactive) {
    // The full component list is built before the first cast, so an early match saves only the
    // remaining casts, not the gathering.
    for (Component* c : detail::allComponents(includeInactive)) {
        if (auto* t = detail::componentCast<T>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::findObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Component* c : detail::allComponents(includeInactive)) {
        if (auto* t = detail::componentCast<T>(c)) out.push_back(t);
    }
    return out;
}

// Defined here because the body needs the complete GameObject. gameObject_ is dereferenced
// unchecked, so the component must already be attached.
template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}

}  // namespace engine
