/*
 * Carries a chosen reel through to a finished ending video. PlayVideo checks the index and the
 * lock, playVideoSequence shows the loader and fetches the clip from the asset loader's bundle,
 * and playingVideo prepares it, plays it and waits for its end. The last two are sequences that
 * pause between frames, so scene objects may vanish while they wait. SkipEnding is the common way
 * out, whether called from outside or by playingVideo at the natural end, and skippedEnding tells
 * the two cases apart.
 */
#include "game/presentation/story_page.hpp"

#include <algorithm>
#include <cstddef>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/texture.hpp"
#include "game/presentation/asset_loader.hpp"
#include "game/presentation/video_sound.hpp"
#include "game/presentation/main_menu_manager.hpp"

void StoryPage::setShown(engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

void StoryPage::onEnable() { ReselectReelButton(); }

void StoryPage::onFirstFrame() { SetupEndings(); }

void StoryPage::SetupEndings() { startSequence("setupEndings"); }

engine::Sequence StoryPage::setupEndings() {
    setShown(storyPageLoader, true);
    co_await engine::seconds(0.1f);
    setShown(storyPageLoader, false);
}

void StoryPage::ReselectReelButton() {
    if (reelButtons.empty()) return;
    if (ReelButton* reel = reelButtons.front().get()) {
        if (engine::Button* b = reel->button.get()) b->select();
    }
}

void StoryPage::showPopup(const std::string& text) {
    if (MainMenuManager* menu = MainMenuManager::instance.get()) {
        menu->OpenPopupText(text);
    } else {
        engine::log::warning("StoryPage: no main menu to show \"" + text + "\"");
    }
}

void StoryPage::PlayVideo(int index) {
    // The sign is tested before the cast, since -1 as size_t would be a huge number. A slot whose
    // reel no longer exists counts as no reel.
    if (index < 0 || static_cast<std::size_t>(index) >= reelButtons.size() || reelButtons[index].get() == nullptr) {
        engine::log::warning("StoryPage: no reel " + std::to_string(index));
        return;
    }
    ReelButton& reel = *reelButtons[index].get();
    LanguageMenu* menuTexts = languages.get();
    // Fetched before the lock check because it serves twice: as the message for a locked reel and
    // as the fallback if the video cannot be shown.
    const std::string text = menuTexts ? menuTexts->GetEndingLockedMessagesAtIndex(index) : std::string();
    if (reel.isLocked) {
        showPopup(text);
        return;
    }
    startSequence("playVideo", playVideoSequence(reel.videoName, reel.videoSubtitleIndex, text));
}

// Takes its strings by value: the sequence outlives the call that starts it, and a reference into
// the reel could dangle after the wait.
engine::Sequence StoryPage::playVideoSequence(std::string videoName, int subtitleIndex, std::string fallbackText) {
    setShown(storyPageLoader, true);
    co_await engine::seconds(0.1f);
    currentVideoSubtitleIndexChosen = subtitleIndex;
    AssetLoader* loader = AssetLoader::loader.get();
    assetbundle = loader ? loader->databundle : nullptr;
    // An absent loader, no bundle or one already unloaded all give a null clip, so the single
    // check below covers them.
    std::shared_ptr<engine::VideoClip> clip =
        assetbundle && !assetbundle->isUnloaded() ? assetbundle->loadAsset<engine::VideoClip>(videoName) : nullptr;
    engine::VideoPlayer* player = endingPlayer.get();
    if (clip == nullptr || player == nullptr) {
        showPopup(fallbackText);
        setShown(storyPageLoader, false);
        co_return;
    }
    if (engine::Button* skip = skipButton.get()) skip->select();
    player->clip = clip;
    player->isLooping = false;
    startSequence("playingVideo", playingVideo(clip, fallbackText));
}

engine::Sequence StoryPage::playingVideo(std::shared_ptr<engine::VideoClip> clip, std::string fallbackText) {
    engine::VideoPlayer* player = endingPlayer.get();
    if (player == nullptr) co_return;
    // Each video returns to the menu at its own end; a skip of an earlier one must not keep it up.
    skippedEnding = false;
    RouteVideoSoundBelowMasterVolume(*player);
    player->prepare();
    // With kPrepareTimeout at 5, a wait begun at 12 s is given up at 17 s.
    const float deadline = engine::Time::realtimeSinceStartup() + kPrepareTimeout;
    while (endingPlayer.get() != nullptr && !endingPlayer.get()->isPrepared()) {
        if (engine::Time::realtimeSinceStartup() >= deadline) {
            engine::log::warning("StoryPage: the video '" + clip->name() + "' did not get ready; showing the popup instead");
            endingPlayer.get()->stop();
            showPopup(fallbackText);
            setShown(storyPageLoader, false);
            co_return;
        }
        co_await engine::nextFrame();
    }
    // Fetched again because the player may have been destroyed during the wait.
    player = endingPlayer.get();
    if (player == nullptr) co_return;
    setShown(storyPageLoader, false);
    player->play();
    if (engine::RawImage* image = videoImage.get()) image->texture = engine::Texture2D::placeholder(player->texture());
    if (VideoSubtitlesManager* subtitles = videoSubtitleManager.get()) {
        // Set before primaryPlayer is shown, because the subtitle object lies inside it and must
        // not become active with an earlier video's index.
        subtitles->currentScriptIndex = currentVideoSubtitleIndexChosen;
    }
    setShown(primaryPlayer, true);
    if (MainMenuManager* menu = MainMenuManager::instance.get()) {
        if (engine::AudioSource* music = menu->audioS.get()) music->stop();
    }
    while (endingPlayer.get() != nullptr && endingPlayer.get()->isPlaying()) co_await engine::nextFrame();
    // SkipEnding stops the player, which also ends the loop above; the flag keeps this line from
    // running it again and restarting the menu music.
    if (!skippedEnding) SkipEnding();
}

void StoryPage::SkipEnding() {
    setShown(primaryPlayer, false);
    skippedEnding = true;
    if (engine::VideoPlayer* player = endingPlayer.get()) player->stop();
    if (MainMenuManager* menu = MainMenuManager::instance.get()) {
        if (engine::AudioSource* music = menu->audioS.get()) music->play();
    }
}

void StoryPage::describe(engine::TypeInfo<StoryPage>& t) {
    t.field("reelButtons", &StoryPage::reelButtons);
    t.field("languages", &StoryPage::languages);
    t.field("endingPlayer", &StoryPage::endingPlayer);
    t.field("videoImage", &StoryPage::videoImage);
    t.field("primaryPlayer", &StoryPage::primaryPlayer);
    t.field("storyPageLoader", &StoryPage::storyPageLoader);
    t.field("videoSubtitleManager", &StoryPage::videoSubtitleManager);
    t.field("skipButton", &StoryPage::skipButton);
    t.field("noiseSprite", &StoryPage::noiseSprite);
    // Exposes only the bundle's name, empty while there is none; a write by name is ignored.
    t.property(
        "assetbundle", [](const StoryPage& p) { return p.assetbundle ? p.assetbundle->name() : std::string(); },
        [](StoryPage&, const std::string&) {});
    t.field("currentVideoSubtitleIndexChosen", &StoryPage::currentVideoSubtitleIndexChosen);
    t.field("skippedEnding", &StoryPage::skippedEnding);
    t.method("PlayVideo", &StoryPage::PlayVideo);
    t.method("SkipEnding", &StoryPage::SkipEnding);
    t.method("ReselectReelButton", &StoryPage::ReselectReelButton);
    t.method("SetupEndings", &StoryPage::SetupEndings);
    t.sequence("setupEndings", &StoryPage::setupEndings);
}
