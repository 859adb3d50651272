/*
 * Runs the life of objects, behaviours and scenes: the frame itself, lifecycle callbacks, cloning,
 * delayed calls and removal. step() is the spine: it advances the clocks, runs systems and
 * behaviour hooks phase by phase, and carries out the queued removals near its end. Callbacks may
 * create, move or destroy objects at almost any point, so the loops work from snapshots, indexes
 * or Ref handles and check again after a call. Two depth counters and two frame flags decide
 * whether a removal runs at once, at the end of the frame, or from deferred_ once the outermost
 * callback returns. holdLifecycle() and releaseLifecycle() bracket the building of a tree, so its
 * callbacks run when it is whole.
 */
#include "engine/core/world.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/asset.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
namespace {
// Slack in seconds when a due time is compared with the clock. Sums of float frame lengths can
// land just short: added up in double, three frames of 0.1f give about 0.3000000045, while a delay
// of 0.3f is due at about 0.3000000119 and would slip to the next frame.
constexpr double kDueTimeTolerance = 1e-6;
/// Rounds of removal callbacks that may keep adding objects under the removed ones.
constexpr int kRemovalRounds = 16;
/// The hooks with a dispatch list: a component of a class that overrides none is on no list.
constexpr HookMask kFrameHookMask = hookBit(Hook::Frame) | hookBit(Hook::LateFrame) | hookBit(Hook::PhysicsStep);
/// How many entries ahead a pass asks for the memory it will read.
constexpr std::size_t kDispatchLookahead = 6;

/// Runs queued actions until the queue stays empty (actions may queue more); one that throws is
/// logged and the others still run.
template <class AfterBatch>
void drain(std::vector<std::function<void()>>& queue, const char* errorPrefix, AfterBatch&& afterBatch) {
    while (!queue.empty()) {
        // The batch is moved out first, so an action can push to the queue without disturbing this
        // loop. What it pushes runs in the next batch.
        auto actions = std::move(queue);
        queue.clear();
        for (auto& a : actions) {
            try {
                a();
            } catch (const std::exception& e) {
                log::error(std::string(errorPrefix) + e.what());
            }
        }
        // Runs once per batch, before the queue is looked at again. At the end of a frame this
        // flushes the destroys that the batch asked for, so the next batch no longer meets those
        // objects.
        afterBatch();
    }
}

/// Every world alive, oldest first; the last one is current.
std::vector<World*>& liveWorlds() {
    // Made on first use, so a world constructed during static initialization finds the list ready.
    static std::vector<World*> worlds;
    return worlds;
}
}  // namespace

// The world constructed last, or one being torn down, since the destructor moves its world to the
// back. Null when no world is alive, for callers that can do without one.
World* World::current() {
    const auto& worlds = liveWorlds();
    return worlds.empty() ? nullptr : worlds.back();
}

// For callers that cannot go on without a world, such as the free functions at the end: they throw
// MissingReference instead of working on null.
World& World::require() {
    World* w = current();
    if (!w) throw MissingReference("No engine world is running.");
    return *w;
}

World::World() : scheduler_(clock_, this) {
    liveWorlds().push_back(this);
    // Both scenes must exist before the first object: createObject() without a scene dereferences
    // activeScene_, and markSurvivesLoads() moves objects into survivorScene_.
    survivorScene_ = &createScene("DontDestroyOnLoad");
    activeScene_ = &createScene("Untitled");
    scheduler_.onError = [this](Object* owner, const std::string& name, const std::string& message) {
        reportCallbackError(owner, name.empty() ? std::string_view("sequence") : std::string_view(name), message);
    };
}

World::~World() {
    // behaviours see their own teardown, as on quitting; this world is current while it runs
    tearingDown_ = true;
    // Erasing and pushing again moves this world to the back, which makes it current even if a
    // newer one is alive. It leaves the list only after its objects and systems are gone, so their
    // destructors can still find it.
    std::erase(liveWorlds(), this);
    liveWorlds().push_back(this);
    // Queued work is dropped, not run. destroyImmediate() in a teardown callback can still add to
    // deferred_, but settle() does nothing while tearingDown_ is set; the objects go with the
    // rounds below anyway.
    endOfFrameActions_.clear();
    deferred_.clear();
    for (int round = 0; !objects_.empty(); ++round) {
        // teardown callbacks may make new objects; each round removes what is left
        std::vector<GameObject*> roots;
        for (const auto& o : objects_) {
            if (o->transform().parent() == nullptr) roots.push_back(o.get());
        }
        // With 16 rounds, rounds 0 to 14 run callbacks and round 15 removes without them, so
        // behaviours that create an object in each onDestroy cannot keep the loop going.
        const bool lastRound = round + 1 >= kRemovalRounds;
        if (lastRound) log::error("World teardown: callbacks kept making objects; the rest are removed without callbacks.");
        removeObjectsNow(roots, !lastRound);
        if (lastRound) break;
    }
    objects_.clear();
    // The order list holds plain pointers, so it is emptied before the systems are deleted. It
    // becomes a new empty list, not null, because addSystem() copies from it.
    systemOrder_ = std::make_shared<std::vector<WorldSystem*>>();
    systemSlots_.clear();
    systems_.clear();
    std::erase(liveWorlds(), this);
}

// -- frame ---------------------------------------------------------------------------------------

template <class F>
void World::runSystems(const char* phase, F&& call) {
    // The snapshot fixes who takes part: a system added during the pass joins from the next one.
    // An exception costs that system its one call and is logged with class and phase; the systems
    // after it still run.
    const auto systems = systemsSnapshot();
    for (WorldSystem* s : *systems) {
        try {
            call(*s);
        } catch (const std::exception& e) {
            log::error("Exception in " + detail::demangle(typeid(*s).name()) + "." + phase + ": " + e.what());
        } catch (...) {
            log::error("Exception in " + detail::demangle(typeid(*s).name()) + "." + phase + ": unknown exception");
        }
    }
}

