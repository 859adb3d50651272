// Scene triggers: who sets them off, how often, and that a spent one stays spent through a save.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/json.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/save_object.hpp"
#include "game/world/scene_triggers.hpp"
#include "tests/game/world/sounds_played.hpp"

namespace {

// Checks that trigger volumes react to the right visitor, the right number of times, by walking
// bodies through them and counting sounds, flags and callbacks. A test places a volume at the
// origin and walkers 5 m off while the lifecycle is held, sets the component fields, and only then
// calls start(). walk() moves a body and steps the world so that physics can report the enter or
// exit before anything is checked. The save test hands the stored state of one such world to a
// second one.
struct TriggerWorld {
    engine::testing::TestWorld tw{0.02f};
    bool held = (engine::registerPhysicsTypes(), tw.world().holdLifecycle(), true);

    /// A static trigger box at the origin.
    engine::GameObject& volume(const std::string& name) {
        engine::GameObject& g = tw.create(name);
        engine::BoxCollider& box = g.addComponent<engine::BoxCollider>();
        // The box reaches 1 m from the origin along each axis, so a walker with its half size of
        // 0.25 m touches it within 1.25 m and is well clear at 5 m.
        box.setSize({2.0f, 2.0f, 2.0f});
        box.setIsTrigger(true);
        return g;
    }

    /// A body that walks in from 5 m away: named and tagged as given.
    engine::GameObject& walker(const std::string& name, const std::string& tag = "Untagged") {
        engine::GameObject& g = tw.create(name);
        g.setTag(tag);
        g.transform().setPosition({0.0f, 0.0f, -5.0f});
        g.addComponent<engine::BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
        // Kinematic, so the body goes where movePosition sends it and does not fall while it waits
        // its turn.
        g.addComponent<engine::Rigidbody>().setIsKinematic(true);
        return g;
    }

    // Needs a Rigidbody on the object, as walker() gives it. The steps afterwards are part of the
    // contract: without them the caller would check before physics had seen the move.
    void walk(engine::GameObject& g, float z) {
        g.getComponent<engine::Rigidbody>()->movePosition({0.0f, 0.0f, z});
        tw.step(3);
    }

    void start() {
        tw.world().releaseLifecycle();
        tw.step(1);
    }

