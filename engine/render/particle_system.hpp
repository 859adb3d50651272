// Particle systems as state: playing, emitting, an estimate of the live particles, and their modules.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
/// What happens to the object once a system that does not loop has finished.
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2 };

struct ParticleMainModule {
    /// Seconds one cycle emits.
    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    /// Seconds a particle lives.
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

    static void describe(TypeInfo<ParticleMainModule>& t);
};

struct ParticleBurst {
    /// Seconds into the cycle.
    float time = 0.0f;
    int count = 30;

    static void describe(TypeInfo<ParticleBurst>& t);
};

struct ParticleEmissionModule {
    bool enabled = true;
    /// Particles per second while emitting.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    static void describe(TypeInfo<ParticleEmissionModule>& t);
};

/// Simulated in the animation phase of each frame while active and enabled, on scaled time (or
/// unscaled when the main module says so) times the simulation speed. A system that does not loop
/// stops playing once its duration and the particles' lifetime have passed. Activation plays it
/// when playOnAwake is set; deactivation stops and clears it.
class ParticleSystem : public Behaviour {
public:
    ParticleMainModule main;
    ParticleEmissionModule emission;

    /// Starts (or resumes a paused system); a system already playing goes on.
    void play(bool withChildren = true);
    void stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void pause(bool withChildren = true);
    /// Drops every live particle; the playing state stays.
    void clear(bool withChildren = true);
    /// Adds particles now, whatever the state.
    void emit(int count);
    /// Restarts (when asked) and advances by the given seconds at once.
    void simulate(float seconds, bool withChildren = true, bool restart = true);

    /// True from play() until the end (for a system that does not loop, duration + startLifetime
    /// after the start), false once stopped or paused.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    bool isPaused() const { return state_ == State::Paused; }
    /// Not playing, not paused, and no particle left.
    bool isStopped() const { return state_ == State::Stopped; }
    /// Live particles: emitted and not yet older than startLifetime (an estimate, whole particles).
    int particleCount() const;
    /// Seconds into the current cycle.
    float time() const;

    /// One simulation step of `seconds` before the simulation speed; the render system calls it.
    void advance(float seconds);

    void onAttached() override;
    void onDetached() override;
    void onEnable() override;
    void onDisable() override;

    static void describe(TypeInfo<ParticleSystem>& t);

private:
    enum class State { Stopped, Playing, Paused, Stopping };
    struct Batch {
        float age = 0.0f;
        int count = 0;
    };

    // argument-free forms for calls by name
    void playAll() { play(true); }
    void stopAll() { stop(true); }
    void pauseAll() { pause(true); }
    void clearAll() { clear(true); }

    std::vector<ParticleSystem*> withChildSystems(bool withChildren);
    void restart();
    void addParticles(int count);
    void finish();

    State state_ = State::Stopped;
    State pausedFrom_ = State::Playing;
    bool emitting_ = false;
    /// Seconds since the start, start delay included.
    float elapsed_ = 0.0f;
    float pending_ = 0.0f;
    std::vector<Batch> batches_;
};

}  // namespace engine

NAREI_ENUM(engine::ParticleSystemStopBehavior, {"StopEmittingAndClear", 0}, {"StopEmitting", 1});
NAREI_ENUM(engine::ParticleSystemStopAction, {"None", 0}, {"Disable", 1}, {"Destroy", 2});
