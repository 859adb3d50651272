// Her scripted scenes: the intro's lines and their preparation, the bad endings' lines and fatalities, the
// office-window opening, the office chair, the exit door and the extreme mode's standing sister.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "darozur_controller_building_fixture.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/audio/lip_sync.hpp"
#include "engine/audio/lip_sync_clip.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/antagonist/mind/multi_npc_director.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/world/door_and_key_manager.hpp"

namespace {

using controller_test::BuildingWorld;

// Length in seconds of one physicsStep, used to turn counted steps into time, for example 25 steps
// into 0.5 s. It is not handed to the world, so it has to match the fixed step that the fixture
// really runs.
constexpr float kSceneFrameStep = 0.02f;

// Adds to the building what the scenes need: her face and lip sync, his camera rig, the key
// manager and an office. The pointers stay valid as long as the world, whose objects hold the
// components they point to.
struct ScenesWorld : BuildingWorld {
    engine::LipSync* lips = nullptr;
    DarozurFacialControl* face = nullptr;
    CameraMotionController* rig = nullptr;
    DoorAndKeyManager* keys = nullptr;
    // A reference, so it has to be bound in the initialiser list. The constructor body then lists
    // the same room in the building.
    AIRoom& office;

    ScenesWorld() : office(room("RegistryRoom")) {
        engine::registerAudioTypes();
        // His head collider, so that her sight rays meet him.
        engine::GameObject& head = tw.create("head");
        head.transform().setParent(&you.head, false);
        head.addComponent<engine::SphereCollider>().setRadius(0.15f);

        engine::AudioSource& source = narei.root.addComponent<engine::AudioSource>();
        source.playOnAwake = false;
        lips = &narei.root.addComponent<engine::LipSync>();
        face = &narei.root.addComponent<DarozurFacialControl>();
        // Face and controller point at each other, and both links are needed: the controller
        // speaks through facial, while the face works on her mind and controller.
        face->aI = &narei.mind;
        face->controller = &narei.controller;
        face->lipSync = lips;
        narei.controller.facial = face;

        engine::GameObject& rigObject = tw.create("CameraRig");
        rigObject.transform().setParent(&you.root.transform(), false);
        rig = &rigObject.addComponent<CameraMotionController>();
        rig->playerController = &you.controller;
        you.controller.cameraMotionController = rig;

        keys = &tw.create("LevelKeysAndItems").addComponent<DoorAndKeyManager>();
        // The manager is reached through a static pointer, so each new world points it at its own
        // keys. Fields such as exitDoor are left for the tests that need them.
        DoorAndKeyManager::instance = keys;
        rooms.rooms.push_back(&office);
        // The office is registered twice, as one of the rooms and as the office, so a player put
        // in it counts as being in both.
        rooms.officeRoom = &office;
    }

    // Runs fixed steps only. Scenes counted by line are driven this way; waits inside her timed
    // sequences are driven with tw.stepSeconds instead.
    void steps(int n) {
        for (int i = 0; i < n; ++i) physicsStep();
    }

    AIState state() const { return narei.mind.currentState; }

    // Makes a bare marker for a stand or waiting point. The object belongs to the test world, so
    // the returned reference can be stored by address in the managers.
    engine::Transform& spot(const std::string& name, const engine::Vector3& p, float yaw = 0.0f) {
        engine::Transform& t = tw.create(name).transform();
        t.setPosition(p);
        t.setRotation(engine::Quaternion::euler(0.0f, yaw, 0.0f));
        return t;
    }

    // With the default yaw of 180 a player placed on the positive z side faces back towards the
    // origin, where the tests usually put her.
    void playerAt(const engine::Vector3& p, float yaw = 180.0f) { place(you.root, p, yaw); }

