// The forest stalker at play: peeking while the player's back is turned, moving on when he walks off,
// backing out of a stalk from behind, holding a scare, and how long it bullies.
#include <gtest/gtest.h>

#include <string>

#include "npc_stalker_fixture.hpp"

namespace {

using engine::Vector3;
using npc_test::kStep;
using npc_test::StalkerRig;

/// The player at the origin faces +z; the stalker waits at a tree `behind` metres behind him.
struct PlayWorld : StalkerRig {
    ForestTree* cover = nullptr;

    void playAt(float behind) {
        cover = &tree("Cover", {0.0f, 0.0f, -behind});
        start(NPCAIState::PlayfullStalking);
        place({0.0f, 0.0f, -behind});
        brain().chosenTreePoint = cover;
    }

    void playerTurns(float yaw) { w.you.root.transform().setRotation(engine::Quaternion::euler(0.0f, yaw, 0.0f)); }
};

TEST(NPCStalkerPlayTest, ItPeeksAfterASecondAtTheTreeAndStopsTheStepThePlayerTurns) {
    PlayWorld p;
    p.playAt(5.0f);
    p.steps(64);  // the peek timer runs out on this step; the peek shows on the next
    EXPECT_TRUE(p.npc().treePeaking);
    EXPECT_FALSE(p.animator->getBool("TreeStalkPeak"));
    p.step();
    EXPECT_TRUE(p.animator->getBool("TreeStalkPeak"));
    p.playerTurns(180.0f);
    p.step();
    EXPECT_FALSE(p.animator->getBool("TreeStalkPeak"));
    EXPECT_FALSE(p.npc().treePeaking);
}

struct HopCase {
    std::string name;
    float behind;
    float groundDelay;
    NPCAIState after;  // the state on the first step after the 2 s pause
    float pause;       // movedCloserBefore after that step: a charge, like a failed search, waits 0.5 s
};

class NPCStalkerHopTest : public ::testing::TestWithParam<HopCase> {};

TEST_P(NPCStalkerHopTest, AfterThePauseAPlayerMoreThanSevenAwayMovesTheStalkerOn) {
    const HopCase& c = GetParam();
    PlayWorld p;
    p.playAt(c.behind);
    p.storeChain({p.cover});
    // The stored chain stands for one the forest would build; without tiles a rebuild would empty it.
    p.forest.debugingTreeTiles = true;
    p.npc().delayStalkingOnTheGround = c.groundDelay;
    p.npc().movedCloserBefore = 2.0f;
    p.step();  // arrives at the tree
    p.steps(static_cast<int>(2.0f / kStep));
    EXPECT_EQ(p.brain().currentState, NPCAIState::PlayfullStalking);
    EXPECT_EQ(p.npc().movedCloserBefore, 0.0f);
    p.npc().treePeaking = false;  // the wait was long enough for a peek; the player walking off ends it
    p.step();
    EXPECT_EQ(p.brain().currentState, c.after);
    EXPECT_EQ(p.npc().movedCloserBefore, c.pause);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NPCStalkerHopTest,
    ::testing::Values(HopCase{"GroundDelayOutAndAChainStoredCharges", 7.5f, 0.0f, NPCAIState::StandStillAction, 0.5f},
                      HopCase{"NoTreeInTheRingWaitsHalfASecond", 7.5f, 5.0f, NPCAIState::PlayfullStalking, 0.5f},
                      HopCase{"WithinSevenItStays", 6.5f, 0.0f, NPCAIState::PlayfullStalking, 0.0f}),
    [](const ::testing::TestParamInfo<HopCase>& info) { return info.param.name; });

// -- stalking from behind ----------------------------------------------------------------------------

struct BackWorld : StalkerRig {
    BackWorld() {
        start(NPCAIState::StalkingBack);
        place({0.0f, 0.0f, -10.0f});
        // Held where it is: the back-out rules are measured on a stalker that does not close in.
        npc().playerAgent = nullptr;
    }
};

TEST(NPCStalkingBackTest, AngerAboveFiftyAfterTwentyFiveSecondsBacksOut) {
    BackWorld b;
    b.steps(static_cast<int>(25.0f / kStep) + 1);  // anger reaches 50 and is not above it yet
    EXPECT_EQ(b.brain().currentState, NPCAIState::StalkingBack);
    EXPECT_TRUE(b.w.npc.tag.isStealth);
    b.step();
    EXPECT_EQ(b.brain().currentState, NPCAIState::StandStillAction);
    EXPECT_EQ(b.npc().currentStandStillAction, StandStillActionType::StalkingBackOut);
    EXPECT_EQ(b.npc().angerLevel, 10.0f);
    EXPECT_TRUE(b.npc().cantDoCombat);
    EXPECT_FALSE(b.w.npc.tag.isStealth);
}

TEST(NPCStalkingBackTest, ThePlayerTurningToItBacksOutOnThatStep) {
    BackWorld b;
    b.steps(64);
    b.w.you.root.transform().setRotation(engine::Quaternion::euler(0.0f, 180.0f, 0.0f));
    b.step();
    EXPECT_EQ(b.brain().currentState, NPCAIState::StandStillAction);
    EXPECT_EQ(b.npc().angerLevel, 10.0f);
}

// -- scares and bullying -----------------------------------------------------------------------------

TEST(NPCScarePlayerTest, APlayerFacingItFromWithinTwoHoldsTheScareForThreeQuartersOfASecond) {
    StalkerRig s;
    s.start(NPCAIState::ScarePlayer);
    s.place({0.0f, 0.0f, 1.5f});
    s.steps(static_cast<int>(0.75f / kStep));
    EXPECT_EQ(s.brain().currentState, NPCAIState::ScarePlayer);
    EXPECT_EQ(s.npc().timeBeforeScarePlayerExpires, 0.25f);
    s.step();
    EXPECT_NE(s.brain().currentState, NPCAIState::ScarePlayer);
}

struct BullyCase {
    std::string name;
    bool targetHasEyes;
    int holdingSteps;
};

class NPCBullyTest : public ::testing::TestWithParam<BullyCase> {};

TEST_P(NPCBullyTest, BullyingEndsAfterTenSecondsOrWhenTheTargetSeesAgain) {
    const BullyCase& c = GetParam();
    StalkerRig s;
    mind_test::NPCBody victim = s.w.cw.npc("Victim", NPCCharacter::Duz, {0.0f, 0.0f, 1.0f}, 180.0f);
    victim.controller.hasNoEyes = !c.targetHasEyes;
    s.start(NPCAIState::BullyNPC);
    s.npc().yangire = false;
    s.npc().currentTarget = &victim.tag;
    s.npc().timeBeforeNareiLoosePatience = 0.0f;
    s.steps(c.holdingSteps);
    EXPECT_EQ(s.brain().currentState, NPCAIState::BullyNPC);
    s.step();
    EXPECT_NE(s.brain().currentState, NPCAIState::BullyNPC);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCBullyTest,
                         ::testing::Values(BullyCase{"AnEyelessTargetForTenSeconds", false, 641},
                                           BullyCase{"ATargetWithEyesNotAtAll", true, 0}),
                         [](const ::testing::TestParamInfo<BullyCase>& info) { return info.param.name; });

}  // namespace