void World::step(float frameSeconds) {
    // A negative length counts as zero: the clocks stand still, but the frame is counted and its
    // phases run.
    if (frameSeconds < 0.0f) frameSeconds = 0.0f;
    TimeState& t = time_;
    // whatever escapes, the world leaves the frame: removals and scene changes work again after it
    struct FrameScope {
        World& w;
        ~FrameScope() {
            w.inFrame_ = false;
            w.inEndOfFrame_ = false;
            w.time_.inPhysicsStep = false;
        }
    } frameScope{*this};
    inFrame_ = true;
    ++t.frameCount;
    t.unscaledDeltaTime = frameSeconds;
    t.unscaledTime += frameSeconds;
    t.realTime += frameSeconds;
    // The cap applies before the scale: with a maximum of 0.1 and a scale of 2, a 0.5 second hitch
    // gives 0.2 scaled seconds. The unscaled and real clocks above take the full 0.5. A negative
    // scale acts as a pause.
    const float scaled = std::min(frameSeconds, t.maximumDeltaTime) * std::max(0.0f, t.timeScale);
    t.deltaTime = scaled;
    t.time += scaled;
    // The scheduler was built on clock_, not on time_, so these copies must be made before any
    // sequence is resumed.
    clock_.frame = static_cast<std::uint64_t>(t.frameCount);
    clock_.time = t.time;
    clock_.realTime = t.realTime;

    // 1. input
    runSystems("beginFrame", [](WorldSystem& s) { s.beginFrame(); });

    // 2. physics steps from accumulated scaled time
    t.accumulator += scaled;
    // Read once per frame, so a callback that changes the step length affects the next frame. The
    // lower bound matters: a step of zero would never drain the accumulator and the loop would not
    // end.
    const double fixed = std::max(1e-4f, t.fixedDeltaTime);
    // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 is carried over. The small
    // slack lets a sum that rounding left just below a full step still count; the remainder may
    // then be a hair below zero.
    while (t.accumulator + 1e-9 >= fixed) {
        t.accumulator -= fixed;
        t.fixedTime += fixed;
        t.inPhysicsStep = true;
        // Run before each step, so a newly enabled behaviour gets onFirstFrame before its first
        // onPhysicsStep. In a frame without a step, the call before onFrame does this instead.
        runPendingStarts();
        dispatch(hookLists_[kPhysicsStepHook], "onPhysicsStep", [](Behaviour& b) { b.onPhysicsStep(); });
        runSystems("physicsStep", [fixed](WorldSystem& s) { s.physicsStep(static_cast<float>(fixed)); });
        // Counted before the scheduler is resumed, so that it sees this step as done. The
        // end-of-frame pass below keeps the same order.
        ++clock_.physicsSteps;
        scheduler_.resumePhysicsStep();
        t.inPhysicsStep = false;
    }

    // 3. first frames, then the per-frame calls
    runPendingStarts();
    dispatch(hookLists_[kFrameHook], "onFrame", [](Behaviour& b) { b.onFrame(); });

    // 4. delayed calls, then sequences waiting frames, seconds or conditions
    runDelayedCalls();
    scheduler_.resumeFrame();

    // 5. animation, then navigation
    runSystems("animate", [scaled](WorldSystem& s) { s.animate(scaled); });
    runSystems("navigate", [scaled](WorldSystem& s) { s.navigate(scaled); });

    // 6.
    dispatch(hookLists_[kLateFrameHook], "onLateFrame", [](Behaviour& b) { b.onLateFrame(); });

    // 7.
    ++clock_.endOfFramePasses;
    scheduler_.resumeEndOfFrame();

    // 8. destroys and scene replacement
    inEndOfFrame_ = true;
    // canRemoveNow() can be true from here although the frame is still open, so an end-of-frame
    // action that calls unloadScene() has it done at once. Pending destroys go first, then the
    // queued actions, with another flush after each batch.
    flushDestroys();
    drain(endOfFrameActions_, "Error at the end of the frame: ", [this] { flushDestroys(); });
    inEndOfFrame_ = false;
    // Cleared before the systems' endFrame() calls, so a destroyImmediate() made there is no
    // longer turned into a queued destroy that would wait for the next frame's end.
    inFrame_ = false;
    runSystems("endFrame", [](WorldSystem& s) { s.endFrame(); });
}

// Moves real time on without a frame. Scaled time, unscaled time and the frame count stay as they
// are, so delayed calls come no nearer while waits on real time do.
void World::advanceRealTime(float seconds) {
    time_.realTime += seconds;
    clock_.realTime = time_.realTime;
}

template <class Call>
void World::dispatch(HookList& list, const char* name, Call&& call) {
    // The list is walked in place, and a callback that enables or disables a behaviour can grow or
    // shift it. The version number tells when that happened; the loop then finds its place again
    // by order number instead of index.
    std::vector<HookList::Entry>& items = list.items;
    std::uint64_t version = list.version;
    // One scope for the pass, as each call had its own: a call's end settles deferred work only
    // outside a frame, and only a callback that ran a frame of its own leaves one mid-pass.
    CallbackScope pass(*this);
    for (std::size_t i = 0; i < items.size();) {
        // behaviours lie a page or so apart, beyond what the hardware guesses: ask for the ones a few
        // calls ahead while this one runs
        if (i + kDispatchLookahead < items.size()) __builtin_prefetch(items[i + kDispatchLookahead].behaviour);
        // A copy, not a reference: the callback may reallocate the list, and the entry's order
        // number is still needed afterwards to find the next behaviour.
        const HookList::Entry entry = items[i];
        if (!entry.live) {
            ++i;
            continue;
        }
        Behaviour* b = entry.behaviour;
        try {
            call(*b);
        } catch (const std::exception& e) {
            reportCallbackError(b, name, e.what());
        } catch (...) {
            reportCallbackError(b, name, "unknown exception");
        }
        if (!inFrame_) [[unlikely]] {
            leaveCallback();
            enterCallback();
        }
        if (list.version == version) {
            ++i;
            continue;
        }
        // the callback changed the list: go on with the first behaviour after this one
        version = list.version;
        // Say orders 3, 5 and 8 are listed and 5 disables itself: the list becomes 3, 8 and the
        // search for the first order above 5 finds 8, where a plain ++i would have run past it. A
        // behaviour that joins with order 9 is still reached in this pass; one with order 4 waits
        // for the next.
        i = static_cast<std::size_t>(
            std::upper_bound(items.begin(), items.end(), entry.order,
                             [](std::uint64_t o, const HookList::Entry& x) { return o < x.order; }) -
            items.begin());
    }
}

// Puts a behaviour on the list of each per-frame hook it has. It is called once onFirstFrame is
// due or, for a started behaviour, on being enabled again. The lists stay sorted by
// dispatchOrder_, a unique number given on attaching, and the binary searches in the methods below
// rely on that.
void World::joinHookLists(Behaviour& b) {
    if (b.inHookLists_) return;
    b.inHookLists_ = true;
    // The position in this table is the index into hookLists_, so it must agree with kFrameHook,
    // kLateFrameHook and kPhysicsStepHook, by which step() picks a list.
    static constexpr Hook kHooks[kFrameHookCount] = {Hook::Frame, Hook::LateFrame, Hook::PhysicsStep};
    for (int h = 0; h < kFrameHookCount; ++h) {
        if (!(b.hooks_ & hookBit(kHooks[h]))) continue;
        HookList& list = hookLists_[static_cast<std::size_t>(h)];
        // mostly the newest: behaviours are enabled in the order they were made
        auto at = list.items.end();
        // With orders 2 and 7 listed, 9 is appended without a search, while 4 is placed before 7.
        if (!list.items.empty() && list.items.back().order > b.dispatchOrder_) {
            at = std::upper_bound(list.items.begin(), list.items.end(), b.dispatchOrder_,
                                  [](std::uint64_t o, const HookList::Entry& x) { return o < x.order; });
        }
        list.items.insert(at, HookList::Entry{&b, b.dispatchOrder_, b.enabled_ && b.gameObject_->activeInHierarchy_});
        ++list.version;
    }
}

