// Components and behaviours: what game code attaches to objects, with the lifecycle hooks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/value.hpp"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct ControllerHit;
class TypeDescriptor;
template <class T>
class TypeInfo;

class Component : public Object {
public:
    Component() = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;

    /// The registered type of this component (its name is what scene files and dumps use).
    const TypeDescriptor& type() const { return *type_; }
    const std::string& typeName() const;

    template <class T>
    T* getComponent() const;

    // Messages reach every component of this component's object.
    void sendMessage(std::string_view method, const Value& value = {}, bool requireReceiver = false) const;
    void sendMessageUpwards(std::string_view method, const Value& value = {}, bool requireReceiver = false) const;
    void broadcastMessage(std::string_view method, const Value& value = {}, bool requireReceiver = false) const;

    /// Called once the component is fully attached (before any lifecycle hook); engine components
    /// use it to register with their systems.
    virtual void onAttached() {}
    /// Called just before the component is removed for good.
    virtual void onDetached() {}
    /// Called after a batch of field writes by name (scene load, instantiate, scripts), so engine
    /// components can rebuild what depends on their fields.
    virtual void onFieldsChanged() {}

protected:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    const TypeDescriptor* type_ = nullptr;
};

/// A component with an enabled flag and the lifecycle hooks, all empty by default.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onFirstFrame() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onControllerHit(const ControllerHit&) {}
    virtual void onApplicationFocus(bool) {}
    virtual void onDestroy() {}

    // -- timed sequences --
    /// Runs the body up to its first wait. A named sequence can later be stopped by that name.
    SequenceHandle startSequence(Sequence sequence);
    SequenceHandle startSequence(std::string name, Sequence sequence);
    /// Starts a sequence registered in this type's table by name.
    SequenceHandle startSequence(std::string_view name, const Value& argument = {});
    void stopSequence(std::string_view name);
    void stopSequence(const SequenceHandle& handle);
    void stopAllSequences();
    bool isSequenceRunning(std::string_view name) const;

    // -- delayed calls (scaled time) --
    void callLater(std::string_view method, float seconds);
    void callRepeating(std::string_view method, float seconds, float repeatRate);
    void cancelCall(std::string_view method);
    void cancelAllCalls();
    bool isCalling(std::string_view method) const;
    bool isCallingAny() const;

    bool hadCreate() const { return created_; }
    bool hadFirstFrame() const { return started_; }

protected:
    friend class World;
    friend class GameObject;
    bool enabled_ = true;

private:
    bool created_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran without a matching onDisable
    bool queuedStart_ = false;
    bool destroyCalled_ = false;  // onDestroy ran; it never runs twice
};

}  // namespace engine
