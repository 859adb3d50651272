#include "engine/core/sequence.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {
constexpr double kTimeTolerance = 1e-6;  // frame times summed in double land a hair short of round targets

/// Whether the wait's check reads what the sequence holds (a condition, work, another sequence).
bool readsState(WaitKind k) {
    constexpr unsigned kReads = 1u << static_cast<unsigned>(WaitKind::Until) |
                                1u << static_cast<unsigned>(WaitKind::WhileTrue) |
                                1u << static_cast<unsigned>(WaitKind::Async) | 1u << static_cast<unsigned>(WaitKind::Other);
    return (kReads >> static_cast<unsigned>(k)) & 1u;
}

/// Whether a wait that reads only the clock is due: the kinds that read the sequence are not.
template <class Waiter>
bool clockReady(const SequenceClock& clock, const Waiter& w) {
    switch (w.kind) {
        case WaitKind::PhysicsStep: return clock.physicsSteps > w.since;
        case WaitKind::EndOfFrame: return clock.endOfFramePasses > w.since;
        case WaitKind::NextFrame: return clock.frame > w.since;
        case WaitKind::Seconds: return clock.frame > w.since && clock.time + kTimeTolerance >= w.due;
        case WaitKind::RealSeconds: return clock.frame > w.since && clock.realTime + kTimeTolerance >= w.due;
        case WaitKind::Until:
        case WaitKind::WhileTrue:
        case WaitKind::Async:
        case WaitKind::Other:
        case WaitKind::None:
        case WaitKind::Child: return false;
    }
    return false;
}

/// The message of a body's exception; out of line, as the resume path almost never needs it.
[[gnu::noinline]] std::string errorMessage(const std::exception_ptr& error) {
    std::string message = "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    return message;
}
}  // namespace

WaitRequest until(std::function<bool()> condition) {
    return WaitRequest{WaitKind::Until, 0.0, std::move(condition), {}, {}};
}
WaitRequest whileTrue(std::function<bool()> condition) {
    return WaitRequest{WaitKind::WhileTrue, 0.0, std::move(condition), {}, {}};
}

// -- promise ------------------------------------------------------------------------------------

/// What the last wait held goes when the next wait begins or the body that waited ends, as it went
/// with the awaiting frame's own copy.
void SequenceScheduler::dropRequest(SequenceState& s) {
    s.holdsRequest = false;
    s.request.condition = nullptr;
    s.request.operation.reset();
    s.request.other.reset();
}

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent && p.state && !p.state->error && !p.state->stopped) {
        if (p.state->holdsRequest) SequenceScheduler::dropRequest(*p.state);
        p.state->leaf = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
    if (state && !state->error) state->error = std::current_exception();
}

void Sequence::promise_type::RequestAwaiter::await_suspend(Handle) noexcept {
    promise.state->scheduler->waitFor(*promise.state, std::move(request));
}

void Sequence::promise_type::CopiedRequestAwaiter::await_suspend(Handle) noexcept {
    promise.state->scheduler->waitFor(*promise.state, std::move(request));
}

std::coroutine_handle<> Sequence::promise_type::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& cp = child.handle_.promise();
    SequenceState* state = parent.promise().state;
    const Object* owner = state->owner.get();
    if (owner && !SequenceScheduler::bodyFits(*owner, state->name, cp.bodyOwner, "awaits")) {
        // the caller ends here, as on an error; the refused body never runs and goes with its frame
        state->refused = true;
        return std::noop_coroutine();
    }
    cp.state = state;
    cp.parent = parent;
    cp.state->leaf = child.handle_;
    return child.handle_;
}

// -- handle -------------------------------------------------------------------------------------

bool SequenceHandle::isRunning() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopped;
}

std::uint64_t SequenceHandle::id() const {
    auto s = state_.lock();
    return s ? s->id : 0;
}

