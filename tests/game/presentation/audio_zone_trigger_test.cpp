/*
 * Checks how an AudioZoneTrigger crossfades the player's ambience channel when the player walks
 * into or out of its box. There is one AudioSource, so a change is a fade-out of the current clip,
 * a swap near silence and a fade-in of the next. Tests move the character controller, then count
 * frames until a clip or volume is reached. With 0.02 s frames and a speed of 1 per second, the
 * volume moves 0.02 a frame, and the expected frame counts follow from that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_types.hpp"
#include "engine/testing/test_world.hpp"
#include "game/presentation/audio_zone_trigger.hpp"
#include "game/presentation/presentation_types.hpp"

using namespace engine;

namespace {

/// The player rig (root tagged "Player" with a controller; its second child's first child carries the
/// ambience channel; the main camera below the root) and a zone at x = 5. Frames of 0.02 s.
struct AudioZoneTriggerTest : ::testing::Test {
    engine::testing::TestWorld tw{0.02f};
    CharacterController* walker = nullptr;
    AudioSource* ambience = nullptr;
    AudioZoneTrigger* zone = nullptr;

    void SetUp() override {
        registerAudioTypes();
        registerPhysicsTypes();
        registerRenderTypes();
        registerPresentationTypes();
    }

    // The whole rig is built with the lifecycle held, so the zone finds a complete hierarchy when
    // it starts. Without the camera the zone ends up with no AmbienceSource, which is the case the
    // last test uses.
    void build(bool withCamera = true) {
        tw.world().holdLifecycle();
        GameObject& rig = tw.create("PlayerRig");
        rig.setTag("Player");
        rig.transform().setPosition(Vector3(0, 1, 0));
        walker = &rig.addComponent<CharacterController>();
        GameObject& body = tw.create("Body");
        body.transform().setParent(&rig.transform());
        // Must be parented after Body: the channel is looked for under the rig's second child, so
        // swapping the two would hide it.
        GameObject& audio = tw.create("Audio");
        audio.transform().setParent(&rig.transform());
        GameObject& channel = tw.create("Ambience");
        channel.transform().setParent(&audio.transform());
        ambience = &channel.addComponent<AudioSource>();
        ambience->clip = std::make_shared<AudioClip>("hall", 10.0f);
        ambience->loop = true;
        ambience->setVolume(0.5f);
        if (withCamera) {
            GameObject& head = tw.create("Head");
            head.setTag("MainCamera");
            head.transform().setParent(&rig.transform());
            head.addComponent<Camera>();
        }
        GameObject& volume = tw.create("Zone");
        // With a size of 2 along x, the box covers x from 4 to 6, so x = 5 is its middle and x = 0
        // is well outside.
        volume.transform().setPosition(Vector3(5, 1, 0));
        volume.addComponent<BoxCollider>().setIsTrigger(true);
        volume.getComponent<BoxCollider>()->setSize(Vector3(2, 3, 2));
        zone = &volume.addComponent<AudioZoneTrigger>();
        zone->TransitionSpeed = 1.0f;
        zone->TriggerAmbience = std::make_shared<AudioClip>("zone", 10.0f);
        zone->TriggerAmbienceVolume = 0.8f;
        tw.world().releaseLifecycle();
        tw.step();
    }

    // move() takes an offset, so the target x is turned into a distance from the present position.
    // The step afterwards lets the trigger react.
    void walkTo(float x) {
        walker->move(Vector3(x - walker->transform().position().x, 0, 0));
        tw.step();
    }

    std::string clip() const { return ambience->clip ? ambience->clip->name() : std::string(); }

    /// Frames until the condition holds; -1 after `limit`.
    template <class F>
    int framesUntil(F condition, int limit = 400) {
        // The condition is tested after each step, so 1 means that a single frame was enough. A
        // timeout gives -1, which also fails the greater-than checks made on the result.
        for (int i = 1; i <= limit; ++i) {
            tw.step();
            if (condition()) return i;
        }
        return -1;
    }
};

}  // namespace

TEST_F(AudioZoneTriggerTest, EnteringFadesTheDefaultOutAndTheZoneClipInAndLeavingReturns) {
    build();
    ASSERT_EQ(zone->AmbienceSource.get(), ambience);
    walkTo(5);
    // From 0.5 at 0.02 a frame the fade-out takes about 25 frames; the bound of 20 leaves room for
    // rounding.
    EXPECT_GT(framesUntil([&] { return clip() == "zone"; }), 20) << "half a second of fade-out at 1 per second";
    EXPECT_LT(ambience->volume(), 0.05f);
    EXPECT_TRUE(ambience->isPlaying());
    // Rising from silence to 0.8 takes about 40 frames.
    EXPECT_GT(framesUntil([&] { return ambience->volume() >= 0.8f; }), 35);
    tw.step(5);
    // The tolerance is one step of 0.02 plus a little for rounding.
    EXPECT_NEAR(ambience->volume(), 0.8f, 0.021f) << "the last step may overshoot by one";

    walkTo(0);
    // The way back starts from 0.8, so this fade-out takes about 40 frames, and the fade-in to the
    // hall's 0.5 about 25.
    EXPECT_GT(framesUntil([&] { return clip() == "hall"; }), 35);
    EXPECT_GT(framesUntil([&] { return ambience->volume() >= 0.5f; }), 20);
    tw.step(5);
    EXPECT_NEAR(ambience->volume(), 0.5f, 0.021f);
    EXPECT_EQ(clip(), "hall");
}

TEST_F(AudioZoneTriggerTest, LeavingWhileTheZoneClipFadesInWaitsForTheFadeIn) {
    build();
    walkTo(5);
    ASSERT_GT(framesUntil([&] { return clip() == "zone"; }), 0);
    // Ten frames bring the volume to roughly 0.2, safely between silence and the target of 0.8, so
    // the player leaves in the middle of the fade-in.
    tw.step(10);
    const float midFade = ambience->volume();
    ASSERT_GT(midFade, 0.1f);
    ASSERT_LT(midFade, 0.4f);

    walkTo(0);
    tw.step(10);
    EXPECT_EQ(clip(), "zone");
    EXPECT_GT(ambience->volume(), midFade) << "the fade-in goes on; nothing fades out yet";
    const int frames = framesUntil([&] { return ambience->volume() >= 0.8f; });
    ASSERT_GT(frames, 0);
    tw.step(3);
    EXPECT_LT(ambience->volume(), 0.8f) << "the deferred way back starts once the fade-in has finished";
    // Three frames of the fade-out have already passed, so about 37 remain instead of 40.
    EXPECT_GT(framesUntil([&] { return clip() == "hall"; }), 30);
    EXPECT_GT(framesUntil([&] { return ambience->volume() >= 0.5f; }), 20);
    EXPECT_EQ(clip(), "hall");
}

TEST_F(AudioZoneTriggerTest, WithoutTheRigsChannelTheZoneIgnoresThePlayer) {
    build(false);
    EXPECT_EQ(zone->AmbienceSource.get(), nullptr);
    walkTo(5);
    // Sixty frames are 1.2 s, more than twice what a fade-out from 0.5 would need, so a fade that
    // had begun would show.
    tw.step(60);
    EXPECT_EQ(clip(), "hall");
    EXPECT_FLOAT_EQ(ambience->volume(), 0.5f);
}
