/*
 * Tests her senses and measurements one query at a time: sight rays, view cones, distances,
 * hearing, path lengths, mesh sampling and floors, along with her start and default target.
 * SightWorld adds head colliders, walls and lockers to the shared character world, and PathWorld
 * adds a navigation mesh with a wall in it. Most groups are tables whose cases sit on either side
 * of a bound, so a change from a strict to an inclusive comparison shows up. Many queries read the
 * target from her controller, so tests set currentTarget before asking. The mesh and the random
 * state are reached through static calls, so tests that need them set them up themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/math/mathf.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_path.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/senpai_body.hpp"
#include "tests/engine/navigation/nav_test_geometry.hpp"
#include "tests/game/antagonist/mind/characters_fixture.hpp"

using engine::Vector3;
using mind_test::CharacterWorld;
using mind_test::kHeadHeight;

namespace {

/// She stands at the origin facing +z; her eye is at head height.
struct SightWorld {
    CharacterWorld w;
    mind_test::HerBody her = w.her();

    // The collider follows `at`. The object's name matters as much as its size, since the sight
    // queries judge a hit by the collider's name.
    engine::GameObject& sphere(const std::string& name, engine::Transform& at, float radius) {
        engine::GameObject& g = w.tw.create(name);
        g.transform().setParent(&at, false);
        g.addComponent<engine::SphereCollider>().setRadius(radius);
        return g;
    }
    engine::GameObject& wall(const Vector3& centre, const Vector3& size = {6.0f, 4.0f, 0.2f}) {
        engine::GameObject& g = w.tw.create("Wall");
        g.transform().setPosition(centre);
        g.addComponent<engine::BoxCollider>().setSize(size);
        return g;
    }
    /// The player `distance` ahead of her, facing her, with his "head" collider around his head point.
    mind_test::PlayerBody player(float distance, bool headCollider = true) {
        // The returned body's tag refers to a component in the world, so cases can return it after
        // the body itself is gone.
        mind_test::PlayerBody p = w.player({0.0f, 0.0f, distance}, 180.0f);
        if (headCollider) sphere("head", p.head, 0.15f);
        return p;
    }
    /// A locker spot with its door, open or shut, holding the player.
    void hideInLocker(mind_test::PlayerBody& p, bool doorOpen) {
        // The locker gets no collider and so cannot stop a ray. Whether he is hidden in it follows
        // from his controller's state and the door alone.
        engine::GameObject& locker = w.tw.create("locker");
        DynamicObject& door = locker.addComponent<DynamicObject>();
        door.isOpened = doorOpen;
        AIInteractibleObject& spot = locker.addComponent<AIInteractibleObject>();
        spot.dynamicObj = &door;
        p.controller.isInLocker = true;
        p.controller.currentLocker = &spot;
    }
};

// -- line of sight --

struct SightCase {
    std::string name;
    std::function<NPCDetectionTag&(SightWorld&)> arrange;  // the character she looks for
    bool seen;
};

void PrintTo(const SightCase& c, std::ostream* os) { *os << c.name; }

struct SightTest : ::testing::TestWithParam<SightCase> {};

// A single ray decides: whatever it meets first must belong to the character asked about, or he
// counts as unseen.
TEST_P(SightTest, OnlyTheFirstColliderOnTheRayCounts) {
    const SightCase& c = GetParam();
    SightWorld s;
    NPCDetectionTag& target = c.arrange(s);
    EXPECT_EQ(s.her.mind.PlayerCanDetectAI(&target), c.seen);
}

/// Another antagonist or an NPC ahead of her, with a head collider of that name.
NPCDetectionTag& characterAhead(SightWorld& s, NPCType kind, const std::string& colliderName, float distance = 8.0f) {
    // The antagonist is a second body of her own kind and carries the collider at her eye; the NPC
    // carries it at the head. The name is the caller's, so a case can give either kind a name that
    // does not fit it.
    if (kind == NPCType::Rovedov) {
        mind_test::HerBody sister = s.w.her({0.0f, 0.0f, distance}, 180.0f, "Sister");
        s.sphere(colliderName, sister.eye, 0.15f);
        return sister.tag;
    }
    mind_test::NPCBody npc = s.w.npc("Zazive", NPCCharacter::Zazive, {0.0f, 0.0f, distance}, 180.0f);
    s.sphere(colliderName, npc.head, 0.15f);
    return npc.tag;
}

const SightCase kSightCases[] = {
    {"AClearLineReachesHisHead", [](SightWorld& s) -> NPCDetectionTag& { return s.player(10.0f).tag; }, true},
    {"HisBodyColliderCountsAsWellAsHisHead",
     [](SightWorld& s) -> NPCDetectionTag& {
         mind_test::PlayerBody p = s.player(10.0f, false);
         engine::GameObject& body = s.w.tw.create("FPSPLAYER");
         body.transform().setParent(&p.root.transform(), false);
         auto& capsule = body.addComponent<engine::CapsuleCollider>();
         capsule.setHeight(2.0f);
         capsule.setCenter({0.0f, 1.0f, 0.0f});
         return p.tag;
     },
     true},
    {"AWallRightInFrontOfHimHidesHim",
     [](SightWorld& s) -> NPCDetectionTag& {
         s.wall({0.0f, 1.5f, 9.5f});
         return s.player(10.0f).tag;
     },
     false},
    {"AnotherCharacterInTheWayHidesHim",
     [](SightWorld& s) -> NPCDetectionTag& {
         mind_test::NPCBody between = s.w.npc("Duz", NPCCharacter::Duz, {0.0f, 0.0f, 5.0f});
         s.sphere("DuzNPCHead", between.head, 0.3f);
         return s.player(10.0f).tag;
     },
     false},
    {"HisOtherCollidersDoNotCount",
     [](SightWorld& s) -> NPCDetectionTag& {
         mind_test::PlayerBody p = s.player(10.0f, false);
         // Sits exactly where his head would be and is larger, so the name is what makes it not
         // count.
         s.sphere("Player", p.head, 0.3f);
         return p.tag;
     },
     false},
    {"WithinTheRaysReach", [](SightWorld& s) -> NPCDetectionTag& { return s.player(99.0f).tag; }, true},
    {"BeyondTheRaysReach", [](SightWorld& s) -> NPCDetectionTag& { return s.player(101.0f).tag; }, false},
    {"AShutLockerHidesHimWhateverTheRay",
     [](SightWorld& s) -> NPCDetectionTag& {
         mind_test::PlayerBody p = s.player(10.0f);
         s.hideInLocker(p, false);
         return p.tag;
     },
     false},
    {"AnOpenLockerLeavesItToTheRay",
     [](SightWorld& s) -> NPCDetectionTag& {
         mind_test::PlayerBody p = s.player(10.0f);
         s.hideInLocker(p, true);
         return p.tag;
     },
     true},
    {"InALockerWithoutASpotTheRayDecides",
     [](SightWorld& s) -> NPCDetectionTag& {
         mind_test::PlayerBody p = s.player(10.0f);
         p.controller.isInLocker = true;
         return p.tag;
     },
     true},
    {"AnAntagonistIsSeenByAnyNameHoldingNarei",
     [](SightWorld& s) -> NPCDetectionTag& { return characterAhead(s, NPCType::Rovedov, "UlmiraNareiHead"); }, true},
    {"AnAntagonistIsNotSeenByAnotherName",
     [](SightWorld& s) -> NPCDetectionTag& { return characterAhead(s, NPCType::Rovedov, "NareHead"); }, false},
    {"AnNPCIsSeenByANameHoldingNPC",
     [](SightWorld& s) -> NPCDetectionTag& { return characterAhead(s, NPCType::NPC, "ZaziveNPCHead"); }, true},
    {"AnNPCIsNotSeenByANameHoldingNarei",
     [](SightWorld& s) -> NPCDetectionTag& { return characterAhead(s, NPCType::NPC, "NareiDoll"); }, false},
};

INSTANTIATE_TEST_SUITE_P(Rays, SightTest, ::testing::ValuesIn(kSightCases),
                         [](const auto& info) { return info.param.name; });

TEST(SightTest, TheHeadOnlyQueryTakesNoBodyForTheHead) {
    SightWorld s;
    mind_test::PlayerBody p = s.player(10.0f);
    engine::GameObject& body = s.w.tw.create("FPSPLAYER");
    body.transform().setParent(&p.root.transform(), false);
    auto& capsule = body.addComponent<engine::CapsuleCollider>();
    // Wider than the head's 0.15, so the capsule encloses the head and is met before it.
    capsule.setRadius(0.4f);
    capsule.setHeight(2.4f);
    capsule.setCenter({0.0f, 1.2f, 0.0f});
    // The head-only query takes no character and works on her current target.
    s.her.controller.currentTarget = &p.tag;
    EXPECT_TRUE(s.her.mind.PlayerCanDetectAI(&p.tag)) << "his body is met first, and it counts";
    EXPECT_FALSE(s.her.mind.PlayerCanDetectAIHead()) << "only a collider named \"head\" counts here";
    // No step follows, so the query must see the disabled collider at once.
    capsule.setEnabled(false);
    EXPECT_TRUE(s.her.mind.PlayerCanDetectAIHead());
}

TEST(SightTest, AnObjectIsSeenWhenItsOwnColliderIsMetFirst) {
    SightWorld s;
    engine::GameObject& book = s.w.tw.create("Book");
    book.transform().setPosition({2.0f, kHeadHeight, 6.0f});
    book.addComponent<engine::BoxCollider>().setSize({0.3f, 0.3f, 0.3f});
    EXPECT_TRUE(s.her.mind.PlayerCanDetectObject(&book.transform()));
    // The ray runs to the book but asks for her own root, and meeting the book does not satisfy
    // that.
    EXPECT_FALSE(s.her.mind.RayCastToAndFrom(s.her.eye.position(), book.transform().position(), &s.her.root));
    // The line to the book at x = 2, z = 6 passes x = 1 at z = 3, the centre of this wall.
    s.wall({1.0f, 1.5f, 3.0f});
    EXPECT_FALSE(s.her.mind.PlayerCanDetectObject(&book.transform()));
}

TEST(SightTest, TheSenpaiBodyIsSeenByItsTag) {
    SightWorld s;
    DoorAndKeyManager& keys = s.w.tw.create("LevelKeysAndItems").addComponent<DoorAndKeyManager>();
    SenpaiBody& senpai = s.w.tw.create("SenpaiBody").addComponent<SenpaiBody>();
    keys.SenpaiBody = &senpai;
    engine::GameObject& check = s.w.tw.create("PointToCheck");
    check.transform().setPosition({0.0f, 1.0f, 6.0f});
    check.addComponent<engine::BoxCollider>().setSize({1.0f, 1.0f, 1.0f});
    senpai.pointToCheck = &check.transform();
    // The box is already in the ray's way here. Setting the tag is the only change between the two
    // answers.
    EXPECT_FALSE(s.her.mind.RayCastToAndFromSenpaiBody());
    check.setTag("SenpaiBody");
    EXPECT_TRUE(s.her.mind.RayCastToAndFromSenpaiBody());
}

// -- creation, start and the step's default target --

TEST(DarozurAITest, SheIsIdleUntilStartThenSearches) {
    CharacterWorld w;
    mind_test::HerBody her = w.her();
    // The controller is already linked before the first step, while the state changes only with
    // it.
    EXPECT_EQ(her.mind.controller.get(), &her.controller);
    EXPECT_EQ(her.mind.currentState, AIState::Idle);
    w.tw.step();
    EXPECT_EQ(her.mind.currentState, AIState::Searching);
}

TEST(DarozurAITest, EachStepMakesThePlayerHerTargetWhenSheHasNone) {
    CharacterWorld w;
    mind_test::PlayerBody player = w.player();
    mind_test::HerBody her = w.her({0.0f, 0.0f, 5.0f});
    mind_test::NPCBody duz = w.npc("Duz", NPCCharacter::Duz);
    // The default target is taken from the controller's own player link, so the link has to be set
    // before the first step.
    her.controller.playerChar = &player.controller;
    w.tw.step();
    EXPECT_EQ(her.controller.currentTarget.get(), &player.tag);
    her.controller.currentTarget = &duz.tag;
    w.tw.step();
    EXPECT_EQ(her.controller.currentTarget.get(), &duz.tag) << "a target she has stays";
    w.tw.world().destroy(duz.root);
    // Two steps pass before the replacement is expected, unlike the single step that gives her a
    // first target.
    w.tw.step(2);
    EXPECT_EQ(her.controller.currentTarget.get(), &player.tag) << "a target gone is replaced by the player";
}

// Without a controller the queries must return harmless defaults, false or 0, instead of reaching
// through the missing link. The one log line names the object that lacks it.
TEST(DarozurAITest, WithoutAControllerSheSaysSoAndAnswersNothing) {
    CharacterWorld w;
    engine::GameObject& g = w.tw.create("Mind");
    DarozurAI& mind = g.addComponent<DarozurAI>();
    w.tw.step(2);
    EXPECT_TRUE(w.tw.logContains("DarozurAI on 'Mind' has no DarozurController")) << w.tw.logText();
    EXPECT_FALSE(mind.playerLookingAt());
    EXPECT_FLOAT_EQ(mind.GetPlayerDistance(), 0.0f);
    EXPECT_FALSE(mind.PlayerAttactAI());
}

// -- view cones --

struct ViewConeCase {
    // `bound` is the first angle in degrees that no longer counts, and `ask` wraps the query so
    // that calls with different parameters fit one table.
    std::string name;
    float bound;
    std::function<bool(DarozurAI&, NPCDetectionTag&, const Vector3&)> ask;
};

void PrintTo(const ViewConeCase& c, std::ostream* os) { *os << c.name; }

struct ViewConeTest : ::testing::TestWithParam<ViewConeCase> {};

TEST_P(ViewConeTest, TheBoundItselfIsOutside) {
    const ViewConeCase& c = GetParam();
    CharacterWorld w;
    mind_test::HerBody her = w.her({0.0f, 0.0f, 10.0f});
    mind_test::PlayerBody player = w.player();
    her.controller.currentTarget = &player.tag;
    // Because the point is where she stands, the angle measured to her also places the facing for
    // the cases that ask about a point.
    const Vector3 point(0.0f, 0.0f, 10.0f);  // where she stands
    // The first facing that her own arithmetic puts on the bound.
    auto angleAt = [&](float yaw) {
        // Turns the player as a side effect, and the test relies on that below.
        CharacterWorld::place(player.root, {}, yaw);
        return her.mind.GetAngleBetweenAIandPlayer();
    };
    // A yaw of exactly 55 may come back as slightly less after the rotation arithmetic, which
    // would spoil a test of a strict bound. The search starts 0.01 below and climbs one
    // representable float at a time, about 2600 steps at most for that hundredth, until the
    // measured angle reaches the bound.
    float onBound = c.bound - 0.01f;
    while (angleAt(onBound) < c.bound) onBound = std::nextafter(onBound, 1000.0f);
    ASSERT_NEAR(angleAt(onBound), c.bound, 1e-4f);
    CharacterWorld::place(player.root, {}, onBound - 1.0f);
    EXPECT_TRUE(c.ask(her.mind, player.tag, point)) << "one degree inside";
    // Called for its side effect: it turns the player back onto the bound after the pose one
    // degree inside.
    angleAt(onBound);
    EXPECT_FALSE(c.ask(her.mind, player.tag, point)) << "exactly on the bound";
    // The mirrored yaw shows that the angle has no sign, so the cone is the same to both sides.
    CharacterWorld::place(player.root, {}, -(onBound - 1.0f));
    EXPECT_TRUE(c.ask(her.mind, player.tag, point)) << "one degree inside, on the other side";
}

const ViewConeCase kViewConeCases[] = {
    {"TargetFacesHerBelowFiftyFive", 55.0f,
     [](DarozurAI& ai, NPCDetectionTag&, const Vector3&) { return ai.playerLookingAt(); }},
    {"CharacterFacesHerBelowFiftyFive", 55.0f,
     [](DarozurAI& ai, NPCDetectionTag& t, const Vector3&) { return ai.playerLookingAt(&t); }},
    {"CharacterFacesAPointBelowFortyFive", 45.0f,
     [](DarozurAI& ai, NPCDetectionTag& t, const Vector3& p) { return ai.playerLookingAtPoint(&t, p); }},
    {"CharacterFacesAStairPointBelowThirtyFive", 35.0f,
     [](DarozurAI& ai, NPCDetectionTag& t, const Vector3& p) { return ai.playerLookingAtStairPoint(&t, p); }},
};

INSTANTIATE_TEST_SUITE_P(Bounds, ViewConeTest, ::testing::ValuesIn(kViewConeCases),
                         [](const auto& info) { return info.param.name; });

TEST(ViewConeTest, TheAngleToHerIsMeasuredFromTheTargetsFacing) {
    CharacterWorld w;
    mind_test::HerBody her = w.her({0.0f, 0.0f, 10.0f});
    EXPECT_FLOAT_EQ(her.mind.GetAngleBetweenAIandPlayer(), 0.0f) << "no target";
    mind_test::PlayerBody player = w.player({}, 90.0f);
    her.controller.currentTarget = &player.tag;
    // He looks along +x while she stands at +z, hence 90. Measured from her own facing it would be
    // 180, as he is straight behind her.
    EXPECT_NEAR(her.mind.GetAngleBetweenAIandPlayer(), 90.0f, 1e-3f);
}

// -- distances --

TEST(DistanceTest, BoundsAreStrictButTheRangesLowerOne) {
    CharacterWorld w;
    mind_test::HerBody her = w.her();
    DarozurAI& ai = her.mind;
    EXPECT_FLOAT_EQ(ai.GetPlayerDistance(), 0.0f) << "no target";
    // The distance without a target is 0, which would be below 100, so the missing target has to
    // be checked separately.
    EXPECT_FALSE(ai.DistanceReachedPlayerAndAI(100.0f)) << "no target";
    mind_test::PlayerBody player = w.player({0.0f, 0.0f, 10.0f});
    her.controller.currentTarget = &player.tag;
    EXPECT_FLOAT_EQ(ai.GetPlayerDistance(), 10.0f);
    EXPECT_FALSE(ai.DistanceReachedPlayerAndAI(10.0f));
    EXPECT_TRUE(ai.DistanceReachedPlayerAndAI(10.01f));

    const Vector3 a, b(0.0f, 0.0f, 5.0f);
    EXPECT_FALSE(ai.IsDistanceBetweenTwoPointsLess(a, b, 5.0f));
    EXPECT_FALSE(ai.IsDistanceBetweenTwoPointsGreater(a, b, 5.0f));
    EXPECT_TRUE(ai.IsDistanceBetweenRange(a, b, 5.0f, 6.0f)) << "the lower bound is included";
    EXPECT_FALSE(ai.IsDistanceBetweenRange(a, b, 4.0f, 5.0f)) << "the upper one is not";
    // The output range runs downwards. An input of 4 is halfway from 3 to 5 and gives halfway from
    // 0.1 to 0, which is 0.05; the upper end 5 gives 0.
    EXPECT_FLOAT_EQ(ai.Remap(5.0f, 3.0f, 5.0f, 0.1f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(ai.Remap(4.0f, 3.0f, 5.0f, 0.1f, 0.0f), 0.05f);
}

// -- hearing --

struct HearingCase {
    // The velocity is set directly on his controller and nothing moves, so `run` and `velocity`
    // are independent inputs.
    std::string name;
    bool shoes;
    bool run;
    float velocity;
    float distance;
    bool wall;
    bool heard;
};

void PrintTo(const HearingCase& c, std::ostream* os) { *os << c.name; }

struct HearingTest : ::testing::TestWithParam<HearingCase> {};

TEST_P(HearingTest, ShoesRunningAndSightDecide) {
    const HearingCase& c = GetParam();
    SightWorld s;
    mind_test::PlayerBody p = s.player(c.distance);
    p.controller.hasShoes = c.shoes;
    p.controller.run = c.run;
    p.controller.velMagnitude = c.velocity;
    // Halfway between them and 4 high, so it cuts the line of sight without changing the distance.
    if (c.wall) s.wall({0.0f, 1.5f, c.distance / 2.0f});
    s.her.controller.currentTarget = &p.tag;
    EXPECT_EQ(s.her.mind.PlayerAttactAI(), c.heard);
}

// Running is heard by distance alone, even through a wall: under 60 with shoes, while barefoot 39
// is heard and 50 is not. Walking needs a speed above 2 and a clear line of sight as well: under
// 20 with shoes, while barefoot 9 is heard and 15 is not. The case at speed 2 is only 5 away in
// plain sight, so the speed alone rules it out.
const HearingCase kHearingCases[] = {
    {"ShoesRunningAtFiftyAreHeard", true, true, 7.0f, 50.0f, true, true},
    {"BarefootRunningAtFiftyIsNotHeard", false, true, 7.0f, 50.0f, false, false},
    {"BarefootRunningAtThirtyNineIsHeardThroughAWall", false, true, 7.0f, 39.0f, true, true},
    {"ShoesRunningExactlySixtyAwayAreNotHeard", true, true, 7.0f, 60.0f, false, false},
    {"ShoesWalkingWithinFifteenInSightAreHeard", true, false, 3.0f, 15.0f, false, true},
    {"ShoesWalkingWithinFifteenBehindAWallAreNotHeard", true, false, 3.0f, 15.0f, true, false},
    {"WalkingAtExactlyTwoIsNotHeard", true, false, 2.0f, 5.0f, false, false},
    {"ShoesWalkingExactlyTwentyAwayAreNotHeard", true, false, 3.0f, 20.0f, false, false},
    {"BarefootWalkingWithinFifteenIsNotHeard", false, false, 3.0f, 15.0f, false, false},
    {"BarefootWalkingWithinTenInSightIsHeard", false, false, 3.0f, 9.0f, false, true},
};

INSTANTIATE_TEST_SUITE_P(Steps, HearingTest, ::testing::ValuesIn(kHearingCases),
                         [](const auto& info) { return info.param.name; });

// -- paths and the navigation mesh --

struct PathWorld {
    CharacterWorld w;
    mind_test::HerBody her = w.her();
    // The mesh is shared by all queries, so building it here replaces whatever an earlier test
    // left behind.
    PathWorld() { EXPECT_TRUE(engine::NavMesh::build(navtest::wallWorld(), {})); }
};

TEST(PathTest, ThePathLengthGoesRoundTheWall) {
    PathWorld p;
    const Vector3 west(-5.0f, 0.0f, 0.0f), east(5.0f, 0.0f, 0.0f);
    const float length = p.her.mind.GetDistanceWithNavmeshPathFinding(west, east, "player");
    // round the wall's end at z = 6: at least the two legs to the corner
    EXPECT_GT(length, 2.0f * std::sqrt(5.0f * 5.0f + 6.0f * 6.0f) - 0.5f);
    engine::NavMeshPath path;
    ASSERT_TRUE(p.her.mind.GetPath(path, west, east, engine::NavMesh::AllAreas));
    // The text argument differs from the call above and the length does not, so it has no say in
    // the measurement.
    EXPECT_FLOAT_EQ(p.her.mind.GetPathLength(path, "enemy"), length);
}

TEST(PathTest, APathOfFewerThanTwoCornersHasNoLength) {
    PathWorld p;
    engine::NavMeshPath empty;
    EXPECT_FLOAT_EQ(p.her.mind.GetPathLength(empty, ""), 0.0f);
    engine::NavMeshPath here;
    p.her.mind.GetPath(here, {2.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 2.0f}, engine::NavMesh::AllAreas);
    // A path from a spot to itself may hold up to two corners, yet its length must still be 0.
    EXPECT_LE(here.corners().size(), 2u);
    EXPECT_FLOAT_EQ(p.her.mind.GetPathLength(here, ""), 0.0f);
    // A length of 0 therefore does not prove that two points are close. A caller that compares
    // lengths has to tell a missing path apart from a short one.
    EXPECT_FLOAT_EQ(p.her.mind.GetDistanceWithNavmeshPathFinding({2.0f, 0.0f, 2.0f}, {200.0f, 0.0f, 0.0f}, ""), 0.0f)
        << "no path: nothing to measure";
}

TEST(PathTest, GetPathClearsTheOldCornersWhenNothingIsFound) {
    PathWorld p;
    engine::NavMeshPath path;
    ASSERT_TRUE(p.her.mind.GetPath(path, {-5.0f, 0.0f, 0.0f}, {-5.0f, 0.0f, 5.0f}, engine::NavMesh::AllAreas));
    // Makes sure there are old corners to clear, or the last check would prove nothing.
    ASSERT_FALSE(path.corners().empty());
    EXPECT_FALSE(p.her.mind.GetPath(path, {100.0f, 0.0f, 0.0f}, {101.0f, 0.0f, 0.0f}, engine::NavMesh::AllAreas));
    EXPECT_TRUE(path.corners().empty());
}

TEST(PathTest, ARandomSpotLiesOnTheMeshWithinThreeOfTheOrigin) {
    PathWorld p;
    const Vector3 origin(-5.0f, 0.0f, -3.0f);
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // Fixed seeds make the forty spots the same on every run, and the seed in the message
        // names the one that failed.
        engine::Random::initState(seed);
        const Vector3 spot = p.her.mind.RandomNavSphere(origin, 6.0f, engine::NavMesh::AllAreas);
        engine::NavMeshHit hit;
        ASSERT_TRUE(engine::NavMesh::samplePosition(spot, hit, 0.01f, engine::NavMesh::AllAreas)) << "seed " << seed;
        // The radius passed is 6, yet spots stay within half of it. Height is dropped before
        // measuring because the spot is taken from the mesh surface; 0.05 is slack.
        EXPECT_LE(Vector3::distance(Vector3(spot.x, 0.0f, spot.z), origin), 3.0f + 0.05f) << "seed " << seed;
    }
    // The origin hangs 50 above the mesh with a reach of 2. Callers must test for infinity before
    // using the result as a place to go.
    const Vector3 far = p.her.mind.RandomNavSphere({0.0f, 50.0f, 0.0f}, 2.0f, engine::NavMesh::AllAreas);
    EXPECT_TRUE(std::isinf(far.x)) << "no mesh within reach: infinite";
}

struct SampleCase {
    std::string name;
    Vector3 position;
    float herHeight;
    bool valid;
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

struct SamplePointTest : ::testing::TestWithParam<SampleCase> {};

TEST_P(SamplePointTest, OffTheMeshOnlyStandingLessThanOneAboveFails) {
    const SampleCase& c = GetParam();
    PathWorld p;
    // Only her height matters for the rule; her place at z = -8 is the same in every case.
    CharacterWorld::place(p.her.root, {0.0f, c.herHeight, -8.0f}, 0.0f);
    EXPECT_EQ(p.her.mind.SamplePointValid(c.position, 1.0f, engine::NavMesh::AllAreas), c.valid);
}

const SampleCase kSampleCases[] = {
    {"OnTheMesh", {-3.0f, 0.0f, 0.0f}, 0.0f, true},
    {"OffTheMeshFromTheSameHeight", {-30.0f, 0.0f, 0.0f}, 0.0f, false},
    {"OffTheMeshFromHalfAMetreAbove", {-30.0f, 0.0f, 0.0f}, 0.5f, false},
    {"OffTheMeshFromOneAbove", {-30.0f, 0.0f, 0.0f}, 1.0f, true},
    {"OffTheMeshFromFarAbove", {-30.0f, -3.0f, 0.0f}, 0.0f, true},
};

INSTANTIATE_TEST_SUITE_P(Heights, SamplePointTest, ::testing::ValuesIn(kSampleCases),
                         [](const auto& info) { return info.param.name; });

TEST(PathTest, ASampledPointMissesWithInfiniteCoordinates) {
    PathWorld p;
    // The query is half a unit above the mesh and within the reach of 1, so it is met and x comes
    // back unchanged.
    EXPECT_EQ(p.her.mind.GetSampledPoint({-3.0f, 0.5f, 1.0f}, 1.0f, engine::NavMesh::AllAreas).x, -3.0f);
    EXPECT_TRUE(std::isinf(p.her.mind.GetSampledPoint({-30.0f, 0.0f, 0.0f}, 1.0f, engine::NavMesh::AllAreas).y));
}

// -- floors --

TEST(FloorTest, EveryPairOfHeightsCountsAsInRange) {
    CharacterWorld w;
    mind_test::HerBody her = w.her();
    mind_test::PlayerBody player = w.player({0.0f, 10.0f, 0.0f});
    her.controller.currentTarget = &player.tag;
    EXPECT_TRUE(her.mind.isOnDifferentFloor());
    // Brings the gap down from 10 to 0.2; the answer expected is the same for both.
    CharacterWorld::place(player.root, {0.0f, 0.2f, 0.0f}, 0.0f);
    EXPECT_TRUE(her.mind.isOnDifferentFloor());
    EXPECT_TRUE(w.tw.logContains("Is in y range : True"));
}

}  // namespace
