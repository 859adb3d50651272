// Her sweet side: the dialogue pause, acting sweet and its reveal, the calming draws, the head pats with their
// betrayal, the calm-down and its interrupts, and the waiting sister.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "darozur_controller_hunt_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/character_controller.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/framework/game_data.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/presentation/steam_achievement_manager.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/audio/lip_sync.hpp"
#include "engine/audio/lip_sync_clip.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"

namespace {

using controller_test::HuntWorld;
using controller_test::controllerFrom;

// Starts her inside a dialogue, with the player 6 m away and FoundYou stored as the state to go
// back to. The constructor plays no line, so silence counts from the first step unless a test
// gives her lips a clip.
struct TalkWorld : HuntWorld {
    TalkWorld() {
        const Voice voice = giveHerAVoice();
        source = voice.source;
        lips = voice.lips;
        face = voice.face;
        activate(AIState::Dialogue);
        // Written after activate(), so whatever entering Dialogue may store here, the way back is
        // FoundYou.
        narei.mind.stateBeforeDialogue = AIState::FoundYou;
        // She has revealed herself: back in FoundYou she chases.
        narei.controller.playerKnows = true;
        playerAt(6.0f);
    }
    engine::AudioSource* source = nullptr;
    engine::LipSync* lips = nullptr;
    DarozurFacialControl* face = nullptr;
};

TEST(DarozurControllerSweetTest, SilenceOfAQuarterSecondResumesHerStateAtTheTarget) {
    TalkWorld w;
    // 12 steps of 0.02 s are 0.24 s, just short of the quarter second. The single step after them
    // reaches 0.26 s and must end the dialogue, so the two checks pin the limit to one step.
    w.steps(12);
    EXPECT_EQ(w.state(), AIState::Dialogue);
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::FoundYou);
    EXPECT_EQ(w.narei.controller.attackTarget.get(), &w.you.root);
    EXPECT_FLOAT_EQ(w.agent->speed(), w.narei.controller.patrolSpeed);
}

TEST(DarozurControllerSweetTest, LineStillPlayingAfterFiveSecondsIsCutThenSheResumes) {
    TalkWorld w;
    // Her clock does not run between these steps, so the long line would play for ever.
    w.lips->play(std::make_shared<engine::LipSyncClip>("long line", 60.0f));
    ASSERT_TRUE(w.face->IsPlaying());
    // 249 steps are 4.98 s, so the line must still be playing. Two more make 5.02 s, past the
    // limit.
    w.steps(249);
    EXPECT_TRUE(w.face->IsPlaying());
    EXPECT_EQ(w.state(), AIState::Dialogue);
    w.steps(2);
    EXPECT_FALSE(w.face->IsPlaying()) << "cut past 5 s";
    // The cut only stops the line. She still needs the usual quarter second of silence before she
    // resumes, and 14 steps give 0.28 s.
    w.steps(14);
    EXPECT_EQ(w.state(), AIState::FoundYou);
}

// ---- acting sweet and the reveal ----

// Her base layer for the calming scenes: each clip lasts 1 s (the calm-down 2 s) and hands back to Idle.
constexpr const char* kSweetHerAnimator = R"({"kind": "AnimatorController", "name": "Her",
  "parameters": [{"name": "GetsCalm", "type": "Trigger"}, {"name": "GetsCalm2", "type": "Trigger"},
                 {"name": "CalmDownBySenpai", "type": "Trigger"}, {"name": "snapout", "type": "Trigger"},
                 {"name": "fakeyandere", "type": "Trigger"}, {"name": "WaitingIdle", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "states": [
      {"name": "Idle", "length": 1, "loop": true}, {"name": "GetsCalm", "length": 1},
      {"name": "GetsCalm2", "length": 1}, {"name": "CalmDownBySenpai", "length": 2}],
    "transitions": [
      {"from": "AnyState", "to": "GetsCalm", "conditions": [{"parameter": "GetsCalm"}], "duration": 0},
      {"from": "AnyState", "to": "GetsCalm2", "conditions": [{"parameter": "GetsCalm2"}], "duration": 0},
      {"from": "AnyState", "to": "CalmDownBySenpai", "conditions": [{"parameter": "CalmDownBySenpai"}], "duration": 0},
      {"from": "GetsCalm", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0},
      {"from": "GetsCalm2", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0},
      {"from": "CalmDownBySenpai", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]}]})";

