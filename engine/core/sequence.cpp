#include "engine/core/sequence.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {
constexpr double kTimeTolerance = 1e-6;  // frame times summed in double land a hair short of round targets
}

WaitRequest nextFrame() { return WaitRequest{WaitKind::NextFrame, 0.0, {}, {}, {}}; }
WaitRequest seconds(float s) { return WaitRequest{WaitKind::Seconds, s, {}, {}, {}}; }
WaitRequest realSeconds(float s) { return WaitRequest{WaitKind::RealSeconds, s, {}, {}, {}}; }
WaitRequest physicsStep() { return WaitRequest{WaitKind::PhysicsStep, 0.0, {}, {}, {}}; }
WaitRequest endOfFrame() { return WaitRequest{WaitKind::EndOfFrame, 0.0, {}, {}, {}}; }
WaitRequest until(std::function<bool()> condition) {
    return WaitRequest{WaitKind::Until, 0.0, std::move(condition), {}, {}};
}
WaitRequest whileTrue(std::function<bool()> condition) {
    return WaitRequest{WaitKind::WhileTrue, 0.0, std::move(condition), {}, {}};
}

// -- promise ------------------------------------------------------------------------------------

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent && p.state && !p.state->error && !p.state->stopped) {
        p.state->leaf = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
    if (state && !state->error) state->error = std::current_exception();
}

