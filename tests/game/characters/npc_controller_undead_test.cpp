// The undead girl: lying dead and reviving, what her hunger levels do, her searches, held parts and blind
// contact in the step, her body parts, the care wishes and the line she chooses.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/animation/look_at_ik.hpp"
#include "engine/core/json.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/characters/npc_skin_manager.hpp"
#include "game/items/meat_part.hpp"
#include "game/items/pickable_item.hpp"
#include "game/items/skeleton_body.hpp"
#include "game/levels/items_manager.hpp"
#include "game/player/heart_speed_controller.hpp"
#include "game/presentation/blood_on_floor.hpp"
#include "game/presentation/blood_trail.hpp"
#include "npc_rig_fixture.hpp"

namespace {

using npc_test::kStep;
using npc_test::NpcRig;
using Hunger = NPCController::HungerLevel;

// Only parameters and idle states, with no transitions, so the tests read what was set or fired
// and not what is playing. The layer named Upper has index 1 and starts at full weight, which lets
// a test see it drop to 0.
constexpr const char* kUndeadAnimator = R"({
  "kind": "AnimatorController", "name": "UndeadTest",
  "parameters": [{"name": "NPCHunger", "type": "Bool"}, {"name": "NPCWantHeadPat", "type": "Bool"},
                 {"name": "NPCHoldHand", "type": "Bool"}, {"name": "OfferGift", "type": "Bool"},
                 {"name": "Scared", "type": "Bool"}, {"name": "DontHurt", "type": "Bool"},
                 {"name": "LookingToEscape", "type": "Bool"}, {"name": "NareiLookingForHerHeadLoop", "type": "Bool"},
                 {"name": "speed", "type": "Float"}, {"name": "turn", "type": "Float"},
                 {"name": "attacktype", "type": "Float"},
                 {"name": "NareiLayingDown", "type": "Trigger"}, {"name": "WakeUpFromDeath", "type": "Trigger"},
                 {"name": "NPCEating", "type": "Trigger"}, {"name": "InsertEyes", "type": "Trigger"},
                 {"name": "LickingBlood", "type": "Trigger"}, {"name": "Shocked", "type": "Trigger"}],
  "layers": [{"states": [{"name": "Idle", "length": 1.0, "loop": true}]},
             {"name": "Upper", "weight": 1.0, "states": [{"name": "Empty", "length": 1.0, "loop": true}]}]
})";

/// The rig as the undead girl: her handle names her, she hungers, has a beating heart and sees from her head.
struct UndeadRig : NpcRig {
    // Both pointers are borrowed from objects in the rig's world.
    HeartSpeedController* heart = nullptr;
    engine::LookAtIK* look = nullptr;

    // The constructor prepares her but runs no step, so a test can still change flags before her
    // own start reads them. The challenge decides how she begins: dead on Easy and Normal,
    // starving on Hard. Extreme is the default for the tests that set her state themselves.
    explicit UndeadRig(ChallengeChosen challenge = ChallengeChosen::Extreme) {
        w.data.challengeChosen = challenge;
        std::string error;
        animator->setController(engine::AnimatorController::fromJson(engine::Json::parse(kUndeadAnimator), error));
        EXPECT_TRUE(error.empty()) << error;
        w.npc.tag.npcCharacter = NPCCharacter::ZombieNarei;
        NPCController& her = npc();
        her.undead = true;
        her.headPos = &w.npc.head;
        // The heart sits on an object of its own, so it can be switched off without her. It begins
        // at 0, so a speed seen later was set by the code under test.
        heart = &w.cw.tw.create("Heart").addComponent<HeartSpeedController>();
        heart->heartSpeed = 0.0f;
        her.heartSpeedController = heart;
        look = &w.npc.root.addComponent<engine::LookAtIK>();
        her.lookAtIK = look;
    }

    /// A small solid thing at `at` that her sight ray can meet.
    engine::GameObject& solid(const std::string& name, const engine::Vector3& at) {
        // The object is returned by reference, and the tests add the component that makes it an
        // eye, a remain or a blood spot. The 0.3 m cube only gives it a body.
        engine::GameObject& g = w.cw.tw.create(name);
        g.transform().setPosition(at);
        g.addComponent<engine::BoxCollider>().setSize({0.3f, 0.3f, 0.3f});
        return g;
    }
};

// -- lying dead and the revivals ----------------------------------------------------------------------

class NPCUndeadStartTest : public ::testing::TestWithParam<ChallengeChosen> {};

