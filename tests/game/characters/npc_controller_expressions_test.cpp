// The expression starters: the state they leave, the action and hold they set and the anger they change.
#include <gtest/gtest.h>

#include "tests/game/characters/npc_fixture.hpp"

namespace {

TEST(NPCControllerExpressionsTest, RagingStacksAngerAndRelaxingClearsIt) {
    npc_test::NpcWorld w;
    w.start(NPCAIState::Moving);
    NPCController& npc = w.controller();
    npc.currentTarget = &w.you.tag;
    npc.Raging();
    EXPECT_TRUE(npc.cantDoCombat);
    EXPECT_EQ(w.brain().stateBeforeAction, NPCAIState::FoundPlayer);
    EXPECT_EQ(w.brain().currentState, NPCAIState::StandStillAction);
    EXPECT_EQ(npc.currentStandStillAction, StandStillActionType::Raging);
    EXPECT_FLOAT_EQ(npc.standStillActionDelay, 1.5f);
    npc.Raging();
    EXPECT_FLOAT_EQ(npc.angerLevel, 50.0f);

    npc.Relaxed();
    EXPECT_FLOAT_EQ(npc.angerLevel, 0.0f);
    EXPECT_TRUE(npc.dontLookForced);
    // Relaxing does not turn first: the state it copies is the one it was in.
    EXPECT_EQ(w.brain().stateBeforeAction, NPCAIState::StandStillAction);
    EXPECT_EQ(npc.currentStandStillAction, StandStillActionType::Relaxed);
    EXPECT_FLOAT_EQ(npc.standStillActionDelay, 10.0f);
}

}  // namespace