    /// Her intro with `count` silent lines, each followed by `wait` seconds, past its first pause.
    DarozurController& startIntro(int count, float wait);
};

/// `count` silent records, each followed by `wait` seconds.
std::vector<LipSyncVoice> lines(int count, float wait) {
    // No clip is set, so a record takes no speaking time and the wait alone decides when the next
    // line comes. The count must not be negative, because it becomes the list size.
    std::vector<LipSyncVoice> list(static_cast<std::size_t>(count));
    for (LipSyncVoice& line : list) line.waitingTimeAfterNext = wait;
    return list;
}

DarozurController& ScenesWorld::startIntro(int count, float wait) {
    face->introVoices = lines(count, wait);
    activate(AIState::Searching);
    narei.controller.StartIntro();
    narei.controller.delayBetweenDialogue = 0.0f;
    return narei.controller;
}

// ---- the intro ----

struct IntroStartCase {
    std::string name;
    bool passive;
    // Copied into hasCountedDown, the flag that marks the intro as already used.
    bool countedDown;
    bool starts;
};

class DarozurControllerIntroStartTest : public ::testing::TestWithParam<IntroStartCase> {};

// StartIntro is not called here: her own step has to decide to begin the intro, from the state
// Searching.
TEST_P(DarozurControllerIntroStartTest, IntroStartsOnlyOnceAndNeverOnThePassiveBody) {
    ScenesWorld w;
    w.activate(AIState::Searching);
    DarozurController& her = w.narei.controller;
    her.hasCountedDown = GetParam().countedDown;
    w.mood.passiveNarei = GetParam().passive;
    w.physicsStep();
    EXPECT_EQ(w.state() == AIState::Intro, GetParam().starts);
    if (GetParam().starts) {
        EXPECT_TRUE(her.hasCountedDown);
        // The step that starts the intro also counts itself off the pause, so 4 becomes 3.98 at
        // once.
        EXPECT_FLOAT_EQ(her.delayBetweenDialogue, 4.0f - kSceneFrameStep) << "the 4 s pause before the first line has begun";
        // Once started, another step never starts it again.
        her.delayBetweenDialogue = 2.0f;
        w.physicsStep();
        // A restart would put the pause back to about 3.98. Setting it to 2 by hand makes the
        // expected 1.98 impossible to confuse with that.
        EXPECT_FLOAT_EQ(her.delayBetweenDialogue, 2.0f - kSceneFrameStep);
    }
}

// Each refusing case differs from HostileBody in one flag, so a failure points straight at the
// condition that broke.
INSTANTIATE_TEST_SUITE_P(Bodies, DarozurControllerIntroStartTest,
                         ::testing::Values(IntroStartCase{"HostileBody", false, false, true},
                                           IntroStartCase{"PassiveSweetBody", true, false, false},
                                           IntroStartCase{"AlreadyCountedDown", false, true, false}),
                         [](const ::testing::TestParamInfo<IntroStartCase>& info) { return info.param.name; });

TEST(DarozurControllerScenesTest, IntroEndsAtLineFortyOneAsSoonAsTheLastLineIsSilent) {
    ScenesWorld w;
    DarozurController& her = w.startIntro(40, 0.5f);
    // Forty lines with 0.5 s between them need roughly 1000 steps, so the limit of 5000 is reached
    // only when the scene hangs. The assertion below then fails instead of the loop running for
    // ever.
    int guard = 0;
    while (her.currentCount < 41 && guard++ < 5000) w.physicsStep();
    ASSERT_EQ(her.currentCount, 41) << "forty lines said";
    EXPECT_EQ(w.state(), AIState::Intro);
    // The remaining wait is checked first to prove that the next step leaves the intro in spite of
    // it, not because it had run out.
    EXPECT_GT(her.timeAfterDialogueEnd, 0.0f) << "the last line still has its wait";
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::GoAndResetPosition) << "no wait after the last line";
    // The counter goes back to 1, the value from which a scene counts its lines.
    EXPECT_EQ(her.currentCount, 1);
}

TEST(DarozurControllerScenesTest, SheActsSweetFromLineOneToLineTwentyFourThenHerEyeIsHostileAndLit) {
    ScenesWorld w;
    // With no waits and no clips one line is said per step, so the step count and the line number
    // move together.
    DarozurController& her = w.startIntro(40, 0.0f);
    EXPECT_FALSE(w.mood.isActing);
    w.physicsStep();
    ASSERT_EQ(her.currentCount, 2) << "line 1 said";
    EXPECT_TRUE(w.mood.isActing);
    EXPECT_FALSE(w.narei.mind.forcedEyeLit);
    while (her.currentCount < 24) w.physicsStep();
    EXPECT_TRUE(w.mood.isActing) << "still acting up to line 23";
    w.physicsStep();
    ASSERT_EQ(her.currentCount, 25) << "line 24 said";
    EXPECT_FALSE(w.mood.isActing);
    EXPECT_TRUE(w.narei.mind.forcedEyeLit);
}

