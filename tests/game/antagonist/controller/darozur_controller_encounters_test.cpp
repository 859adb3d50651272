// Her sweet encounters: the order of her choices while giving space, the come-here test and its wait, the
// code telling's seeded draws with the act break, and her talk at the office table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "darozur_controller_hunt_fixture.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/audio/lip_sync.hpp"
#include "engine/audio/lip_sync_clip.hpp"
#include "engine/core/random.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/framework/game_data.hpp"
#include "game/player/footsteps.hpp"
#include "game/presentation/steam_achievement_manager.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/letters_puzzle_manager.hpp"

namespace {

using controller_test::HuntWorld;

/// Her at the origin facing +z with a voice: every line has a clip named for its index ("v61"), the code
/// lines "t0".."t3". Each step, the line she started is written down and cut, so that the next one may come.
struct EncounterWorld : HuntWorld {
    // Filled in by the constructor; they point to components that belong to the test world, so
    // nothing here deletes them.
    engine::AudioSource* source = nullptr;
    engine::LipSync* lips = nullptr;
    DarozurFacialControl* face = nullptr;
    DoorAndKeyManager* keys = nullptr;
    SteamAchievementManager* achievements = nullptr;
    // Her lines in the order spoken, without the leading "v", so "v61" is stored as "61". Code
    // lines are stored in brackets.
    std::vector<std::string> said;

    EncounterWorld() {
        const Voice voice = giveHerAVoice();
        source = voice.source;
        lips = voice.lips;
        face = voice.face;
        // Covers indices 0 to 79, which takes in the highest line the tests expect, 73.
        for (int i = 0; i < 80; ++i)
            face->voices.push_back(line("v" + std::to_string(i)));
        for (int i = 0; i < 4; ++i) face->tellNumber.push_back(line("t" + std::to_string(i)));
        keys = &tw.create("DoorAndKeyManager").addComponent<DoorAndKeyManager>();
        // The shared instance is pointed at this world's manager, so each new world replaces the
        // one a former test left.
        DoorAndKeyManager::instance = keys;
        LettersPuzzleManager& puzzle = tw.create("Letters").addComponent<LettersPuzzleManager>();
        // The real code is 4 7 1 9; the telling tests tell it from a made-up one by its digits.
        puzzle.currentNumbers = {4, 7, 1, 9};
        keys->letterPuzzleManager = &puzzle;
        achievements = &tw.create("Achievements").addComponent<SteamAchievementManager>();
        SteamAchievementManager::instance = achievements;
        // At 100 the code offer is open to her; tests that need another choice set it to 0 after
        // construction.
        mood.canTellNumber = 100.0f;
        sweet();
    }

    // The name serves as both subtitle and clip name. For code lines the subtitle is replaced by
    // the digits while she tells them, but the clip name stays, and step() uses it to find the
    // line again.
    static LipSyncVoice line(const std::string& name) {
        LipSyncVoice v;
        v.voiceline = name;
        v.clip = std::make_shared<engine::LipSyncClip>(name, 1.0f);
        return v;
    }

    // Runs one physics step and then writes down at most one line, the one playing at its end.
    // Tests that check her words must go through step() or steps(), as physicsStep() alone records
    // nothing and lets the line run on.
    void step() {
        physicsStep();
        if (!lips->isPlaying()) return;
        // Taken by value, before the line is cut below.
        const std::string name = lips->clip->name();
        // A code line is written as its subtitle: the digits told so far.
        if (name[0] == 't') said.push_back("[" + face->tellNumber[static_cast<std::size_t>(name[1] - '0')].voiceline + "]");
        else said.push_back(name.substr(1));
        lips->stop();
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }

    // Joins the lines with single spaces, so 61, 62 and a code line give "61 62 [8 X X X ]"; with
    // nothing said the result is empty.
    std::string transcript() const {
        std::string out;
        for (const std::string& s : said) out += (out.empty() ? "" : " ") + s;
        return out;
    }

