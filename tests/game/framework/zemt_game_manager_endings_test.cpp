/*
 * Runs the game manager through its video endings, mode transfers and wake-ups in a simulated
 * world, then checks the panels, texts, preferences and achievements that result. The fixtures'
 * build() functions hold the lifecycle while objects are created and wired to the hub, release it
 * and step a few frames, so a test must call build() before touching any pointer. Clips are JSON
 * manifest entries with a length in seconds, and tests step the clock to a moment inside or past
 * that length. Loader, director and level instances are static, so they are cleared between tests.
 * The video table is checked separately, through a static function that needs no world.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/video_player.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/multi_npc_director.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/ending_sequence_controller.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/level_changer.hpp"
#include "game/presentation/asset_loader.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/presentation/steam_achievement_manager.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "tests/engine/video/video_test_support.hpp"
#include "tests/game/framework/config_test_support.hpp"
#include "tests/game/player/player_fixture.hpp"

namespace {

using engine::GameObject;

/// The hub with its video screen, player and complete screen; a "databundle" holding only
/// "nightmareintro.mp4" (2 s) and "goodending.mp4" (1 s).
struct HubEndingsTest : ::testing::Test {
    // Members are destroyed in reverse order, so the world goes first, then the streaming folder,
    // and this sandbox outlives both.
    config_test::Sandbox box;
    engine::testing::StreamingFolder folder;
    engine::testing::TestWorld tw{0.1f};
    GameData* data = nullptr;
    ZEMT_GameManager* hub = nullptr;
    engine::VideoPlayer* player = nullptr;
    GameObject* screen = nullptr;
    GameObject* complete = nullptr;
    GameObject* hud = nullptr;
    engine::Text* timer = nullptr;
    engine::Text* reward = nullptr;

    // With `withLoader` false the bundle still lies in the folder but the world has no
    // AssetLoader, which is how tests reach the path where no bundle clip can be had.
    void build(bool withLoader) {
        // Loaded bundles and the loader pointer are static and survive from test to test, so both
        // are reset before the new folder is filled.
        engine::DataBundle::unloadAllAssetBundles(true);
        AssetLoader::loader = nullptr;
        // The tests' waiting times depend on these lengths: "goodending.mp4" must be over within
        // 1.8 s, and "nightmareintro.mp4" must still be running after 0.3 s. Changing a length
        // means changing the steps as well.
        folder.addBundle("databundle", R"({"clips": [{"name": "nightmareintro.mp4", "length": 2}, {"name": "goodending.mp4", "length": 1}]})");
        // The hold lasts until the hub's fields are assigned, so its components do not start up
        // against half-wired references.
        tw.world().holdLifecycle();
        data = &tw.create("GameData").addComponent<GameData>();
        if (withLoader) tw.create("AssetLoader").addComponent<AssetLoader>();
        hub = &tw.create("GAMEMANAGER").addComponent<ZEMT_GameManager>();
        screen = &tw.create("VideoScreen");
        // The screen and the complete panel start hidden, so finding either one active later
        // proves that the hub switched it on.
        screen->setActive(false);
        complete = &tw.create("CompletePanel");
        complete->setActive(false);
        hud = &tw.create("MainGamePanel");
        timer = &tw.create("Timer").addComponent<engine::Text>();
        reward = &tw.create("Reward").addComponent<engine::Text>();
        reward->gameObject().setActive(false);
        GameObject& playerObject = tw.create("EndingPlayer");
        player = &playerObject.addComponent<engine::VideoPlayer>();
        // Without this the player could start by itself, and isPlaying() would no longer show that
        // the hub began the video.
        player->playOnAwake = false;
        playerObject.addComponent<engine::AudioSource>();
        hub->VideoPlayer = screen;
        hub->CompletePanel = complete;
        hub->MainGamePanel = hud;
        hub->completionTimerText = timer;
        hub->rewardText = reward;
        hub->endingPlayer = player;
        tw.world().releaseLifecycle();
        tw.step(2);
    }
    // Runs before the fixture's members are destroyed, so the static loader pointer is cleared
    // while its world still exists and cannot dangle into the next test.
    void TearDown() override {
        AssetLoader::loader = nullptr;
        engine::DataBundle::unloadAllAssetBundles(true);
    }
};

// `seconds` is the play time given to the hub, `shown` the exact timer text expected for it, and
// `reward` whether the reward line becomes active.
struct TimeCase {
    const char* name;
    DifficultyChosen difficulty;
    int seconds;
    const char* shown;
    bool reward;
};

// Adds WithParamInterface rather than deriving from TestWithParam, because HubEndingsTest already
// brings in ::testing::Test and a second copy of that base would be ambiguous.
struct HubCompleteTimeTest : HubEndingsTest, ::testing::WithParamInterface<TimeCase> {};

}  // namespace

// No step follows the call, so the complete screen has to appear synchronously. A change that
// defers this fallback by even one frame fails here.
TEST_F(HubEndingsTest, NoBundleAndNoFallbackClipGoStraightToTheCompleteScreen) {
    build(false);
    hub->PlayStreamingClipAssetBundle("badending.mp4", 0, false);
    EXPECT_TRUE(complete->activeSelf());
    EXPECT_FALSE(screen->activeSelf());
}

// Here a loader and a bundle exist but the manifest does not list the requested clip. One frame is
// enough for the hub to give up and show the complete screen, so a missing entry must not enter
// the wait for a video's end.
TEST_F(HubEndingsTest, ABundleWithoutTheClipDoesNotHang) {
    build(true);
    hub->PlayStreamingClipAssetBundle("badendingyangirex.mp4", 7, false);
    tw.step();
    EXPECT_TRUE(complete->activeSelf());
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(HubEndingsTest, EndingVideoPlaysToItsEndThenTheCompleteScreenShows) {
    build(true);
    hub->PlayStreamingClipAssetBundle("goodending.mp4", 2, false);
    // The first sample falls 0.3 s into a 1 s clip; the second comes at 1.8 s, which leaves 0.8 s
    // for preparing the clip and closing the screen.
    tw.stepSeconds(0.3f);
    ASSERT_TRUE(player->isPlaying());
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_FALSE(complete->activeSelf());
    tw.stepSeconds(1.5f);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(complete->activeSelf());
}

TEST_F(HubEndingsTest, SkipDuringTheNightmareIntroReturnsToPlay) {
    build(true);
    // The HUD and the interactive flag are switched off by hand first. Otherwise the checks after
    // the skip would hold even if SkipEnding() restored neither.
    hud->setActive(false);
    hub->uiInteractive = false;
    hub->PlayStreamingClipAssetBundleContinue("nightmareintro.mp4", 10);
    tw.stepSeconds(0.3f);
    ASSERT_TRUE(screen->activeSelf());
    // The clip lasts 2 s, so the skip arrives in mid-play. Nothing is stepped afterwards: hiding
    // the screen, stopping the player and handing control back must all happen inside this call.
    hub->SkipEnding();
    EXPECT_FALSE(complete->activeSelf()) << "the intro continues the game";
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(hub->uiInteractive);
    EXPECT_FALSE(player->isPlaying());
}

TEST_P(HubCompleteTimeTest, ShowsThePlayTimeAndTheRewardUnderFiveMinutesOnHard) {
    build(false);
    data->difficultyChosen = GetParam().difficulty;
    // Written after build() has stepped the world and with no step before the panel opens, so the
    // timer text is formatted from exactly this number.
    hub->seconds = GetParam().seconds;
    hub->ShowCompletePanel();
    EXPECT_EQ(timer->text, GetParam().shown);
    EXPECT_EQ(reward->gameObject().activeSelf(), GetParam().reward);
}

// The cases pin both sides of the limit: 299 s is 4 * 60 + 59 and earns the reward, while 300 s,
// exactly five minutes, does not. Ten seconds on Normal shows that speed alone is not enough. The
// last case, 10861 s, carries into hours, minutes and seconds together, and each field keeps two
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, HubCompleteTimeTest,
                         ::testing::Values(TimeCase{"HardJustUnder", DifficultyChosen::Hard, 299, "00h:04m:59s", true},
                                           TimeCase{"HardAtFive", DifficultyChosen::Hard, 300, "00h:05m:00s", false},
                                           TimeCase{"NormalFast", DifficultyChosen::Normal, 10, "00h:00m:10s", false},
                                           TimeCase{"Hours", DifficultyChosen::Hard, 3 * 3600 + 61, "03h:01m:01s", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// -- the endings, the mode transfers and the wake-ups -------------------------------------------------

namespace {

// The first four values after the name are the inputs of endingVideoFor(); the last three are the
// fields expected in its result.
struct TableCase {
    const char* name;
    ZEMT_GameManager::EndingKind kind;
    DifficultyChosen difficulty;
    bool extreme;
    bool sleep;
    const char* file;
    // Kept apart from `file` because the two can differ: the extreme sleep ending plays a "half"
    // clip but is recorded under the key of the full one. The flow tests read this key back from
    // the preferences.
    const char* key;
    int subtitles;
};

// Needs no world or build(), since endingVideoFor() is static and its result is compared as plain
// values.
struct EndingTableTest : ::testing::TestWithParam<TableCase> {};

using Kind = ZEMT_GameManager::EndingKind;
using D = DifficultyChosen;

}  // namespace

TEST_P(EndingTableTest, PicksTheVideoKeyAndSubtitles) {
    const TableCase& c = GetParam();
    const ZEMT_GameManager::EndingVideo video = ZEMT_GameManager::endingVideoFor(c.kind, c.difficulty, c.extreme, c.sleep);
    EXPECT_EQ(video.file, c.file);
    EXPECT_EQ(video.key, c.key);
    EXPECT_EQ(video.subtitles, c.subtitles);
}

// Several rows set a flag that must have no effect: `extreme` is true for GoodNormal and `sleep`
// is true for BadRovedov, yet neither changes the video. On Hard both flags count: an extreme bad
// ending uses subtitles 7, and with sleep added it switches to the half clip and subtitles 9. The
// Halloween row looks swapped but is intended by the table: a good ending there expects
// "badendinghalloween" with index 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndingTableTest,
    ::testing::Values(
        TableCase{"GoodRovedov", Kind::Good, D::Rovedov, false, false, "goodendingyandere.mp4", "goodendingyandere", 4},
        TableCase{"GoodHardExtreme", Kind::Good, D::Hard, true, false, "goodendingyangirex.mp4", "goodendingyangirex", 8},
        TableCase{"GoodHard", Kind::Good, D::Hard, false, false, "goodendingyangire.mp4", "goodendingyangire", 6},
        TableCase{"GoodHalloween", Kind::Good, D::Halloween, false, false, "badendinghalloween.mp4", "badendinghalloween", 11},
        TableCase{"GoodNormal", Kind::Good, D::Normal, true, false, "nareiending.mp4", "nareiending", 1},
        TableCase{"GoodNightmare", Kind::Good, D::Nightmare, false, false, "nareiending.mp4", "nareiending", 1},
        TableCase{"BestHardExtreme", Kind::Best, D::Hard, true, false, "goodending.mp4", "goodending", 2},
        TableCase{"BadRovedov", Kind::Bad, D::Rovedov, false, true, "badendingyandere.mp4", "badendingyandere", 3},
        TableCase{"BadHardExtremeSleep", Kind::Bad, D::Hard, true, true, "badendingyangirexhalf.mp4", "badendingyangirex", 9},
        TableCase{"BadHardExtreme", Kind::Bad, D::Hard, true, false, "badendingyangirex.mp4", "badendingyangirex", 7},
        TableCase{"BadHardSleep", Kind::Bad, D::Hard, false, true, "badendingyangire.mp4", "badendingyangire", 5},
        TableCase{"BadEasy", Kind::Bad, D::Easy, false, false, "badending.mp4", "badending", 0},
        TableCase{"NightmareIntro", Kind::NightmareIntro, D::Nightmare, false, false, "nightmareintro.mp4", "nightmareintro", 10}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

/// The player rig in a small physics world, the hub with its end screens, the antagonist, the
/// message table ("m0".."m39"), the achievement hook and the ending camera.
struct HubEndingsFlowTest : ::testing::Test {
    config_test::Sandbox box;
    engine::testing::StreamingFolder folder;
    player_test::PlayerWorld w;
    // An alias for the world inside the player rig. It is initialised from `w`, so it has to stay
    // declared after it.
    engine::testing::TestWorld& tw = w.tw;
    GameData* data = nullptr;
    ZEMT_GameManager* hub = nullptr;
    engine::VideoPlayer* player = nullptr;
    GameObject* screen = nullptr;
    GameObject* complete = nullptr;
    GameObject* hud = nullptr;
    GameObject* black = nullptr;
    GameObject* endingCam = nullptr;
    GameObject* eyes = nullptr;
    engine::Text* top = nullptr;
    engine::Text* bottom = nullptr;
    engine::Text* mode = nullptr;
    SteamAchievementManager* achievements = nullptr;
    MultiNPCDirector* director = nullptr;
    DarozurController* her = nullptr;
    DarozurAI* mind = nullptr;
    DarozurMoodController* mood = nullptr;

    // Creates a new object with this name on each call and returns its Text; the world keeps
    // ownership of the object.
    engine::Text& text(const char* name) { return tw.create(name).addComponent<engine::Text>(); }

    /// `withAntagonist` false leaves the player without her; `bundles` are folder name and manifest pairs.
    void build(DifficultyChosen difficulty, bool withAntagonist,
               std::vector<std::pair<std::string, std::string>> bundles = {}) {
        engine::DataBundle::unloadAllAssetBundles(true);
        AssetLoader::loader = nullptr;
        // Bundles have to be in the streaming folder before the AssetLoader is created further
        // down.
        for (const auto& [name, manifest] : bundles) folder.addBundle(name, manifest);
        w.wire();
        tw.world().holdLifecycle();
        data = &tw.create("GameData").addComponent<GameData>();
        data->difficultyChosen = difficulty;
        // With no bundles there is no loader either, so an ending called after a plain build()
        // skips the video and finishes at the complete screen within the call.
        if (!bundles.empty()) tw.create("AssetLoader").addComponent<AssetLoader>();
        GameObject& language = tw.create("Language");
        auto& table = language.addComponent<LanguageManagerGame>();
        // Each message spells its own index, so an expected "m23" states directly that slot 23 was
        // looked up.
        for (int i = 0; i < 40; ++i) table.messages.push_back("m" + std::to_string(i));
        // These two words are the stamina part of the Hard mode line: entry 0 is used with
        // unlimited stamina and entry 1 without, which gives "Normal m18" or "Hard m18".
        table.mainMenu = {"Normal", "Hard"};
        achievements = &tw.create("Achievements").addComponent<SteamAchievementManager>();
        director = &tw.create("Director").addComponent<MultiNPCDirector>();
        // The static pointers to the director and the ending sequence are assigned by hand, and
        // TearDown() has to clear them again.
        MultiNPCDirector::director = director;
        endingCam = &tw.create("EndingCam");
        endingCam->setActive(false);
        auto& ending = tw.create("EndingSequence").addComponent<EndingSequenceController>();
        ending.endingCam = endingCam;
        EndingSequenceController::instance = &ending;
        eyes = &tw.create("EyeBlink");
        w.rig.eyeBlinkAnim = &eyes->addComponent<engine::Animator>();

        hub = &tw.create("GAMEMANAGER").addComponent<ZEMT_GameManager>();
        screen = &tw.create("VideoScreen");
        screen->setActive(false);
        complete = &tw.create("CompletePanel");
        complete->setActive(false);
        hud = &tw.create("MainGamePanel");
        black = &tw.create("BlackPanel");
        black->setActive(false);
        top = &text("Top");
        bottom = &text("Bottom");
        mode = &text("Mode");
        GameObject& playerObject = tw.create("EndingPlayer");
        player = &playerObject.addComponent<engine::VideoPlayer>();
        player->playOnAwake = false;
        playerObject.addComponent<engine::AudioSource>();
        hub->VideoPlayer = screen;
        hub->CompletePanel = complete;
        hub->MainGamePanel = hud;
        hub->blackPanel = black;
        hub->topCompletionText = top;
        hub->bottomCompletionText = bottom;
        hub->modeType = mode;
        hub->endingPlayer = player;
        hub->Player = &w.player;
        hub->mouseLook = &w.mouseLook;
        // When this is skipped, `her`, `mind` and `mood` stay null, so tests that build without
        // the antagonist must not use them.
        if (withAntagonist) {
            GameObject& body = tw.create("Darozur");
            her = &body.addComponent<DarozurController>();
            mind = &body.addComponent<DarozurAI>();
            mood = &body.addComponent<DarozurMoodController>();
            her->aI = mind;
            her->mood = mood;
            w.pc.darozurController = her;
        }
        tw.world().releaseLifecycle();
        hub->playerController = &w.pc;
        tw.step(5);
    }

    // A key that was never written and a stored 0 both read as 0. A test that must tell them apart
    // asks hasKey() instead.
    int preference(const char* key) { return engine::Preferences::getInt(key, 0); }

    // These static pointers refer to components in this fixture's world, which is destroyed right
    // after. LevelChanger::instance is set only by the tests that need a destination but is
    // cleared here for all of them.
    void TearDown() override {
        AssetLoader::loader = nullptr;
        MultiNPCDirector::director = nullptr;
        EndingSequenceController::instance = nullptr;
        LevelChanger::instance = nullptr;
        engine::DataBundle::unloadAllAssetBundles(true);
    }
};

}  // namespace

TEST_F(HubEndingsFlowTest, NormalGoodEndingWithoutBundleReportsItsAchievementsAndStillRecordsTheKey) {
    build(DifficultyChosen::Normal, true);
    mood->mercyTokens = 0;
    hub->seconds = 120;
    hub->GoodEnding();
    // Vectors compare element by element, so the order of the reports counts as well as their
    // content.
    EXPECT_EQ(achievements->reportedAchievements, (std::vector<int>{20, 1, 5, 4, 16}))
        << "no mercy left, fast, never hurt, never hostile";
    EXPECT_EQ(top->text, "m23");
    EXPECT_EQ(bottom->text, "m25");
    EXPECT_EQ(mode->text, "m19");
    EXPECT_EQ(mind->currentState, AIState::GoodEnding);
    EXPECT_FALSE(her->gameObject().activeSelf());
    EXPECT_FALSE(w.player.activeSelf());
    EXPECT_FALSE(hub->uiInteractive);
    EXPECT_TRUE(complete->activeSelf()) << "no bundle and no fallback clip";
    EXPECT_FALSE(black->activeSelf());
    // The ending is recorded although no video was played, so writing the key must not depend on
    // finding a clip.
    EXPECT_EQ(preference("nareiending"), 1);
}

TEST_F(HubEndingsFlowTest, ExtremeSleepBadEndingPlaysTheShortClipAndRecordsTheExtremeKey) {
    // The bundle offers both the half clip and the full one, so playing the half clip shows a
    // choice and not merely the only clip available.
    build(DifficultyChosen::Hard, true,
          {{"databundle3", R"({"clips": [{"name": "badendingyangirexhalf.mp4", "length": 2}, {"name": "badendingyangirex.mp4", "length": 2}]})"}});
    tw.stepSeconds(0.2f);
    // A good ending moves her to AIState::GoodEnding; this copy lets the test show that a bad
    // ending makes no such change.
    const AIState before = mind->currentState;
    // Must be set before BadEnding(), since it turns the Hard ending into the extreme one. The
    // mode line then ends in message 27 instead of the 18 of an ordinary Hard ending.
    director->extremeYangireActive = true;
    hub->BadEnding(true);
    tw.stepSeconds(0.3f);
    ASSERT_NE(player->clip, nullptr);
    EXPECT_EQ(player->clip->name(), "badendingyangirexhalf.mp4");
    EXPECT_TRUE(player->isPlaying());
    // The log line is how the test observes that index 9 from the ending table reached the
    // subtitles.
    EXPECT_TRUE(tw.logContains("Subtitle index: 9"));
    EXPECT_EQ(preference("badendingyangirex"), 1);
    EXPECT_EQ(achievements->reportedAchievements, (std::vector<int>{17}));
    EXPECT_EQ(top->text, "m22");
    EXPECT_EQ(mode->text, "Hard m27");
    EXPECT_FALSE(her->gameObject().activeSelf());
    EXPECT_EQ(mind->currentState, before) << "the bad ending leaves her state alone";
}

TEST_F(HubEndingsFlowTest, HardEndingsPutTheStaminaModeBeforeTheDifficultyLine) {
    build(DifficultyChosen::Hard, true);
    w.pc.unlimitedStamina = true;
    hub->GoodEnding();
    EXPECT_EQ(mode->text, "Normal m18") << "main-menu text 0, a blank, then message 18";
    EXPECT_EQ(achievements->reportedAchievements, (std::vector<int>{22, 2, 7}));
    // A second ending on the same hub, after the first has already hidden the player and her, must
    // still build the same mode line.
    hub->BadEnding(false);
    EXPECT_EQ(mode->text, "Normal m18");
}

TEST_F(HubEndingsFlowTest, HardGoodEndingWithTheStolenKeyHasItsOwnTitle) {
    build(DifficultyChosen::Hard, true);
    // The stolen key selects title 24, where the plain good ending on Normal shows 23. The
    // protective item is set as well, and the report list is then just 6, against 22, 2 and 7 in
    // the run with unlimited stamina.
    hub->hasStolenKey = true;
    w.pc.usedProtectiveItem = true;
    hub->GoodEnding();
    EXPECT_EQ(top->text, "m24");
    EXPECT_EQ(mode->text, "Hard m18");
    EXPECT_EQ(achievements->reportedAchievements, (std::vector<int>{6}));
}

TEST_F(HubEndingsFlowTest, BestEndingOnEasyCountsThePages) {
    build(DifficultyChosen::Easy, true);
    mood->numberOfTimeSwitchedToYangire = 2;
    // Both counters get the same value, so this is the case in which no page is missing.
    hub->totalNumberOfPagesCollected = 5;
    hub->numberOfPagesCollected = 5;
    hub->BestEnding();
    EXPECT_EQ(achievements->reportedAchievements, (std::vector<int>{24, 15}));
    EXPECT_EQ(bottom->text, "m35");
    EXPECT_EQ(mode->text, "m20");
    EXPECT_EQ(preference("goodending"), 1);
}

namespace {

// `run` is a plain function pointer, so the lambdas in the table may not capture anything. They
// receive the hub as an argument because it exists only after build().
struct AbsentCase {
    const char* name;
    void (*run)(ZEMT_GameManager&);
};

struct HubWithoutAntagonistTest : HubEndingsFlowTest, ::testing::WithParamInterface<AbsentCase> {};

}  // namespace

TEST_P(HubWithoutAntagonistTest, RunsWithoutHerAndLeavesTheBlackScreen) {
    build(DifficultyChosen::Nightmare, false);
    GetParam().run(*hub);
    // One second also covers work that runs later, such as the get-up that follows a forest
    // wake-up after 0.5 s.
    tw.stepSeconds(1.0f);
    EXPECT_EQ(tw.logCount(engine::LogLevel::Error), 0) << tw.logText();
    EXPECT_FALSE(black->activeSelf()) << "the screen never stays black";
    // Endings stop at the complete screen while transfers return to play, so either result is
    // accepted and one body serves both groups.
    EXPECT_TRUE(complete->activeSelf() || hub->uiInteractive);
}

// None of these cases creates a LevelChanger, so the transfers also have to cope without a
// destination. School stands for a level flag that has no wake-up of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, HubWithoutAntagonistTest,
    ::testing::Values(AbsentCase{"Good", [](ZEMT_GameManager& h) { h.GoodEnding(); }},
                      AbsentCase{"Best", [](ZEMT_GameManager& h) { h.BestEnding(); }},
                      AbsentCase{"Bad", [](ZEMT_GameManager& h) { h.BadEnding(true); }},
                      AbsentCase{"IntroTransfer", [](ZEMT_GameManager& h) { h.TransferToDifferentModeWithIntro(); }},
                      AbsentCase{"Apartment", [](ZEMT_GameManager& h) { h.TransferToDifferentMode(LevelFlag::Apartment); }},
                      AbsentCase{"Forest", [](ZEMT_GameManager& h) { h.TransferToDifferentMode(LevelFlag::Forest); }},
                      AbsentCase{"NoWakeUpKind", [](ZEMT_GameManager& h) { h.TransferToDifferentMode(LevelFlag::School); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubEndingsFlowTest, NightmareIntroPlaysThenReturnsToPlayAtTheApartment) {
    build(DifficultyChosen::Nightmare, true,
          {{"databundle4", R"({"clips": [{"name": "nightmareintro.mp4", "length": 1}]})"}});
    tw.stepSeconds(0.2f);
    GameObject& place = tw.create("ApartmentSpawn");
    // The spawn point and the look-at point differ only in z, so the player should arrive at x 5,
    // z 3 facing along positive z. The checks at the end compare x and z and leave the height
    // open.
    place.transform().setPosition({5.0f, 1.08f, 3.0f});
    GameObject& lookAt = tw.create("ApartmentLookAt");
    lookAt.transform().setPosition({5.0f, 1.08f, 10.0f});
    auto& changer = tw.create("LevelChanger").addComponent<LevelChanger>();
    changer.apartmentTeleportPos = &place.transform();
    changer.apartmentTeleportLookAt = &lookAt.transform();
    GameObject& apartment = tw.create("Apartment");
    auto& rooms = apartment.addComponent<AIRoomManager>();
    auto& firstRoom = tw.create("Hall").addComponent<AIRoom>();
    // The apartment's room list has one entry, which must become the player's current room after
    // the wake-up.
    rooms.rooms = {&firstRoom};
    changer.loadedApartment = &apartment;
    LevelChanger::instance = &changer;

    // The checks up to the first step cover what the call does at once: her state changes, the
    // player disappears, the black panel and ending camera come on, and the key is recorded before
    // the video is seen playing.
    hub->TransferToDifferentModeWithIntro();
    EXPECT_EQ(mind->currentState, AIState::GoodEnding);
    EXPECT_FALSE(w.player.activeSelf());
    EXPECT_TRUE(black->activeSelf());
    EXPECT_TRUE(endingCam->activeSelf());
    EXPECT_EQ(preference("nightmareintro"), 1);
    tw.stepSeconds(0.3f);
    ASSERT_TRUE(player->isPlaying());
    // This flag separates the intro from a real ending: when the clip is over, the hub returns to
    // play and leaves the complete screen hidden.
    EXPECT_TRUE(hub->isContinueGame);

    // Brings the total to 1.5 s after the transfer, past the end of the 1 s clip, so the wake-up
    // has taken place without a skip.
    tw.stepSeconds(1.2f);
    EXPECT_FALSE(complete->activeSelf()) << "the intro continues the game";
    EXPECT_TRUE(w.player.activeSelf());
    EXPECT_FALSE(black->activeSelf());
    EXPECT_FALSE(endingCam->activeSelf());
    EXPECT_TRUE(eyes->activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(hub->uiInteractive);
    EXPECT_NEAR(w.player.transform().position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(w.player.transform().position().z, 3.0f, 1e-3f);
    EXPECT_EQ(w.pc.activeRoomManager.get(), &rooms);
    EXPECT_EQ(w.pc.currentRoom.get(), &firstRoom);
}

TEST_F(HubEndingsFlowTest, ForestTransferWakesThePlayerAtTheFirstHallwayAndItGetsUpLater) {
    build(DifficultyChosen::Halloween, true);
    GameObject& spawn = tw.create("ForestSpawn");
    spawn.transform().setPosition({-6.0f, 1.08f, 2.0f});
    auto& hallway = tw.create("StartingHallway").addComponent<HallwayTeleporter>();
    hallway.playerSpawnPosition = &spawn.transform();
    auto& forest = tw.create("Forest").addComponent<HallwayGenerator>();
    forest.startingHallway = &hallway;
    auto& changer = tw.create("LevelChanger").addComponent<LevelChanger>();
    changer.forestLevelGenerator = &forest;
    LevelChanger::instance = &changer;
    // Used as a marker for the get-up, which sets it to false. It is sampled at 0.3 s and again at
    // 0.7 s, on either side of the 0.5 s delay.
    w.pc.canBeKidnapped = true;

    hub->TransferToDifferentMode(LevelFlag::Forest);
    EXPECT_EQ(mind->currentState, AIState::GoodEnding);
    EXPECT_TRUE(hub->skippedEnding);
    EXPECT_FALSE(black->activeSelf()) << "the wake-up returns to play at once";
    EXPECT_TRUE(hub->uiInteractive);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FALSE(w.mouseLook.enabled());
    EXPECT_NEAR(w.player.transform().position().x, -6.0f, 1e-3f);
    tw.stepSeconds(0.3f);
    EXPECT_TRUE(w.pc.canBeKidnapped) << "the get-up waits 0.5 s";
    tw.stepSeconds(0.4f);
    EXPECT_FALSE(w.pc.canBeKidnapped);
}

TEST_F(HubEndingsFlowTest, AnEndingAfterAModeTransferStillEndsByItself) {
    build(DifficultyChosen::Normal, true, {{"databundle", R"({"clips": [{"name": "nareiending.mp4", "length": 1}]})"}});
    tw.stepSeconds(0.2f);
    hub->TransferToDifferentMode(LevelFlag::Apartment);
    // Guards the premise of the test: the transfer must leave this flag set, or the following
    // ending would not show that a flag left over from earlier does not stop it from finishing.
    ASSERT_TRUE(hub->skippedEnding);
    hub->GoodEnding();
    tw.stepSeconds(0.3f);
    ASSERT_TRUE(player->isPlaying());
    // At 1.5 s in total the 1 s clip is over, and the complete screen must have come up with no
    // call to SkipEnding().
    tw.stepSeconds(1.2f);
    EXPECT_TRUE(complete->activeSelf());
    EXPECT_FALSE(screen->activeSelf());
}

TEST_F(HubEndingsFlowTest, TheIntroTransferOutsideNightmareReturnsToPlayAtOnce) {
    build(DifficultyChosen::Normal, true);
    hub->TransferToDifferentModeWithIntro();
    EXPECT_FALSE(black->activeSelf());
    EXPECT_TRUE(hub->uiInteractive);
    EXPECT_TRUE(w.player.activeSelf());
    EXPECT_FALSE(complete->activeSelf());
    // Asks hasKey() because preference() returns 0 for an absent key too; outside Nightmare the
    // intro must not be recorded at all.
    EXPECT_FALSE(engine::Preferences::hasKey("nightmareintro"));
}

TEST_F(HubEndingsTest, AStreamingFilePlaysToTheCompleteScreenAndAMissingOneGivesUpAfterTheTimeout) {
    build(false);
    // The test video is a small JSON text that gives the length in seconds, here 1 s, stored under
    // the name the hub will request. No loader is needed, because this path plays by url.
    engine::files::writeText(folder.path() + "/credits.mp4", R"({"length": 1})");
    hub->PlayStreamingClip("credits.mp4", false);
    tw.stepSeconds(0.3f);
    ASSERT_TRUE(player->isPlaying());
    EXPECT_EQ(player->url, folder.path() + "/credits.mp4");
    tw.stepSeconds(1.2f);
    EXPECT_TRUE(complete->activeSelf());

    // The first half left the panel active, so it is hidden again; otherwise the check made before
    // the timeout would fail straight away.
    complete->setActive(false);
    hub->PlayStreamingClip("missing.mp4", false);
    // Samples half a second before the timeout and half a second after it. The times are derived
    // from the constant, so the test still fits if the timeout changes.
    tw.stepSeconds(ZEMT_GameManager::kVideoPrepareTimeout - 0.5f);
    EXPECT_FALSE(complete->activeSelf()) << "still waiting for the file";
    tw.stepSeconds(1.0f);
    EXPECT_TRUE(complete->activeSelf()) << "no soft lock on a file that never gets ready";
}
