/*
 * Drives the ending gallery through a small scene: a reel press leads either to the locked-reel
 * popup or, by way of the loader overlay and the playVideo sequence, to the video screen. The
 * fixture wires page, menu, player, subtitles and asset loader together while the lifecycle is
 * held, then steps a few frames so that the bundle is in place before a test presses a reel. The
 * bundle state and AssetLoader::loader are static, so they are reset around each test. One
 * separate test builds a StoryPlayer from scene data.
 */
#include "game/presentation/story_page.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"
#include "game/presentation/asset_loader.hpp"
#include "game/presentation/main_menu_manager.hpp"
#include "game/presentation/presentation_types.hpp"
#include "game/presentation/story_player.hpp"
#include "engine/scene/scene_builder.hpp"
#include "tests/engine/video/video_test_support.hpp"
#include "tests/game/presentation/language_test_support.hpp"

using namespace engine;

namespace {

/// The gallery with two reels ("goodending.mp4", and a locked one), the menu with its popup and
/// music, the video screen with the subtitles inside, and a loaded "databundle".
struct StoryPageTest : ::testing::Test {
    langtest::PreferenceSandbox prefs;
    engine::testing::StreamingFolder folder;
    engine::testing::TestWorld tw{0.05f};
    StoryPage* page = nullptr;
    MainMenuManager* menu = nullptr;
    ReelButton* reels[3] = {};
    GameObject* loaderOverlay = nullptr;
    GameObject* screen = nullptr;
    GameObject* popup = nullptr;
    Text* popupText = nullptr;
    VideoPlayer* player = nullptr;
    AudioSource* videoSound = nullptr;
    AudioSource* music = nullptr;

    void SetUp() override {
        registerPresentationTypes();
        // Static state outlives a test's world, so it is cleared here as well as in TearDown;
        // otherwise a loader or bundle from another test could decide how this one goes.
        DataBundle::unloadAllAssetBundles(true);
        AssetLoader::loader = nullptr;
        // The bundle holds a single clip of 2 seconds. A reel that asks for another name has
        // nothing to play.
        folder.addBundle("databundle", R"({"clips": [{"name": "goodending.mp4", "length": 2}]})");
        // Nothing starts up until releaseLifecycle below, because the components are created first
        // and get their references to each other afterwards.
        tw.world().holdLifecycle();
        tw.create("EventSystem").addComponent<EventSystem>();
        tw.create("AssetLoader").addComponent<AssetLoader>();
        auto& languages = tw.create("LanguageMenu").addComponent<LanguageMenu>();
        // The messages are matched to reels by position, so reel 2 shows "reel two".
        languages.endingLockedMessages = {"reel zero", "reel one", "reel two"};
        languages.videoSubtitles = {"line"};
        popup = &tw.create("Popup");
        // Popup, loader overlay and video screen start hidden, so a test that finds one active
        // knows the page opened it.
        popup->setActive(false);
        popupText = &tw.create("PopupText").addComponent<Text>();
        menu = &tw.create("MainMenu").addComponent<MainMenuManager>();
        menu->popupPage = popup;
        menu->popupText = popupText;
        music = &menu->gameObject().addComponent<AudioSource>();
        music->clip = std::make_shared<AudioClip>("menu", 60.0f);
        music->loop = true;
        menu->audioS = music;
        loaderOverlay = &tw.create("StoryPageLoader");
        loaderOverlay->setActive(false);
        screen = &tw.create("PrimaryPlayer");
        screen->setActive(false);
        GameObject& subs = tw.create("Subtitles");
        subs.transform().setParent(&screen->transform());
        auto& subtitles = subs.addComponent<VideoSubtitlesManager>();
        subtitles.languagesMenu = &languages;
        subtitles.scripts = {"", "0.1;0"};
        GameObject& playerObject = tw.create("EndingPlayer");
        player = &playerObject.addComponent<VideoPlayer>();
        player->playOnAwake = false;
        videoSound = &playerObject.addComponent<AudioSource>();
        page = &tw.create("StoryPage").addComponent<StoryPage>();
        // Each reel stands for one outcome: reel 0 has its clip in the bundle, reel 1 names a clip
        // the bundle lacks, and reel 2 has a clip but is locked below. Reel 2's popup can
        // therefore come from the lock alone, not from a missing clip.
        const char* names[3] = {"goodending.mp4", "badending.mp4", "goodending.mp4"};
        for (int i = 0; i < 3; ++i) {
            GameObject& o = tw.create("Reel" + std::to_string(i));
            o.addComponent<Button>();
            reels[i] = &o.addComponent<ReelButton>();
            reels[i]->videoName = names[i];
            reels[i]->videoSubtitleIndex = 1;
            page->reelButtons.push_back(reels[i]);
        }
        reels[2]->isLocked = true;
        page->languages = &languages;
        page->endingPlayer = player;
        page->primaryPlayer = screen;
        page->storyPageLoader = loaderOverlay;
        page->videoSubtitleManager = &subtitles;
        tw.world().releaseLifecycle();
        tw.step(3);  // the bundle loads, the page's loader overlay comes and goes
    }
    // The loader reference is dropped before the bundles are unloaded, so the next fixture starts
    // with neither.
    void TearDown() override {
        AssetLoader::loader = nullptr;
        DataBundle::unloadAllAssetBundles(true);
    }
};

TEST(StoryPlayerTest, TheGallerysSceneCarriesIt) {
    engine::testing::TestWorld tw;
    // The scene data names the component by its type string, so the types have to be registered
    // before the build.
    registerPresentationTypes();
    tw.world().holdLifecycle();
    SceneBuilder builder(tw.world(), nullptr, "gallery");
    builder.build(Json::parse(R"([{"name": "Gallery", "components": [{"type": "StoryPlayer", "enabled": true}]}])"),
                  tw.world().activeScene());
    tw.world().releaseLifecycle();
    tw.step(2);
    EXPECT_EQ(builder.errorCount(), 0) << tw.logText();
    GameObject* gallery = GameObject::find("Gallery");
    ASSERT_NE(gallery, nullptr);
    EXPECT_NE(gallery->getComponent<StoryPlayer>(), nullptr);
}

}  // namespace

