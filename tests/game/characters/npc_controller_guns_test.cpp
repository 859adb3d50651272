// A gunner NPC's shot: the mark a surface gets by its tag, and the flesh hit that only an aimed shot
// reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/characters/body_hit_collider.hpp"
#include "npc_fixture.hpp"

namespace {

using npc_test::NpcWorld;

/// The NPC at (0, 0, 5) aims along -z at a wide slab 5 m ahead of its muzzle; its table has Wood, Metal and
/// a flesh row, each with its own mark template.
struct RangeWorld {
    // `w` must stay declared before `slab`: members are initialised in declaration order, and the
    // slab is created in the scene that `w` owns.
    NpcWorld w;
    engine::GameObject& slab = w.cw.tw.create("Slab");

    RangeWorld() {
        NPCController& npc = w.controller();
        engine::GameObject& body = w.npc.root;
        npc.gunShootPosition = {&w.cw.point("Muzzle", body, {0, 1, 0.5f}), &w.cw.point("AimRef", body, {0, 1, 1.5f})};
        // Row order matters: Wood goes in first, so its row is the default for an untagged or
        // unknown surface. The templates are inactive and are not children of the slab, so they
        // don't enter the mark count.
        for (const char* tag : {"Wood", "Metal", "Flesh"}) {
            engine::GameObject& hole = w.cw.tw.create(std::string(tag) + "Hole");
            hole.setActive(false);
            npc.Bulletmarks.push_back(m_bulletmarks{tag, &hole, std::string(tag) == "Flesh"});
            npc.tags.emplace_back(tag);
        }
        slab.transform().setPosition({0.0f, 1.0f, -0.5f});
        slab.addComponent<engine::BoxCollider>().setSize({40.0f, 40.0f, 1.0f});
    }

    // The slab is created without children, so its child count is the number of marks that shots
    // have parented to it.
    int marksOnSlab() { return static_cast<int>(slab.transform().childCount()); }
};

struct MarkCase {
    std::string name;
    std::string customTag;  // empty: the slab keeps no CustomTag
    int marks;
};

class BulletMarkTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(BulletMarkTest, ASurfaceGetsItsOwnRowsMarkOrTheFirstRowsOnce) {
    const MarkCase& c = GetParam();
    RangeWorld r;
    if (!c.customTag.empty()) r.slab.addComponent<CustomTag>().Tag = c.customTag;
    r.w.cw.tw.step();
    r.w.controller().GunShoot();
    // A count of 1 rules out two failures at once: no mark at all gives 0, and a surface marked by
    // its own row and again by the default row gives 2.
    EXPECT_EQ(r.marksOnSlab(), c.marks);
}

INSTANTIATE_TEST_SUITE_P(Cases, BulletMarkTest,
                         ::testing::Values(MarkCase{"Wood", "Wood", 1}, MarkCase{"Metal", "Metal", 1},
                                           MarkCase{"UntaggedOneDefault", "", 1},
                                           MarkCase{"UnknownTagOneDefault", "Carpet", 1}),
                         [](const ::testing::TestParamInfo<MarkCase>& info) { return info.param.name; });

TEST(BulletMarkTest, AnEmptyTableMarksNothing) {
    RangeWorld r;
    // The constructor has already filled the table, so it is emptied here. The slab is untagged,
    // the case that otherwise gets the first row's mark.
    r.w.controller().Bulletmarks.clear();
    r.w.cw.tw.step();
    r.w.controller().GunShoot();
    EXPECT_EQ(r.marksOnSlab(), 0);
}

TEST(GunShotTest, OnlyTheAimedShotReportsAHitOnFlesh) {
    for (const bool aimed : {true, false}) {
        SCOPED_TRACE(aimed ? "GunShoot" : "GunShootAnimation");
        // Each pass builds a fresh world, because the hit timer set on the victim by the aimed
        // shot would otherwise still be there in the second pass.
        RangeWorld r;
        // The victim stands at z = -3, behind the slab, which fills z = -1 to 0. The shot
        // therefore meets the slab first, and the slab acts as a body part whose `parentObject`
        // leads to the victim.
        mind_test::NPCBody victim = r.w.cw.npc("Duz", NPCCharacter::Duz, {0.0f, 0.0f, -3.0f});
        r.slab.setTag("Flesh");
        BodyHitCollider& part = r.slab.addComponent<BodyHitCollider>();
        part.parentObject = &victim.root;
        r.w.cw.tw.step();
        if (aimed) r.w.controller().GunShoot();
        else r.w.controller().GunShootAnimation();
        // A positive timer on the victim is the evidence that the hit was reported; the animation
        // shot must leave it at zero.
        EXPECT_EQ(victim.controller.cantGetHitMultipleTimes > 0.0f, aimed);
        EXPECT_EQ(r.marksOnSlab(), 0);  // a body's mark is not parented to it
    }
}

}  // namespace