TEST_P(NPCUndeadStartTest, LiesDeadWithoutAHeart) {
    UndeadRig r(GetParam());
    // One world step is enough to run her start, which lays her down. The heart's whole object
    // goes inactive, the agent is off and the upper layer loses its weight, so nothing of a living
    // pose is mixed in.
    r.w.cw.tw.step();
    const NPCController& her = r.npc();
    EXPECT_FALSE(her.isActive);
    EXPECT_TRUE(her.hasNoHeart);
    EXPECT_TRUE(her.isDead);
    EXPECT_FALSE(r.w.npc.tag.isActive);
    EXPECT_FALSE(r.agent->enabled());
    EXPECT_TRUE(r.fired("NareiLayingDown"));
    EXPECT_EQ(r.animator->getLayerWeight(1), 0.0f);
    EXPECT_FALSE(r.heart->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(r.look->weight, 0.4f);
}

INSTANTIATE_TEST_SUITE_P(Challenges, NPCUndeadStartTest, ::testing::Values(ChallengeChosen::Easy, ChallengeChosen::Normal),
                         [](const ::testing::TestParamInfo<ChallengeChosen>& info) {
                             // The challenge's name becomes the end of the test's name, so it has
                             // to differ between the cases and suit gtest's rules for names.
                             return std::string(engine::enumName(info.param));
                         });

TEST(NPCUndeadTest, OnHardHerFirstStepStarvesHerOutOfMelee) {
    UndeadRig r(ChallengeChosen::Hard);
    // Unlike on Easy and Normal she is active at once, with the fastest heart and no melee.
    r.w.cw.tw.step();
    const NPCController& her = r.npc();
    EXPECT_TRUE(her.isActive);
    EXPECT_EQ(her.currentHungerLevel, Hunger::ExtremeHunger);
    EXPECT_EQ(r.heart->heartSpeed, 180.0f);
    EXPECT_TRUE(her.cantDoCombat);
}

TEST(NPCUndeadTest, RevivesByHerselfOnTheHeartsBeats) {
    UndeadRig r;
    r.start(NPCAIState::GetsKilled);
    NPCController& her = r.npc();
    // As a killer leaves her: still, with no heart beat.
    her.isActive = false;
    // Activity, life, tag and agent are all set to the dead side by hand, because the end of the
    // test checks that the revival turns each of them back.
    her.isDead = true;
    r.heart->heartSpeed = 0.0f;
    r.w.npc.tag.isActive = false;
    r.agent->setEnabled(false);
    her.ReviveUndead();
    float elapsed = 0.0f;
    // Takes a time counted from the revival and steps only the difference, so the checks can be
    // written as absolute times. From 9.9 to 10.1 it advances 0.2 s.
    const auto stepTo = [&](float time) {
        r.w.cw.tw.stepSeconds(time - elapsed);
        elapsed = time;
    };
    struct Beat {
        float due;
        float heart;
    };
    // Each beat checked just before and just after it falls due.
    float before = 0.0f;
    // The heart must still have its former speed 0.1 s before a beat and the new one 0.1 s after
    // it. For the beat at 15 s that means 70 at 14.9 s and 90 at 15.1 s.
    for (const Beat& beat : {Beat{10.0f, 70.0f}, Beat{15.0f, 90.0f}, Beat{20.0f, 120.0f}, Beat{24.0f, 180.0f}}) {
        stepTo(beat.due - 0.1f);
        EXPECT_EQ(r.heart->heartSpeed, before) << "before the beat to " << beat.heart;
        stepTo(beat.due + 0.1f);
        EXPECT_EQ(r.heart->heartSpeed, beat.heart);
        before = beat.heart;
    }
    EXPECT_TRUE(r.fired("WakeUpFromDeath"));
    // She gets up 28 s after the call, four seconds after the last beat. The fast heart and the
    // wake-up trigger come first, and until then she is not active.
    stepTo(27.9f);
    EXPECT_FALSE(her.isActive);
    stepTo(28.1f);
    EXPECT_TRUE(her.isActive);
    EXPECT_FALSE(her.isDead);
    EXPECT_TRUE(r.w.npc.tag.isActive);
    EXPECT_TRUE(r.agent->enabled());
    EXPECT_EQ(r.brain().currentState, NPCAIState::Searching);
}

// -- hunger levels ------------------------------------------------------------------------------------

struct LevelCase {
    // One row for each level: the hunger before the step, then what the step must make of it. The
    // last two fields mark the level that leaves the hungry pose on and the one in which the
    // head-pat cooldown runs.
    const char* name;
    float start;
    Hunger level;
    float heart;
    bool cantDoCombat;
    bool hungerBoolStays;
    bool headPatCounts;
};

class NPCUndeadHungerLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(NPCUndeadHungerLevelTest, EachLevelSetsHeartCombatHungerLookAndHeadPat) {
    const LevelCase& c = GetParam();
    UndeadRig r(ChallengeChosen::Extreme);
    r.start(NPCAIState::Idle);
    NPCController& her = r.npc();
    her.currentTarget.reset();
    // A step adds kStep / 4, that is 1/256, which floats hold exactly. Starting at 30 - 1/256 thus
    // ends on 30 sharp and still counts as NoHunger, so each threshold belongs to the level below
    // it. Starting at 160 ends just above and is extreme.
    her.hungerLevel = c.start;
    // Set to the opposite of what is expected, so a step that leaves it untouched fails.
    her.cantDoCombat = !c.cantDoCombat;
    her.coolDownHeadPat = 1.0f;
    r.animator->setBool("NPCHunger", true);
    r.face->timeBeforeCanSayVoiceAgain = 3.0f;
    r.step();
    EXPECT_EQ(her.currentHungerLevel, c.level);
    EXPECT_EQ(r.heart->heartSpeed, c.heart);
    EXPECT_EQ(her.cantDoCombat, c.cantDoCombat);
    EXPECT_EQ(r.animator->getBool("NPCHunger"), c.hungerBoolStays);
    // Switching the hungry pose off also clears the wait before her next line; where the pose
    // stays, the 3 s stay too.
    EXPECT_EQ(r.face->timeBeforeCanSayVoiceAgain, c.hungerBoolStays ? 3.0f : 0.0f);
    // In the severe case one step is counted off, 1 - 1/64; at the other levels the cooldown
    // stands still.
    EXPECT_EQ(her.coolDownHeadPat, c.headPatCounts ? 1.0f - kStep : 1.0f);
}

// Extreme grows by a quarter step: each start lands exactly on its threshold.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, NPCUndeadHungerLevelTest,
    ::testing::Values(LevelCase{"Exactly30IsNone", 30.0f - kStep / 4.0f, Hunger::NoHunger, 70.0f, false, false, false},
                      LevelCase{"Exactly60IsMild", 60.0f - kStep / 4.0f, Hunger::MildHunger, 70.0f, false, false, false},
                      LevelCase{"Exactly100IsNormal", 100.0f - kStep / 4.0f, Hunger::NormalHunger, 90.0f, false, true, false},
                      LevelCase{"Exactly160IsSevere", 160.0f - kStep / 4.0f, Hunger::SevereHunger, 120.0f, false, false, true},
                      LevelCase{"Above160IsExtreme", 160.0f, Hunger::ExtremeHunger, 180.0f, true, false, false}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return info.param.name; });

