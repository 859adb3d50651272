/*
 * Checks how HideBehind picks a hiding point and how it judges that point afterwards. The picking
 * tests build a player and a desk, add points, and call choose(), which returns the pick while the
 * spot keeps it in currentPointUsed. The door tests skip the picking and write currentPointUsed
 * themselves, then ask whether the player, seen from the room's door, stands in line with the
 * point and nearer than it.
 */
#include "game/antagonist/mind/hide_behind.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/mathf.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "tests/game/antagonist/mind/characters_fixture.hpp"

using engine::Vector3;
using mind_test::CharacterWorld;

namespace {

/// The player stands at z = 10 with his "head" collider 1.6 up; a long desk 1 high runs across z = 5.
/// Low points behind it (z < 5) are hidden from him and would see him standing.
struct HideBehindWorld {
    HideBehindWorld() {
        engine::GameObject& head = w.tw.create("head");
        head.transform().setParent(&player.head, false);
        head.addComponent<engine::SphereCollider>().setRadius(0.15f);
        player.controller.playerHeadPos = &player.head;
        // Spans x from -10 to 10, z from 4.75 to 5.25 and height 0 to 1. The line from the head at
        // 1.6 to a point at (0, 0, 4) crosses z = 5 at 1.6 / 6, about 0.27 high, so the desk
        // blocks it.
        box("Desk", {0.0f, 0.5f, 5.0f}, {20.0f, 1.0f, 0.5f});
        spot = &w.tw.create("Desk spot").addComponent<HideBehind>();
    }
    void box(const std::string& name, const Vector3& centre, const Vector3& size) {
        engine::GameObject& g = w.tw.create(name);
        g.transform().setPosition(centre);
        g.addComponent<engine::BoxCollider>().setSize(size);
    }
    engine::Transform& point(const Vector3& at) {
        engine::Transform& t = w.tw.create("HidePoint").transform();
        t.setPosition(at);
        // The spot holds the transform's address, so a test can move a point after adding it.
        spot->points.push_back(&t);
        return t;
    }
    engine::Transform* choose() { return spot->GetPossibleHidePoint(&player.head.gameObject()).get(); }

