// A forest character hiding behind a tree (how long it waits, whom it turns to) and the tree stalker's
// pounce timing by its distance behind the target.
#include <gtest/gtest.h>

#include <string>

#include "npc_stalker_fixture.hpp"

namespace {

using engine::Vector3;
using npc_test::kStep;
using npc_test::StalkerRig;

/// The hider stands at its tree 25 m up the z axis, turned along +x so that it sees nobody.
struct HideWorld : StalkerRig {
    // The base rig is built before this member, so its tree() can be called here; the rig keeps
    // the tree and this is only a reference.
    ForestTree& cover = tree("Cover", {0.0f, 0.0f, 25.0f});

    // The hider is put right on its chosen tree, so the first step already counts as arriving.
    // Position, turn and tree are written after the start, which therefore cannot replace them. A
    // yaw of 90 degrees turns it from +z to +x.
    void hide(NPCAIState state) {
        start(state);
        npc().yangire = false;
        place({0.0f, 0.0f, 25.0f});
        w.npc.root.transform().setRotation(engine::Quaternion::euler(0.0f, 90.0f, 0.0f));
        brain().chosenTreePoint = &cover;
    }
};

TEST(NPCTreeHideTest, WaitingExactlyThirtySecondsHoldsAndTheNextStepSearches) {
    HideWorld h;
    h.hide(NPCAIState::GoHideBehindTree);
    // 30 s are 1920 steps, so 1921 run below. At exactly 30 s the wait still holds, and it takes
    // one step more to go over.
    const int thirtySeconds = static_cast<int>(30.0f / kStep);
    h.steps(thirtySeconds + 1);  // the first step arrives, then 30 s are counted
    EXPECT_EQ(h.brain().currentState, NPCAIState::GoHideBehindTree);
    EXPECT_TRUE(h.npc().canNowStalkTreeAfterHide);
    h.step();
    EXPECT_EQ(h.brain().currentState, NPCAIState::Searching);
    EXPECT_FALSE(h.npc().canNowStalkTreeAfterHide);
}

struct HideTargetCase {
    std::string name;
    float playerDistance;     // along -z from the hider, so beside it and out of its view
    bool startsOnThePlayer;   // else on a starving girl, with the player unremembered
    NPCAIState state;
    bool endsOnThePlayer;
};

class NPCTreeHideTargetTest : public ::testing::TestWithParam<HideTargetCase> {};

TEST_P(NPCTreeHideTargetTest, ThePlayersDistanceDecidesTheTarget) {
    const HideTargetCase& c = GetParam();
    HideWorld h;
    // The girl stands 10 m along -x, behind the hider that looks along +x.
    mind_test::NPCBody girl = h.w.cw.npc("Girl", NPCCharacter::ZombieNarei, {-10.0f, 0.0f, 25.0f}, 0.0f);
    girl.controller.currentHungerLevel = NPCController::HungerLevel::ExtremeHunger;
    h.hide(NPCAIState::HideBehindClosestTree);
    // The hider is at z 25, so a distance of 15 puts the player at z 10 and one of 31 at z -6.
    h.w.you.root.transform().setPosition({0.0f, 0.0f, 25.0f - c.playerDistance});
    h.npc().currentTarget = c.startsOnThePlayer ? &h.w.you.tag : &girl.tag;
    // The girl is stored as the former target, the one to be given back when the player is too far
    // to keep but not yet searched for.
    if (c.startsOnThePlayer) h.npc().lastTargetAttacked = &girl.tag;
    h.step();
    EXPECT_EQ(h.brain().currentState, c.state);
    EXPECT_EQ(h.npc().currentTarget.get(), c.endsOnThePlayer ? &h.w.you.tag : &girl.tag);
    // When the player takes the girl's place as target, she must be remembered, or there would be
    // nobody to turn back to later.
    if (!c.startsOnThePlayer && c.endsOnThePlayer && c.state == NPCAIState::HideBehindClosestTree) {
        EXPECT_EQ(h.npc().lastTargetAttacked.get(), &girl.tag);
    }
}

// Thirty metres still belongs to the middle range; at 31 the hiding ends, and the player is the
// target of the search.
INSTANTIATE_TEST_SUITE_P(
    Cases, NPCTreeHideTargetTest,
    ::testing::Values(
        HideTargetCase{"PlayerWithinTwentyBecomesTheTarget", 15.0f, false, NPCAIState::HideBehindClosestTree, true},
        HideTargetCase{"PlayerBetweenTwentyAndThirtyGivesBackTheFormerTarget", 25.0f, true,
                       NPCAIState::HideBehindClosestTree, false},
        HideTargetCase{"PlayerAtThirtyStillGivesBackTheFormerTarget", 30.0f, true, NPCAIState::HideBehindClosestTree,
                       false},
        HideTargetCase{"PlayerBeyondThirtyIsSearchedFor", 31.0f, false, NPCAIState::Searching, true}),
    [](const ::testing::TestParamInfo<HideTargetCase>& info) { return info.param.name; });

TEST(NPCTreeHideTest, AForestWithoutDeadEndsLeavesTheCharacterSearchingWhereItIs) {
    HideWorld h;
    // Idle is the starting state, so Searching can only come from the call. The position is
    // compared exactly, because the character must not be moved at all.
    h.hide(NPCAIState::Idle);
    const Vector3 before = h.w.npc.root.transform().position();
    h.npc().GoHideBehindTreeAndWait();
    EXPECT_EQ(h.brain().currentState, NPCAIState::Searching);
    EXPECT_EQ(h.w.npc.root.transform().position(), before);
}

// -- the tree stalk --------------------------------------------------------------------------------

struct PounceCase {
    std::string name;
    float behind;       // metres behind the player, who faces +z
    int holdingSteps;   // steps that count without a pounce; 0: it never pounces
};

class NPCTreeStalkPounceTest : public ::testing::TestWithParam<PounceCase> {};

TEST_P(NPCTreeStalkPounceTest, TheStalkerBehindThePlayerPouncesAfterItsDistancesHold) {
    const PounceCase& c = GetParam();
    StalkerRig s;
    ForestTree& spot = s.tree("Spot", {0.0f, 0.0f, -c.behind});
    s.start(NPCAIState::TreeStalk);
    s.place({0.0f, 0.0f, -c.behind});
    s.brain().chosenTreePoint = &spot;
    // A case that never pounces runs 1000 steps, about 15.6 s, which is more than twice the
    // longest wait of the others.
    const int steps = c.holdingSteps > 0 ? c.holdingSteps : 1000;
    s.steps(steps);
    EXPECT_EQ(s.brain().currentState, NPCAIState::TreeStalk);
    EXPECT_EQ(s.npc().timerTreeStalkerCooldown, 0.0f);
    if (c.holdingSteps == 0) {
        // Beyond twelve metres the timer is back at 0 after the step, so the time never adds up to
        // a pounce.
        EXPECT_EQ(s.npc().timeWhileCanSeePlayer, 0.0f);
        return;
    }
    // The wait must be exceeded and not just reached: 8 m behind, 128 steps make exactly 2 s and
    // hold, and step 129 pounces.
    s.step();
    EXPECT_NE(s.brain().currentState, NPCAIState::TreeStalk);
    // The cooldown is only held above 9.9, which leaves room for a step already counted off. The
    // tree is let go and the timer cleared, so a later stalk begins afresh.
    EXPECT_GT(s.npc().timerTreeStalkerCooldown, 9.9f);
    EXPECT_EQ(s.brain().chosenTreePoint.get(), nullptr);
    EXPECT_EQ(s.npc().timeWhileCanSeePlayer, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCTreeStalkPounceTest,
                         ::testing::Values(PounceCase{"EightBehindJustOverTwoSeconds", 8.0f, 128},
                                           PounceCase{"ElevenBehindJustOverSevenSeconds", 11.0f, 448},
                                           PounceCase{"BeyondTwelveResetsEveryStep", 12.5f, 0}),
                         [](const ::testing::TestParamInfo<PounceCase>& info) { return info.param.name; });

TEST(NPCTreeStalkTest, ASearchThatFindsNoTreeWithinTwoSecondsEndsTheStalk) {
    StalkerRig s;
    s.start(NPCAIState::FindingTreeStalk);
    s.place({0.0f, 0.0f, -8.0f});
    // The search is still running after 2 s, so it is the time limit that ends the stalk on the
    // next step.
    s.steps(128);
    EXPECT_EQ(s.brain().currentState, NPCAIState::FindingTreeStalk);
    EXPECT_TRUE(s.brain().searchingForStalkPoints);
    s.step();
    EXPECT_NE(s.brain().currentState, NPCAIState::FindingTreeStalk);
    EXPECT_EQ(s.npc().timeBeforeFindSpotFails, 0.0f);
}

TEST(NPCTreeStalkTest, SearchesThatEachEndWithoutATreeStillEndTheStalkAfterTwoSeconds) {
    StalkerRig s;
    s.start(NPCAIState::FoundPlayer);
    s.place({0.0f, 0.0f, -8.0f});
    // If StalkingTree kept this 1.5 s, the limit would be passed after another half second, about
    // 32 steps. Holding for all 128 steps shows that it starts the timer from zero.
    s.npc().timeBeforeFindSpotFails = 1.5f;  // left over from an earlier search
    s.npc().StalkingTree();
    for (int i = 0; i < 128; ++i) {
        // The flag is cleared before each step, as if one search after another had come up empty.
        // The timer has to run on across them, or restarted searches would keep the stalk going
        // for ever.
        s.brain().searchingForStalkPoints = false;  // the last search ended and found no tree
        s.step();
    }
    EXPECT_EQ(s.brain().currentState, NPCAIState::FindingTreeStalk);
    s.brain().searchingForStalkPoints = false;
    s.step();
    EXPECT_NE(s.brain().currentState, NPCAIState::FindingTreeStalk);
}

}  // namespace
