// The default school holds what her scripted scenes read: forty intro lines and the bad endings' three and four
// lines on every body, the spots she stands on, the camera rig's stand points and the exit's navigation area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/navigation/nav_mesh_modifier.hpp"
#include "engine/testing/test_world.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "tests/game/framework/save_test_support.hpp"
#include "tests/game/world/default_school.hpp"

namespace {

// Nothing here steps the world: the tests read the school as it stands right after loading, so a
// missing spot or line shows up without playing a scene.
struct SchoolScenesTest : ::testing::Test {
    save_test::Sandbox sandbox;
    engine::testing::TestWorld tw;

    void SetUp() override { ASSERT_TRUE(school_test::loadDefaultSchool(tw)); }

    /// Every body of the roster, the inactive ones included.
    static std::vector<DarozurController*> bodies() { return engine::GameObject::findObjectsOfType<DarozurController>(true); }
};

TEST_F(SchoolScenesTest, EveryBodyHasTheIntroAndBadEndingLinesAndMayPlayTheIntro) {
    const std::vector<DarozurController*> all = bodies();
    // The exact count makes sure the inactive bodies were found too; the checks below would
    // otherwise pass over a body the search had missed.
    ASSERT_EQ(all.size(), 5u);
    for (DarozurController* her : all) {
        SCOPED_TRACE(her->gameObject().name());
        EXPECT_TRUE(her->canPlayIntro) << "the start panel's first-run start plays her intro";
        DarozurFacialControl* face = her->facial.get();
        ASSERT_NE(face, nullptr);
        // These sizes are one more than the highest index asked for, so index 39 needs 40 lines
        // and index 9 needs 10. The table in her_content_test.cpp holds the same three numbers and
        // has to change with them.
        EXPECT_GE(face->introVoices.size(), 40u);
        EXPECT_GE(face->badEndingVoices.size(), 3u);
        EXPECT_GE(face->badEndingYangireVoices.size(), 10u);
        // The list holds pointers, so the three vectors are walked in place without being copied;
        // the spoken text names the line whose clip is missing.
        for (const std::vector<LipSyncVoice>* list : {&face->introVoices, &face->badEndingVoices, &face->badEndingYangireVoices})
            for (const LipSyncVoice& line : *list) EXPECT_NE(line.clip, nullptr) << line.voiceline;
        EXPECT_NE(her->darozurIntroPos.get(), nullptr);
        EXPECT_NE(her->yangireBadPos.get(), nullptr);
    }
}

TEST_F(SchoolScenesTest, TheOfficeTheExitAndTheCameraRigHaveTheirSpots) {
    const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    ASSERT_NE(keys, nullptr);
    EXPECT_NE(keys->officeLocker.get(), nullptr);
    EXPECT_NE(keys->officeDoor.get(), nullptr);
    EXPECT_NE(keys->exitDoor.get(), nullptr);
    EXPECT_NE(keys->outSideSchool.get(), nullptr);
    EXPECT_NE(keys->extremeSittingPosition.get(), nullptr);
    EXPECT_NE(keys->ulmiraStandingPosition.get(), nullptr);

    // The path names each parent down to the rig, so renaming or moving any object on it makes the
    // lookup fail at the next assertion.
    engine::GameObject* rigObject = engine::GameObject::find("Player/CameraGO/Look/CameraRig");
    ASSERT_NE(rigObject, nullptr);
    const CameraMotionController* rig = rigObject->getComponent<CameraMotionController>();
    ASSERT_NE(rig, nullptr);
    for (const std::vector<engine::Ref<engine::Transform>>* list : {&rig->darozurIntroStandPos, &rig->darozurEndingStandPos}) {
        ASSERT_GE(list->size(), 2u);
        for (const engine::Ref<engine::Transform>& p : *list) EXPECT_NE(p.get(), nullptr);
    }

    engine::GameObject* exitFloor = engine::GameObject::find("SchoolLevel/Rooms/Exit/Floor");
    ASSERT_NE(exitFloor, nullptr);
    const engine::NavMeshModifier* area = exitFloor->getComponent<engine::NavMeshModifier>();
    ASSERT_NE(area, nullptr);
    // The flag is checked beside the number, since an area number alone does not show that the
    // modifier overrides anything.
    EXPECT_TRUE(area->overrideArea);
    EXPECT_EQ(area->area, 4);
}

}  // namespace