    TellingNumberPhase phase() const { return narei.mind.currentTellingCodePhase; }
};

// -- giving space --

struct GiveSpaceWorld : EncounterWorld {
    // Her back point lies 3 m behind her, as she stands at the origin facing +z.
    GiveSpaceWorld() {
        engine::GameObject& back = tw.create("BackPoint");
        back.transform().setPosition({0.0f, 0.0f, -3.0f});
        narei.controller.backPoint = &back.transform();
        activate(AIState::FoundYou);
    }

    /// She has reached her spot behind herself.
    void atTheSpot() {
        // GiveSpace has to come first, because it sets the destination the agent is then warped
        // to.
        narei.controller.GiveSpace();
        agent->warp(agent->destination());
    }
};

// Checks the order first, before any step: state, return state, mercy count and destination. One
// step later the distance rule already ends it, although she has not reached the spot, so that
// rule does not wait for her arrival.
TEST(DarozurControllerEncountersTest, GivingSpaceBacksOffToTheMeshPointNearHerBackPoint) {
    GiveSpaceWorld w;
    // Rules out the code offer, which would otherwise compete with the choice under test.
    w.mood.canTellNumber = 0.0f;
    w.playerAt(6.0f);
    w.narei.controller.GiveSpace();
    EXPECT_EQ(w.state(), AIState::GiveSpace);
    EXPECT_EQ(w.narei.mind.prevState, AIState::FoundYou);
    EXPECT_EQ(w.mood.numberOfTimeGivenMercy, 1);
    // The 0.3 m allow for the point being moved onto the walkable mesh.
    EXPECT_NEAR(w.agent->destination().z, -3.0f, 0.3f);
    EXPECT_FALSE(w.agent->isStopped()) << "she walks back to the spot";
    w.step();
    EXPECT_EQ(w.state(), AIState::FoundYou) << "more than 4 m off before she got there";
    EXPECT_FLOAT_EQ(w.agent->stoppingDistance(), 1.0f);
}

// One situation in which she may offer the code. timeBeforeSleep has meaning just while he is
// drugged: the Awake row has 0 there and still gets the offer.
struct OfferCase {
    std::string name;
    bool drugged;
    float timeBeforeSleep;
    bool inLocker;
    AIState expected;
};

class GiveSpaceOfferTest : public ::testing::TestWithParam<OfferCase> {};

// He stands 3 m off and she is not warped to her spot, so the offer has to come in the first step,
// while she is still backing away. A refused offer leaves her in GiveSpace.
TEST_P(GiveSpaceOfferTest, CodeIsOfferedWithinFourMetresUnlessHeIsAboutToSleep) {
    const OfferCase& c = GetParam();
    GiveSpaceWorld w;
    w.playerAt(3.0f);
    w.you.controller.isDrugged = c.drugged;
    w.you.controller.timeBeforeSleep = c.timeBeforeSleep;
    w.you.controller.isInLocker = c.inLocker;
    w.narei.controller.GiveSpace();
    w.step();
    EXPECT_EQ(w.state(), c.expected);
}

// The limit on sleep time lies between the rows: 6 s left still gets the code, 4.9 s does not. The
// locker row differs from Awake in inLocker alone, so the locker is what stops the offer there.
INSTANTIATE_TEST_SUITE_P(Offers, GiveSpaceOfferTest,
                         ::testing::Values(OfferCase{"Awake", false, 0.0f, false, AIState::TellPlayerCode},
                                           OfferCase{"DruggedWithTimeLeft", true, 6.0f, false, AIState::TellPlayerCode},
                                           OfferCase{"DruggedAboutToSleep", true, 4.9f, false, AIState::GiveSpace},
                                           OfferCase{"InALocker", false, 0.0f, true, AIState::GiveSpace}),
                         [](const auto& info) { return info.param.name; });

// One situation at her spot. keyInHand and attack stand for what she could do next, and distance
// is measured from the place she really reached.
struct SpotCase {
    std::string name;
    bool hostile;
    bool looking;
    float distance;
    bool keyInHand;
    AttackState attack;
    AIState expected;
    // Compared just when the expected state is Attacking; in the other rows the value has no
    // effect.
    bool stealMode;
};

class GiveSpaceSpotTest : public ::testing::TestWithParam<SpotCase> {};

// With the code, the key request and the gift all ruled out, a single step shows which of the
// remaining choices she takes.
TEST_P(GiveSpaceSpotTest, AtHerSpotSheChoosesByDistanceLookAndPersona) {
    const SpotCase& c = GetParam();
    GiveSpaceWorld w;
    w.mood.canTellNumber = 0.0f;
    w.atTheSpot();
    // Read after the warp, since the spot may differ a little from the back point, and the
    // distance in the row has to be exact.
    const engine::Vector3 at = w.narei.root.transform().position();
    w.you.root.transform().setPosition(at + engine::Vector3{0.0f, 0.0f, c.distance});
    // He stands in front of her on the +z side, so a turn of 180 degrees makes him face her, and 0
    // shows her his back.
    w.you.root.transform().setRotation(engine::Quaternion::euler(0.0f, c.looking ? 180.0f : 0.0f, 0.0f));
    w.narei.root.transform().setRotation(engine::Quaternion::identity());
    if (c.hostile) w.mood.nareiState = NareiState::Yangire;
    w.you.controller.hasKeyInHand = c.keyInHand;
    w.narei.controller.currentAttackState = c.attack;
    w.mood.giveMeKeyTimer = 1.0f;  // no key request
    w.you.health.Health = 100.0f;   // no gift
    w.step();
    EXPECT_EQ(w.state(), c.expected);
    if (c.expected == AIState::Attacking) {
        EXPECT_EQ(w.mood.activateStealMode, c.stealMode);
    }
}

// The first and the last row differ in his look alone: at 3 m turned away he is scared, looked at
// she stays. At 4.5 m he is past the 4 m limit and she goes back to FoundYou. Stealing needs him
// close with the key in hand, here at 1 m.
INSTANTIATE_TEST_SUITE_P(
    AtTheSpot, GiveSpaceSpotTest,
    ::testing::Values(SpotCase{"TurnedAwaySheScares", false, false, 3.0f, false, AttackState::Slice, AIState::ScarePlayer, false},
                      SpotCase{"LookedAtFromAfarBackToFoundYou", false, true, 4.5f, false, AttackState::Slice, AIState::FoundYou, false},
                      SpotCase{"HostileCloseWithKeyStealsIt", true, true, 1.0f, true, AttackState::Slice, AIState::Attacking, true},
                      SpotCase{"SurpriseWithNothingLeftTurnsHostile", true, true, 3.0f, false, AttackState::Surprise,
                               AIState::Attacking, false},
                      SpotCase{"SweetLookedAtWithoutSurpriseStays", false, true, 3.0f, false, AttackState::Slice,
                               AIState::GiveSpace, false}),
    [](const auto& info) { return info.param.name; });

// -- come here --

/// A classroom whose first door stands at (0, 0, 2), its waiting point inside at (0, 0, -2).
struct ComeHereWorld : EncounterWorld {
    // Created by the member initialiser, so the room exists before the constructor body adds its
    // door and waiting point.
    AIRoom& room = tw.create("A1").addComponent<AIRoom>();

