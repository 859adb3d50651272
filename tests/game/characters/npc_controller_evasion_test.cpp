// A fighting NPC's evasive moves and Duz's taunts: the fatigue gate, the block count, the undead foot,
// the lunge and flip timings and landings, and which taunt plays for how long.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animator_controller.hpp"
#include "engine/core/json.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_build_settings.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "npc_fixture.hpp"

namespace {

using npc_test::kStep;
using npc_test::NpcWorld;

// The parameters are the ones the dodge, side attack, flip and taunts drive. There is a single
// looping state and no transition, so no clip or state change can influence the durations measured
// below; they come from the controller alone.
constexpr const char* kMovesAnimator = R"({
  "kind": "AnimatorController", "name": "EvasionTest",
  "parameters": [{"name": "DodgeType", "type": "Float"}, {"name": "Dodge", "type": "Trigger"},
                 {"name": "SideAttackType", "type": "Float"}, {"name": "SideAttack", "type": "Trigger"},
                 {"name": "YangireFlipType", "type": "Float"}, {"name": "YangireFlip", "type": "Trigger"},
                 {"name": "TauntType", "type": "Float"}, {"name": "Taunt", "type": "Trigger"},
                 {"name": "FullBodyTaunt", "type": "Trigger"}],
  "layers": [{"states": [{"name": "Idle", "length": 1.0, "loop": true}]}]
})";

/// The player at the origin facing the NPC 5 m ahead of her; the NPC has an agent, a capsule, an
/// animator, free dodge rays and dodge points 1.5 m behind and beside it.
struct MovesWorld {
    // The world owns the NPC and its components; the pointers below it are shortcuts that are
    // filled in by the constructor.
    NpcWorld w;
    engine::NavMeshAgent* agent = nullptr;
    engine::Animator* animator = nullptr;
    engine::CapsuleCollider* capsule = nullptr;

    explicit MovesWorld(NPCCharacter who = NPCCharacter::Zazive) {
        w.npc.tag.npcCharacter = who;
        engine::NavMeshBuildSource floor;
        floor.vertices = {{-30, 0, -30}, {30, 0, -30}, {30, 0, 30}, {-30, 0, 30}};
        // Two triangles make up the 60 m square. Both are wound so that the cross product of their
        // first two edges points up, for example (60,0,60) x (60,0,0) along +y, which makes this a
        // floor and not a ceiling.
        floor.indices = {0, 2, 1, 0, 3, 2};
        // The mesh is built before the agents are added, so they have a floor to stand on. EXPECT
        // is used because gtest's fatal ASSERT macros return from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(engine::NavMesh::build({floor}, {}));
        engine::GameObject& body = w.npc.root;
        agent = &body.addComponent<engine::NavMeshAgent>();
        capsule = &body.addComponent<engine::CapsuleCollider>();
        animator = &body.addComponent<engine::Animator>();
        std::string error;
        animator->setController(engine::AnimatorController::fromJson(engine::Json::parse(kMovesAnimator), error));
        EXPECT_TRUE(error.empty()) << error;
        NPCController& npc = w.controller();
        npc.playerAgent = agent;
        npc.capcollider = capsule;
        npc.anim = animator;
        engine::GameObject& probe = w.cw.tw.create("PathTester");
        // Passing false keeps the local transform, so the probe sits at the body's own position
        // and moves along with it.
        probe.transform().setParent(&body.transform(), false);
        npc.pathTester = &probe.addComponent<engine::NavMeshAgent>();
        // The probe carries a second agent on the same body; it is left inactive so that it does
        // not act beside the NPC's own.
        probe.setActive(false);
        NPCAI& brain = w.brain();
        // Ray origin, then the back, left and right ray ends; the landings back, left, right.
        brain.dodgeRayCast = {&w.cw.point("RayFrom", body, {0, 1, 0}), &w.cw.point("RayBack", body, {0, 1, -1.5f}),
                              &w.cw.point("RayLeft", body, {-1.5f, 1, 0}), &w.cw.point("RayRight", body, {1.5f, 1, 0})};
        // The order back, left, right matches that of the ray ends above, and each point lies
        // directly below its ray end. Changing one list without the other would pair a ray with
        // the wrong landing.
        brain.dodgePoints = {&w.cw.point("DodgeBack", body, {0, 0, -1.5f}), &w.cw.point("DodgeLeft", body, {-1.5f, 0, 0}),
                             &w.cw.point("DodgeRight", body, {1.5f, 0, 0})};
    }

    NPCController& npc() { return w.controller(); }

    /// Starts the world in combat with the player as target.
    void start() {
        // The target is assigned after the start, so the tests begin with the player as target
        // whatever the start itself has chosen.
        w.start(NPCAIState::CombatMode);
        npc().currentTarget = &w.you.tag;
    }

