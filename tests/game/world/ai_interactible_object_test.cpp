/*
 * Covers what AIInteractibleObject does for an AI at a door: finding the nearest interaction
 * point, holding a key, closing and locking, and breaking glass. SpotWorld supplies a classroom
 * and a door spot parented to a wall; each test sets the door's state through dynamicObj and then
 * calls the spot. Locking, shard laying and glass removal are delayed calls, so tests look at
 * isCalling or step the time just short of and just past the delay. Shards are counted as children
 * of the wall, where the door is child 0.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/world/door_and_key_manager.hpp"
#include "game/world/dynamic_node.hpp"
#include "game/world/key_name_tag.hpp"
#include "world_fixture.hpp"

using engine::Vector3;
using world_test::RoomWorld;

namespace {

// Members initialise in order of declaration, after the RoomWorld base whose tw, room and spot
// they use. The constructor body then joins them, so a new member that needs the door must come
// after it.
struct SpotWorld : RoomWorld {
    AIRoom& classroom = room("A1");
    engine::GameObject& wall = tw.create("Wall");
    AIInteractibleObject& door = spot("A1Door", {}, false);

    engine::GameObject& point(const std::string& name, const Vector3& position) {
        engine::GameObject& g = tw.create(name);
        g.transform().setPosition(position);
        return g;
    }

    // Gives a spot its window. The pane is a root object of its own, so it does not add to the
    // wall's child count.
    engine::BreakableGlass& pane(AIInteractibleObject& s, const std::string& name) {
        engine::BreakableGlass& glass = tw.create(name).addComponent<engine::BreakableGlass>();
        s.glassWindow = &glass;
        return glass;
    }

    /// The key manager with a shard template to copy.
    void keyManager() {
        // Nothing here hands the manager to the spot, so the spot has to find it in the world.
        // Tests that expect shards must call this first.
        DoorAndKeyManager& keys = tw.create("LevelKeysAndItems").addComponent<DoorAndKeyManager>();
        engine::GameObject& shards = tw.create("GlassShards");
        shards.setActive(false);
        keys.glassTrapPrefab = &shards;
    }

    SpotWorld() {
        tw.setFrameTime(0.02f);  // delayed calls are timed to the frame
        door.transform().setParent(&wall.transform(), false);
        // Set after the parenting, because shard positions are checked in the wall's space and
        // start from this x of 2.
        door.transform().setLocalPosition({2.0f, 0.0f, 1.0f});
        door.room = &classroom;
    }
};

TEST(AIInteractibleObjectTest, NearestPointKeepsTheFirstOfEqualOnesAndNothingBeyondAThousand) {
    SpotWorld w;
    engine::GameObject& far = w.point("Far", {5, 0, 0});
    w.door.pointsOfInteraction = {engine::Ref<engine::GameObject>(&far),
                                  engine::Ref<engine::GameObject>(&w.point("Left", {-1, 0, 0})),
                                  engine::Ref<engine::GameObject>(&w.point("Right", {1, 0, 0}))};
    // From the origin the distances are 5, 1 and 1. Left comes before Right and an equal distance
    // does not replace it, so index 1 wins.
    EXPECT_EQ(w.door.GetNearestDoorPoint(Vector3::zero()), Vector3(-1, 0, 0));
    EXPECT_EQ(w.door.lastPointInteracted, 1);
    // From x = 4 Far is 1 away and Right is 3 away, which gives index 0.
    EXPECT_EQ(w.door.GetNearestDoorPointTransform({4, 0, 0}).get(), &far.transform());
    EXPECT_EQ(w.door.lastPointInteracted, 0);
    // Even Far is 1495 away, beyond the limit of 1000. The position form answers a miss with the
    // zero vector, the transform form with null.
    EXPECT_EQ(w.door.GetNearestDoorPoint({1500, 0, 0}), Vector3::zero());
    EXPECT_EQ(w.door.GetNearestDoorPointTransform({1500, 0, 0}).get(), nullptr);
    EXPECT_EQ(w.door.lastPointInteracted, 0) << "a miss leaves the last point as it was";
}

TEST(AIInteractibleObjectTest, NodeSpotActsOnTheDoorOfItsNode) {
    SpotWorld w;
    // Held so that node.door and dynamicNode are set before the spot wakes up; on release the spot
    // takes the node's door as its own dynamicObj.
    w.tw.world().holdLifecycle();
    engine::GameObject& handle = w.tw.create("Handle");
    DynamicNode& node = handle.addComponent<DynamicNode>();
    node.door = w.door.dynamicObj;
    AIInteractibleObject& nodeSpot = handle.addComponent<AIInteractibleObject>();
    nodeSpot.dynamicNode = &node;
    w.tw.world().releaseLifecycle();
    EXPECT_EQ(nodeSpot.dynamicObj.get(), w.door.dynamicObj.get());
    EXPECT_EQ(nodeSpot.dynamicNode.get(), &node);
}

TEST(AIInteractibleObjectTest, KeyHangsAtTheHookAndKnowsItsHolder) {
    SpotWorld w;
    engine::GameObject& hook = w.point("Hook", {3, 1, 0});
    w.door.placeToHangKey = &hook.transform();
    engine::GameObject& key = w.point("Key", {9, 9, 9});
    // Starts inactive and far from the hook, so the checks show that PutKey moves, parents and
    // activates the key.
    key.setActive(false);
    KeyNameTag& tag = key.addComponent<KeyNameTag>();
    w.door.PutKey(&tag);
    EXPECT_TRUE(w.door.hasKey);
    EXPECT_EQ(w.door.keyInRing.get(), &tag);
    EXPECT_EQ(key.transform().parent(), &hook.transform());
    EXPECT_EQ(key.transform().position(), Vector3(3, 1, 0));
    EXPECT_EQ(tag.keyHolder.get(), &w.door);
    EXPECT_TRUE(key.activeSelf());
    // Clears only the spot's own record. Whoever takes the key has to move or reparent the object.
    w.door.RemoveKey();
    EXPECT_FALSE(w.door.hasKey);
    EXPECT_EQ(w.door.keyInRing.get(), nullptr);
    EXPECT_EQ(key.transform().parent(), &hook.transform()) << "the key object itself is left alone";
}

// The fixture's door is closed from the start, so both calls return without scheduling a lock.
TEST(AIInteractibleObjectTest, ClosedDoorIsNeitherClosedNorLocked) {
    SpotWorld w;
    w.door.CloseTheDoorAndLock();
    w.door.CloseTheDoorAndKeyLock();
    EXPECT_FALSE(w.door.isCalling("DelayLockDoor"));
    EXPECT_FALSE(w.door.isCalling("DelayKeyLockDoor"));
}

TEST(AIInteractibleObjectTest, OpenDoorIsJammedASecondAndKeyLockedOnePointTwoSecondsLater) {
    SpotWorld w;
    w.door.dynamicObj->isOpened = true;
    w.door.CloseTheDoorAndLock();
    w.door.dynamicObj->isOpened = true;  // the first call really closed it
    w.door.CloseTheDoorAndKeyLock();
    // Both delays count from the calls above. At 0.95 s both are pending, at 1.05 s the 1 s lock
    // has run, and at 1.25 s the 1.2 s key lock has run as well.
    w.tw.stepSeconds(0.95f);
    EXPECT_TRUE(w.door.isCalling("DelayLockDoor"));
    w.tw.stepSeconds(0.1f);
    EXPECT_FALSE(w.door.isCalling("DelayLockDoor"));
    EXPECT_TRUE(w.door.isCalling("DelayKeyLockDoor"));
    w.tw.stepSeconds(0.2f);
    EXPECT_FALSE(w.door.isCalling("DelayKeyLockDoor"));
}

TEST(AIInteractibleObjectTest, BrokenGlassLaysShardsAtHalfASecondAndGoesAtOne) {
    SpotWorld w;
    w.keyManager();
    engine::BreakableGlass& glass = w.pane(w.door, "DoorGlass");
    w.door.dynamicObj->isOpened = true;
    w.door.BreakGlassWindow();
    EXPECT_TRUE(glass.isBroken());
    w.tw.stepSeconds(0.45f);
    // The one child is the door itself, so nothing has been laid at 0.45 s.
    EXPECT_EQ(w.wall.transform().childCount(), 1);
    w.tw.stepSeconds(0.1f);
    ASSERT_EQ(w.wall.transform().childCount(), 2) << "the shards lie beside the door, under its parent";
    const engine::Transform& shards = *w.wall.transform().getChild(1);
    // The door stands at x = 2 and the offset of an open door is 1; y and z are taken over
    // unchanged.
    EXPECT_EQ(shards.localPosition(), Vector3(3.0f, 0.0f, 1.0f)) << "x plus the offset of an open door";
    EXPECT_EQ(shards.localScale(), Vector3(0.8f, 0.8f, 0.8f));
    EXPECT_NE(engine::GameObject::find("DoorGlass"), nullptr);
    w.tw.stepSeconds(0.5f);
    EXPECT_EQ(engine::GameObject::find("DoorGlass"), nullptr);
    EXPECT_EQ(w.door.glassWindow.get(), nullptr);
    // The removed pane leaves glassWindow null, and a further call then schedules no shards.
    w.door.BreakGlassWindow();
    EXPECT_FALSE(w.door.isCalling("SpawnGlassShardTraps")) << "no pane left to break";
}

// x is the expected local position of the shards: the door's 2 plus an offset of 1 or 1.8.
struct ShardCase {
    std::string name;
    RoomType roomType;
    bool opened;
    bool broken;
    float x;
};

void PrintTo(const ShardCase& c, std::ostream* os) { *os << c.name; }

struct ShardOffsetTest : ::testing::TestWithParam<ShardCase> {};

// The larger offset of 1.8 needs a classroom and a door that is closed or broken. Broken counts
// even when the door is also open (3.8), while a closed staff room door keeps the smaller one
// (3.0).
TEST_P(ShardOffsetTest, ShardsOfAClosedOrBrokenClassroomDoorLieFurtherOut) {
    const ShardCase& c = GetParam();
    SpotWorld w;
    w.keyManager();
    w.classroom.roomType = c.roomType;
    w.door.dynamicObj->isOpened = c.opened;
    w.door.dynamicObj->isBroken = c.broken;
    // Called directly rather than through BreakGlassWindow, so no pane and no half-second wait are
    // needed.
    w.door.SpawnGlassShardTraps();
    ASSERT_EQ(w.wall.transform().childCount(), 2);
    EXPECT_FLOAT_EQ(w.wall.transform().getChild(1)->localPosition().x, c.x);
}

INSTANTIATE_TEST_SUITE_P(Doors, ShardOffsetTest,
                         ::testing::Values(ShardCase{"OpenClassroomDoor", RoomType::ClassRoom, true, false, 3.0f},
                                           ShardCase{"ClosedClassroomDoor", RoomType::ClassRoom, false, false, 3.8f},
                                           ShardCase{"BrokenClassroomDoor", RoomType::ClassRoom, true, true, 3.8f},
                                           ShardCase{"ClosedOfficeDoor", RoomType::StaffRoom, false, false, 3.0f}),
                         [](const auto& info) { return info.param.name; });

TEST(AIInteractibleObjectTest, NoShardTemplateLaysNothingAndSaysSo) {
    // keyManager is left out on purpose: without a template the call logs a message and the door
    // stays the wall's only child.
    SpotWorld w;
    w.door.SpawnGlassShardTraps();
    EXPECT_EQ(w.wall.transform().childCount(), 1);
    EXPECT_TRUE(w.tw.logContains("no glass-shard template"));
}

TEST(AIInteractibleObjectTest, BreakingADoubleDoorDownBreaksBothLeavesGlass) {
    SpotWorld w;
    AIInteractibleObject& otherLeaf = w.spot("A1DoorRight");
    // The link goes from door to door, not from spot to spot, so the spot of the other leaf has to
    // be looked up from its DynamicObject.
    w.door.dynamicObj->attachedDoor = otherLeaf.dynamicObj;
    engine::BreakableGlass& left = w.pane(w.door, "LeftGlass");
    engine::BreakableGlass& right = w.pane(otherLeaf, "RightGlass");
    w.door.BreakTheDoorDown(true);
    EXPECT_TRUE(left.isBroken());
    EXPECT_TRUE(right.isBroken());
    // The other leaf's own spot carries the delayed removal of its pane, just as it would if it
    // had been broken directly.
    EXPECT_TRUE(otherLeaf.isCalling("DestroyeGlassWindow"));
}

TEST(AIInteractibleObjectTest, BreakingDownSkipsALeafWithoutASpot) {
    SpotWorld w;
    engine::GameObject& bare = w.tw.create("BareLeaf");
    // This leaf has a DynamicObject but no AIInteractibleObject, so the lookup finds nothing. The
    // call logs that below error level and still breaks the glass of the first leaf.
    w.door.dynamicObj->attachedDoor = &bare.addComponent<DynamicObject>();
    engine::BreakableGlass& left = w.pane(w.door, "LeftGlass");
    w.door.BreakTheDoorDown(false);
    EXPECT_TRUE(left.isBroken());
    EXPECT_TRUE(w.tw.logContains("door BareLeaf has no interactible spot"));
    EXPECT_EQ(w.tw.logCount(engine::LogLevel::Error), 0) << w.tw.logText();
}

}  // namespace
