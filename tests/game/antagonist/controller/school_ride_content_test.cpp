// Her ride on the player's back in the default school: her capsule, which her prefab keeps on a child
// of her object, is off while she rides, so her body shoves him nowhere; it is back on when she is off.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/testing/test_world.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/player_controller.hpp"
#include "tests/game/framework/save_test_support.hpp"
#include "tests/game/player/release_from_chair.hpp"
#include "tests/game/world/default_school.hpp"

namespace {

struct SchoolRideTest : ::testing::Test {
    save_test::Sandbox sandbox;
    engine::testing::TestWorld tw;
    DarozurController* her = nullptr;
    PlayerController* pc = nullptr;

    void SetUp() override {
        ASSERT_TRUE(school_test::loadDefaultSchool(tw, 3));
        engine::GameObject* body = engine::GameObject::find("Narei");
        ASSERT_NE(body, nullptr);
        her = body->getComponent<DarozurController>();
        ASSERT_NE(her, nullptr);
        pc = her->playerChar.get();
        ASSERT_NE(pc, nullptr);
        // Out of the start chair, whose hold would keep him in place whatever pushes him.
        ASSERT_NE(pc->cameraMotionController.get(), nullptr);
        player_test::releaseFromChair(*pc);
        tw.step(30);
        ASSERT_TRUE(pc->grounded) << tw.logText();
    }
};

TEST_F(SchoolRideTest, OnHisBackHerCapsuleIsOffAndHeStaysWhereHeStands) {
    engine::CapsuleCollider* capsule = her->bodyCapsule();
    ASSERT_NE(capsule, nullptr);
    EXPECT_NE(&capsule->gameObject(), &her->gameObject()) << "her prefab keeps her capsule on a child";
    ASSERT_TRUE(capsule->enabled());

    // She jumps onto his back: reaching it through her hunt would take minutes of play.
    her->currentTarget = pc->npcDetect;
    ASSERT_NE(her->aI.get(), nullptr);
    her->aI->currentState = AIState::RideOnTheBack;
    her->DisableControllerAndAttachToPlayerBack();
    const engine::Vector3 start = pc->transform().position();
    int ridden = 0;
    for (; ridden < 60 && her->aI->currentState == AIState::RideOnTheBack; ++ridden) {
        tw.step(1);
        SCOPED_TRACE("frame " + std::to_string(ridden));
        ASSERT_FALSE(capsule->enabled()) << "her capsule stays off while she rides";
        ASSERT_LT((pc->transform().position() - start).magnitude(), 0.3f) << "nothing shoves him while she rides";
    }
    EXPECT_GE(ridden, 30) << "she rode for half a second at least";
    ASSERT_NE(pc->playerRidePos.get(), nullptr);
    EXPECT_LT((her->transform().position() - pc->playerRidePos->position()).magnitude(), 0.05f) << "she sits on his back";

    her->EnableControllerAndAttachToPlayerBack();
    EXPECT_TRUE(capsule->enabled()) << "off his back, her capsule is on again";
}

}  // namespace
