// The default school holds what her lying in wait needs: spots outside and inside each room, a spot to hold
// each door from, corner spots on the hall tiles, linked ambush tiles, stalk points that face somewhere, and
// the point behind her body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/math/vector3.hpp"
#include "engine/testing/test_world.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "tests/game/framework/save_test_support.hpp"
#include "tests/game/world/default_school.hpp"

using engine::Vector3;

namespace {

// The sandbox is declared before the world, so it is built first and destroyed last. The registry
// is only borrowed and is taken after the load, once the school is there to provide it.
struct SchoolLyingInWaitTest : ::testing::Test {
    save_test::Sandbox sandbox;
    engine::testing::TestWorld tw;
    AIRoomManager* registry = nullptr;

    void SetUp() override {
        ASSERT_TRUE(school_test::loadDefaultSchool(tw));
        registry = AIRoomManager::instance.get();
        ASSERT_NE(registry, nullptr);
    }
};

TEST_F(SchoolLyingInWaitTest, EveryRoomHasItsDoorHoldAndWaitingSpots) {
    for (const engine::Ref<AIRoom>& ref : registry->rooms) {
        AIRoom* r = ref.get();
        ASSERT_NE(r, nullptr);
        SCOPED_TRACE(r->roomName);
        ASSERT_FALSE(r->door.empty());
        ASSERT_NE(r->door[0].get(), nullptr);
        // Each list is asserted non-empty before its element 0 is read, since indexing an empty
        // vector is undefined. A failed ASSERT ends the test at that room, while a failed EXPECT
        // lets the later rooms be checked too.
        ASSERT_FALSE(r->doorBreakPositions.empty());
        EXPECT_NE(r->doorBreakPositions[0].get(), nullptr);
        ASSERT_FALSE(r->pointsForWaitingInside.empty());
        for (const engine::Ref<engine::Transform>& p : r->pointsForWaitingInside) EXPECT_NE(p.get(), nullptr);
        ASSERT_FALSE(r->pointsForWaitingPlayer.empty());
        EXPECT_NE(r->lightSwitch.get(), nullptr);
    }
}

TEST_F(SchoolLyingInWaitTest, ClassroomsHaveTheWaitingSpotAndTwoAmbushSpotsOutsideTheDoor) {
    int classrooms = 0;
    for (const engine::Ref<AIRoom>& ref : registry->rooms) {
        AIRoom* r = ref.get();
        if (r->roomType != RoomType::ClassRoom) continue;
        ++classrooms;
        SCOPED_TRACE(r->roomName);
        ASSERT_GE(r->pointsForWaitingPlayer.size(), 3u);
        const Vector3 middle = r->roomPoint->transform().position();
        // The door's straight-line distance from the room point is the yardstick for outside: with
        // the door 4 away, a spot at 5 passes and one at 4 or nearer fails. Direction is not
        // looked at.
        const float doorFromMiddle = Vector3::distance(r->door[0]->transform().position(), middle);
        for (std::size_t i = 0; i < 3; ++i) {
            const engine::Transform* p = r->pointsForWaitingPlayer[i].get();
            ASSERT_NE(p, nullptr) << i;
            EXPECT_GT(Vector3::distance(p->position(), middle), doorFromMiddle) << "spot " << i << " lies outside the door";
        }
    }
    // The loop skips other room types, so without this count it would pass with no classroom at
    // all. Adding or removing a classroom means changing the number.
    EXPECT_EQ(classrooms, 12);
}

TEST_F(SchoolLyingInWaitTest, HallEndsAndAmbushTilesHaveTwoCornerSpotsAndTheRopeSlot) {
    std::vector<CustomTag*> corners;
    for (const std::string hall : {"A", "B", "C", "D"}) corners.push_back(registry->mainHallRoom->GetHallwayTile(hall).get());
    for (CustomTag* t : engine::GameObject::findObjectsOfType<CustomTag>())
        if (t->HallWayAmbush) corners.push_back(t);
    for (CustomTag* t : corners) {
        ASSERT_NE(t, nullptr);
        SCOPED_TRACE(t->gameObject().name());
        EXPECT_EQ(t->aiFloorType, AIFloor::Hall);
        // Every entry must be set, but only entries 0 and 1 are measured against each other, so
        // this loop has to run before they are dereferenced.
        for (const engine::Ref<engine::Transform>& p : t->positions) ASSERT_NE(p.get(), nullptr);
        EXPECT_GT(Vector3::distance(t->positions[0]->position(), t->positions[1]->position()), 1.0f) << "two corners";
    }
}

TEST_F(SchoolLyingInWaitTest, AmbushTilesAreMainHallTilesLinkedToOneAnother) {
    std::vector<CustomTag*> ambush;
    for (CustomTag* t : engine::GameObject::findObjectsOfType<CustomTag>())
        if (t->HallWayAmbush) ambush.push_back(t);
    // One tile alone could not meet the rules below, as its link must lead to a different ambush
    // tile. The links need not be mutual: three tiles linked in a ring, first to second to third
    // to first, pass.
    ASSERT_GE(ambush.size(), 2u);
    for (CustomTag* t : ambush) {
        SCOPED_TRACE(t->gameObject().name());
        EXPECT_EQ(t->aiFloorType, AIFloor::Hall);
        const CustomTag* next = t->connectedAmbush.get();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, t);
        EXPECT_TRUE(next->HallWayAmbush);
    }
}

TEST_F(SchoolLyingInWaitTest, ClassroomStalkPointsTurnHerSomewhere) {
    for (const engine::Ref<AIRoom>& ref : registry->rooms) {
        AIRoom* r = ref.get();
        if (r->roomType != RoomType::ClassRoom) continue;
        SCOPED_TRACE(r->roomName);
        ASSERT_FALSE(r->stalkPoints.empty());
        const StalkPoint* p = r->stalkPoints[0].get();
        ASSERT_NE(p->rotateTowards.get(), nullptr);
        // A target on the point itself would give no direction to turn to, so it must stand more
        // than 1 away. Only the first stalk point of each classroom is looked at.
        EXPECT_GT(Vector3::distance(p->rotateTowards->position(), p->transform().position()), 1.0f);
    }
}

TEST_F(SchoolLyingInWaitTest, HerBackPointLiesBehindHer) {
    engine::GameObject* body = engine::GameObject::find("Narei");
    ASSERT_NE(body, nullptr);
    DarozurController* her = body->getComponent<DarozurController>();
    ASSERT_NE(her, nullptr);
    ASSERT_NE(her->backPoint.get(), nullptr);
    // The dot product with the forward vector gives how far the point lies along her facing,
    // negative when behind. A point 1.5 straight behind gives -1.5 and passes; 0.5 behind gives
    // -0.5 and fails, and a sideways offset adds nothing.
    const Vector3 behind = her->backPoint->position() - body->transform().position();
    EXPECT_LT(Vector3::dot(behind, body->transform().forward()), -1.0f);
}

}  // namespace
