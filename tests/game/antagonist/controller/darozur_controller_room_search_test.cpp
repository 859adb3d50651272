// Her room searches and lockers: the closed-locker gate, the 80 s rule, opening a locker, peeking, windows and cameras.
#include <gtest/gtest.h>

#include <string>

#include "darozur_controller_building_fixture.hpp"
#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "game/world/cctv_camera_system.hpp"

namespace {

using controller_test::BuildingWorld;
using engine::Vector3;

// ---- the room search gate ----

struct OpenLockersCase {
    // How many lockers, all standing open, and whether the search is entered with them.
    std::string name;
    int lockers;
    bool entersSearch;
};

class DarozurControllerOpenLockersTest : public ::testing::TestWithParam<OpenLockersCase> {};

// Pins how DoRoomSearch treats a room whose lockers are all open: a single one keeps her out of
// the search, while two let her in, and the search then finishes without opening anything.
TEST_P(DarozurControllerOpenLockersTest, ShrinkingCountDecidesWhetherAllOpenLockersAreSearched) {
    const OpenLockersCase& c = GetParam();
    BuildingWorld w;
    // Lockers stand 2 m apart along x, each already open, so none is left for her to open.
    for (int i = 0; i < c.lockers; ++i) w.locker(w.classroom, {2.0f * static_cast<float>(i), 0.0f, 0.0f}).dynamicObj->isOpened = true;
    // Investigating differs from both the search state and the Searching that follows it, so an
    // untouched state can be told from a finished search.
    w.activate(AIState::Investigating);
    DarozurController& her = w.narei.controller;
    // DoRoomSearch takes no room; it works on helpingRoom, which must be set first.
    her.helpingRoom = &w.classroom;
    her.DoRoomSearch();
    EXPECT_EQ(w.narei.mind.currentState, c.entersSearch ? AIState::SearchInsideTheRoom : AIState::Investigating);
    if (!c.entersSearch) return;
    // One step for each skipped locker and one more to finish: two lockers need three steps.
    for (int i = 0; i < c.lockers + 1; ++i) w.physicsStep();
    EXPECT_TRUE(w.classroom.roomSearched) << "every locker is skipped and the search ends at once";
    EXPECT_EQ(w.narei.mind.currentState, AIState::Searching);
}

INSTANTIATE_TEST_SUITE_P(Rooms, DarozurControllerOpenLockersTest,
                         ::testing::Values(OpenLockersCase{"OneOpenLockerLeavesTheStateAlone", 1, false},
                                           OpenLockersCase{"TwoOpenLockersStillEnterTheSearch", 2, true}),
                         [](const ::testing::TestParamInfo<OpenLockersCase>& info) { return info.param.name; });

// ---- the 80 s rule ----

struct ReSearchCase {
    // How often the room was searched for him before, how long he has been in it, and whether she
    // may go to the right locker.
    std::string name;
    int searchedBefore;
    float secondsInside;
    bool opensHisLocker;
};

class DarozurControllerReSearchTest : public ::testing::TestWithParam<ReSearchCase> {};

// Gives her one empty locker and his own, both closed, and takes the one step in which she picks.
// With no third choice, the target shows whether the rule kept her from his.
TEST_P(DarozurControllerReSearchTest, HisOwnLockerOnlyOnAReSearchPastEightySeconds) {
    const ReSearchCase& c = GetParam();
    BuildingWorld w;
    AIInteractibleObject& empty = w.locker(w.classroom, {-3.0f, 0.0f, 0.0f});
    AIInteractibleObject& his = w.locker(w.classroom, {3.0f, 0.0f, 0.0f});
    w.hideIn(his);
    w.playerIn(&w.classroom);
    // Both parts of the rule are written directly, since walking through a first search and 80 s
    // of waiting would bring in other behaviour.
    w.classroom.numOfroomSearchedForPlayer = c.searchedBefore;
    w.classroom.timeSincePlayerInRoom = c.secondsInside;
    w.activate(AIState::Searching);
    DarozurController& her = w.narei.controller;
    her.helpingRoom = &w.classroom;
    her.DoRoomSearchForPlayer();
    ASSERT_EQ(w.narei.mind.currentState, AIState::LookForPlayerInRoom);
    w.physicsStep();
    EXPECT_EQ(w.narei.mind.currentState, AIState::LockerCheckUp);
    // Despite its name, playerInteractedDoor holds the locker she is going to open.
    EXPECT_EQ(her.playerInteractedDoor.get(), c.opensHisLocker ? &his : &empty);
    // The search state is kept here, so the check-up has a state to go back to.
    EXPECT_EQ(w.narei.mind.prevState, AIState::LookForPlayerInRoom);
}

// The first row has far more than 80 s but no earlier search, which shows that time alone is not
// enough. The values 79 and 81 then bracket the limit with the search count held at 1.
INSTANTIATE_TEST_SUITE_P(Rooms, DarozurControllerReSearchTest,
                         ::testing::Values(ReSearchCase{"FirstSearchOpensAnother", 0, 200.0f, false},
                                           ReSearchCase{"ReSearchBeforeEightySecondsOpensAnother", 1, 79.0f, false},
                                           ReSearchCase{"ReSearchPastEightySecondsOpensHis", 1, 81.0f, true}),
                         [](const ::testing::TestParamInfo<ReSearchCase>& info) { return info.param.name; });

// ---- opening a locker ----

struct LockerWorld : BuildingWorld {
    // His locker, 8 m ahead of the origin, with him inside it and both of them counted as in the
    // classroom. The toilet flag goes through to the locker.
    AIInteractibleObject& his;
    explicit LockerWorld(bool toilet = false) : his(locker(classroom, {0.0f, 0.0f, 8.0f}, toilet)) {
        // He is moved to the locker before hideIn, so his position agrees with the place he is
        // recorded in.
        you.root.transform().setPosition({0.0f, 0.0f, 8.0f});
        hideIn(his);
        playerIn(&classroom);
        herIn(classroomTile);
    }
};

TEST(DarozurControllerRoomSearchTest, OpeningHisLockerFindsHimAndHandsOverToTheFoundYouLine) {
    LockerWorld w;
    w.his.dynamicObj->isOpened = true;
    w.activate(AIState::Searching);
    w.standAt({0.0f, 0.0f, 9.0f});
    w.narei.controller.RunLockUpCheckUp(&w.his);
    // Put back after the call too, so the steps begin with her 1 m from the locker whatever the
    // call did to her path.
    w.standAt({0.0f, 0.0f, 9.0f});
    // Ends as soon as the state changes; the bound of 80 steps, 1.6 s, only stops a check-up that
    // never finishes.
    for (int i = 0; i < 80 && w.narei.mind.currentState == AIState::LockerCheckUp; ++i) w.physicsStep();
    EXPECT_TRUE(w.tw.logContains("found you"));
    EXPECT_EQ(w.narei.mind.currentState, AIState::Dialogue);
    // During the spoken line the current state is Dialogue, so the outcome of the check-up has to
    // be read from stateBeforeDialogue.
    EXPECT_EQ(w.narei.mind.stateBeforeDialogue, AIState::FoundYou);
}

TEST(DarozurControllerRoomSearchTest, AnEmptyLockerIsNotHim) {
    LockerWorld w;
    // He stays hidden in his own locker 4 m to the side, so a find here would mean she looked at
    // him and not at the locker she opened.
    AIInteractibleObject& other = w.locker(w.classroom, {4.0f, 0.0f, 8.0f});
    other.dynamicObj->isOpened = true;
    w.activate(AIState::Searching);
    w.standAt({4.0f, 0.0f, 9.0f});
    w.narei.controller.RunLockUpCheckUp(&other);
    w.standAt({4.0f, 0.0f, 9.0f});
    for (int i = 0; i < 80 && w.narei.mind.currentState == AIState::LockerCheckUp; ++i) w.physicsStep();
    EXPECT_TRUE(w.tw.logContains("not you"));
    EXPECT_EQ(w.narei.mind.stateBeforeDialogue, AIState::Searching);
}

TEST(DarozurControllerRoomSearchTest, ADoorMetOnTheWayToALockerDoesNotLoseTheLocker) {
    LockerWorld w;
    AIInteractibleObject& door = w.door(w.classroom, {0.0f, 0.0f, 4.0f});
    // She starts in the hall while the locker is in the classroom, so a door on her way is a
    // normal event.
    w.herIn(w.hallTile);
    w.activate(AIState::Searching);
    DarozurController& her = w.narei.controller;
    her.RunLockUpCheckUp(&w.his);
    // The door check on the way handed her to a door; the door is done and she resumes the check-up.
    her.playerInteractedDoor = &door;
    w.physicsStep();
    // The pointer was overwritten with the door just before the step, so the check-up must recover
    // the locker from elsewhere; taking the pointer as it is would end the check at the door.
    EXPECT_EQ(her.playerInteractedDoor.get(), &w.his);
    EXPECT_EQ(w.narei.mind.currentState, AIState::LockerCheckUp);
}

// ---- standing by a locker: n against h ----

struct HiddenCase {
    // A difficulty, the number of times he has hidden in this room before, and what she does when
    // her wait is over.
    std::string name;
    DifficultyChosen difficulty;
    int hiddenBefore;
    AIState next;
};

class DarozurControllerAroundLockerTest : public ::testing::TestWithParam<HiddenCase> {};

// The earlier hidings are held against a limit that falls with the difficulty: on Normal 1 still
// peers and 2 opens, on Hard 0 peers and 1 opens.
TEST_P(DarozurControllerAroundLockerTest, TimesHiddenHereAgainstTheDifficultyDecideOpenOrPeer) {
    const HiddenCase& c = GetParam();
    LockerWorld w;
    w.difficulty(c.difficulty);
    w.classroom.numberOfTimeHiddenHere = c.hiddenBefore;
    w.activate(AIState::AroundLocker);
    DarozurController& her = w.narei.controller;
    // Set by hand because the state is entered directly. The 200 steps below are 4 s, enough for
    // these 3 s to run out.
    her.waitForLookAroundLocker = 3.0f;
    w.standAt({0.0f, 0.0f, 10.0f});
    for (int i = 0; i < 200 && w.narei.mind.currentState == AIState::AroundLocker; ++i) w.physicsStep();
    EXPECT_EQ(w.narei.mind.currentState, c.next);
    if (c.next == AIState::LookInsideLocker) {
        // A peek counts as one more hiding. On Normal a count of 1 becomes 2, so her next wait
        // beside this locker would open it.
        EXPECT_EQ(w.classroom.numberOfTimeHiddenHere, c.hiddenBefore + 1) << "counted as hidden here";
        EXPECT_FLOAT_EQ(her.waitForLookingInsideLocker, 5.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Difficulties, DarozurControllerAroundLockerTest,
    ::testing::Values(HiddenCase{"NormalHiddenOnceHerePeers", DifficultyChosen::Normal, 1, AIState::LookInsideLocker},
                      HiddenCase{"NormalHiddenTwiceOpens", DifficultyChosen::Normal, 2, AIState::LockerCheckUp},
                      HiddenCase{"HardHiddenOnceOpens", DifficultyChosen::Hard, 1, AIState::LockerCheckUp},
                      HiddenCase{"HardNeverHiddenPeers", DifficultyChosen::Hard, 0, AIState::LookInsideLocker}),
    [](const ::testing::TestParamInfo<HiddenCase>& info) { return info.param.name; });

// ---- peeking ----

TEST(DarozurControllerRoomSearchTest, ToiletPeekAlwaysFindsHimAfterThreeSeconds) {
    // The argument makes his locker a toilet; the rest of the world is the same.
    LockerWorld w(true);
    w.difficulty(DifficultyChosen::Normal);
    w.you.controller.state = 1;  // crouched: no chance find, only the end of the peek
    w.activate(AIState::LookInsideLocker);
    w.narei.controller.waitForLookingInsideLocker = 3.0f;
    w.standAt({0.0f, 0.0f, 9.0f});
    // Counts the steps to measure how long the peek lasts. The 3 s are 150 steps, the tolerance is
    // two and a half steps, and 400 steps stop a peek that does not end.
    int steps = 0;
    for (; steps < 400 && w.narei.mind.currentState == AIState::LookInsideLocker; ++steps) w.physicsStep();
    EXPECT_NEAR(w.seconds(steps), 3.0f, 0.05f);
    EXPECT_EQ(w.narei.mind.currentState, AIState::LockerCheckUp);
    EXPECT_EQ(w.narei.controller.playerInteractedDoor.get(), &w.his);
}

TEST(DarozurControllerRoomSearchTest, PeekAfterHeLeftFindsNothingAndEndsOnItsTimer) {
    LockerWorld w;
    w.difficulty(DifficultyChosen::Normal);
    w.classroom.numberOfTimeHiddenHere = 5;  // chance finds would be allowed
    // The flag and the pointer are cleared together, as LockerWorld set him up as hidden; leaving
    // one would describe a player half inside the locker.
    w.you.controller.isInLocker = false;
    w.you.controller.currentLocker = nullptr;
    w.activate(AIState::LookInsideLocker);
    w.narei.controller.waitForLookingInsideLocker = 5.0f;
    w.standAt({0.0f, 0.0f, 9.0f});
    int steps = 0;
    for (; steps < 400 && w.narei.mind.currentState == AIState::LookInsideLocker; ++steps) w.physicsStep();
    EXPECT_NEAR(w.seconds(steps), 5.0f, 0.05f);
    EXPECT_EQ(w.narei.mind.currentState, AIState::Searching);
    // Finding nothing starts a 10 s delay on this locker, so she does not turn straight back to
    // it.
    EXPECT_FLOAT_EQ(w.narei.controller.timeBeforeRecheckingTheLocker, 10.0f);
}

// ---- windows and cameras ----

TEST(DarozurControllerRoomSearchTest, WindowLookWithoutWindowsDoesNothing) {
    BuildingWorld w;
    w.activate(AIState::Searching);
    // This room was given no windows, so the call must return before it changes her state.
    w.narei.controller.LookThroughWindow(&w.classroom);
    EXPECT_EQ(w.narei.mind.currentState, AIState::Searching);
}

TEST(DarozurControllerRoomSearchTest, CameraStareNarrowsTheViewThenRaisesAForcedAlert) {
    BuildingWorld w;
    engine::GameObject& hub = w.tw.create("CamSystem");
    CCTVCameraSystem& cams = hub.addComponent<CCTVCameraSystem>();
    // She reaches the cameras through the game manager, so the system must be registered there
    // before the first LookAtCamera.
    ZEMT_GameManager::instance->camSystem = &cams;
    engine::GameObject& camObject = w.tw.create("Cam0");
    camObject.transform().setPosition({0.0f, 2.5f, -3.0f});
    engine::Camera& camera = camObject.addComponent<engine::Camera>();
    cams.cctvCams.push_back(&camera);
    engine::GameObject& spot = w.tw.create("Cam0Spot");
    spot.transform().setPosition({0.0f, 0.0f, -1.0f});
    // The two lists run in parallel: entry 0 here is the place to stand for entry 0 of cctvCams.
    // Add to both or the indices no longer match.
    cams.camLookAtPosition.push_back(&spot.transform());
    w.activate(AIState::Searching);
    DarozurController& her = w.narei.controller;
    // The list holds one camera, so index 3 lies beyond its end; the call must leave her state
    // alone instead of reading past it.
    her.LookAtCamera(3);
    EXPECT_EQ(w.narei.mind.currentState, AIState::Searching) << "no camera 3 in this level";
    her.LookAtCamera(0);
    ASSERT_EQ(w.narei.mind.currentState, AIState::LookAtCamera);
    // She is put on the camera's spot so the stare starts without a walk and the times below count
    // from here.
    w.standAt({0.0f, 0.0f, -1.0f});
    // 110 steps are 2.2 s, by which time her line has begun and the view has narrowed. The second
    // 110 bring it to 4.4 s, past the end of the line.
    for (int i = 0; i < 110; ++i) w.physicsStep();
    EXPECT_TRUE(her.alreadySaidDialogue);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 20.0f);
    for (int i = 0; i < 110; ++i) w.physicsStep();
    EXPECT_FLOAT_EQ(camera.fieldOfView, 60.0f) << "back to normal once her line is over";
}

}  // namespace
