/*
 * Estimates particle emission and lifetime by keeping batches of equal age instead of single
 * particles. Each system registers with RenderSystem when attached; advance() then ages the
 * batches, turns rate and bursts into a fractional count in pending_, and hands the whole part to
 * addParticles(). state_ decides what a step does: Playing ages and emits, Stopping only ages,
 * Paused and Stopped do nothing. The public controls change that state, on child systems too when
 * asked, and finish() ends a run and applies the stop action.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"

namespace engine {
namespace {

// Walks depth first, parents ahead of their children. An inactive object is skipped together with
// everything below it.
void collect(GameObject& object, std::vector<ParticleSystem*>& out) {
    for (Transform* child : object.transform().children()) {
        GameObject& g = child->gameObject();
        if (!g.activeInHierarchy()) continue;
        for (ParticleSystem* p : g.getComponents<ParticleSystem>()) out.push_back(p);
        collect(g, out);
    }
}

}  // namespace

void ParticleMainModule::describe(TypeInfo<ParticleMainModule>& t) {
    t.field("duration", &ParticleMainModule::duration);
    t.field("loop", &ParticleMainModule::loop);
    t.field("startDelay", &ParticleMainModule::startDelay);
    t.field("startLifetime", &ParticleMainModule::startLifetime);
    t.field("startSpeed", &ParticleMainModule::startSpeed);
    t.field("startSize", &ParticleMainModule::startSize);
    t.field("startColor", &ParticleMainModule::startColor);
    t.field("gravityModifier", &ParticleMainModule::gravityModifier);
    t.field("simulationSpeed", &ParticleMainModule::simulationSpeed);
    t.field("useUnscaledTime", &ParticleMainModule::useUnscaledTime);
    t.field("playOnAwake", &ParticleMainModule::playOnAwake);
    t.field("maxParticles", &ParticleMainModule::maxParticles);
    t.field("stopAction", &ParticleMainModule::stopAction);
}

void ParticleBurst::describe(TypeInfo<ParticleBurst>& t) {
    t.field("time", &ParticleBurst::time);
    t.field("count", &ParticleBurst::count);
}

void ParticleEmissionModule::describe(TypeInfo<ParticleEmissionModule>& t) {
    t.field("enabled", &ParticleEmissionModule::enabled);
    t.field("rateOverTime", &ParticleEmissionModule::rateOverTime);
    t.field("bursts", &ParticleEmissionModule::bursts);
}

// This system comes first. Other particle systems on its own object are left out, as collect()
// begins at the children.
std::vector<ParticleSystem*> ParticleSystem::withChildSystems(bool withChildren) {
    std::vector<ParticleSystem*> out{this};
    if (withChildren) collect(gameObject(), out);
    return out;
}

// Leaves batches_ alone, so particles still alive go on ageing into the new run; callers that want
// an empty start clear first.
void ParticleSystem::restart() {
    state_ = State::Playing;
    emitting_ = true;
    elapsed_ = 0.0f;
    pending_ = 0.0f;
}

void ParticleSystem::play(bool withChildren) {
    for (ParticleSystem* p : withChildSystems(withChildren)) {
        switch (p->state_) {
            case State::Playing: break;
            // Returns to the state before the pause: a system paused while Stopping goes on fading
            // out and does not emit again.
            case State::Paused: p->state_ = p->pausedFrom_; break;
            case State::Stopped:
            case State::Stopping: p->restart(); break;
        }
    }
}

void ParticleSystem::stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* p : withChildSystems(withChildren)) {
        p->emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->batches_.clear();
        // Live particles keep the system in Stopping until advance() has aged them out. With none
        // left it is Stopped at once, without finish() and its stop action.
        p->state_ = p->batches_.empty() ? State::Stopped : State::Stopping;
    }
}

void ParticleSystem::pause(bool withChildren) {
    for (ParticleSystem* p : withChildSystems(withChildren)) {
        // Pausing twice must not store Paused in pausedFrom_, or play() could no longer resume.
        if (p->state_ != State::Playing && p->state_ != State::Stopping) continue;
        p->pausedFrom_ = p->state_;
        p->state_ = State::Paused;
    }
}

void ParticleSystem::clear(bool withChildren) {
    for (ParticleSystem* p : withChildSystems(withChildren)) {
        p->batches_.clear();
        p->pending_ = 0.0f;
        if (p->state_ == State::Stopping) p->state_ = State::Stopped;
    }
}

void ParticleSystem::emit(int count) {
    addParticles(count);
    // A stopped system takes no steps, so it moves to Stopping to let the new particles age and
    // expire.
    if (state_ == State::Stopped && !batches_.empty()) state_ = State::Stopping;
}

void ParticleSystem::simulate(float seconds, bool withChildren, bool restartFirst) {
    for (ParticleSystem* p : withChildSystems(withChildren)) {
        if (restartFirst) {
            p->batches_.clear();
            p->restart();
        } else if (p->state_ == State::Stopped) {
            p->restart();
        } else if (p->state_ == State::Paused) {
            p->state_ = p->pausedFrom_;
        }
        // advance() multiplies by simulationSpeed, so dividing first makes the argument simulated
        // time: at speed 2, simulate(3) passes 1.5 and ages by 3. The lower limit avoids dividing
        // by zero.
        p->advance(seconds / std::max(1e-6f, p->main.simulationSpeed));
        // a simulated system waits, paused, for play()
        if (p->state_ == State::Playing || p->state_ == State::Stopping) {
            p->pausedFrom_ = p->state_;
            p->state_ = State::Paused;
        }
    }
}

int ParticleSystem::particleCount() const {
    int n = 0;
    for (const Batch& b : batches_) n += b.count;
    return n;
}

float ParticleSystem::time() const {
    // With delay 2, duration 5 and 13 seconds elapsed, t is 11: a looping system reports 1, any
    // other stays at 5.
    const float t = std::max(0.0f, elapsed_ - main.startDelay);
    if (main.loop && main.duration > 0.0f) return std::fmod(t, main.duration);
    return std::min(t, main.duration);
}

void ParticleSystem::addParticles(int count) {
    const int room = std::max(0, main.maxParticles - particleCount());
    // Particles beyond maxParticles are dropped, not kept for later: at 995 of 1000, a request for
    // 20 adds 5.
    count = std::min(count, room);
    if (count <= 0) return;
    // Additions between two steps share age zero, so they join the newest batch.
    if (!batches_.empty() && batches_.back().age == 0.0f) {
        batches_.back().count += count;
    } else {
        batches_.push_back({0.0f, count});
    }
}

void ParticleSystem::advance(float seconds) {
    if (state_ == State::Stopped || state_ == State::Paused) return;
    const float dt = seconds * main.simulationSpeed;
    if (dt <= 0.0f) return;
    // Ageing comes before emission, so particles born in this step start at age zero.
    for (Batch& b : batches_) b.age += dt;
    std::erase_if(batches_, [&](const Batch& b) { return b.age >= main.startLifetime; });

    if (state_ == State::Stopping) {
        if (batches_.empty()) finish();
        return;
    }

    const float before = elapsed_;
    elapsed_ += dt;
    const float start = main.startDelay;
    const float end = main.loop ? std::numeric_limits<float>::infinity() : start + main.duration;
    if (emitting_ && emission.enabled) {
        // emission over [before, elapsed) intersected with the emitting window
        const float from = std::max(before, start);
        const float to = std::min(elapsed_, end);
        // With delay 1, rate 10 and a step from 0.5 to 1.5, the overlap is 0.5 seconds and adds 5.
        if (to > from) pending_ += std::max(0.0f, emission.rateOverTime) * (to - from);
        // duration is the divisor and the spacing of the repeats below, so bursts are skipped for
        // cycles close to zero.
        if (main.duration > 1e-3f) {
            for (const ParticleBurst& burst : emission.bursts) {
                const float first = start + burst.time;
                // k counts cycles, starting at the first whose burst is not before this step. With
                // duration 5, a burst at 1 and a step from 5.9 to 6.1, k0 is ceil(0.98) = 1 and
                // the burst at 6 fires.
                const float k0 = std::max(0.0f, std::ceil((before - first) / main.duration));
                for (float k = k0;; k += 1.0f) {
                    if (!main.loop && k > 0.0f) break;
                    const float at = first + k * main.duration;
                    // A burst exactly at elapsed_ waits for the next step, whose before has that
                    // same value, so it is counted once.
                    if (at >= elapsed_ || at >= end) break;
                    if (at >= before) pending_ += static_cast<float>(burst.count);
                }
            }
        }
        // The fraction is carried over: at rate 10, steps of 0.0625 add 0.625 each, giving 0
        // particles, then 1 with 0.25 left.
        const int whole = static_cast<int>(std::floor(pending_));
        pending_ -= static_cast<float>(whole);
        addParticles(whole);
    }
    // The state stays Playing until the last particles have had time to expire: with loop off and
    // the other defaults, emission ends at 5 seconds and the run at 10.
    if (!main.loop && elapsed_ >= end) emitting_ = false;
    if (!main.loop && elapsed_ >= end + main.startLifetime) {
        batches_.clear();
        finish();
    }
}

void ParticleSystem::finish() {
    state_ = State::Stopped;
    emitting_ = false;
    switch (main.stopAction) {
        case ParticleSystemStopAction::None: break;
        case ParticleSystemStopAction::Disable: gameObject().setActive(false); break;
        case ParticleSystemStopAction::Destroy: gameObject().world().destroy(gameObject()); break;
    }
}

void ParticleSystem::onAttached() { gameObject().world().system<RenderSystem>().addParticleSystem(*this); }

void ParticleSystem::onDetached() {
    if (auto* s = gameObject().world().findSystem<RenderSystem>()) s->removeParticleSystem(*this);
}

void ParticleSystem::onEnable() {
    if (main.playOnAwake) {
        batches_.clear();
        restart();
    }
}

void ParticleSystem::onDisable() {
    batches_.clear();
    pending_ = 0.0f;
    emitting_ = false;
    state_ = State::Stopped;
}

void ParticleSystem::describe(TypeInfo<ParticleSystem>& t) {
    t.field("main", &ParticleSystem::main);
    t.field("emission", &ParticleSystem::emission);
    // Assigning isPlaying touches this system only, while play, stop, pause and clear by name
    // include the children. Setting false on a paused system does nothing.
    t.property(
        "isPlaying", [](const ParticleSystem& p) { return p.isPlaying(); },
        [](ParticleSystem& p, bool on) {
            if (on) p.play(false);
            else if (p.isPlaying()) p.stop(false);
        });
    t.method("play", &ParticleSystem::playAll);
    t.method("stop", &ParticleSystem::stopAll);
    t.method("pause", &ParticleSystem::pauseAll);
    t.method("clear", &ParticleSystem::clearAll);
    t.method("emit", &ParticleSystem::emit);
}

}  // namespace engine