    ComeHereWorld() {
        AIInteractibleObject& door = tw.create("A1Door").addComponent<AIInteractibleObject>();
        door.transform().setPosition({0.0f, 0.0f, 2.0f});
        room.door.push_back(&door);
        room.pointsForWaitingPlayer.push_back(&point("A1Wait", room.gameObject(), {0.0f, 0.0f, -2.0f}));
        // With the key in his hand the room fits as it stands; the table then takes away one
        // condition at a time.
        you.controller.hasKeyInHand = true;
        activate(AIState::FoundYou);
    }
};

// One placing of both along the z axis, with the other conditions beside it. herZ and hisZ are
// positions, not distances; the door stands at z = 2.
struct ComeHereCase {
    std::string name;
    float herZ;
    float hisZ;
    bool sweetPersona;
    bool key;
    float cooldown;
    RoomType roomType;
    bool expected;
};

class ComeHereCheckTest : public ::testing::TestWithParam<ComeHereCase> {};

// In the row Fits she is at 0 and he at 8, which is 2 m and 6 m from the door. His limits are
// exclusive: exactly 4 and exactly 8 both fail. Being nearer than he is does not suffice, as 4 m
// for her against his 7 m fails, while 3.5 m against 5 m passes.
TEST_P(ComeHereCheckTest, SheBeckonsWhenNearerTheDoorThanHimWhoIsFourToEightMetresFromIt) {
    const ComeHereCase& c = GetParam();
    ComeHereWorld w;
    w.narei.root.transform().setPosition({0.0f, 0.0f, c.herZ});
    w.you.root.transform().setPosition({0.0f, 0.0f, c.hisZ});
    // Acting means that she plays sweet over a hostile persona, so both fields are set; the check
    // must see through the act.
    if (!c.sweetPersona) {
        w.mood.isActing = true;
        w.mood.nareiState = NareiState::Yangire;
    }
    w.you.controller.hasKeyInHand = c.key;
    w.mood.comeHereCoolDown = c.cooldown;
    w.room.roomType = c.roomType;
    EXPECT_EQ(w.narei.controller.CheckIfCanGoToComeHerePosition(&w.room), c.expected);
}

// Distances from the door at z = 2: hers |herZ - 2|, his |hisZ - 2|.
INSTANTIATE_TEST_SUITE_P(
    Table, ComeHereCheckTest,
    ::testing::Values(ComeHereCase{"Fits", 0.0f, 8.0f, true, true, 0.0f, RoomType::ClassRoom, true},
                      ComeHereCase{"HeIsExactlyFourOff", 0.0f, 6.0f, true, true, 0.0f, RoomType::ClassRoom, false},
                      ComeHereCase{"HeIsExactlyEightOff", 0.0f, 10.0f, true, true, 0.0f, RoomType::ClassRoom, false},
                      ComeHereCase{"SheIsFourOff", -2.0f, 9.0f, true, true, 0.0f, RoomType::ClassRoom, false},
                      ComeHereCase{"HeIsNearerTheDoor", -1.5f, 7.0f, true, true, 0.0f, RoomType::ClassRoom, true},
                      ComeHereCase{"ActingIsNotTrulySweet", 0.0f, 8.0f, false, true, 0.0f, RoomType::ClassRoom, false},
                      ComeHereCase{"NoKeyInHisHand", 0.0f, 8.0f, true, false, 0.0f, RoomType::ClassRoom, false},
                      ComeHereCase{"CoolingDown", 0.0f, 8.0f, true, true, 0.5f, RoomType::ClassRoom, false},
                      ComeHereCase{"NotAClassroom", 0.0f, 8.0f, true, true, 0.0f, RoomType::StaffRoom, false}),
    [](const auto& info) { return info.param.name; });

// The timer is set when she has arrived, not when she is sent, so the warp has to come before the
// first step. Her cooldown, in contrast, starts with the order itself.
TEST(DarozurControllerEncountersTest, ComeHereWaitsTenSecondsThenAttacksWithoutStealing) {
    ComeHereWorld w;
    w.playerAt(8.0f);
    w.narei.controller.GoToComeHerePosition(&w.room);
    EXPECT_EQ(w.state(), AIState::ComeHere);
    EXPECT_FLOAT_EQ(w.mood.comeHereCoolDown, 60.0f);
    w.agent->warp(w.agent->destination());
    // 10 m from the waiting point at z = -2, beyond both the 4 m of her call and the 2.5 m of her
    // pounce, so that nothing but the timer can end the wait.
    w.you.root.transform().setPosition({0.0f, 0.0f, 8.0f});
    w.step();
    EXPECT_FLOAT_EQ(w.narei.controller.waitToPointTimer, 10.0f);
    EXPECT_EQ(w.transcript(), "10");
    // 499 steps of 0.02 s take 9.98 s off the ten, which leaves her still waiting; the step after
    // it brings the timer to zero.
    w.steps(499);
    EXPECT_EQ(w.state(), AIState::ComeHere);
    w.step();
    EXPECT_EQ(w.state(), AIState::Attacking) << "the player did not come";
    EXPECT_FALSE(w.mood.activateStealMode);
    EXPECT_EQ(w.narei.controller.attackTarget.get(), &w.you.root);
}

// The same wait with him near: at 3.5 m he is within her call but out of the pounce, at 2.4 m
// within both. Unlike the attack after the timeout, the pounce goes for the key.
TEST(DarozurControllerEncountersTest, ComeHereCallsWithinFourAndPouncesWithinTwoAndAHalf) {
    ComeHereWorld w;
    w.narei.controller.GoToComeHerePosition(&w.room);
    w.agent->warp(w.agent->destination());
    // Both distances are measured from the point she stands on after the warp, so they do not
    // depend on where the mesh put her.
    const engine::Vector3 at = w.narei.root.transform().position();
    w.you.root.transform().setPosition(at + engine::Vector3{0.0f, 0.0f, 3.5f});
    w.step();
    w.steps(49);  // still 9 s or more left: no call yet
    EXPECT_EQ(w.transcript(), "10");
    // Now 51 steps have run since the timer was set, leaving 10 - 1.02 = 8.98 s, just below the 9
    // s from which she may call.
    w.steps(2);
    EXPECT_EQ(w.transcript(), "10 11");
    EXPECT_EQ(w.state(), AIState::ComeHere);
    w.you.root.transform().setPosition(at + engine::Vector3{0.0f, 0.0f, 2.4f});
    w.step();
    EXPECT_EQ(w.state(), AIState::Attacking);
    EXPECT_TRUE(w.mood.activateStealMode);
}

// -- code telling --

struct TellWorld : EncounterWorld {
    // Seeded after the base world is built and before she is activated, so the draws of a telling
    // depend on the seed and on what runs from here on. An added draw anywhere in between would
    // change the expected transcripts.
    explicit TellWorld(std::uint32_t seed) {
        engine::Random::initState(seed);
        activate(AIState::FoundYou);
        // 2 m is near enough both to keep the telling going and to be within reach of the kill.
        playerAt(2.0f);
    }

