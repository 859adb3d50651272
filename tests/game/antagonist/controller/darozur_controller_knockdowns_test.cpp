// Her knock-downs and her feint: the push and what follows it, the drop kick, the gut kick and its
// mercy count, the bunny hop and the sweet persona's fake stab.
#include <gtest/gtest.h>

#include <string>

#include "darozur_controller_fixture.hpp"
#include "game/framework/game_data.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/key_name_tag.hpp"

namespace {

using controller_test::ControllerWorld;

/// Her world with the game data; her frame runs in the state a starter gives her.
struct KnockWorld : ControllerWorld {
    // This initialiser runs after the base is built, which it needs for tw, and before the
    // constructor body, which publishes the component as the static instance.
    GameData& data = tw.create("GameData").addComponent<GameData>();

    KnockWorld() {
        GameData::instance = &data;
        tw.step(1);  // her mind's first frame sets her searching; starters come after it
        // Waiting is the neutral state here. No starter in these tests leads to it, so a test that
        // still finds her in it knows that the starter refused.
        activate(AIState::Waiting);
        narei.controller.lastTimeDetected = 0.0f;  // she has just seen him: no search starts on its own
        // Given to him up front, so that a test can tell when a move takes his control away.
        you.controller.controllable = true;
    }

    DarozurController& her() { return narei.controller; }
    AIState state() const { return narei.mind.currentState; }

    /// Physics steps until her state leaves `state`, at most `seconds`.
    void runWhile(AIState current, float seconds) {
        // Each step counts as 0.02 s, so a limit of 1 s is about 50 steps. Running out of time is
        // not reported, so a caller has to check the state afterwards.
        for (float t = 0.0f; t < seconds && narei.mind.currentState == current; t += 0.02f) tw.step(1);
    }
};

// -- pushing the player down --

enum class Pushed { SenpaiWithKey, SenpaiSweet, SenpaiHostile, Npc };

struct PushCase {
    std::string name;
    Pushed who;
    // The state she is in once the push is over. This field and returnsTo are not compared in the
    // NPC row.
    AIState next;
    AIState returnsTo;
};

// GoogleTest finds this by its name and argument type and uses it to show the parameter; otherwise
// it would print the raw bytes of the struct.
void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }

class DarozurControllerPushTest : public ::testing::TestWithParam<PushCase> {};

TEST_P(DarozurControllerPushTest, AfterThePushSheActsOnWhatShePushed) {
    const PushCase& c = GetParam();
    KnockWorld w;
    engine::GameObject& key = w.tw.create("DroppedKey");
    key.addComponent<KeyNameTag>().keyId = 7;
    engine::GameObject& keyInHand = w.tw.create("KeyInHand");
    // Switched off first, so that finding it active at the end shows that she took the key.
    keyInHand.setActive(false);
    w.her().keyObj = &keyInHand;
    AIRoomManager& rooms = w.tw.create("Rooms").addComponent<AIRoomManager>();
    AIRoom& cooking = w.tw.create("Cooking").addComponent<AIRoom>();
    cooking.roomName = "Cooking";
    rooms.rooms.push_back(&cooking);
    DoorAndKeyManager& keys = w.tw.create("Keys").addComponent<DoorAndKeyManager>();
    keys.roomManager = &rooms;
    // The errand for a new knife needs a way to the room called "Cooking": this instance leads to
    // the room manager, and that to its list of rooms. All of it is built in every row, so a row
    // that expects no helping room is not passing merely because there was none to find.
    DoorAndKeyManager::instance = &keys;

    mind_test::NPCBody zazive = w.npc("Zazive", NPCCharacter::Zazive, {0.0f, 0.0f, 2.0f}, 180.0f);
    if (c.who == Pushed::Npc) w.her().currentTarget = &zazive.tag;
    w.mood.nareiState = c.who == Pushed::SenpaiSweet ? NareiState::Rovedov : NareiState::Yangire;
    // Two values set her mood towards him. Rovedov gives the sweet row, Yangire for 30 s the
    // hostile one. In the key row she has only just turned, and the key decides what follows.
    w.mood.timeSinceTurnedYangire = c.who == Pushed::SenpaiHostile ? 30.0f : 0.0f;
    if (c.who == Pushed::SenpaiWithKey) w.you.controller.hasKeyInHand = true;

    w.her().PushPlayerDown(true);
    EXPECT_EQ(w.state(), AIState::PushPlayerDown);
    EXPECT_EQ(w.mood.numberOfTimePushedDown, 1);
    // The type is settled when the push starts, from whether he holds a key at that moment. The
    // dropped key is therefore handed over only after this check, and before the steps in which
    // the push ends.
    EXPECT_EQ(w.her().slowDownType, c.who == Pushed::SenpaiWithKey ? SlowDownType::StealKey : SlowDownType::Normal);
    if (c.who == Pushed::SenpaiWithKey) w.you.controller.lastDroppedKey = &key;  // his fall knocks it loose
    w.runWhile(AIState::PushPlayerDown, 1.0f);

    // What she does with an NPC belongs to her new-knife errand; here only that she goes for it.
    if (c.who != Pushed::Npc) {
        EXPECT_EQ(w.state(), c.next);
        EXPECT_EQ(w.narei.mind.stateBeforeDialogue, c.returnsTo);
    }
    EXPECT_FALSE(w.her().isInteracting);
    EXPECT_FLOAT_EQ(w.her().doorOpenCoolDown, 0.0f);
    // The id is copied from the key's own tag, hence 7. In the other rows it stays 0, so a push
    // without a key must not touch it.
    EXPECT_EQ(w.her().stolenKeyId, c.who == Pushed::SenpaiWithKey ? 7 : 0);
    if (c.who == Pushed::SenpaiWithKey) {
        EXPECT_EQ(w.her().stolenKey.get(), &key);
        EXPECT_FALSE(key.activeSelf());
        EXPECT_TRUE(keyInHand.activeSelf());
        EXPECT_EQ(w.you.controller.lastDroppedKey.get(), nullptr);
    }
    EXPECT_EQ(w.her().helpingRoom.get(), c.who == Pushed::Npc ? &cooking : nullptr) << "an NPC sends her for a new knife";
}