TEST(NPCUndeadTest, ALevelChangeInCombatSaysAFriendlyLineOnce) {
    UndeadRig r;
    r.start(NPCAIState::CombatMode);
    NPCController& her = r.npc();
    her.currentTarget.reset();
    // One step takes 30 just over the threshold, so the level changes to mild on that step.
    her.hungerLevel = 30.0f;
    r.step();
    EXPECT_EQ(her.currentHungerLevel, Hunger::MildHunger);
    EXPECT_EQ(r.saying(), "friendly 11");
    r.silence();
    // The combat state is written again so that the second step begins like the first. The level
    // is now mild already, and with no change of level no line may follow.
    r.brain().currentState = NPCAIState::CombatMode;
    r.step();
    EXPECT_EQ(r.saying(), "") << "the same level again says nothing";
}

TEST(NPCUndeadTest, FixingHungerMayLeaveItBelowZero) {
    UndeadRig r;
    NPCController& her = r.npc();
    her.hungerLevel = 20.0f;
    // A call may leave her hunger as it is, so it is repeated until the value changes, at most 200
    // times. One success takes 60: 20 - 60 = -40, with no stop at zero.
    for (int i = 0; i < 200 && her.hungerLevel == 20.0f; ++i) her.AtemptFixHunger();
    EXPECT_EQ(her.hungerLevel, -40.0f);
}

// -- held parts and searches in the step ---------------------------------------------------------------