    /// Runs the telling until she leaves it, at most `limit` steps.
    void tellAll(int limit = 2000) {
        narei.controller.TryTellingPlayerCode();
        // Stops as soon as she leaves the state, so the state can be checked right after it; the
        // limit of 2000 steps, 40 s, keeps a telling that never ends from hanging the test.
        for (int i = 0; i < limit && state() == AIState::TellPlayerCode; ++i) step();
    }
};

TEST(DarozurControllerEncountersTest, WithTheBookSheTellsTheRealCodeDigitByDigitThenRepeatsIt) {
    TellWorld w(1);
    w.narei.controller.haveBook = true;
    w.tellAll();
    const std::string told = w.transcript();
    // Opening, then the first digit at once; hesitations between digits vary with the draws.
    EXPECT_EQ(told.rfind("62 65 [4 X X X ]", 0), 0u) << told;
    EXPECT_NE(told.find("[4 7 X X ]"), std::string::npos) << told;
    EXPECT_NE(told.find("[4 7 1 X ]"), std::string::npos) << told;
    const std::string repeat = "[4 X X X ] [4 7 X X ] [4 7 1 X ] [4 7 1 9 ]";
    // Compares the tail alone, so hesitations before it do not matter. The transcript has to be at
    // least as long as the repeat for the start index to be valid.
    EXPECT_EQ(told.substr(told.size() - repeat.size()), repeat) << told;
    EXPECT_EQ(w.state(), AIState::FoundYou);
    // Telling the real code counts here too, so the count follows tellings and not lies.
    EXPECT_EQ(w.mood.numberOfTimesTrolled, 1);
    EXPECT_FALSE(w.narei.controller.tellingFakeCode);
}

/// Golden transcripts of seeded tellings: the draws decide between the real code, not knowing, a fake code
/// and hesitation; an acting antagonist may break off into the kill. Digits in brackets are her subtitles.
struct DrawCase {
    std::string name;
    std::uint32_t seed;
    bool acting;
    // The count before the telling starts; the test expects one more afterwards, whatever the end.
    int trolled;
    bool easy;
    // More than 3 m puts him out of reach of the kill, but 3.5 m is still near enough for the
    // telling to go on.
    float distance;
    std::string transcript;
    AIState end;
};

class CodeDrawTest : public ::testing::TestWithParam<DrawCase> {};

// Sets difficulty, persona, count and distance after the seeding and before the telling starts,
// then compares the whole transcript. Any change in the order or number of draws shows up here as
// different lines.
TEST_P(CodeDrawTest, SeededTellingSaysTheseLines) {
    const DrawCase& c = GetParam();
    TellWorld w(c.seed);
    GameData& data = w.tw.create("GameData").addComponent<GameData>();
    data.difficultyChosen = c.easy ? DifficultyChosen::Easy : DifficultyChosen::Normal;
    // Difficulty is provided through the shared instance, so it has to be in place before she
    // begins to tell.
    GameData::instance = &data;
    w.mood.isActing = c.acting;
    if (c.acting) w.mood.nareiState = NareiState::Yangire;
    w.mood.numberOfTimesTrolled = c.trolled;
    w.playerAt(c.distance);
    w.tellAll();
    EXPECT_EQ(w.transcript(), c.transcript);
    EXPECT_EQ(w.state(), c.end);
    EXPECT_EQ(w.mood.numberOfTimesTrolled, c.trolled + 1) << "every end counts one troll";
    EXPECT_FALSE(w.narei.controller.tellingFakeCode);
    // Expected in the one kind of row where she drops the act but cannot reach him; within 3 m she
    // kills instead and the flag stays off.
    EXPECT_EQ(w.mood.isPermYangire, c.acting && c.distance > 3.0f) << "the act broken out of reach";
}

// Rows with the same seed show what one condition changes. Seed 3 opens alike in all its rows up
// to "[8 X X X ] 65"; then a sweet antagonist goes on with 29, an acting one breaks off with 73.
// With seed 1 and nine trolls, Easy goes on to the real 4 7 1 9, while Normal ends with 63.
INSTANTIATE_TEST_SUITE_P(
    Seeds, CodeDrawTest,
    ::testing::Values(
        DrawCase{"NotKnowingAtOnce", 1, false, 0, false, 2.0f, "61 62 65 63", AIState::FoundYou},
        DrawCase{"FakeCodeToldWholeThenRepeated", 3, false, 0, false, 2.0f,
                 "61 62 65 [8 X X X ] 65 29 [8 2 X X ] 72 [8 2 1 X ] 72 [8 2 1 5 ] [8 X X X ] [8 2 X X ] [8 2 1 X ] [8 2 1 5 ]",
                 AIState::FoundYou},
        DrawCase{"FakeCodeGivenUpAtTheNextPause", 5, false, 0, false, 2.0f, "61 62 65 [8 X X X ] 65 63", AIState::FoundYou},
        DrawCase{"FakeCodeGivenUpAfterThreeDigits", 8, false, 0, false, 2.0f,
                 "61 62 65 [2 X X X ] 65 [2 8 X X ] 65 [2 8 3 X ] 65 29 30 63", AIState::FoundYou},
        DrawCase{"ActingBreaksAfterTheFirstDigit", 3, true, 0, false, 2.0f, "61 62 65 [8 X X X ] 65 73", AIState::KillFromFront},
        DrawCase{"ActingBreaksAfterThreeDigits", 8, true, 0, false, 2.0f, "61 62 65 [2 X X X ] 65 [2 8 X X ] 65 [2 8 3 X ] 65 73",
                 AIState::KillFromFront},
        DrawCase{"ActingBreaksOutOfReachAndThrowsTheBook", 3, true, 0, false, 3.5f, "61 62 65 [8 X X X ] 65 73",
                 AIState::FoundYou},
        DrawCase{"TrolledNineTimesOnEasyTellsTheRealCode", 1, false, 9, true, 2.0f,
                 "61 62 65 [4 X X X ] 65 29 [4 7 X X ] 72 72 [4 7 1 X ] 72 72 30 30 29 29 29 [4 7 1 9 ] [4 X X X ] [4 7 X X ] "
                 "[4 7 1 X ] [4 7 1 9 ]",
                 AIState::FoundYou},
        DrawCase{"TrolledNineTimesOnNormalDoesNot", 1, false, 9, false, 2.0f, "61 62 65 63", AIState::FoundYou}),
    [](const auto& info) { return info.param.name; });

// Stops inside the telling, at the moment she breaks off, which the transcripts cannot show.
// Dropping the act comes at once, the kill one step later, when step() has cut her line.
TEST(DarozurControllerEncountersTest, ActBreakStopsHerActAndKillsAPlayerWithinThreeMetres) {
    TellWorld w(3);
    w.mood.isActing = true;
    w.mood.nareiState = NareiState::Yangire;
    w.narei.controller.TryTellingPlayerCode();
    for (int i = 0; i < 2000 && w.phase() != TellingNumberPhase::KillPlayer; ++i) w.step();
    ASSERT_EQ(w.phase(), TellingNumberPhase::KillPlayer);
    // The index counts from zero and still names the digit told last.
    EXPECT_EQ(w.narei.controller.currentTellNumber, 0) << "she broke off after the first digit";
    EXPECT_FALSE(w.mood.isActing);
    EXPECT_EQ(w.said.back(), "73");
    EXPECT_EQ(w.state(), AIState::TellPlayerCode) << "the kill waits for the end of her line";
    w.step();
    EXPECT_EQ(w.state(), AIState::KillFromFront);
    EXPECT_EQ(w.narei.controller.currentKillType, KillType::StabbingToDeath);
    // Compares the whole list, so a second report or another achievement would fail as well.
    EXPECT_EQ(w.achievements->reportedAchievements, std::vector<int>{29});
}

// 5 m counts as away, 2 m does not. 60 steps and 39 steps away make 99, or 1.98 s, so she is still
// telling although he came back for three steps in between; had his return reset the time, two
// more steps could not end it.
TEST(DarozurControllerEncountersTest, TwoSecondsAwayInTotalEndTheTellingAndComingBackDoesNotReset) {
    TellWorld w(3);
    w.narei.controller.TryTellingPlayerCode();
    w.playerAt(5.0f);
    w.steps(60);
    w.playerAt(2.0f);
    w.steps(3);
    w.playerAt(5.0f);
    w.steps(39);
    EXPECT_EQ(w.state(), AIState::TellPlayerCode);
    // The 100th step away sums to a hair under 2 s in steps of 0.02.
    w.steps(2);
    EXPECT_EQ(w.state(), AIState::FoundYou);
    // The line for his leaving, different from 63, with which she gives up by herself.
    EXPECT_EQ(w.said.back(), "64");
    // Cleared on the way out, so the time does not carry over into the next scene.
    EXPECT_FLOAT_EQ(w.narei.controller.timeBeforeHarrassExpires, 0.0f);
    EXPECT_EQ(w.mood.numberOfTimesTrolled, 1);
}

TEST(DarozurControllerEncountersTest, AwayTimeLeftFromAnotherSceneDoesNotEndANewTelling) {
    TellWorld w(3);
    // Set before the telling starts: three steps away add 0.06 s and would pass the 2 s limit if
    // the start did not clear the old time.
    w.narei.controller.timeBeforeHarrassExpires = 1.99f;
    w.narei.controller.TryTellingPlayerCode();
    w.playerAt(5.0f);
    w.steps(3);
    EXPECT_EQ(w.state(), AIState::TellPlayerCode);
}

// -- table talk --

struct TableWorld : EncounterWorld {
    CustomTag& keypadTile = tw.create("KeypadTile").addComponent<CustomTag>();
    // Sits on the player's root and tells her which floor he stands on; the tests write its last
    // tile directly instead of making him walk.
    Footsteps& feet = you.root.addComponent<Footsteps>();

