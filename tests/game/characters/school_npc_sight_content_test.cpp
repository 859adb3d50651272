// The default content's school as an NPC's eyes meet it: Zazive's sight rays find the player's rig, the
// antagonist's body and another NPC by their colliders' names, and a closed locker door stands between.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/testing/test_world.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/player/player_controller.hpp"
#include "tests/game/framework/save_test_support.hpp"
#include "tests/game/world/default_school.hpp"

namespace {

struct SchoolNPCSight : ::testing::Test {
    save_test::Sandbox sandbox;
    engine::testing::TestWorld tw;
    NPCController* zazive = nullptr;
    PlayerController* player = nullptr;

    void SetUp() override {
        ASSERT_TRUE(school_test::loadDefaultSchool(tw, 2));
        zazive = engine::GameObject::find("Zazive")->getComponent<NPCController>();
        player = engine::GameObject::find("Player")->getComponent<PlayerController>();
        ASSERT_NE(zazive, nullptr);
        ASSERT_NE(player, nullptr);
        ASSERT_NE(zazive->npcAI.get(), nullptr);
        ASSERT_NE(zazive->headPos.get(), nullptr);
    }

    /// Puts Zazive at `at` facing `towards` (both world positions at floor height).
    void placeZazive(const engine::Vector3& at, const engine::Vector3& towards) {
        zazive->transform().setPositionAndRotation(at, engine::Quaternion::lookRotation(towards - at));
    }

    bool sees(const std::string& name) {
        engine::GameObject* body = engine::GameObject::find(name);
        return body != nullptr && zazive->npcAI->PlayerCanDetectAI(body->getComponent<NPCDetectionTag>());
    }
};

struct SeenCase {
    std::string name;
    std::string body;
};

class SchoolNPCSightTest : public SchoolNPCSight, public ::testing::WithParamInterface<SeenCase> {};

TEST_P(SchoolNPCSightTest, HerRaysKnowEachCharacterByItsCollidersInTheHall) {
    engine::GameObject* body = engine::GameObject::find(GetParam().body);
    ASSERT_NE(body, nullptr);
    // The player is brought out of his classroom into the hall; the others are in it already.
    if (body == &player->gameObject()) player->transform().setPosition({0.0f, 1.05f, 0.0f});
    const engine::Vector3 there = body->transform().position();
    const engine::Vector3 floor{there.x, 0.0f, there.z};
    placeZazive(floor + engine::Vector3{-6.0f, 0.0f, 0.0f}, floor);
    EXPECT_TRUE(sees(GetParam().body));
}

INSTANTIATE_TEST_SUITE_P(Characters, SchoolNPCSightTest,
                         ::testing::Values(SeenCase{"ThePlayer", "Player"}, SeenCase{"TheAntagonist", "Narei"},
                                           SeenCase{"AnotherNPC", "Duz"}),
                         [](const ::testing::TestParamInfo<SeenCase>& info) { return info.param.name; });

TEST_F(SchoolNPCSight, AClosedLockerDoorStandsBetweenHerAndTheOneInside) {
    engine::GameObject* locker = engine::GameObject::find("SchoolLevel/Classrooms/A1/locker");
    ASSERT_NE(locker, nullptr);
    const engine::Transform& box = locker->transform();
    // Inside the locker, and 2.5 m in front of its door, which faces the locker's own +z.
    player->transform().setPosition(box.transformPoint({0.0f, 1.05f, 0.0f}));
    const engine::Vector3 inside = box.transformPoint({0.0f, 0.0f, 0.0f});
    placeZazive(box.transformPoint({0.0f, 0.0f, 2.5f}), inside);
    EXPECT_FALSE(sees("Player"));
    locker->getComponent<engine::Collider>()->setEnabled(false);
    EXPECT_TRUE(sees("Player")) << "with the door out of the way she sees him";
}

}  // namespace
