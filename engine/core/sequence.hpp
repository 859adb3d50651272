// Timed sequences: coroutines that wait for frames, seconds, physics steps, conditions or other work.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/async_operation.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class SequenceScheduler;
class World;
struct SequenceState;

enum class WaitKind : std::uint8_t {
    None, NextFrame, Seconds, RealSeconds, PhysicsStep, EndOfFrame, Until, WhileTrue, Child, Async, Other
};

/// A wait that a sequence hands to the scheduler with what it waits on: a condition, work that
/// finishes later, another sequence's end (`co_await until(...)`).
struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double amount = 0.0;
    std::function<bool()> condition;
    AsyncOperationPtr operation;
    std::shared_ptr<SequenceState> other;
};

/// The common waits, a kind and seconds only (`co_await seconds(1.5f)`): awaiting one builds,
/// moves and frees nothing but these two values.
struct PlainWait {
    WaitKind kind = WaitKind::NextFrame;
    float seconds = 0.0f;  // Seconds and RealSeconds
    operator WaitRequest() const { return WaitRequest{kind, seconds, {}, {}, {}}; }
};

/// Resumes in the next frame, after the per-frame calls.
inline PlainWait nextFrame() { return PlainWait{WaitKind::NextFrame, 0.0f}; }
/// Scaled time; resumes in the first frame at or after the time, never in the frame it started.
inline PlainWait seconds(float s) { return PlainWait{WaitKind::Seconds, s}; }
/// Real time: goes on at time scale 0.
inline PlainWait realSeconds(float s) { return PlainWait{WaitKind::RealSeconds, s}; }
/// Resumes after the next physics step.
inline PlainWait physicsStep() { return PlainWait{WaitKind::PhysicsStep, 0.0f}; }
/// Resumes at the end of the current frame.
inline PlainWait endOfFrame() { return PlainWait{WaitKind::EndOfFrame, 0.0f}; }
/// Resumes in the first later frame in which the condition holds.
WaitRequest until(std::function<bool()> condition);
/// Resumes in the first later frame in which the condition no longer holds.
WaitRequest whileTrue(std::function<bool()> condition);

/// A type whose pointer converts to an engine object's. Asked without requiring a complete type
/// (a lambda's closure is incomplete inside its own body).
template <class T>
concept EngineObject = requires(T* p) { static_cast<const Object*>(p); };

/// The coroutine type of every timed sequence. Created suspended; the scheduler starts it.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        /// A member of an engine object (a component's own sequence) records that object: its body
        /// reads the object's members, so it may run only under that owner. Every other engine object
        /// the body is handed by pointer or reference (a free or lambda body's arguments, a member's
        /// further ones) is followed too: the body ends, with an error line, before it would go on
        /// after that object is destroyed, as a raw pointer kept across a wait would then dangle.
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&... rest) {
            if constexpr (EngineObject<std::remove_cvref_t<First>>) {  // some compilers deduce First as T&
                bodyOwner = std::addressof(first);
            } else {
                follow(first);
            }
            (follow(rest), ...);
        }

        SequenceState* state = nullptr;
        const Object* bodyOwner = nullptr;
        Handle parent;
        /// The objects handed to the body by pointer or reference; empty for most bodies.
        std::vector<Ref<const Object>> handed;

        /// True when an object handed to this body, or to a body awaiting it, is gone.
        bool handedObjectGone() const {
            for (const promise_type* p = this; p; p = p->parent ? &p->parent.promise() : nullptr) {
                for (const Ref<const Object>& object : p->handed) {
                    if (!object) return true;
                }
            }
            return false;
        }

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct PlainAwaiter {
            promise_type& promise;
            PlainWait wait;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) noexcept;
            void await_resume() const noexcept {}
        };
        /// An awaited temporary (or a value handed over with std::move) lives until the await ends:
        /// it is kept by reference and what the wait needs is moved out of it as the body suspends.
        struct RequestAwaiter {
            promise_type& promise;
            WaitRequest& request;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) noexcept;
            void await_resume() const noexcept {}
        };
        /// A request awaited by name stays as it is: the wait takes a copy.
        struct CopiedRequestAwaiter {
            promise_type& promise;
            WaitRequest request;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) noexcept;
            void await_resume() const noexcept {}
        };
        struct ChildAwaiter;

        PlainAwaiter await_transform(PlainWait wait) noexcept { return PlainAwaiter{*this, wait}; }
        RequestAwaiter await_transform(WaitRequest&& request) noexcept { return RequestAwaiter{*this, request}; }
        CopiedRequestAwaiter await_transform(const WaitRequest& request) { return CopiedRequestAwaiter{*this, request}; }
        ChildAwaiter await_transform(Sequence child);
        template <class Op, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, Op>>>
        CopiedRequestAwaiter await_transform(std::shared_ptr<Op> op) {
            WaitRequest r;
            r.kind = WaitKind::Async;
            r.operation = std::move(op);
            return CopiedRequestAwaiter{*this, std::move(r)};
        }
    private:
        template <class T>
        void follow(T& argument) {
            using Plain = std::remove_cvref_t<T>;
            if constexpr (std::is_pointer_v<Plain> && EngineObject<std::remove_cv_t<std::remove_pointer_t<Plain>>>) {
                if (argument) handed.emplace_back(static_cast<const Object*>(argument));
            } else if constexpr (EngineObject<Plain>) {
                handed.emplace_back(static_cast<const Object*>(std::addressof(argument)));
            }
        }
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Sequence() {
        if (handle_) handle_.destroy();
    }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    friend class SequenceScheduler;
    friend struct promise_type::ChildAwaiter;
    explicit Sequence(Handle h) : handle_(h) {}
    Handle release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

