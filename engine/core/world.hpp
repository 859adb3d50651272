// The running engine: objects, scenes, the frame loop, time, sequences, delayed calls and systems.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/sequence.hpp"

namespace engine {

class Asset;
struct MethodInfo;

namespace detail {
/// The next free slot in a world's table of systems (classes may first be asked for on two threads).
inline std::size_t nextSystemSlot() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}
/// A small number per system class, the same in every world: looking a system up is an index.
template <class T>
std::size_t systemSlot() {
    static const std::size_t slot = nextSystemSlot();
    return slot;
}
}  // namespace detail

/// An engine module that takes part in the frame (input, physics, animation, navigation...).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    /// Lower runs first within a phase.
    virtual int order() const { return 0; }
    /// Phase 1: latch the frame's input.
    virtual void beginFrame() {}
    /// Phase 2, once per physics step, after every onPhysicsStep: step and report contacts.
    virtual void physicsStep(float /*dt*/) {}
    /// Phase 5: animators advance and fire their events.
    virtual void animate(float /*dt*/) {}
    /// Phase 5, after animation: navigation agents move.
    virtual void navigate(float /*dt*/) {}
    /// After phase 8, when destroys and scene changes have taken effect.
    virtual void endFrame() {}
    /// An object is about to be removed for good.
    virtual void objectRemoved(GameObject& /*object*/) {}
    /// A scene's objects are all created with their fields, before any of them has onCreate (the nav
    /// mesh is built here, so creation code already finds it).
    virtual void sceneLoaded(Scene& /*scene*/) {}
};

struct TimeState {
    double time = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    double realTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double accumulator = 0.0;
    int frameCount = 0;
    bool inPhysicsStep = false;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world that static lookups (Time, GameObject::find...) use: the most recently created of
    /// the worlds still alive (a world being torn down is current while its teardown runs).
    static World* current();
    static World& require();

    // -- frames --
    /// Runs one frame of the given real duration, in the documented phase order.
    void step(float frameSeconds);
    TimeState& timeState() { return time_; }
    const TimeState& timeState() const { return time_; }
    /// Advances the real-time clock without a frame (a hitch, or time spent loading).
    void advanceRealTime(float seconds);

    // -- scenes --
    Scene& createScene(std::string name, int buildIndex = -1, bool dormant = false, std::string path = {});
    Scene& activeScene() { return *activeScene_; }
    void setActiveScene(Scene& scene);
    /// The scene that holds objects marked to survive scene loads.
    Scene& survivorScene() { return *survivorScene_; }
    std::vector<Scene*> loadedScenes() const;
    Scene* findScene(std::string_view name) const;
    /// Removes every object of the scene. At once between frames; asked for during a frame, a
    /// callback or a removal, it is deferred to the end of the frame (or until that callback returns)
    /// like destroyImmediate, and the scene answers until then.
    void unloadScene(Scene& scene);

    // -- objects --
    GameObject& createObject(std::string name, Scene* scene = nullptr);
    /// Clones an object (a prefab's template or a live object) with its children, components and fields.
    GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    /// Deferred to the end of the frame (or `delay` seconds of scaled time later); twice is harmless.
    void destroy(Object& object, float delay = 0.0f);
    void destroyImmediate(Object& object);
    void markSurvivesLoads(GameObject& object);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    /// While held, new objects and components get no lifecycle calls; when the last hold ends, every
    /// object made meanwhile gets onCreate, then onEnable, in creation order (scene loads, instantiate).
    void holdLifecycle();
    void releaseLifecycle();

    // -- sequences, delayed calls, end-of-frame actions --
    SequenceScheduler& sequences() { return scheduler_; }
    void callLater(Behaviour& owner, std::string_view method, float seconds, float repeatRate);
    void cancelCall(const Behaviour& owner, std::string_view method);
    void cancelAllCalls(const Behaviour& owner);
    bool isCalling(const Behaviour& owner, std::string_view method) const;
    /// Runs in phase 8 (scene replacement); immediately when no frame is running, or, between frames
    /// inside a callback, as soon as that callback returns.
    void atEndOfFrame(std::function<void()> action);
    bool inFrame() const { return inFrame_; }

