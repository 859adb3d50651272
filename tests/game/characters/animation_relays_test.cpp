/*
 * Checks the small components that pass animation and hit events on to other objects, play a clip
 * once, show clip buttons and turn a character's head. RelayProbe stands at the receiving end and
 * records which messages arrive. The worlds with a fixed step of 0.02 s let the tests stop at
 * known moments within a clip or a weight ramp. Several tests also read the log, because a message
 * without a receiver must pass without an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/screen.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/characters/animation_relays.hpp"
#include "game/characters/body_hit_collider.hpp"
#include "game/characters/npc_look_at.hpp"

namespace {

/// Writes down which of its methods were reached, in order.
struct RelayProbe : engine::Behaviour {
    std::vector<std::string> heard;
    void Open() { heard.push_back("Open"); }
    void Shut() { heard.push_back("Shut"); }
    void DestroyEvent() { heard.push_back("DestroyEvent"); }
    void GetsKilled(BodyPart part) { heard.push_back("GetsKilled " + std::string(engine::enumName(part))); }
    // Messages are sent by method name, so a method has to be registered here under that name
    // before a relay can reach it.
    static void describe(engine::TypeInfo<RelayProbe>& t) {
        t.method("Open", &RelayProbe::Open);
        t.method("Shut", &RelayProbe::Shut);
        t.method("DestroyEvent", &RelayProbe::DestroyEvent);
        t.method("GetsKilled", &RelayProbe::GetsKilled);
    }
};

TEST(AnimationEventTest, EveryEntryOfTheNameSendsItsMessageInOrder) {
    engine::testing::TestWorld tw;
    engine::GameObject& door = tw.create("Door");
    RelayProbe& probe = door.addComponent<RelayProbe>();
    AnimationEvent& relay = tw.create("Rig").addComponent<AnimationEvent>();
    // Of the five entries, the one named Other is skipped, the one without a target and the one
    // with an unknown method do nothing, and the remaining two arrive in list order: Shut, then
    // Open.
    relay.AnimationEvents = {{"DoorHit", &door, "Shut"}, {"Other", &door, "Open"}, {"DoorHit", &door, "Open"},
                             {"DoorHit", nullptr, "Open"}, {"DoorHit", &door, "NoSuchMethod"}};
    relay.SendEvent("DoorHit");
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"Shut", "Open"}));
    EXPECT_EQ(tw.logCount(engine::LogLevel::Error), 0) << "no receiver is required";
}

struct PlayWorld {
    engine::testing::TestWorld tw{0.02f};
    engine::GameObject& prop = tw.create("WaterProp");
    engine::Animation& animation = prop.addComponent<engine::Animation>();
    AnimationPlayEvent& player = prop.addComponent<AnimationPlayEvent>();

    PlayWorld() {
        // With automatic play off, PlayAnimation is the one thing that can start the clip, so
        // isPlaying reflects the component under test.
        animation.playAutomatically = false;
        animation.clips = {std::make_shared<engine::AnimationClip>("Drain", 0.5f)};
        player.m_animation = &animation;
        player.animationName = "Drain";
    }
};

TEST(AnimationPlayEventTest, TheClipPlaysOnceEvenAfterItHasEnded) {
    PlayWorld w;
    w.player.PlayAnimation();
    EXPECT_TRUE(w.animation.isPlaying());
    EXPECT_TRUE(w.player.isPlayed);
    // One second is twice the clip's 0.5 s, so the clip has surely ended. The second call then
    // finds isPlayed set and does not start it again.
    w.tw.stepSeconds(1.0f);
    ASSERT_FALSE(w.animation.isPlaying());
    w.player.PlayAnimation();
    EXPECT_FALSE(w.animation.isPlaying());
}

TEST(AnimationPlayEventTest, TheWrapModeIsTheEnginesOfTheSameName) {
    PlayWorld w;
    w.player.wrapMode = AnimationPlayEvent::wrapModes::PingPong;
    w.player.PlayAnimation();
    ASSERT_NE(w.animation.state("Drain"), nullptr);
    EXPECT_EQ(w.animation.state("Drain")->wrapMode, engine::WrapMode::PingPong);
    // A clip played once would have stopped at 0.5 s, so still playing after 1 s shows that the
    // wrap mode took effect.
    w.tw.stepSeconds(1.0f);
    EXPECT_TRUE(w.animation.isPlaying()) << "ping-pong goes on";
}

TEST(AnimationPlayEventTest, AfterPlayingItHandsOverOrRemovesItsObject) {
    PlayWorld w;
    engine::GameObject& water = w.tw.create("Water");
    RelayProbe& probe = water.addComponent<RelayProbe>();
    // The three settings work together: removal is asked for, but with the message switch on and a
    // target set, the target gets DestroyEvent and the prop itself stays.
    w.player.destroyAfterPlay = true;
    w.player.sendMessageDestroy = true;
    w.player.sendMessageObject = &water;
    w.player.PlayAnimation();
    w.tw.stepSeconds(0.3f);
    EXPECT_TRUE(probe.heard.empty()) << "not while the clip plays";
    // This brings the total to 0.8 s, past the end of the 0.5 s clip; the earlier check at 0.3 s
    // fell inside it.
    w.tw.stepSeconds(0.5f);
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"DestroyEvent"}));
    EXPECT_NE(engine::GameObject::find("WaterProp"), nullptr);

    // The first world is still alive and still has its WaterProp, so the null result below relies
    // on find searching the newer world.
    PlayWorld alone;
    alone.player.destroyAfterPlay = true;
    alone.player.PlayAnimation();
    alone.tw.stepSeconds(1.0f);
    EXPECT_EQ(engine::GameObject::find("WaterProp"), nullptr);
}

TEST(BodyHitColliderTest, AHitSendsTheBodyPartUpwardsAndNeedsNoReceiver) {
    engine::testing::TestWorld tw;
    engine::GameObject& character = tw.create("Character");
    RelayProbe& probe = character.addComponent<RelayProbe>();
    engine::GameObject& spine = tw.create("Spine");
    // The probe sits on the parent of the spine, so the message has to climb one level to be
    // heard. The head collider is attached to neither; parentObject is its only link to the
    // character.
    spine.transform().setParent(&character.transform(), false);
    engine::GameObject& head = tw.create("HeadCollider");
    BodyHitCollider& hit = head.addComponent<BodyHitCollider>();
    hit.parentObject = &spine;
    hit.bodyPart = BodyPart::Head;
    head.sendMessageUpwards("GetHit");
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"GetsKilled Head"}));

    // First a target with nothing to receive the message, then no target at all: both must be
    // silent, leaving the single entry from before.
    hit.parentObject = &tw.create("Nobody");
    hit.GetHit();
    hit.parentObject = nullptr;
    hit.GetHit();
    EXPECT_EQ(tw.logCount(engine::LogLevel::Error), 0);
    EXPECT_EQ(probe.heard.size(), 1u);
}

TEST(AnimationUpdateTest, ButtonsFillColumnsInPairedGroupsEvenOnATinyScreen) {
    // At 25 pixels a button, height 50 gives 2 per column, while height 10 gives 10 / 25 = 0,
    // which has to be raised to 1 or no column could hold a button.
    for (int height : {50, 10}) {
        engine::testing::TestWorld tw;
        engine::Screen::setResolution(200, height, false);
        AnimationUpdate& panel = tw.create("Debug").addComponent<AnimationUpdate>();
        for (const char* name : {"Idle", "Walk", "Run"}) panel.animations.push_back(std::make_shared<engine::AnimationClip>(name, 1.0f));
        tw.step();
        const auto& panels = tw.world().system<engine::UiSystem>().guiPanels();
        ASSERT_EQ(panels.size(), 1u);
        int depth = 0;
        int buttons = 0;
        std::vector<int> columns;
        for (const engine::GuiControl& control : panels[0].controls) {
            // Searching backwards from position 0 only matches at the start, so this is a prefix
            // test covering every kind of group. The depth may never drop below zero, which would
            // mean an end without its begin.
            if (control.kind.rfind("begin", 0) == 0) ++depth;
            if (control.kind.rfind("end", 0) == 0) --depth;
            ASSERT_GE(depth, 0);
            // Each vertical group starts a new count, and a button is added to the latest one, so
            // a button must come after at least one beginVertical.
            if (control.kind == "beginVertical") columns.push_back(0);
            if (control.kind == "button") ++columns.back(), ++buttons;
        }
        EXPECT_EQ(depth, 0) << "every group is closed";
        EXPECT_EQ(buttons, 3);
        const int perColumn = std::max(1, height / 25);
        EXPECT_LE(columns.front(), perColumn) << height;
        EXPECT_FALSE(tw.logContains("closed")) << tw.logText();
    }
}

struct LookWorld {
    engine::testing::TestWorld tw{0.02f};
    engine::GameObject& body = tw.create("Body");
    engine::GameObject& headBone = tw.create("HeadBone");
    engine::Animator* animator = nullptr;

    explicit LookWorld(bool withHead) {
        // NPCLookAt checks for its head as it starts, so the hold keeps it from starting until the
        // head is either set or deliberately left out.
        tw.world().holdLifecycle();
        headBone.transform().setParent(&body.transform(), false);
        headBone.transform().setLocalPosition({0, 1.6f, 0});
        animator = &body.addComponent<engine::Animator>();
        std::string error;
        animator->setController(engine::AnimatorController::fromJson(
            engine::Json::parse(R"({"kind": "AnimatorController", "name": "Look",
              "layers": [{"ikPass": true, "states": [{"name": "Idle", "loop": true}]}]})"),
            error));
        look = &body.addComponent<NPCLookAt>();
        if (withHead) look->head = &headBone.transform();
        tw.world().releaseLifecycle();
    }
    // This initialiser runs before the constructor's body although it is declared below it, so the
    // pointer assigned there is kept.
    NPCLookAt* look = nullptr;
};

TEST(NPCLookAtTest, WithoutAHeadItSaysSoAndSwitchesOff) {
    LookWorld w(false);
    EXPECT_TRUE(w.tw.logContains("No head transform - LookAt disabled"));
    EXPECT_FALSE(w.look->enabled());
    // The component is disabled, so five more steps must not raise the weight from zero.
    w.tw.step(5);
    EXPECT_FLOAT_EQ(w.look->lookAtWeight, 0.0f);
}

TEST(NPCLookAtTest, TheWeightRampsAndTheHeadTurnsTowardTheTargetAtItsOwnHeight) {
    LookWorld w(true);
    EXPECT_EQ(w.look->lookAtPosition, engine::Vector3(0, 1.6f, 1)) << "in front of the head";
    // The height of 5 is deliberately wrong: the step replaces it with the head's own 1.6, so the
    // head turns sideways without tilting.
    w.look->lookAtTargetPosition = {1, 5, 0};
    w.tw.step();
    EXPECT_NEAR(w.look->lookAtWeight, 0.1f, 1e-4f) << "0.02 s of a 0.2 s rise";
    EXPECT_FLOAT_EQ(w.look->lookAtTargetPosition.y, 1.6f);
    // Twenty steps are 0.4 s, twice the rise time, so the weight is held at its limit of 1 and the
    // look position has had time to reach the target.
    w.tw.step(20);
    EXPECT_FLOAT_EQ(w.look->lookAtWeight, 1.0f);
    EXPECT_NEAR(engine::Vector3::distance(w.look->lookAtPosition, {1, 1.6f, 0}), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(w.animator->lookAtWeight(), 1.0f);
    w.look->looking = false;
    // Five steps are 0.1 s, half of a 0.2 s fall, which brings the weight from 1 down to 0.5.
    w.tw.step(5);
    EXPECT_NEAR(w.look->lookAtWeight, 0.5f, 1e-4f);
}

}  // namespace
