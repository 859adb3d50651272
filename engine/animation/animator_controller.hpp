// The data of an animator: parameters, layers, states and transitions, loaded from JSON (FORMAT.md).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_event.hpp"
#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorParameterDef {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorConditionDef {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;  // index into the controller's parameters
    /// The type of that parameter, resolved when the controller loads.
    AnimatorParameterType parameterType = AnimatorParameterType::Float;
    float threshold = 0.0f;
};

struct AnimatorTransitionDef {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index in the layer, or kAnyState
    int to = -1;
    std::vector<AnimatorConditionDef> conditions;
    bool hasExitTime = false;
    /// Normalised time of the source state.
    float exitTime = 1.0f;
    /// Seconds when `fixedDuration`, otherwise a fraction of the source state's length.
    float duration = 0.0f;
    bool fixedDuration = true;
    /// Normalised time at which the destination starts.
    float offset = 0.0f;
    /// For transitions from any state: may fire while the destination is already current.
    bool canTransitionToSelf = false;
};

struct AnimatorStateDef {
    std::string name;
    std::string tag;
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    /// Seconds of the state's clip at speed 1.
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    /// Index of a float parameter that multiplies the speed, or -1.
    int speedParameter = -1;
    /// At normalised times, sorted.
    std::vector<AnimationEvent> events;
    /// Root motion of the clip at speed 1: metres per second in the body's local space, and degrees
    /// per second about its up axis (positive turns right).
    Vector3 rootVelocity;
    float rootTurn = 0.0f;
    /// The transitions that may leave the state, in the order they are tried: those from any state
    /// first (but not one into this state unless it may re-enter it), then the state's own, in file
    /// order. An index below the layer's anyStateTransitions.size() is one of those, else one of
    /// `transitions` after them (AnimatorLayerDef::candidate).
    std::vector<int> candidates;
    /// The candidates with an exit time, in the same order: the only ones whose outcome depends on
    /// the state's time and not on the parameters alone.
    std::vector<int> timedCandidates;
};

struct AnimatorLayerDef {
    std::string name;
    float defaultWeight = 0.0f;
    /// The layer calls "OnAnimatorIK" on its object's components after each advance.
    bool ikPass = false;
    std::vector<AnimatorStateDef> states;
    int defaultState = 0;
    /// Transitions from any state first, then those of each state, in file order.
    std::vector<AnimatorTransitionDef> anyStateTransitions;
    std::vector<AnimatorTransitionDef> transitions;

    int findState(std::string_view nameOrPath) const;
    int findStateByHash(int hash) const;
    /// The transition a state's candidate index stands for.
    const AnimatorTransitionDef& candidate(int index) const {
        const auto any = static_cast<int>(anyStateTransitions.size());
        return index < any ? anyStateTransitions[index] : transitions[index - any];
    }
};

class AnimatorController : public Asset {
public:
    AnimatorController() = default;
    explicit AnimatorController(std::string name) : Asset(std::move(name)) {}

    /// The asset loader of kind "AnimatorController"; null with a reason for a malformed document.
    static std::shared_ptr<AnimatorController> fromJson(const Json& document, std::string& error);

    const std::vector<AnimatorParameterDef>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayerDef>& layers() const { return layers_; }
    /// -1 when there is none. No string is built: found through the names' hashes.
    int findParameter(std::string_view name) const;
    /// The first parameter whose name has the hash, or -1.
    int findParameterByHash(int hash) const;
    int findLayer(std::string_view name) const;
    /// Whether any layer has an IK pass.
    bool hasIkPass() const { return hasIkPass_; }

private:
    /// The parameters' indices sorted by their names' hashes (then by index), built after loading them.
    struct HashedIndex {
        int hash;
        int index;
    };
    void indexParameters();

    std::vector<AnimatorParameterDef> parameters_;
    std::vector<HashedIndex> parameterIndex_;
    std::vector<AnimatorLayerDef> layers_;
    bool hasIkPass_ = false;
};

/// The hash of a state, tag or parameter name (what `Animator::stringToHash` returns).
int animatorHash(std::string_view text);
/// Goes on hashing after `hash` as if `text` followed what it was worked out from:
/// animatorHash(a + b) == animatorHashAppend(animatorHash(a), b).
int animatorHashAppend(int hash, std::string_view text);

}  // namespace engine
