/*
 * Loads the real test level and checks that the player prefab in it has the hierarchy, links,
 * layers and key bindings that the game's code relies on. The base fixture registers the types,
 * loads the scene and runs its first frames; the derived one also frees the player from the chair
 * and waits until he stands. The tests then start from the main camera or the hub and follow the
 * links from there, so an edit to the content files can break them without any change to code.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/engine.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/slider.hpp"
#include "game/antagonist/antagonist_types.hpp"
#include "game/characters/characters_types.hpp"
#include "game/framework/framework_types.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/save_game_handler.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/item_switcher.hpp"
#include "game/items/items_types.hpp"
#include "game/levels/levels_types.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/jumpscare.hpp"
#include "game/player/jumpscare_effects.hpp"
#include "game/player/mouse_look.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_functions.hpp"
#include "game/player/stamina_meter.hpp"
#include "game/player/player_types.hpp"
#include "game/presentation/presentation_types.hpp"
#include "game/world/world_types.hpp"
#include "tests/game/framework/save_test_support.hpp"
#include "tests/game/player/release_from_chair.hpp"

namespace {

using engine::GameObject;
using engine::Transform;

/// The test level of the default content, which carries the whole player prefab, after its first frames.
struct PlayerPrefabTest : ::testing::Test {
    // Declared before the world, so it is set up first and destroyed last, after the world has
    // gone.
    save_test::Sandbox sandbox;
    engine::testing::TestWorld tw;

    // Types are registered and the content root is set before the scene is loaded from it. A fatal
    // failure here keeps GoogleTest from running the test body on a half-loaded level.
    void SetUp() override {
        engine::registerEngineTypes();
        registerFrameworkTypes();
        registerPresentationTypes();
        registerPlayerTypes();
        registerItemsTypes();
        registerWorldTypes();
        registerAntagonistTypes();
        registerCharactersTypes();
        registerLevelsTypes();
        ASSERT_TRUE(engine::SceneManager::setContentRoot(NAREI_DEFAULT_CONTENT));
        ASSERT_TRUE(engine::SceneManager::loadScene("TestLevel"));
        // A few frames let the loaded objects run their start-up code, which the links checked
        // below may depend on.
        tw.step(3);
    }
};

// The lookups of the hub, the save handler, the scares and the audio zones follow the rig's layout.
TEST_F(PlayerPrefabTest, TheRigKeepsTheLayoutTheGamesLookupsFollow) {
    // The content loads whole: a fault of a scene or prefab entry is a line naming its file.
    EXPECT_FALSE(tw.logContains("prefabs/player.json")) << tw.logText();
    EXPECT_FALSE(tw.logContains("scenes/test_level.json")) << tw.logText();
    // The main camera is the entry point: the tests climb from it to the root and to the rig, just
    // by parent links, so moving the camera to another depth in the prefab shows up here.
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    Transform& root = camera->transform().root();
    EXPECT_EQ(root.gameObject().name(), "Player");
    ASSERT_NE(root.gameObject().getComponent<PlayerController>(), nullptr);
    ASSERT_NE(root.gameObject().getComponent<HealthManager>(), nullptr);

    GameObject& rig = camera->transform().parent()->parent()->gameObject();
    // The look and the registry must sit on the same object, since both are fetched from the one
    // found two levels up.
    MouseLook* look = rig.getComponent<MouseLook>();
    ScriptManager* registry = rig.getComponent<ScriptManager>();
    ASSERT_NE(look, nullptr) << "the look sits two levels above the camera";
    ASSERT_NE(registry, nullptr) << "beside the registry";
    EXPECT_NE(rig.getComponent<JumpscareEffects>(), nullptr);
    EXPECT_NE(registry->GetScript<ItemSwitcher>(), nullptr);
    EXPECT_NE(registry->GetScript<PlayerFunctions>(), nullptr);
    EXPECT_NE(registry->GetScript<InputController>(), nullptr);

    // Children are taken by index, so their order in the prefab is part of the contract: child 0
    // carries the shake, child 1 groups the sounds. Inserting or reordering a child shifts these
    // lookups.
    ASSERT_GE(root.childCount(), 2);
    EXPECT_NE(root.getChild(0)->gameObject().getComponent<engine::Animation>(), nullptr) << "the scare's shake";
    Transform& sounds = *root.getChild(1);
    ASSERT_GE(sounds.childCount(), 2);
    EXPECT_NE(sounds.getChild(0)->gameObject().getComponent<engine::AudioSource>(), nullptr) << "the ambience";
    EXPECT_NE(sounds.getChild(1)->gameObject().getComponent<engine::AudioSource>(), nullptr) << "the scared breath";

    const CameraMotionController* cameraRig = camera->gameObject().getComponent<CameraMotionController>();
    ASSERT_NE(cameraRig, nullptr);
    EXPECT_EQ(cameraRig->mouseLook.get(), look);
    // Each link is asserted before the next is followed, so a missing one ends the test with a
    // message. The chair needs both a parent and a grandparent.
    ASSERT_NE(cameraRig->chairTransform.get(), nullptr);
    ASSERT_NE(cameraRig->chairTransform->parent(), nullptr);
    EXPECT_NE(cameraRig->chairTransform->parent()->parent(), nullptr) << "the escape lifts the chair two levels";
}

// Follows the references between hub, look, registry and player and compares addresses, so a link
// to a second object of the right type fails as well.
TEST_F(PlayerPrefabTest, TheLevelWiresTheRigToItsHubInputAndHud) {
    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    ASSERT_NE(hub, nullptr);
    const PlayerController* player = hub->playerController.get();
    ASSERT_NE(player, nullptr);
    const MouseLook* look = hub->mouseLook.get();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->sensitivtySlider.get(), hub->mouseSlider.get());
    // The comparison above would also hold if both sliders were missing, so this makes sure that
    // there is one.
    EXPECT_NE(look->sensitivtySlider.get(), nullptr);
    ASSERT_NE(hub->scriptManager.get(), nullptr);
    // The link must hold in both directions: the hub names the registry, and the registry names
    // the same hub.
    EXPECT_EQ(hub->scriptManager->m_GameManager.get(), hub);
    EXPECT_EQ(&hub->scriptManager->gameObject(), &look->gameObject());
    EXPECT_NE(player->stamMeter.get(), nullptr);
    EXPECT_EQ(player->scriptManager.get(), hub->scriptManager.get());

    const Jumpscare* scare = engine::GameObject::findObjectOfType<Jumpscare>();
    ASSERT_NE(scare, nullptr);
    EXPECT_EQ(scare->effects.get(), look->gameObject().getComponent<JumpscareEffects>());
}

/// The test level's player out of the start chair, in control, standing on the floor.
struct PlayerInTheLevelTest : PlayerPrefabTest {
    // Belongs to the loaded scene; it is looked up through the hub in `SetUp()` and only borrowed
    // here.
    PlayerController* pc = nullptr;

    void SetUp() override {
        PlayerPrefabTest::SetUp();
        // A fatal failure in the base `SetUp()` returns from that function only, so the hub is
        // checked again before it is used.
        ASSERT_NE(ZEMT_GameManager::instance.get(), nullptr);
        pc = ZEMT_GameManager::instance->playerController.get();
        ASSERT_NE(pc, nullptr);
        ASSERT_NE(pc->cameraMotionController.get(), nullptr);
        player_test::releaseFromChair(*pc);
        // Gives the freed player time to come to rest. The tests start from a grounded player, and
        // the log is printed if he is not.
        tw.step(30);
        ASSERT_TRUE(pc->grounded) << tw.logText();
    }
    // One press toggles the stance: `state` is 1 when crouched and 0 when standing. The frames
    // after the tap let the controller take it in.
    void tapCrouch() {
        engine::InputFeed::tapButton("Crouch");
        tw.step(3);
    }
};

// The head-room test before standing up would otherwise meet his own body and head.
TEST_F(PlayerInTheLevelTest, TheHeadRoomTestLeavesOutEveryCollidingPartOfTheRig) {
    const engine::GameObject& root = pc->gameObject();
    for (const engine::Collider* c : root.getComponentsInChildren<engine::Collider>(true)) {
        if (c->isTrigger()) continue;  // casts pass triggers by
        const int layer = c->gameObject().layer();
        // A mask holds one bit per layer: for layer 8 the test is `mask & 256`, which must be 0. A
        // solid part on a layer still in the mask would count as a ceiling and keep the player
        // crouched. The message names the part and its layer.
        EXPECT_EQ(pc->checkDistanceMask & (1 << layer), 0)
            << c->transform().path() << " on layer " << engine::LayerMask::layerToName(layer);
    }
}

// Stands up once in the open and then tries again under a slab. The first half shows that the rig
// itself does not block him, so the second failure to rise is due to the slab alone.
TEST_F(PlayerInTheLevelTest, CrouchingStandsUpAgainButNotUnderALowCeiling) {
    tapCrouch();
    ASSERT_EQ(pc->state, 1);
    tapCrouch();
    EXPECT_EQ(pc->state, 0) << "nothing above him but his own rig; head room " << pc->CheckDistance();

    tapCrouch();
    ASSERT_EQ(pc->state, 1);
    // A slab whose underside is 1.5 m above his feet.
    const float feet = pc->transform().position().y - 1.0f;
    engine::GameObject& slab = tw.create("LowCeiling");
    // The centre is half the slab's 0.2 m thickness above the wanted underside: feet + 1.5 + 0.1.
    // It is placed only after he has crouched, and is 3 m wide, so it covers him on all sides.
    slab.transform().setPosition({pc->transform().position().x, feet + 1.5f + 0.1f, pc->transform().position().z});
    slab.addComponent<engine::BoxCollider>().setSize({3.0f, 0.2f, 3.0f});
    // One frame with the slab in the world before the tap asks for head room.
    tw.step(1);
    tapCrouch();
    EXPECT_EQ(pc->state, 1) << "1.5 m is too low to stand; head room " << pc->CheckDistance();
}

// The level's own input map binds W and C: a desktop player walks and crouches with them.
TEST_F(PlayerInTheLevelTest, TheLevelsBoundKeysWalkAndCrouch) {
    // The keys are read from the level's map instead of being written here, so rebinding them in
    // the content keeps the test valid, while a missing binding stops it at the `None` checks.
    ASSERT_NE(pc->inputManager.get(), nullptr);
    ASSERT_TRUE(pc->inputManager->HasInputs()) << tw.logText();
    const engine::KeyCode forward = pc->inputManager->GetInput("Forward");
    const engine::KeyCode crouch = pc->inputManager->GetInput("Crouch");
    ASSERT_NE(forward, engine::KeyCode::None);
    ASSERT_NE(crouch, engine::KeyCode::None);
    const engine::Vector3 start = pc->transform().position();
    // The key is held through the frames and then released, with one more frame to take in the
    // release, so that walking has ended before the crouch.
    engine::InputFeed::keyDown(forward);
    tw.step(30);
    engine::InputFeed::keyUp(forward);
    tw.step(1);
    const engine::Vector3 facing = pc->transform().forward();
    // The dot product keeps only the part of the movement along his facing, so sliding sideways or
    // walking backwards would not pass.
    EXPECT_GT(engine::Vector3::dot(pc->transform().position() - start, facing), 0.5f) << "he walked ahead";
    // Sent as a raw key, unlike `tapCrouch()`, which presses the named button; this way the
    // level's binding itself is exercised.
    engine::InputFeed::tapKey(crouch);
    tw.step(3);
    EXPECT_EQ(pc->state, 1);
}

}  // namespace
