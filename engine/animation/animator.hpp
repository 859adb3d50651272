// The data-driven animator: a controller's state machine per layer, parameters, events and jumps.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

/// A snapshot of one state of a layer. Empty (all zero, no name) when there is no such state.
struct AnimatorStateInfo {
    std::string name;
    std::string layerName;
    std::string tag;
    int fullPathHash = 0;
    int shortNameHash = 0;
    /// The same as fullPathHash.
    int nameHash = 0;
    int tagHash = 0;
    /// Unbounded: 1 is the end of the first pass, and it keeps growing (loops and held ends).
    float normalizedTime = 0.0f;
    /// Seconds of one pass at the state's speed.
    float length = 0.0f;
    float speed = 0.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    /// True for the short name ("Idle") or the path with its layer ("Base Layer.Idle").
    bool isName(std::string_view nameOrPath) const;
    bool isTag(std::string_view tag) const;
    bool empty() const { return name.empty(); }
};

/// A snapshot of a layer's running transition. Empty when the layer is not in transition.
struct AnimatorTransitionInfo {
    std::string from;
    std::string to;
    std::string layerName;
    /// Hash of "From -> To" with short names.
    int nameHash = 0;
    /// Elapsed fraction of the transition, 0 to 1.
    float normalizedTime = 0.0f;
    /// Seconds.
    float duration = 0.0f;
    bool anyState = false;

    /// "From -> To" with short names, or "Layer.From -> Layer.To".
    bool isName(std::string_view name) const;
    bool empty() const { return to.empty(); }
};

struct AnimatorParameterInfo {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
};

/// A parameter's live value, as scene files, saves and the state dump see it.
struct AnimatorParameterValue {
    std::string name;
    float value = 0.0f;
    static void describe(TypeInfo<AnimatorParameterValue>& t);
};

/// A layer's live state, as scene files, saves and the state dump see it.
struct AnimatorLayerValue {
    std::string name;
    float weight = 0.0f;
    std::string state;
    float normalizedTime = 0.0f;
    std::string nextState;
    static void describe(TypeInfo<AnimatorLayerValue>& t);
};

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

class Animator : public Behaviour {
public:
    /// Play and cross-fade without a time: keep the time when the state is already current, else 0.
    static constexpr float kFromCurrent = -std::numeric_limits<float>::infinity();
    /// The method called on the object's components after each advance ("the animator moved the body").
    static constexpr const char* kMoveMethod = "OnAnimatorMove";
    /// The method called, with the layer's index, for each layer with an IK pass after each advance.
    static constexpr const char* kIkMethod = "OnAnimatorIK";

    static int stringToHash(std::string_view name) { return animatorHash(name); }
    static void describe(TypeInfo<Animator>& t);

    // -- set-up --
    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    /// Rebinds: parameters to their defaults, layers to their default states and weights.
    void setController(std::shared_ptr<AnimatorController> controller);
    void rebind();
    bool hasController() const { return controller_ != nullptr; }

    float speed = 1.0f;
    /// The base layer's states move the body by their root motion: when a component of the object
    /// has OnAnimatorMove it places the body itself, else the animator does.
    bool applyRootMotion = false;
    /// The head bone of the look-at pass; none: the object's own transform.
    Ref<Transform> head;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    /// When false (the default), enabling again after a disable rebinds, as the platform does.
    bool keepStateOnDisable = false;

    // -- parameters (unknown names log a warning and do nothing) --
    void setFloat(std::string_view name, float value);
    void setFloat(int hash, float value);
    float getFloat(std::string_view name) const;
    float getFloat(int hash) const;
    void setInt(std::string_view name, int value);
    void setInt(int hash, int value);
    int getInt(std::string_view name) const;
    int getInt(int hash) const;
    void setBool(std::string_view name, bool value);
    void setBool(int hash, bool value);
    bool getBool(std::string_view name) const;
    bool getBool(int hash) const;
    void setTrigger(std::string_view name);
    void setTrigger(int hash);
    void resetTrigger(std::string_view name);
    void resetTrigger(int hash);
    int parameterCount() const;
    std::vector<AnimatorParameterInfo> parameters() const;
    bool hasParameter(std::string_view name) const;

