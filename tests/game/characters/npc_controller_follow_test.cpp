// The follower states: the catch-up speed, the close stop, the meat steal, the undead girl's wishes, the
// blind look-around timer, the gift offer and the ends of the pick-up walks.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/characters/npc_skin_manager.hpp"
#include "game/items/pickable_item.hpp"
#include "npc_rig_fixture.hpp"

namespace {

using npc_test::kStep;
using npc_test::NpcRig;

/// The rig with the player as an ally the follower can see: his "head" collider round his head point,
/// the NPC's own head as the origin of its sight, and the player's front 5 m ahead of the NPC's feet.
struct FollowRig : NpcRig {
    // The base rig is already built when this body runs, so npc() and w can be used here. No state
    // is started yet, which leaves a test free to change fields before it calls start().
    FollowRig() {
        NPCController& c = npc();
        c.headPos = &w.npc.head;
        c.playerChar = &w.you.controller;
        engine::GameObject& head = w.cw.tw.create("head");
        head.transform().setParent(&w.you.head, false);
        head.addComponent<engine::SphereCollider>().setRadius(0.15f);
        // The frame tests show that a target which is neither ally nor hostile gets added to the
        // hostile list. Naming the player as an ally keeps him out of that rule, so a follower
        // turns on him only when a case makes it happen.
        w.npc.tag.allies = {NPCCharacter::Player};
        // No looking around with the target near unless a case asks for it.
        c.lookingAroundCoolDown = 1000.0f;
    }

    /// The NPC `metres` ahead of the player on his line of sight, facing him.
    void standAt(float metres) { place({0.0f, 0.0f, metres}); }

    // Every field is written before start(), because start() runs a step of its own that already
    // reads them. Anything else that must hold from the first step, such as missing eyes or meat
    // in hand, has to be set before this call too.
    void startUndead(NPCAIState state, float hunger) {
        // A challenge that leaves her as built: on Easy and Normal she would start lying dead.
        w.data.challengeChosen = ChallengeChosen::Extreme;
        npc().undead = true;
        npc().hungerLevel = hunger;
        w.npc.tag.npcCharacter = NPCCharacter::ZombieNarei;
        start(state);
    }
};

// -- the catch-up speed -----------------------------------------------------------------------------

struct FollowSpeedCase {
    std::string name;
    bool undead;
    // The agent speed expected while hurrying. It differs from the patrol speed of 1.5 that the
    // test sets, so the two gaits can't be confused.
    float fast;
};

class FollowSpeedTest : public ::testing::TestWithParam<FollowSpeedCase> {};

// The speed depends on the path as well as on the distance. The distances run 12, 6, 2.5 and 6 m:
// the first 6 m is still fast because 12 m started the hurry, while the second is at patrol speed
// because 2.5 m ended it. Reordering the calls changes what each one must return.
TEST_P(FollowSpeedTest, FromBeyondTenMetresItHurriesUntilNearerThanThree) {
    const FollowSpeedCase& c = GetParam();
    FollowRig r;
    r.npc().undead = c.undead;
    r.npc().patrolSpeed = 1.5f;
    r.start(NPCAIState::FollowPlayer);
    r.w.you.root.transform().setRotation(engine::Quaternion::euler(0.0f, 180.0f, 0.0f));  // he looks away
    // One placement and exactly one step, so the speed returned is the one chosen for this
    // distance with isSpeedingFollow as the call before left it.
    const auto speedAt = [&](float metres) {
        r.standAt(metres);
        r.step();
        return r.agent->speed();
    };
    EXPECT_FLOAT_EQ(speedAt(12.0f), c.fast);
    EXPECT_TRUE(r.npc().isSpeedingFollow);
    EXPECT_FLOAT_EQ(speedAt(6.0f), c.fast) << "once started it keeps hurrying between 3 and 10 m";
    // Only the effect of this call counts: coming nearer than 3 m clears the hurry flag, so the
    // returned speed is dropped.
    speedAt(2.5f);
    EXPECT_FALSE(r.npc().isSpeedingFollow);
    EXPECT_FLOAT_EQ(speedAt(6.0f), 1.5f);
    EXPECT_EQ(r.brain().currentState, NPCAIState::FollowPlayer);
}

INSTANTIATE_TEST_SUITE_P(Cases, FollowSpeedTest,
                         ::testing::Values(FollowSpeedCase{"Living", false, 6.0f}, FollowSpeedCase{"Undead", true, 4.0f}),
                         [](const ::testing::TestParamInfo<FollowSpeedCase>& info) { return info.param.name; });

// The same rig is checked at 2 m and then at 4 m. Since the look-around does start at 4 m, the
// weapon and the cooldown are known to allow it, and only the nearness held it back before.
TEST(FollowPlayerTest, TwoMetresOrNearerGivesNoNewDestinationAndNoLookingAround) {
    FollowRig r;
    r.npc().weaponType = NPCController::WeaponType::Gun;
    // Replaces the fixture's 1000 seconds, which would otherwise keep the look-around from
    // starting at either distance.
    r.npc().lookingAroundCoolDown = 0.0f;
    r.start(NPCAIState::FollowPlayer);
    r.w.you.root.transform().setRotation(engine::Quaternion::euler(0.0f, 180.0f, 0.0f));
    r.standAt(2.0f);
    // A marker far from both the player and the NPC. If the step chose a destination of its own,
    // this value would be overwritten and the next check would show it.
    r.agent->setDestination({10.0f, 0.0f, 10.0f});
    r.step();
    EXPECT_EQ(r.agent->destination(), engine::Vector3(10.0f, 0.0f, 10.0f));
    EXPECT_FALSE(r.npc().isSequenceRunning("lookingAroundWithGun"));
    r.standAt(4.0f);
    r.step();
    EXPECT_TRUE(r.npc().isSequenceRunning("lookingAroundWithGun")) << "a guard near its charge looks around";
}

TEST(FollowPlayerTest, AStarvingUndeadFollowerTurnsOnHerTarget) {
    FollowRig r;
    // Hunger 170 lies above 160, the highest value that still counts as severe in the hunger cases
    // of the frame tests, so she is at the extreme level from the first step.
    r.startUndead(NPCAIState::FollowPlayer, 170.0f);
    r.standAt(6.0f);
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::FoundPlayer);
    EXPECT_FLOAT_EQ(r.npc().lastHostilePositionLookerTimer, 10.0f);
}