    // Must stay declared before player, which is built from it.
    CharacterWorld w;
    mind_test::PlayerBody player = w.player({0.0f, 0.0f, 10.0f}, 180.0f);
    HideBehind* spot = nullptr;
};

TEST(HideBehindTest, AVisiblePointIsNeverChosenEvenWhenFarthest) {
    HideBehindWorld h;
    // The line to it crosses z = 5 at x = 30 * 5 / 8 = 18.75, beyond the desk's end at 10.
    // Distance alone would pick this point.
    h.point({30.0f, 0.0f, 2.0f});  // past the desk's end: nothing stands between it and him
    engine::Transform& hidden = h.point({0.0f, 0.0f, 4.0f});
    EXPECT_EQ(h.choose(), &hidden);
    EXPECT_EQ(h.spot->currentPointUsed.get(), &hidden);
}

TEST(HideBehindTest, APointBehindAFullWallIsNoCandidate) {
    HideBehindWorld h;
    // The line from him passes z = 4.5 at x = -7.3, within the wall's -9 to -7, and the wall is 5
    // high. The point is well hidden, but he could not be watched from it either.
    h.box("Wall", {-8.0f, 2.5f, 4.5f}, {2.0f, 5.0f, 0.2f});
    h.point({-8.0f, 0.0f, 4.0f});
    EXPECT_EQ(h.choose(), nullptr);
    EXPECT_EQ(h.spot->currentPointUsed.get(), nullptr);
}

TEST(HideBehindTest, TheFartherCandidateWinsAndOfEqualsTheFirst) {
    HideBehindWorld h;
    h.point({0.0f, 0.0f, 4.0f});
    // 8 away along z against 6 for the first point, so list order cannot explain the pick.
    engine::Transform& far = h.point({0.0f, 0.0f, 2.0f});
    EXPECT_EQ(h.choose(), &far);

    HideBehindWorld e;
    // Both points are sqrt(1 + 36), about 6.08, away on the ground, which leaves only their order
    // in the list to decide.
    engine::Transform& left = e.point({-1.0f, 0.0f, 4.0f});
    e.point({1.0f, 0.0f, 4.0f});
    EXPECT_EQ(e.choose(), &left);
}

TEST(HideBehindTest, NoCandidateKeepsThePreviousPoint) {
    HideBehindWorld h;
    engine::Transform& hidden = h.point({0.0f, 0.0f, 4.0f});
    ASSERT_EQ(h.choose(), &hidden);
    hidden.setPosition({30.0f, 0.0f, 2.0f});  // now in his view
    // A failed choice answers null yet does not clear currentPointUsed, so the two must not be
    // taken for the same thing.
    EXPECT_EQ(h.choose(), nullptr);
    EXPECT_EQ(h.spot->currentPointUsed.get(), &hidden);
    EXPECT_FALSE(h.spot->IsChosenPointInHiddenIsValid(&h.player.controller));
    hidden.setPosition({0.0f, 0.0f, 4.0f});
    EXPECT_TRUE(h.spot->IsChosenPointInHiddenIsValid(&h.player.controller));
}

// -- seen from the room's door --

struct DoorCase {
    std::string name;
    /// Where the player stands, seen from the door at the origin; the point is 10 along +z.
    Vector3 player;
    bool inLine;
    bool closer;
};

void PrintTo(const DoorCase& c, std::ostream* os) { *os << c.name; }

// Measures the angle from +z towards +x, so 0 degrees lies on the line from the door to the point;
// at(15, 5) is about (1.29, 0, 4.83).
Vector3 at(float degrees, float distance) {
    const float r = degrees * engine::mathf::kDeg2Rad;
    return {std::sin(r) * distance, 0.0f, std::cos(r) * distance};
}

struct DoorTest : ::testing::TestWithParam<DoorCase> {};

TEST_P(DoorTest, PlayerIsInLineWithThePointAndCloserToTheDoor) {
    const DoorCase& c = GetParam();
    CharacterWorld w;
    mind_test::PlayerBody player = w.player(c.player);
    engine::GameObject& door = w.tw.create("door");
    AIRoom& room = w.tw.create("Room").addComponent<AIRoom>();
    room.door.push_back(&door.addComponent<AIInteractibleObject>());
    HideBehind& spot = w.tw.create("Desk spot").addComponent<HideBehind>();
    engine::Transform& point = w.tw.create("HidePoint").transform();
    point.setPosition({0.0f, 0.0f, 10.0f});
    spot.currentPointUsed = &point;
    EXPECT_EQ(spot.IsChosenPointValid(&player.controller, &room), c.inLine);
    EXPECT_EQ(spot.IsCloserToDoor(&player.controller, &room), c.closer);
}

// The rows close in on both limits: 15 degrees still counts as in line and 16 does not, while a
// player exactly 10 away, as far as the point, is not closer.
const DoorCase kDoorCases[] = {
    {"FifteenDegreesIsInLine", at(15.0f, 5.0f), true, true},
    {"SixteenDegreesIsNot", at(16.0f, 5.0f), false, true},
    {"EquallyFarIsNotCloser", at(0.0f, 10.0f), true, false},
    {"BeyondThePointIsNotCloser", at(5.0f, 12.0f), true, false},
};

INSTANTIATE_TEST_SUITE_P(HideBehindTest, DoorTest, ::testing::ValuesIn(kDoorCases),
                         [](const auto& info) { return info.param.name; });

TEST(HideBehindTest, DoorTestsWithoutAChosenPointOrADoorAnswerFalse) {
    CharacterWorld w;
    // He stands straight in line and nearer than the point, so only the lack of a door can make
    // the first two answers false.
    mind_test::PlayerBody player = w.player({0.0f, 0.0f, 2.0f});
    AIRoom& room = w.tw.create("Room").addComponent<AIRoom>();
    HideBehind& spot = w.tw.create("Desk spot").addComponent<HideBehind>();
    engine::Transform& point = w.tw.create("HidePoint").transform();
    point.setPosition({0.0f, 0.0f, 10.0f});
    spot.currentPointUsed = &point;
    EXPECT_FALSE(spot.IsChosenPointValid(&player.controller, &room)) << "a room without a door";
    EXPECT_FALSE(spot.IsCloserToDoor(&player.controller, &room));

    room.door.push_back(&w.tw.create("door").addComponent<AIInteractibleObject>());
    spot.currentPointUsed = nullptr;
    EXPECT_FALSE(spot.IsChosenPointValid(&player.controller, &room)) << "no point chosen yet";
    EXPECT_FALSE(spot.IsCloserToDoor(&player.controller, &room));
    EXPECT_FALSE(spot.IsChosenPointInHiddenIsValid(&player.controller));
}

}  // namespace