TEST(DarozurControllerScenesTest, EachIntroRecordIsPreparedOnceForTheWholeScene) {
    ScenesWorld w;
    DarozurController& her = w.startIntro(3, 1.0f);
    w.face->introVoices[1].doResist = true;
    w.physicsStep();
    ASSERT_EQ(her.currentCount, 2);
    EXPECT_FALSE(w.rig->isFollowingPlayerHead) << "line 1 is never prepared";
    w.physicsStep();
    EXPECT_TRUE(w.rig->isFollowingPlayerHead) << "line 2 resists: the head camera";
    // The mark is kept in the record itself, so it outlasts the step that prepared the line.
    EXPECT_TRUE(w.face->introVoices[1].triggerAnimOnce);
    // Through the rest of the wait the record is not prepared again.
    w.rig->isFollowingPlayerHead = false;
    w.steps(20);
    EXPECT_FALSE(w.rig->isFollowingPlayerHead);
    EXPECT_EQ(her.currentCount, 2);
}

TEST(DarozurControllerScenesTest, IntroLinePlayingPastEightSecondsIsCut) {
    ScenesWorld w;
    w.startIntro(2, 0.0f);
    w.physicsStep();
    // Her clock does not run between these steps, so this line would play for ever.
    w.lips->play(std::make_shared<engine::LipSyncClip>("stuck line", 60.0f));
    // 400 steps make exactly 8 s, which is still allowed; the two further steps reach 8.04 s and
    // cross the limit. The 60 s clip is far too long to end by itself.
    w.steps(400);
    EXPECT_TRUE(w.face->IsPlaying());
    w.steps(2);
    EXPECT_FALSE(w.face->IsPlaying()) << "cut past 8 s";
    // Cutting the stuck line does not end the scene, as the intro is still her state.
    EXPECT_EQ(w.state(), AIState::Intro);
}

TEST(DarozurControllerScenesTest, ShortIntroListEndsTheIntroWithALogLine) {
    ScenesWorld w;
    DarozurController& her = w.startIntro(3, 0.0f);
    // Three steps say the three records and leave the count at 4. The next step finds no fourth
    // record, logs it and leaves the intro as if it were finished, so a short list cannot trap her
    // there.
    w.steps(3);
    ASSERT_EQ(her.currentCount, 4);
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::GoAndResetPosition);
    EXPECT_TRUE(w.tw.logContains("intro line 4 is missing"));
}

// ---- the bad endings ----

struct BadEndingCase {
    std::string name;
    bool yangire;
    int linesSaid;
    // Number of the line after which the fatality sequence starts; in both cases it is the line
    // before the last.
    int fatalityAfter;
};

class DarozurControllerBadEndingTest : public ::testing::TestWithParam<BadEndingCase> {};

TEST_P(DarozurControllerBadEndingTest, SaysItsLinesWithTheFatalityAfterTheRightOneThenStandsStill) {
    const BadEndingCase& c = GetParam();
    ScenesWorld w;
    // Both lists are filled, with different lengths, so an ending that read the wrong one would
    // show up in the final count.
    w.face->badEndingVoices = lines(3, 0.5f);
    w.face->badEndingYangireVoices = lines(4, 0.5f);
    w.activate(AIState::Searching);
    DarozurController& her = w.narei.controller;
    if (c.yangire) her.SpawnAtYangireWindowPos();
    else her.SpawnAtGameIntroPos();
    EXPECT_EQ(w.state(), c.yangire ? AIState::BadEndingYangire : AIState::BadEnding);
    const char* fatality = c.yangire ? "badEndingYangireFatality" : "badEndingFatality";
    // 299 steps are 5.98 s, just short of the pause. Unlike startIntro, this test leaves the pause
    // alone because its length is part of what is checked.
    w.steps(299);
    EXPECT_EQ(her.currentCount, 1) << "6 s before the first line";
    int fatalityAtLine = 0;
    for (int i = 0; i < 2000 && fatalityAtLine == 0; ++i) {
        w.physicsStep();
        if (w.rig->isSequenceRunning(fatality)) fatalityAtLine = her.currentCount - 1;
    }
    EXPECT_EQ(fatalityAtLine, c.fatalityAfter);
    // Another 20 s is far more than the remaining lines need, so the count and state read below
    // are final ones.
    w.steps(1000);
    EXPECT_EQ(her.currentCount, c.linesSaid + 1);
    EXPECT_EQ(w.state(), c.yangire ? AIState::BadEndingYangire : AIState::BadEnding) << "the ending never leaves by itself";
    EXPECT_TRUE(w.agent->isStopped());
}