TEST(NPCUndeadTest, AnEyeInHandIsPutInBelowStarvingAndEatenWhenStarving) {
    UndeadRig r;
    r.start(NPCAIState::Searching);
    NPCController& her = r.npc();
    her.hasNoEyes = true;
    her.hasNoRightEye = true;
    her.hasEyeInHand = true;
    // 220 is far above 160, so she is starving and the eye counts as food.
    her.hungerLevel = 220.0f;
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::StandStillAction);
    EXPECT_EQ(her.currentStandStillAction, StandStillActionType::EatingMeat);
    // The state she came from is kept, so she can return to searching after the action.
    EXPECT_EQ(r.brain().stateBeforeAction, NPCAIState::Searching);
    EXPECT_TRUE(r.fired("NPCEating"));
    // The step only begins the action and fires its trigger; the effect on hunger and hand comes
    // with this separate call. A meal takes 60, from 220 to 160, and an eye that is eaten does not
    // give her sight.
    her.EatingMeatFromHand();
    EXPECT_EQ(her.hungerLevel, 160.0f);
    EXPECT_FALSE(her.hasEyeInHand);
    EXPECT_TRUE(her.hasNoEyes);

    // The same eye at hunger 50. The state is set back to Searching by hand, because the eating
    // action has not been run to its end.
    her.hasEyeInHand = true;
    her.hungerLevel = 50.0f;
    r.brain().currentState = NPCAIState::Searching;
    r.step();
    EXPECT_EQ(her.currentStandStillAction, StandStillActionType::InsertEyes);
    EXPECT_TRUE(r.fired("InsertEyes"));
    her.InsertEye();
    // One eye is enough to see again, so hasNoEyes goes off while the right eye is still missing.
    EXPECT_FALSE(her.hasNoEyes);
    EXPECT_TRUE(her.hasNoRightEye);
    EXPECT_FALSE(her.hasEyeInHand);
}

TEST(NPCUndeadTest, MeatInHandIsHeldOutWhenContentAndEatenWhenHungry) {
    UndeadRig r;
    r.start(NPCAIState::Searching);
    NPCController& her = r.npc();
    engine::GameObject& meat = r.w.cw.tw.create("Meat");
    meat.addComponent<engine::Rigidbody>();
    // The kind of the piece decides which of the two holding spots is used. Both lie at the same
    // place, so only the parent can show which one was chosen.
    meat.addComponent<MeatPart>().partType = MeatPartType::Foot;
    PickableItem& pickable = meat.addComponent<PickableItem>();
    engine::GameObject& inHand = r.w.cw.tw.create("MeatInHand2");
    her.meatInHand2 = &inHand;
    her.meatParent1 = &r.w.cw.point("MeatGift", r.w.npc.root, {0.0f, 1.1f, 0.4f});
    her.meatParent2 = &r.w.cw.point("MeatFootGift", r.w.npc.root, {0.0f, 1.1f, 0.4f});
    her.meatObj = &meat;
    her.hasMeatInHand = true;
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::OfferGift);
    EXPECT_EQ(her.offerType, OfferGiftType::Meat);
    EXPECT_TRUE(r.animator->getBool("OfferGift"));
    // The copy shown in her hand is switched off while the real piece is held out, or the meat
    // would be seen twice. The piece cannot be picked up as an ordinary item during the offer.
    EXPECT_FALSE(inHand.activeSelf());
    EXPECT_EQ(meat.transform().parent(), her.meatParent2.get()) << "a foot piece is held out at the second spot";
    EXPECT_FALSE(pickable.enabled());

    // Dropping frees the piece from her and makes it an item again, with a wait of 5 s before it
    // can be picked up. It also ends the offer, so she goes on to FoundPlayer.
    her.DropItemFromHand();
    EXPECT_EQ(meat.transform().parent(), nullptr);
    EXPECT_TRUE(pickable.enabled());
    EXPECT_EQ(pickable.timeBeforeCanBePickedUpAgain, 5.0f);
    EXPECT_EQ(r.brain().currentState, NPCAIState::FoundPlayer);
    // The first drop has emptied her hand. The state is set to something other than FoundPlayer,
    // so a second drop that still changed it would be noticed.
    r.brain().currentState = NPCAIState::Searching;
    her.DropItemFromHand();
    EXPECT_EQ(r.brain().currentState, NPCAIState::Searching) << "an empty hand drops nothing and stays";

    her.hasMeatInHand = true;
    // Hunger 50 is only mild, yet it is enough to eat the meat instead of offering it. Here 50 -
    // 60 stops at 0, unlike AtemptFixHunger, which may go below.
    her.hungerLevel = 50.0f;
    r.step();
    EXPECT_EQ(her.currentStandStillAction, StandStillActionType::EatingMeat);
    her.EatingMeatFromHand();
    EXPECT_FALSE(her.hasMeatInHand);
    EXPECT_EQ(her.hungerLevel, 0.0f);
}

