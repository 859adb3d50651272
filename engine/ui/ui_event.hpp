// Widget events: listeners added by code and persistent calls set by scene files, both guarded.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/core/value.hpp"

namespace engine {

/// What a persistent call passes: the event's own value (none for a click), nothing, or a fixed value.
enum class CallArgument { EventValue = 0, None = 1, Bool = 2, Int = 3, Float = 4, String = 5, Object = 6 };

/// A call wired in a scene file: a registered method reached by name on the target (an object, or
/// one of its components) through World::invoke.
struct PersistentCall {
    /// An object or a component.
    Ref<Object> target;
    /// The registered type name of the component to call; empty: every component of the target
    /// object that has the method.
    std::string component;
    std::string method;
    CallArgument argument = CallArgument::EventValue;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    Ref<Object> objectValue;

    static void describe(TypeInfo<PersistentCall>& t);
};

namespace detail {
void runPersistentCall(const Component* owner, std::string_view eventName, const PersistentCall& call,
                       const Value& eventValue);
/// Runs a listener; an exception is logged with the owner and the event, and play goes on.
void runGuarded(const Component* owner, std::string_view eventName, const std::function<void()>& f);
}  // namespace detail

/// An event with no argument or one. invoke() runs the persistent calls, then the code listeners,
/// each in the order added; a listener added or removed while the event runs takes part from the
/// next invoke on.
template <class... Args>
class UiEvent {
    static_assert(sizeof...(Args) <= 1, "widget events carry at most one value");

public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    explicit UiEvent(const Component* owner = nullptr, std::string name = "onValueChanged")
        : owner_(owner), name_(std::move(name)) {}
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    ListenerId addListener(Listener listener) {
        listeners_.emplace_back(++nextId_, std::move(listener));
        return nextId_;
    }
    bool removeListener(ListenerId id) {
        return std::erase_if(listeners_, [id](const auto& l) { return l.first == id; }) > 0;
    }
    /// Code listeners only; persistent calls stay, as they belong to the scene.
    void removeAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    const std::vector<PersistentCall>& persistentCalls() const { return persistentCalls_; }
    void setPersistentCalls(std::vector<PersistentCall> calls) { persistentCalls_ = std::move(calls); }
    void addPersistentCall(PersistentCall call) { persistentCalls_.push_back(std::move(call)); }
    int persistentCallCount() const { return static_cast<int>(persistentCalls_.size()); }

    void invoke(Args... args) {
        Value value;
        if constexpr (sizeof...(Args) == 1) value = Value(args...);
        // A call may remove the widget that owns this event (a button that replaces its scene), so
        // everything is copied first and the rest is skipped once the owner is gone.
        const Component* owner = owner_;
        const Ref<Component> alive(const_cast<Component*>(owner));
        const std::string name = name_;
        const auto calls = persistentCalls_;
        const auto listeners = listeners_;
        const auto ownerGone = [&] { return owner != nullptr && alive.get() == nullptr; };
        for (const PersistentCall& call : calls) {
            if (ownerGone()) return;
            detail::runPersistentCall(owner, name, call, value);
        }
        for (const auto& entry : listeners) {
            if (ownerGone()) return;
            detail::runGuarded(owner, name, [&] { entry.second(args...); });
        }
    }

private:
    const Component* owner_;
    std::string name_;
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    std::vector<PersistentCall> persistentCalls_;
    ListenerId nextId_ = 0;
};

/// Registers an event's persistent calls as a field of T, so scene files wire it by name.
template <class T, class... Args>
void eventField(TypeInfo<T>& t, std::string name, UiEvent<Args...> T::*member) {
    t.property(
        std::move(name), [member](const T& self) { return (self.*member).persistentCalls(); },
        [member](T& self, const std::vector<PersistentCall>& calls) { (self.*member).setPersistentCalls(calls); });
}

}  // namespace engine

NAREI_ENUM(engine::CallArgument, {"EventValue", 0}, {"None", 1}, {"Bool", 2}, {"Int", 3}, {"Float", 4}, {"String", 5},
           {"Object", 6});
