// Her fear: who scares her, the ward and the mask against the bunny form, the spooky noise and her flight.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "darozur_controller_building_fixture.hpp"
#include "darozur_controller_hunt_fixture.hpp"
#include "engine/render/material.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/electricity.hpp"
#include "game/world/senpai_body.hpp"

namespace {

using controller_test::HuntWorld;
using controller_test::kStep;

// ---- who frightens her ----

struct ScareCase {
    // Becomes the suffix of the generated test name, so GoogleTest needs it unique within the
    // table and made of letters, digits and underscores only.
    std::string name;
    bool sheIsArmed;
    bool heHoldsKnife;
    bool heHoldsGun;
    bool heIsHerAlly;
    bool heIsStunned;
    bool scared;
};

class DarozurControllerFearScareTest : public ::testing::TestWithParam<ScareCase> {};

// Each row sets the inputs straight on the two controllers and asks once, with no physics step, so
// only the rule inside CanBeScared is measured and no state change can hide it.
TEST_P(DarozurControllerFearScareTest, CanBeScaredFollowsHerWeaponAndHisState) {
    const ScareCase& c = GetParam();
    HuntWorld w;
    DarozurController& her = w.narei.controller;
    her.hasKnife = c.sheIsArmed;
    w.you.controller.hasKnifeInHand = c.heHoldsKnife;
    w.you.controller.hasGunInHand = c.heHoldsGun;
    w.you.controller.isStunned = c.heIsStunned;
    // The alliance is entered on her side only: her own tag lists the player's character, and
    // nothing is written to his.
    if (c.heIsHerAlly) w.narei.tag.allies.push_back(NPCCharacter::Player);
    EXPECT_EQ(her.CanBeScared(), c.scared);
}

// Unarmed, she fears him even with empty hands, but not while he is stunned. Armed, a knife leaves
// her cold and a gun does not, and then his stun no longer matters. Being her ally cancels even
// the gun.
INSTANTIATE_TEST_SUITE_P(
    Cases, DarozurControllerFearScareTest,
    ::testing::Values(ScareCase{"UnarmedByAnyone", false, false, false, false, false, true},
                      ScareCase{"UnarmedByStunned", false, true, true, false, true, false},
                      ScareCase{"ArmedByKnife", true, true, false, false, false, false},
                      ScareCase{"ArmedByGun", true, false, true, false, false, true},
                      ScareCase{"ArmedByStunnedGun", true, false, true, false, true, true},
                      ScareCase{"ArmedByAllyWithGun", true, false, true, true, false, false}),
    [](const ::testing::TestParamInfo<ScareCase>& info) { return info.param.name; });

struct ThreatCase {
    std::string name;
    bool sweet;
    int anger;
    int hitsTaken;
    bool threat;
};

class DarozurControllerFearThreatTest : public ::testing::TestWithParam<ThreatCase> {};

// Anger counts as well as hits. In the sweet state with anger 2, one hit leaves him harmless and
// the second makes him a threat; at anger 3 he is one with no hits at all. Outside the sweet state
// neither number is needed, as the row with 0 and 0 shows.
TEST_P(DarozurControllerFearThreatTest, SweetCalmSenpaiIsAThreatOnlyAfterTwoHits) {
    const ThreatCase& c = GetParam();
    HuntWorld w;
    w.you.controller.isSenpai = true;
    w.mood.nareiState = c.sweet ? NareiState::Rovedov : NareiState::Yangire;
    w.mood.angerLevel = c.anger;
    w.narei.controller.numOfTimesGotAttackedByPlayer = c.hitsTaken;
    EXPECT_EQ(w.narei.controller.IsPlayerAThreat(), c.threat);
}

INSTANTIATE_TEST_SUITE_P(Cases, DarozurControllerFearThreatTest,
                         ::testing::Values(ThreatCase{"SweetHitOnce", true, 2, 1, false},
                                           ThreatCase{"SweetHitTwice", true, 2, 2, true},
                                           ThreatCase{"SweetButAngry", true, 3, 0, true},
                                           ThreatCase{"Hostile", false, 0, 0, true}),
                         [](const ::testing::TestParamInfo<ThreatCase>& info) { return info.param.name; });

// ---- the ward and the mask ----

/// The bunny form facing the player 4 m away, who faces her; she was hunting him when the ward scared her.
struct WardWorld : HuntWorld {
    engine::GameObject& gate;
    engine::GameObject& back;
    // Shared with her as yangireDamagedMat, so a test can read back the opacity she writes while
    // the ward burns her.
    std::shared_ptr<engine::Material> burn = std::make_shared<engine::Material>();