// There are no parameters or transitions here, so his body gets into CalmDownNarei only when code
// plays that state directly. Its length of 2 s equals her CalmDownBySenpai, so equal normalized
// times mean equal moments in both clips.
constexpr const char* kBodyAnimator = R"({"kind": "AnimatorController", "name": "Body",
  "parameters": [], "layers": [{"name": "Base Layer", "states": [
      {"name": "Idle", "length": 1, "loop": true}, {"name": "CalmDownNarei", "length": 2}]}]})";

/// Her and the player two metres apart, with animators, his rig and spots, the music channels and the achievements.
struct SweetWorld : HuntWorld {
    // The references are bound in the constructor's initializer list, which runs in the order of
    // declaration here. Each one needs the objects of the base world, which are complete by then.
    // A member that depends on another has to be declared after it.
    engine::Animator& herAnim;
    engine::Animator& bodyAnim;
    engine::CharacterController& bodyCollider;
    CameraMotionController& rig;
    SoundManager& sound;
    engine::AudioSource& music;
    engine::AudioSource& loop;
    SteamAchievementManager& achievements;
    engine::Transform& standPoint;

    SweetWorld()
        : herAnim(narei.root.addComponent<engine::Animator>()),
          bodyAnim(tw.create("PlayerBody").addComponent<engine::Animator>()),
          bodyCollider(you.root.addComponent<engine::CharacterController>()),
          rig(tw.create("CameraRig").addComponent<CameraMotionController>()),
          sound(tw.create("SoundManager").addComponent<SoundManager>()),
          music(tw.create("Music").addComponent<engine::AudioSource>()),
          loop(tw.create("Loop").addComponent<engine::AudioSource>()),
          achievements(tw.create("Achievements").addComponent<SteamAchievementManager>()),
          standPoint(point("FrontPointToStand", narei.root, {0.0f, 0.0f, 0.8f})) {
        engine::registerAudioTypes();
        herAnim.setController(controllerFrom(kSweetHerAnimator));
        bodyAnim.setController(controllerFrom(kBodyAnimator));
        narei.controller.anim = &herAnim;
        narei.controller.frontPointToStand = &standPoint;
        you.controller.playerAnimModel = &bodyAnim;
        you.controller.controller = &bodyCollider;
        you.controller.cameraMotionController = &rig;
        engine::GameObject& spot = tw.create("FrontSpotCloser");
        spot.transform().setParent(&you.root.transform(), false);
        // Set after the parent, so the 0.6 is measured in the player's own frame and the spot
        // moves and turns with him.
        spot.transform().setLocalPosition({0.0f, 0.0f, 0.6f});
        you.controller.frontSpotcloser = &spot;
        // Only its channels are used: the director itself does not run here.
        sound.setEnabled(false);
        sound.music = &music;
        sound.source = &loop;
        // The static pointers are aimed at this world's own components. Building another
        // SweetWorld aims them at the new ones.
        SoundManager::instance = &sound;
        SteamAchievementManager::instance = &achievements;
        playerAt(2.0f);
        tw.step(1);  // agents placed, her mind started
        activate(AIState::FoundYou);
    }

    // This name hides a her(...) with arguments from a base class. That is why SisterWorld spells
    // out CharacterWorld::her(...) when it builds the second body; an unqualified call there would
    // find only this one.
    DarozurController& her() { return narei.controller; }
};

// One way of starting the act. giftDelay is the value expected in delayBetweenNextGiveGift right
// after the start, and watch is the name of the sequence that has to run for as long as the act
// does.
struct WatchCase {
    const char* name;
    bool withGift;
    float giftDelay;
    const char* watch;
};

// Counts the reveals in the log. The searched text includes the line break, so "stopped acting
// yandere forced stop" does not match: a space follows "yandere" there. A log with one forced stop
// and one reveal gives 1.
int revealLines(const engine::testing::TestWorld& tw) {
    int n = 0;
    const std::string text = tw.logText();
    for (std::size_t at = text.find("stopped acting yandere\n"); at != std::string::npos;
         at = text.find("stopped acting yandere\n", at + 1))
        ++n;
    return n;
}

class ActingWatchTest : public ::testing::TestWithParam<WatchCase> {};