/// Awaiting another sequence runs it as part of this one; the caller goes on when it ends.
struct Sequence::promise_type::ChildAwaiter {
    Sequence child;
    bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
};

inline Sequence::promise_type::ChildAwaiter Sequence::promise_type::await_transform(Sequence child) {
    return ChildAwaiter{std::move(child)};
}

/// One running sequence, owned by the scheduler. What a resume reads comes first.
struct SequenceState {
    Sequence::Handle top;
    Sequence::Handle leaf;
    SequenceScheduler* scheduler = nullptr;
    Ref<Object> owner;
    std::uint64_t id = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;
    bool refused = false;       // it awaited a body of another object (logged at the await)
    bool listed = false;        // on a wait list; freed only once taken off it
    bool holdsRequest = false;  // `request` holds a callable or a pointer from the last wait
    std::exception_ptr error;
    const Object* ownerAddress = nullptr;  // identity for fast lookups; `owner` says whether it lives
    std::string name;
    /// What the last condition wait, work or sequence end waited on; one per running sequence, as only
    /// its innermost body waits.
    WaitRequest request;
};

/// Identifies one started sequence, for stopping it or waiting for it to end.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceState> s) : state_(std::move(s)) {}
    /// True while the sequence runs (not finished, stopped or ended with its owner).
    bool isRunning() const;
    std::uint64_t id() const;
    /// `co_await handle.waitForEnd()` inside another sequence.
    WaitRequest waitForEnd() const;

private:
    friend class SequenceScheduler;
    std::weak_ptr<SequenceState> state_;
};

/// The clock a scheduler reads; supplied by the world.
struct SequenceClock {
    std::uint64_t frame = 0;
    std::uint64_t physicsSteps = 0;
    std::uint64_t endOfFramePasses = 0;
    double time = 0.0;
    double realTime = 0.0;
};

/// Runs every sequence of a world in the phases of the frame. A waiting sequence sits on the list of
/// what it waits for (a physics step, the next frame, the end of the frame, a time, a condition), so a
/// phase looks only at the sequences that may go on in it; those that do, go on in the order they were
/// started, as one pass over every sequence would take them.
class SequenceScheduler {
public:
    /// `host` counts running bodies as its callbacks (removals it is asked for wait until they yield).
    explicit SequenceScheduler(const SequenceClock& clock, World* host = nullptr) : clock_(clock), host_(host) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    /// Runs the body up to its first wait; the handle is empty when it finished at once.
    SequenceHandle start(Object& owner, std::string name, Sequence sequence);

    void stop(const SequenceHandle& handle);
    /// Stops every instance of that name on that owner.
    void stopByName(const Object& owner, std::string_view name);
    void stopAll(const Object& owner);
    /// Stops every sequence whose owner is in the set (one pass, for removing many objects).
    void stopAllOwnedBy(const std::unordered_set<const void*>& owners);
    bool isRunning(const Object& owner, std::string_view name) const;
    int runningCount() const;

    void resumePhysicsStep();
    void resumeFrame();
    void resumeEndOfFrame();

    const SequenceClock& clock() const { return clock_; }

    /// Called when a sequence ends with an exception: owner, name and message.
    std::function<void(Object* owner, const std::string& name, const std::string& message)> onError;