    int played(const std::string& clip) { return world_test::soundsPlayed(tw, clip); }
};

TEST(SceneTriggersTest, OlderTriggersSeeOnlyTheFPSPlayerColliderAndThenSwitchOff) {
    TriggerWorld w;
    engine::GameObject& zone = w.volume("Creak");
    TriggerSound& sound = zone.addComponent<TriggerSound>();
    sound.m_Sound = std::make_shared<engine::AudioClip>("Creak", 0.5f);
    // The name differs from _FPSPlayer in its case and its missing underscore, while the tag is
    // the one a player has, so only a check by name turns it away.
    engine::GameObject& sight = w.walker("FPSPLAYER", "Player");
    engine::GameObject& player = w.walker("_FPSPlayer");
    w.start();
    w.walk(sight, 0.0f);
    EXPECT_EQ(w.played("Creak"), 0) << "a collider tagged Player but not named _FPSPlayer";
    w.walk(player, 0.0f);
    EXPECT_EQ(w.played("Creak"), 1);
    // Switching off its own collider is how the trigger becomes spent, so later visits raise no
    // event at all.
    EXPECT_FALSE(zone.getComponent<engine::BoxCollider>()->enabled());
    // Walking out first makes the next walk in a new entry; a body that merely stayed inside would
    // prove nothing.
    w.walk(player, -5.0f);
    w.walk(player, 0.0f);
    EXPECT_EQ(w.played("Creak"), 1);
}

TEST(SceneTriggersTest, ThePlayerRigsFPSPlayerChildSetsThemOffAsHeWalksIn) {
    TriggerWorld w;
    TriggerSound& sound = w.volume("Creak").addComponent<TriggerSound>();
    sound.m_Sound = std::make_shared<engine::AudioClip>("Creak", 0.5f);
    // as on the rig: the walking capsule, and under it a trigger body that no query meets
    engine::GameObject& player = w.tw.create("Player");
    player.setTag("Player");
    player.transform().setPosition({0.0f, 0.0f, -5.0f});
    engine::CharacterController& cc = player.addComponent<engine::CharacterController>();
    engine::GameObject& body = w.tw.create("_FPSPlayer");
    // The child has to start where the player stands. Left at the origin it would be inside the
    // volume from the outset, and the sound would play before he had taken a step.
    body.transform().setParent(&player.transform(), false);
    body.setLayer(engine::Physics::kIgnoreRaycastLayer);
    engine::CapsuleCollider& capsule = body.addComponent<engine::CapsuleCollider>();
    capsule.setIsTrigger(true);
    engine::Rigidbody& rb = body.addComponent<engine::Rigidbody>();
    rb.setIsKinematic(true);
    rb.setUseGravity(false);
    w.start();
    // Each pass moves him 0.2 m, so 50 passes cover up to 10 m, enough to cross the volume. The
    // loop stops at the first sound, and the limit keeps a failing trigger from hanging the test.
    for (int i = 0; i < 50 && w.played("Creak") == 0; ++i) {
        cc.move({0.0f, 0.0f, 0.2f});
        w.tw.step(1);
    }
    EXPECT_EQ(w.played("Creak"), 1);
    // Having started at -5, he must have covered more than 1 m under his own moves.
    EXPECT_GT(player.transform().position().z, -4.0f) << "the child does not block his walk";
}

TEST(SceneTriggersTest, AnimSoundWithoutAClipPlaysItsAnimationAndSaysSo) {
    TriggerWorld w;
    engine::GameObject& zone = w.volume("Cupboard");
    engine::Animation& anim = zone.addComponent<engine::Animation>();
    // With automatic play off, a playing animation can only have been started by the trigger.
    anim.playAutomatically = false;
    anim.clip = std::make_shared<engine::AnimationClip>("swing", 1.0f);
    anim.addClip(anim.clip, "swing");
    zone.addComponent<TriggerAnimSound>();
    engine::GameObject& player = w.walker("_FPSPlayer");
    w.start();
    w.walk(player, 0.0f);
    EXPECT_TRUE(anim.isPlaying());
    // The missing sound is reported with the zone's name and does not keep the animation from
    // playing.
    EXPECT_TRUE(w.tw.logContains("TriggerAnimSound: Sound not specified for - Cupboard"));
}

TEST(SceneTriggersTest, TriggerAnimationPlaysItsTargetOnceAndIgnoresOthers) {
    TriggerWorld w;
    engine::GameObject& target = w.tw.create("Chair");
    engine::Animation& anim = target.addComponent<engine::Animation>();
    anim.playAutomatically = false;
    anim.clip = std::make_shared<engine::AnimationClip>("fall", 0.5f);
    anim.addClip(anim.clip, "fall");
    TriggerAnimation& trigger = w.volume("ChairZone").addComponent<TriggerAnimation>();
    // The animation sits on another object than the volume, so the trigger has to reach it through
    // this reference.
    trigger.AnimationObject = &target;
    trigger.AnimationSound = std::make_shared<engine::AudioClip>("Thud", 0.3f);
    engine::GameObject& stranger = w.walker("Crate");
    engine::GameObject& player = w.walker("Player", "Player");
    w.start();
    // The untagged crate goes first, while the trigger is still unspent; after the player's visit
    // its being ignored would show nothing.
    w.walk(stranger, 0.0f);
    EXPECT_FALSE(trigger.isPlayed);
    w.walk(player, 0.0f);
    EXPECT_TRUE(trigger.isPlayed);
    EXPECT_TRUE(anim.isPlaying());
    w.walk(player, -5.0f);
    w.walk(player, 0.0f);
    EXPECT_EQ(w.played("Thud"), 1);
}

// One mode and the number of callbacks expected after two full visits.
struct EventCase {
    std::string name;
    TriggerEvent::modes mode;
    int afterTwoVisits;
};

class TriggerEventModeTest : public testing::TestWithParam<EventCase> {};

TEST_P(TriggerEventModeTest, FiresByItsMode) {
    const EventCase& c = GetParam();
    TriggerWorld w;
    TriggerEvent& trigger = w.volume("Event").addComponent<TriggerEvent>();
    trigger.Mode = c.mode;
    int fired = 0;
    trigger.triggerEvent.addListener([&] { ++fired; });
    engine::GameObject& player = w.walker("Player", "Player");
    w.start();
    // A visit is a walk in and a walk out, so the second pass enters afresh: Once stays at 1 and
    // MoreTimes reaches 2.
    for (int visit = 0; visit < 2; ++visit) {
        w.walk(player, 0.0f);
        w.walk(player, -5.0f);
    }
    EXPECT_EQ(fired, c.afterTwoVisits);
}

// The case name becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Modes, TriggerEventModeTest,
                         testing::Values(EventCase{"Once", TriggerEvent::modes::Once, 1},
                                         EventCase{"MoreTimes", TriggerEvent::modes::MoreTimes, 2}),
                         [](const testing::TestParamInfo<EventCase>& i) { return i.param.name; });

TEST(SceneTriggersTest, SpentOnceEventStaysSpentAfterLoadingItsSave) {
    // Declared outside the block, because the first world is gone before the second is built and
    // this value is all that passes between them.
    engine::Json saved;
    {
        TriggerWorld w;
        engine::GameObject& zone = w.volume("Event");
        // Neither world sets Mode, so the test rests on the component's default being the one that
        // fires once.
        zone.addComponent<TriggerEvent>();
        SaveObject& save = zone.addComponent<SaveObject>();
        save.saveType = SaveObject::SaveType::AttributeSave;
        save.uniqueName = "event";
        w.start();
        w.walk(w.walker("Player", "Player"), 0.0f);
        // GetObjectData wraps the state under the uniqueName, and SetObjectData below takes the
        // inner value, hence the at("event").
        saved = save.GetObjectData().at("event");
    }
    TriggerWorld w;
    engine::GameObject& zone = w.volume("Event");
    TriggerEvent& trigger = zone.addComponent<TriggerEvent>();
    int fired = 0;
    trigger.triggerEvent.addListener([&] { ++fired; });
    SaveObject& save = zone.addComponent<SaveObject>();
    save.saveType = SaveObject::SaveType::AttributeSave;
    save.uniqueName = "event";
    engine::GameObject& player = w.walker("Player", "Player");
    w.start();
    // The state is applied to a running world and before the player moves, so the first entry
    // already meets a spent trigger.
    save.SetObjectData(saved);
    EXPECT_TRUE(trigger.isPlayed);
    w.walk(player, 0.0f);
    EXPECT_EQ(fired, 0);
}

}  // namespace
