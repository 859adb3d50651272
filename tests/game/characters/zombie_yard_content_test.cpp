// The default content's zombie yard in the test level, loaded as the runner loads it: the zombie is wired
// to its route and stop, its rig holds what the code sets and fires, and a shot can reach its health.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/game_types.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/engine.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/navigation_system.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/testing/test_world.hpp"
#include "game/antagonist/mind/patrol_point.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"
#include "game/characters/animation_relays.hpp"
#include "game/characters/attack_trigger.hpp"
#include "game/characters/npc_health.hpp"
#include "game/characters/npc_look_at.hpp"
#include "game/characters/zombie_behaviour.hpp"
#include "game/framework/save_object.hpp"
#include "game/items/weapon_controller.hpp"
#include "tests/game/framework/save_test_support.hpp"

namespace {

// Loads the real test level anew for each test and finds the zombie in it. Setup uses ASSERT, so a
// broken level stops a test before it follows a null pointer. The sandbox is declared before the
// world and therefore outlives it when the fixture is destroyed.
struct ZombieYardContentTest : ::testing::Test {
    save_test::Sandbox sandbox;
    engine::testing::TestWorld tw;
    engine::GameObject* zombieObject = nullptr;
    ZombieBehaviour* zombie = nullptr;

    void SetUp() override {
        // Engine and game types are registered before the scene is loaded, because the level's
        // objects carry components of both.
        engine::registerEngineTypes();
        narei::registerGameTypes();
        // The returned system is not used; the call is made so that navigation is present in the
        // world before the level arrives.
        tw.world().system<engine::NavigationSystem>();
        engine::Application::setStreamingAssetsPath(NAREI_DEFAULT_CONTENT "/StreamingAssets");
        ASSERT_TRUE(engine::SceneManager::setContentRoot(NAREI_DEFAULT_CONTENT));
        ASSERT_TRUE(engine::SceneManager::loadScene("TestLevel")) << tw.logText();
        // One step lets the components start up, and the log is read only afterwards, so messages
        // from loading and from startup are both covered.
        tw.step();
        // Any log line containing ".json: " fails the setup and is shown as the reason.
        for (const engine::testing::LogRecord& r : tw.log()) ASSERT_EQ(r.text.find(".json: "), std::string::npos) << r.text;
        zombieObject = engine::GameObject::find("ZombieYard/Zombie");
        ASSERT_NE(zombieObject, nullptr);
        zombie = zombieObject->getComponent<ZombieBehaviour>();
        ASSERT_NE(zombie, nullptr);
    }
};

TEST_F(ZombieYardContentTest, TheZombieHasItsCompanionsRouteStopAndPlayer) {
    EXPECT_NE(zombie->npcHealth.get(), nullptr);
    ASSERT_NE(zombie->_agent.get(), nullptr);
    EXPECT_TRUE(zombie->_agent->isOnNavMesh()) << "the yard's floor is walkable";
    EXPECT_NE(zombie->_Animator.get(), nullptr);
    ASSERT_NE(zombie->playerObject.get(), nullptr);
    EXPECT_EQ(zombie->playerObject->name(), "Player");
    ASSERT_NE(zombie->Waypoints.get(), nullptr);
    EXPECT_EQ(zombie->Waypoints->Waypoints.size(), 3u);
    ASSERT_EQ(zombie->patrolPoints.size(), 1u);
    EXPECT_EQ(zombie->patrolPoints[0]->ZombieTag, zombieObject->tag()) << "the stop knows the zombie by its tag";
    const SaveObject* save = zombieObject->getComponent<SaveObject>();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->saveType, SaveObject::SaveType::NPC);
    // Inserting a name that is already in the set returns false in second, so two save objects
    // sharing a name fail here, with that name in the message.
    std::set<std::string> names;
    for (const SaveObject* other : engine::GameObject::findObjectsOfType<SaveObject>(true))
        EXPECT_TRUE(names.insert(other->uniqueName).second) << other->uniqueName;
}