    // -- systems --
    template <class T>
    T& system() {
        const std::size_t slot = detail::systemSlot<T>();
        if (slot < systemSlots_.size() && systemSlots_[slot]) return static_cast<T&>(*systemSlots_[slot]);
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        addSystem(std::type_index(typeid(T)), std::move(owned));
        // the constructor may have added other systems, so the table is sized only now
        if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1, nullptr);
        systemSlots_[slot] = &ref;
        return ref;
    }
    template <class T>
    T* findSystem() const {
        const std::size_t slot = detail::systemSlot<T>();
        return slot < systemSlots_.size() ? static_cast<T*>(systemSlots_[slot]) : nullptr;
    }

    /// Tells every system that a scene finished loading (the scene manager calls this).
    void notifySceneLoaded(Scene& scene);

    /// Swaps out the transforms moved or re-parented, or whose object's activity or layer changed, since
    /// the last take, each once (a listed transform stands for its children); destroyed ones read as
    /// null. The list is kept from the first take on (the physics system's sync reads it).
    void takeChangedTransforms(std::vector<Ref<Transform>>& out);

    /// Calls onApplicationFocus on every active behaviour.
    void applicationFocus(bool focused);

    // -- guarded calls --
    /// Runs a callback of a component; an exception is logged with the component and method name and
    /// only that callback is abandoned.
    template <class F>
    bool guarded(const Component* component, std::string_view method, F&& f) {
        CallbackScope scope(*this);
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            reportCallbackError(component, method, e.what());
        } catch (...) {
            reportCallbackError(component, method, "unknown exception");
        }
        return false;
    }
    void reportCallbackError(const Object* owner, std::string_view method, std::string_view message);

    /// Calls a registered method on one component; false when it has none or the value does not fit.
    bool invoke(Component& component, std::string_view method, const Value& value, bool logMissing);

    /// A callback of the world's own starts or ends (the scheduler counts running sequence bodies so).
    void enterCallback() { ++callbackDepth_; }
    void leaveCallback() {
        if (--callbackDepth_ == 0 && !deferred_.empty()) settle();
    }

    // internal: used by GameObject, Behaviour and Transform
    /// False while nothing takes the list of changed transforms.
    bool listChangedTransform(Transform& t);
    void behaviourEnabledChanged(Behaviour& b);
    void componentAttached(Component& c);
    void activationChanged(GameObject& root);
    std::uint64_t nextOrder() { return ++orderCounter_; }

    /// Marks a callback, or an engine pass that holds raw pointers, on the stack: removals and
    /// scene unloads asked for meanwhile wait until the outermost one ends.
    struct CallbackScope {
        explicit CallbackScope(World& w) : world(w) { world.enterCallback(); }
        ~CallbackScope() { world.leaveCallback(); }
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
        World& world;
    };