// Brings the live flag up to date in place. No entry moves, so the version stays the same and a
// running pass keeps its index; it skips the behaviour when it gets there.
void World::refreshHookEntries(Behaviour& b) {
    if (!b.inHookLists_) return;
    const bool live = b.enabled_ && b.gameObject_->activeInHierarchy_;
    for (HookList& list : hookLists_) {
        auto at = std::lower_bound(list.items.begin(), list.items.end(), b.dispatchOrder_,
                                   [](const HookList::Entry& x, std::uint64_t o) { return x.order < o; });
        // The search gives the first entry whose order is not lower. On the list of a hook this
        // behaviour does not have, that is the end or another behaviour, hence the comparison.
        if (at != list.items.end() && at->behaviour == &b) at->live = live;
    }
}

void World::leaveHookLists(Behaviour& b) {
    if (!b.inHookLists_) return;
    b.inHookLists_ = false;
    for (HookList& list : hookLists_) {
        auto at = std::lower_bound(list.items.begin(), list.items.end(), b.dispatchOrder_,
                                   [](const HookList::Entry& x, std::uint64_t o) { return x.order < o; });
        if (at == list.items.end() || at->behaviour != &b) continue;
        list.items.erase(at);
        // Tells a running dispatch that its index may now point one entry too far.
        ++list.version;
    }
}

// Bulk form of leaveHookLists() for a whole removed tree: one sweep per list instead of a search
// per behaviour. It leaves inHookLists_ alone, as the behaviours are about to be deleted.
void World::dropFromHookLists(const std::function<bool(const Behaviour*)>& gone) {
    for (HookList& list : hookLists_) {
        if (std::erase_if(list.items, [&](const HookList::Entry& e) { return gone(e.behaviour); }) > 0) ++list.version;
    }
}

void World::runPendingStarts() {
    // behaviours queued on objects made inactive before their first frame stay queued, in their
    // place, until they come back: most frames have nothing that could start
    if (pendingStart_.empty() || !startsMayBeDue_) return;
    // Cleared before the callbacks, so one that enables or activates something sets it again and
    // the next call looks at the queue.
    startsMayBeDue_ = false;
    // two reused buffers: behaviours enabled during these first frames are queued meanwhile
    std::vector<Behaviour*> pending;
    // The two swaps take the queue's contents and leave pendingStart_ with the empty spare buffer,
    // whose capacity is reused. A nested call finds startBatch_ empty and simply allocates its own
    // storage.
    pending.swap(startBatch_);
    pending.swap(pendingStart_);
    std::vector<Behaviour*> keep;
    keep.swap(startKeep_);
    for (Behaviour* b : pending) {
        if (b->started_) {
            b->queuedStart_ = false;
            continue;
        }
        if (b->created_ && b->enableCalled_ && b->isActiveAndEnabled()) {
            // Both the flag and the hook lists are settled before onFirstFrame. If the callback
            // disables its behaviour, disableBehaviour() can then take it off the lists; joined
            // afterwards, it would stay listed while disabled. If it is enabled again, started_
            // keeps it from being queued for a second first frame.
            b->started_ = true;
            b->queuedStart_ = false;
            joinHookLists(*b);
            guarded(b, "onFirstFrame", [&] { b->onFirstFrame(); });
        } else {
            keep.push_back(b);
        }
    }
    // keep creation order: those still waiting, then the ones queued meanwhile
    keep.insert(keep.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_.swap(keep);
    // clear() keeps the capacity, so the buffers handed back here serve the next call without
    // allocating.
    keep.clear();
    startKeep_.swap(keep);
    pending.clear();
    startBatch_.swap(pending);
}

// Removal deletes objects, so it must not run below a callback or another removal that still uses
// them. Within a frame it is further limited to the end phase, when the hook passes are over.
bool World::canRemoveNow() const {
    return callbackDepth_ == 0 && removalDepth_ == 0 && (!inFrame_ || inEndOfFrame_);
}

void World::settle() {
    if (settling_ || tearingDown_ || inFrame_ || callbackDepth_ > 0 || removalDepth_ > 0) return;
    // A deferred action may itself remove something, and the end of that removal calls settle()
    // again. The flag turns the inner call away; the drain already running picks up whatever was
    // added.
    settling_ = true;
    drain(deferred_, "Error in deferred engine work: ", [] {});
    settling_ = false;
}

/// Removals inside a removal's callbacks wait for the outermost one to finish.
struct World::RemovalScope {
    explicit RemovalScope(World& w) : world(w) { ++world.removalDepth_; }
    ~RemovalScope() {
        // The scope is the first local in the removal methods, so it is destroyed last and the
        // deferred actions find the lists already consistent.
        if (--world.removalDepth_ == 0) world.settle();
    }
    RemovalScope(const RemovalScope&) = delete;
    RemovalScope& operator=(const RemovalScope&) = delete;
    World& world;
};

// Builds text such as "Exception in Door.onFrame on 'Gate': message". An owner that is no
// component is given by its name alone, and without an owner only the method is shown.
void World::reportCallbackError(const Object* owner, std::string_view method, std::string_view message) {
    std::string where;
    if (auto* c = dynamic_cast<const Component*>(owner)) {
        where = c->typeName() + "." + std::string(method) + " on '" + c->gameObject().name() + "'";
    } else if (owner) {
        where = std::string(method) + " on '" + owner->name() + "'";
    } else {
        where = std::string(method);
    }
    log::error("Exception in " + where + ": " + std::string(message));
}

void World::invokeDelayed(Behaviour& b, std::size_t index) {
    // the call may add delayed calls and move the list: the entry is read again by index after it
    const MethodInfo* info = delayedCalls_[index].info;
    // The method was looked up when the call was scheduled. A name that was not found then is
    // reported here, when the call comes due.
    if (!info) {
        invoke(b, std::string(delayedCalls_[index].method), Value{}, true);  // logs the missing method
        return;
    }
    std::string error;
    bool ok = false;
    guarded(&b, info->name, [&] { ok = info->invoke(b.type().self(&b), Value{}, error); });
    if (!ok && !error.empty()) {
        log::error("Failed to call function " + info->name + " of class " + b.typeName() + ": " + error);
    }
}

// Returns false both for a missing method and for a failed call; logMissing silences just the
// first. An argument the method rejects is logged with the error text that the method entry filled
// in.
bool World::invoke(Component& component, std::string_view method, const Value& value, bool logMissing) {
    const MethodInfo* m = component.type().method(method);
    if (!m) {
        if (logMissing) {
            log::error("Trying to call method " + component.typeName() + "." + std::string(method) +
                       " couldn't be called.");
        }
        return false;
    }
    std::string error;
    bool ok = false;
    guarded(&component, method, [&] { ok = m->invoke(component.type().self(&component), value, error); });
    if (!ok && !error.empty()) {
        log::error("Failed to call function " + std::string(method) + " of class " + component.typeName() + ": " + error);
    }
    return ok;
}

// -- scenes --------------------------------------------------------------------------------------

Scene& World::createScene(std::string name, int buildIndex, bool dormant, std::string path) {
    auto s = std::make_unique<Scene>();
    s->name_ = std::move(name);
    s->path_ = std::move(path);
    s->buildIndex_ = buildIndex;
    s->dormant_ = dormant;
    // Handles count up and are not given out again, so an unload queued for later can name its
    // scene by number without hitting a newer one.
    s->handle_ = nextSceneHandle_++;
    s->world_ = this;
    // Held by pointer, so references to a scene stay valid when the vector grows.
    scenes_.push_back(std::move(s));
    return *scenes_.back();
}

void World::setActiveScene(Scene& scene) { activeScene_ = &scene; }

// Lists ordinary scenes: the survivor scene and dormant ones are left out. findScene() below does
// not leave them out and returns the first match in creation order.
std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) {
        if (s->loaded_ && !s->dormant_ && s.get() != survivorScene_) out.push_back(s.get());
    }
    return out;
}