    TableWorld() {
        you.controller.footsteps = &feet;
        engine::GameObject& seat = tw.create("SittingPosition");
        seat.transform().setPosition({0.0f, 0.0f, 0.0f});
        keys->sittingPosition = &seat.transform();
        // This tag is how the tile is known as the keypad's floor; the object name plays no part
        // in the tests.
        keypadTile.Tag = "keycode";
        activate(AIState::FoundYou);
        // Set after activate and before she is sent to the table, so that she sits down with the
        // hostile persona.
        mood.nareiState = NareiState::Yangire;
        playerAt(3.0f);
        narei.controller.GoSitOnTheTable();
        // Skips the walk; the destination exists just after GoSitOnTheTable, so the order matters.
        agent->warp(agent->destination());
    }

    // Off the keypad means an empty reference, not another tile. Both arms are wrapped as Ref so
    // that the conditional has one type.
    void onKeypad(bool on) { feet.lastFloorTag = on ? engine::Ref<CustomTag>(&keypadTile) : engine::Ref<CustomTag>(); }
};

// The pause counts up, and 400 steps are 8 s, more than enough to pass 5 s. As long as he stands
// on the keypad and watches, it must be held between 4 and 5 instead of sending her off the table.
TEST(DarozurControllerEncountersTest, WatchedFromTheKeypadHerPauseStaysBetweenFourAndFive) {
    TableWorld w;
    ASSERT_EQ(w.state(), AIState::SitOnOfficeTable);
    w.onKeypad(true);
    w.steps(400);
    EXPECT_EQ(w.state(), AIState::SitOnOfficeTable);
    EXPECT_GT(w.narei.controller.delayBetweenNextInteract, 4.0f);
    EXPECT_LE(w.narei.controller.delayBetweenNextInteract, 5.0f);
    EXPECT_FALSE(w.narei.controller.canTalkAtExitYangire) << "she gestured once";
}

// Adds up her pause over two paces: 30 watched steps at double pace make 1.2 s. Unwatched, 185
// steps at normal pace bring it to 4.9 s and she still sits; ten more bring it to 5.1 s, past the
// 5 s at which she goes.
TEST(DarozurControllerEncountersTest, OffTheKeypadAndUnwatchedSheLeavesTheTableToScareHim) {
    TableWorld w;
    w.onKeypad(false);
    w.steps(30);  // watched: she gestures once, her pause runs at twice the pace
    ASSERT_FALSE(w.narei.controller.canTalkAtExitYangire);
    EXPECT_NEAR(w.narei.controller.delayBetweenNextInteract, 1.2f, 1e-4f);
    // The second argument turns his look away from her, which also brings the pause back to normal
    // pace.
    w.playerAt(3.0f, false);
    w.steps(185);
    EXPECT_EQ(w.state(), AIState::SitOnOfficeTable);
    w.steps(10);
    EXPECT_EQ(w.state(), AIState::ScarePlayer);
}

// Three refusals in a row without a step between them, so the count can be seen at 3 before she
// acts on it. The attack itself comes with the next step, not with the third call.
TEST(DarozurControllerEncountersTest, RefusedCodesRaiseHerChancesAndHerLines) {
    TableWorld w;
    DarozurController& her = w.narei.controller;
    her.PlaySittingOnTableDialogues();  // a hum; the first chance is counted
    her.PlaySittingOnTableDialogues();
    her.PlaySittingOnTableDialogues();
    EXPECT_EQ(w.mood.allowedToGiveChance, 3);
    w.step();
    EXPECT_EQ(w.state(), AIState::Attacking) << "three chances used with fewer than four keys";
    // step() stops the line but the clip stays set, so the last line can still be read here. The
    // null check turns silence into a failed comparison instead of a crash.
    const std::string told = w.lips->clip != nullptr ? w.lips->clip->name() : "";
    EXPECT_EQ(told, "v39");
}

// Starts from one chance already used and four keys unlocked, which takes away the way to an
// attack. The call must leave the count alone and just play a hum.
TEST(DarozurControllerEncountersTest, RefusedCodesPastThreeKeysOnlyMakeHerHum) {
    TableWorld w;
    w.mood.numberOfKeysUnlocked = 4;
    w.mood.allowedToGiveChance = 1;
    w.narei.controller.PlaySittingOnTableDialogues();
    EXPECT_EQ(w.mood.allowedToGiveChance, 1) << "a chance is counted only from none";
    const std::string told = w.lips->clip != nullptr ? w.lips->clip->name() : "";
    // Which of the two hums comes is left to a draw that is not seeded here, so both are accepted.
    EXPECT_TRUE(told == "v29" || told == "v30") << told;
}

}  // namespace