TEST_P(ActingWatchTest, ActEndsInTheLaughAtThirtySeconds) {
    const WatchCase& c = GetParam();
    SweetWorld w;
    // Raised before the start, so the check for 1.0 below proves that starting the act lowers the
    // pitch and did not merely find it there.
    w.music.setPitch(1.3f);
    if (c.withGift) w.her().StartActingDarozur();
    else w.her().StartActingWithOutGift();
    EXPECT_TRUE(w.mood.isActing);
    EXPECT_FLOAT_EQ(w.mood.waitBeforeReveal, 30.0f);
    EXPECT_FLOAT_EQ(w.mood.delayBetweenNextGiveGift, c.giftDelay);
    EXPECT_FLOAT_EQ(w.music.pitch(), 1.0f);
    EXPECT_TRUE(w.her().isSequenceRunning(c.watch));
    w.tw.step(5);
    EXPECT_TRUE(w.mood.isActing) << "the act holds while its time lasts";
    // Empties the countdown by hand instead of running 30 s of frames. The watch notices it within
    // the next two.
    w.mood.waitBeforeReveal = 0.0f;
    w.tw.step(2);
    EXPECT_FALSE(w.mood.isActing);
    EXPECT_FALSE(w.her().isSequenceRunning(c.watch));
    EXPECT_FLOAT_EQ(w.music.pitch(), 1.3f);
    EXPECT_FLOAT_EQ(w.loop.pitch(), 1.3f);
    // The hit test below reads exactly 5 because no frame follows its reveal. Frames have run
    // here, so a slightly smaller value is accepted.
    EXPECT_GT(w.her().timeBeforeNextAttack, 4.5f);
    EXPECT_TRUE(w.tw.logContains("stopped acting yandere"));
}

TEST_P(ActingWatchTest, AHitRevealsTheActWithHerLaugh) {
    const WatchCase& c = GetParam();
    SweetWorld w;
    if (c.withGift) w.her().StartActingDarozur();
    else w.her().StartActingWithOutGift();
    w.tw.step(5);
    ASSERT_TRUE(w.mood.isActing);
    // No frame runs between the hit and the checks, so ScratchMe itself has to end the act, stop
    // the watch, set the pitch and start the attack pause.
    w.her().ScratchMe();
    EXPECT_FALSE(w.mood.isActing);
    EXPECT_FALSE(w.her().isSequenceRunning(c.watch));
    // This test never sets the pitch itself, so 1.3 is the reveal's own value and not an earlier
    // one put back.
    EXPECT_FLOAT_EQ(w.music.pitch(), 1.3f);
    EXPECT_FLOAT_EQ(w.her().timeBeforeNextAttack, 5.0f);
    EXPECT_EQ(revealLines(w.tw), 1) << "the reveal, once";
    EXPECT_FALSE(w.tw.logContains("stopped acting yandere forced stop"));
}

// GoogleTest builds the test names from the returned string, so each case name must be unique
// within the suite and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Cases, ActingWatchTest,
                         ::testing::Values(WatchCase{"WithGift", true, 0.0f, "startActingDarozur"},
                                           WatchCase{"WithoutGift", false, 30.0f, "startActingDarozurWithOutGift"}),
                         [](const auto& info) { return std::string(info.param.name); });


struct StopCase {
    const char* name;
    // A pointer to a member function without arguments, so the three ways of starting an act can
    // share one test body. It is called on the controller with the .* operator, and the extra
    // parentheses there are needed because a call binds tighter than .* does.
    void (DarozurController::*start)();
};

class ForcedStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(ForcedStopTest, EndsTheActWithoutTheRevealLaugh) {
    SweetWorld w;
    (w.her().*GetParam().start)();
    w.tw.step(2);
    w.her().StopActingDarozur();
    // The extra frames come after the stop, so a watch that had survived it would have time to log
    // its reveal before the count is taken.
    w.tw.step(5);
    EXPECT_FALSE(w.mood.isActing);
    EXPECT_TRUE(w.tw.logContains("stopped acting yandere forced stop"));
    EXPECT_EQ(revealLines(w.tw), 0) << "no watch is left to laugh";
    // With the pitch below, this separates a forced stop from a reveal: no 5 s pause before her
    // next attack, and the music stays at 1.0 and does not go to 1.3.
    EXPECT_FLOAT_EQ(w.her().timeBeforeNextAttack, 0.0f);
    EXPECT_FLOAT_EQ(w.music.pitch(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForcedStopTest,
                         ::testing::Values(StopCase{"GiftAct", &DarozurController::StartActingDarozur},
                                           StopCase{"NoGiftAct", &DarozurController::StartActingWithOutGift},
                                           StopCase{"ForcedAct", &DarozurController::CalmNareiToDarozurActingForce}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DarozurControllerSweetTest, ActStartedTwiceIsRevealedOnce) {
    SweetWorld w;
    // Three starts with no frame between them. If each left its own watch behind, the countdown at
    // 0 would be seen more than once and the count at the end would pass 1.
    w.her().StartActingDarozur();
    w.her().StartActingWithOutGift();
    w.her().CalmNareiToDarozurActingForce();
    w.tw.step(2);
    w.mood.waitBeforeReveal = 0.0f;
    w.tw.step(5);
    EXPECT_FALSE(w.mood.isActing);
    EXPECT_EQ(revealLines(w.tw), 1);
}

// ---- the calming draws ----

struct CalmingDrawCase {
    const char* name;
    DifficultyChosen difficulty;
    int angerLevel;
    int sweetAtLeast;  ///< of 200 seeded draws
    // Equal bounds allow no exception: 200 and 200 demand a true calming in each draw, 0 and 0 an
    // act in each.
    int sweetAtMost;
};

class CalmingDrawTest : public ::testing::TestWithParam<CalmingDrawCase> {};

TEST_P(CalmingDrawTest, TrueCalmOrActByDifficultyAndChance) {
    const CalmingDrawCase& c = GetParam();
    SweetWorld w;
    GameData& data = w.tw.create("GameData").addComponent<GameData>();
    data.difficultyChosen = c.difficulty;
    GameData::instance = &data;
    // Seeded once, before the loop, so the draws differ from pass to pass but repeat from run to
    // run. Seeding inside the loop would start each pass from the same random state and give the
    // half-and-half case the same answer 200 times.
    engine::Random::initState(11);
    int sweet = 0;
    for (int i = 0; i < 200; ++i) {
        // Ends the watch that an earlier pass may have started. Without this, the check for a
        // running watch below could be met by an old one.
        w.her().stopAllSequences();
        // The result is read from this state and from isActing, so both must be back at their
        // hostile values before each draw.
        w.mood.nareiState = NareiState::Yangire;
        w.mood.isActing = false;
        w.mood.angerLevel = c.angerLevel;
        w.mood.timeSinceCalmDown = 0.0f;
        w.mood.numberOfTimeSwitchedToDarozur = 0;
        // Left at 0 on purpose: a calming that lowers this counter has to stop there, which the
        // check below confirms.
        w.mood.numberOfTimeSwitchedToYangire = 0;
        w.her().CalmNareiToDarozur();
        const bool calmed = w.mood.nareiState == NareiState::Rovedov;
        // For two bools, "not equal" means exactly one is true. It fails when she is both calmed
        // and acting, and also when the call did neither.
        ASSERT_NE(calmed, w.mood.isActing) << "draw " << i << ": sweet for real or acting, never both";
        if (calmed) {
            ++sweet;
            ASSERT_EQ(w.mood.numberOfTimeSwitchedToDarozur, 1);
            ASSERT_EQ(w.mood.numberOfTimeSwitchedToYangire, 0) << "never below 0";
            // A true calming takes one level off her anger but not below zero, so level 0 stays 0.
            // The case with level 3 expects no sweet draw and does not come here.
            ASSERT_EQ(w.mood.angerLevel, std::max(0, c.angerLevel - 1));
        } else {
            ASSERT_TRUE(w.her().isSequenceRunning("startActingDarozurWithOutGift"));
            ASSERT_FLOAT_EQ(w.mood.waitBeforeReveal, 30.0f);
        }
    }
    EXPECT_GE(sweet, c.sweetAtLeast);
    EXPECT_LE(sweet, c.sweetAtMost);
    // Each pass puts the timer back to 0, so this reads the value set by the last call alone.
    EXPECT_GT(w.mood.timeSinceCalmDown, 90.0f) << "every calming sets the calm-down timer";
    // The pointer leads to a component of this test's world, which goes away with w at the end of
    // the test.
    GameData::instance = nullptr;
}

// At even odds 200 draws average 100 with a standard deviation of about 7, so 70 to 130 leaves a
// little over four deviations on each side. A change in how many random numbers a calming uses
// shifts the sequence but should stay inside.
INSTANTIATE_TEST_SUITE_P(Cases, CalmingDrawTest,
                         ::testing::Values(CalmingDrawCase{"NormalHalfAndHalf", DifficultyChosen::Normal, 0, 70, 130},
                                           CalmingDrawCase{"HardAlwaysSweet", DifficultyChosen::Hard, 0, 200, 200},
                                           CalmingDrawCase{"EasyAlwaysSweet", DifficultyChosen::Easy, 0, 200, 200},
                                           CalmingDrawCase{"NightmareAlwaysSweet", DifficultyChosen::Nightmare, 0, 200, 200},
                                           CalmingDrawCase{"AngryAlwaysActs", DifficultyChosen::Hard, 3, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the head pats and the betrayal window ----

TEST(DarozurControllerSweetTest, BetrayalMomentFallsTwoToSevenSecondsAheadOnlyAtChanceTwo) {
    SweetWorld w;
    engine::Random::initState(5);
    for (int i = 0; i < 40; ++i) {
        w.her().stopAllSequences();
        w.mood.angerLevel = 0;
        w.mood.timeSinceCalmDown = 70.0f;  // above 60: chance 2
        w.her().CalmNarei();
        // The moment is a reading of the countdown, not a duration. From 70, a betrayal 2 to 7 s
        // ahead lies between 70 - 7 = 63 and 70 - 2 = 68.
        ASSERT_GE(w.her().timeChosenForBetrayal, 63.0f);
        ASSERT_LE(w.her().timeChosenForBetrayal, 68.0f);
        w.her().stopAllSequences();
        w.mood.timeSinceCalmDown = 0.0f;  // calm: chance 0
        w.her().CalmNarei();
        // 0 stands for no betrayal planned. The first half of the pass left a moment of at least
        // 63, so this also shows that a new pat clears the old one.
        ASSERT_FLOAT_EQ(w.her().timeChosenForBetrayal, 0.0f);
    }
}

TEST(DarozurControllerSweetTest, HeadPatOnHerHostileSelfCalmsHerAndReportsTheAchievement) {
    SweetWorld w;
    engine::Random::initState(3);
    w.her().CalmNarei();
    EXPECT_EQ(w.state(), AIState::GetsCalmDown);
    EXPECT_TRUE(w.you.tag.InAction());
    // Waits for the whole pat to play out. Everything checked after it is what the scene borrowed
    // and has to hand back: the player's action flag, the camera, her agent, his collider and her
    // gaze.
    ASSERT_TRUE(w.runUntil([&] { return w.state() != AIState::GetsCalmDown; }, 15.0f)) << w.tw.logText();
    EXPECT_EQ(w.state(), AIState::FoundYou);
    EXPECT_FALSE(w.you.tag.InAction());
    EXPECT_FALSE(w.rig.isFollowingPlayerHead);
    EXPECT_TRUE(w.agent->enabled());
    EXPECT_TRUE(w.bodyCollider.enabled());
    EXPECT_FALSE(w.her().dontLookForced);
    // The pat ends in a calming that can go either way, so a real change of persona and the start
    // of an act both count.
    EXPECT_TRUE(w.mood.nareiState == NareiState::Rovedov || w.mood.isActing);
    // The exact size matters: the achievement is reported once for the whole pat, not once per
    // frame or per sequence.
    ASSERT_EQ(w.achievements.reportedAchievements.size(), 1u);
    EXPECT_EQ(w.achievements.reportedAchievements[0], 25);
}

TEST(DarozurControllerSweetTest, HeadPatReachingTheBetrayalMomentTurnsIntoTheGutKick) {
    SweetWorld w;
    // Above 60, so a betrayal is planned. The moment falls at most 7 s ahead and the wait below
    // allows 8.
    w.mood.timeSinceCalmDown = 70.0f;
    w.her().CalmNarei();
    // Copied now, so the later comparison uses the moment chosen at the start even if the
    // controller changes its field when she turns.
    const float moment = w.her().timeChosenForBetrayal;
    ASSERT_GT(moment, 0.0f);
    ASSERT_TRUE(w.runUntil([&] { return w.state() == AIState::KickOnTheGuts; }, 8.0f)) << w.tw.logText();
    // The timer has to have run down past the moment. A kick before that would leave it above.
    EXPECT_LT(w.mood.timeSinceCalmDown, moment);
    EXPECT_FALSE(w.her().isSequenceRunning("headPatAnim"));
    EXPECT_FALSE(w.her().isSequenceRunning("headPatAnim2"));
    EXPECT_TRUE(w.achievements.reportedAchievements.empty());
}

TEST(DarozurControllerSweetTest, HitDuringAHeadPatGivesHimBack) {
    SweetWorld w;
    w.her().CalmNarei();
    // One second in, the pat is under way and he is held. The assertion after it guards this,
    // since the release below would prove nothing if he were free already.
    w.tw.stepSeconds(1.0f);
    ASSERT_TRUE(w.you.tag.InAction());
    // He must be free when this call returns; no frame runs before the checks. A release left to
    // the stopped sequence would come too late or not at all.
    w.her().ScratchMe();
    EXPECT_FALSE(w.you.tag.InAction());
    EXPECT_FALSE(w.rig.isFollowingPlayerHead);
    EXPECT_TRUE(w.agent->enabled());
    EXPECT_TRUE(w.bodyCollider.enabled());
    EXPECT_EQ(w.state(), AIState::FoundYou);
}

// ---- the calm-down and its interrupts ----

TEST(DarozurControllerSweetTest, CalmDownFollowsHerClipAndIgnoresAnOldBetrayalMoment) {
    SweetWorld w;
    // A moment left by an earlier pat, already passed by the timer: it must not turn this scene.
    w.her().timeChosenForBetrayal = 80.0f;
    w.mood.timeSinceCalmDown = 50.0f;
    w.her().CalmNareiFromAnger();
    EXPECT_EQ(w.state(), AIState::GetsCalmDown);
    EXPECT_FLOAT_EQ(w.her().timeChosenForBetrayal, 0.0f);
    // He is put on her stand point by the call itself, before any frame. The point is a child of
    // her root, 0.8 in front of her.
    EXPECT_NEAR((w.you.root.transform().position() - w.standPoint.position()).magnitude(), 0.0f, 1e-4f);
    // 0.2 of the 2 s clip is 0.4 s, well inside the limit of 1 s. Waiting for it makes sure that
    // her transition is over and her clip is the one driving the scene.
    ASSERT_TRUE(w.runUntil([&] { return w.her().stateInfo.isName("CalmDownBySenpai") && w.her().stateInfo.normalizedTime > 0.2f; }, 1.0f));
    for (int frame = 0; frame < 3; ++frame) {
        w.tw.step(1);
        const engine::AnimatorStateInfo body = w.bodyAnim.getCurrentAnimatorStateInfo(0);
        ASSERT_TRUE(body.isName("CalmDownNarei"));
        const float hers = w.her().stateInfo.normalizedTime;
        // His clip is set from the fraction of hers plus a fixed 0.005: hers at 0.23 gives 0.235,
        // and so would 1.23. One frame of 0.02 s moves a 2 s clip by 0.01, so a body lagging by a
        // single frame misses the tolerance by far.
        EXPECT_NEAR(body.normalizedTime, hers - std::floor(hers) + 0.005f, 1e-5f) << "frame " << frame;
    }
    ASSERT_TRUE(w.runUntil([&] { return w.state() != AIState::GetsCalmDown; }, 4.0f));
    EXPECT_EQ(w.state(), AIState::FoundYou);
    EXPECT_FALSE(w.you.tag.InAction());
    EXPECT_GT(w.her().timeBeforeNextAttack, 4.5f);
    EXPECT_FLOAT_EQ(w.mood.timeSinceTurnedYangire, 0.0f);
    EXPECT_EQ(w.mood.nareiState, NareiState::Yangire) << "the calm-down does not switch her persona";
}

// armed and fallen are set before the scene begins, and after is the state she must be in once the
// interruption has taken hold.
struct InterruptCase {
    const char* name;
    bool armed;
    bool fallen;
    AIState after;
};

class InterruptedCalmDownTest : public ::testing::TestWithParam<InterruptCase> {};

TEST_P(InterruptedCalmDownTest, SuperAngerTurnsTheSceneIntoTheAttackAndTheSceneStaysStopped) {
    const InterruptCase& c = GetParam();
    SweetWorld w;
    w.her().hasKnife = c.armed;
    w.mood.mercyTokens = 0;  // a token left would turn the stab into the gut kick
    w.you.controller.fellDown = c.fallen;
    w.her().CalmNareiFromAnger();
    // Half a second into the 2 s scene, so about 1.5 s of it are left when the anger strikes.
    w.tw.stepSeconds(0.5f);
    w.her().triggerSuperAnger = true;
    w.tw.step(1);
    // Either half may be true alone, since the attack can hold him too. Only the pair is ruled
    // out: still held by a calm-down that is still her state.
    EXPECT_FALSE(w.you.tag.InAction() && w.state() == AIState::GetsCalmDown);
    EXPECT_FALSE(w.her().isSequenceRunning("getsCalmedDown"));
    // The flag is up for a single frame. What follows has to come from that one trigger, not from
    // a second one.
    w.her().triggerSuperAnger = false;
    // The limit is shorter than the rest of the scene, so a calm-down that merely ran to its
    // normal end would not pass.
    ASSERT_TRUE(w.runUntil([&] { return w.state() != AIState::GetsCalmDown; }, 0.5f));
    EXPECT_EQ(w.state(), c.after);
    EXPECT_FALSE(w.you.controller.controllable);
    if (c.fallen) {
        EXPECT_GT(w.her().timeBeforeNextAttack, 4.5f);
    }
}

// The fallen case is unarmed like the kick case, so the fall alone accounts for the different
// ending.
INSTANTIATE_TEST_SUITE_P(Cases, InterruptedCalmDownTest,
                         ::testing::Values(InterruptCase{"ArmedStabsTheNeck", true, false, AIState::KillFromFront},
                                           InterruptCase{"UnarmedKicksTheGuts", false, false, AIState::KickOnTheGuts},
                                           InterruptCase{"FallenOnlyWaits", false, true, AIState::FoundYou}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the waiting sister ----

/// Her as the waiting body of the two-sister hunt, with her sister and an office to go back to.
struct SisterWorld : SweetWorld {
    mind_test::HerBody sister;
    AIRoomManager& rooms;
    AIRoom& office;
    CustomTag& floorTile;

    SisterWorld()
        : sister(mind_test::CharacterWorld::her({5.0f, 0.0f, 0.0f}, 0.0f, "Ulmira")),
          rooms(tw.create("AIRoomManager").addComponent<AIRoomManager>()),
          office(tw.create("Office").addComponent<AIRoom>()),
          floorTile(tw.create("Floor").addComponent<CustomTag>()) {
        AIRoomManager::instance = &rooms;
        rooms.officeRoom = &office;
        office.roomPoint = &tw.create("OfficePoint").addComponent<Waypoint>();
        office.roomPoint->transform().setPosition({-10.0f, 0.0f, -10.0f});
        narei.controller.otherSister = &sister.controller;
        sister.mind.currentState = AIState::Searching;
        // Comes last, once the sister's state and the office point are in place, so nothing she
        // looks up on entering the wait is still unset.
        narei.controller.GetIntoWaitingState();
    }
};

TEST(DarozurControllerSweetTest, WaitingSisterOffEveryTileFirstRunsBackToTheOffice) {
    SisterWorld w;
    w.narei.controller.lastFloorTag = nullptr;
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::WaitingIdle);
    EXPECT_TRUE(w.herAnim.getBool("WaitingIdle"));
    // Checks where her agent has been sent, not that she has arrived: after one step she is still
    // on her way, although her state and animator flag already say waiting.
    EXPECT_NEAR((w.agent->destination() - w.office.roomPoint->transform().position()).magnitude(), 0.0f, 0.3f);
}

TEST(DarozurControllerSweetTest, WaitingSisterStandsStillWhileHerSisterOnlySearches) {
    SisterWorld w;
    // The only difference from the test before: with a tile known she stays where she is instead
    // of heading for the office.
    w.narei.controller.lastFloorTag = &w.floorTile;
    w.steps(5);
    EXPECT_EQ(w.state(), AIState::WaitingIdle);
    EXPECT_TRUE(w.herAnim.getBool("WaitingIdle"));
    EXPECT_TRUE(w.agent->isStopped());
    EXPECT_TRUE(w.narei.controller.dontLookForced);
    EXPECT_FALSE(w.narei.controller.hasTask);
    EXPECT_FALSE(w.narei.controller.activeYangire);
}

}  // namespace