INSTANTIATE_TEST_SUITE_P(Endings, DarozurControllerBadEndingTest,
                         ::testing::Values(BadEndingCase{"Sweet", false, 3, 2}, BadEndingCase{"Hostile", true, 4, 3}),
                         [](const ::testing::TestParamInfo<BadEndingCase>& info) { return info.param.name; });

TEST(DarozurControllerScenesTest, ShortBadEndingListStopsTheSceneWithALogLine) {
    ScenesWorld w;
    w.face->badEndingVoices = lines(1, 0.0f);
    w.activate(AIState::Searching);
    DarozurController& her = w.narei.controller;
    her.SpawnAtGameIntroPos();
    her.delayBetweenDialogue = 0.0f;
    w.steps(3);
    // Four is also the count on which the full three-line ending finishes, so a missing record
    // closes the scene at the same value. Unlike the intro, she keeps the ending's state.
    EXPECT_EQ(her.currentCount, 4) << "the scene is at its end";
    EXPECT_EQ(w.state(), AIState::BadEnding);
    EXPECT_TRUE(w.tw.logContains("bad ending line 2 is missing"));
}

TEST(DarozurControllerScenesTest, SweetBadEndingAndGoodEndingHoldHerWhereSheStands) {
    ScenesWorld w;
    w.activate(AIState::BadEndingDarozur);
    w.physicsStep();
    EXPECT_TRUE(w.agent->isStopped());
    EXPECT_TRUE(w.tw.logContains("bloody hell"));
    // The agent is released by hand, so that the stop found afterwards must come from GoodEnding
    // and not be left over from the state before.
    w.agent->setIsStopped(false);
    w.narei.mind.currentState = AIState::GoodEnding;
    w.steps(5);
    EXPECT_TRUE(w.agent->isStopped());
    EXPECT_EQ(w.state(), AIState::GoodEnding);
}

// ---- the office-window opening ----

struct OfficeWindowWorld : ScenesWorld {
    AIInteractibleObject& officeDoor;
    AIInteractibleObject& officeLocker;

    // The base is complete before these members are set, so office, rig and keys can already be
    // used here.
    OfficeWindowWorld() : officeDoor(door(office, {0.0f, 0.0f, -5.0f})), officeLocker(locker(office, {3.0f, 0.0f, -5.0f})) {
        // The first point is where she stands and the second where she runs to; its z of -4 is
        // what the destination is compared with later.
        rig->darozurIntroStandPos = {&spot("IntroStand0", {0.0f, 0.0f, 0.0f}), &spot("IntroStand1", {0.0f, 0.0f, -4.0f})};
        keys->officeDoor = &officeDoor;
        keys->officeLocker = &officeLocker;
        // The door starts open so that its closing can be seen, and the player starts at 40 m,
        // outside the distance that begins the stalking.
        officeDoor.dynamicObj->isOpened = true;
        playerAt({0.0f, 0.0f, 40.0f});
    }
};