TEST(NPCUndeadTest, SheGoesForARemainOfAMissingPartBeforeALooseItemSheMayTake) {
    UndeadRig r;
    r.start(NPCAIState::Searching);
    NPCController& her = r.npc();
    her.currentTarget.reset();
    ItemsManager& items = r.w.cw.tw.create("Items").addComponent<ItemsManager>();
    engine::GameObject& remainObject = r.solid("Remain", {0.5f, 0.1f, 3.0f});
    SkeletonBody& remain = remainObject.addComponent<SkeletonBody>();
    remain.skeletonRemainType = NPCController::SkeletonRemainTaking::Arm;
    // The point is a child of the remain, 0.4 m from its middle; she is sent there and not to the
    // remain itself.
    remain.positionToInteract = &r.w.cw.point("InteractPoint", remainObject, {0.0f, 0.0f, 0.4f});
    remain.anim = &remainObject.addComponent<engine::Animator>();
    items.skeletonRemains.emplace_back(&remain);
    PickableItem& eye = r.solid("Eye", {-0.5f, 0.1f, 3.0f}).addComponent<PickableItem>();
    eye.pickableType = PickableItemType::Eye;
    PickableItem& foot = r.solid("Foot", {0.0f, 0.1f, 2.5f}).addComponent<PickableItem>();
    foot.pickableType = PickableItemType::Foot;
    // The eye comes first in the list, so choosing the foot shows that items she has no use for
    // are passed over and that order alone does not decide.
    items.ItemsInVicinity = {&eye, &foot};

    // Whole, with both eyes: the arm remain and the eye are nothing to her, the foot is.
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::PickingUpItemFromGround);
    EXPECT_EQ(her.currentTargetPickableItem.get(), &foot);

    r.brain().currentState = NPCAIState::Searching;
    // Nothing else changes: the foot is still in the list and still allowed. The missing arm makes
    // the remain useful, and a useful remain goes before a loose item.
    her.hasNoArm = true;
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::InteractWithSkeletonRemains);
    EXPECT_EQ(her.currentInteractedSkeletonBody.get(), &remain);
    EXPECT_EQ(her.partBeingTaken, NPCController::SkeletonRemainTaking::Arm);

    // The taking is a shared action: one name for her, one for the skeleton's side, and the place
    // where she must stand. Her tag is marked as in action while it runs.
    her.GettingArmFromSkeleton();
    EXPECT_EQ(her.combineActionName, "TakingArmFromSkeleton");
    EXPECT_EQ(her.combinePlayerActionName, "SkeletonArmPulled");
    EXPECT_LT(engine::Vector3::distance(her.actionPosition, remain.positionToInteract->position()), 1e-4f);
    EXPECT_TRUE(r.w.npc.tag.InAction());
}

TEST(NPCUndeadTest, OfTheFirstThreeBloodSpotsTheLastInViewWinsAndTheOlderOnesGo) {
    UndeadRig r;
    r.start(NPCAIState::Searching);
    BloodTrail& trail = r.w.you.root.addComponent<BloodTrail>();
    r.w.you.tag.bloodTrail = &trail;
    // She stands at z 5 facing the player at the origin: the first spot is behind her.
    const std::vector<engine::Vector3> at{{0.0f, 0.1f, 8.0f}, {0.6f, 0.1f, 3.0f}, {-0.6f, 0.1f, 3.0f},
                                          {0.0f, 0.1f, 2.0f}, {0.0f, 0.1f, 1.0f}};
    // Handles and not plain pointers, so a spot that has been destroyed reads as null further
    // down.
    std::vector<engine::Ref<BloodOnFloor>> spots;
    for (std::size_t i = 0; i < at.size(); ++i) {
        BloodOnFloor& spot = r.solid("Blood" + std::to_string(i), at[i]).addComponent<BloodOnFloor>();
        spots.emplace_back(&spot);
        // The order of adding is the order of age. She looks at the first three only: 0 is behind
        // her, 1 and 2 are in view, so 2 wins. Spots 3 and 4 are nearer to the player but not
        // looked at yet.
        trail.AddBloodTrailToList(&spot);
    }
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::LickingBlood);
    EXPECT_EQ(r.npc().currentInteractedBloodOnFloor.get(), spots[2].get());
    // Spots 0 and 1 have left the list, so five become three and the chosen one is now first.
    ASSERT_EQ(trail.bloodsOnFloor.size(), 3u);
    EXPECT_EQ(trail.bloodsOnFloor[0].get(), spots[2].get());
    // The list is shortened at once, but the objects are checked only after one more step, when
    // their destruction has taken effect.
    r.w.cw.tw.step();
    EXPECT_EQ(spots[0].get(), nullptr);
    EXPECT_EQ(spots[1].get(), nullptr);
    EXPECT_NE(spots[3].get(), nullptr);
    EXPECT_NE(spots[4].get(), nullptr);
}