WaitRequest SequenceHandle::waitForEnd() const {
    WaitRequest r;
    r.kind = WaitKind::Other;
    r.other = state_.lock();
    return r;
}

// -- scheduler ----------------------------------------------------------------------------------

SequenceScheduler::~SequenceScheduler() {
    for (auto& s : states_) {
        if (s->top && !s->finished) {
            s->finished = true;
            s->top.destroy();
            s->top = {};
        }
    }
}

namespace {

std::string describeOwner(const Object& o) {
    if (auto* c = dynamic_cast<const Component*>(&o)) return c->typeName() + " on '" + c->gameObject().name() + "'";
    return "'" + o.name() + "'";
}

struct PassGuard {
    int& depth;
    explicit PassGuard(int& d) : depth(d) { ++depth; }
    ~PassGuard() { --depth; }
};

/// A running body counts as a callback of the world: removals it asks for wait until it yields.
struct BodyScope {
    World* world;
    explicit BodyScope(World* w) : world(w) {
        if (world) world->enterCallback();
    }
    ~BodyScope() {
        if (world) world->leaveCallback();
    }
    BodyScope(const BodyScope&) = delete;
    BodyScope& operator=(const BodyScope&) = delete;
};

constexpr auto startedBefore = [](const auto& a, const auto& b) { return a.id < b.id; };

void sortByStart(auto& list) {
    // lists fill in start order as the passes run; only waits begun elsewhere unsettle them
    if (!std::is_sorted(list.begin(), list.end(), startedBefore)) std::sort(list.begin(), list.end(), startedBefore);
}

/// Heap order of timed waits: the soonest on top, and among equal times the first started.
constexpr auto soonerLast = [](const auto& a, const auto& b) { return a.due > b.due || (a.due == b.due && a.id > b.id); };

}  // namespace

bool SequenceScheduler::bodyFits(const Object& owner, const std::string& name, const Object* bodyOwner, const char* how) {
    if (bodyOwner == nullptr || bodyOwner == &owner) return true;
    log::error("Sequence " + (name.empty() ? std::string() : "'" + name + "' ") + "of " + describeOwner(owner) + " " +
               how + " a sequence of " + describeOwner(*bodyOwner) +
               " as its body; refused: start it on its owner and await the handle's waitForEnd().");
    return false;
}

SequenceHandle SequenceScheduler::start(Object& owner, std::string name, Sequence sequence) {
    if (!sequence.valid()) return {};
    if (!bodyFits(owner, name, sequence.handle_.promise().bodyOwner, "starts")) return {};
    auto s = std::make_shared<SequenceState>();
    s->scheduler = this;
    s->owner = Ref<Object>(owner);
    s->ownerAddress = &owner;
    s->name = std::move(name);
    s->id = nextId_++;
    s->top = sequence.release();
    s->leaf = s->top;
    s->top.promise().state = s.get();
    states_.push_back(s);
    ++passDepth_;
    resume(*s);
    --passDepth_;
    if (passDepth_ == 0) compact();
    return SequenceHandle(s);
}

void SequenceScheduler::waitPlainElsewhere(SequenceState& s, WaitKind kind, double amount) {
    switch (kind) {
        case WaitKind::Seconds:
            timedWaits_.emplace_back(&s, s.id, clock_.frame, clock_.time + amount, kind);
            std::push_heap(timedWaits_.begin(), timedWaits_.end(), soonerLast);
            break;
        case WaitKind::RealSeconds:
            realTimedWaits_.emplace_back(&s, s.id, clock_.frame, clock_.realTime + amount, kind);
            std::push_heap(realTimedWaits_.begin(), realTimedWaits_.end(), soonerLast);
            break;
        case WaitKind::Until:
        case WaitKind::WhileTrue:
        case WaitKind::Async:
        case WaitKind::Other:  // with nothing to wait on: ready in the next frame
            conditionWaits_.emplace_back(&s, s.id, clock_.frame, 0.0, kind);
            break;
        case WaitKind::NextFrame:
        case WaitKind::PhysicsStep:
        case WaitKind::EndOfFrame: waitPlain(s, kind, amount); return;
        case WaitKind::None:
        case WaitKind::Child: return;  // never ready: it waits until it is stopped, on no list
    }
    s.listed = true;
    ++listedCount_;
}

