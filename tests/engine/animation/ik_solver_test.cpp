/*
 * Checks the directions two solvers report after a frame: one turns a head toward a target, the
 * other turns a chosen axis of a bone. Targets are placed by yaw on a circle around the head, the
 * world is stepped so the solver can run, and the reported direction is turned back into a yaw.
 * The head tests share a fixture of a character with its head as a child, and use it both with
 * parameters and without.
 */
#include "engine/animation/ik_solver.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/aim_ik.hpp"
#include "engine/animation/animation_types.hpp"
#include "engine/animation/look_at_ik.hpp"
#include "engine/core/game_object.hpp"
#include "engine/math/mathf.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

/// A point on the horizontal circle around `centre`, `yaw` degrees right of +z.
Vector3 around(const Vector3& centre, float yaw) {
    // Sine goes to x and cosine to z, so yaw 0 lies on +z and yaw 90 on +x, 5 units out at the
    // height of `centre`.
    const float r = yaw * mathf::kDeg2Rad;
    return centre + Vector3(std::sin(r), 0.0f, std::cos(r)) * 5.0f;
}

/// Degrees right of +z of a horizontal direction.
float yawOf(const Vector3& d) { return std::atan2(d.x, d.z) * mathf::kRad2Deg; }

// Yaws are in degrees, negative to the left. The expected values fit a limit of 180 * (1 -
// clampWeight): 0.5 allows 90, 1 allows nothing, 0 allows a full half turn.
struct LookCase {
    std::string name;
    float targetYaw;
    float weight;
    float clampWeight;
    float expectedYaw;
};

struct LookAtIKTest : ::testing::TestWithParam<LookCase> {
    // Must stay the first member: the references below are initialised from it, in declaration
    // order.
    engine::testing::TestWorld tw;
    GameObject& character = tw.create("character");
    GameObject& head = tw.create("head");
    GameObject& target = tw.create("target");
    LookAtIK* solver = nullptr;

    void SetUp() override {
        registerAnimationTypes();
        head.transform().setParent(&character.transform(), false);
        head.transform().setLocalPosition({0.0f, 1.6f, 0.0f});
        solver = &character.addComponent<LookAtIK>();
        solver->head = &head.transform();
        solver->target = &target.transform();
    }
};

}  // namespace

TEST_P(LookAtIKTest, TurnsTheHeadTowardTheTargetWithinItsLimitAndNoFurther) {
    const LookCase& c = GetParam();
    // Circling the head rather than the character, whose origin is 1.6 lower, keeps the target
    // level, so the look direction must have no y part.
    target.transform().setPosition(around(head.transform().position(), c.targetYaw));
    solver->weight = c.weight;
    solver->clampWeight = c.clampWeight;
    tw.step();
    const Vector3 look = solver->lookDirection();
    EXPECT_NEAR(look.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(look.y, 0.0f, 1e-5f);
    EXPECT_NEAR(yawOf(look), c.expectedYaw, 0.01f);
}

// The limit is applied before the weight: a target at 130 is first held to 90 and then halved to
// 45, where halving first would give 65. These names become part of the test names, so they must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookAtIKTest,
    ::testing::Values(LookCase{"InsideTheLimitLooksStraightAtIt", 40.0f, 1.0f, 0.5f, 40.0f},
                      LookCase{"BeyondTheLimitStopsAtTheLimit", 130.0f, 1.0f, 0.5f, 90.0f},
                      LookCase{"LeftSideStopsAtTheLimitToo", -150.0f, 1.0f, 0.5f, -90.0f},
                      LookCase{"HalfWeightTurnsHalfWay", 60.0f, 0.5f, 0.5f, 30.0f},
                      LookCase{"HalfWeightHalvesTheLimitedTurn", 130.0f, 0.5f, 0.5f, 45.0f},
                      LookCase{"FullClampHoldsTheHeadStill", 40.0f, 1.0f, 1.0f, 0.0f},
                      LookCase{"NoClampTurnsAllTheWayBehind", 170.0f, 1.0f, 0.0f, 170.0f},
                      LookCase{"ZeroWeightRests", 40.0f, 0.0f, 0.5f, 0.0f}),
    [](const auto& info) { return info.param.name; });

// TEST_F on a parameterised fixture has no parameter, so GetParam() must not be called here.
TEST_F(LookAtIKTest, TheRestIsTheHeadsFacingAndFollowsTheBody) {
    character.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    // The body faces yaw 90 and the target stands 130 further right, at 220. The 90 degree limit
    // counts from the body's facing, so the look stops at 180, which is -z.
    target.transform().setPosition(around(head.transform().position(), 90.0f + 130.0f));
    tw.step();
    // An angle between vectors is used because a yaw at this point may read as 180 or -180.
    EXPECT_NEAR(Vector3::angle(solver->lookDirection(), Vector3::back()), 0.0f, 0.01f)
        << "stops 90 degrees right of the body's facing (+x)";
}

TEST_F(LookAtIKTest, WithoutATargetOrWhileDisabledTheHeadRests) {
    target.transform().setPosition(around(head.transform().position(), 40.0f));
    tw.step();
    ASSERT_NEAR(yawOf(solver->lookDirection()), 40.0f, 0.01f);
    solver->setEnabled(false);
    EXPECT_NEAR(yawOf(solver->lookDirection()), 0.0f, 0.01f);
    // Enabled again before the target is cleared, so that the next rest can come only from the
    // missing target.
    solver->setEnabled(true);
    solver->target = nullptr;
    tw.step();
    EXPECT_NEAR(yawOf(solver->lookDirection()), 0.0f, 0.01f);
    target.transform().setPosition(around(head.transform().position(), 40.0f));
    solver->target = &target.transform();
    tw.world().destroy(target);
    tw.step(2);  // the target answers until the end of the frame it was destroyed in
    EXPECT_NEAR(yawOf(solver->lookDirection()), 0.0f, 0.01f) << "a destroyed target reads as none";
}

TEST(AimIKTest, TheBonesAimingAxisTurnsTowardTheTargetByItsWeight) {
    engine::testing::TestWorld tw;
    registerAnimationTypes();
    GameObject& npc = tw.create("npc");
    GameObject& hand = tw.create("hand");
    hand.transform().setParent(&npc.transform(), false);
    GameObject& target = tw.create("target");
    target.transform().setPosition({5.0f, 0.0f, 5.0f});  // 45 degrees right
    auto& aim = npc.addComponent<AimIK>();
    aim.bone = &hand.transform();
    // With the hand unturned this axis is +x, so the rest yaw is 90, not 0, and full weight has to
    // turn it back to 45.
    aim.axis = Vector3::right();  // the gun points along the hand's right
    aim.target = &target.transform();
    aim.clampWeight = 0.0f;
    aim.weight = 0.0f;
    tw.step();
    EXPECT_NEAR(yawOf(aim.aimDirection()), 90.0f, 0.01f) << "at weight 0 the gun keeps the hand's pose";
    aim.weight = 1.0f;
    tw.step();
    EXPECT_NEAR(yawOf(aim.aimDirection()), 45.0f, 0.01f);
}
