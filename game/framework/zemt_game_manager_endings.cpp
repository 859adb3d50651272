// The hub's ending videos, the nightmare intro's return to play and the level-complete screen.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/video_player.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/item_switcher.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/asset_loader.hpp"
#include "game/presentation/video_sound.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/presentation/video_subtitles_manager.hpp"

std::string ZEMT_GameManager::formatCompletionTime(int totalSeconds) {
    const int clamped = std::max(totalSeconds, 0);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02dh:%02dm:%02ds", clamped / 3600, (clamped / 60) % 60, clamped % 60);
    return buffer;
}

void ZEMT_GameManager::ShowCompletePanel() {
    show(blackPanel, false, "blackPanel");
    stopTimer = false;
    if (engine::Text* timer = completionTimerText.get()) timer->text = formatCompletionTime(seconds);
    if (seconds < 300 && difficulty() == DifficultyChosen::Hard) {
        if (engine::Text* reward = rewardText.get()) reward->gameObject().setActive(true);
    }
    if (PlayerController* controller = player("ShowCompletePanel")) {
        controller->controllable = false;
        if (engine::CharacterController* body = controller->controller.get()) body->setEnabled(false);
    }
    show(CompletePanel, true, "CompletePanel");
    show(PauseGamePanel, false, "PauseGamePanel");
    show(MainGamePanel, false, "MainGamePanel");
    if (ItemSwitcher* switcher = scriptManager ? scriptManager->GetScript<ItemSwitcher>() : nullptr) switcher->DisableItems();
    setTouchControls(false);
    ShowCursor(true);
    if (engine::Button* retry = endingRetryButton.get()) retry->select();
}

void ZEMT_GameManager::SkipEnding() {
    if (isContinueGame) {
        SkipIntro();
        return;
    }
    show(VideoPlayer, false, "VideoPlayer");
    skippedEnding = true;
    if (engine::VideoPlayer* player = endingPlayer.get()) player->stop();
    show(videoPlayerObj, false, "videoPlayerObj");
    ShowCompletePanel();
}

void ZEMT_GameManager::SkipIntro() {
    show(blackPanel, false, "blackPanel");
    show(VideoPlayer, false, "VideoPlayer");
    skippedEnding = true;
    if (engine::VideoPlayer* player = endingPlayer.get()) player->stop();
    show(videoPlayerObj, false, "videoPlayerObj");
    show(Player, true, "Player");
    show(MainGamePanel, true, "MainGamePanel");
    setTouchControls(true);
    uiInteractive = true;
    ShowCursor(true);
    if (SoundManager* sound = SoundManager::instance.get()) sound->GameEnded = false;
}

std::shared_ptr<engine::VideoClip> ZEMT_GameManager::bundleClipOrFallback(const std::string& videoFile) const {
    AssetLoader* loader = AssetLoader::loader.get();
    std::shared_ptr<engine::DataBundle> bundle = loader ? loader->databundle : nullptr;
    std::shared_ptr<engine::VideoClip> clip;
    if (bundle && !bundle->isUnloaded()) clip = bundle->loadAsset<engine::VideoClip>(videoFile);
    // A bundle without the clip falls back like no bundle at all, so play never waits on nothing.
    return clip ? clip : halloweenClip;
}

void ZEMT_GameManager::PlayStreamingClipAssetBundle(std::string videoFile, int currentVideoSubtitleIndexChosen, bool looping) {
    std::shared_ptr<engine::VideoClip> clip = bundleClipOrFallback(videoFile);
    engine::VideoPlayer* player = endingPlayer.get();
    if (clip == nullptr || player == nullptr) {
        engine::log::warning("ZEMT_GameManager: no video '" + videoFile + "' to play");
        SkipEnding();
        return;
    }
    player->clip = clip;
    player->isLooping = looping;
    startSequence("playBundleClip", playBundleClip(clip, currentVideoSubtitleIndexChosen, false));
}

void ZEMT_GameManager::PlayStreamingClipAssetBundleContinue(std::string videoFile, int currentVideoSubtitleIndexChosen) {
    std::shared_ptr<engine::VideoClip> clip = bundleClipOrFallback(videoFile);
    engine::VideoPlayer* player = endingPlayer.get();
    if (clip == nullptr || player == nullptr) {
        engine::log::warning("ZEMT_GameManager: no video '" + videoFile + "' to play");
        SkipIntro();
        return;
    }
    player->clip = clip;
    player->isLooping = false;
    startSequence("playBundleClip", playBundleClip(clip, currentVideoSubtitleIndexChosen, true));
}

engine::Sequence ZEMT_GameManager::playBundleClip(std::shared_ptr<engine::VideoClip> clip, int subtitleIndex, bool continueGame) {
    isContinueGame = continueGame;
    // A new video ends by itself again, whatever an earlier skip did.
    skippedEnding = false;
    engine::VideoPlayer* player = endingPlayer.get();
    if (player == nullptr) co_return;
    RouteVideoSoundBelowMasterVolume(*player);
    player->prepare();
    const float deadline = engine::Time::realtimeSinceStartup() + kVideoPrepareTimeout;
    while (endingPlayer.get() != nullptr && !endingPlayer.get()->isPrepared()) {
        if (engine::Time::realtimeSinceStartup() >= deadline) {
            engine::log::warning("ZEMT_GameManager: the video '" + clip->name() + "' did not get ready; leaving it");
            if (continueGame) SkipIntro(); else SkipEnding();
            co_return;
        }
        co_await engine::nextFrame();
    }
    player = endingPlayer.get();
    if (player == nullptr) co_return;
    player->play();
    if (engine::RawImage* image = videoImage.get()) image->texture = engine::Texture2D::placeholder(player->texture());
    engine::log::info("Subtitle index: " + std::to_string(subtitleIndex));
    if (VideoSubtitlesManager* subtitles = videoSubtitleManager.get()) subtitles->currentScriptIndex = subtitleIndex;
    show(VideoPlayer, true, "VideoPlayer");
    show(skipButton, true, "skipButton");
    while (endingPlayer.get() != nullptr && endingPlayer.get()->isPlaying()) co_await engine::nextFrame();
    if (skippedEnding) co_return;
    if (continueGame) SkipIntro(); else SkipEnding();
}

void ZEMT_GameManager::describeEndings(engine::TypeInfo<ZEMT_GameManager>& t) {
    t.method("ShowCompletePanel", &ZEMT_GameManager::ShowCompletePanel);
    t.method("SkipEnding", &ZEMT_GameManager::SkipEnding);
    t.method("SkipIntro", &ZEMT_GameManager::SkipIntro);
}