void SequenceScheduler::waitFor(SequenceState& s, WaitRequest&& request) {
    switch (request.kind) {
        case WaitKind::Until:
        case WaitKind::WhileTrue:
        case WaitKind::Async:
        case WaitKind::Other: break;
        case WaitKind::NextFrame:
        case WaitKind::Seconds:
        case WaitKind::RealSeconds:
        case WaitKind::PhysicsStep:
        case WaitKind::EndOfFrame:
        case WaitKind::None:
        case WaitKind::Child: waitPlain(s, request.kind, request.amount); return;
    }
    // most requests carry one of the three: move each only when either side has one
    WaitRequest& kept = s.request;
    kept.kind = request.kind;
    kept.amount = request.amount;
    if (request.condition || kept.condition) kept.condition = std::move(request.condition);
    if (request.operation || kept.operation) kept.operation = std::move(request.operation);
    if (request.other || kept.other) kept.other = std::move(request.other);
    s.holdsRequest = true;
    conditionWaits_.emplace_back(&s, s.id, clock_.frame, 0.0, request.kind);
    s.listed = true;
    ++listedCount_;
}

void SequenceScheduler::list(SequenceState& s, const Waiter& w) {
    relist(w);
    s.listed = true;
    ++listedCount_;
}

void SequenceScheduler::relist(const Waiter& w) {
    switch (w.kind) {
        case WaitKind::PhysicsStep: physicsWaits_.push_back(w); break;
        case WaitKind::NextFrame: frameWaits_.push_back(w); break;
        case WaitKind::EndOfFrame: endOfFrameWaits_.push_back(w); break;
        case WaitKind::Seconds:
            timedWaits_.push_back(w);
            std::push_heap(timedWaits_.begin(), timedWaits_.end(), soonerLast);
            break;
        case WaitKind::RealSeconds:
            realTimedWaits_.push_back(w);
            std::push_heap(realTimedWaits_.begin(), realTimedWaits_.end(), soonerLast);
            break;
        case WaitKind::Until:
        case WaitKind::WhileTrue:
        case WaitKind::Async:
        case WaitKind::Other:
        case WaitKind::None:
        case WaitKind::Child: conditionWaits_.push_back(w); break;
    }
}

bool SequenceScheduler::takeOff(SequenceState& s) {
    s.listed = false;
    --listedCount_;
    if (!s.finished && !s.stopped) return true;
    --staleCount_;
    compactDue_ = true;  // nothing holds it now
    return false;
}

void SequenceScheduler::resume(SequenceState& s) {
    BodyScope body(host_);  // left after the bookkeeping: work it releases may stop this very sequence
    resumeBody(s);
}

void SequenceScheduler::resumeBody(SequenceState& s) {
    if (s.finished || s.stopped || s.running) return;
    if (!s.owner) {
        markStopped(s);
        return;
    }
    if (s.leaf && s.leaf.promise().handedObjectGone()) [[unlikely]] {
        log::error("Sequence " + (s.name.empty() ? std::string() : "'" + s.name + "' ") + "of " + describeOwner(*s.owner.get()) +
                   " ends: an object handed to its body by pointer or reference has been destroyed; hand it a Ref"
                   " and check it after each wait.");
        markStopped(s);
        return;
    }
    s.running = true;
    s.leaf.resume();
    s.running = false;
    if (!s.refused && !s.error && !s.stopped && !s.top.done()) [[likely]] return;
    if (s.error && !s.refused && onError) onError(s.owner.get(), s.name, errorMessage(s.error));
    finish(s);
}