    /// Steps frames until the condition holds; returns the seconds it took, or a negative value.
    template <class Condition>
    float secondsUntil(Condition condition, float limit = 5.0f) {
        // The condition is tested before the first step, so one that already holds returns 0.
        // Callers check for a negative value to tell a timeout from a quick success. The default
        // limit of 5 s is 320 steps of 1/64 s.
        for (float t = 0.0f; t < limit; t += kStep) {
            if (condition()) return t;
            w.cw.tw.step();
        }
        return -1.0f;
    }

    /// Runs one dodge to its very end.
    void dodgeThrough() {
        // A failed ASSERT leaves only this helper and not the calling test, so the caller's own
        // checks still run afterwards.
        ASSERT_TRUE(npc().CanDodgeAttack());
        npc().DodgeAttack();
        // The flag must be up right after the call, before any step; otherwise the wait below
        // would return at once and prove nothing.
        ASSERT_TRUE(npc().isDodging);
        ASSERT_GE(secondsUntil([&] { return !npc().isDodging; }), 0.0f);
    }
};

// -- fatigue ---------------------------------------------------------------------------------------

struct FatigueCase {
    std::string name;
    // Despite its name the value works as a reserve: moves subtract from it, 10 is a rested NPC
    // and a low number a tired one.
    float fatigue;
    bool allowed;
};

class EvasionFatigueTest : public ::testing::TestWithParam<FatigueCase> {};

// The bound is inclusive: 4.0 still allows a dodge and 3.9 does not.
TEST_P(EvasionFatigueTest, FourIsTheLeastAMoveNeeds) {
    const FatigueCase& c = GetParam();
    MovesWorld m;
    m.start();
    m.npc().combatMovementFatigue = c.fatigue;
    EXPECT_EQ(m.npc().CanDodgeAttack(), c.allowed);
    m.npc().attackBlocked = 3;  // past either block bound
    // This binds only the rows where a move is not allowed: there the side attack must be refused
    // too. For a rested NPC it demands nothing, since the side attack has conditions of its own
    // beyond fatigue.
    EXPECT_FALSE(m.npc().CanSideAttack() && !c.allowed);
}

INSTANTIATE_TEST_SUITE_P(Cases, EvasionFatigueTest,
                         ::testing::Values(FatigueCase{"JustBelow", 3.9f, false}, FatigueCase{"Exactly", 4.0f, true},
                                           FatigueCase{"Rested", 10.0f, true}),
                         [](const ::testing::TestParamInfo<FatigueCase>& info) { return info.param.name; });

TEST(EvasionTest, EachDodgeSpendsTwoSoTwoMovesFromNearlyEightLeaveItTooTired) {
    MovesWorld m;
    m.start();
    // 7.9 falls to 5.9 and then to 3.9, just under the bound of 4. Starting from 8.0 would leave
    // exactly 4.0, and a third dodge would still be allowed.
    m.npc().combatMovementFatigue = 7.9f;
    m.dodgeThrough();
    EXPECT_FLOAT_EQ(m.npc().combatMovementFatigue, 5.9f);
    m.dodgeThrough();
    EXPECT_FLOAT_EQ(m.npc().combatMovementFatigue, 3.9f);
    EXPECT_FALSE(m.npc().CanDodgeAttack());
}

TEST(EvasionTest, WithoutTargetOrFootNoDodge) {
    MovesWorld m;
    m.start();
    m.npc().hasNoFoot = true;
    EXPECT_FALSE(m.npc().CanDodgeAttack());
    // The foot is given back before the target is taken away, so each refusal has one cause only.
    m.npc().hasNoFoot = false;
    m.npc().currentTarget = nullptr;
    EXPECT_FALSE(m.npc().CanDodgeAttack());
}

TEST(EvasionTest, ATargetTurnedAwayGetsNoDodge) {
    MovesWorld m;
    m.start();
    // In the rig the player faces the NPC; half a turn about the vertical axis puts it behind her,
    // with everything else as in the allowed case.
    m.w.you.root.transform().setRotation(engine::Quaternion::euler(0.0f, 180.0f, 0.0f));
    EXPECT_FALSE(m.npc().CanDodgeAttack());
}

// -- the block count -------------------------------------------------------------------------------

struct BlockCase {
    std::string name;
    bool flip;  // else the side attack
};

class EvasionBlockTest : public ::testing::TestWithParam<BlockCase> {};

