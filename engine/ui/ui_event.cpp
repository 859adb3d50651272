/*
 * Carries out what a UI event triggers: calls stored as data, and listeners given as functions.
 * runPersistentCall() resolves the target to one or more components, picks the argument and
 * invokes the named method through the world of each receiver. runGuarded() runs a listener so
 * that an exception in it is handled by the owner's world or, without an owner, logged here. Both
 * use the owner and event name to say in messages where a problem arose.
 */
#include "engine/ui/ui_event.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

std::string describeOwner(const Component* owner, std::string_view eventName) {
    if (!owner) return std::string(eventName);
    return owner->typeName() + "." + std::string(eventName) + " on '" + owner->gameObject().name() + "'";
}

// Only the field chosen by call.argument is read; the other stored values are ignored. A number
// outside the enum gives an empty Value.
Value argumentOf(const PersistentCall& call, const Value& eventValue) {
    switch (call.argument) {
        case CallArgument::EventValue: return eventValue;
        case CallArgument::None: return Value();
        case CallArgument::Bool: return Value(call.boolValue);
        case CallArgument::Int: return Value(call.intValue);
        case CallArgument::Float: return Value(call.floatValue);
        case CallArgument::String: return Value(call.stringValue);
        case CallArgument::Object: return Value(call.objectValue.get());
    }
    return Value();
}

}  // namespace

void PersistentCall::describe(TypeInfo<PersistentCall>& t) {
    t.field("target", &PersistentCall::target);
    t.field("component", &PersistentCall::component);
    t.field("method", &PersistentCall::method);
    t.field("argument", &PersistentCall::argument);
    t.field("boolValue", &PersistentCall::boolValue);
    t.field("intValue", &PersistentCall::intValue);
    t.field("floatValue", &PersistentCall::floatValue);
    t.field("stringValue", &PersistentCall::stringValue);
    t.field("objectValue", &PersistentCall::objectValue);
}

void detail::runPersistentCall(const Component* owner, std::string_view eventName, const PersistentCall& call,
                               const Value& eventValue) {
    Object* target = call.target.get();
    // An unset or vanished target is a warning and not an error, and the call is skipped.
    if (!target) {
        log::warning(describeOwner(owner, eventName) + ": the call to " + call.method + " has no target.");
        return;
    }
    std::vector<Component*> receivers;
    GameObject* object = dynamic_cast<GameObject*>(target);
    if (auto* c = dynamic_cast<Component*>(target)) {
        // A component target receives the call itself if no component type is named or its own
        // type matches. Otherwise the search moves to its game object, to find a sibling of the
        // named type.
        if (call.component.empty() || c->typeName() == call.component) receivers.push_back(c);
        else object = &c->gameObject();
    }
    if (receivers.empty() && object) {
        if (!call.component.empty()) {
            if (Component* c = object->getComponent(call.component)) receivers.push_back(c);
        } else {
            // With a game object as target and no type named, every component that has the method
            // gets the call, so one entry can reach several.
            for (const auto& c : object->components()) {
                if (c->type().method(call.method)) receivers.push_back(c.get());
            }
        }
    }
    if (receivers.empty()) {
        log::error(describeOwner(owner, eventName) + ": no " +
                   (call.component.empty() ? std::string("component with ") + call.method : call.component) +
                   " on '" + target->name() + "' to call " + call.method + " on.");
        return;
    }
    const Value argument = argumentOf(call, eventValue);
    // A call may destroy a receiver that is still waiting its turn. The references are looked up
    // again just before each call, and those that have become null are skipped.
    std::vector<Ref<Component>> refs(receivers.begin(), receivers.end());
    for (const Ref<Component>& ref : refs) {
        if (Component* c = ref.get()) c->gameObject().world().invoke(*c, call.method, argument, true);
    }
}

void detail::runGuarded(const Component* owner, std::string_view eventName, const std::function<void()>& f) {
    if (owner) {
        owner->gameObject().world().guarded(owner, std::string(eventName) + " listener", f);
        return;
    }
    // Without an owner there is no world to report to, so exceptions are caught here, including
    // those not derived from std::exception.
    try {
        f();
    } catch (const std::exception& e) {
        log::error("Exception in " + std::string(eventName) + " listener: " + e.what());
    } catch (...) {
        log::error("Exception in " + std::string(eventName) + " listener: unknown exception");
    }
}

}  // namespace engine