void Sequence::promise_type::WaitAwaiter::await_suspend(Handle) noexcept {
    const SequenceClock& c = promise.state->scheduler->clock();
    promise.waitFrame = c.frame;
    promise.waitStep = c.physicsSteps;
    promise.waitEndPass = c.endOfFramePasses;
    if (request.kind == WaitKind::Seconds) promise.waitTarget = c.time + request.amount;
    if (request.kind == WaitKind::RealSeconds) promise.waitTarget = c.realTime + request.amount;
    // Most waits are a kind and an amount: moving the callable and the pointers only when either side
    // has one keeps the common wait to two stores.
    WaitRequest& w = promise.wait;
    w.kind = request.kind;
    w.amount = request.amount;
    if (request.condition || w.condition) w.condition = std::move(request.condition);
    if (request.operation || w.operation) w.operation = std::move(request.operation);
    if (request.other || w.other) w.other = std::move(request.other);
    promise.state->scheduler->enqueue(*promise.state);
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

bool startedBefore(const SequenceState* a, const SequenceState* b) { return a->id < b->id; }

void sortByStart(std::vector<SequenceState*>& list) {
    // lists fill in start order as the passes run; only waits begun elsewhere unsettle them
    if (!std::is_sorted(list.begin(), list.end(), startedBefore)) std::sort(list.begin(), list.end(), startedBefore);
}

bool soonerLast(const auto& a, const auto& b) { return a.due > b.due || (a.due == b.due && a.id > b.id); }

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

void SequenceScheduler::enqueue(SequenceState& s) {
    const Sequence::promise_type& p = s.leaf.promise();
    switch (p.wait.kind) {
        case WaitKind::PhysicsStep: physicsWaits_.push_back(&s); break;
        case WaitKind::NextFrame: frameWaits_.push_back(&s); break;
        case WaitKind::EndOfFrame: endOfFrameWaits_.push_back(&s); break;
        case WaitKind::Seconds:
            timedWaits_.push_back(TimedWait{p.waitTarget, s.id, &s});
            std::push_heap(timedWaits_.begin(), timedWaits_.end(), soonerLast<TimedWait, TimedWait>);
            break;
        case WaitKind::RealSeconds:
            realTimedWaits_.push_back(TimedWait{p.waitTarget, s.id, &s});
            std::push_heap(realTimedWaits_.begin(), realTimedWaits_.end(), soonerLast<TimedWait, TimedWait>);
            break;
        case WaitKind::Until:
        case WaitKind::WhileTrue:
        case WaitKind::Async:
        case WaitKind::Other: conditionWaits_.push_back(&s); break;
        case WaitKind::None:
        case WaitKind::Child:
            return;  // never ready: it waits until it is stopped, on no list
    }
    s.listed = true;
    ++listedCount_;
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
    if (s.finished || s.stopped || s.running) return;
    if (!s.owner) {
        markStopped(s);
        return;
    }
    s.running = true;
    BodyScope body(host_);  // left after the bookkeeping below: work it releases may stop this very sequence
    s.leaf.resume();
    s.running = false;
    if (s.refused) {
        finish(s);
    } else if (s.error) {
        std::string message = "unknown error";
        try {
            std::rethrow_exception(s.error);
        } catch (const std::exception& e) {
            message = e.what();
        } catch (...) {
        }
        if (onError) onError(s.owner.get(), s.name, message);
        finish(s);
    } else if (s.top.done() || s.stopped) {
        finish(s);
    }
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

bool SequenceScheduler::ready(const SequenceState& s, WaitKind phase) const {
    const Sequence::promise_type& p = s.leaf.promise();
    const WaitRequest& w = p.wait;
    switch (w.kind) {
        case WaitKind::PhysicsStep: return phase == WaitKind::PhysicsStep && clock_.physicsSteps > p.waitStep;
        case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame && clock_.endOfFramePasses > p.waitEndPass;
        case WaitKind::NextFrame: return phase == WaitKind::NextFrame && clock_.frame > p.waitFrame;
        case WaitKind::Seconds:
            return phase == WaitKind::NextFrame && clock_.frame > p.waitFrame && clock_.time + kTimeTolerance >= p.waitTarget;
        case WaitKind::RealSeconds:
            return phase == WaitKind::NextFrame && clock_.frame > p.waitFrame &&
                   clock_.realTime + kTimeTolerance >= p.waitTarget;
        case WaitKind::Until:
            return phase == WaitKind::NextFrame && clock_.frame > p.waitFrame && (!w.condition || w.condition());
        case WaitKind::WhileTrue:
            return phase == WaitKind::NextFrame && clock_.frame > p.waitFrame && !(w.condition && w.condition());
        case WaitKind::Async:
            return phase == WaitKind::NextFrame && clock_.frame > p.waitFrame && (!w.operation || w.operation->isDone());
        case WaitKind::Other:
            return phase == WaitKind::NextFrame && clock_.frame > p.waitFrame &&
                   (!w.other || w.other->finished || w.other->stopped);
        case WaitKind::None:
        case WaitKind::Child:
            return false;
    }
    return false;
}

template <class Ready>
void SequenceScheduler::runBatch(Batch& batch, Ready&& ready) {
    // Sequences resumed here and waits begun meanwhile go onto the lists again, not into this batch:
    // each sequence goes on at most once per pass. A body may end any of those still to come.
    for (SequenceState* s : batch) {
        if (!takeOff(*s)) continue;
        bool go = false;
        try {
            go = ready(*s);
        } catch (const std::exception& e) {
            // a condition that reads a destroyed object ends its sequence like any other fault
            if (onError) onError(s->owner.get(), s->name, e.what());
            finish(*s);
            continue;
        }
        if (go) resume(*s);
        else enqueue(*s);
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
        runBatch(batch, [this](const SequenceState& s) { return ready(s, WaitKind::PhysicsStep); });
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
        auto takeDue = [&](std::vector<TimedWait>& heap, double now) {
            while (!heap.empty() && now + kTimeTolerance >= heap.front().due) {
                std::pop_heap(heap.begin(), heap.end(), soonerLast<TimedWait, TimedWait>);
                due.push_back(heap.back().state);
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
                if (at[r] < runs[r]->size() &&
                    (pick < 0 || (*runs[r])[at[r]]->id < (*runs[pick])[at[pick]]->id)) {
                    pick = r;
                }
            }
            if (pick < 0) break;
            batch.push_back((*runs[pick])[at[pick]++]);
        }
        frameWaits_.clear();
        conditionWaits_.clear();
        due.clear();
        dueScratch_.swap(due);
        runBatch(batch, [this](const SequenceState& s) { return ready(s, WaitKind::NextFrame); });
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
        runBatch(batch, [this](const SequenceState& s) { return ready(s, WaitKind::EndOfFrame); });
        batch_.swap(batch);
    }
    if (passDepth_ == 0) compact();
}

void SequenceScheduler::sweepIfStale() {
    if (staleCount_ < 64 || staleCount_ * 2 < listedCount_) return;
    auto ended = [this](SequenceState* s) {
        if (!s->finished && !s->stopped) return false;
        s->listed = false;
        --listedCount_;
        --staleCount_;
        return true;
    };
    for (Batch* list : {&physicsWaits_, &frameWaits_, &endOfFrameWaits_, &conditionWaits_}) std::erase_if(*list, ended);
    for (std::vector<TimedWait>* heap : {&timedWaits_, &realTimedWaits_}) {
        std::erase_if(*heap, [&](const TimedWait& t) { return ended(t.state); });
        std::make_heap(heap->begin(), heap->end(), soonerLast<TimedWait, TimedWait>);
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