namespace {

/// The player 5 m in front of the gunner with a flesh head collider its sight and its muzzle ray both hit.
struct AimWorld : RangeWorld {
    explicit AimWorld(NPCController::CharacterType type) {
        NPCController& npc = w.controller();
        npc.charType = type;
        npc.weaponType = NPCController::WeaponType::Gun;
        npc.headPos = &w.npc.head;
        const float h = mind_test::kHeadHeight;
        npc.gunShootPosition = {&w.cw.point("AimMuzzle", w.npc.root, {0, h, 0.5f}),
                                &w.cw.point("AimAimRef", w.npc.root, {0, h, 1.5f})};
        engine::GameObject& head = w.cw.tw.create("head");
        head.setTag("Flesh");
        head.transform().setPosition({0.0f, h, 0.0f});
        head.addComponent<engine::BoxCollider>().setSize({0.6f, 0.6f, 0.6f});
        head.addComponent<BodyHitCollider>().parentObject = &w.you.root;
        // The slab fills z = -1 to 0 and would cut through the head box, which spans z = -0.3 to
        // 0.3, so it is taken out of the scene.
        slab.setActive(false);
    }

    struct Pass {
        float at;
        int warnings;
    };

    /// The moments the aiming clock restarts within `seconds` of aiming, with the warning count then.
    std::vector<Pass> aimFor(float seconds) {
        w.start(NPCAIState::GunAiming);
        NPCController& npc = w.controller();
        npc.npcDetected = {&w.you.tag};
        npc.currentTarget = &w.you.tag;
        std::vector<Pass> passes;
        float before = npc.gunAimingTime;
        for (float t = 0.0f; t < seconds; t += npc_test::kStep) {
            w.cw.tw.step();
            // A clock lower than one frame ago means it restarted in this step. The recorded time
            // is the one before the step, so it can lag by a step, which the tests' tolerance of
            // two steps covers.
            if (npc.gunAimingTime < before) passes.push_back({t, npc.numberOfWarningBeforeShoot});
            before = npc.gunAimingTime;
        }
        return passes;
    }
};

TEST(GunAimingTest, AGoodGunnerWarnsThriceTwoAndAHalfSecondsApartThenShoots) {
    AimWorld a(NPCController::CharacterType::Good);
    const std::vector<AimWorld::Pass> passes = a.aimFor(11.0f);
    // With passes at 3.0, 5.5, 8.0 and 10.5 s, 11 s holds exactly four; a fifth would come at 13.
    // The warning count reads 1, 2, 3 and then 0, and that drop to 0 tells the shot from a
    // warning.
    ASSERT_EQ(passes.size(), 4u);
    EXPECT_NEAR(passes[0].at, 3.0f, 2.0f * npc_test::kStep);
    for (std::size_t i = 0; i < passes.size(); ++i) {
        EXPECT_EQ(passes[i].warnings, i < 3 ? static_cast<int>(i) + 1 : 0) << i;
        if (i > 0) {
            EXPECT_NEAR(passes[i].at - passes[i - 1].at, 2.5f, 2.0f * npc_test::kStep) << i;
        }
    }
    EXPECT_EQ(a.w.brain().currentState, NPCAIState::GunAiming);
}

TEST(GunAimingTest, AnEvilGunnerShootsAtTheFirstPass) {
    AimWorld a(NPCController::CharacterType::Evil);
    // 3.5 s covers the pass at 3.0 but ends before another could follow 2.5 s later.
    const std::vector<AimWorld::Pass> passes = a.aimFor(3.5f);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_NEAR(passes[0].at, 3.0f, 2.0f * npc_test::kStep);
    EXPECT_EQ(passes[0].warnings, 0);
}

TEST(GunAimingTest, ATargetWithinTwoEndsTheAim) {
    AimWorld a(NPCController::CharacterType::Evil);
    // One second is well short of the first pass at 3 s, so the clock is running and no shot has
    // reset it. The player then moves to 1.5 m from the gunner at z = 5.
    a.aimFor(1.0f);
    a.w.you.root.transform().setPosition({0.0f, 0.0f, 3.5f});
    a.w.cw.tw.step();
    EXPECT_EQ(a.w.brain().currentState, NPCAIState::FoundPlayer);
    EXPECT_EQ(a.w.controller().gunAimingTime, 0.0f);
}

}  // namespace
