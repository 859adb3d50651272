// The brain: task choice and activation, the keyed memory, the waypoint index and the eye-light fade.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"
#include "npc_fixture.hpp"

namespace {

using npc_test::NpcWorld;
using npc_test::task;

// Holds two rules at once: a task that isn't activated is passed over however high its priority,
// and among tasks of equal priority the earlier one in the list wins. WalkA and WalkB are both
// Low, so WalkA is expected until Hidden is switched on.
TEST(NPCAITest, TopTaskPassesOverADeactivatedImportantOneAndTakesTheFirstOfItsPriority) {
    NpcWorld w;
    NPCAI& brain = w.brain();
    brain.npcTasks = {task("Hidden", TaskPriority::Important, NPCAIState::Moving, false),
                      task("WalkA", TaskPriority::Low, NPCAIState::Moving), task("WalkB", TaskPriority::Low, NPCAIState::Idle)};
    EXPECT_EQ(brain.GetTheTopMostImportantTask()->taskName, "WalkA");
    brain.npcTasks[0]->activated = true;
    EXPECT_EQ(brain.GetTheTopMostImportantTask()->taskName, "Hidden");
    EXPECT_EQ(brain.npcTasks.size(), 3u) << "choosing a task keeps it in the list";
}

// With nothing to choose from the brain still returns a task, so callers get a non-null result.
// Both calls must build a separate one and leave the list empty.
TEST(NPCAITest, EmptyListGivesAFreshSearchingTaskThatIsNeverAdded) {
    NpcWorld w;
    NPCAI& brain = w.brain();
    const std::shared_ptr<NPCTask> first = brain.GetTheTopMostImportantTask();
    const std::shared_ptr<NPCTask> second = brain.GetTheTopMostImportantTask();
    EXPECT_EQ(first->taskName, "Searching");
    EXPECT_EQ(first->priority, TaskPriority::Low);
    EXPECT_EQ(first->npcStateTrigger, NPCAIState::Searching);
    EXPECT_TRUE(first->activated);
    EXPECT_NE(first, second) << "each call builds its own";
    EXPECT_TRUE(brain.npcTasks.empty());
}

// Names needn't be unique in the list, and the operations treat a repeated name differently:
// activation reaches both Guards, removal takes one, and adding refuses a name that is already
// there.
TEST(NPCAITest, ActivationReachesEveryTaskOfTheNameAndRemovalOnlyTheFirst) {
    NpcWorld w;
    NPCAI& brain = w.brain();
    brain.npcTasks = {task("Guard", TaskPriority::Normal, NPCAIState::Idle, false),
                      task("Guard", TaskPriority::High, NPCAIState::Idle, false),
                      task("Other", TaskPriority::High, NPCAIState::Idle, false)};
    brain.ActivateTasks({"Nobody"});
    for (const auto& t : brain.npcTasks) EXPECT_FALSE(t->activated);
    brain.ActivateTasks({"Guard"});
    EXPECT_TRUE(brain.npcTasks[0]->activated);
    EXPECT_TRUE(brain.npcTasks[1]->activated);
    EXPECT_FALSE(brain.npcTasks[2]->activated);

    // The argument is a new object with Low priority, which neither Guard has, so the match is by
    // name and not by pointer or priority.
    brain.RemoveCurrentTask(task("Guard", TaskPriority::Low, NPCAIState::Idle));
    ASSERT_EQ(brain.npcTasks.size(), 2u);
    EXPECT_EQ(brain.npcTasks[0]->priority, TaskPriority::High) << "the first of the name went";
    brain.AddNewTask(task("Other", TaskPriority::Low, NPCAIState::Moving));
    EXPECT_EQ(brain.npcTasks.size(), 2u) << "a known name is not added again";
}

// A missing key reads as -1 for an int and false for a bool, and writing to it adds no record.
TEST(NPCAITest, MemoryReadsAndWritesTheFirstRecordOfAKeyAndMakesNone) {
    NpcWorld w;
    NPCAI& brain = w.brain();
    // The two records share a key but differ in every value, so the expected 4 shows that the
    // first one was read.
    brain.memoryData = {NPCMemory("firstTimeSaw", 4, "", 0.5f, true), NPCMemory("firstTimeSaw", 9, "", 0.0f, false)};
    EXPECT_EQ(brain.GetIntFromMemory("firstTimeSaw"), 4);
    EXPECT_EQ(brain.GetIntFromMemory("ignoredDoor"), -1);
    EXPECT_FALSE(brain.GetBoolFromMemory("ignoredDoor"));
    brain.SetBoolOnMemory("firstTimeSaw", false);
    EXPECT_FALSE(brain.memoryData[0].npcBoolTypeData);
    EXPECT_FALSE(brain.memoryData[1].npcBoolTypeData);
    brain.SetBoolOnMemory("ignoredDoor", true);
    EXPECT_EQ(brain.memoryData.size(), 2u);

    brain.memoryData[0].ChangeIntMemory(5);
    EXPECT_EQ(brain.memoryData[0].GetIntMemory(), 5);
    EXPECT_FLOAT_EQ(brain.memoryData[0].GetFloatMemory(), 0.5f);
}

// With three waypoints the valid indices are 0 to 2, so stepping on from 2 gives 0 and then 1.
TEST(NPCAITest, WaypointIndexWrapsAtTheGroupSize) {
    NpcWorld w;
    NPCAI& brain = w.brain();
    WaypointGroup& group = w.cw.tw.create("Waypoints").addComponent<WaypointGroup>();
    for (int i = 0; i < 3; ++i) group.Waypoints.push_back(&w.cw.tw.create("P").transform());
    brain.Waypoints = &group;
    brain.waypoint = 2;
    EXPECT_EQ(brain.NextWaypoint(), 0);
    EXPECT_EQ(brain.NextWaypoint(), 1);
}

// The fade takes the alpha from 1 to 0 in four seconds, so halfway it reads 0.5. At its end it
// clears its own flag and counter.
TEST(NPCAITest, EyeLightFadesOutOverFourSecondsAndOverridesTheForcedGlow) {
    NpcWorld w;
    NPCAI& brain = w.brain();
    brain.eyeShader = std::make_shared<engine::Material>();
    brain.eyeShader->setColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    brain.forcedGlow = true;
    brain.forcedEyeLightDim = true;
    // 128 steps make two seconds, so each physics step has to be 1/64 s here.
    for (int i = 0; i < 128; ++i) brain.onPhysicsStep();
    EXPECT_TRUE(brain.forcedEyeLightDim) << "two seconds in";
    EXPECT_NEAR(brain.eyeShader->color().a, 0.5f, 1e-4f) << "the glow is ignored while the fade runs";
    for (int i = 0; i < 128; ++i) brain.onPhysicsStep();
    EXPECT_FALSE(brain.forcedEyeLightDim);
    EXPECT_EQ(brain.lerpEyeLight, 0.0f);
    EXPECT_EQ(brain.eyeShader->color().a, 0.0f);
    // One step after the fade has ended is enough for forcedGlow, set all along, to bring the
    // alpha back to 1.
    brain.onPhysicsStep();
    EXPECT_EQ(brain.eyeShader->color().a, 1.0f) << "the forced glow lights the eye again";
}

}  // namespace