Scene* World::findScene(std::string_view name) const {
    for (const auto& s : scenes_) {
        if (s->loaded_ && s->name_ == name) return s.get();
    }
    return nullptr;
}

void World::unloadScene(Scene& scene) {
    if (&scene == survivorScene_) return;
    if (canRemoveNow()) {
        unloadSceneNow(scene);
        return;
    }
    // looked up again by handle: the scene may be gone by then
    const int handle = scene.handle();
    // Inside a frame this waits for the end phase; outside one but within a callback it goes to
    // deferred_. If the handle is no longer found, nothing happens, so asking twice for the same
    // scene does no harm.
    atEndOfFrame([this, handle] {
        for (const auto& s : scenes_) {
            if (s->handle_ == handle) {
                unloadSceneNow(*s);
                // The loop must stop here: the unload has just erased from the vector it walks.
                return;
            }
        }
    });
}

void World::unloadSceneNow(Scene& scene) {
    RemovalScope scope(*this);  // an unload asked for by its own callbacks waits for this one
    removeObjectsNow(scene.rootObjects());
    // callbacks of the removal may have put new objects into the scene; they go with it
    for (int round = 1; round < kRemovalRounds; ++round) {
        std::vector<GameObject*> late = scene.rootObjects();
        if (late.empty()) break;
        // Round 15, the last, removes without callbacks, so behaviours can no longer refill the
        // scene.
        removeObjectsNow(late, round + 1 < kRemovalRounds);
    }
    // Cleared before the search below, which would otherwise pick the scene that is going. The
    // search runs to the end, so the most recently created loaded scene becomes active.
    scene.loaded_ = false;
    if (activeScene_ == &scene) {
        activeScene_ = nullptr;
        for (const auto& s : scenes_) {
            if (s->loaded_ && !s->dormant_ && s.get() != survivorScene_) activeScene_ = s.get();
        }
        // createObject() dereferences activeScene_, so a fresh scene takes over when no other is
        // left.
        if (!activeScene_) activeScene_ = &createScene("Untitled");
    }
    std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
}

// -- objects -------------------------------------------------------------------------------------

GameObject& World::createObject(std::string name, Scene* scene) {
    Scene& s = scene ? *scene : *activeScene_;
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, s, std::move(name))));
    GameObject& g = *objects_.back();
    // No callbacks are due yet, as behaviours get theirs through componentAttached(). Under a hold
    // the object is noted so that releaseLifecycle() can run them for the whole batch.
    if (lifecycleHolds_ > 0) heldObjects_.push_back(&g);
    return g;
}

void World::markSurvivesLoads(GameObject& object) {
    if (object.transform().parent() != nullptr) {
        log::warning("Only root objects can survive scene loads: '" + object.name() + "'.");
        return;
    }
    // The whole tree moves to the survivor scene, so no child is left behind in a scene that may
    // be unloaded. A child on its own is refused above, because it would then sit in another scene
    // than its parent.
    std::vector<Transform*> stack{&object.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject().scene_ = survivorScene_;
        t->gameObject().survivesLoads_ = true;
        for (Transform* c : t->children()) stack.push_back(c);
    }
}

void World::holdLifecycle() { ++lifecycleHolds_; }

// Holds nest: only the release that brings the count to zero runs the callbacks, and a release
// without a hold is ignored.
void World::releaseLifecycle() {
    if (lifecycleHolds_ == 0) return;
    if (--lifecycleHolds_ > 0) return;
    // objects removed meanwhile were taken off the list by the removal
    std::vector<Ref<GameObject>> held(heldObjects_.begin(), heldObjects_.end());
    // Emptied before the callbacks run, because one of them may start a hold of its own and fill
    // the list again.
    heldObjects_.clear();
    CallbackScope pass(*this);
    createAndEnable(held);
}

namespace {
// A snapshot as handles: callbacks may add components, which would move the list under a loop, or
// remove them, which leaves a null handle to skip.
std::vector<Ref<Component>> componentHandles(const GameObject& g) {
    std::vector<Ref<Component>> out;
    out.reserve(g.components().size());
    for (const auto& c : g.components()) out.emplace_back(c.get());
    return out;
}
}  // namespace

void World::createAndEnable(const std::vector<Ref<GameObject>>& objects) {
    // objects inside a removal get no new lifecycle calls: they are about to go
    auto live = [](GameObject* g) { return g && g->activeInHierarchy_ && !g->removing_; };
    // Two passes over the batch: each onCreate runs before the first onEnable, so an onEnable can
    // count on the other active objects of its tree being created. Objects are checked again
    // before each component, since the previous callback may have deactivated or removed them.
    for (const auto& r : objects) {
        GameObject* g = r.get();
        if (!live(g)) continue;
        for (const auto& rc : componentHandles(*g)) {
            auto* b = dynamic_cast<Behaviour*>(rc.get());
            if (!b || b->created_ || !live(r.get())) continue;
            // Set before the call so that a nested pass does not create it twice. enabled_ is not
            // asked here: a disabled behaviour on an active object still gets onCreate, just no
            // onEnable.
            b->created_ = true;
            guarded(b, "onCreate", [&] { b->onCreate(); });
        }
    }
    for (const auto& r : objects) {
        GameObject* g = r.get();
        if (!live(g)) continue;
        for (const auto& rc : componentHandles(*g)) {
            auto* b = dynamic_cast<Behaviour*>(rc.get());
            if (!b || !b->created_ || b->enableCalled_ || !b->enabled_ || !live(r.get())) continue;
            enableBehaviour(*b);
        }
    }
}

void World::enableBehaviour(Behaviour& b) {
    // Set before onEnable runs, so if the callback disables its own behaviour, the change is seen
    // as enabled and gets its matching onDisable.
    b.enableCalled_ = true;
    startsMayBeDue_ = true;
    // A behaviour disabled and enabled again before its first frame is still in the queue;
    // queuedStart_ keeps it from being listed twice. One that has already started skips the queue
    // and goes straight back on the hook lists.
    if (!b.started_ && !b.queuedStart_) {
        b.queuedStart_ = true;
        pendingStart_.push_back(&b);
    }
    if (b.started_) joinHookLists(b);
    guarded(&b, "onEnable", [&] { b.onEnable(); });
}