// -- meat in the player's hand -----------------------------------------------------------------------

struct FollowMeatCase {
    std::string name;
    float hunger;
    // Whether she asks for the meat. Hunger up to 30 counts as none, so 10 must leave her calm and
    // 40 must not.
    bool steals;
};

class FollowMeatTest : public ::testing::TestWithParam<FollowMeatCase> {};

// The timer is followed through its whole life: it fills while the meat is held at 3 m, drops to
// zero when she asks, fills again, and then drains once the player is too far off.
TEST_P(FollowMeatTest, MeatHeldCloseForTwoSecondsIsTakenOnlyAboveNoHunger) {
    const FollowMeatCase& c = GetParam();
    FollowRig r;
    r.startUndead(NPCAIState::FollowPlayer, c.hunger);
    r.w.you.controller.hasMeatInHand = true;
    r.w.you.root.transform().setRotation(engine::Quaternion::euler(0.0f, 180.0f, 0.0f));
    r.standAt(3.0f);
    bool asked = false;
    // With 64 steps to the second this allows 160 steps, half a second more than the two seconds
    // needed. The loop stops at the very step the line is spoken, so the timer can be read before
    // it has grown again.
    for (int i = 0; i < static_cast<int>(2.5f / kStep) && !asked; ++i) {
        r.step();
        asked = r.saying() == "friendly 24";
    }
    EXPECT_EQ(asked, c.steals);
    if (!c.steals) {
        // Without hunger the timer must still be at zero after the full 2.5 seconds, so it never
        // gathers time towards a later theft.
        EXPECT_FLOAT_EQ(r.npc().holdingMeatInFrontOfHungryNPC, 0.0f);
        return;
    }
    // The count starts again, and shrinks while he keeps the meat 4 m or more away.
    EXPECT_FLOAT_EQ(r.npc().holdingMeatInFrontOfHungryNPC, 0.0f);
    // 64 steps add one second, taking the timer from 0 to about 1. The 32 steps at 4.5 m below
    // then take half a second away, leaving about 0.5. The tolerance of two steps is about 0.03
    // seconds.
    r.steps(64);
    const float counted = r.npc().holdingMeatInFrontOfHungryNPC;
    EXPECT_NEAR(counted, 1.0f, 2.0f * kStep);
    r.standAt(4.5f);
    r.steps(32);
    EXPECT_NEAR(r.npc().holdingMeatInFrontOfHungryNPC, counted - 0.5f, 2.0f * kStep);
}

INSTANTIATE_TEST_SUITE_P(Cases, FollowMeatTest,
                         ::testing::Values(FollowMeatCase{"NoHunger", 10.0f, false}, FollowMeatCase{"MildHunger", 40.0f, true}),
                         [](const ::testing::TestParamInfo<FollowMeatCase>& info) { return info.param.name; });