TEST(DarozurControllerScenesTest, OfficeWindowOpeningStalksAtThirtyMetresAndLeavesSevenSecondsAfterHerLineAtTen) {
    OfficeWindowWorld w;
    w.activate(AIState::Searching);
    DarozurController& her = w.narei.controller;
    her.SpawnPlayerAtOfficeWindow();
    EXPECT_TRUE(w.mood.passiveNarei);
    EXPECT_EQ(w.state(), AIState::DarozurModeIntro);
    w.steps(3);
    EXPECT_EQ(her.currentBehaviourPhase, BehaviourPhase::First) << "40 m away";
    w.playerAt({0.0f, 0.0f, 25.0f});
    // Two steps are enough to go from First to Third once he is at 25 m. Between 10 and 30 m she
    // then stays in Third, as the next five steps show.
    w.steps(2);
    EXPECT_EQ(her.currentBehaviourPhase, BehaviourPhase::Third) << "within 30: stalking";
    w.steps(5);
    EXPECT_EQ(her.currentBehaviourPhase, BehaviourPhase::Third);
    w.playerAt({0.0f, 0.0f, 8.0f});
    w.physicsStep();
    EXPECT_EQ(her.currentBehaviourPhase, BehaviourPhase::Forth) << "within 10: her final lines";
    ASSERT_TRUE(her.isSequenceRunning("startFinalDialoguesBeforeDisapear"));
    // Only a change of the locker matters, so its state is remembered instead of assumed.
    const bool lockerOpen = w.officeLocker.dynamicObj->isOpened;

    // The checks fall at 1.1, 2.1, 5.1, 6.6 and 7.2 s after her line, each a little to one side of
    // the event it tests. At 6.6 s her body is still there, at 7.2 s it is gone.
    w.tw.stepSeconds(1.1f);
    EXPECT_NE(w.officeLocker.dynamicObj->isOpened, lockerOpen) << "the office locker is used after 1 s";
    w.tw.stepSeconds(1.0f);
    EXPECT_EQ(w.agent->destination().z, -4.0f) << "she runs to the second stand point after 2 s";
    w.tw.stepSeconds(3.0f);
    EXPECT_FALSE(w.officeDoor.dynamicObj->isOpened) << "the office door is closed after 5 s";
    w.tw.stepSeconds(1.5f);
    EXPECT_TRUE(w.officeDoor.dynamicObj->isLocked) << "and key-locked";
    EXPECT_TRUE(w.narei.root.activeSelf());
    w.tw.stepSeconds(0.6f);
    EXPECT_FALSE(w.narei.root.activeSelf()) << "her body is off 7 s after the line";
}

TEST(DarozurControllerScenesTest, HitDuringHerFinalLinesStillLocksTheOfficeAndTakesHerAway) {
    OfficeWindowWorld w;
    w.activate(AIState::Searching);
    DarozurController& her = w.narei.controller;
    her.SpawnPlayerAtOfficeWindow();
    // The phase is set directly to skip the approach from 40 m; one step at 8 m then starts the
    // final lines.
    her.currentBehaviourPhase = BehaviourPhase::Third;
    w.playerAt({0.0f, 0.0f, 8.0f});
    w.physicsStep();
    ASSERT_TRUE(her.isSequenceRunning("startFinalDialoguesBeforeDisapear"));
    // Half a second is before the sequence's first action at 1 s, so what happens to the door next
    // comes from the hit.
    w.tw.stepSeconds(0.5f);
    her.ScratchMe();
    // The hit stops the sequence and closes the door at once, without the wait of 5 s. The lock
    // and her disappearance follow within 1.5 s.
    EXPECT_FALSE(her.isSequenceRunning("startFinalDialoguesBeforeDisapear"));
    EXPECT_FALSE(w.officeDoor.dynamicObj->isOpened);
    w.tw.stepSeconds(1.5f);
    EXPECT_TRUE(w.officeDoor.dynamicObj->isLocked);
    EXPECT_FALSE(w.narei.root.activeSelf()) << "she does not stay behind, frozen in her last phase";
}

// ---- the player shut in the office ----

struct StillInOfficeCase {
    std::string name;
    bool doorOpenedMeanwhile;
};

class DarozurControllerStillInOfficeTest : public ::testing::TestWithParam<StillInOfficeCase> {};

