/*
 * Builds an animator controller from a JSON document and answers lookups of states, parameters and
 * layers by name or hash. Loading follows dependency order: parameters, their sorted hash index,
 * then for each layer its states, default state, transitions and candidate lists, because later
 * parts store indices into earlier ones. The small readers at the top share one rule: an absent or
 * null member gives a fallback, a member of the wrong type stops the load. The first such error
 * unwinds to fromJson, which returns null and the error text, so callers never get a partly filled
 * controller.
 */
#include "engine/animation/animator_controller.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/json.hpp"

namespace engine {
namespace {

// Loading throws this internally and turns it into the loader's error text at the boundary.
struct FormatError {
    std::string text;
};

// Declared noreturn so that functions with a result, such as parameterType, can end in a call to
// it without returning a value.
[[noreturn]] void fail(std::string text) { throw FormatError{std::move(text)}; }

// An explicit null counts as absent, so "weight": null gives the default weight and not a type
// error. The pointer refers into the given object and lives no longer than it does.
const Json* member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// `where` is the prefix of the error text and brings its own ": ", as in: parameter 2: missing
// "type". The fallback matters only when the member is optional. An empty string counts as
// present, so callers that can't use one test for it themselves.
std::string readString(const Json& object, const char* key, const std::string& where, bool required,
                       std::string fallback = {}) {
    const Json* j = member(object, key);
    if (!j) {
        if (required) fail(where + "missing \"" + key + "\"");
        return fallback;
    }
    if (!j->is_string()) fail(where + "\"" + key + "\" must be a string");
    return j->get<std::string>();
}

float readFloat(const Json& object, const char* key, const std::string& where, float fallback) {
    const Json* j = member(object, key);
    if (!j) return fallback;
    if (!j->is_number() || !std::isfinite(j->get<double>())) fail(where + "\"" + key + "\" must be a number");
    return j->get<float>();
}

bool readBool(const Json& object, const char* key, const std::string& where, bool fallback) {
    const Json* j = member(object, key);
    if (!j) return fallback;
    if (!j->is_boolean()) fail(where + "\"" + key + "\" must be true or false");
    return j->get<bool>();
}

// Absent means the zero vector, but a present array must have exactly three finite numbers; a
// shorter one is not padded.
Vector3 readVector3(const Json& object, const char* key, const std::string& where) {
    const Json* j = member(object, key);
    if (!j) return Vector3::zero();
    if (!j->is_array() || j->size() != 3) fail(where + "\"" + key + "\" must be [x, y, z]");
    Vector3 v;
    for (int i = 0; i < 3; ++i) {
        const Json& e = (*j)[static_cast<std::size_t>(i)];
        if (!e.is_number() || !std::isfinite(e.get<double>())) fail(where + "\"" + key + "\" must be [x, y, z]");
        v[i] = e.get<float>();
    }
    return v;
}

const Json& readArray(const Json& object, const char* key, const std::string& where) {
    // The function returns a reference, so the absent case needs an object that outlives the call.
    // Callers loop over it zero times, or test empty() where at least one element is required.
    static const Json kEmpty = Json::array();
    const Json* j = member(object, key);
    if (!j) return kEmpty;
    if (!j->is_array()) fail(where + "\"" + key + "\" must be an array");
    return *j;
}

// The match is exact and case-sensitive: "float" is an error, not Float.
AnimatorParameterType parameterType(const std::string& text, const std::string& where) {
    if (text == "Float") return AnimatorParameterType::Float;
    if (text == "Int") return AnimatorParameterType::Int;
    if (text == "Bool") return AnimatorParameterType::Bool;
    if (text == "Trigger") return AnimatorParameterType::Trigger;
    fail(where + "unknown parameter type \"" + text + "\" (Float, Int, Bool or Trigger)");
}

AnimatorConditionMode conditionMode(const std::string& text, const std::string& where) {
    if (text == "If") return AnimatorConditionMode::If;
    if (text == "IfNot") return AnimatorConditionMode::IfNot;
    if (text == "Greater") return AnimatorConditionMode::Greater;
    if (text == "Less") return AnimatorConditionMode::Less;
    if (text == "Equals") return AnimatorConditionMode::Equals;
    if (text == "NotEqual") return AnimatorConditionMode::NotEqual;
    fail(where + "unknown condition mode \"" + text + "\"");
}

// These spellings are reserved. The same test recognises the source of a transition and refuses a
// state of that name, otherwise "from": "*" could mean either.
bool isAnyState(const std::string& name) { return name == "AnyState" || name == "Any State" || name == "*"; }

// Flags can only be tested for set or not set, ordering works on both number types, and equality
// is limited to Int. A Float parameter with Equals therefore fails the load.
bool modeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

// Each state's transitions in the order the animator tries them, worked out once rather than by
// filtering every transition of the layer on every frame.
void listCandidates(AnimatorLayerDef& layer) {
    // The offset that separates the two lists in one run of indices. With 2 transitions from any
    // state, candidates 0 and 1 are those, and transitions[2] is stored as 4;
    // AnimatorLayerDef::candidate subtracts the 2 again. Adding to anyStateTransitions afterwards
    // would shift the meaning of the stored indices, so both lists must be final here.
    const int any = static_cast<int>(layer.anyStateTransitions.size());
    for (int si = 0; si < static_cast<int>(layer.states.size()); ++si) {
        AnimatorStateDef& st = layer.states[si];
        st.candidates.clear();
        st.timedCandidates.clear();
        for (int i = 0; i < any; ++i) {
            const AnimatorTransitionDef& t = layer.anyStateTransitions[i];
            if (t.to == si && !t.canTransitionToSelf) continue;
            st.candidates.push_back(i);
        }
        for (int i = 0; i < static_cast<int>(layer.transitions.size()); ++i) {
            if (layer.transitions[i].from == si) st.candidates.push_back(any + i);
        }
        // Filtering the finished list, and not the transitions again, keeps both lists in the same
        // order.
        for (int c : st.candidates) {
            if (layer.candidate(c).hasExitTime) st.timedCandidates.push_back(c);
        }
    }
}

}  // namespace

// FNV-1a: stable across runs and platforms, so hashes may be stored in content.
int animatorHash(std::string_view text) { return animatorHashAppend(static_cast<int>(2166136261u), text); }

int animatorHashAppend(int hash, std::string_view text) {
    // The arithmetic is done unsigned because the multiplication is meant to wrap at 32 bits,
    // which would be undefined behaviour for a signed int. The int is only the form in which
    // hashes are passed and stored.
    auto h = static_cast<std::uint32_t>(hash);
    // Read as unsigned bytes: where plain char is signed, a byte above 127 would be sign-extended
    // and give a different hash for the same UTF-8 text.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Accepts "Idle" as well as "Base Layer.Idle". The whole text is compared too, so a state whose
// own name begins with the layer's name and a dot is still found. The first match in file order
// wins.
int AnimatorLayerDef::findState(std::string_view nameOrPath) const {
    std::string_view shortName = nameOrPath;
    // The size test comes first and keeps the index of the dot in range. It also demands at least
    // one character after the dot: for "Base Layer", 10 characters long, a path needs 12 or more.
    if (nameOrPath.size() > name.size() + 1 && nameOrPath.substr(0, name.size()) == name &&
        nameOrPath[name.size()] == '.') {
        shortName = nameOrPath.substr(name.size() + 1);
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == shortName || states[i].name == nameOrPath) return static_cast<int>(i);
    }
    return -1;
}

// Takes the hash of either the short name or the full path. With no text to compare, two states
// whose hashes collide resolve to the earlier one.
int AnimatorLayerDef::findStateByHash(int hash) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    }
    return -1;
}

