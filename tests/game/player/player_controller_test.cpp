#include <gtest/gtest.h>

#include "game/framework/game_data.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/world/ai_room_manager.hpp"
#include "player_fixture.hpp"

using engine::Vector3;
using player_test::PlayerWorld;

namespace {

struct PortalFadeTest : ::testing::Test {
    PlayerWorld w;
    HallwayTeleporter& portal = w.tw.create("Portal").addComponent<HallwayTeleporter>();
    engine::GameObject& centre = w.tw.create("Influence");
    engine::GameObject& fadeObject = w.tw.create("Fade");
    engine::Image& fade = fadeObject.addComponent<engine::Image>();

    void SetUp() override {
        w.wire();
        w.settle();
        portal.hallwayTeleportType = HallwayTeleporterType::HallwayGoingToSchool;
        portal.portalsInfluencePoints.push_back(&centre.transform());
        w.pc.isInHallway = true;
        w.pc.currentHallwayTeleporter = &portal;
        w.pc.teleporterFade = &fade;
    }
    /// The influence centre at this distance in front of the player, level with it.
    void centreAt(float distance) {
        const Vector3 p = w.player.transform().position();
        centre.transform().setPosition({p.x, p.y, p.z + distance});
        w.tw.step(1);
    }
};

TEST_F(PortalFadeTest, AlphaRisesFromZeroAtTwoAndAHalfMetresToOneAtOne) {
    centreAt(2.5f);
    EXPECT_NEAR(fade.color.a, 0.0f, 1e-3f);
    EXPECT_TRUE(fadeObject.activeSelf());
    centreAt(1.75f);
    EXPECT_NEAR(w.pc.closerToPointOfInfluence, 0.5f, 0.01f);
    centreAt(1.0f);
    EXPECT_NEAR(fade.color.a, 1.0f, 1e-3f);
    EXPECT_TRUE(w.pc.teleportingToPosition);
}

TEST_F(PortalFadeTest, FullFadeWithoutTargetFadesBackOutInsteadOfStayingDark) {
    centreAt(1.0f);
    ASSERT_TRUE(w.pc.teleportingToPosition);
    centreAt(6.0f);
    w.tw.step(60);
    EXPECT_FALSE(w.pc.teleportingToPosition);
    EXPECT_NEAR(fade.color.a, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(w.pc.closerToPointOfInfluence, 0.0f);
}

TEST_F(PortalFadeTest, NoFadingPortalHidesTheFade) {
    portal.hallwayTeleportType = HallwayTeleporterType::NoTeleport;
    centreAt(1.0f);
    EXPECT_FALSE(fadeObject.activeSelf());
    EXPECT_FALSE(w.pc.teleportingToPosition);
}

TEST(PlayerLongFallTest, FastFallsAddUpAcrossFallsAndStartTheDreamStateOnce) {
    PlayerWorld w;
    w.wire();
    w.settle();
    w.pc.controllable = true;  // an uncontrolled body has its motion cleared every frame
    auto drop = [&] {
        w.pc.MovePlayerToANewPoint({0.0f, 200.0f, 0.0f});
        w.tw.step(260);  // about 4.1 s of falling, then landed
    };
    drop();
    EXPECT_GT(w.pc.fallingTime, 2.0f);
    EXPECT_LT(w.pc.fallingTime, 5.0f);
    EXPECT_FALSE(w.pc.hasBeginToTransfer);
    EXPECT_FALSE(w.pc.isFallingFromTop) << "landing ends the falling pose";
    drop();
    EXPECT_TRUE(w.pc.hasBeginToTransfer);
    drop();
    EXPECT_EQ(w.count("falling into the dream state"), 1);
    w.tw.step(500);
    EXPECT_TRUE(w.pc.hasFallingIntoDream);
}

TEST(PlayerFirstFrameTest, SeatsThePlayerAndAppliesTheDifficulty) {
    PlayerWorld w;
    auto& data = w.tw.create("GameData").addComponent<GameData>();
    GameData::instance = &data;
    data.difficultyChosen = DifficultyChosen::Rovedov;
    w.pc.Bulletmarks = {{"Wood", {}, false}, {"Flesh", {}, true}};
    w.wire();
    w.tw.step(2);
    EXPECT_TRUE(w.pc.boundedInChair);
    EXPECT_FALSE(w.pc.controllable);
    EXPECT_TRUE(w.pc.unlimitedStamina);
    EXPECT_TRUE(w.pc.hasShoes);
    EXPECT_FALSE(w.pc.isSenpai);
    EXPECT_EQ(w.pc.tags, (std::vector<std::string>{"Wood", "Flesh"}));
    EXPECT_NEAR(w.pc.rayDistance, 2.0f * 0.5f + 1.1f, 1e-4f);
    GameData::instance = nullptr;
}

TEST(PlayerFirstFrameTest, DelaySwitchSetsAfterOneSecondExceptOnRovedov) {
    PlayerWorld w;
    auto& rooms = w.tw.create("Rooms").addComponent<AIRoomManager>();
    auto& office = w.tw.create("Office").addComponent<AIRoom>();
    rooms.officeRoom = &office;
    AIRoomManager::instance = &rooms;
    w.wire();
    w.tw.step(40);
    EXPECT_FLOAT_EQ(office.timeSincePlayerInRoom, 0.0f);
    w.tw.step(20);
    EXPECT_FLOAT_EQ(office.timeSincePlayerInRoom, 100.0f);
    EXPECT_EQ(w.pc.activeRoomManager.get(), &rooms);
    AIRoomManager::instance = nullptr;
}

}  // namespace