TEST(NPCUndeadTest, ABlindTouchShocksHerButHerSisterIsNeverBittenAsAnNPC) {
    UndeadRig r;
    r.start(NPCAIState::Searching);
    NPCController& her = r.npc();
    her.hasNoEyes = true;
    her.currentTarget.reset();
    // The antagonist stands half a metre in front of her, since she is at z 5. With a collider
    // there is something to touch, which is the only way to notice anyone without eyes.
    mind_test::HerBody antagonist = r.w.cw.her({0.0f, 0.0f, 4.5f});
    antagonist.root.addComponent<engine::CapsuleCollider>();
    // Starving is the state in which a touch could lead to a bite. She must go on searching and
    // must not make the antagonist her target.
    her.hungerLevel = 220.0f;
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::Searching);
    EXPECT_NE(her.currentTarget.get(), &antagonist.tag);

    // No longer hungry, the same touch is a shock: a dialogue begins, the one she touched becomes
    // her target, and FoundPlayer is what follows the dialogue.
    her.hungerLevel = 0.0f;
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::Dialogue);
    EXPECT_EQ(r.brain().stateBeforeDialogue, NPCAIState::FoundPlayer);
    EXPECT_EQ(her.currentTarget.get(), &antagonist.tag);
    EXPECT_TRUE(r.fired("Shocked"));
}

// -- body parts ---------------------------------------------------------------------------------------