// Must run again whenever parameters_ changes, since both parameter lookups search only this
// index.
void AnimatorController::indexParameters() {
    parameterIndex_.clear();
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        parameterIndex_.push_back({parameters_[i].nameHash, static_cast<int>(i)});
    }
    // The index breaks ties, so among equal hashes the parameter declared first comes first;
    // findParameterByHash relies on that.
    std::sort(parameterIndex_.begin(), parameterIndex_.end(), [](const HashedIndex& a, const HashedIndex& b) {
        return a.hash != b.hash ? a.hash < b.hash : a.index < b.index;
    });
}

int AnimatorController::findParameter(std::string_view name) const {
    // the game sets parameters by name every frame: a hash and a probe instead of comparing every name
    const int hash = animatorHash(name);
    auto it = std::lower_bound(parameterIndex_.begin(), parameterIndex_.end(), hash,
                               [](const HashedIndex& e, int h) { return e.hash < h; });
    // Different names can share a hash, so the probe walks the whole run of equal hashes and lets
    // the name decide.
    for (; it != parameterIndex_.end() && it->hash == hash; ++it) {
        if (parameters_[it->index].name == name) return it->index;
    }
    return -1;
}

int AnimatorController::findParameterByHash(int hash) const {
    auto it = std::lower_bound(parameterIndex_.begin(), parameterIndex_.end(), hash,
                               [](const HashedIndex& e, int h) { return e.hash < h; });
    return it != parameterIndex_.end() && it->hash == hash ? it->index : -1;
}