INSTANTIATE_TEST_SUITE_P(
    Targets, DarozurControllerPushTest,
    ::testing::Values(PushCase{"TheSenpaisDroppedKeyIsTaken", Pushed::SenpaiWithKey, AIState::YourKey, AIState::FindingSpot},
                      PushCase{"SweetSheTalksAndReturnsToHim", Pushed::SenpaiSweet, AIState::Dialogue, AIState::FoundYou},
                      PushCase{"HostileSheLaughsAndSearchesOn", Pushed::SenpaiHostile, AIState::Dialogue, AIState::FindingSpot},
                      PushCase{"AnNpcSendsHerForANewKnife", Pushed::Npc, AIState::Dialogue, AIState::FindingSpot}),
    [](const ::testing::TestParamInfo<PushCase>& info) { return info.param.name; });

TEST(DarozurControllerPushTest, AFallenTargetIsNotPushedAgain) {
    KnockWorld w;
    w.you.controller.fellDown = true;
    // The refusal has to come before anything is counted: neither her state nor the number of
    // pushes may change.
    w.her().PushPlayerDown(false);
    EXPECT_EQ(w.state(), AIState::Waiting);
    EXPECT_EQ(w.mood.numberOfTimePushedDown, 0);
}

// -- the drop kick --

TEST(DarozurControllerDropKickTest, OnHardTheKickNeverKnocksHerDown) {
    KnockWorld w;
    w.data.difficultyChosen = DifficultyChosen::Hard;
    w.her().DropKickPlayerDown(false);
    EXPECT_EQ(w.state(), AIState::DropKick);
    EXPECT_EQ(w.mood.numberOfTimePushedDown, 1);
    // After 1 s she must still be in the kick, which lasts 1.8 s here. The wait that follows
    // reaches to 2.5 s in total, so it covers the end with room to spare.
    w.tw.stepSeconds(1.0f);
    EXPECT_EQ(w.state(), AIState::DropKick) << "1.8 s on Hard";
    w.runWhile(AIState::DropKick, 1.5f);
    EXPECT_EQ(w.state(), AIState::Dialogue);
    EXPECT_EQ(w.narei.mind.stateBeforeDialogue, AIState::FindingSpot);
    // The tolerance of 0.05 s leaves room for the timer having run down for a step or two after it
    // was set to 3 s.
    EXPECT_NEAR(w.her().timeBeforeNextAttack, 3.0f, 0.05f);
    EXPECT_FALSE(w.her().isInteracting);
    EXPECT_FLOAT_EQ(w.her().doorOpenCoolDown, 0.0f);
}

// -- the kick in the guts --