TEST(NPCUndeadTest, ARemainGivesItsArmOnce) {
    // The rig is never started or stepped, so what is checked comes from the two direct calls.
    UndeadRig r;
    NPCController& her = r.npc();
    engine::GameObject& remainObject = r.solid("Remain", {2.0f, 0.0f, 0.0f});
    SkeletonBody& remain = remainObject.addComponent<SkeletonBody>();
    remain.skeletonRemainType = NPCController::SkeletonRemainTaking::Arm;
    remain.colliderToToggle = remainObject.getComponent<engine::BoxCollider>();
    engine::GameObject& piece = r.w.cw.tw.create("SkeletonArm");
    remain.skeletonPiece = &piece;
    engine::Transform& socket = r.w.cw.point("ArmSocket", r.w.npc.root, {0.3f, 1.2f, 0.0f});
    her.attachedArmParent = &socket;
    her.currentInteractedSkeletonBody = &remain;
    her.BreakArmFromSkeleton();
    EXPECT_TRUE(her.hasArmInHand);
    // The removed mark is what makes the remain give only once. Its collider is switched off as
    // well, and the piece hangs on her arm socket.
    EXPECT_TRUE(remain.isPartRemoved);
    EXPECT_FALSE(remainObject.getComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(piece.transform().parent(), &socket);

    // Her hand is emptied by hand, so a second arm would show; the call finds the part already
    // removed and gives nothing.
    her.hasArmInHand = false;
    her.BreakArmFromSkeleton();
    EXPECT_FALSE(her.hasArmInHand);
}

TEST(NPCUndeadTest, HerHeadFallsUnlessStarvingAndSheFetchesItBackByItsRestPoint) {
    UndeadRig r;
    r.start(NPCAIState::Searching);
    NPCController& her = r.npc();
    her.currentTarget.reset();
    NPCSkinManager& skins = r.w.npc.root.addComponent<NPCSkinManager>();
    her.skinManager = &skins;
    engine::GameObject& head = r.w.cw.tw.create("LooseHead");
    // The loose head is a separate object, hidden and kinematic under her root until it falls.
    // Falling must show it and free it from her.
    head.transform().setParent(&r.w.npc.root.transform(), false);
    head.transform().setLocalPosition({0.0f, 1.6f, 0.0f});
    head.addComponent<engine::Rigidbody>().setIsKinematic(true);
    head.setActive(false);
    skins.npcSeperateHead = &head;
    // The rest point lies 0.12 m below the head's centre. With the head at height 0.2 she walks to
    // height 0.08, which is the destination checked below.
    skins.npcSpeperatedHeadOrigin = &r.w.cw.point("HeadOrigin", head, {0.0f, -0.12f, 0.0f});
    skins.headAttachPos = {0.0f, -0.05f, 0.08f};
    skins.headAttachRot = {0.0f, 180.0f, 0.0f};
    her.headAttachPointOnHand = &r.w.cw.point("HeadInHand", r.w.npc.root, {-0.3f, 1.0f, 0.25f});

    // While she is starving the call does nothing and the head stays on.
    her.currentHungerLevel = Hunger::ExtremeHunger;
    her.HeadFall();
    EXPECT_FALSE(her.headsOff);

    her.currentHungerLevel = Hunger::NoHunger;
    her.HeadFall();
    EXPECT_TRUE(her.headsOff);
    EXPECT_TRUE(head.activeSelf());
    EXPECT_EQ(head.transform().parent(), nullptr);
    head.transform().setPosition({3.0f, 0.2f, 4.0f});
    // The state does not change in the call itself but a little later, so the world has to run for
    // 0.6 s before she is found standing still without a head.
    r.w.cw.tw.stepSeconds(0.6f);
    EXPECT_EQ(r.brain().currentState, NPCAIState::StandStillAction);
    EXPECT_EQ(her.currentStandStillAction, StandStillActionType::NoHead);
    EXPECT_TRUE(r.animator->getBool("NareiLookingForHerHeadLoop"));

    her.GoAndPickUpHead();
    EXPECT_EQ(r.brain().currentState, NPCAIState::GoPickUpOwnHead);
    EXPECT_LT(engine::Vector3::distance(r.agent->destination(), {3.0f, 0.08f, 4.0f}), 0.2f);

    // As long as the player holds the head, picking it up must be refused, or it would be taken
    // out of the player's hand. Clearing the flag is all that lets the same call succeed.
    r.w.you.controller.hasHeadInHand = true;
    her.PickUpHead();
    EXPECT_EQ(head.transform().parent(), nullptr) << "not while the player holds it";
    r.w.you.controller.hasHeadInHand = false;
    her.PickUpHead();
    EXPECT_EQ(head.transform().parent(), her.headAttachPointOnHand.get());
    // In her hand the head takes the offset stored in the skin manager, measured from the attach
    // point.
    EXPECT_LT(engine::Vector3::distance(head.transform().localPosition(), skins.headAttachPos), 1e-4f);

    // Putting it back hides the loose head and hangs it on the head bone named by her tag, so it
    // is in place for the next fall.
    her.PutHead();
    EXPECT_FALSE(her.headsOff);
    EXPECT_FALSE(head.activeSelf());
    EXPECT_EQ(head.transform().parent(), r.w.npc.tag.npcHead.get());
}

// -- care and lines -----------------------------------------------------------------------------------

struct CareCase {
    const char* name;
    // Pointers to members let one test body run both wishes: one method begins the wish, one is
    // the player's answer, and the field is the cooldown that both of them set.
    void (NPCController::*wish)();
    void (NPCController::*care)();
    float NPCController::*coolDown;
    StandStillActionType action;
    // The cooldown after a wish nobody answered, and the one after the care was given. For holding
    // hands the care brings the longer wait, 300 s against 60 s; for the head pat both are 120 s.
    float afterWish;
    float afterCare;
};

class NPCUndeadCareTest : public ::testing::TestWithParam<CareCase> {};

TEST_P(NPCUndeadCareTest, AWishRunsOutToItsCooldownAndTheCareSetsItsOwn) {
    const CareCase& c = GetParam();
    UndeadRig r;
    r.start(NPCAIState::Searching);
    NPCController& her = r.npc();
    // She is placed 2 m in front of the player and is only mildly hungry when the wish begins.
    r.place({0.0f, 0.0f, 2.0f});
    her.hungerLevel = 40.0f;
    (her.*c.wish)();
    EXPECT_EQ(r.brain().currentState, NPCAIState::StandStillAction);
    // The wish is left unanswered until it ends by itself, with a limit of 12 s at 64 steps each.
    // It must lead back to the state in which it began.
    for (int i = 0; i < 12 * 64 && r.brain().currentState == NPCAIState::StandStillAction; ++i) r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::Searching);
    // The hand-hold cooldown counts down every step, also over the wish's closing second.
    EXPECT_NEAR(her.*c.coolDown, c.afterWish, 1.0f);
    // The wish is still the last action begun: the player's care goes on to it.
    EXPECT_EQ(her.currentStandStillAction, c.action);
    (her.*c.care)();
    // Compared exactly, because the care has just set the value and no step has run since.
    EXPECT_EQ(her.*c.coolDown, c.afterCare);
    // She and the player use one name for the shared action, unlike the taking of an arm, where
    // the two names differ.
    EXPECT_EQ(her.combineActionName, her.combinePlayerActionName);
}