// -- the undead girl's wishes -------------------------------------------------------------------------

struct FollowWishCase {
    std::string name;
    float hunger;
    bool meat;
    float headPatCooldown;
    float handHoldCooldown;
    bool armOff;
    float voiceWait;  // what the wish leaves: 6 a pose, 2 a head pat, 20 the blind pose, 10 holding hands
};

class FollowWishTest : public ::testing::TestWithParam<FollowWishCase> {};

// A wish is recognised by the voice wait it leaves behind, so one step is enough and no animation
// has to be examined.
TEST_P(FollowWishTest, TheSeenPlayerNearHerGetsTheWishOfHerHunger) {
    const FollowWishCase& c = GetParam();
    FollowRig r;
    // The cooldowns and the missing arm go in before startUndead, so the step that start() runs
    // already sees them.
    r.npc().coolDownHeadPat = c.headPatCooldown;
    r.npc().coolDownHandHold = c.handHoldCooldown;
    r.npc().hasNoArm = c.armOff;
    r.startUndead(NPCAIState::FollowPlayer, c.hunger);
    r.w.you.controller.hasMeatInHand = c.meat;
    // Unlike in the speed tests the player isn't turned round, so he faces her here.
    r.standAt(4.0f);
    // Cleared after the start, because a wait left by the start's own step could keep her silent.
    // The value read after the next step is then the one that step set.
    r.face->timeBeforeCanSayVoiceAgain = 0.0f;
    r.step();
    EXPECT_FLOAT_EQ(r.face->timeBeforeCanSayVoiceAgain, c.voiceWait);
}

// At 110, meat in his hand wins over the head pat, and a pat still cooling down falls back to the
// pose. At 40 she wants to hold hands, but either a missing arm or a running hand cooldown turns
// that into the blind pose. At 10 the meat alone is enough for a pose.
INSTANTIATE_TEST_SUITE_P(
    Cases, FollowWishTest,
    ::testing::Values(FollowWishCase{"SevereWithMeatPoses", 110.0f, true, 0.0f, 0.0f, false, 6.0f},
                      FollowWishCase{"SevereAsksForAHeadPat", 110.0f, false, 0.0f, 0.0f, false, 2.0f},
                      FollowWishCase{"SevereWithPatCooldownPoses", 110.0f, false, 5.0f, 0.0f, false, 6.0f},
                      FollowWishCase{"MildAsksToHoldHands", 40.0f, false, 0.0f, 0.0f, false, 10.0f},
                      FollowWishCase{"MildWithoutHerArm", 40.0f, false, 0.0f, 0.0f, true, 20.0f},
                      FollowWishCase{"MildWithHandCooldown", 40.0f, false, 0.0f, 5.0f, false, 20.0f},
                      FollowWishCase{"NoHungerWithMeatPoses", 10.0f, true, 0.0f, 0.0f, false, 6.0f}),
    [](const ::testing::TestParamInfo<FollowWishCase>& info) { return info.param.name; });

// -- groping about blind ------------------------------------------------------------------------------

struct BlindTimerCase {
    std::string name;
    bool playerAhead;
    bool looksAround;
};

class BlindTimerTest : public ::testing::TestWithParam<BlindTimerCase> {};