private:
    struct RemovalScope;
    struct DelayedCall {
        Ref<Behaviour> owner;
        std::string method;
        const MethodInfo* info = nullptr;  // looked up when asked for; null when the type has no such method
        double due = 0.0;
        double repeat = 0.0;
        std::uint64_t frame = 0;
        bool cancelled = false;
    };
    struct PendingDestroy {
        Ref<Object> object;
        double due = 0.0;
    };

    /// Behaviours whose class overrides one per-frame hook and that are enabled and past their first
    /// frame, in dispatch order. `version` moves with every change, so a pass finds its place again.
    struct HookList {
        /// A listed behaviour with what a pass asks of it before the call, kept here so the pass
        /// does not load each behaviour and its object to skip one.
        struct Entry {
            Behaviour* behaviour;
            std::uint64_t order;  // its dispatch order
            bool live;            // enabled on an active object, as its flags are now
        };
        std::vector<Entry> items;
        std::uint64_t version = 0;
    };
    enum FrameHook { kFrameHook, kLateFrameHook, kPhysicsStepHook, kFrameHookCount };

    void addSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
    /// The systems in phase order, as they are when the pass starts (one added meanwhile joins later).
    std::shared_ptr<const std::vector<WorldSystem*>> systemsSnapshot() const { return systemOrder_; }
    /// Runs one phase of every system; an exception is logged and the frame goes on.
    template <class F>
    void runSystems(const char* phase, F&& call);
    /// True when objects may be removed at once: no callback, removal or frame phase is running.
    bool canRemoveNow() const;
    /// Runs the work deferred while a callback or a removal ran between frames.
    void settle();
    void runPendingStarts();
    /// Calls the hook on the list's behaviours that are enabled on active objects. Callbacks may
    /// enable and disable others: those after the current one in dispatch order are seen as they are then.
    template <class Call>
    void dispatch(HookList& list, const char* name, Call&& call);
    void joinHookLists(Behaviour& b);
    void leaveHookLists(Behaviour& b);
    /// Follows a change of the behaviour's enabled flag or its object's activity on its list entries.
    void refreshHookEntries(Behaviour& b);
    void dropFromHookLists(const std::function<bool(const Behaviour*)>& gone);
    void invokeDelayed(Behaviour& b, std::size_t index);
    void runDelayedCalls();
    void flushDestroys();
    void removeObjectNow(GameObject& object);
    /// Removes whole trees in one pass (scene unloads, teardown). Callbacks may re-parent, create
    /// and destroy: they run over handles, and the trees are collected again after them.
    void removeObjectsNow(const std::vector<GameObject*>& roots, bool runCallbacks = true);
    void runRemovalCallbacks(const std::vector<Ref<GameObject>>& fresh,
                             const std::vector<Ref<GameObject>>& roots);
    void removeComponentNow(Component& component);
    void unloadSceneNow(Scene& scene);
    void createAndEnable(const std::vector<Ref<GameObject>>& objects);
    void enableBehaviour(Behaviour& b);
    void disableBehaviour(Behaviour& b);
    void refreshActive(GameObject& object, bool parentActive, std::vector<GameObject*>& activated,
                       std::vector<GameObject*>& deactivated);

    TimeState time_;
    SequenceClock clock_;
    SequenceScheduler scheduler_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* survivorScene_ = nullptr;
    int nextSceneHandle_ = 1;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::array<HookList, kFrameHookCount> hookLists_;
    std::uint64_t dispatchCounter_ = 0;
    std::vector<Behaviour*> pendingStart_;
    /// Something was queued, enabled or activated since the last pass of first frames: only then can a
    /// queued behaviour that waits on a disabled flag or an inactive object have come due.
    bool startsMayBeDue_ = false;
    std::vector<Behaviour*> startBatch_;  // reused by runPendingStarts
    std::vector<Behaviour*> startKeep_;
    std::vector<PendingDestroy> destroyBatch_;  // reused by flushDestroys
    std::vector<DelayedCall> delayedCalls_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<std::function<void()>> endOfFrameActions_;
    std::vector<std::function<void()>> deferred_;  // between frames, until the callbacks return
    std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
    /// The systems of systems_ by their class's slot (detail::systemSlot), null where none is made.
    std::vector<WorldSystem*> systemSlots_;
    std::shared_ptr<const std::vector<WorldSystem*>> systemOrder_ = std::make_shared<std::vector<WorldSystem*>>();
    int lifecycleHolds_ = 0;
    std::vector<GameObject*> heldObjects_;
    std::uint64_t orderCounter_ = 0;
    std::vector<Ref<Transform>> changedTransforms_;
    bool keepChangedTransforms_ = false;
    bool inFrame_ = false;
    bool inEndOfFrame_ = false;  // phase 8: the world's own actions may remove at once
    bool settling_ = false;
    bool tearingDown_ = false;
    int callbackDepth_ = 0;
    int removalDepth_ = 0;
};

/// Shorthands on the current world.
void destroy(Object& object, float delay = 0.0f);
GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
template <class T>
T& instantiate(const T& component, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    GameObject& clone = instantiate(component.gameObject(), position, rotation, parent);
    return *clone.template getComponent<T>();
}
void dontDestroyOnLoad(GameObject& object);

}  // namespace engine