    // -- layers --
    int layerCount() const;
    std::string getLayerName(int layer) const;
    /// -1 when there is no such layer.
    int getLayerIndex(std::string_view name) const;
    float getLayerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);

    // -- states --
    AnimatorStateInfo getCurrentAnimatorStateInfo(int layer) const;
    /// The same as out = getCurrentAnimatorStateInfo(layer), reusing out's strings (read every frame).
    void readCurrentAnimatorStateInfo(int layer, AnimatorStateInfo& out) const;
    AnimatorStateInfo getNextAnimatorStateInfo(int layer) const;
    AnimatorTransitionInfo getAnimatorTransitionInfo(int layer) const;
    bool isInTransition(int layer) const;
    bool hasState(int layer, int stateHash) const;

    /// Jumps to a state at once. layer -1: the first layer that has the state. normalizedTime
    /// kFromCurrent: keep the time when the state is already current, else start at 0.
    void play(std::string_view stateName, int layer = -1, float normalizedTime = kFromCurrent);
    void play(int stateHash, int layer = -1, float normalizedTime = kFromCurrent);
    /// A transition to the state lasting a fraction of the current state's length.
    void crossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = kFromCurrent);
    void crossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                              float normalizedTimeOffset = kFromCurrent);

    /// Advances by `deltaTime` seconds (times `speed`) and fires events, as the frame does.
    void update(float deltaTime);

    // -- root motion (zero unless applyRootMotion is on) --
    /// World-space movement of the last advance.
    Vector3 deltaPosition() const { return deltaPosition_; }
    /// Turn of the last advance, in the body's local frame (about its up axis).
    Quaternion deltaRotation() const { return deltaRotation_; }
    /// deltaPosition over the last advance's seconds (m/s).
    Vector3 velocity() const;
    /// Where the last advance puts the body (its pose plus the deltas); the body's pose without root motion.
    Vector3 rootPosition() const;
    Quaternion rootRotation() const;

    // -- look-at pass (set from OnAnimatorIK; the weight returns to 0 at each pass) --
    /// weight 0 to 1 turns the look toward the position; clampWeight limits it as on IkSolver. The body,
    /// head and eyes weights are kept as state.
    void setLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                         float clampWeight = 0.5f);
    /// World space.
    void setLookAtPosition(const Vector3& position);
    float lookAtWeight() const { return lookAt_.weight; }
    Vector3 lookAtPosition() const { return lookAt_.position; }
    /// Where the head looks after the last pass, world space, unit length (its forward without a pass).
    Vector3 lookDirection() const;

    void onAttached() override;
    void onDetached() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = -1;
        double time = 0.0;
        int next = -1;
        double nextTime = 0.0;
        float elapsed = 0.0f;
        float duration = 0.0f;
        bool nextFromAny = false;
        float weight = 0.0f;
        bool freshState = true;  // entered since the last advance: events at its start time fire
        bool freshNext = false;
        // the state and parameter version at which its transitions without an exit time were all
        // tried and none fired (chooseTransition)
        int quietState = -1;
        std::uint64_t quietVersion = 0;
    };
    struct PendingEvent {
        int layer;
        const AnimationEvent* event;
    };
    struct LookAt {
        float weight = 0.0f;
        float bodyWeight = 0.0f;
        float headWeight = 1.0f;
        float eyesWeight = 0.0f;
        float clampWeight = 0.5f;
        Vector3 position;
    };

    enum class ParameterAccess { Float, Int, Bool, Trigger };
    /// What a parameter was asked for by: a name, or a hash (written out only for a warning).
    struct ParameterKey {
        std::string_view name;
        int hash = 0;
        bool byHash = false;
    };
    ParameterValue* parameter(ParameterKey key, ParameterAccess access);
    const ParameterValue* parameter(ParameterKey key, ParameterAccess access) const;
    int parameterIndex(std::string_view name) const;
    int parameterIndex(int hash) const;
    void warnMissingParameter(ParameterKey key) const;
    bool warnNoController() const;
    /// Every write of a parameter's value goes through these: a change moves valuesVersion_ on.
    void store(float& slot, float value);
    void store(int& slot, int value);
    void store(bool& slot, bool value);

    const AnimatorStateDef* stateDef(int layer, int state) const;
    float stateSpeedMultiplier(const AnimatorStateDef& s) const;
    float stateSpeedMultiplier(int layer, int state) const;
    double rate(const AnimatorStateDef& s) const;
    double rate(int layer, int state) const;
    float stateSeconds(const AnimatorStateDef& s) const;
    float stateSeconds(int layer, int state) const;
    AnimatorStateInfo info(int layer, int state, double time) const;
    void readInfo(int layer, int state, double time, AnimatorStateInfo& out) const;
    bool conditionsHold(const AnimatorTransitionDef& t) const;
    static bool exitReached(const AnimatorTransitionDef& t, const AnimatorStateDef& source, double from, double to);
    /// The first transition out of the layer's current state that fires, or null.
    const AnimatorTransitionDef* chooseTransition(int layer, double from, double to);
    void beginTransition(int layer, const AnimatorTransitionDef& t);
    void startTransition(int layer, int to, float seconds, float offset, bool fromAny);
    void collectEvents(int layer, int state, double from, double to, bool includeFrom, std::vector<PendingEvent>& out) const;
    void advance(float dt, std::vector<PendingEvent>& events);
    void accumulateRootMotion(float dt);
    void moveBody();
    void lookAtPass();
    Transform& headBone() const;
    bool resolveState(std::string_view name, int hash, bool byHash, int& layer, int& state, const char* call) const;
    void jump(int layer, int state, float normalizedTime);
    void fade(std::string_view stateName, float amount, bool fixed, int layer, float offset, const char* call);

    // type-table shims (methods by name take std::string)
    void setTriggerByName(const std::string& name) { setTrigger(std::string_view(name)); }
    void resetTriggerByName(const std::string& name) { resetTrigger(std::string_view(name)); }
    void playByName(const std::string& name) { play(std::string_view(name)); }
    void setLookAtWeightOnly(float weight) { setLookAtWeight(weight); }
    std::vector<AnimatorParameterValue> parameterValues() const;
    void setParameterValues(const std::vector<AnimatorParameterValue>& values);
    std::vector<AnimatorLayerValue> layerValues() const;
    void setLayerValues(const std::vector<AnimatorLayerValue>& values);

    friend class AnimationSystem;
    /// Called by the animation phase.
    void animate(float scaledDelta, float unscaledDelta);

    std::shared_ptr<AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    /// Moves on with each change of a parameter's value and each rebind.
    std::uint64_t valuesVersion_ = 0;
    std::vector<LayerState> layers_;
    std::set<std::string> reportedEvents_;
    mutable bool warnedNoController_ = false;
    bool wasDisabled_ = false;
    Vector3 deltaPosition_;
    Quaternion deltaRotation_;
    float deltaSeconds_ = 0.0f;
    Vector3 rootPosition_;
    Quaternion rootRotation_;
    bool rootPoseSet_ = false;
    LookAt lookAt_;
    Vector3 lookDirection_;
    bool lookSolved_ = false;
};

}  // namespace engine

NAREI_ENUM(engine::AnimatorUpdateMode, {"Normal", 0}, {"AnimatePhysics", 1}, {"UnscaledTime", 2});