TEST(DarozurControllerGutKickTest, MercyTokensNeverGoBelowZero) {
    KnockWorld w;
    w.mood.mercyTokens = 1;
    w.her().KickPlayerInGuts(true);
    EXPECT_EQ(w.mood.mercyTokens, 0);
    EXPECT_EQ(w.state(), AIState::KickOnTheGuts);
    // The second kick starts with no token left: the first took the count from 1 to 0, and this
    // one must leave it at 0 and not at -1.
    w.her().KickPlayerInGuts(true);
    EXPECT_EQ(w.mood.mercyTokens, 0);
}

struct GutKickMercyCase {
    std::string name;
    int tokens;
    bool backToTalk;
};

void PrintTo(const GutKickMercyCase& c, std::ostream* os) { *os << c.name; }

class DarozurControllerGutKickMercyTest : public ::testing::TestWithParam<GutKickMercyCase> {};

// What counts is the number left after the kick has taken its token. Two become one, so she goes
// back to talk. One becomes none and none stays none, so in both of those rows she does not.
TEST_P(DarozurControllerGutKickMercyTest, WhenTheKickEndsOnlyRemainingMercyReturnsHerToTalk) {
    KnockWorld w;
    w.mood.mercyTokens = GetParam().tokens;
    w.her().KickPlayerInGuts(true);
    // The camera rig's kick holds him in a paired action; its end lets him go.
    w.you.tag.InAction(true);
    w.physicsStep();
    EXPECT_FALSE(w.you.tag.InAction());
    // Comparing two truth values checks both directions at once: a talk that should not happen
    // fails just like one that does not come.
    EXPECT_EQ(w.state() == AIState::Dialogue, GetParam().backToTalk);
    if (GetParam().backToTalk) {
        EXPECT_EQ(w.narei.mind.stateBeforeDialogue, AIState::FoundYou);
    }
    EXPECT_FALSE(w.her().animationStarted);
}

INSTANTIATE_TEST_SUITE_P(Tokens, DarozurControllerGutKickMercyTest,
                         ::testing::Values(GutKickMercyCase{"OneLeftAfterTheKick", 2, true},
                                           GutKickMercyCase{"TheLastOneSpent", 1, false},
                                           GutKickMercyCase{"NoneToSpend", 0, false}),
                         [](const ::testing::TestParamInfo<GutKickMercyCase>& info) { return info.param.name; });

TEST(DarozurControllerGutKickTest, AKickFromBehindOnlyFreezesThePlayerAndAimsAtHisCloserBackSpot) {
    KnockWorld w;
    engine::GameObject& rigObject = w.tw.create("CameraRig");
    CameraMotionController& rig = rigObject.addComponent<CameraMotionController>();
    w.you.controller.cameraMotionController = &rig;
    engine::GameObject& back = w.tw.create("BackSpotCloser");
    back.transform().setPosition({0.0f, 0.0f, 10.8f});
    w.you.controller.backSpotCloser = &back;
    // He faces away from her (yaw 0, she is behind him at the origin).
    ControllerWorld::place(w.you.root, {0.0f, 0.0f, 10.0f}, 0.0f);
    const float yawBefore = w.you.root.transform().eulerAngles().y;
    w.her().KickPlayerInGuts(false);
    EXPECT_FALSE(rig.forceFrontKick);
    EXPECT_NEAR(w.you.root.transform().eulerAngles().y, yawBefore, 0.01f) << "he is not turned to face her";
    // The spot is 0.8 m from him, so a destination within 0.5 m of it can't be his own position.
    // At 0.8 m it also lies inside the 3 m limit, which is why prevState still holds Waiting
    // below.
    EXPECT_LT(engine::Vector3::distance(w.agent->destination(), back.transform().position()), 0.5f);
    EXPECT_EQ(w.narei.mind.prevState, AIState::Waiting) << "a reachable spot keeps the state to return to";
}

TEST(DarozurControllerGutKickTest, ASpotSheCannotSoonReachEndsWithTheKickWhereSheStandsAfterASecond) {
    KnockWorld w;
    engine::GameObject& front = w.tw.create("FrontSpot");
    front.transform().setPosition({0.0f, 0.0f, -15.0f});  // 25 m from him, seconds away
    w.you.controller.frontSpot = &front;
    w.her().KickPlayerInGuts(true);
    EXPECT_EQ(w.narei.mind.prevState, AIState::KickOnTheGuts) << "her spot lies more than 3 m from him";
    // Half a second is too early for the kick, and 1.5 s in total is past the limit of one second.
    w.tw.stepSeconds(0.5f);
    EXPECT_FALSE(w.her().animationStarted);
    w.tw.stepSeconds(1.0f);
    EXPECT_TRUE(w.her().animationStarted) << "after 1 s of walking she kicks from where she is";
    // She began 15 m from the spot, so more than 10 m left means that she stopped on the way and
    // was not moved onto it.
    EXPECT_GT(engine::Vector3::distance(w.her().transform().position(), front.transform().position()), 10.0f);
}