TEST_P(DarozurControllerStillInOfficeTest, SheWaitsASecondAtTheLockedOfficeThenOpensItAndInvestigates) {
    ScenesWorld w;
    AIInteractibleObject& officeDoor = w.door(w.office, {0.0f, 0.0f, 3.0f});
    DynamicObject& leaf = *officeDoor.dynamicObj;
    leaf.KeyLockTheDoor();
    engine::Transform& waiting = w.spot("OfficeWait3", {0.0f, 0.0f, 0.0f});
    // All four entries are the same marker, so whichever point is chosen she is already standing
    // on it and arrives in the first step.
    w.office.pointsForWaitingPlayer = {&waiting, &waiting, &waiting, &waiting};
    w.activate(AIState::Searching);
    DarozurController& her = w.narei.controller;
    w.standAt({0.0f, 0.0f, 0.0f});
    her.PlayerStillInOffice();
    ASSERT_EQ(w.state(), AIState::PlayerStillInOffice);
    w.physicsStep();
    EXPECT_TRUE(her.isInteracting) << "arrived: she locks eyes on the door";
    EXPECT_FLOAT_EQ(her.doorOpenCoolDown, 1.0f);
    if (GetParam().doorOpenedMeanwhile) {
        // The leaf is key-locked, so it is released before use. The assertion makes sure it really
        // opened, or the early entry would be tested against a shut door.
        leaf.UnjamDoor();
        leaf.UseObject(false);
        ASSERT_TRUE(leaf.isOpened);
        w.physicsStep();
        EXPECT_EQ(w.state(), AIState::Investigating) << "he came out: she goes in at once";
        return;
    }
    int waited = 0;
    // The limit of 100 steps is 2 s, twice the expected wait. The lock is checked before each
    // step, so the door is known to stay locked until the step in which she acts.
    while (waited < 100 && w.state() == AIState::PlayerStillInOffice) {
        EXPECT_TRUE(leaf.isLocked);
        w.physicsStep();
        ++waited;
    }
    EXPECT_EQ(w.state(), AIState::Investigating);
    // One second is 50 steps; the tolerance of 0.03 lets the count be off by one step.
    EXPECT_NEAR(static_cast<float>(waited) * kSceneFrameStep, 1.0f, 0.03f) << "she waits 1 s";
    EXPECT_FALSE(leaf.isLocked);
    EXPECT_TRUE(leaf.isOpened);
}

INSTANTIATE_TEST_SUITE_P(Doors, DarozurControllerStillInOfficeTest,
                         ::testing::Values(StillInOfficeCase{"StaysLocked", false}, StillInOfficeCase{"OpenedMeanwhile", true}),
                         [](const ::testing::TestParamInfo<StillInOfficeCase>& info) { return info.param.name; });

// ---- the office chair ----

TEST(DarozurControllerScenesTest, SheGetsUpAtTheFirstSightingInTheOfficeAndChargesHalfASecondLater) {
    ScenesWorld w;
    w.activate(AIState::GoToOfficeToWait);
    DarozurController& her = w.narei.controller;
    w.standAt({0.0f, 0.0f, 0.0f});
    w.playerAt({0.0f, 0.0f, -6.0f}, 0.0f);  // behind her
    w.physicsStep();
    EXPECT_TRUE(her.isInteracting) << "she sits down";
    // The time for getting up is set when she sits down but does not run until she sees him in the
    // office. That is why it still reads 0.5 after the steps outside.
    EXPECT_FLOAT_EQ(her.doorOpenCoolDown, 0.5f);
    EXPECT_TRUE(her.dontLookForced);

    // Seen outside the office: she only looks.
    w.playerAt({0.0f, 0.0f, 6.0f});
    w.steps(5);
    EXPECT_EQ(w.state(), AIState::GoToOfficeToWait);
    EXPECT_FLOAT_EQ(her.doorOpenCoolDown, 0.5f);
    EXPECT_FALSE(her.dontLookForced);

    // Only his room changes here, not his position, so the room alone turns a mere look into the
    // charge.
    w.playerIn(&w.office);
    const int charged = [&] {
        int n = 0;
        while (n < 100 && w.state() == AIState::GoToOfficeToWait) {
            w.physicsStep();
            ++n;
        }
        return n;
    }();
    // 0.5 s divided by 0.02 s is 25. The check is exact, so a change to either number has to be
    // followed here.
    EXPECT_EQ(charged, 25) << "0.5 s of the fixed step";
    EXPECT_EQ(w.state(), AIState::FoundYou);
    EXPECT_FLOAT_EQ(w.agent->stoppingDistance(), 1.0f);
}