void SequenceScheduler::finish(SequenceState& s) {
    if (s.finished) return;
    s.finished = true;
    compactDue_ = true;
    if (s.listed) ++staleCount_;
    if (s.top) {
        s.top.destroy();
        s.top = {};
        s.leaf = {};
    }
    if (s.holdsRequest) dropRequest(s);
}

void SequenceScheduler::markStopped(SequenceState& s) {
    s.stopped = true;
    if (!s.running) finish(s);
}

void SequenceScheduler::stop(const SequenceHandle& handle) {
    if (auto s = handle.state_.lock()) markStopped(*s);
}

void SequenceScheduler::stopByName(const Object& owner, std::string_view name) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        SequenceState& s = *states_[i];
        if (!s.finished && s.ownerAddress == &owner && s.name == name && s.owner.get() == &owner) markStopped(s);
    }
}

void SequenceScheduler::stopAll(const Object& owner) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        SequenceState& s = *states_[i];
        if (!s.finished && s.ownerAddress == &owner && s.owner.get() == &owner) markStopped(s);
    }
}

void SequenceScheduler::stopAllOwnedBy(const std::unordered_set<const void*>& owners) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        SequenceState& s = *states_[i];
        if (!s.finished && owners.count(s.ownerAddress) > 0) markStopped(s);
    }
}

bool SequenceScheduler::isRunning(const Object& owner, std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(), [&](const auto& s) {
        return !s->finished && !s->stopped && s->ownerAddress == &owner && s->name == name && s->owner.get() == &owner;
    });
}

int SequenceScheduler::runningCount() const {
    return static_cast<int>(std::count_if(states_.begin(), states_.end(),
                                          [](const auto& s) { return !s->finished && !s->stopped; }));
}

bool SequenceScheduler::ready(const Waiter& w) const {
    switch (w.kind) {
        case WaitKind::PhysicsStep:
        case WaitKind::EndOfFrame:
        case WaitKind::NextFrame:
        case WaitKind::Seconds:
        case WaitKind::RealSeconds: return clockReady(clock_, w);
        case WaitKind::Until: {
            const WaitRequest& r = w.state->request;
            return clock_.frame > w.since && (!r.condition || r.condition());
        }
        case WaitKind::WhileTrue: {
            const WaitRequest& r = w.state->request;
            return clock_.frame > w.since && !(r.condition && r.condition());
        }
        case WaitKind::Async: {
            const WaitRequest& r = w.state->request;
            return clock_.frame > w.since && (!r.operation || r.operation->isDone());
        }
        case WaitKind::Other: {
            const WaitRequest& r = w.state->request;
            return clock_.frame > w.since && (!r.other || r.other->finished || r.other->stopped);
        }
        case WaitKind::None:
        case WaitKind::Child: return false;
    }
    return false;
}

void SequenceScheduler::runBatch(Batch& batch) {
    // Sequences resumed here and waits begun meanwhile go onto the lists again, not into this batch:
    // each sequence goes on at most once per pass. A body may end any of those still to come.
    // The passes run inside a frame, where removals wait for its end whatever the depth of callbacks:
    // one scope for the bodies of the whole pass counts them as one for each would.
    BodyScope bodies(host_);
    const std::size_t n = batch.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Waiter& w = batch[i];
        if (!readsState(w.kind)) [[likely]] {
            // the common waits: the entry alone says whether it is due
            if (!clockReady(clock_, w)) {
                relist(w);  // stays listed as it was; an ended one is let go when it is due
                continue;
            }
            SequenceState& s = *w.state;
            if (takeOff(s)) resumeBody(s);
            continue;
        }
        SequenceState& s = *w.state;
        if (!takeOff(s)) continue;
        bool go = true;
        try {
            go = ready(w);
        } catch (const std::exception& e) {
            // a condition that reads a destroyed object ends its sequence like any other fault
            if (onError) onError(s.owner.get(), s.name, e.what());
            finish(s);
            continue;
        }
        if (go) resumeBody(s);
        else list(s, w);
    }
    batch.clear();
}

