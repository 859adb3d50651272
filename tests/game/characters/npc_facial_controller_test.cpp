// The face's gates, hand-off to a severed head, subtitles, linked lines, searching draws and feeding, and
// the body's footsteps.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_sounds.hpp"
#include "tests/game/antagonist/mind/face_fixture.hpp"
#include "tests/game/characters/npc_face_fixture.hpp"

namespace {

using mind_test::line;
using mind_test::lines;
using npc_test::FaceRig;
using npc_test::kStep;
using npc_test::StepRig;

// -- the gate table ---------------------------------------------------------------------------------

struct GateCase {
    // Becomes the suffix of the test's name, so googletest needs it unique and made of letters,
    // digits and underscores.
    const char* name;
    VoiceFamily family;
    float delay;
    bool forced;
    bool noTongue;
    bool undead;
    bool plays;
    // The delay expected after the call: equal to delay when the line is refused or its family
    // sets none, otherwise the family's own value.
    float delayAfter;
};

class VoiceGateTest : public ::testing::TestWithParam<GateCase> {};

// Each case sets the gate's inputs, asks for one line and checks the clip, the subtitle, the
// active-head flag and the delay together, so a refusal that still touched one of them fails.
TEST_P(VoiceGateTest, RefusedLinesChangeNothing) {
    const GateCase& c = GetParam();
    FaceRig rig;
    rig.w.controller().hasNoTongue = c.noTongue;
    rig.w.controller().undead = c.undead;
    rig.face->timeBeforeCanSayVoiceAgain = c.delay;
    // Index 3 lies inside all twelve-line families, so a silent case is down to the gate and not
    // to a missing line.
    rig.face->PlayNumbered(c.family, 3, c.forced);
    EXPECT_EQ(rig.playing(), c.plays ? "line 3" : "");
    EXPECT_EQ(rig.subtitle->text, c.plays ? "line 3" : "old");
    EXPECT_EQ(rig.face->isActiveHead, c.plays);
    EXPECT_FLOAT_EQ(rig.face->timeBeforeCanSayVoiceAgain, c.delayAfter);
}

// The rows differ from their neighbours in few inputs. Hostile with a delay of 3, for example,
// plays when forced and moves the delay to 4, but unforced it stays silent and the delay stays at
// 3. Forcing does not help FoundPlayer or Surprise past a delay of 1.
INSTANTIATE_TEST_SUITE_P(
    Families, VoiceGateTest,
    ::testing::Values(GateCase{"ForcedHostilePassesTheDelayAndSetsFour", VoiceFamily::Hostile, 3, true, false, false, true, 4},
                      GateCase{"UnforcedHostileKeepsTheDelay", VoiceFamily::Hostile, 3, false, false, false, false, 3},
                      GateCase{"FoundPlayerCannotBeForced", VoiceFamily::FoundPlayer, 1, true, false, false, false, 1},
                      GateCase{"CowardSetsFour", VoiceFamily::Coward, 0, false, false, false, true, 4},
                      GateCase{"FriendlySetsFour", VoiceFamily::Friendly, 0, false, false, false, true, 4},
                      GateCase{"CombatIgnoresTheDelay", VoiceFamily::Combat, 2, true, false, false, true, 2},
                      GateCase{"AttackDoesNotConsultTheDelay", VoiceFamily::Attack, 2, false, false, false, true, 2},
                      GateCase{"NoTongueSilencesVoices", VoiceFamily::Voice, 0, true, true, false, false, 0},
                      GateCase{"StruggleNeedsNoTongue", VoiceFamily::Struggle, 0, false, true, false, true, 0},
                      GateCase{"UndeadDoNotStruggle", VoiceFamily::Struggle, 0, false, false, true, false, 0},
                      GateCase{"UndeadDoNotScreamLittle", VoiceFamily::ScreamLittle, 0, false, false, true, false, 0},
                      GateCase{"SurpriseNeedsNoTongue", VoiceFamily::Surprise, 0, false, true, false, true, 0},
                      GateCase{"SurpriseWaitsForTheDelay", VoiceFamily::Surprise, 1, true, false, false, false, 1}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST(NPCFacialControllerTest, IndexesOutsideTheArraysAreSilentAndLogOncePerArray) {
    FaceRig rig;
    rig.face->voices = lines("voice", 3, 0.1f);
    // Warnings are counted from here, so whatever the setup logged does not matter.
    const int before = rig.warnings();
    rig.face->PlayVoiceNumber(5, true);
    rig.face->PlayVoiceNumber(-1, true);
    EXPECT_EQ(rig.playing(), "");
    // Two bad indexes, one past the end and one negative, add a single warning because both hit
    // the same array.
    EXPECT_EQ(rig.warnings(), before + 1);
    rig.face->struggleVoices.clear();
    rig.face->PlayRandomStruggle();
    // The empty struggle array is a different one, so it adds a warning of its own.
    EXPECT_EQ(rig.warnings(), before + 2);
    EXPECT_EQ(rig.subtitle->text, "old");

    // Other and friendly lines refuse an index past their end quietly, as a gate.
    rig.face->PlayOtherVoiceNumber(12);
    rig.face->PlayFriendlyVoiceNumber(12, true);
    EXPECT_EQ(rig.playing(), "");
    EXPECT_EQ(rig.warnings(), before + 2);
    // The refusal does leave a message, but not as a warning: the count above has not moved.
    EXPECT_TRUE(rig.w.cw.tw.logContains("index used : 12"));
    // The last valid index of twelve still plays, which pins the limit between 11 and 12.
    rig.face->PlayOtherVoiceNumber(11);
    EXPECT_EQ(rig.playing(), "line 11");
}

TEST(NPCFacialControllerTest, TheDelayFallsEachPhysicsStepToZero) {
    FaceRig rig;
    // One and a half steps: the first call leaves half a step, and the second would reach minus
    // half a step but stops at exactly zero.
    rig.face->timeBeforeCanSayVoiceAgain = 1.5f * kStep;
    rig.face->onPhysicsStep();
    EXPECT_FLOAT_EQ(rig.face->timeBeforeCanSayVoiceAgain, 0.5f * kStep);
    rig.face->onPhysicsStep();
    EXPECT_EQ(rig.face->timeBeforeCanSayVoiceAgain, 0.0f);
}

// -- the head ---------------------------------------------------------------------------------------

struct HeadRig : FaceRig {
    // The head has its own lips, so playing(), which reads the body's, stays empty while the head
    // speaks.
    engine::LipSync* headLips = nullptr;
    NPCFacialController* head = nullptr;

    HeadRig() {
        engine::GameObject& object = w.cw.tw.create("SeveredHead");
        object.addComponent<engine::AudioSource>().playOnAwake = false;
        headLips = &object.addComponent<engine::LipSync>();
        head = &object.addComponent<NPCFacialController>();
        head->controller_ = &w.controller();
        head->lipSync = headLips;
        // Head and body write to the same subtitle, so only the face marked as the active head may
        // clear it.
        head->subTitle = subtitle;
        fill(*head);
        // These two families are renamed after fill() so that a clip or subtitle shows which face
        // spoke.
        head->voices = lines("head", 12, 0.1f);
        head->hostileVoices = lines("head", 12, 0.1f);
        w.controller().headFacial = head;
        w.controller().headsOff = true;
    }
};

TEST(NPCFacialControllerTest, AHeadThatIsOffSaysTheBodysLines) {
    HeadRig rig;
    // Starts as true so that the hand-off can be seen to clear it.
    rig.face->isActiveHead = true;
    rig.face->PlayHostileVoiceNumber(2, true);
    EXPECT_EQ(rig.playing(), "");
    EXPECT_TRUE(rig.headLips->isPlaying());
    EXPECT_EQ(rig.subtitle->text, "head 2");
    EXPECT_FALSE(rig.face->isActiveHead);
    EXPECT_TRUE(rig.head->isActiveHead);
    // The four seconds of a hostile line land on the face that spoke; the body's delay stays at
    // zero.
    EXPECT_FLOAT_EQ(rig.head->timeBeforeCanSayVoiceAgain, 4.0f);
    EXPECT_EQ(rig.face->timeBeforeCanSayVoiceAgain, 0.0f);

    // The body's face, silent and no longer the active head, leaves the head's subtitle alone.
    rig.w.cw.tw.step();
    EXPECT_EQ(rig.subtitle->text, "head 2");
    // Once the head is silent, it clears its subtitle.
    for (int i = 0; i < 20; ++i) rig.w.cw.tw.step();
    EXPECT_EQ(rig.subtitle->text, "");
}

TEST(NPCFacialControllerTest, AForcedLineHandedToAHeadOnItsOwnDelayIsSilent) {
    HeadRig rig;
    // Only the head is waiting; the body's own delay is zero. The forced flag does not carry the
    // line past the head's delay, and the body does not speak in its place.
    rig.head->timeBeforeCanSayVoiceAgain = 2.0f;
    rig.face->PlayVoiceNumber(1, true);
    EXPECT_FALSE(rig.headLips->isPlaying());
    EXPECT_EQ(rig.playing(), "");
    EXPECT_EQ(rig.subtitle->text, "old");
}

// -- subtitles and linked lines --------------------------------------------------------------------

TEST(NPCFacialControllerTest, SubtitlesReachThirtyMetresOrTheUndeadGirlWhileThePlayerHoldsAHead) {
    FaceRig rig;
    // Distances are counted from z = 5, so this is z = -26, one metre out of reach. The line is
    // still heard; only its text is held back.
    rig.w.you.root.transform().setPosition({0.0f, 0.0f, 5.0f - 31.0f});
    rig.face->PlayVoiceNumber(1, false);
    EXPECT_EQ(rig.playing(), "line 1");
    EXPECT_EQ(rig.subtitle->text, "old");

    // Exactly thirty metres still counts as within reach. No world step separates the calls, so a
    // clip still playing does not refuse the next line.
    rig.w.you.root.transform().setPosition({0.0f, 0.0f, 5.0f - 30.0f});
    rig.face->PlayVoiceNumber(2, false);
    EXPECT_EQ(rig.subtitle->text, "line 2");

    rig.w.you.root.transform().setPosition({0.0f, 0.0f, -200.0f});
    rig.w.you.controller.hasHeadInHand = true;
    rig.face->PlayVoiceNumber(3, false);
    EXPECT_EQ(rig.subtitle->text, "line 2");
    rig.w.npc.tag.npcCharacter = NPCCharacter::ZombieNarei;
    rig.face->PlayVoiceNumber(4, false);
    EXPECT_EQ(rig.subtitle->text, "line 4");
}

TEST(NPCFacialControllerTest, LinkedLinesWaitForTheClipAndChainOn) {
    FaceRig rig;
    rig.face->voices[0].linkedVoice = 1;
    rig.face->linkedVoices = lines("linked", 3, 0.1f);
    rig.face->linkedVoices[1].linkedVoice = 2;
    rig.face->timeBeforeCanSayVoiceAgain = 0.0f;
    rig.face->PlayVoiceNumber(0, false);
    // The first line starts inside the call, so it is noted before the first step.
    std::vector<std::string> heard{rig.playing()};
    for (int i = 0; i < 60; ++i) {
        // Linked lines pass no gate.
        rig.face->timeBeforeCanSayVoiceAgain = 5.0f;
        rig.w.cw.tw.step();
        // A clip lasts several steps and silence may fall between two, so only a change of name is
        // noted.
        if (const std::string now = rig.playing(); !now.empty() && now != heard.back()) heard.push_back(now);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"line 0", "linked 1", "linked 2"}));
    // The text is cleared only once the chain has run out.
    EXPECT_EQ(rig.subtitle->text, "");
}

// -- chosen lines and feeding -----------------------------------------------------------------------

TEST(NPCFacialControllerTest, SearchingLinesNeverRepeatAndAlwaysSetSixSeconds) {
    FaceRig rig;
    for (int i = 0; i < 20; ++i) {
        const int last = rig.face->lastSearchingNumber;
        // Each search line sets a delay of six seconds, which would refuse the next pass of the
        // loop.
        rig.face->timeBeforeCanSayVoiceAgain = 0.0f;
        rig.face->PlaySearchingVoice({});
        // Checked against the number before it only; an older number may come back.
        EXPECT_NE(rig.face->lastSearchingNumber, last);
        EXPECT_GE(rig.face->lastSearchingNumber, 0);
        EXPECT_LE(rig.face->lastSearchingNumber, 3);
        EXPECT_EQ(rig.playing(), "line " + std::to_string(rig.face->lastSearchingNumber));
    }
    rig.w.controller().currentHungerLevel = NPCController::HungerLevel::ExtremeHunger;
    // Silences the loop's last line, so that an empty playing() below proves the new one was
    // refused.
    rig.lips->stop();
    rig.face->timeBeforeCanSayVoiceAgain = 1.0f;
    rig.face->PlaySearchingVoice({});
    EXPECT_GE(rig.face->lastSearchingNumber, 8);
    EXPECT_EQ(rig.playing(), "");
    // A refused search line still draws its number, here 8 or above for extreme hunger, and still
    // raises the delay from 1 to 6.
    EXPECT_FLOAT_EQ(rig.face->timeBeforeCanSayVoiceAgain, 6.0f);
}

TEST(NPCFacialControllerTest, ABiteFeedsHerAndHurtsThePlayer) {
    FaceRig rig;
    // Starts above zero so that the bite's reset of the hunger can be seen.
    rig.w.controller().hungerLevel = 4.0f;
    const float health = rig.w.you.health.Health;
    rig.face->PlayZombieBiting();
    EXPECT_EQ(rig.w.controller().hungerLevel, 0.0f);
    EXPECT_TRUE(rig.w.controller().hasEatedPlayer);
    EXPECT_FLOAT_EQ(rig.w.you.health.Health, health - 4.0f);
    // The world is not stepped in this test, so the delayed call is checked as pending and not for
    // its effect.
    EXPECT_TRUE(rig.face->isCalling("DelayFleshRipped"));

    rig.face->PlayZombieStartBiteOnly();
    // The line is one of two, so the test accepts either and shows the name if it was neither.
    EXPECT_TRUE(rig.playing() == "line 7" || rig.playing() == "line 8") << rig.playing();
    EXPECT_FLOAT_EQ(rig.face->timeBeforeCanSayVoiceAgain, 5.0f);
    EXPECT_TRUE(rig.w.cw.tw.logContains("Zombie screaming"));
}

// -- footsteps --------------------------------------------------------------------------------------

TEST(NPCSoundsTest, FootstepsNeedAMovingAgentAndAQuarterSecondApart) {
    StepRig rig;
    // Too slow to sound. The next call follows with no time passed and does sound, so a refused
    // step starts no wait.
    rig.agent->setSpeed(0.2f);
    rig.sounds->MakeFootStepSound();
    EXPECT_TRUE(rig.steps().empty());

    rig.agent->setSpeed(3.0f);
    rig.sounds->MakeFootStepSound();
    // Only a tenth of a second after the first step, so the second call adds no record.
    rig.w.cw.tw.stepSeconds(0.1f);
    rig.sounds->MakeFootStepSound();
    EXPECT_EQ(rig.steps(), std::vector<float>{0.7f});
    EXPECT_TRUE(rig.w.cw.tw.logContains("making foot sounds"));

    // Now 0.3 seconds have passed since the step that sounded, more than the quarter second
    // needed. The higher speed raises the volume from 0.7 to 1.0.
    rig.w.cw.tw.stepSeconds(0.2f);
    rig.agent->setSpeed(6.0f);
    rig.sounds->MakeFootStepSound();
    EXPECT_EQ(rig.steps(), (std::vector<float>{0.7f, 1.0f}));
}

// A sleeping body's clips keep playing: its footstep events neither sound nor draw a number.
TEST(NPCSoundsTest, ASleepingBodyMakesNoStepAndDrawsNothing) {
    StepRig rig;
    rig.agent->setSpeed(3.0f);
    rig.w.controller().isActive = false;
    // Seeded after the rig is built, so draws made during setup do not count. The first number of
    // the seed is noted and the seed set again; if the call drew anything, the next number would
    // no longer match.
    engine::Random::initState(7);
    const std::uint32_t expected = engine::Random::next();
    engine::Random::initState(7);
    rig.sounds->MakeFootStepSound();
    EXPECT_EQ(engine::Random::next(), expected);
    EXPECT_TRUE(rig.steps().empty());
    EXPECT_FALSE(rig.w.cw.tw.logContains("making foot sounds"));
    // The refused event does not start the wait between steps either.
    EXPECT_FLOAT_EQ(rig.sounds->delayBetweenFootSounds, 0.0f);
}

}  // namespace
