/*
 * Checks how the director mixes its loops over time: which clips are on, how volumes and pitches
 * move per physics step, and which game state drives them. Tests set flags on the antagonist, the
 * player or the director, run a number of 0.02 s steps and compare channel values with the sum
 * those steps should give. The music channel carries the chase loop and source the loop for when
 * the player is not found. Later tests follow ramps that last seconds and the swap of one sound
 * set for another.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "tests/game/presentation/sound_manager_fixture.hpp"

using namespace engine;
using sound_test::DirectorRig;

namespace {

// One physics step in seconds, and also the volume change per step of a loop that moves one unit
// per second.
constexpr float kStep = 0.02f;

/// The last line the game logged, for lines that are only a number.
std::string lastLine(DirectorRig& rig) { return rig.tw.log().empty() ? std::string() : rig.tw.log().back().text; }

/// Steps until the condition holds; the number of steps taken, or -1 after `limit`.
template <class F>
int stepUntil(DirectorRig& rig, F condition, int limit) {
    // Steps before it looks, so the result is at least 1 even if the condition already held. The
    // -1 on running out fails the callers' lower bounds as well.
    for (int i = 1; i <= limit; ++i) {
        rig.steps(1);
        if (condition()) return i;
    }
    return -1;
}

// Counts starts of a channel's own clip and leaves out one-shots, which may share the channel
// without replacing its loop.
int startsOf(DirectorRig& rig, const AudioSource* channel, const std::string& clip) {
    int n = 0;
    for (const SoundRecord& r : rig.records().records()) {
        if (r.source.get() == channel && r.clip == clip && !r.oneShot) ++n;
    }
    return n;
}

}  // namespace

// Builds its own world instead of using the rig, because it has to look between the release of the
// lifecycle and the first step.
TEST(SoundManagerTest, FirstFrameTakesItsOwnSourceAndTheNpcSnapshot) {
    // an NPC brain registered before the level starts is in the snapshot; one added later is not
    engine::testing::TestWorld tw{0.02f};
    registerPresentationTypes();
    tw.world().holdLifecycle();
    NPCTagManager& tags = tw.create("Tags").addComponent<NPCTagManager>();
    // Set by hand so that the director finds the tag list in its first frame.
    NPCTagManager::instance = &tags;
    NPCAI& early = tw.create("Duz").addComponent<NPCAI>();
    tags.listOfNPCActive = {&early};
    GameObject& root = tw.create("SoundManager");
    AudioSource& own = root.addComponent<AudioSource>();
    SoundManager& director = root.addComponent<SoundManager>();
    tw.world().releaseLifecycle();
    EXPECT_EQ(SoundManager::instance.get(), nullptr) << "set at the first frame, not on creation";
    tw.step();
    EXPECT_EQ(SoundManager::instance.get(), &director);
    EXPECT_EQ(director.source.get(), &own);
    // Added after the first frame to show that mainNPCAIs is a copy; the director's list still
    // holds one entry.
    tags.listOfNPCActive.push_back(&tw.create("Late").addComponent<NPCAI>());
    ASSERT_EQ(director.mainNPCAIs.size(), 1u);
    EXPECT_EQ(director.mainNPCAIs[0].get(), &early);
}

// The sound set and the two clips expected after the first frame. A null log marks a difficulty
// without a set-up of its own, for which both clips are empty.
struct DifficultySetup {
    const char* name;
    DifficultyChosen difficulty;
    SoundTypeChosen set;
    const char* lost;
    const char* found;
    const char* log;
};

void PrintTo(const DifficultySetup& c, std::ostream* os) { *os << c.name; }

struct SoundManagerDifficultyTest : ::testing::TestWithParam<DifficultySetup> {};

TEST_P(SoundManagerDifficultyTest, FirstFramePutsTheDifficultysLoopsOn) {
    const DifficultySetup& c = GetParam();
    // The difficulty goes in through the rig's options because the director reads it in the first
    // frame, which is over once the rig is built.
    DirectorRig rig({c.difficulty, true});
    EXPECT_EQ(rig.director->currentSoundType, c.set);
    EXPECT_EQ(DirectorRig::clipOf(rig.source), c.lost);
    EXPECT_EQ(DirectorRig::clipOf(rig.music), c.found);
    if (c.log != nullptr) {
        EXPECT_TRUE(rig.tw.logContains(c.log));
        EXPECT_TRUE(rig.source->isPlaying());
        EXPECT_TRUE(rig.music->isPlaying());
    } else {
        EXPECT_FALSE(rig.music->isPlaying()) << "other difficulties keep the scene's own clips, unstarted";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Difficulties, SoundManagerDifficultyTest,
    ::testing::Values(
        DifficultySetup{"Hard", DifficultyChosen::Hard, SoundTypeChosen::Yangire, "yangireNotKnows", "yangireKnows", "yangire mode setup"},
        DifficultySetup{"Nightmare", DifficultyChosen::Nightmare, SoundTypeChosen::Nightmare, "nightmareLost", "nightmareFound", "nightmare mode setup"},
        DifficultySetup{"Normal", DifficultyChosen::Normal, SoundTypeChosen::Normal, "", "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses a chase, which would raise the music by itself, to show that GameEnded overrides it. Danger
// at 0.6 would otherwise drop to 0.4 in the first step.
TEST(SoundManagerTest, GameEndedHoldsLoopsAndWhisperAtZeroEveryStepWhileDangerKeepsItsVolume) {
    DirectorRig rig;
    rig.her->inChase = true;
    rig.danger->setVolume(0.6f);
    rig.director->GameEnded = true;
    for (int i = 0; i < 3; ++i) {
        // Raised again in each round, so a director that silenced the channels just once would
        // fail from the second round on.
        rig.source->setVolume(0.4f);
        rig.music->setVolume(0.5f);
        rig.words->setVolume(0.3f);
        rig.steps(1);
        EXPECT_EQ(rig.source->volume(), 0.0f);
        EXPECT_EQ(rig.music->volume(), 0.0f);
        EXPECT_EQ(rig.words->volume(), 0.0f);
        EXPECT_FLOAT_EQ(rig.danger->volume(), 0.6f) << "the step ends before the danger part";
    }
    rig.director->GameEnded = false;
    rig.steps(1);
    EXPECT_FLOAT_EQ(rig.music->volume(), kStep) << "the chase resumes once the game goes on";
}

// Follows a chase from its start to both end levels and then its release. Chase levels are 0.7 for
// music and 0 for source; unfound levels are 0 and 0.4.
TEST(SoundManagerTest, LoopsMoveOneVolumeUnitPerSecondAndSnapToTheirLevels) {
    DirectorRig rig;
    rig.her->inChase = true;
    rig.source->setVolume(0.3f);
    rig.steps(1);
    EXPECT_FLOAT_EQ(rig.music->volume(), kStep);
    EXPECT_FLOAT_EQ(rig.source->volume(), 0.3f - kStep);
    EXPECT_FLOAT_EQ(rig.music->pitch(), 1.0f + kStep) << "a hostile chase bends the pitch up by a step";
    // 34 steps in total give 0.68, still below the level. Level 0.7 is due at step 35, and one
    // more step leaves room for float error, so the exact comparison shows a snap to the level.
    rig.steps(33);
    EXPECT_LT(rig.music->volume(), 0.7f);
    rig.steps(2);
    EXPECT_EQ(rig.music->volume(), 0.7f) << "0 to 0.7 in 0.7 s, landing on 0.7";
    EXPECT_EQ(rig.source->volume(), 0.0f);
    // The pitch climbs 0.02 a step from 1, so it reached its 1.3 limit after about 15 steps.
    EXPECT_FLOAT_EQ(rig.music->pitch(), 1.3f) << "held at 1.3";

    rig.her->inChase = false;
    rig.steps(1);
    EXPECT_FLOAT_EQ(rig.music->volume(), 0.7f - kStep);
    EXPECT_FLOAT_EQ(rig.source->volume(), kStep);
    // 26 steps since the chase ended; 0.4 needs 20, so the loop has arrived and must hold.
    rig.steps(25);
    EXPECT_EQ(rig.source->volume(), 0.4f);
}

// Flags set for one step and whether the chase loop should then rise.
struct Knowledge {
    const char* name;
    bool inChase, playerKnows, isHaunting, turnedInvisible, npcKnows;
    bool known;
};

void PrintTo(const Knowledge& c, std::ostream* os) { *os << c.name; }

// The rows fit one rule: a chase or playerKnows counts unless she is invisible, while haunting or
// an NPC that knows counts even then.
struct SoundManagerKnowledgeTest : ::testing::TestWithParam<Knowledge> {};

TEST_P(SoundManagerKnowledgeTest, ChoosesWhichLoopRises) {
    const Knowledge& c = GetParam();
    DirectorRig rig;
    // NPC brains are read through the snapshot the director took at its first frame
    NPCController& npc = rig.tw.create("Zazive").addComponent<NPCController>();
    NPCAI& brain = npc.gameObject().addComponent<NPCAI>();
    brain.controller = &npc;
    npc.playerKnows = c.npcKnows;
    // Assigned directly because this brain was created after the first frame. The null entry
    // checks that a missing NPC is skipped.
    rig.director->mainNPCAIs = {&brain, nullptr};
    rig.her->inChase = c.inChase;
    rig.her->playerKnows = c.playerKnows;
    rig.her->isHaunting = c.isHaunting;
    rig.her->turnedInvisible = c.turnedInvisible;
    // One step from silence: the chosen loop reads 0.02 and the other stays at 0, so the pair
    // shows the decision directly.
    rig.steps(1);
    EXPECT_FLOAT_EQ(rig.music->volume(), c.known ? kStep : 0.0f);
    EXPECT_FLOAT_EQ(rig.source->volume(), c.known ? 0.0f : kStep);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, SoundManagerKnowledgeTest,
    ::testing::Values(Knowledge{"Nothing", false, false, false, false, false, false},
                      Knowledge{"InChase", true, false, false, false, false, true},
                      Knowledge{"PlayerKnows", false, true, false, false, false, true},
                      Knowledge{"InvisibleChase", true, true, false, true, false, false},
                      Knowledge{"HauntingWhileInvisible", false, false, true, true, false, true},
                      Knowledge{"NpcKnows", false, false, false, false, true, true},
                      Knowledge{"NpcKnowsWhileSheIsInvisible", false, false, false, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// She neither chases nor knows here, so the flag alone drives the loops, and it goes on doing so
// after she turns invisible.
TEST(SoundManagerTest, KnowsForcedRaisesTheChaseLoopEveryStepWhateverSheSees) {
    DirectorRig rig;
    rig.source->setVolume(0.4f);
    rig.director->ForceEnemyKnows();
    EXPECT_TRUE(rig.director->KnowsForced);
    EXPECT_FLOAT_EQ(rig.music->volume(), kStep) << "one refresh at once";
    // Starts at 2 because ForceEnemyKnows already made the first move. After i = 10 the music is
    // at 0.2 and source has fallen from 0.4 to 0.2.
    for (int i = 2; i <= 10; ++i) {
        rig.steps(1);
        EXPECT_NEAR(rig.music->volume(), i * kStep, 1e-5f);
    }
    EXPECT_NEAR(rig.source->volume(), 0.4f - 10 * kStep, 1e-5f);
    rig.her->turnedInvisible = true;
    rig.steps(1);
    EXPECT_NEAR(rig.music->volume(), 11 * kStep, 1e-5f);
}

// The volumes depend on her state, so without her even ForceEnemyKnows leaves both loops where
// they are. The danger channel hangs on the player instead and goes on fading.
TEST(SoundManagerTest, WithoutAnAntagonistTheLoopsHoldAndDangerFollowsThePlayersHandle) {
    DirectorRig rig({DifficultyChosen::Normal, false});
    rig.source->setVolume(0.3f);
    rig.music->setVolume(0.2f);
    rig.director->ForceEnemyKnows();
    rig.steps(5);
    EXPECT_FLOAT_EQ(rig.source->volume(), 0.3f);
    EXPECT_FLOAT_EQ(rig.music->volume(), 0.2f);
    EXPECT_EQ(rig.tw.logCount(LogLevel::Error), 0) << rig.tw.logText();

    rig.danger->setEnabled(true);
    rig.danger->setVolume(0.5f);
    rig.steps(1);
    // 10 per second is 0.2 a step: 0.5, 0.3, 0.1, and then 0 rather than -0.1. Reaching 0 also
    // disables the channel.
    EXPECT_NEAR(rig.danger->volume(), 0.3f, 1e-6f) << "not attacked: decays by 10 per second";
    rig.steps(1);
    EXPECT_NEAR(rig.danger->volume(), 0.1f, 1e-6f);
    EXPECT_TRUE(rig.danger->enabled());
    rig.steps(1);
    EXPECT_EQ(rig.danger->volume(), 0.0f);
    EXPECT_FALSE(rig.danger->enabled());

    // With the player gone as well, steps must still run without logging an error.
    rig.director->playerController.reset();
    rig.steps(3);
    EXPECT_EQ(rig.tw.logCount(LogLevel::Error), 0) << "no player either: " << rig.tw.logText();
}

// The danger channel belongs to the player's own peril. While she hunts an NPC it neither rises
// nor fades; with the player as target again it loses its usual 0.2 in one step.
TEST(SoundManagerTest, DangerStandsStillWhileHerTargetIsAnNpc) {
    DirectorRig rig;
    NPCDetectionTag& npc = rig.tw.create("Zuzid").addComponent<NPCDetectionTag>();
    npc.type = NPCType::NPC;
    rig.her->currentTarget = &npc;
    rig.danger->setVolume(0.5f);
    rig.steps(3);
    EXPECT_FLOAT_EQ(rig.danger->volume(), 0.5f);
    rig.her->currentTarget = rig.playerTag;
    rig.steps(1);
    EXPECT_NEAR(rig.danger->volume(), 0.3f, 1e-6f);
}

// A chase would lift the music, but while a whisper plays both loops fall by 0.02 a step, the
// music from 0.5 to 0.46 after two. Two steps keep well inside the one-second whisper.
TEST(SoundManagerTest, WhisperDucksBothLoopsAndSkipsTheKnowledgeDecision) {
    DirectorRig rig;
    rig.her->inChase = true;
    rig.source->setVolume(0.3f);
    rig.music->setVolume(0.5f);
    rig.director->PlayWordsBackGround(1);
    ASSERT_TRUE(rig.words->isPlaying());
    rig.steps(2);
    EXPECT_NEAR(rig.source->volume(), 0.3f - 2 * kStep, 1e-5f);
    EXPECT_NEAR(rig.music->volume(), 0.5f - 2 * kStep, 1e-5f) << "the chase loop falls too";
}

// The call logs its index even when a whisper is already running, but starts a clip only on a free
// channel. In the Yangire and Nightmare sets it does neither.
TEST(SoundManagerTest, WhispersPlayOnceOutsideTheHostileSets) {
    DirectorRig rig;
    rig.director->PlayWordsBackGround(2);
    EXPECT_EQ(lastLine(rig), "2");
    ASSERT_NE(rig.records().lastRecord(), nullptr);
    EXPECT_EQ(rig.records().lastRecord()->clip, "wordsBackground[2]");
    // With the first whisper's record gone, a null lastRecord() means that the second call played
    // nothing.
    rig.records().clearRecords();
    rig.tw.clearLog();
    rig.director->PlayWordsBackGround(3);
    EXPECT_EQ(lastLine(rig), "3") << "a second call still logs its index";
    EXPECT_EQ(rig.records().lastRecord(), nullptr) << "and plays nothing over the first";

    // 1.2 s outlasts the one-second clip. The channel is free again, so the call below gets as far
    // as looking up index 9.
    rig.steps(60);
    rig.tw.clearLog();
    rig.director->PlayWordsBackGround(9);
    EXPECT_TRUE(rig.tw.logContains("wordsBackground has no clip at index 9"));
    EXPECT_EQ(rig.records().lastRecord(), nullptr);

    for (SoundTypeChosen set : {SoundTypeChosen::Yangire, SoundTypeChosen::Nightmare}) {
        rig.director->currentSoundType = set;
        rig.tw.clearLog();
        rig.director->PlayWordsBackGround(1);
        EXPECT_TRUE(rig.tw.log().empty());
        EXPECT_EQ(rig.records().lastRecord(), nullptr);
    }
}

// The swap happens when the anger state changes and not on each step: five steps in either mood
// give a single start. A restart per step would keep the loop stuck at its beginning.
TEST(SoundManagerTest, NightmareAngerSwapsTheChaseLoopOnceEachWay) {
    DirectorRig rig({DifficultyChosen::Nightmare, true});
    rig.her->nightmare = true;
    rig.mood->nareiState = NareiState::Yangire;
    rig.steps(5);
    EXPECT_EQ(DirectorRig::clipOf(rig.music), "nightmareAnger");
    EXPECT_EQ(startsOf(rig, rig.music, "nightmareAnger"), 1);
    EXPECT_EQ(rig.field("isNightmareAnger"), true);
    rig.mood->nareiState = NareiState::Rovedov;
    rig.steps(5);
    EXPECT_EQ(DirectorRig::clipOf(rig.music), "nightmareFound");
    // The rig cleared the start made in the first frame, so the one counted here is the return
    // from anger.
    EXPECT_EQ(startsOf(rig, rig.music, "nightmareFound"), 1);
    EXPECT_EQ(startsOf(rig, rig.music, "nightmareAnger"), 1);

    // The same angry mood without the nightmare flag must leave the clip alone.
    rig.her->nightmare = false;
    rig.mood->nareiState = NareiState::Yangire;
    rig.steps(2);
    EXPECT_EQ(DirectorRig::clipOf(rig.music), "nightmareFound") << "only the nightmare form swaps";
}

// The time spent unfound builds up to a cap of 20 s. When a chase begins at that point the player
// groans and the count returns to 0.
TEST(SoundManagerTest, GroansAfterTwentySecondsUnfoundWhenSheHuntsThePlayer) {
    DirectorRig rig;
    // the default 10 s plus 10 s of unfound steps (the rig's first step was one)
    rig.steps(497);
    // 498 steps including the rig's own make 9.96 s, so the count stands near 19.96. Three more
    // would pass 20, and the cap makes the exact comparison possible.
    EXPECT_LT(rig.director->timeInNotKnows, 20.0f);
    rig.steps(3);
    EXPECT_EQ(rig.director->timeInNotKnows, 20.0f) << "capped at 20";
    rig.her->inChase = true;
    rig.steps(1);
    // The rig's voice box has no clips: the groan is asked for and reported as silent.
    EXPECT_TRUE(rig.tw.logContains("no clip or source for PlayUhh")) << rig.tw.logText();
    EXPECT_EQ(rig.director->timeInNotKnows, 0.0f);

    // chasing an NPC: the count is reset without a groan
    NPCDetectionTag& npc = rig.tw.create("Duz").addComponent<NPCDetectionTag>();
    npc.type = NPCType::NPC;
    rig.her->currentTarget = &npc;
    // Set by hand to reach the groan's condition without another run of steps; her target is then
    // the one thing that differs from the case above.
    rig.director->timeInNotKnows = 20.0f;
    rig.tw.clearLog();
    rig.steps(1);
    EXPECT_FALSE(rig.tw.logContains("PlayUhh"));
    EXPECT_EQ(rig.director->timeInNotKnows, 0.0f);
}

// Her distance in metres and the music pitch expected for it.
struct PitchAt {
    const char* name;
    float distance;
    float pitch;
};

void PrintTo(const PitchAt& c, std::ostream* os) { *os << c.name; }

// The pitch rises by 0.0375 per metre below ten: at 6 m it is 1 + 4 * 0.0375 = 1.15. It is held at
// 1 farther out but has no upper limit, so inside two metres it passes 1.3 and reaches 1.375 at 0.
struct SoundManagerChasePitchTest : ::testing::TestWithParam<PitchAt> {};

TEST_P(SoundManagerChasePitchTest, RisesAsSheClosesIn) {
    EXPECT_NEAR(SoundManager::chasePitchAt(GetParam().distance), GetParam().pitch, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Distances, SoundManagerChasePitchTest,
                         ::testing::Values(PitchAt{"Far", 25.0f, 1.0f}, PitchAt{"TenMetres", 10.0f, 1.0f},
                                           PitchAt{"SixMetres", 6.0f, 1.15f}, PitchAt{"TwoMetres", 2.0f, 1.3f},
                                           PitchAt{"OneMetreUnclamped", 1.0f, 1.3375f},
                                           PitchAt{"Touching", 0.0f, 1.375f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The arguments are the value, the input range and the output range. 6 lies halfway from 10 to 2,
// which gives 1.15 halfway from 1 to 1.3; a falling input range is allowed. An input of -2 on the
// range 0 to 1 extends the line to -20.
TEST(SoundManagerTest, RemapIsLinearAndUnclamped) {
    DirectorRig rig;
    EXPECT_FLOAT_EQ(rig.director->Remap(6.0f, 10.0f, 2.0f, 1.0f, 1.3f), 1.15f);
    EXPECT_FLOAT_EQ(rig.director->Remap(-2.0f, 0.0f, 1.0f, 0.0f, 10.0f), -20.0f);
}

// In the Hard difficulty's set the pitch comes straight from her distance, without the
// step-by-step climb of the Normal set. 40 steps are five more than the volume needs, so the rule
// is seen to work after the volume has settled.
TEST(SoundManagerTest, HostileChaseSetsThePitchFromHerDistanceEveryStep) {
    DirectorRig rig({DifficultyChosen::Hard, true});
    rig.her->inChase = true;
    rig.steps(40);
    EXPECT_EQ(rig.music->volume(), 0.7f);
    EXPECT_FLOAT_EQ(rig.music->pitch(), SoundManager::chasePitchAt(rig.her->GetDistanceBetweenPlayer()))
        << "also once the volume is at 0.7";
    // Puts the pitch at 0 and ends control over it, so one more step must not bring the distance
    // value back.
    rig.director->TurnOffPitch();
    rig.steps(1);
    EXPECT_EQ(rig.music->pitch(), 0.0f) << "without pitch control the distance no longer bends it";
}

// Pitch and volume are separate: the loops' pitch stays at 0 during a chase while the music volume
// still gains 0.02 a step.
TEST(SoundManagerTest, TurnOffPitchStopsThePitchRules) {
    DirectorRig rig;
    rig.director->TurnOffPitch();
    EXPECT_FALSE(rig.canControlPitch());
    EXPECT_EQ(rig.source->pitch(), 0.0f);
    rig.her->inChase = true;
    rig.steps(3);
    EXPECT_EQ(rig.music->pitch(), 0.0f);
    EXPECT_NEAR(rig.music->volume(), 3 * kStep, 1e-5f) << "volumes still move";
}

// Walks through the phases in order: the environment's pitch falls for 10 s, a second passes, the
// set is swapped and started, and the new loops' pitch rises for 10 s. Pitch control is off from
// the call until that rise is complete, so the per-step rules cannot disturb the ramps.
TEST(SoundManagerTest, SoundSetSwitchRampsTheEnvironmentDownThenTheNewLoopsUp) {
    DirectorRig rig;
    rig.apartment->setPitch(1.0f);
    rig.director->TurnDownEnvironmentPitchSounds(SoundTypeChosen::Forest, true);
    EXPECT_FALSE(rig.canControlPitch());
    // Half of the 500 steps that a 10 s ramp takes.
    rig.steps(250);
    EXPECT_NEAR(rig.apartment->pitch(), 0.5f, 0.01f) << "10 s from 1 to 0";
    rig.steps(250);
    EXPECT_NEAR(rig.apartment->pitch(), 0.0f, 0.01f);
    // A second is 50 steps; the bounds of 49 and 52 allow for the frame on which the ramp and the
    // wait end.
    const int wait = stepUntil(rig, [&] { return rig.director->currentSoundType == SoundTypeChosen::Forest; }, 100);
    EXPECT_GE(wait, 49) << "a second's wait before the swap";
    EXPECT_LE(wait, 52);
    EXPECT_EQ(DirectorRig::clipOf(rig.source), "forestNotKnows");
    EXPECT_EQ(DirectorRig::clipOf(rig.music), "forestKnows");
    EXPECT_TRUE(rig.source->isPlaying());
    EXPECT_TRUE(rig.music->isPlaying());
    EXPECT_FALSE(rig.canControlPitch());
    rig.steps(1);
    // 10 s from 0 to 1 is 0.02 / 10 = 0.002 a step.
    EXPECT_NEAR(rig.music->pitch(), 0.002f, 1e-4f) << "the new loops start from silence";
    rig.steps(249);
    EXPECT_NEAR(rig.music->pitch(), 0.5f, 0.005f);
    // 510 steps in all, ten more than the ramp needs, so both pitches have landed exactly on 1 and
    // control has been handed back.
    rig.steps(260);
    EXPECT_EQ(rig.music->pitch(), 1.0f);
    EXPECT_EQ(rig.source->pitch(), 1.0f);
    EXPECT_TRUE(rig.canControlPitch());
}

// The opposite order: the loops fall first, then comes the wait and the swap, and the environment
// rises last. Control returns as soon as the loops are silent, so it is already on during the
// wait.
TEST(SoundManagerTest, SoundSetSwitchBackRampsTheLoopsDownThenTheEnvironmentUp) {
    DirectorRig rig({DifficultyChosen::Hard, true});
    rig.apartment->setPitch(0.0f);
    rig.director->TurnDownEnvironmentPitchSounds(SoundTypeChosen::Normal, false);
    EXPECT_FALSE(rig.canControlPitch());
    rig.steps(250);
    EXPECT_NEAR(rig.music->pitch(), 0.5f, 0.02f) << "the per-step pitch rule is off meanwhile";
    // 502 steps in all, just past the end of the ramp and still inside the one-second wait, so the
    // old set is in place below.
    rig.steps(252);
    EXPECT_EQ(rig.music->pitch(), 0.0f);
    EXPECT_EQ(rig.source->pitch(), 0.0f);
    EXPECT_TRUE(rig.canControlPitch()) << "handed back before the environment comes up";
    rig.records().clearRecords();
    EXPECT_EQ(rig.director->currentSoundType, SoundTypeChosen::Yangire);
    // The lower bound also catches a swap that never comes, since stepUntil then returns -1.
    EXPECT_GT(stepUntil(rig, [&] { return rig.director->currentSoundType == SoundTypeChosen::Normal; }, 60), 45);
    EXPECT_EQ(DirectorRig::clipOf(rig.source), "normalNotKnows");
    EXPECT_EQ(DirectorRig::clipOf(rig.music), "normalKnows");
    EXPECT_EQ(rig.records().lastRecord(), nullptr) << "the new pair is put on, not started";
    // 520 steps cover the 500 of the environment's ramp from 0 to 1, with a margin for its start.
    rig.steps(520);
    EXPECT_EQ(rig.apartment->pitch(), 1.0f);
}

// Both loops take the same 10 s whatever pitch they start from, so at 5 s each is at half its own
// start: 1.2 gives 0.6 and 0.8 gives 0.4. Unlike the set switches, control is not handed back at
// the end.
TEST(SoundManagerTest, RemovePitchMusicBringsBothLoopsDownToSilenceInTenSeconds) {
    DirectorRig rig;
    rig.source->setPitch(1.2f);
    rig.music->setPitch(0.8f);
    rig.director->RemovePitchMusic();
    EXPECT_FALSE(rig.canControlPitch());
    rig.steps(250);
    EXPECT_NEAR(rig.source->pitch(), 0.6f, 0.01f);
    EXPECT_NEAR(rig.music->pitch(), 0.4f, 0.01f);
    rig.steps(260);
    EXPECT_EQ(rig.source->pitch(), 0.0f);
    EXPECT_EQ(rig.music->pitch(), 0.0f);
    EXPECT_FALSE(rig.canControlPitch()) << "left off";
}

// The choice depends on the music volume. With both loops silent the ending goes on source; with
// music at 0.1 it goes on music. The chosen channel stops looping, so the piece plays once.
TEST(SoundManagerTest, DarozurEndingBackgroundLandsOnTheAudibleLoopWithoutLooping) {
    DirectorRig rig;
    rig.director->PlayDarozurEndingBackground();
    EXPECT_EQ(DirectorRig::clipOf(rig.source), "deadEnd");
    EXPECT_FALSE(rig.source->loop);
    EXPECT_TRUE(rig.source->isPlaying());
    EXPECT_TRUE(rig.music->loop);

    rig.music->setVolume(0.1f);
    rig.director->PlayDarozurEndingBackground();
    EXPECT_EQ(DirectorRig::clipOf(rig.music), "deadEnd");
    EXPECT_FALSE(rig.music->loop);
}

// PlayNormalBackground picks its clip by the current sound set, while the fear backgrounds are
// played here under the Nightmare set and still bring their own clips. The set is assigned
// directly, so a clip changes only through the calls being tested.
TEST(SoundManagerTest, BackgroundsFollowTheSoundSet) {
    DirectorRig rig;
    rig.director->PlayNormalBackground();
    EXPECT_EQ(DirectorRig::clipOf(rig.source), "mainBackGroundSound");
    rig.director->currentSoundType = SoundTypeChosen::Yangire;
    rig.director->PlayNormalBackground();
    EXPECT_EQ(DirectorRig::clipOf(rig.source), "yangireNotKnows");
    rig.director->currentSoundType = SoundTypeChosen::Nightmare;
    rig.director->PlayNormalBackground();
    EXPECT_EQ(DirectorRig::clipOf(rig.source), "nightmareLost");
    rig.director->PlayFearBackground();
    EXPECT_EQ(DirectorRig::clipOf(rig.source), "fearSound");
    rig.director->PlayNeverFearBackground();
    EXPECT_EQ(DirectorRig::clipOf(rig.source), "neverFear");
    EXPECT_TRUE(rig.source->isPlaying());
    rig.director->SwitchYangireTypeMusic(0);
    EXPECT_EQ(DirectorRig::clipOf(rig.music), "yangireKnows");
    rig.director->SwitchYangireTypeMusic(2);
    EXPECT_EQ(DirectorRig::clipOf(rig.music), "yangireKnowsFlipped");
    // Sets the type as well as both clips, replacing the Yangire chase loop put on just above.
    rig.director->SetupNightmareModeSounds();
    EXPECT_EQ(rig.director->currentSoundType, SoundTypeChosen::Nightmare);
    EXPECT_EQ(DirectorRig::clipOf(rig.source), "nightmareLost");
    EXPECT_EQ(DirectorRig::clipOf(rig.music), "nightmareFound");
}

// The two channels react differently: hallway ambience ramps at two units per second, 0.04 a step,
// while the warp hum takes the player's closeness as its volume within the same step.
TEST(SoundManagerTest, HallwayAmbienceAndPortalHumFollowThePlayer) {
    DirectorRig rig;
    rig.player->isInHallway = true;
    rig.player->closerToPointOfInfluence = 0.4f;
    rig.steps(1);
    EXPECT_FLOAT_EQ(rig.scary->volume(), 2 * kStep);
    EXPECT_FLOAT_EQ(rig.warp->volume(), 0.4f);
    // 31 steps would give 1.24, so the volume has been held at 1.
    rig.steps(30);
    EXPECT_EQ(rig.scary->volume(), 1.0f);
    rig.player->isInHallway = false;
    rig.player->closerToPointOfInfluence = 0.0f;
    rig.steps(1);
    EXPECT_FLOAT_EQ(rig.scary->volume(), 1.0f - 2 * kStep);
    EXPECT_EQ(rig.warp->volume(), 0.0f);
}
