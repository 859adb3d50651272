/*
 * Checks how a level ends: a locked exit, the delayed complete panel, and a runner that switches
 * itself off at its goal. ExitWorld wires the manager, door, player and panel together, and the
 * tests call the trigger handler directly instead of moving colliders into it.
 */
#include "game/levels/end_game_trigger.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/ending_sequence_controller.hpp"
#include "game/levels/exit_player_runner.hpp"
#include "game/world/dynamic_object.hpp"

namespace {

struct ExitWorld {
    // Members are initialised in declaration order, so tw must stay first and player must stay
    // ahead of body, which is added to it.
    engine::testing::TestWorld tw{0.02f};
    ZEMT_GameManager& hub = tw.create("GAMEMANAGER").addComponent<ZEMT_GameManager>();
    engine::GameObject& completePanel = tw.create("CompletePanel");
    DynamicObject& door = tw.create("ExitDoor").addComponent<DynamicObject>();
    EndGameTrigger& exit = tw.create("Exit").addComponent<EndGameTrigger>();
    engine::GameObject& player = tw.create("Player");
    engine::BoxCollider& body = player.addComponent<engine::BoxCollider>();
    engine::BoxCollider& crate = tw.create("Crate").addComponent<engine::BoxCollider>();

    ExitWorld() {
        ZEMT_GameManager::instance = &hub;
        player.setTag("Player");
        exit.exitDoor = &door;
        hub.Player = &player;
        tw.step();
    }
};

TEST(EndGameTriggerTest, TheLockedExitKeepsThePlayerInUntilHeComesBackUnlocked) {
    ExitWorld w;
    w.door.isLocked = true;
    w.exit.onTriggerEnter(w.body);
    EXPECT_TRUE(w.player.activeSelf()) << "locked";
    w.door.isLocked = false;
    w.exit.onTriggerEnter(w.crate);
    EXPECT_TRUE(w.player.activeSelf()) << "not the player";
    // The door is asked again on each entry, so unlocking it while the player stands inside is not
    // tested here.
    w.exit.onTriggerEnter(w.body);
    EXPECT_FALSE(w.player.activeSelf()) << "the good ending puts the player away";
}

TEST(EndingSequenceControllerTest, TheCompletePanelFollowsFiveSecondsLater) {
    ExitWorld w;
    w.hub.CompletePanel = &w.completePanel;
    w.completePanel.setActive(false);
    EndingSequenceController& ending = w.tw.create("Ending").addComponent<EndingSequenceController>();
    w.tw.step();
    ASSERT_EQ(EndingSequenceController::instance.get(), &ending);
    w.hub.StartGoodEndingSequence();
    // At 4.9 s the panel must still be hidden; the next 0.2 s passes the five-second mark.
    w.tw.stepSeconds(4.9f);
    EXPECT_FALSE(w.completePanel.activeSelf());
    w.tw.stepSeconds(0.2f);
    EXPECT_TRUE(w.completePanel.activeSelf());
}

TEST(ExitPlayerRunnerTest, ARunnerNextToItsDestinationSwitchesOffAtTheFirstStep) {
    engine::testing::TestWorld tw{0.02f};
    engine::GameObject& goal = tw.create("Goal");
    goal.transform().setPosition({1.5f, 0.0f, 0.0f});
    engine::GameObject& runner = tw.create("Runner");
    // Inactive until destination is set, so the component does not begin running without a goal. A
    // distance of 1.5 already counts as arrived.
    runner.setActive(false);
    runner.addComponent<ExitPlayerRunner>().destination = &goal.transform();
    runner.setActive(true);
    tw.step();
    EXPECT_FALSE(runner.activeSelf());
}

}  // namespace
