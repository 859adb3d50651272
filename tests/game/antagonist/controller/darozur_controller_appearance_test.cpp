// Her appearance: glass stacks and their shards, the standing action, her textures, the nightmare
// body's fades, and a hit that interrupts what she is doing without leaving anything held.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "darozur_controller_fixture.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/texture.hpp"

namespace {

using controller_test::ControllerWorld;

// Turns step counts into seconds for the checks below: fifty steps make one second, so a fade that
// gains 0.02 a step is full after the fiftieth.
constexpr float kAppearanceFrameStep = 0.02f;

/// Her with three arm shards, five foot shards, one arm drip and a nightmare material; her frame is off
/// unless a test activates her.
struct LookWorld : ControllerWorld {
    std::vector<engine::GameObject*> armShards;
    std::vector<engine::GameObject*> footShards;
    engine::ParticleSystem* drip = nullptr;
    // Shared with the controller through nightmareMats, so whatever a fade writes to _Opacity can
    // be read back here without asking the controller.
    std::shared_ptr<engine::Material> skin = std::make_shared<engine::Material>("Nightmare");
    // This initializer uses tw, which works because the ControllerWorld base is built before the
    // members of LookWorld.
    engine::GameObject& body = tw.create("NightmareBody");

    LookWorld() {
        DarozurController& c = narei.controller;
        for (int i = 0; i < 3; ++i) {
            armShards.push_back(&tw.create("ArmShard" + std::to_string(i)));
            // Every shard starts switched off, so shown() counts just those the controller has
            // turned on.
            armShards.back()->setActive(false);
            c.glassShardsArms.emplace_back(armShards.back());
        }
        for (int i = 0; i < 5; ++i) {
            footShards.push_back(&tw.create("FootShard" + std::to_string(i)));
            footShards.back()->setActive(false);
            c.glassShardsFeets.emplace_back(footShards.back());
        }
        engine::GameObject& dripObject = tw.create("ArmDrip");
        drip = &dripObject.addComponent<engine::ParticleSystem>();
        dripObject.setActive(false);
        c.ArmDrips.emplace_back(drip);
        skin->setFloat("_Opacity", 1.0f);
        c.nightmareMats = {skin};
        c.nightmareBody = {&body};
        c.nightmare = true;
    }

    DarozurController& her() { return narei.controller; }

    /// Her frame on, searching, with the player just seen so that no search starts on its own.
    void searching() {
        tw.step(1);
        activate(AIState::Searching);
        narei.controller.lastTimeDetected = 0.0f;
    }