// The flag and the lists are updated before onDisable, so a nested disable finds nothing to do. A
// place in pendingStart_ is kept: runPendingStarts() passes over the behaviour until it is enabled
// again.
void World::disableBehaviour(Behaviour& b) {
    b.enableCalled_ = false;
    leaveHookLists(b);
    guarded(&b, "onDisable", [&] { b.onDisable(); });
}

void World::componentAttached(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        b->isBehaviour_ = true;
        b->activeAndEnabled_ = b->enabled_ && c.gameObject().activeInHierarchy_;
        // A rising number that fixes the place in the hook lists for good: disabling and enabling
        // again does not change the calling order.
        b->dispatchOrder_ = ++dispatchCounter_;
        behaviours_.push_back(b);
    }
    c.onAttached();
    GameObject& g = c.gameObject();
    // a component added to an object being removed goes with it, uncreated
    if (!g.activeInHierarchy_ || g.removing_) return;
    if (lifecycleHolds_ > 0) {
        // Comparing with the last entry is enough to list an object once while its components are
        // added in a row. A duplicate further back costs only time, since created_ and
        // enableCalled_ stop a second call.
        if (heldObjects_.empty() || heldObjects_.back() != &g) heldObjects_.push_back(&g);
        return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        Ref<Behaviour> ref(b);
        b->created_ = true;
        guarded(b, "onCreate", [&] { b->onCreate(); });
        // onCreate may have removed the component, disabled it, deactivated the object or already
        // enabled the behaviour, so each condition is looked at again and the handle comes first.
        if (ref && b->enabled_ && !b->enableCalled_ && g.activeInHierarchy_ && !g.removing_) enableBehaviour(*b);
    }
}

void World::behaviourEnabledChanged(Behaviour& b) {
    refreshHookEntries(b);  // a pass sees the flag at once, held or not, as it did reading the behaviour
    startsMayBeDue_ = true;
    GameObject& g = b.gameObject();
    // On an inactive object or under a hold only the flags change here, and no callback runs.
    if (!g.activeInHierarchy_ || lifecycleHolds_ > 0) return;
    if (b.enabled_) {
        if (g.removing_) return;
        Ref<Behaviour> ref(b);
        // Keeps onCreate ahead of the first onEnable for a behaviour that has not been created so
        // far.
        if (!b.created_) {
            b.created_ = true;
            guarded(&b, "onCreate", [&] { b.onCreate(); });
        }
        if (ref && b.enabled_ && !b.enableCalled_ && g.activeInHierarchy_ && !g.removing_) enableBehaviour(b);
    } else if (b.enableCalled_) {
        disableBehaviour(b);
    }
}

void World::refreshActive(GameObject& object, bool parentActive, std::vector<GameObject*>& activated,
                          std::vector<GameObject*>& deactivated) {
    // An object is active when its parent, its own switch and its scene all allow it. If A is on,
    // B below it off and C below B on, then B and C are both inactive, and switching B on
    // activates both.
    const bool now = parentActive && object.activeSelf_ && !object.scene_->isDormant();
    if (now != object.activeInHierarchy_) {
        object.activeInHierarchy_ = now;
        // Changes are only collected, without running callbacks, so the flags of the whole tree
        // agree before outside code gets to see them.
        startsMayBeDue_ = true;
        (now ? activated : deactivated).push_back(&object);
        for (const auto& c : object.components()) {
            if (!c->isBehaviour_) continue;
            auto& b = static_cast<Behaviour&>(*c);
            b.activeAndEnabled_ = b.enabled_ && now;
            if (c->hooks_ & kFrameHookMask) refreshHookEntries(b);
        }
    }
    for (Transform* c : object.transform().children()) refreshActive(c->gameObject(), now, activated, deactivated);
}

void World::activationChanged(GameObject& root) {
    Transform* parent = root.transform().parent();
    // A root has no parent to switch it off, so it counts as having an active one.
    const bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
    std::vector<GameObject*> activatedNow, deactivatedNow;
    refreshActive(root, parentActive, activatedNow, deactivatedNow);
    if (activatedNow.empty() && deactivatedNow.empty()) return;
    root.transform().markChanged();  // systems re-sync
    // callbacks below may re-parent, (re)activate, create and destroy: hold handles, and check each
    // object is still inactive before ending its sequences and disabling it
    const std::vector<Ref<GameObject>> activated(activatedNow.begin(), activatedNow.end());
    const std::vector<Ref<GameObject>> deactivated(deactivatedNow.begin(), deactivatedNow.end());
    for (const auto& r : deactivated) {
        GameObject* g = r.get();
        if (!g || g->activeInHierarchy_) continue;
        for (const auto& rc : componentHandles(*g)) {
            Component* c = rc.get();
            if (!c || c->gameObject().activeInHierarchy_) continue;
            scheduler_.stopAll(*c);  // deactivation ends sequences; disabling does not
            if (auto* b = dynamic_cast<Behaviour*>(c); b && b->enableCalled_) disableBehaviour(*b);
        }
    }
    if (activated.empty()) return;
    if (lifecycleHolds_ > 0) {
        for (const auto& r : activated) {
            if (GameObject* g = r.get()) heldObjects_.push_back(g);
        }
        return;
    }
    createAndEnable(activated);
}

// Until takeChangedTransforms() has set the flag there is nobody to empty the list, so nothing is
// added and false tells the caller so.
bool World::listChangedTransform(Transform& t) {
    if (!keepChangedTransforms_) return false;
    changedTransforms_.emplace_back(t);
    return true;
}

void World::takeChangedTransforms(std::vector<Ref<Transform>>& out) {
    keepChangedTransforms_ = true;
    out.clear();
    // The swap hands over the list and keeps the caller's emptied buffer for the next round. The
    // marks are then cleared on the transforms that are still alive.
    out.swap(changedTransforms_);
    for (const Ref<Transform>& r : out) {
        if (Transform* t = r.get()) t->listed_ = false;
    }
}

void World::notifySceneLoaded(Scene& scene) {
    const auto systems = systemsSnapshot();
    for (WorldSystem* s : *systems) s->sceneLoaded(scene);
}

void World::applicationFocus(bool focused) {
    CallbackScope pass(*this);  // the list below must not shrink under the loop
    // The count is taken once and the walk goes by index: a callback may attach behaviours, which
    // can reallocate the vector, and those newcomers are not told in this pass.
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        // enableCalled_ is asked as well as the active flag, because under a hold a behaviour can
        // be flagged active before its onEnable has run.
        if (!(b->hooks_ & hookBit(Hook::ApplicationFocus)) || !b->enableCalled_ || !b->isActiveAndEnabled()) continue;
        guarded(b, "onApplicationFocus", [&] { b->onApplicationFocus(focused); });
    }
}

// -- instantiate ---------------------------------------------------------------------------------

