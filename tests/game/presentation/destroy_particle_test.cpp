/*
 * Checks that an object carrying the timed destroyer outlives its delay by at most a few frames:
 * at 0.1 s a frame, 4 frames (0.4 s) leave it alive and 7 (0.7 s) are past the 0.5 s limit.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/testing/test_world.hpp"
#include "game/presentation/destroy_particle.hpp"
#include "game/presentation/presentation_types.hpp"

using namespace engine;

namespace {

TEST(DestroyParticleTest, EffectGoesAfterItsTime) {
    registerPresentationTypes();
    engine::testing::TestWorld tw;
    tw.setFrameTime(0.1f);
    GameObject& effect = tw.create("Sparks");
    effect.addComponent<DestroyParticle>().destroyAfter = 0.5f;
    const Ref<GameObject> ref(&effect);
    tw.step(4);
    EXPECT_NE(ref.get(), nullptr);
    tw.step(3);
    EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