TEST_F(StoryPageTest, LockedReelOpensThePopupWithoutTheLoader) {
    page->PlayVideo(2);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(popupText->text, "reel two");
    EXPECT_FALSE(loaderOverlay->activeSelf());
    // A locked reel is answered within the call itself: the popup is already up without a frame
    // having passed, and no playVideo sequence was started.
    EXPECT_FALSE(page->isSequenceRunning("playVideo"));
}

TEST_F(StoryPageTest, MissingClipShowsTheLoaderThenTheLockedText) {
    page->PlayVideo(1);
    EXPECT_TRUE(loaderOverlay->activeSelf());
    EXPECT_FALSE(popup->activeSelf());
    // The missing clip is found out inside the sequence, so the popup needs some frames, while the
    // loader overlay was up as soon as PlayVideo returned.
    tw.stepSeconds(0.1f);
    EXPECT_FALSE(loaderOverlay->activeSelf());
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(popupText->text, "reel one");
    EXPECT_FALSE(screen->activeSelf());
}

TEST_F(StoryPageTest, VideoPlaysBelowTheMasterVolumeAndEachVideoReturnsToTheMenuAtItsEnd) {
    // The video's volume is the master volume less 0.1: 0.8 gives 0.7. The second run below uses
    // 0.05, which would come to -0.05 and is expected as 0.
    Preferences::setFloat("MasterVolume", 0.8f);
    // The music has to be playing first, or the check that the video stops it would pass without
    // proving anything.
    music->play();
    page->PlayVideo(0);
    tw.stepSeconds(0.3f);
    ASSERT_TRUE(player->isPlaying());
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_FALSE(loaderOverlay->activeSelf());
    EXPECT_NEAR(videoSound->volume(), 0.7f, 1e-6f);
    EXPECT_EQ(player->getTargetAudioSource(0), videoSound);
    EXPECT_FALSE(music->isPlaying()) << "the menu music stops under the video";

    // Skipping takes effect at once: the screen is down and the music is back without another
    // step.
    page->SkipEnding();
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(music->isPlaying());

    // A skip earlier in the visit must not leave the next video's screen up at its end.
    Preferences::setFloat("MasterVolume", 0.05f);
    page->PlayVideo(0);
    tw.stepSeconds(0.3f);
    ASSERT_TRUE(screen->activeSelf());
    EXPECT_FLOAT_EQ(videoSound->volume(), 0.0f);
    // With the 0.3 s before it this makes 2.8 s, past the end of the 2 s clip, so the screen must
    // close by itself with no call to SkipEnding.
    tw.stepSeconds(2.5f);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(StoryPageTest, WithoutABundleEveryReelEndsInThePopup) {
    // Reel 0 played in the test above; after this update its clip can't be had, and the same press
    // ends in its locked message.
    AssetLoader::loader.get()->UpdateBundle(DifficultyChosen::DebugMode);
    page->PlayVideo(0);
    tw.stepSeconds(0.2f);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(popupText->text, "reel zero");
    EXPECT_FALSE(screen->activeSelf());
}
