// Frame and physics time of the running world.
#pragma once

namespace engine {

/// Seconds; scaled values stop at time scale 0, unscaled and real-time values go on.
class Time {
public:
    /// Scaled time at the start of this frame; inside a physics step, the physics clock.
    static float time();
    static float deltaTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static float fixedTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static int frameCount();
    /// The most scaled time one frame may feed to physics.
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float seconds);
    static bool inPhysicsStep();
};

}  // namespace engine
