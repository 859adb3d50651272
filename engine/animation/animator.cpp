/*
 * Plays an animator controller's state machine: each layer holds a current state, an optional next
 * state being faded to, and normalised times for both. AnimationSystem calls animate, which runs
 * update (root motion, then the layers, then their events), moves the body and solves the look-at
 * direction. Parameter values sit in values_, parallel to the controller's parameter list, and
 * transition conditions read them; a changed value raises valuesVersion_, which makes untimed
 * transitions be tried again. Receivers called along the way may disable or destroy the animator
 * or swap its controller, so later stages check again before going on.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/animation/animation_system.hpp"
#include "engine/animation/ik_solver.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {
// Slack in seconds for the end of a transition: summed float steps may land just short of the
// duration, and without it the fade would run one step longer.
constexpr float kDurationTolerance = 1e-6f;

const char* accessName(int access) {
    static const char* const kNames[] = {"Float", "Int", "Bool", "Trigger"};
    return kNames[access];
}

enum class Receiver { Move, Ik };

/// A type's root-motion or IK receiver, or null. Found once per type and thread: every animator asks
/// it of every component of its object each frame, and tables do not change once registered.
const MethodInfo* receiverOf(const TypeDescriptor& type, Receiver which) {
    struct Known {
        bool asked = false;
        const MethodInfo* method = nullptr;
    };
    // One list per Receiver value, grown on demand. `asked` marks a type as looked up, so that a
    // null answer is remembered too and not searched for again.
    thread_local std::vector<Known> known[2];  // by type index
    std::vector<Known>& list = known[static_cast<int>(which)];
    const std::size_t i = type.index();
    if (i >= list.size()) list.resize(i + 1);
    if (!list[i].asked) list[i] = {true, type.method(which == Receiver::Move ? Animator::kMoveMethod : Animator::kIkMethod)};
    return list[i].method;
}

struct Call {
    Ref<Component> component;
    const MethodInfo* method;
};

/// A reused list of the receivers of one pass, handed back when the pass ends (a receiver may start a
/// pass of another animator meanwhile; that one then gets a list of its own).
class CallList {
public:
    // Takes the thread's spare buffer and leaves an empty one behind for a nested pass. Clearing
    // keeps the capacity, so later passes can reuse it without allocating.
    CallList() : calls_(std::move(spare())) { calls_.clear(); }
    ~CallList() {
        calls_.clear();
        spare() = std::move(calls_);
    }
    CallList(const CallList&) = delete;
    CallList& operator=(const CallList&) = delete;
    std::vector<Call>& operator*() { return calls_; }
    std::vector<Call>* operator->() { return &calls_; }

private:
    static std::vector<Call>& spare() {
        thread_local std::vector<Call> list;
        return list;
    }
    std::vector<Call> calls_;
};

/// What World::invoke does once it has found the method: the same guard and the same error line.
void call(World& world, Component& c, const MethodInfo& m, const Value& value) {
    std::string error;
    bool ok = false;
    world.guarded(&c, m.name, [&] { ok = m.invoke(c.type().self(&c), value, error); });
    if (!ok && !error.empty()) log::error("Failed to call function " + m.name + " of class " + c.typeName() + ": " + error);
}
}  // namespace

// -- snapshots -----------------------------------------------------------------------------------

bool AnimatorStateInfo::isName(std::string_view nameOrPath) const {
    if (name.empty()) return false;
    if (nameOrPath == name) return true;
    // With layer "Base" and state "Run", both "Run" and "Base.Run" match. The length test comes
    // first, so the index of the dot is in range.
    return nameOrPath.size() == layerName.size() + 1 + name.size() && nameOrPath.substr(0, layerName.size()) == layerName &&
           nameOrPath[layerName.size()] == '.' && nameOrPath.substr(layerName.size() + 1) == name;
}

// The name check keeps an info for no state, whose tag is empty too, from matching an empty tag.
bool AnimatorStateInfo::isTag(std::string_view t) const { return !name.empty() && tag == t; }

namespace {
/// Whether text is the parts written one after another (compared in place, nothing joined).
bool isJoined(std::string_view text, std::initializer_list<std::string_view> parts) {
    // substr stops at the end of a short text, so a text that runs out fails the compare instead
    // of being read past its end. Text left over after the last part fails as well.
    for (std::string_view part : parts) {
        if (text.substr(0, part.size()) != part) return false;
        text.remove_prefix(part.size());
    }
    return text.empty();
}
}  // namespace

bool AnimatorTransitionInfo::isName(std::string_view n) const {
    if (to.empty()) return false;
    // Matches "Idle -> Run" or, on layer "Base", "Base.Idle -> Base.Run"; a mix of the two forms
    // does not match.
    return isJoined(n, {from, " -> ", to}) || isJoined(n, {layerName, ".", from, " -> ", layerName, ".", to});
}

void AnimatorParameterValue::describe(TypeInfo<AnimatorParameterValue>& t) {
    t.field("name", &AnimatorParameterValue::name);
    t.field("value", &AnimatorParameterValue::value);
}

void AnimatorLayerValue::describe(TypeInfo<AnimatorLayerValue>& t) {
    t.field("name", &AnimatorLayerValue::name);
    t.field("weight", &AnimatorLayerValue::weight);
    t.field("state", &AnimatorLayerValue::state);
    t.field("normalizedTime", &AnimatorLayerValue::normalizedTime);
    t.field("nextState", &AnimatorLayerValue::nextState);
}

// -- type table ----------------------------------------------------------------------------------

void Animator::describe(TypeInfo<Animator>& t) {
    // setController rebinds, which resets parameters and layers, so values applied before the
    // controller would be lost.
    t.property("controller", &Animator::controller, &Animator::setController);
    t.field("speed", &Animator::speed);
    t.field("applyRootMotion", &Animator::applyRootMotion);
    t.field("updateMode", &Animator::updateMode);
    t.field("keepStateOnDisable", &Animator::keepStateOnDisable);
    t.field("head", &Animator::head);
    t.property("parameters", &Animator::parameterValues, &Animator::setParameterValues);
    t.property("layers", &Animator::layerValues, &Animator::setLayerValues);
    // read back by the state dump: root motion and the look-at pass of the last frame
    t.property("deltaPosition", &Animator::deltaPosition, [](Animator&, const Vector3&) {});
    // The empty setters make these read-only: assigning one changes nothing.
    t.property("deltaRotation", &Animator::deltaRotation, [](Animator&, const Quaternion&) {});
    t.property("lookAtWeight", &Animator::lookAtWeight, [](Animator& a, float w) { a.lookAt_.weight = w; });
    t.property("lookAtPosition", &Animator::lookAtPosition, &Animator::setLookAtPosition);
    t.property("lookDirection", &Animator::lookDirection, [](Animator&, const Vector3&) {});
    t.method("SetTrigger", &Animator::setTriggerByName);
    t.method("ResetTrigger", &Animator::resetTriggerByName);
    t.method("Play", &Animator::playByName);
    t.method("Rebind", &Animator::rebind);
    t.method("SetLookAtWeight", &Animator::setLookAtWeightOnly);
    t.method("SetLookAtPosition", &Animator::setLookAtPosition);
}

// -- lifecycle -----------------------------------------------------------------------------------

void Animator::onAttached() { gameObject().world().system<AnimationSystem>().add(*this); }

void Animator::onDetached() {
    if (auto* s = gameObject().world().findSystem<AnimationSystem>()) s->remove(*this);
}

void Animator::onEnable() {
    // Only a return from a disable resets the state machine; with keepStateOnDisable it goes on
    // from where it stood.
    if (wasDisabled_ && !keepStateOnDisable) rebind();
    wasDisabled_ = false;
}

void Animator::onDisable() { wasDisabled_ = true; }

void Animator::setController(std::shared_ptr<AnimatorController> controller) {
    // values_ and layers_ are indexed like the controller's own lists, so a new controller needs a
    // rebind before anything reads them. The cleared flag lets the no-controller warning be logged
    // once more.
    controller_ = std::move(controller);
    warnedNoController_ = false;
    rebind();
}

void Animator::rebind() {
    // Goes back to the controller's defaults, so running transitions and set triggers are lost,
    // and pointers from parameter() are invalid afterwards. The version is raised by hand because
    // the values are replaced without store. Without a controller both lists stay empty, which the
    // layer and parameter calls treat as out of range.
    ++valuesVersion_;
    values_.clear();
    layers_.clear();
    reportedEvents_.clear();
    if (!controller_) return;
    for (const AnimatorParameterDef& p : controller_->parameters()) {
        ParameterValue v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        values_.push_back(v);
    }
    for (const AnimatorLayerDef& l : controller_->layers()) {
        LayerState s;
        s.state = l.defaultState;
        s.weight = l.defaultWeight;
        layers_.push_back(s);
    }
}

// True means there is no controller; callers use that to leave out their own warning about a
// missing parameter, layer or state. The line is logged once until setController is called, so
// calls made every frame do not repeat it.
bool Animator::warnNoController() const {
    if (controller_) return false;
    if (!warnedNoController_) {
        warnedNoController_ = true;
        log::warning("Animator on '" + gameObject().name() + "' is not playing an AnimatorController");
    }
    return true;
}

// -- parameters ----------------------------------------------------------------------------------

int Animator::parameterIndex(std::string_view name) const { return controller_ ? controller_->findParameter(name) : -1; }
int Animator::parameterIndex(int hash) const { return controller_ ? controller_->findParameterByHash(hash) : -1; }

void Animator::warnMissingParameter(ParameterKey key) const {
    if (warnNoController()) return;
    log::warning("Parameter '" + (key.byHash ? std::to_string(key.hash) : std::string(key.name)) + "' does not exist.");
}

// Looks the parameter up by hash or name, then checks that its declared type suits the access. A
// missing parameter or a wrong type gives null with a warning; getters then return zero or false
// and setters do nothing. Bool and Trigger accesses accept both types, so setBool also works on a
// trigger.
const Animator::ParameterValue* Animator::parameter(ParameterKey key, ParameterAccess access) const {
    const int index = key.byHash ? parameterIndex(key.hash) : parameterIndex(key.name);
    if (index < 0 || static_cast<std::size_t>(index) >= values_.size()) {
        warnMissingParameter(key);
        return nullptr;
    }
    const AnimatorParameterType type = controller_->parameters()[index].type;
    bool fits = false;
    switch (access) {
        case ParameterAccess::Float: fits = type == AnimatorParameterType::Float; break;
        case ParameterAccess::Int: fits = type == AnimatorParameterType::Int; break;
        case ParameterAccess::Bool:
        case ParameterAccess::Trigger:
            fits = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
            break;
    }
    if (!fits) {
        log::warning("Parameter '" + controller_->parameters()[index].name + "' is not a " +
                     accessName(static_cast<int>(access)) + " parameter.");
        return nullptr;
    }
    return &values_[index];
}

Animator::ParameterValue* Animator::parameter(ParameterKey key, ParameterAccess access) {
    // as_const selects the const overload, which holds the checks; without it this would call
    // itself. Casting const away is allowed because the object is not const here.
    return const_cast<ParameterValue*>(std::as_const(*this).parameter(key, access));
}

// A value written as it was changes nothing a condition reads: the transitions' memo stays.
void Animator::store(float& slot, float value) {
    // Compares bits, not values: the same NaN written again counts as unchanged, though NaN == NaN
    // is false, while 0.0 over -0.0 counts as a change.
    if (std::bit_cast<std::uint32_t>(slot) == std::bit_cast<std::uint32_t>(value)) return;
    slot = value;
    ++valuesVersion_;
}
void Animator::store(int& slot, int value) {
    if (slot == value) return;
    slot = value;
    ++valuesVersion_;
}
void Animator::store(bool& slot, bool value) {
    if (slot == value) return;
    slot = value;
    ++valuesVersion_;
}

void Animator::setFloat(std::string_view name, float value) {
    if (auto* p = parameter(ParameterKey{name}, ParameterAccess::Float)) store(p->f, value);
}
void Animator::setFloat(int hash, float value) {
    if (auto* p = parameter(ParameterKey{{}, hash, true}, ParameterAccess::Float)) store(p->f, value);
}
float Animator::getFloat(std::string_view name) const {
    const auto* p = parameter(ParameterKey{name}, ParameterAccess::Float);
    return p ? p->f : 0.0f;
}
float Animator::getFloat(int hash) const {
    const auto* p = parameter(ParameterKey{{}, hash, true}, ParameterAccess::Float);
    return p ? p->f : 0.0f;
}
void Animator::setInt(std::string_view name, int value) {
    if (auto* p = parameter(ParameterKey{name}, ParameterAccess::Int)) store(p->i, value);
}
void Animator::setInt(int hash, int value) {
    if (auto* p = parameter(ParameterKey{{}, hash, true}, ParameterAccess::Int)) store(p->i, value);
}
int Animator::getInt(std::string_view name) const {
    const auto* p = parameter(ParameterKey{name}, ParameterAccess::Int);
    return p ? p->i : 0;
}
int Animator::getInt(int hash) const {
    const auto* p = parameter(ParameterKey{{}, hash, true}, ParameterAccess::Int);
    return p ? p->i : 0;
}
void Animator::setBool(std::string_view name, bool value) {
    if (auto* p = parameter(ParameterKey{name}, ParameterAccess::Bool)) store(p->b, value);
}
void Animator::setBool(int hash, bool value) {
    if (auto* p = parameter(ParameterKey{{}, hash, true}, ParameterAccess::Bool)) store(p->b, value);
}
bool Animator::getBool(std::string_view name) const {
    const auto* p = parameter(ParameterKey{name}, ParameterAccess::Bool);
    return p ? p->b : false;
}
bool Animator::getBool(int hash) const {
    const auto* p = parameter(ParameterKey{{}, hash, true}, ParameterAccess::Bool);
    return p ? p->b : false;
}
// A set trigger waits: beginTransition clears it when the transition taken has a condition on it,
// so setting it twice before then counts once.
void Animator::setTrigger(std::string_view name) {
    if (auto* p = parameter(ParameterKey{name}, ParameterAccess::Trigger)) store(p->b, true);
}
void Animator::setTrigger(int hash) {
    if (auto* p = parameter(ParameterKey{{}, hash, true}, ParameterAccess::Trigger)) store(p->b, true);
}
void Animator::resetTrigger(std::string_view name) {
    if (auto* p = parameter(ParameterKey{name}, ParameterAccess::Trigger)) store(p->b, false);
}
void Animator::resetTrigger(int hash) {
    if (auto* p = parameter(ParameterKey{{}, hash, true}, ParameterAccess::Trigger)) store(p->b, false);
}

int Animator::parameterCount() const { return static_cast<int>(values_.size()); }

std::vector<AnimatorParameterInfo> Animator::parameters() const {
    std::vector<AnimatorParameterInfo> out;
    if (!controller_) return out;
    for (const AnimatorParameterDef& p : controller_->parameters()) out.push_back({p.name, p.nameHash, p.type});
    return out;
}

bool Animator::hasParameter(std::string_view name) const { return parameterIndex(name) >= 0; }

// Each value is carried as a float, whatever its type: the Int 3 as 3.0, a set trigger as 1.
// setParameterValues turns it back by the type the controller declares.
std::vector<AnimatorParameterValue> Animator::parameterValues() const {
    std::vector<AnimatorParameterValue> out;
    if (!controller_) return out;
    const auto& defs = controller_->parameters();
    for (std::size_t i = 0; i < defs.size() && i < values_.size(); ++i) {
        float v = 0.0f;
        switch (defs[i].type) {
            case AnimatorParameterType::Float: v = values_[i].f; break;
            case AnimatorParameterType::Int: v = static_cast<float>(values_[i].i); break;
            case AnimatorParameterType::Bool:
            case AnimatorParameterType::Trigger: v = values_[i].b ? 1.0f : 0.0f; break;
        }
        out.push_back({defs[i].name, v});
    }
    return out;
}

// Entries apply one by one: an unknown name is warned about and the rest still go in. Writing
// through store raises the version only for values that differ.
void Animator::setParameterValues(const std::vector<AnimatorParameterValue>& values) {
    for (const AnimatorParameterValue& v : values) {
        const int i = parameterIndex(v.name);
        if (i < 0 || static_cast<std::size_t>(i) >= values_.size()) {
            warnMissingParameter(ParameterKey{v.name});
            continue;
        }
        switch (controller_->parameters()[i].type) {
            case AnimatorParameterType::Float: store(values_[i].f, v.value); break;
            case AnimatorParameterType::Int: store(values_[i].i, static_cast<int>(v.value)); break;
            case AnimatorParameterType::Bool:
            case AnimatorParameterType::Trigger: store(values_[i].b, v.value != 0.0f); break;
        }
    }
}

// -- layers --------------------------------------------------------------------------------------

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

std::string Animator::getLayerName(int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return {};
    return controller_->layers()[layer].name;
}

int Animator::getLayerIndex(std::string_view name) const { return controller_ ? controller_->findLayer(name) : -1; }

float Animator::getLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[layer].weight;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        if (!warnNoController()) log::warning("Animator.SetLayerWeight: layer " + std::to_string(layer) + " does not exist");
        return;
    }
    // Stored as given, with no clamp; advance reads it on its next step to decide whether the
    // layer's events are collected.
    layers_[layer].weight = weight;
}

std::vector<AnimatorLayerValue> Animator::layerValues() const {
    std::vector<AnimatorLayerValue> out;
    for (int i = 0; i < layerCount(); ++i) {
        const LayerState& l = layers_[i];
        AnimatorLayerValue v;
        v.name = getLayerName(i);
        v.weight = l.weight;
        if (const AnimatorStateDef* s = stateDef(i, l.state)) v.state = s->name;
        v.normalizedTime = static_cast<float>(l.time);
        if (const AnimatorStateDef* n = stateDef(i, l.next)) v.nextState = n->name;
        out.push_back(std::move(v));
    }
    return out;
}

// The weight applies even when no state is named. A named state is jumped to, which ends any
// running transition; `nextState` is not read, so the layer lands in `state` alone.
void Animator::setLayerValues(const std::vector<AnimatorLayerValue>& values) {
    for (const AnimatorLayerValue& v : values) {
        const int li = getLayerIndex(v.name);
        if (li < 0 || li >= layerCount()) {
            if (!warnNoController()) log::warning("Animator: layer '" + v.name + "' does not exist");
            continue;
        }
        layers_[li].weight = v.weight;
        if (v.state.empty()) continue;
        const int s = controller_->layers()[li].findState(v.state);
        if (s < 0) {
            log::warning("Animator.Play: state '" + v.state + "' could not be found");
            continue;
        }
        jump(li, s, v.normalizedTime);
    }
}

// -- states --------------------------------------------------------------------------------------

const AnimatorStateDef* Animator::stateDef(int layer, int state) const {
    // Checks both indices: a layer out of range, or -1 for no state, gives null, so callers can
    // test the pointer instead. The pointer leads into the controller and lasts no longer than it
    // does.
    if (!controller_ || layer < 0 || static_cast<std::size_t>(layer) >= controller_->layers().size()) return nullptr;
    const auto& states = controller_->layers()[layer].states;
    if (state < 0 || static_cast<std::size_t>(state) >= states.size()) return nullptr;
    return &states[state];
}

// Gives 1 when the state has no speed parameter, otherwise the parameter's present value, so a
// change takes effect at the next step.
float Animator::stateSpeedMultiplier(const AnimatorStateDef& s) const {
    return s.speedParameter >= 0 && static_cast<std::size_t>(s.speedParameter) < values_.size() ? values_[s.speedParameter].f
                                                                                                 : 1.0f;
}

float Animator::stateSpeedMultiplier(int layer, int state) const {
    const AnimatorStateDef* s = stateDef(layer, state);
    return s ? stateSpeedMultiplier(*s) : 1.0f;
}

// Passes of the state per second, the unit of normalised time: a length of 2 s, speed 1 and a
// multiplier of 3 give 1.5. A negative product plays the state backward.
double Animator::rate(const AnimatorStateDef& s) const {
    return static_cast<double>(s.speed) * stateSpeedMultiplier(s) / s.length;
}

double Animator::rate(int layer, int state) const {
    const AnimatorStateDef* s = stateDef(layer, state);
    return s ? rate(*s) : 0.0;
}

// Seconds that one pass takes at the present speed: about 0.67 for a rate of 1.5. A state standing
// still has no such time and reports its plain length, which avoids dividing by zero.
float Animator::stateSeconds(const AnimatorStateDef& s) const {
    const double r = std::abs(rate(s));
    return r > 0.0 ? static_cast<float>(1.0 / r) : s.length;
}

float Animator::stateSeconds(int layer, int state) const {
    const AnimatorStateDef* s = stateDef(layer, state);
    return s ? stateSeconds(*s) : 0.0f;
}

AnimatorStateInfo Animator::info(int layer, int state, double time) const {
    AnimatorStateInfo i;
    readInfo(layer, state, time, i);
    return i;
}

// Fills the caller's struct in place, so its strings can reuse their storage between calls. With
// no state it is reset in full and nothing of an earlier read remains.
void Animator::readInfo(int layer, int state, double time, AnimatorStateInfo& i) const {
    const AnimatorStateDef* s = stateDef(layer, state);
    if (!s) {
        i = AnimatorStateInfo{};
        return;
    }
    i.name = s->name;
    i.layerName = controller_->layers()[layer].name;
    i.tag = s->tag;
    i.fullPathHash = s->fullPathHash;
    i.shortNameHash = s->shortNameHash;
    i.nameHash = s->fullPathHash;
    i.tagHash = s->tagHash;
    i.normalizedTime = static_cast<float>(time);
    i.length = stateSeconds(*s);
    i.speed = s->speed;
    i.speedMultiplier = stateSpeedMultiplier(*s);
    i.loop = s->loop;
}

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return info(layer, layers_[layer].state, layers_[layer].time);
}

void Animator::readCurrentAnimatorStateInfo(int layer, AnimatorStateInfo& out) const {
    if (layer < 0 || layer >= layerCount()) {
        out = AnimatorStateInfo{};
        return;
    }
    readInfo(layer, layers_[layer].state, layers_[layer].time, out);
}

AnimatorStateInfo Animator::getNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || layers_[layer].next < 0) return {};
    return info(layer, layers_[layer].next, layers_[layer].nextTime);
}

AnimatorTransitionInfo Animator::getAnimatorTransitionInfo(int layer) const {
    AnimatorTransitionInfo t;
    if (layer < 0 || layer >= layerCount() || layers_[layer].next < 0) return t;
    const LayerState& l = layers_[layer];
    const AnimatorStateDef* from = stateDef(layer, l.state);
    const AnimatorStateDef* to = stateDef(layer, l.next);
    if (!from || !to) return t;
    t.from = from->name;
    t.to = to->name;
    t.layerName = controller_->layers()[layer].name;
    t.nameHash = animatorHashAppend(animatorHashAppend(animatorHash(t.from), " -> "), t.to);
    t.duration = l.duration;
    // 0.1 s elapsed of 0.25 s reads as 0.4. A zero duration counts as done, so there is no
    // division by zero.
    t.normalizedTime = l.duration > 0.0f ? std::clamp(l.elapsed / l.duration, 0.0f, 1.0f) : 1.0f;
    t.anyState = l.nextFromAny;
    return t;
}

bool Animator::isInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].next >= 0;
}

bool Animator::hasState(int layer, int stateHash) const {
    if (!controller_ || layer < 0 || static_cast<std::size_t>(layer) >= controller_->layers().size()) return false;
    return controller_->layers()[layer].findStateByHash(stateHash) >= 0;
}

// `layer` goes in and out: with a negative one the layers are searched in order, the first that
// has the state wins, and its number is written back. On failure both outputs are left alone and
// the log line starts with `call`.
bool Animator::resolveState(std::string_view name, int hash, bool byHash, int& layer, int& state, const char* call) const {
    if (warnNoController()) return false;
    const auto& layers = controller_->layers();
    auto find = [&](int li) { return byHash ? layers[li].findStateByHash(hash) : layers[li].findState(name); };
    const std::string what = byHash ? "with hash " + std::to_string(hash) : "'" + std::string(name) + "'";
    if (layer >= layerCount()) {
        log::warning(std::string(call) + ": layer " + std::to_string(layer) + " does not exist");
        return false;
    }
    if (layer < 0) {
        for (int li = 0; li < layerCount(); ++li) {
            if (const int s = find(li); s >= 0) {
                layer = li;
                state = s;
                return true;
            }
        }
    } else if (const int s = find(layer); s >= 0) {
        state = s;
        return true;
    }
    log::warning(std::string(call) + ": state " + what + " could not be found");
    return false;
}

// Negative infinity as the time means keep the present one: the state's own time if it is current,
// nextTime if it is being faded to, else 0. Any running transition is dropped.
void Animator::jump(int layer, int state, float normalizedTime) {
    LayerState& l = layers_[layer];
    double time = normalizedTime;
    if (std::isinf(normalizedTime) && normalizedTime < 0.0f) {
        if (l.state == state) time = l.time;
        else if (l.next == state) time = l.nextTime;
        else time = 0.0;
    }
    // Raised only when something changes, so replaying the current state at its own time does not
    // fire the events at that point a second time.
    if (l.state != state || time != l.time) l.freshState = true;
    l.state = state;
    l.time = time;
    l.next = -1;
}

void Animator::play(std::string_view stateName, int layer, float normalizedTime) {
    int state = -1;
    if (resolveState(stateName, 0, false, layer, state, "Animator.Play")) jump(layer, state, normalizedTime);
}

void Animator::play(int stateHash, int layer, float normalizedTime) {
    int state = -1;
    if (resolveState({}, stateHash, true, layer, state, "Animator.Play")) jump(layer, state, normalizedTime);
}

// Starts a transition from the layer's current state, replacing one already running to a different
// state. With negative infinity as the offset, a layer already resting in the wanted state is left
// alone; a given offset fades the state into itself from there.
void Animator::fade(std::string_view stateName, float amount, bool fixed, int layer, float offset, const char* call) {
    int state = -1;
    if (!resolveState(stateName, 0, false, layer, state, call)) return;
    LayerState& l = layers_[layer];
    const bool fromCurrent = std::isinf(offset) && offset < 0.0f;
    if (l.next == state) return;  // already fading there
    if (fromCurrent && l.next < 0 && l.state == state) return;
    // A normalised amount counts in passes of the current state: 0.25 of a state lasting 2 s is
    // 0.5 s.
    const float seconds = fixed ? amount : amount * stateSeconds(layer, l.state);
    startTransition(layer, state, seconds, fromCurrent ? 0.0f : offset, false);
}

void Animator::crossFade(std::string_view stateName, float normalizedDuration, int layer, float normalizedTimeOffset) {
    fade(stateName, normalizedDuration, false, layer, normalizedTimeOffset, "Animator.CrossFade");
}

void Animator::crossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float normalizedTimeOffset) {
    fade(stateName, seconds, true, layer, normalizedTimeOffset, "Animator.CrossFadeInFixedTime");
}

// -- advancing -----------------------------------------------------------------------------------

bool Animator::conditionsHold(const AnimatorTransitionDef& t) const {
    // All conditions must hold, and a transition without any holds at once. A parameter index out
    // of range fails instead of reading past values_; beginTransition relies on this check when it
    // clears triggers.
    for (const AnimatorConditionDef& c : t.conditions) {
        if (c.parameter < 0 || static_cast<std::size_t>(c.parameter) >= values_.size()) return false;
        const ParameterValue& v = values_[c.parameter];
        const float number = c.parameterType == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = v.i == static_cast<int>(c.threshold); break;
            case AnimatorConditionMode::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::exitReached(const AnimatorTransitionDef& t, const AnimatorStateDef& source, double from, double to) {
    // For a looping state with exit time 0.75, a step from 1.70 to 1.80 gives floor(1.05) = 1
    // above floor(0.95) = 0 and passes; the next, from 1.80 to 1.90, gives 1 and 1 and does not.
    // Other states, and exit times of 1 or more, pass on every step that ends at or beyond the
    // exit time.
    const double e = t.exitTime;
    if (source.loop && e < 1.0) {
        // a looping state offers the exit once per pass, when its time crosses k + exitTime
        return to >= e && std::floor(to - e) > std::floor(from - e);
    }
    return to >= e;
}

// A duration of zero or less switches on the spot. Otherwise the current state keeps playing
// beside the next one until advance finds the duration used up. The fresh flags let events lying
// exactly at the start offset fire.
void Animator::startTransition(int layer, int to, float seconds, float offset, bool fromAny) {
    LayerState& l = layers_[layer];
    if (seconds <= 0.0f) {
        l.state = to;
        l.time = offset;
        l.next = -1;
        l.freshState = true;
        return;
    }
    l.next = to;
    l.nextTime = offset;
    l.freshNext = true;
    l.elapsed = 0.0f;
    l.duration = seconds;
    l.nextFromAny = fromAny;
}

void Animator::beginTransition(int layer, const AnimatorTransitionDef& t) {
    for (const AnimatorConditionDef& c : t.conditions) {
        // Only the triggers of the transition taken are spent; others stay set.
        if (c.parameterType == AnimatorParameterType::Trigger) store(values_[c.parameter].b, false);
    }
    // Worked out while the source state is still current, since startTransition may replace it at
    // once.
    const float seconds = t.fixedDuration ? t.duration : t.duration * stateSeconds(layer, layers_[layer].state);
    startTransition(layer, t.to, seconds, t.offset, t.from == AnimatorTransitionDef::kAnyState);
}

void Animator::collectEvents(int layer, int state, double from, double to, bool includeFrom,
                             std::vector<PendingEvent>& out) const {
    // Gathers the step's events in the order playback meets them, across the wraps of a loop. With
    // events at 0.1 and 0.9, a looping step from 0.8 to 1.2 meets 0.9 and then 1.1, so the second
    // event comes before the first. A backward step yields none.
    const AnimatorStateDef* s = stateDef(layer, state);
    if (!s || s->events.empty() || to < from) return;
    std::vector<std::pair<double, const AnimationEvent*>> hits;
    std::vector<double> points;
    for (const AnimationEvent& e : s->events) {
        points.clear();
        animation_detail::crossings(from, to, e.time, s->loop ? 1.0 : 0.0, points, includeFrom);
        for (double p : points) hits.emplace_back(p, &e);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& h : hits) out.push_back({layer, h.second});
}

// Moves the layers by one step and begins at most one controller transition in each. Events are
// only collected here, because a receiver called in mid-loop could change the layers being walked.
void Animator::advance(float dt, std::vector<PendingEvent>& events) {
    if (!controller_) return;
    for (int li = 0; li < layerCount(); ++li) {
        LayerState& l = layers_[li];
        if (l.state < 0) continue;
        // layers without weight still advance, but only weighted ones are heard through events
        const bool fires = li == 0 || l.weight > 0.0f;
        const double p = l.time;
        l.time += dt * rate(li, l.state);
        if (fires) collectEvents(li, l.state, p, l.time, l.freshState, events);
        l.freshState = false;
        double windowFrom = p;
        double windowTo = l.time;
        if (l.next >= 0) {
            const double np = l.nextTime;
            l.nextTime += dt * rate(li, l.next);
            if (fires) collectEvents(li, l.next, np, l.nextTime, l.freshNext, events);
            l.freshNext = false;
            // The absolute value lets a fade finish even when a negative speed runs time backward.
            l.elapsed += std::abs(dt);
            // While a fade is running no transition is chosen, so the controller itself cannot
            // interrupt one.
            if (l.elapsed + kDurationTolerance < l.duration) continue;
            // The target becomes the current state within this step, and its own stretch of time
            // replaces the window, so an exit time it crossed during the step still counts below.
            l.state = l.next;
            l.time = l.nextTime;
            l.next = -1;
            windowFrom = np;
            windowTo = l.time;
        }
        if (const AnimatorTransitionDef* t = chooseTransition(li, windowFrom, windowTo)) beginTransition(li, *t);
    }
}

const AnimatorTransitionDef* Animator::chooseTransition(int layer, double from, double to) {
    LayerState& l = layers_[layer];
    const AnimatorStateDef* s = stateDef(layer, l.state);
    if (!s) return nullptr;
    const AnimatorLayerDef& def = controller_->layers()[layer];
    // Transitions without an exit time depend on the state and the parameters alone: while neither
    // changed since they were all tried and none fired, only those with an exit time can fire.
    const bool quiet = l.quietState == l.state && l.quietVersion == valuesVersion_;
    for (int c : quiet ? s->timedCandidates : s->candidates) {
        // The first candidate that passes wins, so the order of the list is the order of priority.
        const AnimatorTransitionDef& t = def.candidate(c);
        if ((!t.hasExitTime || exitReached(t, *s, from, to)) && conditionsHold(t)) return &t;
    }
    // Reached only when no candidate fired. A later change of a value or of the state no longer
    // matches this record, and the full list is tried again.
    l.quietState = l.state;
    l.quietVersion = valuesVersion_;
    return nullptr;
}

void Animator::accumulateRootMotion(float dt) {
    // Reads layer 0 as it stands before advance moves it, so the order of the two calls in update
    // matters. Without applyRootMotion the deltas stay at the zero and identity that update has
    // just set.
    if (!applyRootMotion || layers_.empty()) return;
    const LayerState& l = layers_[0];
    auto motion = [&](int state, Vector3& velocity, float& turn) {
        const AnimatorStateDef* s = stateDef(0, state);
        if (!s) return;
        const float scale = s->speed * stateSpeedMultiplier(0, state);
        velocity = s->rootVelocity * scale;
        turn = s->rootTurn * scale;
    };
    Vector3 velocity;
    float turn = 0.0f;
    motion(l.state, velocity, turn);
    if (l.next >= 0) {
        // a transition blends the two states' motion by how far it has come
        Vector3 nextVelocity;
        float nextTurn = 0.0f;
        motion(l.next, nextVelocity, nextTurn);
        // 0.1 s elapsed of 0.4 s gives 0.25, so turn rates of 0 and 80 blend to 20.
        const float t = l.duration > 0.0f ? std::clamp(l.elapsed / l.duration, 0.0f, 1.0f) : 1.0f;
        velocity = Vector3::lerp(velocity, nextVelocity, t);
        turn += (nextTurn - turn) * t;
    }
    // The state's root velocity is relative to the body, so the step is turned by the body's
    // rotation before it is added to its position.
    deltaPosition_ = transform().rotation() * (velocity * dt);
    deltaRotation_ = Quaternion::angleAxis(turn * dt, Vector3::up());
}

void Animator::update(float deltaTime) {
    std::vector<PendingEvent> events;
    // `speed` scales all that follows: at 0 the states, the root motion and running fades stand
    // still, though transitions are still tried.
    const float dt = deltaTime * speed;
    deltaPosition_ = Vector3::zero();
    deltaRotation_ = Quaternion::identity();
    deltaSeconds_ = dt;
    accumulateRootMotion(dt);
    advance(dt, events);
    if (events.empty()) return;
    // The pending events point into the controller's states, which therefore have to outlive the
    // loop.
    const std::shared_ptr<AnimatorController> keep = controller_;  // receivers may swap it
    const Ref<Animator> self(this);
    for (const PendingEvent& e : events) {
        if (!self || !isActiveAndEnabled()) break;
        fireAnimationEvent(*this, *e.event, reportedEvents_);
    }
}

void Animator::animate(float scaledDelta, float unscaledDelta) {
    const Ref<Animator> self(this);
    update(updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
    if (!self || !isActiveAndEnabled() || !controller_) return;
    moveBody();
    // The controller is tested again because lookAtPass reads it without a check of its own.
    if (!self || !isActiveAndEnabled() || !controller_) return;
    lookAtPass();
}

void Animator::moveBody() {
    GameObject& g = gameObject();
    // The pose the body would have after this step. It is set before the receivers run, so they
    // can read it through rootPosition and rootRotation; when there are receivers, moving the body
    // is left to them.
    rootPosition_ = transform().position() + deltaPosition_;
    rootRotation_ = (transform().rotation() * deltaRotation_).normalized();
    rootPoseSet_ = true;
    CallList movers;
    for (const auto& c : g.components()) {
        if (const MethodInfo* m = receiverOf(c->type(), Receiver::Move)) movers->push_back({Ref<Component>(c.get()), m});
    }
    if (movers->empty()) {
        // an unmoved body keeps its transform untouched, so physics has nothing to resync
        const bool moves = deltaPosition_.sqrMagnitude() > 0.0f || deltaRotation_.w != 1.0f;
        if (applyRootMotion && moves) transform().setPositionAndRotation(rootPosition_, rootRotation_);
        return;
    }
    World& world = g.world();
    for (const Call& m : *movers) {
        if (Component* c = m.component.get()) call(world, *c, *m.method, Value{});
    }
}

Vector3 Animator::velocity() const {
    // The step and its seconds are both scaled by `speed`, which therefore cancels out. A stopped
    // clock gives zero instead of a division by 0.
    return deltaSeconds_ != 0.0f ? deltaPosition_ / deltaSeconds_ : Vector3::zero();
}

Vector3 Animator::rootPosition() const {
    return applyRootMotion && rootPoseSet_ ? rootPosition_ : transform().position();
}

Quaternion Animator::rootRotation() const {
    return applyRootMotion && rootPoseSet_ ? rootRotation_ : transform().rotation();
}

// -- look-at pass --------------------------------------------------------------------------------

Transform& Animator::headBone() const {
    Transform* h = head.get();
    return h ? *h : transform();
}

void Animator::setLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
    // NaN and infinities become 0, since clamp alone would let a NaN through; other values are
    // limited to the range 0 to 1.
    auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    lookAt_.weight = unit(weight);
    lookAt_.bodyWeight = unit(bodyWeight);
    lookAt_.headWeight = unit(headWeight);
    lookAt_.eyesWeight = unit(eyesWeight);
    lookAt_.clampWeight = unit(clampWeight);
}

void Animator::setLookAtPosition(const Vector3& position) { lookAt_.position = position; }

void Animator::lookAtPass() {
    // The direction is solved only when a layer has its IK pass on. Otherwise lookSolved_ is
    // cleared and lookDirection falls back to the head's forward axis.
    if (!controller_->hasIkPass()) {
        lookSolved_ = false;
        return;
    }
    std::vector<int> passLayers;
    // The layer numbers are copied out first, so the calls below do not walk the controller's
    // layer list, which a receiver could replace through setController.
    for (int li = 0; li < layerCount(); ++li) {
        if (controller_->layers()[li].ikPass) passLayers.push_back(li);
    }
    if (passLayers.empty()) {
        lookSolved_ = false;
        return;
    }
    // Starts from 0, so a receiver has to ask for the look in each pass, and one that stops asking
    // lets go of it. The target position and the other weights carry over.
    lookAt_.weight = 0.0f;
    const Ref<Animator> self(this);
    GameObject& g = gameObject();
    World& world = g.world();
    CallList receivers;
    for (const auto& c : g.components()) {
        if (const MethodInfo* m = receiverOf(c->type(), Receiver::Ik)) receivers->push_back({Ref<Component>(c.get()), m});
    }
    for (int li : passLayers) {
        for (const Call& r : *receivers) {
            if (!self || !isActiveAndEnabled()) return;
            Component* c = r.component.get();
            // a disabled head controller has stepped out of the pass
            const auto* b = dynamic_cast<const Behaviour*>(c);
            if (c && (!b || b->enabled())) call(world, *c, *r.method, Value(li));
        }
    }
    if (!self) return;
    // Read after the receivers have run, so the head pose and target they set are the ones used.
    const Transform& h = headBone();
    lookDirection_ = ik::turnToward(h.forward(), lookAt_.position - h.position(), lookAt_.weight,
                                    ik::clampLimit(lookAt_.clampWeight));
    lookSolved_ = true;
}

Vector3 Animator::lookDirection() const { return lookSolved_ ? lookDirection_ : headBone().forward(); }

}  // namespace engine
