// What she sees: her view cone, her see distances and her choice of target.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "darozur_controller_fixture.hpp"
#include "darozur_controller_hunt_fixture.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"

namespace {

using controller_test::ControllerWorld;
using engine::Vector3;

// One angle to test. The name becomes part of the test's name, so GoogleTest needs it to be unique
// and made of letters, digits or underscores.
struct ControllerConeCase {
    std::string name;
    float fov;
    float offAxisDegrees;
    bool inView;
};

class DarozurControllerConeTest : public ::testing::TestWithParam<ControllerConeCase> {};

// The bound on the dot product is 1 - (angle / 2) / 90, which is linear in the angle and not its
// cosine. For 180 it is 1 - 90/90 = 0, so a player exactly to her side still counts. For 400
// without a clamp it would be 1 - 200/90, about -1.22, and even a player straight behind her, with
// a dot of -1, would pass.
TEST_P(DarozurControllerConeTest, ConeBoundIsHalfTheClampedAngleAgainstNinetyTimesOneMinusDot) {
    const ControllerConeCase& c = GetParam();
    ControllerWorld w;
    w.narei.controller.FOVAngle = c.fov;
    // She stands at the origin facing +z; the player is put 10 m away at the given angle, level with her eye.
    const float a = c.offAxisDegrees * 3.14159265f / 180.0f;
    w.you.root.transform().setPosition({10.0f * std::sin(a), mind_test::kHeadHeight, 10.0f * std::cos(a)});
    // The check on the player and the one on a given transform have to agree for the same spot.
    EXPECT_EQ(w.narei.controller.isInNpcFOV(), c.inView);
    EXPECT_EQ(w.narei.controller.isInNpcFOVObject(&w.you.root.transform()), c.inView);
}

INSTANTIATE_TEST_SUITE_P(Angles, DarozurControllerConeTest,
                         ::testing::Values(ControllerConeCase{"Ahead", 110.0f, 0.0f, true},
                                           // 110 allows dot >= 1 - 55/90, about 67 degrees off her forward.
                                           ControllerConeCase{"SixtyFiveOff", 110.0f, 65.0f, true},
                                           ControllerConeCase{"SeventyOff", 110.0f, 70.0f, false},
                                           ControllerConeCase{"SideWithHalfCircle", 180.0f, 90.0f, true},
                                           ControllerConeCase{"BehindNeverEvenClamped", 400.0f, 180.0f, false}),
                         [](const ::testing::TestParamInfo<ControllerConeCase>& info) { return info.param.name; });

// One distance check. A stance of 0 is standing and 1 is crouching; standingRange is the range
// handed to the call.
struct DistanceCase {
    std::string name;
    float distance;
    int stance;
    float standingRange;
    bool seen;
};

class DarozurControllerSeeDistanceTest : public ::testing::TestWithParam<DistanceCase> {};

// The passed range decides for a standing player: 35 m is seen with a range of 40 but not with 30.
// Crouching puts a shorter limit in its place, somewhere between the 15 m that passes and the 25 m
// that fails, although the range of 40 would allow both.
TEST_P(DarozurControllerSeeDistanceTest, CrouchingShortensHerSightOfThePlayer) {
    const DistanceCase& c = GetParam();
    ControllerWorld w;
    w.you.root.transform().setPosition({0.0f, 0.0f, c.distance});
    w.you.controller.state = c.stance;
    EXPECT_EQ(w.narei.controller.isInSeeDistance(&w.you.tag, c.standingRange), c.seen);
}

INSTANTIATE_TEST_SUITE_P(Stances, DarozurControllerSeeDistanceTest,
                         ::testing::Values(DistanceCase{"StandingAt25", 25.0f, 0, 40.0f, true},
                                           DistanceCase{"CrouchingAt25", 25.0f, 1, 40.0f, false},
                                           DistanceCase{"CrouchingAt15", 15.0f, 1, 40.0f, true},
                                           DistanceCase{"StandingAt35", 35.0f, 0, 40.0f, true},
                                           DistanceCase{"StandingAt35Within30", 35.0f, 0, 30.0f, false}),
                         [](const ::testing::TestParamInfo<DistanceCase>& info) { return info.param.name; });

// The passed range of 30 does not hold for an NPC: one standing at 35 m is still seen, where a
// standing player at that distance would not be.
TEST(DarozurControllerSensesTest, NonPlayersAlwaysUseHerFullSeeDistance) {
    ControllerWorld w;
    mind_test::NPCBody npc = w.npc("NPC_Zazive", NPCCharacter::Zazive, {0.0f, 0.0f, 35.0f});
    EXPECT_TRUE(w.narei.controller.isInSeeDistance(&npc.tag, 30.0f));
}

/// NPCs whose head colliders her sight ray can hit.
struct CrowdWorld : ControllerWorld {
    // Builds an NPC on her line of sight, turned by 180 degrees to look back at her. The sphere on
    // its head gives her sight ray something to hit. A timeBeforeNPCRelaxes of 0 makes it count as
    // relaxed, and 5 keeps it tense.
    mind_test::NPCBody visibleNpc(const std::string& name, float z, bool relaxed) {
        mind_test::NPCBody body = npc(name, NPCCharacter::Zazive, {0.0f, 0.0f, z}, 180.0f);
        body.head.gameObject().addComponent<engine::SphereCollider>().setRadius(0.3f);
        body.controller.timeBeforeNPCRelaxes = relaxed ? 0.0f : 5.0f;
        return body;
    }
};

// Among tense NPCs distance decides, so the one at 4 m beats the one at 8 m. A relaxed one ends
// the choice whatever its distance: at 12 m and last in the list it still wins over the nearer
// two.
TEST(DarozurControllerSensesTest, RelaxedNpcWinsAtOnceOtherwiseTheStrictlyNearest) {
    CrowdWorld w;
    // The player is moved behind her so that he takes no part in the choice.
    w.you.root.transform().setPosition({0.0f, 0.0f, -10.0f});
    mind_test::NPCBody nearTense = w.visibleNpc("NPC_Near", 4.0f, false);
    mind_test::NPCBody farRelaxed = w.visibleNpc("NPC_FarRelaxed", 12.0f, true);
    mind_test::NPCBody fartherTense = w.visibleNpc("NPC_Farther", 8.0f, false);
    DarozurController& her = w.narei.controller;

    her.npcDetected = {&nearTense.tag, &fartherTense.tag};
    EXPECT_EQ(her.npcsDetectedInViews().get(), &nearTense.tag);
    her.npcDetected = {&fartherTense.tag, &nearTense.tag, &farRelaxed.tag};
    EXPECT_EQ(her.npcsDetectedInViews().get(), &farRelaxed.tag) << "a relaxed one in view is taken as it comes in the list";
}

// An empty list returns null but changes nothing: she stays in FoundYou with the player as her
// target. Picking someone other than her current target replaces the target and moves her to
// Investigating, so this call has side effects beyond its return value.
TEST(DarozurControllerSensesTest, SeeingNobodyKeepsHerEngagedAndANewFaceSendsHerToInvestigate) {
    CrowdWorld w;
    DarozurController& her = w.narei.controller;
    w.narei.mind.currentState = AIState::FoundYou;
    her.npcDetected.clear();
    EXPECT_EQ(her.npcsDetectedInViews().get(), nullptr);
    EXPECT_EQ(w.narei.mind.currentState, AIState::FoundYou);
    EXPECT_EQ(her.currentTarget.get(), &w.you.tag);

    mind_test::NPCBody other = w.visibleNpc("NPC_Other", 5.0f, false);
    w.you.root.transform().setPosition({0.0f, 0.0f, -10.0f});
    her.npcDetected = {&other.tag};
    EXPECT_EQ(her.npcsDetectedInViews().get(), &other.tag);
    EXPECT_EQ(w.narei.mind.currentState, AIState::Investigating);
    EXPECT_EQ(her.currentTarget.get(), &other.tag);
}

// ---- what she does on a sighting ----

using controller_test::HuntWorld;

// One sighting: how far away he is, whether he faces her, her persona, whether her body is
// passive, and the state she should end in.
struct SightingCase {
    std::string name;
    float distance;
    bool facing;
    bool sweet;
    bool passive;
    AIState expected;
};

class DarozurControllerSightingTest : public ::testing::TestWithParam<SightingCase> {};

// She starts in Investigating, so a case that expects Investigating shows that the sighting left
// her state alone. Beyond 17 m she keeps the state, at 16 m she looks for a spot, and at 10 m his
// facing decides between meeting him and sneaking up.
TEST_P(DarozurControllerSightingTest, DistanceAndFacingChooseHerReaction) {
    const SightingCase& c = GetParam();
    HuntWorld w;
    w.activate(AIState::Investigating);
    w.playerAt(c.distance, c.facing);
    if (c.sweet) w.sweet();
    w.mood.passiveNarei = c.passive;
    // True reports that he was seen, not that her state changed. It is expected even at 18 m and
    // for the passive body that ignores the scare.
    EXPECT_TRUE(w.narei.controller.PlayerFoundDetection());
    EXPECT_EQ(w.state(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, DarozurControllerSightingTest,
    ::testing::Values(SightingCase{"BeyondSeventeenOnlyRetargets", 18.0f, true, false, false, AIState::Investigating},
                      SightingCase{"SixteenLooksForASpot", 16.0f, true, false, false, AIState::FindingSpot},
                      SightingCase{"TenFacedFoundYou", 10.0f, true, false, false, AIState::FoundYou},
                      SightingCase{"TenFacedPassiveStaysPassive", 10.0f, true, false, true, AIState::PassiveMode},
                      SightingCase{"TenUnfacedSneaksUp", 10.0f, false, false, false, AIState::ScarePlayer},
                      // A passive body never starts the sneak-up.
                      SightingCase{"TenUnfacedPassiveIgnoresTheScare", 10.0f, false, false, true, AIState::Investigating},
                      SightingCase{"SweetWithinTwoTalksWithTheCrazyLook", 1.5f, true, true, false, AIState::Dialogue},
                      SightingCase{"HostileWithinTwoFoundYou", 1.5f, true, false, false, AIState::FoundYou}),
    [](const ::testing::TestParamInfo<SightingCase>& info) { return info.param.name; });

// At 18 m she is past the 17 m bound, so the sighting has to show in the agent's goal, which moves
// to within 0.5 m of the player.
TEST(DarozurControllerSensesTest, FarSightingSendsHerAgentToThePlayerWithoutChangingState) {
    HuntWorld w;
    w.activate(AIState::Investigating);
    w.playerAt(18.0f);
    ASSERT_TRUE(w.narei.controller.PlayerFoundDetection());
    EXPECT_NEAR(w.agent->destination().z, 18.0f, 0.5f);
}

// He is 10 m away, which is near enough for a reaction, so it is her view cone that turns the
// detection down.
TEST(DarozurControllerSensesTest, UnseenPlayerIsNoDetection) {
    HuntWorld w;
    w.activate(AIState::Investigating);
    w.playerAt(-10.0f);
    EXPECT_FALSE(w.narei.controller.PlayerFoundDetection()) << "behind her";
    EXPECT_EQ(w.state(), AIState::Investigating);
}

// The dialogue comes first and FoundYou is kept in stateBeforeDialogue. playerKnows has to be set
// already at the detection, before any dialogue has run.
TEST(DarozurControllerSensesTest, SweetDetectionAtCloseRangeTalksBeforeTheFoundYou) {
    HuntWorld w;
    w.activate(AIState::Investigating);
    w.playerAt(1.5f);
    w.sweet();
    w.narei.controller.PlayerFoundDetection();
    EXPECT_TRUE(w.narei.controller.playerKnows);
    EXPECT_EQ(w.narei.mind.stateBeforeDialogue, AIState::FoundYou);
}

// ---- noise alerts ----

enum class Alert { AtPlayer, AtPoint };

// One alert: her state, which of the two calls is made, whether it is forced, and whether she
// should go.
struct AlertCase {
    std::string name;
    AIState state;
    Alert form;
    bool force;
    bool carriedOut;
};

class DarozurControllerAlertTest : public ::testing::TestWithParam<AlertCase> {};

// An alert that is carried out does several things at once: it switches her to Investigating,
// writes the place to both lastPlayerPos and wayPointChosenLocation, and sets the stopping
// distance to 0 so that she walks right up to the spot.
TEST_P(DarozurControllerAlertTest, ListsDecideWhichAlertsMoveHer) {
    const AlertCase& c = GetParam();
    HuntWorld w;
    w.activate(c.state);
    w.playerAt(-6.0f);
    const Vector3 point{3.0f, 0.0f, -4.0f};
    DarozurController& her = w.narei.controller;
    if (c.form == Alert::AtPlayer) her.AlertToPlayerPosition(c.force, false);
    else her.AlertToSpecificPosition(point, c.force, false);
    if (!c.carriedOut) {
        EXPECT_EQ(w.state(), c.state);
        return;
    }
    EXPECT_EQ(w.state(), AIState::Investigating);
    // The player form takes his own position, which playerAt(-6) put at z = -6. The point form
    // takes the given point, so the two expected places differ and cannot be mixed up.
    const Vector3 expected = c.form == Alert::AtPlayer ? Vector3{0.0f, 0.0f, -6.0f} : point;
    EXPECT_EQ(her.lastPlayerPos, expected);
    EXPECT_EQ(her.wayPointChosenLocation, expected);
    EXPECT_FLOAT_EQ(w.agent->stoppingDistance(), 0.0f);
}

// Picks readable cases from both lists. Stalking shows that force overrides the first list; the
// mortal states and GetsCalmDown show where the player form and the point form part ways.
INSTANTIATE_TEST_SUITE_P(
    Lists, DarozurControllerAlertTest,
    ::testing::Values(AlertCase{"SearchingHeeds", AIState::Searching, Alert::AtPlayer, false, true},
                      AlertCase{"StalkingIgnoresAnUnforcedAlert", AIState::Stalking, Alert::AtPlayer, false, false},
                      AlertCase{"StalkingObeysAForcedAlert", AIState::Stalking, Alert::AtPlayer, true, true},
                      AlertCase{"BreakingGlassObeysAnyAlert", AIState::BreakGlass, Alert::AtPlayer, false, true},
                      AlertCase{"MortallyWoundedIgnoresThePlayerForm", AIState::GetsMortalWounded, Alert::AtPlayer, false, false},
                      AlertCase{"MortallyWoundedHeedsThePointForm", AIState::GetsMortalWounded, Alert::AtPoint, false, true},
                      AlertCase{"MortalAttackHeedsThePointForm", AIState::MortalAttack, Alert::AtPoint, false, true},
                      AlertCase{"CalmDownHoldsAgainstThePlayerForm", AIState::GetsCalmDown, Alert::AtPlayer, true, false},
                      AlertCase{"CalmDownMovesForThePointForm", AIState::GetsCalmDown, Alert::AtPoint, true, true}),
    [](const ::testing::TestParamInfo<AlertCase>& info) { return info.param.name; });

// ---- every state against the two alert lists ----

// Without force, an alert leaves her in these states.
const std::set<int> kIgnoredUnforced = {141, 142, 25, 30, 28, 26, 9,  31, 53, 51, 54, 56, 55, 60,  61, 66,  63, 67, 68, 33,
                                        85,  76,  78, 80, 75, 87, 89, 84, 15, 82, 81, 77, 92, 94, 110, 3, 103, 108, 127, 128};
// Even a forced alert leaves her in these.
const std::set<int> kStaysPut = {31,  62,  51,  74,  72,  80,  78,  77,  81,  82,  55,  75, 61, 70,  130, 131, 126, 103,
                                 121, 122, 124, 125, 123, 118, 73,  119, 116, 60,  133, 114, 132, 112, 111, 107, 97};
// No alert reaches her while she holds the player (her own gate, ahead of both lists).
const std::set<int> kCannotAlert = {46, 44, 45, 137, 49};

using SweepCase = std::tuple<int, Alert, bool>;

// Joins the enum's name with the form and the force flag. All three are needed, since GoogleTest
// requires a unique name for each combination.
std::string sweepName(const SweepCase& c) {
    return std::string(engine::enumName(static_cast<AIState>(std::get<0>(c)))) +
           (std::get<1>(c) == Alert::AtPlayer ? "AtPlayer" : "AtPoint") + (std::get<2>(c) ? "Forced" : "Unforced");
}

class DarozurControllerAlertSweepTest : public ::testing::TestWithParam<SweepCase> {};

// Recomputes the expected outcome from the three sets above and compares it with what she does, so
// a change to the alert rules of a state has to be made in these sets as well.
TEST_P(DarozurControllerAlertSweepTest, SheMovesExactlyOutsideTheListsOfHerState) {
    const auto [number, form, force] = GetParam();
    const AIState s = static_cast<AIState>(number);
    HuntWorld w;
    w.activate(s);
    w.playerAt(-6.0f);
    DarozurController& her = w.narei.controller;
    // A place that matches neither alert position. If she stays put it must still be there, which
    // proves that a refused alert does not overwrite what she remembers.
    her.lastPlayerPos = {9.0f, 0.0f, 9.0f};
    const Vector3 point{3.0f, 0.0f, -4.0f};
    if (form == Alert::AtPlayer) her.AlertToPlayerPosition(force, false);
    else her.AlertToSpecificPosition(point, force, false);

    // The point form leaves the two mortal states out of the first list and the calm-down out of the second.
    const bool pointForm = form == Alert::AtPoint;
    // The first list counts only without force. State 25 is in this list alone, so an unforced
    // alert leaves her there and a forced one moves her. States 141 and 142 ignore an unforced
    // player alert but follow the point form.
    const bool ignored = !force && kIgnoredUnforced.count(number) > 0 && !(pointForm && (number == 141 || number == 142));
    // Force plays no part here. State 31 is in both lists and stays put either way, while 97 gives
    // way to the point form, forced or not.
    const bool staysPut = kStaysPut.count(number) > 0 && !(pointForm && number == 97);
    // The holding states come first and need their own set: 46, for example, is in neither list,
    // so without this term the test would expect her to move.
    const bool moves = kCannotAlert.count(number) == 0 && !ignored && !staysPut;
    const Vector3 expected = pointForm ? point : Vector3{0.0f, 0.0f, -6.0f};
    if (moves) {
        EXPECT_EQ(w.state(), AIState::Investigating);
        EXPECT_EQ(her.lastPlayerPos, expected);
    } else {
        EXPECT_EQ(w.state(), s);
        EXPECT_EQ(her.lastPlayerPos, (Vector3{9.0f, 0.0f, 9.0f}));
    }
    // In her rest an alert that reaches the second list gets her up by herself.
    EXPECT_EQ(her.getUpFromTired, s == AIState::TakeRest && !ignored);
}

// Range leaves out its upper end, so the states run from 0 to 143. With two forms and two force
// values that makes 144 * 2 * 2 = 576 cases. A state added at the end of the enum needs a wider
// range here.
INSTANTIATE_TEST_SUITE_P(AllStates, DarozurControllerAlertSweepTest,
                         ::testing::Combine(::testing::Range(0, 144), ::testing::Values(Alert::AtPlayer, Alert::AtPoint),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return sweepName(info.param); });

// The alert is used up by waking her. Although it asks for a run, isRun stays false and the state
// stays TakeRest; getUpFromTired is what reports the alert.
TEST(DarozurControllerSensesTest, ForcedAlertOnlyWakesHerFromRest) {
    HuntWorld w;
    w.activate(AIState::TakeRest);
    w.narei.controller.AlertToPlayerPosition(true, true);
    EXPECT_EQ(w.state(), AIState::TakeRest);
    EXPECT_TRUE(w.narei.controller.getUpFromTired);
    EXPECT_FALSE(w.narei.controller.isRun);
}

// Searching would normally heed both calls, so it is slowDownType alone that holds her here,
// against force as well.
TEST(DarozurControllerSensesTest, RunningOutOfSchoolIgnoresEvenAForcedAlert) {
    HuntWorld w;
    w.activate(AIState::Searching);
    w.narei.controller.slowDownType = SlowDownType::RunOutOfSchool;
    w.narei.controller.AlertToPlayerPosition(true, true);
    w.narei.controller.AlertToSpecificPosition({1.0f, 0.0f, 1.0f}, true, true);
    EXPECT_EQ(w.state(), AIState::Searching);
}

// The second argument asks her to run, which has to reach both the isRun flag and the agent's
// speed. The waiting timer starts at 30, so its drop to 0 can only come from the alert.
TEST(DarozurControllerSensesTest, RunningAlertSpeedsHerUpAndClearsHerHidingPoses) {
    HuntWorld w;
    engine::Animator& animator = w.narei.root.addComponent<engine::Animator>();
    w.narei.controller.anim = &animator;
    w.activate(AIState::Searching);
    w.mood.waitingExpireTimer = 30.0f;
    w.narei.controller.AlertToPlayerPosition(false, true);
    EXPECT_TRUE(w.narei.controller.isRun);
    EXPECT_FLOAT_EQ(w.agent->speed(), w.narei.controller.runSpeed);
    EXPECT_FLOAT_EQ(w.mood.waitingExpireTimer, 0.0f);
}

// Two separate gates are tested one at a time. inAction is cleared again before activeYangire is
// switched off, so the second refusal cannot come from the first gate.
TEST(DarozurControllerSensesTest, AnInactiveOrHeldBodyHearsNothing) {
    HuntWorld w;
    w.activate(AIState::Searching);
    w.narei.controller.inAction = true;
    w.narei.controller.AlertToPlayerPosition(true, false);
    EXPECT_EQ(w.state(), AIState::Searching);
    w.narei.controller.inAction = false;
    w.narei.controller.activeYangire = false;
    w.narei.controller.AlertToSpecificPosition({1.0f, 0.0f, 1.0f}, true, false);
    EXPECT_EQ(w.state(), AIState::Searching) << "only the active sister answers";
}

// ---- the "Main" room's locker rule ----

struct MainRoomCase {
    // Becomes part of the test's name, so it must be unique among the cases.
    std::string name;
    /// Interaction points of the player's locker; -1 for no locker at all.
    int lockerPoints;
    /// Where she then places him.
    Vector3 expected;
    /// The school's hall is the object "MainHall" whose room is named "Main".
    std::string objectName = "MainHall";
    // These two defaults describe the real hall. A case overrides them in the order object name,
    // then room name, so {"Main", "Hall"} is an object called Main holding a room called Hall.
    std::string roomName = "Main";
};

class DarozurControllerMainRoomTest : public ::testing::TestWithParam<MainRoomCase> {};

// With the player hidden in a locker of the main room, one step moves her idea of his position to
// the locker's third point. If the locker is missing or has fewer than three points, the room's
// own point at (5, 0, 5) is used instead, so she never indexes past the end of the list.
TEST_P(DarozurControllerMainRoomTest, WithoutAThirdLockerPointSheFallsBackOnTheRoomPoint) {
    const MainRoomCase& c = GetParam();
    ControllerWorld w;
    w.activate(AIState::Investigating);
    engine::GameObject& main = w.tw.create(c.objectName);
    AIRoom& room = main.addComponent<AIRoom>();
    room.roomName = c.roomName;
    engine::GameObject& pointObject = w.tw.create("MainPoint");
    pointObject.transform().setPosition({5.0f, 0.0f, 5.0f});
    room.roomPoint = &pointObject.addComponent<Waypoint>();
    // A count of -1 skips this block and leaves currentLocker as it was, while isInLocker is still
    // set below. That gives the case of a hidden player with no locker to look up.
    if (c.lockerPoints >= 0) {
        AIInteractibleObject& locker = w.tw.create("locker").addComponent<AIInteractibleObject>();
        for (int i = 0; i < c.lockerPoints; ++i) {
            engine::GameObject& p = w.tw.create("LockerPoint");
            // The index becomes the z coordinate, so the third point, index 2, lies at (-3, 0, 2)
            // and the expected value shows which point was taken.
            p.transform().setPosition({-3.0f, 0.0f, static_cast<float>(i)});
            locker.pointsOfInteraction.push_back(&p);
        }
        w.you.controller.currentLocker = &locker;
    }
    w.you.controller.isInLocker = true;
    w.you.controller.currentRoom = &room;
    DarozurController& her = w.narei.controller;
    // Differs from both the room point and the locker points, so the case with another room can
    // show that the rule left it alone.
    her.lastPlayerPos = {10.0f, 0.0f, 10.0f};
    w.physicsStep();
    EXPECT_EQ(her.lastPlayerPos, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Lockers, DarozurControllerMainRoomTest,
                         ::testing::Values(MainRoomCase{"NoLocker", -1, {5.0f, 0.0f, 5.0f}},
                                           MainRoomCase{"TwoPoints", 2, {5.0f, 0.0f, 5.0f}},
                                           MainRoomCase{"ThreePoints", 3, {-3.0f, 0.0f, 2.0f}},
                                           // Outside any room she looks only into the main room.
                                           MainRoomCase{"ObjectNamedMainIsAnotherRoom", 3, {10.0f, 0.0f, 10.0f}, "Main", "Hall"}),
                         [](const ::testing::TestParamInfo<MainRoomCase>& info) { return info.param.name; });

}  // namespace
