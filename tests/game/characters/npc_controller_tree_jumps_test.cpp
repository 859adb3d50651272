// The forest stalker's jumps along a chain of trees toward the player: one tree per jump, a pause of 2 s
// after each, no jump while one runs, the landing off the last tree, and a chain of one tree rebuilt.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/material.hpp"
#include "game/characters/npc_skin_manager.hpp"
#include "npc_stalker_fixture.hpp"

namespace {

using engine::Vector3;
using npc_test::StalkerRig;

/// The player at the origin faces +z; the stalker stands 15 m behind him with trees between them.
struct ChainWorld : StalkerRig {
    std::vector<ForestTree*> trees;
    std::vector<const ForestTree*> visited;  // the tree of each jump, in order; a landing names the tree it leaves
    std::vector<float> pausesAfterJumps;     // movedCloserBefore on the first frame after each jump

    explicit ChainWorld(int count) {
        for (int i = 0; i < count; ++i)
            trees.push_back(&tree("Tree" + std::to_string(i), {0.0f, 0.0f, -12.0f + 3.0f * static_cast<float>(i)}, 1.0f));
        start(NPCAIState::Idle);
        place({0.0f, 0.0f, -15.0f});
        storeChain(trees);
    }

    /// Runs frames until `done` or `limit`, noting each jump.
    template <class Done>
    void run(int limit, Done done) {
        bool wasJumping = false;
        for (int i = 0; i < limit && !done(); ++i) {
            if (i > 0) frames(1);
            if (npc().jumpedOnTree && !wasJumping) {
                visited.push_back(brain().chosenTreePoint.get());
                // A second jump asked for while one runs changes nothing.
                const ForestTree* current = brain().chosenTreePoint.get();
                npc().JumpToTreeBranchCloseRightOrLeft();
                EXPECT_EQ(brain().chosenTreePoint.get(), current);
            }
            if (!npc().jumpedOnTree && wasJumping) pausesAfterJumps.push_back(npc().movedCloserBefore);
            wasJumping = npc().jumpedOnTree;
        }
    }
};

TEST(NPCTreeJumpTest, AChainOfThreeTakesOneTreePerJumpAndLandsOffTheLast) {
    ChainWorld c(3);
    c.npc().JumpToTreeBranchCloseRightOrLeft();
    EXPECT_EQ(c.brain().currentState, NPCAIState::ClosestTreeMove);
    c.run(2000, [&] { return c.brain().currentState == NPCAIState::PlayfullStalking; });
    EXPECT_EQ(c.visited, (std::vector<const ForestTree*>{c.trees[0], c.trees[1], c.trees[2], c.trees[2]}));
    ASSERT_EQ(c.brain().currentState, NPCAIState::PlayfullStalking);
    EXPECT_FALSE(c.npc().jumpedOnTree);
    EXPECT_EQ(c.npc().delayStalkingOnTheGround, 10.0f);
    EXPECT_LT(Vector3::distance(c.w.npc.root.transform().position(), c.trees[2]->npcPointToStalk->position()), 0.01f);
    EXPECT_TRUE(c.agent->enabled());
    ASSERT_EQ(c.pausesAfterJumps.size(), 4u);  // three jumps onto trees and the landing
    for (std::size_t i = 0; i + 1 < c.pausesAfterJumps.size(); ++i) EXPECT_NEAR(c.pausesAfterJumps[i], 2.0f, 0.02f);
}

TEST(NPCTreeJumpTest, TheHairFadesDarkForTheJumpsAndLightAgainAfterTheLanding) {
    ChainWorld c(3);
    NPCSkinManager& skin = c.w.npc.root.addComponent<NPCSkinManager>();
    for (auto* mats : {&skin.hairMats, &skin.bodyMats, &skin.clothMats, &skin.weaponMats}) {
        auto made = std::make_shared<engine::Material>("fade");
        made->setColor("_MainColor", engine::Color::white());
        mats->push_back(made);
    }
    c.npc().skinManager = &skin;
    c.npc().JumpToTreeBranchCloseRightOrLeft();
    c.run(150, [] { return false; });
    EXPECT_TRUE(skin.hasTurnedDark) << "dark on the trees";
    c.run(2000, [&] { return c.brain().currentState == NPCAIState::PlayfullStalking; });
    c.frames(80);
    EXPECT_FALSE(skin.hasTurnedDark) << "light again after the landing";
    EXPECT_EQ(skin.hairMats[0]->getColor("_MainColor"), engine::Color::white());
}

TEST(NPCTreeJumpTest, OnAChainOfOneSeeingTheTargetRebuildsTheChainInsteadOfLanding) {
    ChainWorld c(1);
    c.npc().JumpToTreeBranchCloseRightOrLeft();
    c.run(600, [] { return false; });
    EXPECT_EQ(c.visited, (std::vector<const ForestTree*>{c.trees[0]}));
    EXPECT_EQ(c.brain().currentState, NPCAIState::ClosestTreeMove);
    EXPECT_TRUE(c.forest.storedTiles.empty());  // rebuilt toward the player, in a forest without tiles
    EXPECT_TRUE(c.animator->getBool("GrabWall"));
    EXPECT_FALSE(c.agent->enabled());
}

TEST(NPCTreeJumpTest, AnEmptyChainIsRebuiltAndNothingJumps) {
    ChainWorld c(0);
    c.storeChain({});
    c.npc().JumpToTreeBranchCloseRightOrLeft();
    EXPECT_FALSE(c.npc().jumpedOnTree);
    EXPECT_EQ(c.brain().currentState, NPCAIState::Idle);
    EXPECT_TRUE(c.forest.storedTiles.empty());
}

TEST(NPCTreeJumpTest, TheChargeStandsStillWithNoAnger) {
    ChainWorld c(1);
    c.npc().angerLevel = 30.0f;
    c.npc().ChargingForJumpTree();
    EXPECT_EQ(c.brain().currentState, NPCAIState::StandStillAction);
    EXPECT_EQ(c.brain().stateBeforeAction, NPCAIState::Idle);
    EXPECT_EQ(c.npc().currentStandStillAction, StandStillActionType::ChargeForJumpToTree);
    EXPECT_EQ(c.npc().standStillActionDelay, 1.0f);
    EXPECT_TRUE(c.animator->getBool("NormalCharge"));
    EXPECT_EQ(c.npc().angerLevel, 0.0f);
}

}  // namespace