int AnimatorController::findLayer(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// `error` is written only when loading fails; on success it keeps whatever the caller had in it.
std::shared_ptr<AnimatorController> AnimatorController::fromJson(const Json& doc, std::string& error) {
    try {
        if (!doc.is_object()) fail("an animator controller must be a JSON object");
        auto c = std::make_shared<AnimatorController>(readString(doc, "name", "", false));

        const Json& params = readArray(doc, "parameters", "");
        for (std::size_t i = 0; i < params.size(); ++i) {
            const std::string where = "parameter " + std::to_string(i) + ": ";
            const Json& p = params[i];
            if (!p.is_object()) fail(where + "expected an object");
            AnimatorParameterDef def;
            def.name = readString(p, "name", where, true);
            // A plain scan by name, because the index is not built until all parameters are read.
            const bool known = std::any_of(c->parameters_.begin(), c->parameters_.end(),
                                           [&](const AnimatorParameterDef& p) { return p.name == def.name; });
            if (known) fail(where + "duplicate parameter \"" + def.name + "\"");
            def.nameHash = animatorHash(def.name);
            def.type = parameterType(readString(p, "type", where, true), where);
            // The type has to be known by now: it decides which JSON value is accepted and which
            // default field receives it. An Int refuses 2.0, as the JSON library holds that as a
            // floating-point number, while a Float accepts 2.
            if (const Json* d = member(p, "default")) {
                switch (def.type) {
                    case AnimatorParameterType::Float:
                        if (!d->is_number()) fail(where + "\"default\" must be a number");
                        def.defaultFloat = d->get<float>();
                        break;
                    case AnimatorParameterType::Int:
                        if (!d->is_number_integer()) fail(where + "\"default\" must be an integer");
                        def.defaultInt = static_cast<int>(d->get<long long>());
                        break;
                    case AnimatorParameterType::Bool:
                    case AnimatorParameterType::Trigger:
                        if (!d->is_boolean()) fail(where + "\"default\" must be true or false");
                        def.defaultBool = d->get<bool>();
                        break;
                }
            }
            c->parameters_.push_back(std::move(def));
        }
        // From here on findParameter works; the speed parameters and conditions read below depend
        // on it.
        c->indexParameters();

        const Json& layers = readArray(doc, "layers", "");
        if (layers.empty()) fail("an animator controller needs at least one layer");
        for (std::size_t li = 0; li < layers.size(); ++li) {
            const Json& l = layers[li];
            std::string where = "layer " + std::to_string(li) + ": ";
            if (!l.is_object()) fail(where + "expected an object");
            AnimatorLayerDef layer;
            // An unnamed layer is named by its position: the first "Base Layer", the second "Layer
            // 1". Such a name takes part in the duplicate check below, so it can clash with a
            // layer given that name explicitly.
            layer.name = readString(l, "name", where, false, li == 0 ? "Base Layer" : "Layer " + std::to_string(li));
            if (c->findLayer(layer.name) >= 0) fail(where + "duplicate layer \"" + layer.name + "\"");
            where = "layer \"" + layer.name + "\": ";
            layer.defaultWeight = readFloat(l, "weight", where, li == 0 ? 1.0f : 0.0f);
            layer.ikPass = readBool(l, "ikPass", where, false);

            const Json& states = readArray(l, "states", where);
            if (states.empty()) fail(where + "a layer needs at least one state");
            for (std::size_t si = 0; si < states.size(); ++si) {
                const Json& s = states[si];
                std::string swhere = where + "state " + std::to_string(si) + ": ";
                if (!s.is_object()) fail(swhere + "expected an object");
                AnimatorStateDef st;
                st.name = readString(s, "name", swhere, true);
                if (st.name.empty() || isAnyState(st.name)) fail(swhere + "invalid state name \"" + st.name + "\"");
                // findState also strips the layer prefix, so in layer "Base" a state "Base.Idle"
                // listed after "Idle" is refused as a duplicate.
                if (layer.findState(st.name) >= 0) fail(swhere + "duplicate state \"" + st.name + "\"");
                swhere = where + "state \"" + st.name + "\": ";
                st.tag = readString(s, "tag", swhere, false);
                st.shortNameHash = animatorHash(st.name);
                // The path uses the layer's final name, including a default one, so renaming a
                // layer changes the full path hashes of its states but not the short ones.
                st.fullPathHash = animatorHash(layer.name + "." + st.name);
                st.tagHash = animatorHash(st.tag);
                st.length = readFloat(s, "length", swhere, 1.0f);
                if (!(st.length > 0.0f)) fail(swhere + "\"length\" must be above 0 seconds");
                st.loop = readBool(s, "loop", swhere, false);
                st.speed = readFloat(s, "speed", swhere, 1.0f);
                const std::string speedParam = readString(s, "speedParameter", swhere, false);
                if (!speedParam.empty()) {
                    st.speedParameter = c->findParameter(speedParam);
                    // The test for -1 must stay first, as it stops the type lookup from indexing
                    // with it.
                    if (st.speedParameter < 0 || c->parameters_[st.speedParameter].type != AnimatorParameterType::Float) {
                        fail(swhere + "\"speedParameter\" must name a Float parameter");
                    }
                }
                st.rootVelocity = readVector3(s, "rootVelocity", swhere);
                st.rootTurn = readFloat(s, "rootTurn", swhere, 0.0f);
                std::string evError;
                // Events are optional; the parser is called only when the member is there, and its
                // message gets the state's prefix.
                if (const Json* ev = member(s, "events"); ev && !animationEventsFromJson(*ev, st.events, evError)) {
                    fail(swhere + evError);
                }
                // A state's event times are fractions of one pass: past 1 an event would never fire.
                for (const AnimationEvent& e : st.events) {
                    if (e.time < 0.0f || e.time > 1.0f) {
                        fail(swhere + "event \"" + e.method + "\" at " + std::to_string(e.time) +
                             ": a state's event times are normalised, from 0 to 1");
                    }
                }
                layer.states.push_back(std::move(st));
            }
            // Without a "defaultState" the first state in the file is taken. front() has an
            // element because an empty list was refused above.
            const std::string def = readString(l, "defaultState", where, false, layer.states.front().name);
            layer.defaultState = layer.findState(def);
            if (layer.defaultState < 0) fail(where + "default state \"" + def + "\" is not a state of the layer");

            // Transitions are read after all states of the layer, so they may name a state that
            // stands anywhere in the list.
            const Json& transitions = readArray(l, "transitions", where);
            for (std::size_t ti = 0; ti < transitions.size(); ++ti) {
                const Json& t = transitions[ti];
                const std::string twhere = where + "transition " + std::to_string(ti) + ": ";
                if (!t.is_object()) fail(twhere + "expected an object");
                AnimatorTransitionDef tr;
                const std::string from = readString(t, "from", twhere, true);
                if (isAnyState(from)) {
                    tr.from = AnimatorTransitionDef::kAnyState;
                } else {
                    tr.from = layer.findState(from);
                    if (tr.from < 0) fail(twhere + "unknown source state \"" + from + "\"");
                }
                const std::string to = readString(t, "to", twhere, true);
                // The any-state names are not accepted here: no state can bear one, so the lookup
                // fails.
                tr.to = layer.findState(to);
                if (tr.to < 0) fail(twhere + "unknown destination state \"" + to + "\"");
                tr.hasExitTime = readBool(t, "hasExitTime", twhere, false);
                // Read and checked even when hasExitTime is false, so a negative value is an error
                // either way.
                tr.exitTime = readFloat(t, "exitTime", twhere, 1.0f);
                if (tr.exitTime < 0.0f) fail(twhere + "\"exitTime\" must not be negative");
                tr.duration = readFloat(t, "duration", twhere, 0.0f);
                if (tr.duration < 0.0f) fail(twhere + "\"duration\" must not be negative");
                tr.fixedDuration = readBool(t, "fixedDuration", twhere, true);
                tr.offset = readFloat(t, "offset", twhere, 0.0f);
                tr.canTransitionToSelf = readBool(t, "canTransitionToSelf", twhere, false);
                const Json& conds = readArray(t, "conditions", twhere);
                for (std::size_t ci = 0; ci < conds.size(); ++ci) {
                    const Json& cj = conds[ci];
                    const std::string cwhere = twhere + "condition " + std::to_string(ci) + ": ";
                    if (!cj.is_object()) fail(cwhere + "expected an object");
                    AnimatorConditionDef cond;
                    const std::string param = readString(cj, "parameter", cwhere, true);
                    cond.parameter = c->findParameter(param);
                    if (cond.parameter < 0) fail(cwhere + "unknown parameter \"" + param + "\"");
                    const AnimatorParameterType type = c->parameters_[cond.parameter].type;
                    cond.parameterType = type;
                    const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
                    // The default mode follows the parameter's type: If for Bool and Trigger,
                    // Greater for Float and Int. A condition that names only a Float parameter
                    // becomes Greater with threshold 0.
                    cond.mode = conditionMode(readString(cj, "mode", cwhere, false, flag ? "If" : "Greater"), cwhere);
                    if (!modeFits(cond.mode, type)) fail(cwhere + "mode does not fit parameter \"" + param + "\"");
                    cond.threshold = readFloat(cj, "threshold", cwhere, 0.0f);
                    tr.conditions.push_back(cond);
                }
                // With neither, nothing would say when the transition may fire.
                if (!tr.hasExitTime && tr.conditions.empty()) {
                    fail(twhere + "a transition needs conditions or an exit time");
                }
                (tr.from == AnimatorTransitionDef::kAnyState ? layer.anyStateTransitions : layer.transitions)
                    .push_back(std::move(tr));
            }
            // Needs the layer's states and both transition lists complete, and so comes last
            // before the layer is moved away.
            listCandidates(layer);
            c->hasIkPass_ = c->hasIkPass_ || layer.ikPass;
            c->layers_.push_back(std::move(layer));
        }
        return c;
    } catch (const FormatError& e) {
        // FormatError does not derive from std::exception, hence its own handler; the one below
        // takes what the libraries throw.
        error = e.text;
    } catch (const std::exception& e) {
        error = e.what();
    }
    return nullptr;
}

}  // namespace engine
