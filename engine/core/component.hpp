// Components and behaviours: what game code attaches to objects, with the lifecycle hooks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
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

    /// The lifecycle hooks this component's class overrides (see Hook); engine passes skip the others.
    std::uint32_t hooks() const { return hooks_; }

protected:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    const TypeDescriptor* type_ = nullptr;
    std::uint32_t hooks_ = 0;
    bool isBehaviour_ = false;  // told once, when attached: activity changes visit only behaviours
};

/// A component with an enabled flag and the lifecycle hooks, all empty by default.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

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
    bool enabled_ = true;  // written through setEnabled, which keeps activeAndEnabled_ with it

private:
    bool created_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran without a matching onDisable
    bool queuedStart_ = false;
    bool destroyCalled_ = false;  // onDestroy ran; it never runs twice
    bool inHookLists_ = false;    // on the world's lists of the per-frame hooks its class overrides
    /// enabled_ and its object's activity in the hierarchy, kept with each write of either so a check
    /// does not load the object.
    bool activeAndEnabled_ = false;
    std::uint64_t dispatchOrder_ = 0;  // when it was attached: the order of every dispatch
};

/// The hooks that engine passes call on many behaviours; a class that leaves one as it is in Behaviour
/// is never visited for it.
enum class Hook : std::uint8_t {
    Frame,
    LateFrame,
    PhysicsStep,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    ControllerHit,
    ApplicationFocus,
};
using HookMask = std::uint32_t;
constexpr HookMask hookBit(Hook h) { return HookMask{1} << static_cast<unsigned>(h); }
constexpr HookMask kAllHooks = (hookBit(Hook::ApplicationFocus) << 1) - 1;
constexpr HookMask kTriggerHooks = hookBit(Hook::TriggerEnter) | hookBit(Hook::TriggerStay) | hookBit(Hook::TriggerExit);
constexpr HookMask kCollisionHooks =
    hookBit(Hook::CollisionEnter) | hookBit(Hook::CollisionStay) | hookBit(Hook::CollisionExit);

namespace detail {
/// Whether T, or a class between Behaviour and T, declares the hook. `&T::hook` names the class that
/// declares it; a hook T declares as non-public cannot be named here, and is one T declares.
#define NAREI_HOOK_OVERRIDDEN(hook)                                                                   \
    template <class T>                                                                                \
    constexpr bool overrides_##hook() {                                                               \
        if constexpr (requires { &T::hook; }) {                                                       \
            return !std::is_same_v<decltype(&T::hook), decltype(&Behaviour::hook)>;                   \
        } else {                                                                                      \
            return true;                                                                              \
        }                                                                                             \
    }
NAREI_HOOK_OVERRIDDEN(onFrame)
NAREI_HOOK_OVERRIDDEN(onLateFrame)
NAREI_HOOK_OVERRIDDEN(onPhysicsStep)
NAREI_HOOK_OVERRIDDEN(onTriggerEnter)
NAREI_HOOK_OVERRIDDEN(onTriggerStay)
NAREI_HOOK_OVERRIDDEN(onTriggerExit)
NAREI_HOOK_OVERRIDDEN(onCollisionEnter)
NAREI_HOOK_OVERRIDDEN(onCollisionStay)
NAREI_HOOK_OVERRIDDEN(onCollisionExit)
NAREI_HOOK_OVERRIDDEN(onControllerHit)
NAREI_HOOK_OVERRIDDEN(onApplicationFocus)
#undef NAREI_HOOK_OVERRIDDEN
}  // namespace detail

/// The hooks that behaviours of class T override, worked out when the class is compiled.
template <class T>
constexpr HookMask overriddenHooks() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        using namespace detail;
        HookMask m = 0;
        if (overrides_onFrame<T>()) m |= hookBit(Hook::Frame);
        if (overrides_onLateFrame<T>()) m |= hookBit(Hook::LateFrame);
        if (overrides_onPhysicsStep<T>()) m |= hookBit(Hook::PhysicsStep);
        if (overrides_onTriggerEnter<T>()) m |= hookBit(Hook::TriggerEnter);
        if (overrides_onTriggerStay<T>()) m |= hookBit(Hook::TriggerStay);
        if (overrides_onTriggerExit<T>()) m |= hookBit(Hook::TriggerExit);
        if (overrides_onCollisionEnter<T>()) m |= hookBit(Hook::CollisionEnter);
        if (overrides_onCollisionStay<T>()) m |= hookBit(Hook::CollisionStay);
        if (overrides_onCollisionExit<T>()) m |= hookBit(Hook::CollisionExit);
        if (overrides_onControllerHit<T>()) m |= hookBit(Hook::ControllerHit);
        if (overrides_onApplicationFocus<T>()) m |= hookBit(Hook::ApplicationFocus);
        return m;
    }
}

}  // namespace engine