namespace {

// Writes a reference as a number into a side list instead of describing its target: the first
// object written becomes {"$object": 0}. CloneReader turns the number back into a pointer, so the
// Json is meaningful only together with this writer.
class CloneWriter : public ReferenceWriter {
public:
    mutable std::vector<const Object*> objects;
    mutable std::vector<std::shared_ptr<Asset>> assets;
    Json writeObject(const Object* o) const override {
        if (!o) return nullptr;
        objects.push_back(o);
        return Json{{"$object", objects.size() - 1}};
    }
    Json writeAsset(const Asset* a) const override {
        if (!a) return nullptr;
        // The shared pointer keeps the asset alive until the copy is done. The asset must itself
        // be owned by a shared_ptr for this to work.
        assets.push_back(std::const_pointer_cast<Asset>(a->shared_from_this()));
        return Json{{"$asset", assets.size() - 1}};
    }
};

class CloneReader : public ReferenceReader {
public:
    CloneReader(const CloneWriter& w, const std::unordered_map<const Object*, Object*>& map) : w_(w), map_(map) {}
    Object* readObject(const Json& v, std::string& error) override {
        if (v.is_null()) return nullptr;
        const std::size_t i = v.value("$object", std::size_t{0});
        if (i >= w_.objects.size()) {
            error = "bad clone reference";
            return nullptr;
        }
        const Object* original = w_.objects[i];
        auto it = map_.find(original);
        // A reference into the cloned tree leads to the copy, any other to the original. A cloned
        // door whose field names its own hinge gets the cloned hinge, while a field that names the
        // player still names the same player.
        return it != map_.end() ? it->second : const_cast<Object*>(original);
    }
    std::shared_ptr<Asset> readAsset(const Json& v, std::string& error) override {
        if (v.is_null()) return nullptr;
        const std::size_t i = v.value("$asset", std::size_t{0});
        if (i >= w_.assets.size()) {
            error = "bad clone asset";
            return nullptr;
        }
        return w_.assets[i];
    }

private:
    // Held by reference: the writer's lists keep growing while fields are copied, and the reader
    // must see the new entries. Both must outlive it.
    const CloneWriter& w_;
    const std::unordered_map<const Object*, Object*>& map_;
};

}  // namespace

// Works in two steps: first the whole tree of objects and components is made and mapped, then the
// fields are copied. A field may point to a child made later, so no field can be translated before
// the map is complete.
GameObject& World::instantiate(const GameObject& original, Transform* parent) {
    holdLifecycle();
    std::unordered_map<const Object*, Object*> map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    Scene* target = parent ? &parent->gameObject().scene() : activeScene_;

    std::function<GameObject&(const GameObject&, Transform*)> cloneTree = [&](const GameObject& src,
                                                                              Transform* newParent) -> GameObject& {
        GameObject& dst = createObject(&src == &original ? src.name() + "(Clone)" : src.name(), target);
        dst.tag_ = src.tag_;
        dst.layer_ = src.layer_;
        dst.activeSelf_ = src.activeSelf_;
        map[&src] = &dst;
        map[&src.transform()] = &dst.transform();
        Transform& dt = dst.transform();
        dt.localPosition_ = src.transform().localPosition_;
        dt.localRotation_ = src.transform().localRotation_;
        dt.localScale_ = src.transform().localScale_;
        if (newParent) dt.link(newParent);
        for (const auto& c : src.components()) {
            // A new object comes with its own transform, which was filled in above.
            if (dynamic_cast<const Transform*>(c.get())) continue;
            Component* made = dst.addComponent(c->type());
            if (!made) continue;
            if (auto* sb = dynamic_cast<const Behaviour*>(c.get())) {
                auto* b = static_cast<Behaviour*>(made);
                // Attaching worked out the active flag before enabled_ was copied, so it is worked
                // out again here.
                b->enabled_ = sb->enabled_;
                b->activeAndEnabled_ = b->enabled_ && dst.activeInHierarchy_;
            }
            map[c.get()] = made;
            pairs.emplace_back(c.get(), made);
        }
        for (Transform* child : src.transform().children()) cloneTree(child->gameObject(), &dt);
        return dst;
    };

    // Built without its parent, which is set after the copying. If the parent lies inside the
    // original, the walk over the original's children therefore does not run into the clone.
    GameObject& root = cloneTree(original, nullptr);
    CloneWriter writer;
    CloneReader reader(writer, map);
    for (auto& [src, dst] : pairs) {
        const TypeDescriptor& d = src->type();
        for (const FieldInfo& f : d.fields()) {
            Json j = f.get(d.self(src), writer);
            std::string error;
            // A field that cannot be set is reported and keeps the value the new component was
            // made with; the remaining fields are still copied.
            if (!f.set(d.self(dst), j, reader, error)) {
                log::warning("Instantiate: field " + d.name() + "." + f.name + " of '" + dst->gameObject().name() +
                             "' not copied: " + error);
            }
        }
        dst->onFieldsChanged();
    }
    if (parent) root.transform().setParent(parent, false);
    // the tree was built while held: bring activity flags up to date before the lifecycle runs
    {
        // The two lists are not needed: createObject() noted each clone as held, so the release
        // below finds them. Only the flags matter, since createAndEnable() passes over inactive
        // objects.
        std::vector<GameObject*> a, d;
        Transform* p = root.transform().parent();
        refreshActive(root, p ? p->gameObject().activeInHierarchy_ : true, a, d);
    }
    releaseLifecycle();
    return root;
}

GameObject& World::instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    // This outer hold makes the count go 1, 2, 1, 0, so the release inside the inner instantiate()
    // runs nothing and the clone's onCreate already sees the final position.
    holdLifecycle();
    GameObject& g = instantiate(original, parent);
    g.transform().setPositionAndRotation(position, rotation);
    releaseLifecycle();
    return g;
}

// -- destroy -------------------------------------------------------------------------------------

void World::destroy(Object& object, float delay) {
    // Only a destroy without delay marks the object, so an immediate one is still accepted after a
    // delayed one. With destroy(o, 2) at time 5 and destroy(o) at time 6, o goes at 6, and the
    // entry due at 7 later finds an empty handle and is skipped.
    if (delay <= 0.0f) {
        if (object.destroyPending_) return;
        object.destroyPending_ = true;
    }
    pendingDestroys_.push_back(PendingDestroy{Ref<Object>(object), time_.time + std::max(0.0f, delay)});
}

void World::destroyImmediate(Object& object) {
    if (inFrame_) {
        // removing mid-phase would pull objects out from under the running dispatch
        destroy(object);
        return;
    }
    if (!canRemoveNow()) {
        // between frames inside a callback or a removal: once that returns
        object.destroyPending_ = true;
        Ref<Object> ref(object);
        deferred_.push_back([this, ref] {
            // Goes through the checks again when it runs, by handle, since the object may have
            // been removed in the meantime.
            if (Object* o = ref.get()) destroyImmediate(*o);
        });
        return;
    }
    if (auto* g = dynamic_cast<GameObject*>(&object)) removeObjectNow(*g);
    else if (auto* c = dynamic_cast<Component*>(&object)) removeComponentNow(*c);
}

