/*
 * Runs particle systems through fixed frame steps and checks their states: playing, emitting,
 * paused and stopped. A system that has finished emitting still counts as playing until its last
 * particle dies, so several tests look at the time between the two. The rest covers activation,
 * child systems, the particle maximum and the action taken when a system ends. Expected times are
 * counted in steps of 1/16 s.
 */
#include "engine/render/particle_system.hpp"

#include <gtest/gtest.h>

#include "engine/render/render_types.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

struct ParticleSystemTest : ::testing::Test {
    ParticleSystemTest() { registerRenderTypes(); }

    /// A system that emits 10 per second for 1 s; particles live 0.5 s.
    ParticleSystem& makeBurst(bool playOnAwake = false) {
        // Holding the lifecycle lets the settings be filled in before the object awakes, so
        // playOnAwake already has its wanted value when it is read.
        tw.world().holdLifecycle();
        GameObject& g = tw.create("spray");
        auto& ps = g.addComponent<ParticleSystem>();
        ps.main.duration = 1.0f;
        ps.main.loop = false;
        ps.main.startLifetime = 0.5f;
        ps.main.playOnAwake = playOnAwake;
        ps.emission.rateOverTime = 10.0f;
        tw.world().releaseLifecycle();
        return ps;
    }

    // a frame time that adds up exactly in floats
    engine::testing::TestWorld tw{0.0625f};
};

}  // namespace

TEST_F(ParticleSystemTest, PlayingEndsAfterDurationPlusLifetimeWhenNotLooping) {
    ParticleSystem& ps = makeBurst();
    EXPECT_TRUE(ps.isStopped());
    ps.play();
    EXPECT_TRUE(ps.isPlaying());
    tw.step(16);  // 1.0 s: emission ends, particles still alive
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_GT(ps.particleCount(), 0);
    // 23 steps make 23 * 0.0625 = 1.4375 s, just short of the end at duration 1.0 plus lifetime
    // 0.5. The next step reaches 1.5 s exactly.
    tw.step(7);  // 1.4375 s
    EXPECT_TRUE(ps.isPlaying());
    tw.step(1);  // 1.5 s
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isStopped());
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, LoopingSystemPlaysOnAndKeepsAboutRateTimesLifetimeAlive) {
    ParticleSystem& ps = makeBurst();
    ps.main.loop = true;
    ps.play();
    // 100 steps are 6.25 s, several loops of one second, so the count has settled at rate times
    // lifetime: 10 * 0.5 = 5. One either way allows for where births and deaths fall in a frame.
    tw.step(100);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_NEAR(ps.particleCount(), 5, 1);
}

TEST_F(ParticleSystemTest, StopEmittingLetsParticlesDieWhileClearingStopsAtOnce) {
    ParticleSystem& ps = makeBurst();
    ps.play();
    // 0.375 s at 10 per second leaves about three particles alive when the system is told to stop.
    tw.step(6);
    ps.stop();
    ASSERT_GT(ps.particleCount(), 0);
    // After a plain stop the system is neither playing nor stopped: it waits for its remaining
    // particles.
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isStopped());
    // 10 steps are 0.625 s, longer than the 0.5 s lifetime, so even the youngest particle is dead.
    tw.step(10);
    EXPECT_TRUE(ps.isStopped());

    ps.play();
    tw.step(6);
    ps.stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps.isStopped());
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
    ParticleSystem& ps = makeBurst();
    ps.play();
    tw.step(4);
    const int count = ps.particleCount();
    const float t = ps.time();
    ps.pause();
    EXPECT_TRUE(ps.isPaused());
    // 20 steps are 1.25 s, enough for the particles to die if the pause didn't hold their ages as
    // well as the clock.
    tw.step(20);
    EXPECT_EQ(ps.particleCount(), count);
    EXPECT_FLOAT_EQ(ps.time(), t);
    ps.play();
    EXPECT_TRUE(ps.isPlaying());
    tw.step(1);
    EXPECT_GT(ps.time(), t);
}

TEST_F(ParticleSystemTest, ActivationPlaysOnAwakeAndDeactivationClears) {
    ParticleSystem& ps = makeBurst(true);
    EXPECT_TRUE(ps.isPlaying());
    tw.step(5);
    ps.gameObject().setActive(false);
    EXPECT_TRUE(ps.isStopped());
    EXPECT_EQ(ps.particleCount(), 0);
    ps.gameObject().setActive(true);
    EXPECT_TRUE(ps.isPlaying());
    // Reactivation starts over from time zero and does not resume the earlier run.
    EXPECT_FLOAT_EQ(ps.time(), 0.0f);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystemsUnlessAskedNot) {
    ParticleSystem& parent = makeBurst();
    tw.world().holdLifecycle();
    GameObject& c = tw.create("drops");
    c.transform().setParent(&parent.transform());
    auto& child = c.addComponent<ParticleSystem>();
    // The child must not start by itself, or it would already be playing before the parent's calls
    // are tested.
    child.main.playOnAwake = false;
    tw.world().releaseLifecycle();
    parent.play(false);
    EXPECT_FALSE(child.isPlaying());
    // The parent is already playing from the call above, yet the second call still has to reach
    // the child.
    parent.play();
    EXPECT_TRUE(child.isPlaying());
    parent.stop(false);
    EXPECT_TRUE(child.isPlaying());
}

TEST_F(ParticleSystemTest, BurstsAndEmitAddParticlesUpToTheMaximum) {
    ParticleSystem& ps = makeBurst();
    // With the steady rate at zero, the burst at time 0 and the direct emit are the sole sources,
    // so the counts are exact.
    ps.emission.rateOverTime = 0.0f;
    ps.emission.bursts = {ParticleBurst{0.0f, 30}};
    ps.main.maxParticles = 40;
    ps.play();
    tw.step(1);
    EXPECT_EQ(ps.particleCount(), 30);
    // 30 + 25 would be 55; the maximum cuts it to 40.
    ps.emit(25);
    EXPECT_EQ(ps.particleCount(), 40);
}

TEST_F(ParticleSystemTest, FinishedSystemCanDestroyItsObject) {
    ParticleSystem& ps = makeBurst();
    ps.main.stopAction = ParticleSystemStopAction::Destroy;
    // ps and its object are destroyed during the steps, so the test watches through a Ref, which
    // turns null, and doesn't touch ps again.
    Ref<GameObject> object(&ps.gameObject());
    ps.play();
    // 31 steps are 1.9375 s, well past the end at 1.5 s, which leaves frames for the destruction
    // to take effect.
    tw.step(31);
    EXPECT_TRUE(object.isNull());
}