void SequenceScheduler::resumePhysicsStep() {
    if (!physicsWaits_.empty()) {
        PassGuard g(passDepth_);
        Batch batch;
        batch.swap(batch_);
        batch.swap(physicsWaits_);
        sortByStart(batch);
        runBatch(batch);
        batch_.swap(batch);
    }
    if (passDepth_ == 0) compact();
}

void SequenceScheduler::resumeFrame() {
    const bool any = !frameWaits_.empty() || !conditionWaits_.empty() || !timedWaits_.empty() || !realTimedWaits_.empty();
    if (any) {
        PassGuard g(passDepth_);
        Batch batch;
        batch.swap(batch_);
        Batch due;
        due.swap(dueScratch_);
        // the timed waits whose time has come, from the soonest on
        auto takeDue = [&](Batch& heap, double now) {
            while (!heap.empty() && now + kTimeTolerance >= heap.front().due) {
                std::pop_heap(heap.begin(), heap.end(), soonerLast);
                due.push_back(heap.back());
                heap.pop_back();
            }
        };
        takeDue(timedWaits_, clock_.time);
        takeDue(realTimedWaits_, clock_.realTime);
        sortByStart(due);
        sortByStart(frameWaits_);
        sortByStart(conditionWaits_);
        // one batch in start order, merged from the three sorted runs; most frames have one run only,
        // which is the batch as it stands
        Batch* runs[] = {&frameWaits_, &conditionWaits_, &due};
        int filled = 0;
        Batch* only = nullptr;
        for (Batch* run : runs) {
            if (!run->empty()) {
                ++filled;
                only = run;
            }
        }
        if (filled == 1) batch.swap(*only);
        else batch.reserve(frameWaits_.size() + conditionWaits_.size() + due.size());
        std::size_t at[] = {0, 0, 0};
        while (filled > 1) {
            int pick = -1;
            for (int r = 0; r < 3; ++r) {
                if (at[r] < runs[r]->size() && (pick < 0 || (*runs[r])[at[r]].id < (*runs[pick])[at[pick]].id)) pick = r;
            }
            if (pick < 0) break;
            batch.push_back((*runs[pick])[at[pick]++]);
        }
        frameWaits_.clear();
        conditionWaits_.clear();
        due.clear();
        dueScratch_.swap(due);
        runBatch(batch);
        batch_.swap(batch);
    }
    if (passDepth_ == 0) compact();
}

void SequenceScheduler::resumeEndOfFrame() {
    if (!endOfFrameWaits_.empty()) {
        PassGuard g(passDepth_);
        Batch batch;
        batch.swap(batch_);
        batch.swap(endOfFrameWaits_);
        sortByStart(batch);
        runBatch(batch);
        batch_.swap(batch);
    }
    if (passDepth_ == 0) compact();
}

void SequenceScheduler::sweepIfStale() {
    if (staleCount_ < 64 || staleCount_ * 2 < listedCount_) return;
    auto ended = [this](const Waiter& w) {
        SequenceState* s = w.state;
        if (!s->finished && !s->stopped) return false;
        s->listed = false;
        --listedCount_;
        --staleCount_;
        return true;
    };
    for (Batch* list : {&physicsWaits_, &frameWaits_, &endOfFrameWaits_, &conditionWaits_}) std::erase_if(*list, ended);
    for (Batch* heap : {&timedWaits_, &realTimedWaits_}) {
        std::erase_if(*heap, ended);
        std::make_heap(heap->begin(), heap->end(), soonerLast);
    }
}

void SequenceScheduler::compact() {
    if (!compactDue_) return;
    compactDue_ = false;
    sweepIfStale();
    // an ended sequence still on a list stays until the list lets it go
    std::erase_if(states_, [](const auto& s) { return s->finished && !s->listed; });
}

}  // namespace engine