// The question whether a move is possible also changes state: a block count past its bound is
// reset by asking, even if the answer is no. Callers therefore cannot ask twice and expect the
// same result.
TEST_P(EvasionBlockTest, APassedBlockCountIsSpentEvenWhenTheMoveIsRefused) {
    MovesWorld m;
    m.start();
    // A reserve of 3 is below the 4 a move needs, so the refusal is certain and comes from
    // fatigue, not from the block count.
    m.npc().combatMovementFatigue = 3.0f;
    m.npc().attackBlocked = 3;
    EXPECT_FALSE(GetParam().flip ? m.npc().CanYangireFlip() : m.npc().CanSideAttack());
    EXPECT_EQ(m.npc().attackBlocked, 0);
    // A count of 1 is within the bound, so the move is refused again but the count has to be kept
    // and not reset.
    m.npc().attackBlocked = 1;
    EXPECT_FALSE(GetParam().flip ? m.npc().CanYangireFlip() : m.npc().CanSideAttack());
    EXPECT_EQ(m.npc().attackBlocked, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, EvasionBlockTest,
                         ::testing::Values(BlockCase{"SideAttack", false}, BlockCase{"Flip", true}),
                         [](const ::testing::TestParamInfo<BlockCase>& info) { return info.param.name; });

// -- the undead foot -------------------------------------------------------------------------------

TEST(EvasionTest, AnUndeadCharacterCountsFourDodgesAndLosesItsFootOnTheFifth) {
    MovesWorld m;
    m.start();
    m.npc().undead = true;
    // Five dodges cost 10 in all, so a reserve of 100 keeps fatigue from refusing any of them.
    m.npc().combatMovementFatigue = 100.0f;
    for (int dodge = 1; dodge <= 4; ++dodge) {
        m.dodgeThrough();
        EXPECT_EQ(m.npc().undeadDodge, dodge);
    }
    m.dodgeThrough();
    // The fifth dodge does not read 5: the count starts over at zero.
    EXPECT_EQ(m.npc().undeadDodge, 0);
}

// -- lunge and flip --------------------------------------------------------------------------------

struct LungeCase {
    std::string name;
    bool flip;
    // This is only the time in motion, measured from the first frame that changes the position to
    // the frame that reaches the landing. The wind-up before and the settling after are timed
    // separately.
    float movingSeconds;
};

class EvasionLungeTest : public ::testing::TestWithParam<LungeCase> {};

// Both moves share one sequence: wind-up, motion with agent and capsule switched off, landing with
// both back on, then a settling time before `isDodging` falls. The checks follow that order, as
// each wait advances the world to the next phase.
TEST_P(EvasionLungeTest, MovesForItsTimeWithoutAgentOrCapsuleAndLandsExactly) {
    const LungeCase& c = GetParam();
    MovesWorld m;
    m.start();
    engine::Transform& side = m.w.cw.point("LeftSide", m.w.you.root, {-1.2f, 0.0f, 0.7f});
    m.w.you.controller.leftSidePoint = &side.gameObject();
    // The landing is copied before the move starts, so the comparison below uses a fixed point.
    // With the player at the origin it is (-1.2, 0, 0.7).
    const engine::Vector3 landing = side.position();
    m.npc().lastTargetAttacked = &m.w.npc.tag;  // some other opponent, recorded earlier
    const engine::Vector3 start = m.npc().transform().position();
    if (c.flip) {
        m.npc().YangireFlip(landing);
    } else {
        // Type 0 is the side attack that lands on the player's left point, which is why the same
        // landing can be expected from both branches.
        m.npc().sideAttackType = 0;
        m.npc().SideAttack();
    }
    EXPECT_TRUE(m.npc().isDodging);
    EXPECT_EQ(m.npc().isFlipping, c.flip);
    // The first change of position marks the end of the wind-up. Agent and capsule are checked
    // from there on, since that is when they must be off.
    const float leaves = m.secondsUntil([&] { return !(m.npc().transform().position() == start); });
    ASSERT_GE(leaves, 0.0f);
    EXPECT_FALSE(m.agent->enabled());
    EXPECT_FALSE(m.capsule->enabled());
    // The coordinates are compared for exact equality, so the move has to finish on the landing
    // itself; coming to rest a rounding error away would run into the time limit.
    const float moving = m.secondsUntil([&] {
        const engine::Vector3 at = m.npc().transform().position();
        return at.x == landing.x && at.y == landing.y && at.z == landing.z;
    });
    // The tolerance of two and a half steps, about 0.04 s, allows for motion that starts and ends
    // on whole frames.
    EXPECT_NEAR(moving, c.movingSeconds, 2.5f * kStep);
    EXPECT_TRUE(m.agent->enabled());
    EXPECT_TRUE(m.capsule->enabled());
    EXPECT_FALSE(m.npc().isFlipping);
    EXPECT_FLOAT_EQ(m.npc().notYetAttacked, m.npc().cooldownOfCombatAttackWithTaunts);
    // One move costs 2 from the rested 10, the same price as a dodge.
    EXPECT_FLOAT_EQ(m.npc().combatMovementFatigue, 8.0f);
    const float settles = m.secondsUntil([&] { return !m.npc().isDodging; });
    EXPECT_NEAR(settles, 0.6f, 2.5f * kStep);
    // The opponent recorded in `lastTargetAttacked` becomes the target again once the move has
    // settled. The NPC's own tag serves as that opponent, as it is certainly not the player.
    EXPECT_EQ(m.npc().currentTarget.get(), &m.w.npc.tag);
}

INSTANTIATE_TEST_SUITE_P(Cases, EvasionLungeTest,
                         ::testing::Values(LungeCase{"SideAttackAThirdOfASecond", false, 1.0f / 3.0f},
                                           LungeCase{"FlipOneSecond", true, 1.0f}),
                         [](const ::testing::TestParamInfo<LungeCase>& info) { return info.param.name; });

TEST(EvasionTest, AMoveUnderWayRefusesAnother) {
    MovesWorld m;
    m.start();
    m.npc().YangireFlip({2.0f, 0.0f, 5.0f});
    // One step is about 0.016 s, so the flip is still in its wind-up when the other two moves are
    // requested.
    m.w.cw.tw.step();
    m.npc().SideAttack();
    m.npc().DodgeAttack();
    EXPECT_TRUE(m.npc().isFlipping);
    EXPECT_FLOAT_EQ(m.npc().combatMovementFatigue, 10.0f);  // the flip's own spend comes after 0.1 s
}

// -- taunts ----------------------------------------------------------------------------------------

struct TauntCase {
    std::string name;
    NPCCharacter who;
    // Only 0 to 3 play something; the rows with 4 and -1 cover the first index past either end.
    int index;
    float seconds;  // 0: nothing plays
    float variant;
};

class TauntTest : public ::testing::TestWithParam<TauntCase> {};

// The index is not simply passed on as the variant: index 2 plays variant 0 for 2 s, just like
// index 0, while 1 and 3 keep their own number.
TEST_P(TauntTest, TheIndexPicksTheVariantAndHowLongTheUpperBodyIsHeld) {
    const TauntCase& c = GetParam();
    MovesWorld m(c.who);
    m.start();
    m.npc().isPlayingTauntAnimation = true;  // as its random starter leaves it
    m.npc().PlayTauntAnimation(c.index);
    // The zero is a marker written as such in the table, so the exact comparison holds. Such a row
    // has no duration to measure and ends here.
    if (c.seconds == 0.0f) {
        EXPECT_FALSE(m.npc().hasTopAnimationForced);
        return;
    }
    EXPECT_TRUE(m.npc().hasTopAnimationForced);
    EXPECT_EQ(m.animator->getFloat("TauntType"), c.variant);
    const float held = m.secondsUntil([&] { return !m.npc().hasTopAnimationForced; });
    EXPECT_NEAR(held, c.seconds, 2.0f * kStep);
    EXPECT_FALSE(m.npc().isPlayingTauntAnimation);
}

INSTANTIATE_TEST_SUITE_P(Cases, TauntTest,
                         ::testing::Values(TauntCase{"Zero", NPCCharacter::Duz, 0, 2.0f, 0.0f},
                                           TauntCase{"One", NPCCharacter::Duz, 1, 3.0f, 1.0f},
                                           TauntCase{"Two", NPCCharacter::Duz, 2, 2.0f, 0.0f},
                                           TauntCase{"Three", NPCCharacter::Duz, 3, 2.0f, 3.0f},
                                           TauntCase{"Four", NPCCharacter::Duz, 4, 0.0f, 0.0f},
                                           TauntCase{"Negative", NPCCharacter::Duz, -1, 0.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<TauntCase>& info) { return info.param.name; });

TEST(TauntStarterTest, OnlyDuzTauntsAndTheFullBodyTauntLastsFiveSeconds) {
    MovesWorld other(NPCCharacter::Zazive);
    other.start();
    // For a character other than Duz both starters must do nothing, so neither the playing flag
    // nor the hold on the upper body may be set.
    other.npc().PlayRandomTauntAnimation();
    other.npc().PlayFullBodyTaunt();
    EXPECT_FALSE(other.npc().isPlayingTauntAnimation);
    EXPECT_FALSE(other.npc().hasTopAnimationForced);

    MovesWorld duz(NPCCharacter::Duz);
    duz.start();
    duz.npc().PlayFullBodyTaunt();
    EXPECT_TRUE(duz.npc().isPlayingTauntAnimation);
    duz.npc().PlayRandomTauntAnimation();  // one taunt at a time
    // The full-body taunt does not force the upper body, so a raised flag here could only come
    // from the second taunt, which must have been refused.
    EXPECT_FALSE(duz.npc().hasTopAnimationForced);
    // The limit is raised to 8 s, because the default of 5 s could expire just before a taunt of
    // that length ends and return -1.
    EXPECT_NEAR(duz.secondsUntil([&] { return !duz.npc().isPlayingTauntAnimation; }, 8.0f), 5.0f, 2.0f * kStep);
}

}  // namespace
