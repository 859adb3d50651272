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

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, PhysicsStep, EndOfFrame, Until, WhileTrue, Child, Async, Other };

/// A wait that a sequence hands to the scheduler: `co_await seconds(1.5f)`.
struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double amount = 0.0;
    std::function<bool()> condition;
    AsyncOperationPtr operation;
    std::shared_ptr<SequenceState> other;
};

/// Resumes in the next frame, after the per-frame calls.
WaitRequest nextFrame();
/// Scaled time; resumes in the first frame at or after the time, never in the frame it started.
WaitRequest seconds(float s);
/// Real time: goes on at time scale 0.
WaitRequest realSeconds(float s);
/// Resumes after the next physics step.
WaitRequest physicsStep();
/// Resumes at the end of the current frame.
WaitRequest endOfFrame();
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
        /// reads the object's members, so it may run only under that owner.
        template <class Self, class... Args>
            requires EngineObject<std::remove_cvref_t<Self>>  // some compilers deduce Self as T&
        explicit promise_type(Self& self, Args&...) : bodyOwner(std::addressof(self)) {}

        SequenceState* state = nullptr;
        const Object* bodyOwner = nullptr;
        Handle parent;
        WaitRequest wait;
        std::uint64_t waitFrame = 0;
        std::uint64_t waitStep = 0;
        std::uint64_t waitEndPass = 0;
        double waitTarget = 0.0;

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

        struct WaitAwaiter {
            promise_type& promise;
            WaitRequest request;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) noexcept;
            void await_resume() const noexcept {}
        };
        struct ChildAwaiter;

        WaitAwaiter await_transform(WaitRequest request) { return WaitAwaiter{*this, std::move(request)}; }
        ChildAwaiter await_transform(Sequence child);
        template <class Op, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, Op>>>
        WaitAwaiter await_transform(std::shared_ptr<Op> op) {
            WaitRequest r;
            r.kind = WaitKind::Async;
            r.operation = std::move(op);
            return WaitAwaiter{*this, std::move(r)};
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

/// One running sequence, owned by the scheduler.
struct SequenceState {
    Sequence::Handle top;
    Sequence::Handle leaf;
    SequenceScheduler* scheduler = nullptr;
    Ref<Object> owner;
    const Object* ownerAddress = nullptr;  // identity for fast lookups; `owner` says whether it lives
    std::string name;
    std::uint64_t id = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;
    bool refused = false;  // it awaited a body of another object (logged at the await)
    bool listed = false;   // on a wait list; freed only once taken off it
    std::exception_ptr error;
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
    struct TimedWait {
        double due = 0.0;
        std::uint64_t id = 0;
        SequenceState* state = nullptr;
    };
    using Batch = std::vector<SequenceState*>;

    /// Puts a sequence that has just suspended on the list of what it waits for.
    void enqueue(SequenceState& s);
    /// Takes the entry of a sequence off its list; false when it ended meanwhile (nothing to do).
    bool takeOff(SequenceState& s);
    /// Resumes, in start order, the batch's sequences that are ready; the others wait on.
    template <class Ready>
    void runBatch(Batch& batch, Ready&& ready);
    void resume(SequenceState& s);
    void finish(SequenceState& s);
    void markStopped(SequenceState& s);
    void compact();
    /// Drops the entries of ended sequences from every list once they make up much of them.
    void sweepIfStale();
    bool ready(const SequenceState& s, WaitKind phase) const;

    const SequenceClock& clock_;
    World* host_ = nullptr;
    std::vector<std::shared_ptr<SequenceState>> states_;  // in start order
    Batch physicsWaits_;
    Batch frameWaits_;
    Batch endOfFrameWaits_;
    Batch conditionWaits_;                // until, while, asynchronous work, another sequence's end
    std::vector<TimedWait> timedWaits_;   // heaps, soonest first
    std::vector<TimedWait> realTimedWaits_;
    Batch batch_;                         // reused by the passes
    Batch dueScratch_;
    std::size_t listedCount_ = 0;
    std::size_t staleCount_ = 0;          // entries of sequences that ended while on a list
    bool compactDue_ = false;
    std::uint64_t nextId_ = 1;
    int passDepth_ = 0;
};

}  // namespace engine