TEST_F(ZombieYardContentTest, ItsRigHoldsTheParametersTheCodeSetsAndItsBiteFiresTheAttack) {
    const engine::AnimatorController& rig = *zombie->_Animator->controller();
    for (const char* name : {"Patrol", "isWalking", "isRunning", "isAttacking"})
        EXPECT_EQ(rig.parameters()[static_cast<std::size_t>(rig.findParameter(name))].type, engine::AnimatorParameterType::Bool)
            << name;
    // A parameter that is not found has a negative index, so these asserts must come before Turn's
    // index is used to read the list.
    ASSERT_GE(rig.findParameter("Angle"), 0);
    ASSERT_GE(rig.findParameter("Turn"), 0);
    EXPECT_EQ(rig.parameters()[static_cast<std::size_t>(rig.findParameter("Turn"))].type, engine::AnimatorParameterType::Trigger);
    const engine::AnimatorLayerDef& base = rig.layers().front();
    int attacks = 0;
    int relays = 0;
    for (const engine::AnimatorStateDef& state : base.states) {
        for (const engine::AnimationEvent& event : state.events) {
            // The comparison adds 1 when the method name matches and 0 otherwise. Only the first
            // layer's states are counted.
            attacks += event.method == "AttackPlayer";
            relays += event.method == "SendEvent";
        }
    }
    // Each call to AttackPlayer is a bite of its own, so a second event in the rig would hurt the
    // player twice in one swing.
    EXPECT_EQ(attacks, 1);
    EXPECT_GE(relays, 1);
    // This is the game's own component, not the engine::AnimationEvent counted above. It holds the
    // entries that the rig's SendEvent calls refer to.
    const AnimationEvent* relay = zombieObject->getComponent<AnimationEvent>();
    ASSERT_NE(relay, nullptr);
    for (const AnimEvents& entry : relay->AnimationEvents) {
        ASSERT_NE(entry.EventObject.get(), nullptr) << entry.EventCallName;
        EXPECT_NE(entry.EventObject->getComponent<engine::AudioSource>(), nullptr) << "the groan plays on the voice";
    }
    const NPCLookAt* look = zombieObject->getComponent<NPCLookAt>();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->enabled()) << "it has its head";
}

TEST_F(ZombieYardContentTest, ItsBodyStaysOutOfItsSightAndAShotReachesItsHealth) {
    const NPCHealth* health = zombie->npcHealth.get();
    ASSERT_GE(health->ColliderCache.size(), 6u);
    // Each cached collider has a rigid body to go with it, which the ragdoll needs to fall as a
    // whole.
    EXPECT_EQ(health->ColliderCache.size(), health->RigidbodyCache.size());
    for (const engine::Ref<engine::Collider>& part : health->ColliderCache) {
        // If the search mask included a body part's layer, the zombie's own limbs could block its
        // view of the player.
        EXPECT_FALSE(engine::LayerMask::contains(zombie->searchMask, part->gameObject().layer())) << part->gameObject().name();
        EXPECT_TRUE(part->isTrigger()) << "limp only when dead";
    }
    const engine::CapsuleCollider* capsule = zombieObject->getComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    // Centre plus half the height is the capsule's top. With the test yard's numbers, 0.85 + 0.85
    // = 1.7 lies below a head at 1.75.
    EXPECT_GT(zombie->NPCHead.y, capsule->center().y + capsule->height() / 2.0f) << "its eyes are above its own capsule";
    // The revolver marks the capsule as flesh and passes the shot to the body part beside the health.
    const engine::GameObject* hand = engine::GameObject::find("Player/CameraGO/Hands/HandRevolver");
    ASSERT_NE(hand, nullptr);
    const WeaponController* revolver = hand->getComponent<WeaponController>();
    ASSERT_NE(revolver, nullptr);
    // A shot needs the whole chain checked from here on: the revolver's mask includes the zombie's
    // layer, one of its marks is flesh with the zombie's tag, and the body part on the zombie
    // points to the same health.
    EXPECT_TRUE(engine::LayerMask::contains(revolver->layerMask, zombieObject->layer()));
    EXPECT_TRUE(std::any_of(revolver->Bulletmarks.begin(), revolver->Bulletmarks.end(),
                            [&](const auto& m) { return m.isFlesh && m.Tag == zombieObject->tag(); }));
    const NPCBodyPart* part = zombieObject->getComponent<NPCBodyPart>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->health.get(), health);
    const engine::GameObject* zone = engine::GameObject::find("ZombieYard/Zombie/AttackZone");
    ASSERT_NE(zone, nullptr);
    EXPECT_NE(zone->getComponent<AttackTrigger>(), nullptr);
    // A trigger reports the player's entry without pushing him away, so he can step into the zone.
    EXPECT_TRUE(zone->getComponent<engine::Collider>()->isTrigger());
}

}  // namespace
