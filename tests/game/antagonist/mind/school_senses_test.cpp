// The default content's school with her body and the registry: what her sight meets of the player's rig.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/testing/test_world.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"
#include "game/player/player_controller.hpp"
#include "tests/game/framework/save_test_support.hpp"
#include "tests/game/world/default_school.hpp"

namespace {

struct SchoolSenses : ::testing::Test {
    save_test::Sandbox sandbox;
    engine::testing::TestWorld tw;
    DarozurController* her = nullptr;
    PlayerController* player = nullptr;

    void SetUp() override {
        ASSERT_TRUE(school_test::loadDefaultSchool(tw, 3));  // past her first physics step
        engine::GameObject* body = engine::GameObject::find("Narei");
        ASSERT_NE(body, nullptr);
        her = body->getComponent<DarozurController>();
        player = engine::GameObject::find("Player")->getComponent<PlayerController>();
        ASSERT_NE(her, nullptr);
        ASSERT_NE(player, nullptr);
    }

    /// Puts the player in the main hall `metres` west of her, facing her.
    void playerInTheHall(float metres) {
        const engine::Vector3 at = her->transform().position() + engine::Vector3(-metres, 1.05f, 0.0f);
        player->transform().setPositionAndRotation(at, engine::Quaternion::euler(0.0f, 90.0f, 0.0f));
    }
};

TEST_F(SchoolSenses, SheSeesHisSightCollidersAndNotHisCapsule) {
    DarozurAI& mind = *her->aI;
    playerInTheHall(6.0f);
    EXPECT_TRUE(mind.PlayerCanDetectAI(player->npcDetect));
    EXPECT_TRUE(mind.PlayerCanDetectAIHead()) << "his head is met before his body from her eye height";
    EXPECT_TRUE(mind.playerLookingAt());
    // With his capsule on her sight layers the capsule is met first, and it is not him. (It is off while
    // he sits in the start chair.)
    player->controller->setEnabled(true);
    EXPECT_TRUE(mind.PlayerCanDetectAI(player->npcDetect));
    mind.mask |= 1 << engine::LayerMask::nameToLayer("Player");
    EXPECT_FALSE(mind.PlayerCanDetectAI(player->npcDetect));
}

TEST_F(SchoolSenses, TheClassroomWallHidesHimWhereHeWakes) {
    EXPECT_EQ(her->currentTarget.get(), player->npcDetect.get());
    EXPECT_FALSE(her->aI->PlayerCanDetectAI(player->npcDetect));
    // The player, her, Zazive, the revolver Zazive and Duz asleep at the spawn points and the sister asleep
    // out of the way, whose handles take no part.
    const std::vector<engine::Ref<NPCDetectionTag>>& tags = NPCTagManager::instance->npcTags;
    EXPECT_EQ(tags.size(), 6u);
    EXPECT_EQ(std::count_if(tags.begin(), tags.end(), [](const engine::Ref<NPCDetectionTag>& t) { return t && t->isActive; }), 2);
}

}  // namespace