    WardWorld() : gate(tw.create("OutsideGate")), back(tw.create("BackPoint")) {
        gate.transform().setPosition({0.0f, 0.0f, -15.0f});
        back.transform().setPosition({0.0f, 0.0f, -5.0f});
        // The game manager is reached through its static instance and used without a null check,
        // so it must exist before this constructor body runs. Her final flight takes its
        // destination from this transform.
        ZEMT_GameManager::instance.get()->outSideGateLocation = &gate.transform();
        DarozurController& her = narei.controller;
        her.yangirebunny = true;
        her.backPoint = &back.transform();
        her.yangireDamagedMat = burn;
        playerAt(4.0f);
        // Comes last so that the scare starts with the gate, the back point, the material and the
        // player already in place.
        scaredFrom(AIState::FoundYou, AIState::Scared);
    }

    // Starts a scare episode. The interrupted state goes into prevState because that is where she
    // returns when the scare wears off: interrupted in FoundYou she goes back to FoundYou, in Kill
    // back to Kill. Damage already taken is left alone, so episodes can be chained.
    void scaredFrom(AIState interrupted, AIState scare) {
        activate(scare);
        narei.mind.prevState = interrupted;
    }

    DarozurController& her() { return narei.controller; }
    PlayerController& him() { return you.controller; }
};

// At 0.02 s a step, 1000 steps use up the whole 20 s ward and add one point of damage per second.
// Anger rises at 4.9, 9.8, 14.7 and 19.6 s, which makes 4.
TEST(DarozurControllerFearTest, WardExposureAddsUpOverEpisodesUntilSheIsDefeated) {
    WardWorld w;
    w.him().protectedByWardTime = 20.0f;
    w.steps(1000);
    EXPECT_NEAR(w.her().yangireTotalDamage, 20.0f, 1e-2f);
    EXPECT_EQ(w.mood.angerLevel, 4) << "a pain line and anger every 4.9 s";
    EXPECT_EQ(w.state(), AIState::Scared) << "the ward has burnt out; she waits a second before giving up";
    // One second is 50 steps; the few extra allow for rounding in the summed steps. The cap of 100
    // only keeps the loop finite if she never gives up.
    const int grace = w.stepsWhile(AIState::Scared, 100);
    EXPECT_GE(grace, 50);
    EXPECT_LE(grace, 53);
    EXPECT_EQ(w.state(), AIState::FoundYou);
    EXPECT_NEAR(w.her().yangireTotalDamage, 20.0f, 1e-2f) << "the damage stays for the next time";

    // A second ward, a second episode: the sum reaches 37.4 s after 17.4 s more.
    w.scaredFrom(AIState::Attacking, AIState::Scared);
    w.him().protectedByWardTime = 20.0f;
    // 865 steps are 17.3 s, which brings the sum to about 37.3, just short of the 37.4 that
    // defeats her. She must still be in the ordinary scare here.
    w.steps(865);
    EXPECT_EQ(w.state(), AIState::Scared);
    EXPECT_EQ(w.her().slowDownType, SlowDownType::Normal);
    // Stepping singly and stopping on the very step that defeats her lets the damage, the
    // destination and the opacity be read at that moment. The bound of 10 steps covers the missing
    // 0.1 s, which is about 5 steps.
    for (int i = 0; i < 10 && w.her().slowDownType != SlowDownType::RunOutOfSchool; ++i) w.physicsStep();
    EXPECT_NEAR(w.her().yangireTotalDamage, 37.4f, 0.03f);
    EXPECT_EQ(w.her().slowDownType, SlowDownType::RunOutOfSchool);
    EXPECT_EQ(w.state(), AIState::MoveToLocation);
    EXPECT_NEAR(w.her().finalMoveLocation.z, -15.0f, 1e-3f) << "she runs for the gate";
    EXPECT_NEAR(w.burn->getFloat("_Opacity"), 37.4f / 37.5f, 1e-3f);
}

TEST(DarozurControllerFearTest, WardWorksOnlyWhileHeFacesHer) {
    WardWorld w;
    w.him().protectedByWardTime = 5.0f;
    w.playerAt(4.0f, false);
    w.steps(10);
    EXPECT_FLOAT_EQ(w.her().yangireTotalDamage, 0.0f);
    EXPECT_FLOAT_EQ(w.him().protectedByWardTime, 5.0f) << "the ward does not burn for nothing";
    // This timer counts up towards the one second that ends the scare. A ward that is not turned
    // on her counts as no protection, so ten steps bring it to 0.2 s.
    EXPECT_NEAR(w.her().timeBeforeNotScared, 10 * kStep, 1e-4f);
}

// With agent rotation off she can walk backwards without being turned towards her path, and a
// stopping distance of 0 lets her go all the way to the point. Backing off gives no relief: the
// ward still burns her during the same step.
TEST(DarozurControllerFearTest, CloseToTheWardSheBacksOffToTheMeshNearHerBackPoint) {
    WardWorld w;
    w.him().protectedByWardTime = 5.0f;
    w.playerAt(1.5f);
    w.physicsStep();
    EXPECT_FALSE(w.agent->updateRotation());
    EXPECT_FLOAT_EQ(w.agent->stoppingDistance(), 0.0f);
    EXPECT_FLOAT_EQ(w.agent->speed(), w.her().patrolSpeed);
    EXPECT_NEAR(w.agent->destination().z, -5.0f, 0.1f);
    EXPECT_GT(w.her().yangireTotalDamage, 0.0f);
}

struct GraceCase {
    std::string name;
    AIState scare;
    int angerAfter;
    bool maskAfter;
};

class DarozurControllerFearGraceTest : public ::testing::TestWithParam<GraceCase> {};

TEST_P(DarozurControllerFearGraceTest, OneSecondWithoutProtectionReturnsHerToTheHunt) {
    const GraceCase& c = GetParam();
    WardWorld w;
    // Kill differs from the FoundYou set by the world's constructor, so coming back to it shows
    // that prevState decides where she goes, not a fixed state.
    w.scaredFrom(AIState::Kill, c.scare);
    // Only the mask row begins with a mask, so only that row shows a worn-out mask being taken
    // from him. It is also the row where the end of the scare raises her anger by 1.
    w.him().hasMirtMask = c.scare == AIState::ScaredByMask;
    w.him().protectedByWardTime = 0.0f;
    w.him().protectedByMirtTime = 0.0f;
    // 50 steps add up to the full second but do not yet pass it, so she is still scared; two more
    // steps put the sum beyond any rounding.
    w.steps(50);
    EXPECT_EQ(w.state(), c.scare) << "still within the second";
    w.steps(2);
    EXPECT_EQ(w.state(), AIState::Kill);
    EXPECT_EQ(w.mood.angerLevel, c.angerAfter);
    EXPECT_EQ(w.him().hasMirtMask, c.maskAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, DarozurControllerFearGraceTest,
                         ::testing::Values(GraceCase{"WardOut", AIState::Scared, 0, false},
                                           GraceCase{"MaskWornOut", AIState::ScaredByMask, 1, false}),
                         [](const ::testing::TestParamInfo<GraceCase>& info) { return info.param.name; });

TEST(DarozurControllerFearTest, MaskHoldsHerWhileItWorksAndItsTimeRunsDown) {
    WardWorld w;
    w.scaredFrom(AIState::FoundYou, AIState::ScaredByMask);
    w.him().hasMirtMask = true;
    w.him().protectedByMirtTime = 1.0f;
    w.steps(25);
    EXPECT_EQ(w.state(), AIState::ScaredByMask);
    EXPECT_NEAR(w.him().protectedByMirtTime, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(w.her().yangireTotalDamage, 0.0f) << "the mask does not burn her";
}

// ---- the spooky noise ----

struct SpookWorld : controller_test::BuildingWorld {
    AIRoom& office;
    DoorAndKeyManager& keys;
    Electricity& power;
    SenpaiBody& body;

    // The keys object is wired to the rooms, the power and the body before it is published as the
    // static instance, so whoever looks it up finds it complete.
    SpookWorld()
        : office(room("RegistryRoom")),
          keys(tw.create("Keys").addComponent<DoorAndKeyManager>()),
          power(tw.create("Power").addComponent<Electricity>()),
          body(tw.create("SenpaiBody").addComponent<SenpaiBody>()) {
        rooms.rooms.push_back(&office);
        office.pointTowards = &tw.create("OfficeTowards").transform();
        keys.roomManager = &rooms;
        keys.electricity = &power;
        keys.SenpaiBody = &body;
        body.pointToCheck = &tw.create("BodyPoint").transform();
        DoorAndKeyManager::instance = &keys;
        power.isPoweredOn = true;
        // He stands 3 m in front of her in the classroom, facing her; she is in it too.
        place(you.root, {0.0f, 0.0f, 3.0f}, 180.0f);
        you.controller.currentRoom = &classroom;
        narei.controller.lastFloorTag = &classroomTile;
        activate(AIState::PassiveMode);
        // More than one 0.02 s step and less than two, so the first check leaves some time on the
        // countdown and the second one uses it up.
        narei.controller.timerToStartSpook = 0.03f;
    }
};

TEST(DarozurControllerFearTest, SpookyNoiseWaitsForItsCountdownThenScaresHerOnce) {
    SpookWorld w;
    DarozurController& her = w.narei.controller;
    // The first call answers false yet already halts her through isPassiveStop. The call that ends
    // the countdown releases that halt, marks her as scared and switches her state.
    EXPECT_FALSE(her.CheckToSeeGetSpooked());
    EXPECT_TRUE(her.isPassiveStop);
    EXPECT_TRUE(her.CheckToSeeGetSpooked());
    EXPECT_FALSE(her.isPassiveStop);
    EXPECT_TRUE(her.alreadyGotScared);
    EXPECT_EQ(w.narei.mind.currentState, AIState::FoundBodyInLocker);
    EXPECT_EQ(w.narei.mind.helpingType, HelpType::Office);
    EXPECT_EQ(her.dialoguesNeedToBeSaid, (std::vector<int>{32, 25}));
    EXPECT_EQ(her.numberOfTimesPushed, 1);

    // Once per life, whoever asks.
    w.narei.mind.currentState = AIState::PassiveMode;
    // Called directly, past the countdown and its checks. Her state was put back to PassiveMode
    // first, so a second scare would show; the once-only rule therefore has to hold inside this
    // method too.
    her.GetScaredBySound();
    EXPECT_EQ(w.narei.mind.currentState, AIState::PassiveMode);
    EXPECT_EQ(her.numberOfTimesPushed, 1);
}

struct SpookCase {
    std::string name;
    AIState state;
    bool powered;
    float distance;
};

class DarozurControllerFearSpookTest : public ::testing::TestWithParam<SpookCase> {};

TEST_P(DarozurControllerFearSpookTest, SpookyNoiseNeedsThePassiveStatesPowerAndHimClose) {
    const SpookCase& c = GetParam();
    SpookWorld w;
    w.narei.mind.currentState = c.state;
    w.power.isPoweredOn = c.powered;
    w.place(w.you.root, {0.0f, 0.0f, c.distance}, 180.0f);
    // With the countdown already at zero, a refusal can only come from the conditions. The 0.03 s
    // left by the world's constructor would make the first call answer false in any case.
    w.narei.controller.timerToStartSpook = 0.0f;
    EXPECT_FALSE(w.narei.controller.CheckToSeeGetSpooked());
    EXPECT_FALSE(w.narei.controller.alreadyGotScared);
}

INSTANTIATE_TEST_SUITE_P(Cases, DarozurControllerFearSpookTest,
                         ::testing::Values(SpookCase{"Searching", AIState::Searching, true, 3.0f},
                                           SpookCase{"PowerOff", AIState::TakeToRoom, false, 3.0f},
                                           SpookCase{"TooFar", AIState::PassiveMode, true, 6.0f}),
                         [](const ::testing::TestParamInfo<SpookCase>& info) { return info.param.name; });

// ---- escape ----

struct EscapeWorld : HuntWorld {
    engine::GameObject& back;
    EscapeWorld() : back(tw.create("BackPoint")) {
        back.transform().setPosition({0.0f, 0.0f, -5.0f});
        narei.controller.backPoint = &back.transform();
        // Without a knife she can be frightened by a man with empty hands, which these cases rely
        // on, as he is given no weapon.
        narei.controller.hasKnife = false;
        mood.nareiState = NareiState::Yangire;
    }
};

TEST(DarozurControllerFearTest, FacingHimSheBacksAwayAndLooksForSomewhereToRun) {
    EscapeWorld w;
    w.activate(AIState::LookingToEscape);
    w.playerAt(8.0f);
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::LookingToEscape);
    EXPECT_FLOAT_EQ(w.narei.controller.timeBeforeRelaxes, 10.0f);
    // While this timer is above zero her step does not refresh the target, so she keeps backing
    // away from the same man.
    EXPECT_FLOAT_EQ(w.narei.controller.agressionTimer, 10.0f);
    EXPECT_NEAR(w.agent->destination().z, -5.0f, 0.1f);
    EXPECT_TRUE(w.narei.mind.isSearchingForWayPointsToRun);
}

TEST(DarozurControllerFearTest, TurnedAwayTargetIsNoLongerAFright) {
    EscapeWorld w;
    w.activate(AIState::LookingToEscape);
    w.playerAt(8.0f, false);
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::FoundYou);
}

TEST(DarozurControllerFearTest, ChosenEscapePointSendsHerRunning) {
    EscapeWorld w;
    w.activate(AIState::LookingToEscape);
    w.playerAt(8.0f);
    engine::GameObject& spot = w.tw.create("RunSpot");
    spot.transform().setPosition({10.0f, 0.0f, -10.0f});
    Waypoint& point = spot.addComponent<Waypoint>();
    // Stands in for the search for waypoints: the test hands her the point directly, and the next
    // step picks it up.
    w.narei.mind.chosenPoint = &point;
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::RunAway);
    EXPECT_EQ(w.narei.controller.prevWaypoint.get(), &point);
    EXPECT_NEAR(w.narei.controller.finalMoveLocation.x, 10.0f, 1e-4f);
    // The point is used up: it moves to prevWaypoint, its position is copied to finalMoveLocation,
    // and the slot is emptied, so a later escape cannot start from a stale choice.
    EXPECT_EQ(w.narei.mind.chosenPoint.get(), nullptr);
}

TEST(DarozurControllerFearTest, ArrivedAndAloneSheRelaxesAfterTenSeconds) {
    EscapeWorld w;
    w.activate(AIState::RunAway);
    // He is far behind her, turned away and still.
    w.place(w.you.root, {0.0f, 0.0f, -30.0f}, 180.0f);
    // Her own position as the goal makes her count as arrived from the first step, so the whole
    // run measures only the wait for calm.
    w.narei.controller.finalMoveLocation = w.narei.root.transform().position();
    w.narei.controller.timeBeforeRelaxes = 10.0f;
    // Ten seconds are 500 steps, with two more for rounding. The cap of 600 lies above that range,
    // so a woman who never relaxes fails the upper bound.
    const int looking = w.stepsWhile(AIState::RunAway, 600);
    EXPECT_GE(looking, 500);
    EXPECT_LE(looking, 502);
    EXPECT_EQ(w.state(), AIState::Searching);
}

}  // namespace