void World::flushDestroys() {
    auto isDue = [this](const PendingDestroy& p) { return p.due <= time_.time + kDueTimeTolerance; };
    // Removal callbacks may ask for more destroys that are due at once; those go in the same
    // flush. After 64 rounds the rest stays queued for the next flush, so a chain of such
    // callbacks cannot stall the frame.
    for (int guard = 0; guard < 64 && !pendingDestroys_.empty(); ++guard) {
        // most frames have only later ones, if any: those frames copy nothing
        if (std::none_of(pendingDestroys_.begin(), pendingDestroys_.end(), isDue)) break;
        std::vector<PendingDestroy> due;
        due.swap(destroyBatch_);
        // The due entries are copied out before anything is removed, because the callbacks push to
        // pendingDestroys_ while the batch is being worked through.
        for (auto& p : pendingDestroys_) {
            if (isDue(p)) due.push_back(p);
        }
        std::erase_if(pendingDestroys_, isDue);
        for (auto& p : due) {
            Object* o = p.object.get();
            if (!o) continue;
            if (auto* g = dynamic_cast<GameObject*>(o)) {
                removeObjectNow(*g);
            } else if (auto* t = dynamic_cast<Transform*>(o)) {
                log::error("Destroying a transform is not allowed; destroy its object instead ('" + t->gameObject().name() + "').");
                // The transform stays, so its mark is taken back.
                t->destroyPending_ = false;
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                removeComponentNow(*c);
            } else {
                log::warning("Cannot destroy '" + o->name() + "': not a scene object.");
            }
        }
        due.clear();
        destroyBatch_.swap(due);
    }
}

void World::removeObjectNow(GameObject& object) { removeObjectsNow({&object}); }

namespace {

/// True while the object is one of the roots or below one.
bool underRoots(const GameObject& g, const std::unordered_set<const GameObject*>& roots) {
    for (const Transform* t = &g.transform(); t; t = t->parent()) {
        if (roots.count(&t->gameObject())) return true;
    }
    return false;
}

}  // namespace

void World::runRemovalCallbacks(const std::vector<Ref<GameObject>>& fresh, const std::vector<Ref<GameObject>>& roots) {
    // Two passes, as on creation: the onDisable calls of the whole group come before the first
    // onDestroy. A behaviour that was never created gets no onDestroy, and destroyCalled_ limits
    // the others to one.
    std::unordered_set<const GameObject*> rootSet;
    for (const auto& r : roots) {
        if (GameObject* g = r.get()) rootSet.insert(g);
    }
    // an object moved out from under the roots by an earlier callback is skipped: it lives on
    auto stillGoing = [&](GameObject* g) { return g && underRoots(*g, rootSet); };
    for (const auto& r : fresh) {
        if (!stillGoing(r.get())) continue;
        for (const auto& rc : componentHandles(*r.get())) {
            auto* b = dynamic_cast<Behaviour*>(rc.get());
            if (b && b->enableCalled_) disableBehaviour(*b);
        }
    }
    for (const auto& r : fresh) {
        if (!stillGoing(r.get())) continue;
        for (const auto& rc : componentHandles(*r.get())) {
            auto* b = dynamic_cast<Behaviour*>(rc.get());
            if (!b || !b->created_ || b->destroyCalled_ || !stillGoing(r.get())) continue;
            b->destroyCalled_ = true;
            guarded(b, "onDestroy", [&] { b->onDestroy(); });
        }
    }
}

// Marks the trees and runs their callbacks until no new objects turn up, then collects what is
// really going, tells the systems, clears the lists that hold plain pointers and deletes. Objects
// that callbacks moved elsewhere are restored at the end.
void World::removeObjectsNow(const std::vector<GameObject*>& rootsIn, bool runCallbacks) {
    RemovalScope scope(*this);
    std::vector<Ref<GameObject>> roots;
    for (GameObject* g : rootsIn) {
        if (!g->removing_) roots.emplace_back(g);  // a duplicate, or below another root
    }
    if (roots.empty()) return;

    // Every object below a live root, parents first. Taken again after each round of callbacks:
    // they may re-parent, create children and destroy.
    auto collect = [&] {
        std::vector<GameObject*> tree;
        std::unordered_set<const GameObject*> seen;
        for (const auto& r : roots) {
            GameObject* root = r.get();
            if (!root) continue;
            std::vector<Transform*> stack{&root->transform()};
            while (!stack.empty()) {
                Transform* t = stack.back();
                stack.pop_back();
                // One root may lie below another; the set makes sure an object is taken once.
                if (!seen.insert(&t->gameObject()).second) continue;
                tree.push_back(&t->gameObject());
                // Pushed in reverse so that the first child comes off the stack first: A with
                // children B and C gives A, B, C.
                const auto& ch = t->children();
                for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(*it);
            }
        }
        return tree;
    };

    struct Member {
        Ref<GameObject> object;
        bool wasPending = false;
    };
    std::vector<Member> members;
    for (int round = 0;; ++round) {
        std::vector<Ref<GameObject>> fresh;
        for (GameObject* g : collect()) {
            if (g->removing_) continue;
            // The earlier destroy mark is kept, because an object that escapes this removal may
            // have had a destroy of its own pending and must get that state back.
            members.push_back(Member{Ref<GameObject>(g), g->destroyPending_});
            // Marked before any callback runs: createAndEnable() and componentAttached() look at
            // this flag and make no new lifecycle calls on an object that is going.
            g->removing_ = true;
            g->destroyPending_ = true;
            fresh.emplace_back(g);
        }
        // The loop ends when a round finds nothing new. Without callbacks nothing can be added, so
        // one round of marking is enough.
        if (fresh.empty() || !runCallbacks) break;
        if (round + 1 >= kRemovalRounds) {
            log::error("Removal: callbacks kept making objects under removed ones; the rest go without callbacks.");
            break;
        }
        runRemovalCallbacks(fresh, roots);
    }

    // What is still below a root goes; a member moved out to a survivor lives on.
    const std::vector<GameObject*> tree = collect();
    std::unordered_set<const GameObject*> going(tree.begin(), tree.end());
    std::vector<Ref<GameObject>> survivors;
    for (const Member& m : members) {
        GameObject* g = m.object.get();
        if (!g || going.count(g)) continue;
        g->removing_ = false;
        g->destroyPending_ = m.wasPending;
        survivors.push_back(m.object);
    }

    std::unordered_set<const void*> gone;
    for (GameObject* g : tree) {
        const auto systems = systemsSnapshot();
        // Systems hear of each object while it and its components are still whole and linked.
        for (WorldSystem* s : *systems) {
            try {
                s->objectRemoved(*g);
            } catch (const std::exception& e) {
                log::error("Exception in " + detail::demangle(typeid(*s).name()) + ".objectRemoved: " + e.what());
            }
        }
        for (const auto& c : g->components()) {
            c->onDetached();
            // Addresses are taken as Object* before they become void*, and isGone() compares them
            // the same way. A base class may lie at another offset than the class derived from it,
            // so a Behaviour* stored directly might not match.
            gone.insert(static_cast<const Object*>(c.get()));
        }
        gone.insert(static_cast<const Object*>(g));
    }
    scheduler_.stopAllOwnedBy(gone);
    // unlink every member whose parent lives on; the rest of the links die with their objects
    for (GameObject* g : tree) {
        if (Transform* p = g->transform().parent(); p && !going.count(&p->gameObject())) g->transform().link(nullptr);
    }
    auto isGone = [&](const Object* o) { return gone.count(o) > 0; };
    // These lists hold plain pointers, so they are cleared before objects_ deletes the objects;
    // afterwards the entries would dangle.
    std::erase_if(behaviours_, [&](Behaviour* b) { return isGone(b); });
    dropFromHookLists([&](const Behaviour* b) { return isGone(b); });
    std::erase_if(pendingStart_, [&](Behaviour* b) { return isGone(b); });
    std::erase_if(heldObjects_, [&](GameObject* g) { return isGone(g); });
    // one pass over the object list; the objects and their components are deleted here
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) { return isGone(o.get()); });
    // Has to follow the deletion, which is what leaves the owners' handles null.
    std::erase_if(delayedCalls_, [](const DelayedCall& d) { return d.owner.isNull(); });

    // survivors were disabled with the tree before they moved; they take up their place again
    if (!survivors.empty()) {
        for (const auto& r : survivors) {
            if (GameObject* g = r.get()) {
                Transform* p = g->transform().parent();
                std::vector<GameObject*> a, d;
                refreshActive(*g, p ? p->gameObject().activeInHierarchy_ : true, a, d);
            }
        }
        if (lifecycleHolds_ > 0) {
            for (const auto& r : survivors) {
                if (GameObject* g = r.get()) heldObjects_.push_back(g);
            }
        } else {
            // onCreate is not repeated for those that had it. The removal's onDisable cleared
            // enableCalled_, so enabled behaviours get a fresh onEnable.
            createAndEnable(survivors);
        }
    }
}