    /// False, with an error line, when the body belongs to another object than the one it would run
    /// under (it would run on after that object is gone).
    static bool bodyFits(const Object& owner, const std::string& name, const Object* bodyOwner, const char* how);

private:
    friend struct Sequence::promise_type;
    /// A sequence on a wait list with what its readiness check reads, so that check and the order of
    /// resumes need not load the sequence or its coroutine frame.
    struct Waiter {
        Waiter() = default;
        // spelled out for emplace_back: not every compiler builds an aggregate from parentheses
        Waiter(SequenceState* s, std::uint64_t start, std::uint64_t began, double at, WaitKind k)
            : state(s), id(start), since(began), due(at), kind(k) {}

        SequenceState* state = nullptr;
        std::uint64_t id = 0;     // start order
        std::uint64_t since = 0;  // the frame, physics step or end-of-frame pass in which it began to wait
        double due = 0.0;         // timed waits: the scaled or real time at which it may go on
        WaitKind kind = WaitKind::NextFrame;
    };
    using Batch = std::vector<Waiter>;

    /// Lists a sequence that has just suspended on a wait that is a kind and an amount. Inline: at an
    /// await of `nextFrame()` and the others the kind is known, and the wait is an append to its list.
    void waitPlain(SequenceState& s, WaitKind kind, double amount);
    /// The timed and the rarer kinds of waitPlain.
    void waitPlainElsewhere(SequenceState& s, WaitKind kind, double amount);
    static void dropRequest(SequenceState& s);
    /// Lists a sequence that has just suspended on a request; what it waits on moves to the sequence.
    void waitFor(SequenceState& s, WaitRequest&& request);
    void list(SequenceState& s, const Waiter& w);
    void relist(const Waiter& w);
    /// Takes the entry of a sequence off its list; false when it ended meanwhile (nothing to do).
    bool takeOff(SequenceState& s);
    /// Resumes, in start order, the batch's sequences that are ready; the others wait on.
    void runBatch(Batch& batch);
    bool ready(const Waiter& w) const;
    /// Runs the body to its next wait, as a callback of the host.
    void resume(SequenceState& s);
    /// The same inside a scope that already counts it as one.
    void resumeBody(SequenceState& s);
    void finish(SequenceState& s);
    void markStopped(SequenceState& s);
    void compact();
    /// Drops the entries of ended sequences from every list once they make up much of them.
    void sweepIfStale();

    const SequenceClock& clock_;
    World* host_ = nullptr;
    std::vector<std::shared_ptr<SequenceState>> states_;  // in start order
    Batch physicsWaits_;
    Batch frameWaits_;
    Batch endOfFrameWaits_;
    Batch conditionWaits_;  // until, while, asynchronous work, another sequence's end
    Batch timedWaits_;      // heaps, soonest first
    Batch realTimedWaits_;
    Batch batch_;           // reused by the passes
    Batch dueScratch_;
    std::size_t listedCount_ = 0;
    std::size_t staleCount_ = 0;          // entries of sequences that ended while on a list
    bool compactDue_ = false;
    std::uint64_t nextId_ = 1;
    int passDepth_ = 0;
};

inline void SequenceScheduler::waitPlain(SequenceState& s, WaitKind kind, double amount) {
    if (s.holdsRequest) dropRequest(s);
    Batch* list = nullptr;
    std::uint64_t since = 0;
    switch (kind) {
        case WaitKind::NextFrame:
            list = &frameWaits_;
            since = clock_.frame;
            break;
        case WaitKind::PhysicsStep:
            list = &physicsWaits_;
            since = clock_.physicsSteps;
            break;
        case WaitKind::EndOfFrame:
            list = &endOfFrameWaits_;
            since = clock_.endOfFramePasses;
            break;
        case WaitKind::None:
        case WaitKind::Seconds:
        case WaitKind::RealSeconds:
        case WaitKind::Until:
        case WaitKind::WhileTrue:
        case WaitKind::Child:
        case WaitKind::Async:
        case WaitKind::Other: waitPlainElsewhere(s, kind, amount); return;
    }
    // built where it lies: a copy of an entry put together just before stalls on its own stores
    list->emplace_back(&s, s.id, since, 0.0, kind);
    s.listed = true;
    ++listedCount_;
}

inline void Sequence::promise_type::PlainAwaiter::await_suspend(Handle) noexcept {
    promise.state->scheduler->waitPlain(*promise.state, wait.kind, wait.seconds);
}

}  // namespace engine