// -- the bunny hop --

TEST(DarozurControllerBunnyHopTest, AMissedHopGetsHerUpAndBackToTheChase) {
    KnockWorld w;
    engine::GameObject& seat = w.tw.create("SitOnPos");
    // This spot is more than 11 m from him at z = 10, so the hop ends well out of reach.
    seat.transform().setPosition({-6.0f, 0.0f, 0.0f});  // far from him: she lands short
    w.you.controller.playerSitOnPos = &seat.transform();
    w.her().JumpOnPlayerOnGround();
    EXPECT_EQ(w.state(), AIState::BunnyHop);
    EXPECT_TRUE(w.her().isBunnyHoped);
    w.runWhile(AIState::BunnyHop, 4.0f);
    EXPECT_EQ(w.state(), AIState::FoundYou);
    // The miss has to undo the whole hop: the flag is cleared, he has his control, the getting-up
    // timer is near its start again, and 5 s must pass before her next attack.
    EXPECT_FALSE(w.her().isBunnyHoped);
    EXPECT_TRUE(w.you.controller.controllable);
    EXPECT_LT(w.her().delayBetweenGettingUp, 0.5f);
    EXPECT_FLOAT_EQ(w.her().timeBeforeNextAttack, 5.0f);
}

TEST(DarozurControllerBunnyHopTest, AHopThatReachesHimLandsOnHimAndWaitsWhileHeIsDown) {
    KnockWorld w;
    engine::GameObject& seat = w.tw.create("SitOnPos");
    seat.transform().setPosition({0.0f, 0.0f, 9.7f});
    w.you.controller.playerSitOnPos = &seat.transform();
    w.her().JumpOnPlayerOnGround();
    // His losing control is the sign that she caught him, so the loop stops on that very step and
    // the distance is measured at the catch. The cap of 150 steps is 3 s.
    for (int i = 0; i < 150 && w.you.controller.controllable; ++i) w.tw.step(1);
    EXPECT_LT(w.her().GetDistanceBetweenPlayer(), 4.0f) << "caught within reach";
    // A few more steps show that the catch holds: he stays down without control, and she does not
    // leave the state as she does after a miss.
    w.tw.step(5);
    EXPECT_FALSE(w.you.controller.controllable);
    EXPECT_TRUE(w.you.controller.fellDown);
    EXPECT_EQ(w.state(), AIState::BunnyHop) << "she stays on him while he is down";
}

// -- the feint --

TEST(DarozurControllerFeintTest, TheFeintHoldsThePlayerBrieflyAndEndsInTalk) {
    KnockWorld w;
    w.mood.nareiState = NareiState::Rovedov;
    w.her().FakeAttack();
    EXPECT_EQ(w.state(), AIState::FakeAttack);
    EXPECT_EQ(w.her().attackTarget.get(), &w.you.root);
    // The feint's step is called by hand to follow its course: the first call starts the sequence
    // and holds him, the next one finds it running and must change nothing, and the one after the
    // sequence has let him go ends the attack.
    w.her().FakeAttackingPlayer();
    EXPECT_TRUE(w.her().isAttacking);
    EXPECT_TRUE(w.her().isSequenceRunning("fakeStabbing"));
    EXPECT_TRUE(w.you.tag.IsAttacked()) << "held without a quick-time event";
    w.her().FakeAttackingPlayer();  // her next step: the feint's own polling takes over from the stab-cycle poll
    EXPECT_TRUE(w.her().isAttacking);
    // By 1.3 s the sequence has released him by itself. Her own state is closed only by the step
    // that follows.
    w.tw.stepSeconds(1.3f);
    EXPECT_FALSE(w.you.tag.IsAttacked());
    w.her().FakeAttackingPlayer();
    EXPECT_FALSE(w.her().isAttacking);
    EXPECT_EQ(w.state(), AIState::Dialogue);
    EXPECT_EQ(w.narei.mind.stateBeforeDialogue, AIState::FindingSpot);
}

TEST(DarozurControllerFeintTest, OnlyHerSweetSelfFeints) {
    KnockWorld w;
    w.mood.nareiState = NareiState::Yangire;
    w.her().FakeAttack();
    // In the Yangire state the starter refuses, so she is still in the neutral state the world
    // gave her.
    EXPECT_EQ(w.state(), AIState::Waiting);
}

}  // namespace