void World::removeComponentNow(Component& component) {
    RemovalScope scope(*this);
    GameObject& g = component.gameObject();
    Ref<Component> ref(component);
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        if (b->enableCalled_) disableBehaviour(*b);
        // onDisable may have led to the component's end, so the handle is asked before it is
        // touched again, and once more after onDestroy.
        if (ref && b->created_ && !b->destroyCalled_) {
            b->destroyCalled_ = true;
            guarded(b, "onDestroy", [&] { b->onDestroy(); });
        }
        if (!ref) return;
        std::erase(behaviours_, b);
        // disableBehaviour() already did this, but a callback may have enabled the behaviour again
        // and put it back on the lists or in the start queue.
        leaveHookLists(*b);
        std::erase(pendingStart_, b);
    }
    scheduler_.stopAll(component);
    component.onDetached();
    auto& list = g.components_;
    auto pos = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    // The component is deleted here and must not be used afterwards. The sweep of delayed calls
    // comes next because its owner handles are null only from this point.
    if (pos != list.end()) list.erase(pos);
    std::erase_if(delayedCalls_, [](const DelayedCall& d) { return d.owner.isNull(); });
}

// -- delayed calls -------------------------------------------------------------------------------

void World::callLater(Behaviour& owner, std::string_view method, float seconds, float repeatRate) {
    DelayedCall d;
    d.owner = Ref<Behaviour>(owner);
    d.method = std::string(method);
    d.info = owner.type().method(method);
    d.due = time_.time + std::max(0.0f, seconds);
    // A rate of zero or less means a single call.
    d.repeat = repeatRate > 0.0f ? repeatRate : 0.0;
    // Keeps a call from running in the frame that asked for it: one made with no delay from
    // onFrame in frame 10 runs in frame 11, although it is due at once.
    d.frame = static_cast<std::uint64_t>(time_.frameCount);
    delayedCalls_.push_back(std::move(d));
}

// Only marks the entries, since runDelayedCalls() may be walking the list at this moment; it
// erases them when its walk is over. All waiting calls of that name are cancelled, not just the
// first.
void World::cancelCall(const Behaviour& owner, std::string_view method) {
    for (auto& d : delayedCalls_) {
        if (d.owner.get() == &owner && d.method == method) d.cancelled = true;
    }
}

void World::cancelAllCalls(const Behaviour& owner) {
    for (auto& d : delayedCalls_) {
        if (d.owner.get() == &owner) d.cancelled = true;
    }
}

bool World::isCalling(const Behaviour& owner, std::string_view method) const {
    return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](const DelayedCall& d) {
        // An empty name asks for any call of this owner. A single call is marked cancelled just
        // before it runs, so from inside its own method it no longer counts as waiting.
        return !d.cancelled && d.owner.get() == &owner && (method.empty() || d.method == method);
    });
}

void World::runDelayedCalls() {
    // Calls added during the walk lie beyond this count and wait for a later frame. The walk goes
    // by index because adding them may move the list.
    const std::size_t n = delayedCalls_.size();
    for (std::size_t i = 0; i < n; ++i) {
        DelayedCall& d = delayedCalls_[i];
        if (d.cancelled) continue;
        Behaviour* b = d.owner.get();
        if (!b) {
            d.cancelled = true;
            continue;
        }
        if (static_cast<std::uint64_t>(time_.frameCount) <= d.frame || time_.time + kDueTimeTolerance < d.due) continue;
        // Counted from the due time, not from now, so the rate does not drift: due at 1.0 with a
        // repeat of 0.5 and run at 1.02, it is next due at 1.5. An entry runs at most once per
        // frame, so after a long frame it catches up over the following ones. The entry is updated
        // before the call, as d may dangle after it.
        if (d.repeat > 0.0) d.due += d.repeat;
        else d.cancelled = true;
        invokeDelayed(*b, i);
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& d) { return d.cancelled || d.owner.isNull(); });
}

// Inside a frame the action is queued for the end phase. Outside one it runs at once, or after the
// outermost callback or removal has returned. The destroys it asks for are flushed right after it
// in each case.
void World::atEndOfFrame(std::function<void()> action) {
    if (tearingDown_) return;
    if (inFrame_) {
        endOfFrameActions_.push_back(std::move(action));
        return;
    }
    if (!canRemoveNow()) {
        deferred_.push_back([this, a = std::move(action)] {
            a();
            flushDestroys();
        });
        return;
    }
    action();
    flushDestroys();
}

// -- systems -------------------------------------------------------------------------------------

void World::addSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
    WorldSystem* raw = system.get();
    systems_.emplace(type, std::move(system));
    // a new list: a pass running now (a system first used from a callback) goes on over the one it took
    auto order = std::make_shared<std::vector<WorldSystem*>>(*systemOrder_);
    order->push_back(raw);
    // Stable, so systems with equal order run in the order they were added: with orders 0 and 10
    // present, a new 0 goes between them.
    std::stable_sort(order->begin(), order->end(), [](WorldSystem* a, WorldSystem* b) { return a->order() < b->order(); });
    systemOrder_ = std::move(order);
}

// -- shorthands ----------------------------------------------------------------------------------

void destroy(Object& object, float delay) { World::require().destroy(object, delay); }
GameObject& instantiate(const GameObject& original, Transform* parent) {
    return World::require().instantiate(original, parent);
}
GameObject& instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return World::require().instantiate(original, position, rotation, parent);
}
void dontDestroyOnLoad(GameObject& object) { World::require().markSurvivesLoads(object); }

}  // namespace engine