// The player stands at 1.8 m in both cases and only his body collider differs. What holds the
// timer is therefore something she can touch in front of her, not the player's position.
TEST_P(BlindTimerTest, APlayerTwoMetresAheadKeepsHerGropingOn) {
    const BlindTimerCase& c = GetParam();
    FollowRig r;
    r.npc().hasNoEyes = true;
    r.npc().timeBeforeNPCStartsToQuestion = 5.0f;
    r.startUndead(NPCAIState::BlindNPC, 40.0f);
    // Set after the start, so that nothing the start's own step does to the voice wait can undo
    // it.
    r.face->timeBeforeCanSayVoiceAgain = 1000.0f;  // no hunger talk in between
    if (c.playerAhead) {
        engine::BoxCollider& body = r.w.you.root.addComponent<engine::BoxCollider>();
        // Two metres tall and centred one metre up, so the box reaches from the floor to 2 m.
        body.setSize({0.6f, 2.0f, 0.6f});
        body.setCenter({0.0f, 1.0f, 0.0f});
    }
    r.standAt(1.8f);
    // Six seconds are 384 steps, one second more than the timer of 5 needs to run out when nothing
    // holds it.
    r.steps(static_cast<int>(6.0f / kStep));
    EXPECT_EQ(r.npc().timeBeforeNPCStartsToQuestion <= 0.0f, c.looksAround);
    if (c.playerAhead) {
        // The timer must stand at its full 5 seconds, which is stricter than merely staying above
        // zero: time groped with someone ahead doesn't count at all.
        EXPECT_FLOAT_EQ(r.npc().timeBeforeNPCStartsToQuestion, 5.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BlindTimerTest,
                         ::testing::Values(BlindTimerCase{"PlayerAhead", true, false}, BlindTimerCase{"NobodyAhead", false, true}),
                         [](const ::testing::TestParamInfo<BlindTimerCase>& info) { return info.param.name; });

struct BlindContactCase {
    std::string name;
    bool antagonist;  // else another NPC
    bool bites;
};

class BlindContactTest : public ::testing::TestWithParam<BlindContactCase> {};

// Both cases use the same spot, the same collider and the same extreme hunger, so the different
// outcome comes only from who is touched.
TEST_P(BlindContactTest, AStarvingBlindGirlBitesATouchedNPCButNotHer) {
    const BlindContactCase& c = GetParam();
    FollowRig r;
    r.npc().hasNoEyes = true;
    r.npc().timeBeforeNPCStartsToQuestion = 5.0f;
    r.startUndead(NPCAIState::BlindNPC, 170.0f);
    // Touched only once she is in the state: the start's own step searches, where a blind touch bites too.
    engine::GameObject& touched = c.antagonist ? r.w.cw.her({1.0f, 0.0f, 6.0f}).root
                                               : r.w.cw.npc("Duz", NPCCharacter::Duz, {1.0f, 0.0f, 6.0f}).root;
    engine::BoxCollider& body = touched.addComponent<engine::BoxCollider>();
    body.setSize({0.6f, 2.0f, 0.6f});
    body.setCenter({0.0f, 1.0f, 0.0f});
    r.face->timeBeforeCanSayVoiceAgain = 1000.0f;
    // She stands at (0, 0, 6) and the touched body at (1, 0, 6). With a half width of 0.3 m, the
    // box begins 0.7 m to her side.
    r.standAt(6.0f);
    r.step();
    EXPECT_EQ(r.npc().isSequenceRunning("playZombieNPCBitingPhase"), c.bites);
    // Starting the bite isn't enough: the touched body must also have become her target. For the
    // antagonist neither may happen.
    EXPECT_EQ(r.npc().currentTarget.get() == touched.getComponent<NPCDetectionTag>(), c.bites);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlindContactTest,
                         ::testing::Values(BlindContactCase{"AnotherNPC", false, true},
                                           BlindContactCase{"TheAntagonist", true, false}),
                         [](const ::testing::TestParamInfo<BlindContactCase>& info) { return info.param.name; });

// -- the gift -------------------------------------------------------------------------------------

struct OfferGiftCase {
    std::string name;
    float hunger;
    bool taken;
    float seconds;
    bool offering;  // still in OfferGift after `seconds`
};

class OfferGiftTest : public ::testing::TestWithParam<OfferGiftCase> {};

// The loop leaves as soon as the state changes, so the early endings are checked at the step they
// happen and not after whatever she does next.
TEST_P(OfferGiftTest, OfferedMeatIsTakenEatenOrDroppedAfterTenSeconds) {
    const OfferGiftCase& c = GetParam();
    FollowRig r;
    engine::GameObject& meat = r.w.cw.tw.create("Meat");
    r.npc().meatObj = &meat;
    r.npc().hasMeatInHand = true;
    r.npc().offerType = OfferGiftType::Meat;
    r.startUndead(NPCAIState::OfferGift, c.hunger);
    r.standAt(6.0f);
    // Switching the object off plays the part of the player taking it. It is done after the start,
    // so she enters the offer with the meat still active.
    if (c.taken) meat.setActive(false);
    for (int i = 0; i < static_cast<int>(c.seconds / kStep) && r.brain().currentState == NPCAIState::OfferGift; ++i)
        r.step();
    EXPECT_EQ(r.brain().currentState == NPCAIState::OfferGift, c.offering);
    if (c.taken) {
        EXPECT_EQ(r.brain().currentState, NPCAIState::FoundPlayer);
        EXPECT_FALSE(r.npc().hasMeatInHand);
        EXPECT_EQ(r.npc().meatObj.get(), nullptr);
    } else if (c.hunger > 30.0f) {
        EXPECT_EQ(r.npc().meatObj.get(), &meat) << "she eats it herself";
    } else {
        // At 9 seconds she is still offering and holds the meat; at 11 the offer is over and the
        // reference is empty. Each case keeps one second away from the limit of ten.
        EXPECT_EQ(r.npc().meatObj.get() == nullptr, !c.offering) << "dropped only once her patience is gone";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OfferGiftTest,
                         ::testing::Values(OfferGiftCase{"TakenByThePlayer", 10.0f, true, 1.0f, false},
                                           OfferGiftCase{"EatenAtMildHunger", 40.0f, false, 1.0f, false},
                                           OfferGiftCase{"HeldOutForNineSeconds", 10.0f, false, 9.0f, true},
                                           OfferGiftCase{"DroppedAfterTenSeconds", 10.0f, false, 11.0f, false}),
                         [](const ::testing::TestParamInfo<OfferGiftCase>& info) { return info.param.name; });

// -- the ends of the pick-up walks ------------------------------------------------------------------

struct HeadPickUpCase {
    std::string name;
    bool headStillOff;
    NPCAIState after;
};

class PickUpHeadTest : public ::testing::TestWithParam<HeadPickUpCase> {};

// The first step begins the clip and the loop counts the steps after it. Where she goes next is
// decided by headsOff when the clip ends, not when it starts.
TEST_P(PickUpHeadTest, TheClipEndsInFollowingWhenThePlayerTookTheHead) {
    const HeadPickUpCase& c = GetParam();
    FollowRig r;
    NPCSkinManager& skin = r.w.npc.root.addComponent<NPCSkinManager>();
    // Half a metre beyond the 5 m at which she is placed, near enough that the first step already
    // starts the interaction.
    engine::Transform& rest = r.w.cw.point("HeadRest", r.w.cw.tw.create("Ground"), {0.0f, 0.0f, 5.5f});
    skin.npcSpeperatedHeadOrigin = &rest;
    r.npc().skinManager = &skin;
    r.npc().headsOff = true;
    r.startUndead(NPCAIState::GoPickUpOwnHead, 10.0f);
    r.standAt(5.0f);
    r.step();
    EXPECT_TRUE(r.npc().isInteracting);
    EXPECT_TRUE(r.npc().dontLookForced);
    // Changed while the clip is running. False means the head is back on her and leads to
    // searching; true means it is still off and leads to following the player.
    r.npc().headsOff = c.headStillOff;
    int steps = 0;
    // The cap of 1000 steps is over 15 seconds, well past the clip of 6, so a clip that never
    // ended would fail the checks below instead of hanging the test.
    while (r.brain().currentState == NPCAIState::GoPickUpOwnHead && steps < 1000) {
        r.step();
        ++steps;
    }
    EXPECT_EQ(r.brain().currentState, c.after);
    EXPECT_NEAR(steps * kStep, 6.0f, 2.0f * kStep);
    EXPECT_FALSE(r.npc().dontLookForced);
}

INSTANTIATE_TEST_SUITE_P(Cases, PickUpHeadTest,
                         ::testing::Values(HeadPickUpCase{"PutOnByHer", false, NPCAIState::Searching},
                                           HeadPickUpCase{"TakenByThePlayer", true, NPCAIState::FollowPlayer}),
                         [](const ::testing::TestParamInfo<HeadPickUpCase>& info) { return info.param.name; });

// The first half reaches the item and waits out the two-second clip, about 128 steps. The second
// half reuses the rig for an item that is gone before she touches it.
TEST(PickUpItemTest, AnItemSomeoneTookEndsTheWalkAndOneReachedEndsAfterTheClip) {
    FollowRig r;
    engine::GameObject& lying = r.w.cw.tw.create("Eye");
    lying.transform().setPosition({0.0f, 0.0f, 5.5f});
    PickableItem& item = lying.addComponent<PickableItem>();
    r.npc().currentTargetPickableItem = &item;
    r.startUndead(NPCAIState::PickingUpItemFromGround, 10.0f);
    r.standAt(5.0f);
    r.step();
    EXPECT_TRUE(r.npc().isInteracting);
    int steps = 0;
    while (r.brain().currentState == NPCAIState::PickingUpItemFromGround && steps < 1000) {
        r.step();
        ++steps;
    }
    EXPECT_EQ(r.brain().currentState, NPCAIState::Searching);
    EXPECT_NEAR(steps * kStep, 2.0f, 2.0f * kStep);

    // The state is written back by hand, so isInteracting has to be cleared as well; otherwise the
    // step would start from a clip already in progress instead of from the walk.
    r.npc().isInteracting = false;
    r.brain().currentState = NPCAIState::PickingUpItemFromGround;
    // An inactive item counts as taken by someone. One step must end the walk, and without
    // starting an interaction.
    lying.setActive(false);
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::Searching);
    EXPECT_FALSE(r.npc().isInteracting);
}

}  // namespace
