/*
 * Checks the list of blood decals that BloodTrail keeps, and how a decal leaves the world by being
 * licked, timed out or destroyed in a reset. Decals may vanish without the trail being told, so
 * its list can hold entries whose object is gone, and a reset has to pass over them without
 * logging an error. Destruction shows after the next step, so tests step before they look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"
#include "engine/testing/test_world.hpp"
#include "game/presentation/blood_on_floor.hpp"
#include "game/presentation/blood_trail.hpp"
#include "game/presentation/destroy_after.hpp"
#include "game/presentation/presentation_types.hpp"

using namespace engine;

namespace {

struct BloodTrailTest : ::testing::Test {
    engine::testing::TestWorld tw;
    BloodTrail* trail = nullptr;
    // Kept apart from the trail's own list, so decals can still be watched after a reset has
    // emptied that list.
    std::vector<Ref<GameObject>> decals;

    void SetUp() override {
        registerPresentationTypes();
        trail = &tw.create("Player").addComponent<BloodTrail>();
    }

    // Adds DestroyAfter as well, which BloodOnFloor refers to once started. The returned reference
    // is good only while the decal exists.
    BloodOnFloor& spawn(const std::string& name) {
        GameObject& decal = tw.create(name);
        decal.addComponent<DestroyAfter>();
        BloodOnFloor& blood = decal.addComponent<BloodOnFloor>();
        trail->AddBloodTrailToList(&blood);
        decals.emplace_back(&decal);
        return blood;
    }
};

TEST_F(BloodTrailTest, ResetDestroysTheDecalsStillThereAndSkipsTheGoneOnes) {
    spawn("Blood0");
    BloodOnFloor& licked = spawn("Blood1");
    spawn("Blood2");
    tw.step();
    licked.LickBlood();
    tw.step();
    ASSERT_EQ(decals[1].get(), nullptr);

    trail->DestroyAllBloodAndResetTrail();
    tw.step();
    EXPECT_EQ(decals[0].get(), nullptr);
    EXPECT_EQ(decals[2].get(), nullptr);
    EXPECT_TRUE(trail->bloodsOnFloor.empty());
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

TEST_F(BloodTrailTest, ResetOfAnEmptyOrAllGoneTrailLeavesAnEmptyList) {
    trail->DestroyAllBloodAndResetTrail();
    EXPECT_TRUE(trail->bloodsOnFloor.empty());
    spawn("Blood0");
    tw.step();
    // Destroys the decal behind the trail's back, leaving an entry in the list with nothing behind
    // it.
    World::require().destroy(*decals[0].get());
    tw.step();
    trail->DestroyAllBloodAndResetTrail();
    EXPECT_TRUE(trail->bloodsOnFloor.empty());
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

TEST_F(BloodTrailTest, DecalGoesAfterItsTimeAndFindingItLaterChangesNothing) {
    spawn("Blood0");
    tw.setFrameTime(0.25f);
    tw.step();
    ASSERT_NE(decals[0]->getComponent<BloodOnFloor>()->destroyAfter.get(), nullptr);
    decals[0]->getComponent<BloodOnFloor>()->FoundBlood();
    EXPECT_EQ(decals[0]->getComponent<DestroyAfter>()->destroyAfter, 100.0f);
    // With the first 0.25 s step this makes 9.25 s, still short of ten; the next 1.5 s reach 10.75
    // s. The 100 written by FoundBlood does not lengthen a countdown already under way.
    tw.stepSeconds(9.0f);
    EXPECT_NE(decals[0].get(), nullptr);
    tw.stepSeconds(1.5f);
    EXPECT_EQ(decals[0].get(), nullptr) << "the decal keeps the ten seconds it was given";
}

}  // namespace
