/*
 * Drives the hub, ZEMT_GameManager, through its public calls and checks the effect on panels,
 * preferences, running sequences and level objects. Tests of the first fixture begin with build(),
 * which takes the dataBetweenScenes setting; the second fixture wires player, hub and antagonist
 * in its constructor. Fades and the knife's flight take simulated time, so tests step the world
 * between a call and its result. A scene change is observed through the preference entries written
 * for the loader, not through a loaded scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/type_info.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/image.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/save_game_handler.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/presentation/fade_panel_control.hpp"
#include "tests/game/framework/config_test_support.hpp"
#include "tests/game/player/player_fixture.hpp"

namespace {

using engine::GameObject;

/// The hub with its panels, a save handler on its object and a black panel whose fade lasts 1 s.
struct HubDeadPanelTest : ::testing::Test {
    config_test::Sandbox box;
    engine::testing::TestWorld tw{0.1f};
    ZEMT_GameManager* hub = nullptr;
    SaveGameHandler* handler = nullptr;
    engine::Animation* cover = nullptr;
    GameObject* pauseMenu = nullptr;
    GameObject* hud = nullptr;
    GameObject* deadPanel = nullptr;

    // Must keep its void return type, because the ASSERT_FALSE at its end leaves the function
    // without a value. The argument decides whether LoadNextScene() does anything.
    void build(bool dataBetweenScenes) {
        // Holds startup back until the hub, the save handler and the fade control are linked to
        // each other.
        tw.world().holdLifecycle();
        GameObject& manager = tw.create("GAMEMANAGER");
        hub = &manager.addComponent<ZEMT_GameManager>();
        hub->m_sceneLoader = "Loader";
        pauseMenu = &tw.create("PauseGamePanel");
        hud = &tw.create("MainGamePanel");
        deadPanel = &tw.create("PlayerDeadPanel");
        deadPanel->setActive(false);
        hub->PauseGamePanel = pauseMenu;
        hub->MainGamePanel = hud;
        hub->PlayerDeadPanel = deadPanel;
        handler = &manager.addComponent<SaveGameHandler>();
        handler->dataBetweenScenes = dataBetweenScenes;
        // LoadNextScene() is expected to pass this name on as LoadSaveName.
        handler->lastSave = "Save3.sav";
        GameObject& panel = tw.create("BlackPanel");
        auto& image = panel.addComponent<engine::Image>();
        cover = &panel.addComponent<engine::Animation>();
        // Keeps the animation from starting by itself, so isPlaying() tells whether a fade was
        // asked for.
        cover->playAutomatically = false;
        cover->addClip(std::make_shared<engine::AnimationClip>("FadeIn", 1.0f), "FadeIn");
        cover->addClip(std::make_shared<engine::AnimationClip>("FadeOut", 1.0f), "FadeOut");
        auto& fade = tw.create("Fade").addComponent<FadePanelControl>();
        fade.fadePanel = &image;
        fade.FadeIn = "FadeIn";
        fade.FadeOut = "FadeOut";
        fade.anim = cover;
        handler->fadeControl = &fade;
        hub->saveHandler = handler;
        tw.world().releaseLifecycle();
        // 1.5 s outlasts the 1 s clips, so a fade seen later belongs to the call under test.
        tw.stepSeconds(1.5f);  // whatever the level's start fades, it has finished
        ASSERT_FALSE(cover->isPlaying());
    }
};

}  // namespace

// Showing the dead panel turns off the HUD, the pause panel and uiInteractive together. Hiding it
// must restore both the HUD and uiInteractive, or the player would come back to a locked
// interface.
TEST_F(HubDeadPanelTest, DeadPanelLocksTheHudAndHidingItGivesItBack) {
    build(false);
    hub->ShowDeadPanel();
    EXPECT_TRUE(deadPanel->activeSelf());
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FALSE(pauseMenu->activeSelf());
    EXPECT_FALSE(hub->uiInteractive);
    hub->HideDeadPanel();
    EXPECT_FALSE(deadPanel->activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(hub->uiInteractive);
}

TEST_F(HubDeadPanelTest, LoadNextSceneWithoutDataBetweenScenesDoesNothing) {
    build(false);
    hub->LoadNextScene("Level2");
    // Two seconds outlast the 1 s fade, so an entry written at the end of a fade would be there by
    // now.
    tw.stepSeconds(2.0f);
    EXPECT_FALSE(cover->isPlaying()) << "no fade";
    EXPECT_FALSE(engine::Preferences::hasKey("LevelToLoad"));
    EXPECT_FALSE(hub->isSequenceRunning("LoadScene"));
}

// The checks sit on both sides of the 1 s fade: at 0.5 s no entry exists, at 1.5 s all three do.
// LoadGame is 0 here, whereas Retry() writes 1.
TEST_F(HubDeadPanelTest, LoadNextSceneWritesTheLoadersEntriesOnlyAfterTheFade) {
    build(true);
    hub->LoadNextScene("Level2");
    EXPECT_TRUE(cover->isPlaying()) << "the panel fades to black";
    tw.stepSeconds(0.5f);
    EXPECT_FALSE(engine::Preferences::hasKey("LevelToLoad"));
    tw.stepSeconds(1.0f);
    EXPECT_EQ(engine::Preferences::getString("LevelToLoad"), "Level2");
    // The default of -1 tells a missing entry apart from a stored 0.
    EXPECT_EQ(engine::Preferences::getInt("LoadGame", -1), 0);
    EXPECT_EQ(engine::Preferences::getString("LoadSaveName"), "Save3.sav");
}

// Retry() works with dataBetweenScenes off and has its entries written within one step. The level
// name comes from the active scene, which is why one is created and activated first.
TEST_F(HubDeadPanelTest, RetryReloadsTheActiveLevelFromItsSave) {
    build(false);
    tw.world().setActiveScene(tw.world().createScene("TestLevel", 2));
    hub->Retry();
    tw.step();
    EXPECT_EQ(engine::Preferences::getString("LevelToLoad"), "TestLevel");
    EXPECT_EQ(engine::Preferences::getInt("LoadGame", -1), 1);
}

// -- the level operations: the knife, the player's sign, the antagonist's phases, NPC commands --------

namespace {

/// Counts the commands that reach its object.
struct CommandProbe : engine::Behaviour {
    int calls = 0;
    void Flee() { ++calls; }
    // Registers the method under its text name, which is how a command given as a string can find
    // it. A name that is not registered, such as NoSuchCommand, has no match here.
    static void describe(engine::TypeInfo<CommandProbe>& t) { t.method("Flee", &CommandProbe::Flee); }
};

/// The player rig, the hub and the antagonist with her navigation agent.
struct HubLevelOpsTest : ::testing::Test {
    config_test::Sandbox box;
    player_test::PlayerWorld w;
    // A reference into w, so w must be declared before it: members are initialised in declaration
    // order.
    engine::testing::TestWorld& tw = w.tw;
    ZEMT_GameManager* hub = nullptr;
    DarozurController* her = nullptr;
    engine::NavMeshAgent* agent = nullptr;

    // The probe type is registered before npc() adds such a component. The antagonist is linked to
    // the player's controller, and the agent to her, before w.settle() runs, so the tests begin
    // with the links complete.
    HubLevelOpsTest() {
        engine::TypeRegistry::add<CommandProbe>("CommandProbe");
        w.wire();
        hub = &tw.create("GAMEMANAGER").addComponent<ZEMT_GameManager>();
        hub->Player = &w.player;
        hub->playerController = &w.pc;
        GameObject& body = tw.create("Darozur");
        her = &body.addComponent<DarozurController>();
        agent = &body.addComponent<engine::NavMeshAgent>();
        her->playerAgent = agent;
        w.pc.darozurController = her;
        w.settle();
    }

    /// An NPC handle whose controller's own handle names `character`, with a probe on its object.
    CommandProbe& npc(const char* name, NPCCharacter character) {
        GameObject& o = tw.create(name);
        auto& tag = o.addComponent<NPCDetectionTag>();
        auto& controller = o.addComponent<NPCController>();
        tag.type = NPCType::NPC;
        tag.npcController = &controller;
        tag.npcCharacter = character;
        controller.myDetectionTag = &tag;
        return o.addComponent<CommandProbe>();
    }
};

}  // namespace

TEST_F(HubLevelOpsTest, AKnifeThatMissesFliesItsArcToTheTargetAndTheSequenceEnds) {
    GameObject& knife = tw.create("Knife");
    // The source knife is parked far from the throw position, so a clone that kept its place would
    // miss the arc check clearly.
    knife.transform().setPosition({0.0f, 50.0f, 0.0f});
    GameObject& from = tw.create("KnifeThrowPos");
    from.transform().setPosition({0.0f, 2.0f, 8.0f});
    hub->knifeProjectile = &knife;
    hub->knifeThrowPos = &from.transform();
    const engine::Vector3 target = w.player.transform().position();

    hub->ThrowKnifeAtPlayer();
    GameObject* flying = GameObject::find("Knife(Clone)");
    ASSERT_NE(flying, nullptr);
    tw.step(5);  // five physics steps: progress 0.4
    // The expected height is the straight line from 2 to the target plus an arc of 4 * p * (1 -
    // p), which peaks at 1 halfway. At p = 0.4 the arc adds 0.96, so a target at height 1 would
    // give 1.6 + 0.96 = 2.56.
    const float straightY = 2.0f + (target.y - 2.0f) * 0.4f;
    EXPECT_NEAR(flying->transform().position().y, straightY + 4.0f * 0.4f * 0.6f, 0.05f) << "on the arc, height 1";
    tw.stepSeconds(0.5f);
    EXPECT_FALSE(hub->isSequenceRunning("knifeMoving"));
    // The clone is read after the sequence has ended, so it must still exist then and lie near the
    // target.
    EXPECT_LT(engine::Vector3::distance(flying->transform().position(), target), 0.5f);
    EXPECT_EQ(tw.logCount(engine::LogLevel::Error), 0) << tw.logText();
}

// Two steps in, the knife is still under way when it is destroyed. The sequence has to notice that
// its object is gone and end without logging an error.
TEST_F(HubLevelOpsTest, AKnifeGoneMidFlightEndsTheSequence) {
    GameObject& knife = tw.create("Knife");
    GameObject& from = tw.create("KnifeThrowPos");
    from.transform().setPosition({0.0f, 2.0f, 8.0f});
    hub->knifeProjectile = &knife;
    hub->knifeThrowPos = &from.transform();
    hub->ThrowKnifeAtPlayer();
    tw.step(2);
    tw.world().destroy(*GameObject::find("Knife(Clone)"));
    tw.step(2);
    EXPECT_FALSE(hub->isSequenceRunning("knifeMoving"));
    EXPECT_EQ(tw.logCount(engine::LogLevel::Error), 0) << tw.logText();
}

// While the hands switch, the sign keeps its starting value of -1. The call is repeated once the
// flag is cleared, and that second call sets the sign.
TEST_F(HubLevelOpsTest, SetRPSSignIsIgnoredWhileTheHandsSwitch) {
    w.pc.isInSwitchingHands = true;
    hub->SetRPSSign(2);
    EXPECT_EQ(w.pc.playerChosenSign, -1);
    w.pc.isInSwitchingHands = false;
    hub->SetRPSSign(2);
    EXPECT_EQ(w.pc.playerChosenSign, 2);
}

// The second phase switches off her object and her navigation agent and turns on the listed
// objects; the respawn turns those objects off again. The absent log message shows that the
// respawn found her through the player's controller.
TEST_F(HubLevelOpsTest, SecondPhaseHidesHerAndShowsTheLaterObjectsAndRespawnHidesThemAgain) {
    GameObject& later = tw.create("Later");
    later.setActive(false);
    hub->objectsToApearLater = {&later};
    hub->SecondPhase();
    EXPECT_FALSE(her->gameObject().activeSelf());
    EXPECT_FALSE(agent->enabled());
    EXPECT_TRUE(later.activeSelf());
    hub->RespawnDarozurBack();
    EXPECT_FALSE(later.activeSelf());
    EXPECT_FALSE(tw.logContains("the player has no antagonist to respawn")) << "her wake-up is asked of her";
}

// She still exists in the world, but the player's link to her is null. Both calls must cope with
// that without an error, and the respawn must still hide the listed object.
TEST_F(HubLevelOpsTest, SecondPhaseWithoutHerStillShowsTheLaterObjects) {
    w.pc.darozurController = nullptr;
    GameObject& later = tw.create("Later");
    later.setActive(false);
    hub->objectsToApearLater = {&later};
    hub->SecondPhase();
    hub->RespawnDarozurBack();
    EXPECT_FALSE(later.activeSelf());
    EXPECT_EQ(tw.logCount(engine::LogLevel::Error), 0) << tw.logText();
}

TEST_F(HubLevelOpsTest, SendCommandToNPCReachesOnlyThatCharactersHandles) {
    CommandProbe& duz = npc("Duz", NPCCharacter::Duz);
    CommandProbe& zazive = npc("Zazive", NPCCharacter::Zazive);
    hub->SendCommandToNPC(NPCCharacter::Duz, "Flee");
    EXPECT_EQ(duz.calls, 1);
    EXPECT_EQ(zazive.calls, 0);
    // Two different misses: no NPC has the character Skeleton, while Zazive exists but has no such
    // method. The total stays at 1, the single call from the first command, and neither miss may
    // log an error.
    hub->SendCommandToNPC(NPCCharacter::Skeleton, "Flee");
    hub->SendCommandToNPC(NPCCharacter::Zazive, "NoSuchCommand");
    EXPECT_EQ(duz.calls + zazive.calls, 1) << "no NPC of that character, or no such method: nothing";
    EXPECT_EQ(tw.logCount(engine::LogLevel::Error), 0) << tw.logText();
}