// ---- the exit door ----

TEST(DarozurControllerScenesTest, ExitDoorOpensAfterThirtySecondsWithThePlayerAwayAndExitCostsAreRestored) {
    ScenesWorld w;
    engine::GameObject& exitObject = w.tw.create("ExitDoor");
    DynamicObject& exit = exitObject.addComponent<DynamicObject>();
    // The door starts jammed, so finding it unlocked and open at the end shows that she did both.
    exit.JamDoor();
    w.keys->exitDoor = &exit;
    w.keys->outSideSchool = &w.spot("OutSideSchool", {0.0f, 0.0f, 0.0f});
    w.activate(AIState::SitOnOfficeTable);
    DarozurController& her = w.narei.controller;
    // At 15 m he is beyond the 4 m of the exit line, so the door can open only through the long
    // absence.
    w.playerAt({0.0f, 0.0f, 15.0f});
    her.GoOutSideSchool();
    EXPECT_EQ(w.state(), AIState::GoOutsideSchool);
    // Her cost 0 is floored at the cheapest cost the navigation allows.
    EXPECT_FLOAT_EQ(w.agent->getAreaCost(4), 1.0f) << "she may cross the exit";
    // 1490 steps are 29.8 s, the last check before the limit. About 23 more steps give the 30.25 s
    // expected below, and the tolerance of 0.1 covers five steps either way.
    w.steps(1490);
    EXPECT_FALSE(her.canOpenExitDoorNow) << "29.8 s away";
    EXPECT_EQ(w.state(), AIState::GoOutsideSchool);
    int more = 0;
    while (more < 100 && w.state() == AIState::GoOutsideSchool) {
        w.physicsStep();
        ++more;
    }
    EXPECT_EQ(w.state(), AIState::Searching);
    EXPECT_NEAR(static_cast<float>(1490 + more) * kSceneFrameStep, 30.0f + 0.25f, 0.1f) << "30 s away, then her 0.25 s at the door";
    EXPECT_FALSE(exit.isLocked);
    EXPECT_TRUE(exit.isOpened);
    // The exit area costs 6 again after she leaves the state, so the cheap crossing does not last
    // into her normal search.
    EXPECT_FLOAT_EQ(w.agent->getAreaCost(4), 6.0f);
}

TEST(DarozurControllerScenesTest, ExitLineIsSaidNearHimAndCutWhenHeWalksOff) {
    ScenesWorld w;
    w.face->voices = lines(34, 0.0f);
    w.face->voices[33].clip = std::make_shared<engine::LipSyncClip>("exit line", 60.0f);
    w.keys->outSideSchool = &w.spot("OutSideSchool", {0.0f, 0.0f, 0.0f});
    w.activate(AIState::SitOnOfficeTable);
    DarozurController& her = w.narei.controller;
    w.playerAt({0.0f, 0.0f, 3.0f});
    her.GoOutSideSchool();
    w.physicsStep();
    EXPECT_TRUE(w.face->IsPlaying()) << "line 33 within 4 m";
    EXPECT_TRUE(her.canOpenExitDoorNow);
    w.playerAt({0.0f, 0.0f, 8.0f});
    w.physicsStep();
    EXPECT_FALSE(w.face->IsPlaying()) << "cut when he walks off";
    // The permission goes together with the line: walking from 3 m to 8 m takes back what coming
    // near had granted.
    EXPECT_FALSE(her.canOpenExitDoorNow);
}

// ---- the wait at the exit with the key ----

class DarozurControllerExitWaitTest : public ::testing::TestWithParam<bool> {};

