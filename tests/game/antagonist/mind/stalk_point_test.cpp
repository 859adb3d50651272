/*
 * Checks where a stalk point ends up, which head point it derives, and how it enters a room's or a
 * group's list. StalkPointWorld creates points with their scene references already in place,
 * because the point reads them as it comes to life. The results can therefore be checked straight
 * after creation, without stepping the world.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_world.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/antagonist/mind/stalk_point_group.hpp"
#include "game/world/ai_room.hpp"

using engine::Vector3;

namespace {

struct StalkPointWorld {
    engine::testing::TestWorld tw;

    engine::Transform& marker(const char* name, const Vector3& position) {
        engine::GameObject& g = tw.create(name);
        g.transform().setPosition(position);
        return g.transform();
    }

    /// A stalk point whose scene fields are set before its creation.
    StalkPoint& point(const char* name, const Vector3& position, engine::Transform* pre = nullptr,
                      engine::Transform* custom = nullptr, AIRoom* room = nullptr) {
        // Holding the lifecycle delays the point's start-up until the release, when its three
        // references are set. Without the hold it would start with them null, and would neither
        // move nor register with its room.
        tw.world().holdLifecycle();
        engine::GameObject& g = tw.create(name);
        g.transform().setPosition(position);
        StalkPoint& p = g.addComponent<StalkPoint>();
        p.prePosition = pre;
        p.customStalkMid = custom;
        p.roomStalkPoint = room;
        tw.world().releaseLifecycle();
        return p;
    }
};

TEST(StalkPointTest, HeadPointIsTwoAboveThePointAfterItsMove) {
    StalkPointWorld w;
    engine::Transform& pre = w.marker("Pre", {4, 0, 1});
    StalkPoint& p = w.point("Stalk", {0, 0, 0}, &pre);
    EXPECT_EQ(p.transform().position(), Vector3(4, 0, 1));
    // The point first moves to the marker at (4, 0, 1), and the head point is then taken from
    // there: 0 + 2 gives y 2. Taken before the move it would have been (0, 2, 0).
    EXPECT_EQ(p.stalkMid, Vector3(4, 2, 1));
}

TEST(StalkPointTest, CustomHeadPointWinsRegardlessOfTheMove) {
    StalkPointWorld w;
    engine::Transform& pre = w.marker("Pre", {4, 0, 1});
    engine::Transform& custom = w.marker("Head", {-1, 1.5f, 3});
    StalkPoint& p = w.point("Stalk", {0, 0, 0}, &pre, &custom);
    EXPECT_EQ(p.transform().position(), Vector3(4, 0, 1));
    // The custom marker's position is used as it stands, with no 2 added to its height of 1.5.
    EXPECT_EQ(p.stalkMid, Vector3(-1, 1.5f, 3));
}

TEST(StalkPointTest, LastPointCreatedForARoomIsItsOnlyStalkPoint) {
    StalkPointWorld w;
    AIRoom& room = w.tw.create("A1").addComponent<AIRoom>();
    w.point("First", {0, 0, 0}, nullptr, nullptr, &room);
    StalkPoint& second = w.point("Second", {1, 0, 0}, nullptr, nullptr, &room);
    // Each point replaces the room's list as it starts, so the order of creation decides which one
    // remains.
    ASSERT_EQ(room.stalkPoints.size(), 1u);
    EXPECT_EQ(room.stalkPoints[0].get(), &second);
}

TEST(StalkPointGroupTest, AddedPointIsTheOnlyEntryOfAnEmptyGroup) {
    StalkPointWorld w;
    StalkPointGroup& group = w.tw.create("StalkPoints").addComponent<StalkPointGroup>();
    StalkPoint& p = w.point("Stalk", {0, 0, 0});
    group.AddStalkPoint(&p);
    ASSERT_EQ(group.StalkPoints.size(), 1u);
    EXPECT_EQ(group.StalkPoints[0].get(), &p);
}

}  // namespace