INSTANTIATE_TEST_SUITE_P(
    Wishes, NPCUndeadCareTest,
    ::testing::Values(CareCase{"HeadPat", &NPCController::WantHeadPat, &NPCController::HeadPatZombie,
                               &NPCController::coolDownHeadPat, StandStillActionType::WantHeadPat, 120.0f, 120.0f},
                      CareCase{"HoldHand", &NPCController::WantHoldHand, &NPCController::HoldingHandWithZombie,
                               &NPCController::coolDownHandHold, StandStillActionType::WantHoldHand, 60.0f, 300.0f}),
    [](const ::testing::TestParamInfo<CareCase>& info) { return info.param.name; });

struct VoiceCase {
    const char* name;
    Hunger level;
    bool playerHoldsMeat;
    bool noEyes;
    bool noArm;
    bool firstRevival;
    bool justAte;
    // The numbers of the lines that may be chosen. The choice can vary between runs, so the test
    // asks only whether the line belongs to the set.
    std::set<int> lines;
};

class NPCUndeadVoiceTest : public ::testing::TestWithParam<VoiceCase> {};

TEST_P(NPCUndeadVoiceTest, ChoosesALineThatFitsHerState) {
    const VoiceCase& c = GetParam();
    UndeadRig r;
    NPCController& her = r.npc();
    // She needs the player's controller to know whether there is meat in the player's hand. Level
    // and flags are written directly and no step runs, so nothing recalculates them before the
    // choice.
    her.playerChar = &r.w.you.controller;
    her.currentHungerLevel = c.level;
    r.w.you.controller.hasMeatInHand = c.playerHoldsMeat;
    her.hasNoEyes = c.noEyes;
    her.hasNoArm = c.noArm;
    her.firstTimeRevived = c.firstRevival;
    her.justAteMeat = c.justAte;
    const int line = her.VoicesThatCanSay();
    EXPECT_EQ(c.lines.count(line), 1u) << line;
    // The one-off lines are said once.
    EXPECT_FALSE(her.firstTimeRevived);
    // Says that if she had just eaten, the mark must be gone after the choice; for the cases
    // without a meal it holds by itself.
    EXPECT_TRUE(!her.justAteMeat || !c.justAte);
}

INSTANTIATE_TEST_SUITE_P(
    States, NPCUndeadVoiceTest,
    ::testing::Values(VoiceCase{"WholeAndContentSays28", Hunger::NoHunger, false, false, false, false, false, {28}},
                      VoiceCase{"FirstRevivalOnce", Hunger::NoHunger, false, false, false, true, false, {9}},
                      VoiceCase{"MissingArmAndEyes", Hunger::ExtremeHunger, false, true, true, false, false, {0, 2, 3}},
                      VoiceCase{"OfferedMeatWhenContent", Hunger::NoHunger, true, false, false, false, false, {28, 27}},
                      VoiceCase{"OfferedMeatWhenMild", Hunger::MildHunger, true, false, false, false, false, {24, 21}},
                      VoiceCase{"JustAteWhenNormal", Hunger::NormalHunger, false, false, false, false, true, {22, 23}},
                      VoiceCase{"SevereBlind", Hunger::SevereHunger, false, true, false, false, false, {15, 16, 17, 18}},
                      VoiceCase{"SevereSeeing", Hunger::SevereHunger, false, false, false, false, false,
                                {15, 16, 17, 18, 19}}),
    [](const ::testing::TestParamInfo<VoiceCase>& info) { return info.param.name; });

}  // namespace