    static int shown(const std::vector<engine::GameObject*>& shards) {
        int n = 0;
        for (const engine::GameObject* s : shards) n += s->activeSelf() ? 1 : 0;
        return n;
    }
    float opacity() const { return skin->getFloat("_Opacity"); }
};

// -- glass --

enum class Act { ArmWound, FootWound, PullArm, PullFeet, PullAll };

// One row of the glass table: the stacks on each limb before the act, the act, then the stacks,
// visible shards and damage expected after it. A row that acts on one limb has its shard count for
// the other limb left unchecked.
struct GlassCase {
    std::string name;
    int arm;
    int feet;
    Act act;
    int armAfter;
    int feetAfter;
    // Out of three arm shards, one stack shows 2, two stacks show 3 and an empty arm shows 0.
    int armShardsShown;
    // Out of five foot shards, one stack shows 2, two show 4, three show all 5 and empty feet show
    // 0.
    int footShardsShown;
    float damage;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const GlassCase& c, std::ostream* os) { *os << c.name; }

class DarozurControllerGlassTest : public ::testing::TestWithParam<GlassCase> {};

// The stacks are set by hand while all shards are still off. A pull from two arm stacks must
// nevertheless end with two shards showing, so the controller has to derive the visible shards
// from the stack count and not switch one shard per act.
TEST_P(DarozurControllerGlassTest, StacksShardsAndDamage) {
    const GlassCase& c = GetParam();
    LookWorld w;
    w.her().armGlassStack = c.arm;
    w.her().feetGlassStack = c.feet;
    switch (c.act) {
    case Act::ArmWound: w.her().HurtSelfWithGlassShardOnArm(); break;
    case Act::FootWound: w.her().HurtSelfWithGlassShardOnLeg(); break;
    case Act::PullArm: w.her().RemoveGlassFromArm(); break;
    case Act::PullFeet: w.her().RemoveGlassInFeet(); break;
    case Act::PullAll: w.her().RemoveAllGlass(); break;
    }
    EXPECT_EQ(w.her().armGlassStack, c.armAfter);
    EXPECT_EQ(w.her().feetGlassStack, c.feetAfter);
    // The foot acts are skipped here because they are not expected to refresh the arm. PullAll
    // passes both this condition and the one for the feet, so it is checked on both limbs.
    if (c.act != Act::FootWound && c.act != Act::PullFeet) {
        EXPECT_EQ(LookWorld::shown(w.armShards), c.armShardsShown);
        EXPECT_EQ(w.drip->gameObject().activeSelf(), c.armAfter > 0);
        // The rate is checked as a range, not a value. The ranges for one and two stacks overlap
        // between 0.3 and 0.4, so a rate of 0.35 is valid for either.
        if (c.armAfter >= 2) {
            EXPECT_GE(w.drip->emission.rateOverTime, 0.3f);
            EXPECT_LE(w.drip->emission.rateOverTime, 0.7f);
        } else if (c.armAfter == 1) {
            EXPECT_GE(w.drip->emission.rateOverTime, 0.1f);
            EXPECT_LE(w.drip->emission.rateOverTime, 0.4f);
        }
    }
    if (c.act != Act::ArmWound && c.act != Act::PullArm) {
        EXPECT_EQ(LookWorld::shown(w.footShards), c.footShardsShown);
    }
    // Both counters must agree. Damage comes with emptying a limb, not with each stack: going from
    // two arm stacks to one costs 0, from one to none costs 5, and clearing 2 and 3 stacks at once
    // costs 5 for each limb, 10 in all.
    EXPECT_FLOAT_EQ(w.her().darozurDamage, c.damage);
    EXPECT_FLOAT_EQ(w.her().damageDealthSoFar, c.damage);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DarozurControllerGlassTest,
    ::testing::Values(GlassCase{"FirstArmWound", 0, 0, Act::ArmWound, 1, 0, 2, 0, 0.0f},
                      GlassCase{"ThirdArmWoundHeldAtTwo", 2, 0, Act::ArmWound, 2, 0, 3, 0, 0.0f},
                      GlassCase{"SecondFootWound", 0, 1, Act::FootWound, 0, 2, 0, 4, 0.0f},
                      GlassCase{"FourthFootWoundHeldAtThree", 0, 3, Act::FootWound, 0, 3, 0, 5, 0.0f},
                      GlassCase{"PullOneOfTwoArmStacks", 2, 0, Act::PullArm, 1, 0, 2, 0, 0.0f},
                      GlassCase{"PullTheLastArmStack", 1, 0, Act::PullArm, 0, 0, 0, 0, 5.0f},
                      GlassCase{"PullOneOfThreeFootStacks", 0, 3, Act::PullFeet, 0, 2, 0, 4, 0.0f},
                      GlassCase{"PullOneOfTwoFootStacks", 0, 2, Act::PullFeet, 0, 1, 0, 2, 0.0f},
                      GlassCase{"PullTheLastFootStack", 0, 1, Act::PullFeet, 0, 0, 0, 0, 5.0f},
                      GlassCase{"PullFromAnEmptyArmDoesNothing", 0, 0, Act::PullArm, 0, 0, 0, 0, 0.0f},
                      GlassCase{"PullFromEmptyFeetDoesNothing", 0, 0, Act::PullFeet, 0, 0, 0, 0, 0.0f},
                      GlassCase{"RemoveAllEmptiesBothLimbsForTen", 2, 3, Act::PullAll, 0, 0, 0, 0, 10.0f}),
    [](const ::testing::TestParamInfo<GlassCase>& info) { return info.param.name; });

// The same call on the same empty arm gives one stack in the FirstArmWound case, so the flag alone
// makes the difference here.
TEST(DarozurControllerAppearanceTest, TheBunnyFormTakesNoArmWound) {
    LookWorld w;
    w.her().yangirebunny = true;
    w.her().HurtSelfWithGlassShardOnArm();
    EXPECT_EQ(w.her().armGlassStack, 0);
}

// -- the standing action --

TEST(DarozurControllerAppearanceTest, PullingGlassStandingTakesFourSecondsThenSheResumes) {
    LookWorld w;
    w.searching();
    w.her().armGlassStack = 1;
    w.her().StandingAction(StandingActionType::RemoveGlassArm);
    // Set after the action has begun, so that the Idle expected at the end proves the finish of
    // the action resets the remembered state.
    w.narei.mind.stateBeforeDialogue = AIState::FoundYou;
    EXPECT_EQ(w.narei.mind.currentState, AIState::StandingAction);
    float t = 0.0f;
    // The five-second cap makes an action that never ends fail the time check instead of hanging
    // the run. Four seconds are 200 steps, and the check allows 2.5 steps either way for where the
    // first and last step fall.
    for (; t < 5.0f && w.narei.mind.currentState == AIState::StandingAction; t += kAppearanceFrameStep) w.physicsStep();
    EXPECT_NEAR(t, 4.0f, 2.5f * kAppearanceFrameStep);
    EXPECT_EQ(w.narei.mind.currentState, AIState::Searching);
    EXPECT_EQ(w.narei.mind.stateBeforeDialogue, AIState::Idle);
    EXPECT_EQ(w.her().armGlassStack, 0);
    EXPECT_FALSE(w.her().dontLookForced);
}

TEST(DarozurControllerAppearanceTest, AFakePullVanishesTheNightmareBodyAndKeepsTheGlass) {
    LookWorld w;
    w.searching();
    w.her().feetGlassStack = 2;
    w.her().StandingAction(StandingActionType::RemoveGlassFeetFake);
    // The loop leaves as soon as the action ends, with 202 steps (4.04 s) as its limit. Stepping
    // on would let the hide fade finish, and the last check needs it still running.
    for (int i = 0; i < 202 && w.narei.mind.currentState == AIState::StandingAction; ++i) w.physicsStep();
    EXPECT_EQ(w.her().feetGlassStack, 2);
    // She counts as invisible from the start of the fade, which is why this flag and the running
    // sequence are both expected at once.
    EXPECT_TRUE(w.her().turnedInvisible);
    EXPECT_TRUE(w.her().isSequenceRunning("disapearHerSelf"));
}

// -- textures --

TEST(DarozurControllerAppearanceTest, FirstEnableWearsTheNormalTextures) {
    ControllerWorld w;
    engine::GameObject& other = w.tw.create("Other");
    // The object is switched off before the component is added, so the textures and the material
    // are in place by the time it is first enabled.
    other.setActive(false);
    DarozurController& c = other.addComponent<DarozurController>();
    auto normal = std::make_shared<engine::Texture>("Normal");
    c.normalBodyTex = normal;
    c.cleanBodyTex = std::make_shared<engine::Texture>("Clean");
    c.bodyMat = std::make_shared<engine::Material>("Body");
    other.setActive(true);
    EXPECT_EQ(c.bodyMat->mainTexture(), normal);
    c.CleanNarei();
    EXPECT_EQ(c.bodyMat->mainTexture(), c.cleanBodyTex);
}

// -- fades --

TEST(DarozurControllerAppearanceTest, AShowAfterATrueHideComesBackOnLayerZeroFromTransparent) {
    LookWorld w;
    w.her().DisapearTrueHerSelf();
    w.tw.step(50);
    EXPECT_EQ(w.body.layer(), 24);
    EXPECT_FLOAT_EQ(w.opacity(), 1.0f) << "the true form stays opaque on its own layer";
    EXPECT_FALSE(w.narei.tag.canSee);
    EXPECT_FALSE(w.her().isSequenceRunning("disapearTrueHerSelf"));

    w.her().ShowsHerSelf();
    // The layer and the opacity change inside the call, before any step. The true hide left the
    // skin at 1, so without this reset there would be nothing to fade in.
    EXPECT_EQ(w.body.layer(), 0);
    EXPECT_FLOAT_EQ(w.opacity(), 0.0f);
    EXPECT_FALSE(w.her().turnedInvisible);
    // Covers the first 49 steps, for example 0.5 at step 25. The fiftieth is taken separately
    // below because it is the one that must also make her visible to others again.
    for (int i = 1; i < 50; ++i) {
        w.tw.step(1);
        ASSERT_NEAR(w.opacity(), i * kAppearanceFrameStep, 1e-5f) << "step " << i;
    }
    EXPECT_FALSE(w.narei.tag.canSee) << "seen only once the fade ends";
    w.tw.step(1);
    EXPECT_FLOAT_EQ(w.opacity(), 1.0f);
    EXPECT_TRUE(w.narei.tag.canSee);
    EXPECT_FALSE(w.her().isSequenceRunning("showHerSelf"));
}

TEST(DarozurControllerAppearanceTest, AShowWhileVisibleOrAHideWhileHiddenStartsNothing) {
    LookWorld w;
    w.her().ShowsHerSelf();
    w.her().TrueShowsHerSelf();
    EXPECT_FALSE(w.her().isSequenceRunning("showHerSelf"));
    EXPECT_FALSE(w.her().isSequenceRunning("trueshowHerSelf"));
    // The first call starts the hide and marks her hidden at once, so the true hide that follows
    // is refused although the first fade has not run a single step.
    w.her().DisapearHerSelf();
    w.her().DisapearHerSelf();
    w.her().DisapearTrueHerSelf();
    EXPECT_TRUE(w.her().isSequenceRunning("disapearHerSelf"));
    EXPECT_FALSE(w.her().isSequenceRunning("disapearTrueHerSelf"));
}

TEST(DarozurControllerAppearanceTest, TheLastRequestWinsAndTheTrueShowTakesAThirdOfASecond) {
    LookWorld w;
    w.her().DisapearHerSelf();
    w.tw.step(10);
    // Accepted in the middle of the hide because she already counts as hidden. The hide must be
    // stopped, or two fades would write the same opacity.
    w.her().TrueShowsHerSelf();
    EXPECT_FALSE(w.her().isSequenceRunning("disapearHerSelf"));
    // Sixteen steps are 0.32 s and seventeen are 0.34 s, so a fade of a third of a second ends
    // exactly between these two checks.
    w.tw.step(16);
    EXPECT_LT(w.opacity(), 1.0f);
    w.tw.step(1);
    EXPECT_FLOAT_EQ(w.opacity(), 1.0f);
    EXPECT_TRUE(w.narei.tag.canSee);
}

// -- a hit leaves nothing held --

TEST(DarozurControllerAppearanceTest, AHitMidFadeJumpsTheFadeToItsEnd) {
    LookWorld w;
    w.her().DisapearHerSelf();
    w.tw.step(10);
    // Makes sure the fade is really unfinished, so the zero opacity below can come from the hit
    // alone. No step is run after the hit: the end state must be set within the call.
    ASSERT_GT(w.opacity(), 0.0f);
    w.her().ScratchMe();
    EXPECT_FALSE(w.her().isSequenceRunning("disapearHerSelf"));
    EXPECT_TRUE(w.her().turnedInvisible);
    EXPECT_FLOAT_EQ(w.opacity(), 0.0f);
    EXPECT_FALSE(w.narei.tag.canSee);
}

TEST(DarozurControllerAppearanceTest, AHitMidFeintOrDodgeReleasesWhatTheyHeld) {
    LookWorld w;
    // The feint's hold on the player and the dodge flag are set by hand, so the hit has something
    // to release whatever the sequences did in their first frames.
    w.you.tag.IsAttacked(true);
    w.her().startSequence(std::string_view("fakeStabbing"));
    w.her().isDodging = true;
    w.her().startSequence(std::string_view("dodgeAttack"));
    w.tw.step(3);
    // Both sequences must still be running after 0.06 s. Otherwise the checks below could pass
    // because they ended by themselves.
    ASSERT_TRUE(w.her().isSequenceRunning("fakeStabbing"));
    ASSERT_TRUE(w.her().isSequenceRunning("dodgeAttack"));
    w.her().ScratchMe();
    EXPECT_FALSE(w.her().isSequenceRunning("fakeStabbing"));
    EXPECT_FALSE(w.her().isSequenceRunning("dodgeAttack"));
    EXPECT_FALSE(w.you.tag.IsAttacked()) << "the feint's target is let go";
    EXPECT_FALSE(w.her().isDodging);
    EXPECT_FALSE(w.her().hasKnife) << "the nightmare body's feint knife is put away";
}

}  // namespace