TEST_P(DarozurControllerExitWaitTest, KeyHeldOutTwentySecondsUntakenEndsTheWait) {
    const bool extreme = GetParam();
    ScenesWorld w;
    MultiNPCDirector& director = w.tw.create("MultiNPCDirector").addComponent<MultiNPCDirector>();
    MultiNPCDirector::director = &director;
    // This flag is the only difference between the two runs; the sister stands there in both.
    director.extremeYangireActive = extreme;
    mind_test::HerBody sister = w.her({6.0f, 0.0f, 0.0f}, 0.0f, "NareiUlmira");
    DarozurController& her = w.narei.controller;
    her.otherSister = &sister.controller;
    engine::GameObject& key = w.tw.create("pocketkey");
    her.keyRenderer = &key.addComponent<engine::MeshRenderer>();
    w.activate(AIState::WaitForPlayerToCloseCloseToExit);
    w.standAt({0.0f, 0.0f, 0.0f});
    w.playerAt({0.0f, 0.0f, 8.0f});
    const int anger = w.mood.angerLevel;
    w.steps(990);
    EXPECT_EQ(w.state(), AIState::WaitForPlayerToCloseCloseToExit) << "19.8 s held out";
    // 990 steps are 19.8 s and up to 20 more reach 20.2 s, on both sides of the limit. The loop
    // stops as soon as the state changes, so the state checked is the one she has just entered.
    for (int i = 0; i < 20 && w.state() == AIState::WaitForPlayerToCloseCloseToExit; ++i) w.physicsStep();
    if (extreme) {
        EXPECT_EQ(w.state(), AIState::Kill);
        EXPECT_TRUE(her.noMoreExtremeCapture);
        EXPECT_EQ(sister.mind.currentState, AIState::Kill) << "her sister is enraged with her";
        EXPECT_TRUE(sister.controller.noMoreExtremeCapture);
    } else {
        EXPECT_EQ(w.state(), AIState::FoundYou);
        // Compared with the value read before the wait, so the test does not depend on the
        // starting anger.
        EXPECT_EQ(w.mood.angerLevel, anger + 1);
        EXPECT_FALSE(her.noMoreExtremeCapture);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DarozurControllerExitWaitTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Extreme" : "Normal"; });

// ---- the extreme mode's standing sister ----

struct StandingCase {
    std::string name;
    bool bound;
    bool inRoom;
    bool brick;
    bool attacks;
};

class DarozurControllerStandingNearOfficeTest : public ::testing::TestWithParam<StandingCase> {};

TEST_P(DarozurControllerStandingNearOfficeTest, SheAttacksAFreePlayerWhoLeavesTheRoomsOrTakesABrick) {
    const StandingCase& c = GetParam();
    ScenesWorld w;
    // The marker must exist before SpawnAtExtremeStandingPosition, which puts her there.
    w.keys->ulmiraStandingPosition = &w.spot("UlmiraStanding", {0.0f, 0.0f, 0.0f});
    w.activate(AIState::Searching);
    DarozurController& her = w.narei.controller;
    her.SpawnAtExtremeStandingPosition();
    ASSERT_EQ(w.state(), AIState::StandingNearOfficeDoor);
    w.playerAt({0.0f, 0.0f, 4.0f});
    w.you.controller.boundedInChair = c.bound;
    w.you.controller.hasBrickInHand = c.brick;
    // A null room stands for a player outside all rooms, which is itself a reason to attack when
    // he is free.
    w.playerIn(c.inRoom ? &w.office : nullptr);
    w.physicsStep();
    EXPECT_EQ(w.state() == AIState::Kill, c.attacks);
}

// The bound player is out of the rooms and holds a brick, two reasons to attack, yet she leaves
// him alone: being tied to the chair outweighs both. The free cases then test each reason by
// itself.
INSTANTIATE_TEST_SUITE_P(Players, DarozurControllerStandingNearOfficeTest,
                         ::testing::Values(StandingCase{"BoundInTheChair", true, false, true, false},
                                           StandingCase{"FreeInTheOffice", false, true, false, false},
                                           StandingCase{"FreeWithABrick", false, true, true, true},
                                           StandingCase{"FreeOutOfTheRooms", false, false, false, true}),
                         [](const ::testing::TestParamInfo<StandingCase>& info) { return info.param.name; });

}  // namespace
