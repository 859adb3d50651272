/*
 * Checks what her face does when it is told to speak: which clip plays, at what pitch, which
 * subtitle shows in which colour and font, and which timers hold back the next line. A typical
 * test fills a voice list with numbered lines, calls one Play method and reads the clip, subtitle
 * or timer at once. Follow-up lines, clearing and countdowns happen over time, so those tests step
 * the world first. Face, mood and controller share state: a line can also raise her anger, mark a
 * sighting or make another character look her way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "tests/game/antagonist/mind/face_fixture.hpp"

using engine::Color;
using mind_test::FaceWorld;
using mind_test::line;
using mind_test::lines;

namespace {

// Counts log records, not matches: a record holding the text twice still counts once.
int linesSaying(const FaceWorld& f, const std::string& text) {
    int n = 0;
    for (const engine::testing::LogRecord& r : f.w.tw.log()) n += r.text.find(text) != std::string::npos ? 1 : 0;
    return n;
}

/// The subtitles shown over `frames` frames, each once in order of appearance (the empty one left out).
std::vector<std::string> subtitlesOver(FaceWorld& f, int frames) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
        f.w.tw.step();
        // A subtitle is compared with the last one kept only, so one that comes back after another
        // is listed again. That lets a test see a wrong repeat in a chain of lines.
        if (!f.said().empty() && (seen.empty() || seen.back() != f.said())) seen.push_back(f.said());
    }
    return seen;
}

// -- subtitles --

struct SubtitleCase {
    std::string name;
    float distance;
    // Runs on the finished world after the voice list is filled and before the line is played, so
    // it can change persona, body or set-up state.
    std::function<void(FaceWorld&)> arrange;
    std::string expectedText;
    Color expectedColour;
    std::string expectedFont;
};

void PrintTo(const SubtitleCase& c, std::ostream* os) { *os << c.name; }

struct SubtitleTest : ::testing::TestWithParam<SubtitleCase> {};

TEST_P(SubtitleTest, ShowsTheLineInTheVoiceOfHerBodyAndPersona) {
    const SubtitleCase& c = GetParam();
    FaceWorld f(c.distance);
    f.face->voices = {line("Found you, senpai")};
    c.arrange(f);
    // No frame is stepped between this call and the checks, so text, colour, font and clip must
    // all be set by the call itself.
    f.face->PlayVoiceNumber(0);
    EXPECT_EQ(f.said(), c.expectedText);
    EXPECT_EQ(f.subtitle->color, c.expectedColour);
    EXPECT_EQ(f.subtitle->fontName(), c.expectedFont);
    EXPECT_EQ(f.clipName(), "Found you, senpai") << "the clip plays whatever the subtitle does";
}

// An untouched subtitle reads "old" in white with no font, which is how the case at 31 shows that
// nothing was written. Before her set-up the text is empty instead, so there it was overwritten.
// The limit of 30 is itself still in range.
const SubtitleCase kSubtitleCases[] = {
    {"HostileLineStaysAsWritten", 10.0f, [](FaceWorld&) {}, "Found you, senpai", Color::red(), "Blood"},
    {"SweetLineIsUpperCase", 10.0f, [](FaceWorld& f) { f.sweet(); }, "FOUND YOU, SENPAI", Color::magenta(), "Sweet"},
    {"ActingSweetCountsAsSweet", 10.0f, [](FaceWorld& f) { f.mood->isActing = true; }, "FOUND YOU, SENPAI",
     Color::magenta(), "Sweet"},
    {"NightmareBodyIsNeverUpperCaseEvenWhenSweet", 10.0f,
     [](FaceWorld& f) {
         // Sweet and nightmare are both set to show which one wins: the body decides before the
         // persona, so the text keeps its case and the colour is black, not magenta.
         f.sweet();
         f.her->controller.nightmare = true;
     },
     "Found you, senpai", Color::black(), "Blood"},
    {"BeforeHerSetUpTheSubtitleIsEmpty", 10.0f, [](FaceWorld& f) { f.her->controller.isLoaded = false; }, "",
     Color::white(), ""},
    {"ExactlyThirtyAwayStillShows", 30.0f, [](FaceWorld&) {}, "Found you, senpai", Color::red(), "Blood"},
    {"ThirtyOneAwayLeavesTheOldSubtitle", 31.0f, [](FaceWorld&) {}, "old", Color::white(), ""},
};

INSTANTIATE_TEST_SUITE_P(DarozurFacialControlTest, SubtitleTest, ::testing::ValuesIn(kSubtitleCases),
                         [](const auto& info) { return info.param.name; });

TEST(DarozurFacialControlTest, FarLineIsNotClearedOnceSilentButANearOneIs) {
    FaceWorld far(31.0f);
    far.face->voices = {line("hostile", 0.1f)};
    far.face->PlayVoiceNumber(0);
    // The distance silences only the subtitle; the clip itself still plays.
    EXPECT_TRUE(far.face->IsPlaying());
    far.untilSilent();
    // Clearing follows in a frame after the silence. Without these extra frames "old" could simply
    // mean that the clearing had not run yet.
    far.w.tw.step(2);
    EXPECT_EQ(far.said(), "old") << "beyond 30 the clearing does not reach the subtitle";

    FaceWorld near(5.0f);
    near.face->voices = {line("hostile", 0.1f)};
    near.face->PlayVoiceNumber(0);
    near.w.tw.step();
    EXPECT_EQ(near.said(), "hostile");
    near.untilSilent();
    near.w.tw.step(2);
    EXPECT_EQ(near.said(), "");
}

// Two lines are played on each face, so a count of one shows that the warning is not repeated for
// each line. The second world is a fresh one, with its own log and with the lip-sync player in
// place.
TEST(DarozurFacialControlTest, AFaceWithoutLipSyncOrSubtitleSaysSoOnceAndPlaysTheRest) {
    FaceWorld f;
    f.face->voices = lines("line", 2);
    f.face->lipSync = nullptr;
    f.face->PlayVoiceNumber(0);
    f.face->PlayVoiceNumber(1);
    EXPECT_EQ(f.said(), "line 1") << "the subtitle still shows without a lip-sync player";
    EXPECT_EQ(linesSaying(f, "no lip-sync player"), 1);

    FaceWorld g;
    g.face->voices = lines("line", 2);
    g.face->subTitle = nullptr;
    g.face->PlayVoiceNumber(0);
    g.face->PlayVoiceNumber(1);
    EXPECT_EQ(g.clipName(), "line 1") << "the clip still plays without a subtitle";
    EXPECT_EQ(linesSaying(g, "no subtitle text"), 1);
}

TEST(DarozurFacialControlTest, IndicesOutsideAListPlayNothing) {
    FaceWorld f;
    f.face->voices = lines("voice", 3);
    // Three lines have the indices 0 to 2, so 3 is the first index past the end and -1 the last
    // one before the start.
    f.face->PlayVoiceNumber(3);
    f.face->PlayVoiceNumber(-1);
    f.face->PlayRandomDarozurVoice();  // an empty list
    EXPECT_EQ(f.said(), "old");
    EXPECT_FALSE(f.face->IsPlaying());
}

// -- pitch --

struct PitchCase {
    std::string name;
    std::function<void(FaceWorld&)> arrange;
    // The call that makes her speak; it differs between cases because some lines take the
    // persona's pitch and others do not.
    std::function<void(DarozurFacialControl&)> say;
    float pitch;
};

void PrintTo(const PitchCase& c, std::ostream* os) { *os << c.name; }

struct PitchTest : ::testing::TestWithParam<PitchCase> {};

TEST_P(PitchTest, HerVoiceIsPitchedByBodyAndPersona) {
    const PitchCase& c = GetParam();
    FaceWorld f;
    f.face->voices = {line("voice")};
    // Only the clip-only case plays from this list; the other cases use `voices`.
    f.face->surprise = {line("gasp")};
    c.arrange(f);
    c.say(*f.face);
    EXPECT_FLOAT_EQ(f.source->pitch(), c.pitch);
}

// Builds the arrange step for a nightmare body. `fear` is captured by value because the returned
// function outlives this call. It writes to the game manager's instance, so it may run only once a
// FaceWorld exists.
auto nightmareAt(float fear) {
    return [fear](FaceWorld& f) {
        f.her->controller.nightmare = true;
        ZEMT_GameManager::instance->fearLevel = fear;
    };
}
void sayVoice(DarozurFacialControl& face) { face.PlayVoiceNumber(0); }

// A world left as it is built is hostile, so the last two cases differ only in the kind of line: a
// voice line drops to 0.92, while the surprise clip stays at 1. For a nightmare body the fear
// level decides: 0 gives 1, 60 gives 0.8.
const PitchCase kPitchCases[] = {
    {"NightmareAtFearSixtyIsLower", nightmareAt(60.0f), sayVoice, 0.8f},
    {"NightmareWithoutFearIsExactlyOne", nightmareAt(0.0f), sayVoice, 1.0f},
    {"SweetIsOne", [](FaceWorld& f) { f.sweet(); }, sayVoice, 1.0f},
    {"HostileIsLower", [](FaceWorld&) {}, sayVoice, 0.92f},
    {"ClipOnlyLinesIgnoreThePersona", [](FaceWorld&) {}, [](DarozurFacialControl& face) { face.PlayerSurprisedForce(); },
     1.0f},
};

INSTANTIATE_TEST_SUITE_P(DarozurFacialControlTest, PitchTest, ::testing::ValuesIn(kPitchCases),
                         [](const auto& info) { return info.param.name; });

// -- linked lines and timers --

TEST(DarozurFacialControlTest, LinkedLinesFollowOneAfterAnotherOnceSilent) {
    FaceWorld f(5.0f);
    f.face->voices = {line("first", 0.2f)};
    // linkedVoice is an index into `linkedVoices`, not into `voices`. The chain therefore runs
    // from voices[0] to linkedVoices[0] and from there to linkedVoices[1], which has no link set
    // and ends it.
    f.face->voices[0].linkedVoice = 0;
    f.face->linkedVoices = {line("second", 0.2f), line("third", 0.2f)};
    f.face->linkedVoices[0].linkedVoice = 1;
    f.face->PlayVoiceNumber(0);
    // The three lines last 0.6 s together; 60 frames leave room for the hand-over between them and
    // for the clearing checked below.
    EXPECT_EQ(subtitlesOver(f, 60), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(f.said(), "") << "cleared once she is silent";
}

// With steps of 0.02 s, a delay of 0.03 still has 0.01 left after the first step and is used up in
// the second. The kill-you delay of 0.05 needs all three. The comparison with 0 is exact, so a
// small negative rest would fail.
TEST(DarozurFacialControlTest, TimersCountDownInPhysicsStepsToExactlyZero) {
    FaceWorld f;
    f.face->SetDelayTimeBetweenVoice(0.03f);
    f.face->SetDelayTimeBetweenKillYou(0.05f);
    f.face->timeBeforeNextLaugh = 0.01f;
    f.w.tw.step();
    EXPECT_FALSE(f.face->CheckIfCanSayVoice());
    f.w.tw.step(2);
    EXPECT_EQ(f.face->delayBetweenNextVoice, 0.0f);
    EXPECT_EQ(f.face->timeBeforeNextLaugh, 0.0f);
    EXPECT_TRUE(f.face->CheckIfCanSayVoice());
    EXPECT_TRUE(f.face->CheckIfCanSayKillYou());
}

TEST(DarozurFacialControlTest, DelayedRoundCallsPlayAfterTheirDelays) {
    FaceWorld f;
    f.face->rpsgame = lines("rps", 6);
    f.face->DelayRPSVOICEDRAW();
    // The two waits bracket the delay: nothing yet at 1.9 s, the clip there by 2.1 s.
    f.w.tw.stepSeconds(1.9f);
    EXPECT_EQ(f.clipName(), "");
    f.w.tw.stepSeconds(0.2f);
    EXPECT_EQ(f.clipName(), "rps 3");

    f.face->DelayRPSVOICE();
    f.w.tw.stepSeconds(0.6f);
    // The line is drawn at random from the first three. "rps 3" from the call before is not among
    // the accepted names, so a clip left over cannot pass.
    EXPECT_TRUE(f.clipName() == "rps 0" || f.clipName() == "rps 1" || f.clipName() == "rps 2") << f.clipName();
}

// -- laughs --

TEST(DarozurFacialControlTest, FullLaughWithinEightSecondsDoesNothingNotEvenTheAlert) {
    FaceWorld f;
    mind_test::NPCBody npc = f.w.npc("Zazive", NPCCharacter::Zazive, {2.0f, 0.0f, 0.0f});
    npc.controller.isFearLess = true;
    // The alert is seen through her current target: a laugh that is heard writes her position into
    // its lastPositionToLook.
    f.her->controller.currentTarget = &npc.tag;
    f.face->voices = {line("talking", 5.0f)};
    f.face->fullLaugh = line("laugh");

    f.face->PlayVoiceNumber(0);
    // The clip is held back by the line still playing, yet the call sends the alert and starts the
    // 8 s timer.
    f.face->PlayFullLaugh(false);
    EXPECT_EQ(f.clipName(), "talking") << "a playing line keeps her silent";
    EXPECT_EQ(npc.controller.lastPositionToLook, f.her->root.transform().position()) << "but the others hear her";
    EXPECT_FLOAT_EQ(f.face->timeBeforeNextLaugh, 8.0f);

    // A position the alert would not write, so finding it unchanged later shows that no alert was
    // sent.
    npc.controller.lastPositionToLook = {9.0f, 9.0f, 9.0f};
    f.lips->stop();
    // 7.5 of the 8 seconds pass and the talking has been stopped, so the half second left on the
    // timer is the only thing holding her.
    f.w.tw.stepSeconds(7.5f);
    f.face->PlayFullLaugh(false);
    EXPECT_NE(f.clipName(), "laugh");
    EXPECT_EQ(npc.controller.lastPositionToLook, engine::Vector3(9.0f, 9.0f, 9.0f));

    f.face->PlayFullLaugh(true);
    EXPECT_EQ(f.clipName(), "laugh") << "a forced laugh ignores the timer";
}

TEST(DarozurFacialControlTest, ARandomLaughWaitsThreeSecondsAndASurpriseFive) {
    FaceWorld f;
    mind_test::NPCBody npc = f.w.npc("Zazive", NPCCharacter::Zazive, {2.0f, 0.0f, 0.0f});
    npc.controller.isFearLess = true;
    f.her->controller.currentTarget = &npc.tag;
    f.face->laughs = {line("giggle", 0.5f)};
    f.face->surprise = {line("gasp", 0.5f)};

    f.face->PlayRandomLaugh();
    EXPECT_EQ(f.clipName(), "giggle");
    EXPECT_FLOAT_EQ(f.source->pitch(), 1.0f);
    EXPECT_FLOAT_EQ(f.face->timeBeforeNextLaugh, 3.0f);
    EXPECT_EQ(npc.controller.lastPositionToLook, f.her->root.transform().position());
    // Takes the laugh timer from 3 to 2 and lets the giggle of 0.5 s run out before the surprise
    // is asked for.
    f.w.tw.stepSeconds(1.0f);
    f.face->PlayRandomSurprise();
    EXPECT_EQ(f.clipName(), "gasp");
    EXPECT_FLOAT_EQ(f.face->timeBeforeNextSurprise, 5.0f);

    f.lips->stop();
    // The old clip is taken away so that its name cannot be mistaken for a newly played one.
    f.lips->clip = nullptr;
    // Now 1 s is left for the laugh and 4 s for the surprise, so both calls below must do nothing.
    f.w.tw.stepSeconds(1.0f);
    f.face->PlayRandomLaugh();
    f.face->PlayRandomSurprise();
    EXPECT_EQ(f.clipName(), "") << "both still wait";
    // Carries the laugh past its 3 s, 3.1 s after it was started.
    f.w.tw.stepSeconds(1.1f);
    f.face->PlayRandomLaugh();
    EXPECT_EQ(f.clipName(), "giggle");
}

// -- anger --

struct AngryCase {
    std::string name;
    int level;
    bool forced;
    bool notGiveKey;
    std::string line;
};

void PrintTo(const AngryCase& c, std::ostream* os) { *os << c.name; }

struct AngryVoiceTest : ::testing::TestWithParam<AngryCase> {};

TEST_P(AngryVoiceTest, TheLevelChoosesTheLineThenSheIsProvoked) {
    const AngryCase& c = GetParam();
    FaceWorld f;
    f.face->angryVoice = lines("angry", 5);
    // The level is an argument and is not read from her mood, whose own anger starts at 0 in each
    // case and rises to 1 whatever level is passed.
    f.face->PlayAngryVoice(c.level, c.forced, c.notGiveKey);
    EXPECT_EQ(f.said(), c.line);
    EXPECT_EQ(f.mood->angerLevel, 1) << "one provocation";
}

const AngryCase kAngryCases[] = {
    {"LevelThreeWithoutKey", 3, false, true, "angry 2"},
    {"LevelTwoWithoutKey", 2, false, true, "angry 3"},
    {"LevelTwoGivingTheKey", 2, false, false, "angry 0"},
    {"LevelZeroWithoutKey", 0, false, true, "angry 0"},
    {"LevelFourAndAbove", 7, false, false, "angry 4"},
};

INSTANTIATE_TEST_SUITE_P(DarozurFacialControlTest, AngryVoiceTest, ::testing::ValuesIn(kAngryCases),
                         [](const auto& info) { return info.param.name; });

// A refused call must leave the mood alone as well: the anger stays at 0 until the forced call
// both cuts in and provokes her.
TEST(DarozurFacialControlTest, AngryVoiceWhileSpeakingDoesNothingUnlessForced) {
    FaceWorld f;
    f.face->voices = {line("talking", 5.0f)};
    f.face->angryVoice = lines("angry", 5);
    f.face->PlayVoiceNumber(0);
    f.face->PlayAngryVoice(4, false, false);
    EXPECT_EQ(f.said(), "talking");
    EXPECT_EQ(f.mood->angerLevel, 0);
    f.face->PlayAngryVoice(4, true, false);
    EXPECT_EQ(f.said(), "angry 4");
    EXPECT_EQ(f.mood->angerLevel, 1);
}

// -- sightings and hide-and-seek --

TEST(DarozurFacialControlTest, FirstSightingSaysItsLineOnceThenTheTimerHoldsHer) {
    FaceWorld f;
    // The first-sighting line is voices[55], so the list needs at least 56 entries; a shorter one
    // would put that index out of range.
    f.face->voices = lines("voice", 56);
    f.face->foundYou = lines("found", 3);
    f.her->controller.chaseSpeed = 5.0f;
    f.face->FoundYou(false);
    EXPECT_EQ(f.said(), "voice 55");
    EXPECT_TRUE(f.her->controller.hasBeenToOffice);
    EXPECT_FALSE(f.her->controller.isFirstTimeSaw);
    EXPECT_FALSE(f.her->controller.firstTimeSayingFound);
    EXPECT_FLOAT_EQ(f.face->foundYouTimer, 10.0f);
    EXPECT_TRUE(f.her->controller.playerKnows) << "he faces her";

    // She is silent again, so only the found-you timer can hold back the next call.
    f.lips->stop();
    f.face->FoundYou(false);
    EXPECT_EQ(f.said(), "voice 55") << "within the found-you timer";
    // After this call the timer no longer holds her. The first sighting is spent, so the next line
    // comes from `foundYou`.
    f.face->SetFoundYouTimer();
    f.face->FoundYou(false);
    // rfind with position 0 tests for a prefix; which of the three lines is drawn is left to
    // chance.
    EXPECT_EQ(f.said().rfind("found ", 0), 0u) << f.said();
}

TEST(DarozurFacialControlTest, FirstSightingNeedsAChaseSpeedBelowSix) {
    FaceWorld f;
    f.face->voices = lines("voice", 56);
    f.face->foundYou = lines("found", 1);
    // Exactly 6 is already too fast, so she takes the ordinary list. With its single entry the
    // random pick is certain.
    f.her->controller.chaseSpeed = 6.0f;
    f.face->FoundYou(false);
    EXPECT_EQ(f.said(), "found 0");
    EXPECT_FALSE(f.her->controller.hasBeenToOffice);
}

TEST(DarozurFacialControlTest, SweetDontHideNeverRepeatsEitherOfTheLastTwo) {
    // The indices out of the ten lines that she may use while sweet.
    const std::set<int> sweetLines = {0, 3, 7, 8, 9};
    // One seed might avoid a repeat by luck, so twelve are tried. Each is set before its world is
    // built, which makes a failing seed repeatable.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        engine::Random::initState(seed);
        FaceWorld f;
        f.sweet();
        f.face->dontHide = lines("hide", 10);
        f.face->DontHide();
        EXPECT_EQ(f.said(), "old") << "nothing before she has been to the office";

        f.her->controller.hasBeenToOffice = true;
        std::vector<int> said;
        for (int i = 0; i < 3; ++i) {
            f.face->DontHide();
            // The newest choice is at the back of lastVoiceIndex; the subtitle check below ties
            // that index to the line really shown, in upper case because she is sweet.
            said.push_back(f.face->lastVoiceIndex.back());
            EXPECT_EQ(f.said(), "HIDE " + std::to_string(said.back()));
        }
        for (std::size_t i = 0; i < said.size(); ++i) {
            EXPECT_TRUE(sweetLines.count(said[i])) << said[i];
            // Looks back at most two choices. The test on i keeps the unsigned subtraction from
            // wrapping below zero.
            for (std::size_t j = i >= 2 ? i - 2 : 0; j < i; ++j) EXPECT_NE(said[i], said[j]) << "seed " << seed;
        }
        // Of three choices the first has been dropped, leaving the last two with the older one in
        // front.
        EXPECT_EQ(f.face->lastVoiceIndex, (std::vector<int>{said[1], said[2]}));
    }
}

// -- the told code --

TEST(DarozurFacialControlTest, TellCodeLinesShowTheDigitsSoFarAndCountClips) {
    FaceWorld f;
    // The count starts at one, so digit n has its clip at index n - 1: 3 uses "count 2". A 0 has
    // no clip of its own and takes the tenth.
    f.face->countToTen = lines("count", 10);
    f.face->tellNumber = lines("code", 5);
    f.face->SetupTellCode({3, 0, 7, 1});
    // Digits not told yet show as X, and each place ends in a space, the last one too. The fifth
    // line is past the four digits and shows the whole code.
    const char* expected[] = {"3 X X X ", "3 0 X X ", "3 0 7 X ", "3 0 7 1 ", "3 0 7 1 "};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.face->tellNumber[static_cast<std::size_t>(i)].voiceline, expected[i]) << i;
    EXPECT_EQ(f.face->tellNumber[0].clip->name(), "count 2");
    EXPECT_EQ(f.face->tellNumber[1].clip->name(), "count 9") << "a zero is told as ten";
    EXPECT_EQ(f.face->tellNumber[2].clip->name(), "count 6");
    EXPECT_EQ(f.face->tellNumber[3].clip->name(), "count 0");
    EXPECT_EQ(f.face->tellNumber[4].clip->name(), "code 4") << "a line past the code keeps its clip";
}

}  // namespace
