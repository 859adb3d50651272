#include "engine/core/sequence.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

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
    promise.wait = std::move(request);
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
    resume(s);
    --passDepth_;
    if (passDepth_ == 0) compact();
    return SequenceHandle(s);
}

void SequenceScheduler::resume(const std::shared_ptr<SequenceState>& s) {
    if (s->finished || s->stopped || s->running) return;
    if (!s->owner) {
        markStopped(s);
        return;
    }
    s->running = true;
    if (enterBody) enterBody();
    struct Leave {
        SequenceScheduler& scheduler;
        ~Leave() {
            if (scheduler.leaveBody) scheduler.leaveBody();
        }
    } leave{*this};  // after the bookkeeping below: work it releases may stop this very sequence
    s->leaf.resume();
    s->running = false;
    if (s->refused) {
        finish(s);
    } else if (s->error) {
        std::string message = "unknown error";
        try {
            std::rethrow_exception(s->error);
        } catch (const std::exception& e) {
            message = e.what();
        } catch (...) {
        }
        if (onError) onError(s->owner.get(), s->name, message);
        finish(s);
    } else if (s->top.done() || s->stopped) {
        finish(s);
    }
}

void SequenceScheduler::finish(const std::shared_ptr<SequenceState>& s) {
    if (s->finished) return;
    s->finished = true;
    if (s->top) {
        s->top.destroy();
        s->top = {};
        s->leaf = {};
    }
}

void SequenceScheduler::markStopped(const std::shared_ptr<SequenceState>& s) {
    s->stopped = true;
    if (!s->running) finish(s);
}

void SequenceScheduler::stop(const SequenceHandle& handle) {
    if (auto s = handle.state_.lock()) markStopped(s);
}

void SequenceScheduler::stopByName(const Object& owner, std::string_view name) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const SequenceState& peek = *states_[i];
        if (!peek.finished && peek.ownerAddress == &owner && peek.name == name && peek.owner.get() == &owner) {
            markStopped(std::shared_ptr<SequenceState>(states_[i]));
        }
    }
}

void SequenceScheduler::stopAll(const Object& owner) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const SequenceState& peek = *states_[i];
        if (!peek.finished && peek.ownerAddress == &owner && peek.owner.get() == &owner) {
            markStopped(std::shared_ptr<SequenceState>(states_[i]));
        }
    }
}

void SequenceScheduler::stopAllOwnedBy(const std::unordered_set<const void*>& owners) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const SequenceState& peek = *states_[i];
        if (!peek.finished && owners.count(peek.ownerAddress) > 0) markStopped(std::shared_ptr<SequenceState>(states_[i]));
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

namespace {
struct PassGuard {
    int& depth;
    explicit PassGuard(int& d) : depth(d) { ++depth; }
    ~PassGuard() { --depth; }
};
}  // namespace

void SequenceScheduler::resumePhysicsStep() {
    {
        PassGuard g(passDepth_);
        const std::size_t n = states_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const SequenceState& peek = *states_[i];
            if (!peek.finished && !peek.running && !peek.stopped && ready(peek, WaitKind::PhysicsStep)) {
                resume(std::shared_ptr<SequenceState>(states_[i]));
            }
        }
    }
    if (passDepth_ == 0) compact();
}

void SequenceScheduler::resumeFrame() {
    {
        PassGuard g(passDepth_);
        const std::size_t n = states_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const SequenceState& peek = *states_[i];
            if (peek.finished || peek.running || peek.stopped) continue;
            bool go = false;
            try {
                go = ready(peek, WaitKind::NextFrame);
            } catch (const std::exception& e) {
                // a condition that reads a destroyed object ends its sequence like any other fault
                auto s = states_[i];
                if (onError) onError(s->owner.get(), s->name, e.what());
                finish(s);
                continue;
            }
            if (go) resume(std::shared_ptr<SequenceState>(states_[i]));  // held: the list may grow meanwhile
        }
    }
    if (passDepth_ == 0) compact();
}

void SequenceScheduler::resumeEndOfFrame() {
    {
        PassGuard g(passDepth_);
        const std::size_t n = states_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const SequenceState& peek = *states_[i];
            if (!peek.finished && !peek.running && !peek.stopped && ready(peek, WaitKind::EndOfFrame)) {
                resume(std::shared_ptr<SequenceState>(states_[i]));
            }
        }
    }
    if (passDepth_ == 0) compact();
}

void SequenceScheduler::compact() {
    std::erase_if(states_, [](const auto& s) { return s->finished; });
}

}  // namespace engine
