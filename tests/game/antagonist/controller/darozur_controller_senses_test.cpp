// What she sees: her view cone, her see distances and her choice of target.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "darozur_controller_fixture.hpp"
#include "engine/physics/sphere_collider.hpp"

namespace {

using controller_test::ControllerWorld;
using engine::Vector3;

struct ConeCase {
    std::string name;
    float fov;
    float offAxisDegrees;
    bool inView;
};

class DarozurControllerConeTest : public ::testing::TestWithParam<ConeCase> {};

TEST_P(DarozurControllerConeTest, ConeBoundIsHalfTheClampedAngleAgainstNinetyTimesOneMinusDot) {
    const ConeCase& c = GetParam();
    ControllerWorld w;
    w.narei.controller.FOVAngle = c.fov;
    // She stands at the origin facing +z; the player is put 10 m away at the given angle, level with her eye.
    const float a = c.offAxisDegrees * 3.14159265f / 180.0f;
    w.you.root.transform().setPosition({10.0f * std::sin(a), mind_test::kHeadHeight, 10.0f * std::cos(a)});
    EXPECT_EQ(w.narei.controller.isInNpcFOV(), c.inView);
    EXPECT_EQ(w.narei.controller.isInNpcFOVObject(&w.you.root.transform()), c.inView);
}

INSTANTIATE_TEST_SUITE_P(Angles, DarozurControllerConeTest,
                         ::testing::Values(ConeCase{"Ahead", 110.0f, 0.0f, true},
                                           // 110 allows dot >= 1 - 55/90, about 67 degrees off her forward.
                                           ConeCase{"SixtyFiveOff", 110.0f, 65.0f, true},
                                           ConeCase{"SeventyOff", 110.0f, 70.0f, false},
                                           ConeCase{"SideWithHalfCircle", 180.0f, 90.0f, true},
                                           ConeCase{"BehindNeverEvenClamped", 400.0f, 180.0f, false}),
                         [](const ::testing::TestParamInfo<ConeCase>& info) { return info.param.name; });

struct DistanceCase {
    std::string name;
    float distance;
    int stance;
    float standingRange;
    bool seen;
};

class DarozurControllerSeeDistanceTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(DarozurControllerSeeDistanceTest, CrouchingShortensHerSightOfThePlayer) {
    const DistanceCase& c = GetParam();
    ControllerWorld w;
    w.you.root.transform().setPosition({0.0f, 0.0f, c.distance});
    w.you.controller.state = c.stance;
    EXPECT_EQ(w.narei.controller.isInSeeDistance(&w.you.tag, c.standingRange), c.seen);
}

INSTANTIATE_TEST_SUITE_P(Stances, DarozurControllerSeeDistanceTest,
                         ::testing::Values(DistanceCase{"StandingAt25", 25.0f, 0, 40.0f, true},
                                           DistanceCase{"CrouchingAt25", 25.0f, 1, 40.0f, false},
                                           DistanceCase{"CrouchingAt15", 15.0f, 1, 40.0f, true},
                                           DistanceCase{"StandingAt35", 35.0f, 0, 40.0f, true},
                                           DistanceCase{"StandingAt35Within30", 35.0f, 0, 30.0f, false}),
                         [](const ::testing::TestParamInfo<DistanceCase>& info) { return info.param.name; });

TEST(DarozurControllerSensesTest, NonPlayersAlwaysUseHerFullSeeDistance) {
    ControllerWorld w;
    mind_test::NPCBody npc = w.npc("NPC_Zazive", NPCCharacter::Zazive, {0.0f, 0.0f, 35.0f});
    EXPECT_TRUE(w.narei.controller.isInSeeDistance(&npc.tag, 30.0f));
}

/// NPCs whose head colliders her sight ray can hit.
struct CrowdWorld : ControllerWorld {
    mind_test::NPCBody visibleNpc(const std::string& name, float z, bool relaxed) {
        mind_test::NPCBody body = npc(name, NPCCharacter::Zazive, {0.0f, 0.0f, z}, 180.0f);
        body.head.gameObject().addComponent<engine::SphereCollider>().setRadius(0.3f);
        body.controller.timeBeforeNPCRelaxes = relaxed ? 0.0f : 5.0f;
        return body;
    }
};

TEST(DarozurControllerSensesTest, RelaxedNpcWinsAtOnceOtherwiseTheStrictlyNearest) {
    CrowdWorld w;
    w.you.root.transform().setPosition({0.0f, 0.0f, -10.0f});
    mind_test::NPCBody nearTense = w.visibleNpc("NPC_Near", 4.0f, false);
    mind_test::NPCBody farRelaxed = w.visibleNpc("NPC_FarRelaxed", 12.0f, true);
    mind_test::NPCBody fartherTense = w.visibleNpc("NPC_Farther", 8.0f, false);
    DarozurController& her = w.narei.controller;

    her.npcDetected = {&nearTense.tag, &fartherTense.tag};
    EXPECT_EQ(her.npcsDetectedInViews().get(), &nearTense.tag);
    her.npcDetected = {&fartherTense.tag, &nearTense.tag, &farRelaxed.tag};
    EXPECT_EQ(her.npcsDetectedInViews().get(), &farRelaxed.tag) << "a relaxed one in view is taken as it comes in the list";
}

TEST(DarozurControllerSensesTest, SeeingNobodyKeepsHerEngagedAndANewFaceSendsHerToInvestigate) {
    CrowdWorld w;
    DarozurController& her = w.narei.controller;
    w.narei.mind.currentState = AIState::FoundYou;
    her.npcDetected.clear();
    EXPECT_EQ(her.npcsDetectedInViews().get(), nullptr);
    EXPECT_EQ(w.narei.mind.currentState, AIState::FoundYou);
    EXPECT_EQ(her.currentTarget.get(), &w.you.tag);

    mind_test::NPCBody other = w.visibleNpc("NPC_Other", 5.0f, false);
    w.you.root.transform().setPosition({0.0f, 0.0f, -10.0f});
    her.npcDetected = {&other.tag};
    EXPECT_EQ(her.npcsDetectedInViews().get(), &other.tag);
    EXPECT_EQ(w.narei.mind.currentState, AIState::Investigating);
    EXPECT_EQ(her.currentTarget.get(), &other.tag);
}

}  // namespace
