/*
 * Passes what a component or behaviour is asked on to its object, its type descriptor and its
 * world. Messages go through the GameObject, while sequences and delayed calls are handed to the
 * world together with the behaviour they belong to. gameObject_ and type_ are null until
 * GameObject::attach sets them, so these methods count on an attached component and are not for
 * use in a constructor.
 */
#include "engine/core/component.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_info.hpp"
#include "engine/core/world.hpp"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::compareTag(std::string_view tag) const { return gameObject_->compareTag(tag); }
const std::string& Component::typeName() const { return type_->name(); }

void Component::sendMessage(std::string_view method, const Value& value, bool requireReceiver) const {
    gameObject_->sendMessage(method, value, requireReceiver);
}
void Component::sendMessageUpwards(std::string_view method, const Value& value, bool requireReceiver) const {
    gameObject_->sendMessageUpwards(method, value, requireReceiver);
}
void Component::broadcastMessage(std::string_view method, const Value& value, bool requireReceiver) const {
    gameObject_->broadcastMessage(method, value, requireReceiver);
}

void Behaviour::setEnabled(bool enabled) {
    // Setting the same value again stops here, so the world hears only of real changes.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Brought up to date before the world is told, so whatever it runs in response already sees
    // the new isActiveAndEnabled().
    activeAndEnabled_ = enabled && gameObject_->activeInHierarchy();
    gameObject_->world().behaviourEnabledChanged(*this);
}

SequenceHandle Behaviour::startSequence(Sequence sequence) { return startSequence(std::string(), std::move(sequence)); }

SequenceHandle Behaviour::startSequence(std::string name, Sequence sequence) {
    if (!gameObject_->activeInHierarchy()) {
        log::error("Sequence " + (name.empty() ? std::string() : "'" + name + "' ") +
                   "couldn't be started because the object '" + gameObject_->name() + "' is inactive!");
        // An inactive object gets an empty handle and a log entry, and the sequence passed in is
        // dropped without being started.
        return {};
    }
    return gameObject_->world().sequences().start(*this, std::move(name), std::move(sequence));
}

SequenceHandle Behaviour::startSequence(std::string_view name, const Value& argument) {
    const SequenceInfo* info = type_->sequence(name);
    if (!info) {
        log::error("Sequence '" + std::string(name) + "' couldn't be started: " + type_->name() + " has no such sequence.");
        return {};
    }
    if (!gameObject_->activeInHierarchy()) {
        log::error("Sequence '" + std::string(name) + "' couldn't be started because the object '" +
                   gameObject_->name() + "' is inactive!");
        return {};
    }
    Sequence seq;
    std::string error;
    // Stays false unless create() returns true inside the guarded call, so a call that is cut
    // short counts as not made. The log line below then appears only if create() left an error
    // text.
    bool made = false;
    gameObject_->world().guarded(this, name, [&] { made = info->create(type_->self(this), argument, seq, error); });
    if (!made) {
        if (!error.empty()) log::error("Sequence '" + std::string(name) + "' of " + type_->name() + ": " + error);
        return {};
    }
    return gameObject_->world().sequences().start(*this, std::string(name), std::move(seq));
}

void Behaviour::stopSequence(std::string_view name) { gameObject_->world().sequences().stopByName(*this, name); }
void Behaviour::stopSequence(const SequenceHandle& handle) { gameObject_->world().sequences().stop(handle); }
void Behaviour::stopAllSequences() { gameObject_->world().sequences().stopAll(*this); }
bool Behaviour::isSequenceRunning(std::string_view name) const {
    return gameObject_->world().sequences().isRunning(*this, name);
}

// A single call uses the same world entry as a repeating one, with a repeat rate of 0.
void Behaviour::callLater(std::string_view method, float seconds) {
    gameObject_->world().callLater(*this, method, seconds, 0.0f);
}
void Behaviour::callRepeating(std::string_view method, float seconds, float repeatRate) {
    gameObject_->world().callLater(*this, method, seconds, repeatRate);
}
void Behaviour::cancelCall(std::string_view method) { gameObject_->world().cancelCall(*this, method); }
void Behaviour::cancelAllCalls() { gameObject_->world().cancelAllCalls(*this); }
bool Behaviour::isCalling(std::string_view method) const { return gameObject_->world().isCalling(*this, method); }
bool Behaviour::isCallingAny() const { return gameObject_->world().isCalling(*this, {}); }

}  // namespace engine
