// The hub's endings, ending videos, mode transfers with their wake-ups, and the level-complete screen.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/video_player.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/multi_npc_director.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/item_switcher.hpp"
#include "game/levels/apartment_morpher.hpp"
#include "game/levels/ending_sequence_controller.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/level_changer.hpp"
#include "game/levels/level_color_settings.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/mouse_look.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_voice_box.hpp"
#include "game/presentation/asset_loader.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/presentation/steam_achievement_manager.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/presentation/video_sound.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/presentation/video_subtitles_manager.hpp"

// Negative input counts as 0. For example, 3725 gives 3725 / 3600 = 1, (3725 / 60) % 60 = 2 and
// 3725 % 60 = 5, so "01h:02m:05s". Hours are not wrapped and may need more than two digits; even
// the largest 32-bit int gives "596523h:14m:07s", which fits the buffer.
std::string ZEMT_GameManager::formatCompletionTime(int totalSeconds) {
    const int clamped = std::max(totalSeconds, 0);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02dh:%02dm:%02ds", clamped / 3600, (clamped / 60) % 60, clamped % 60);
    return buffer;
}

// The last stop of an ending. SkipEnding leads here both when the video runs out and when it is
// skipped, so this must not rely on a video having played.
void ZEMT_GameManager::ShowCompletePanel() {
    show(blackPanel, false, "blackPanel");
    stopTimer = false;
    if (engine::Text* timer = completionTimerText.get()) timer->text = formatCompletionTime(seconds);
    // Strictly below 300: a run of 299 on Hard, shown as "00h:04m:59s", reveals the reward text,
    // while a run of 300 does not. Other difficulties leave the text as it is.
    if (seconds < 300 && difficulty() == DifficultyChosen::Hard) {
        if (engine::Text* reward = rewardText.get()) reward->gameObject().setActive(true);
    }
    if (PlayerController* controller = player("ShowCompletePanel")) {
        // Input and the physical body are switched off separately; a missing body still leaves the
        // player uncontrollable.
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

// Common exit for the skip action, for a video that ended and for one that could not start. A
// video that leads back into play is handed to SkipIntro, so the complete screen does not appear
// in the middle of a game.
void ZEMT_GameManager::SkipEnding() {
    if (isContinueGame) {
        SkipIntro();
        return;
    }
    show(VideoPlayer, false, "VideoPlayer");
    // Raised before the player is stopped. The sequence waiting on that video wakes up once it
    // stops playing, sees the flag and returns without running this exit a second time.
    skippedEnding = true;
    if (engine::VideoPlayer* player = endingPlayer.get()) player->stop();
    show(videoPlayerObj, false, "videoPlayerObj");
    ShowCompletePanel();
}

// Returns from a video, or from a transfer that plays none, to play. It undoes what
// TransferToDifferentModeWithIntro and endPlay switched off: the player object, main panel, touch
// controls, ending camera and the GameEnded flag. In Nightmare it also moves the player to the
// apartment first.
void ZEMT_GameManager::SkipIntro() {
    show(blackPanel, false, "blackPanel");
    show(VideoPlayer, false, "VideoPlayer");
    skippedEnding = true;
    if (engine::VideoPlayer* player = endingPlayer.get()) player->stop();
    show(videoPlayerObj, false, "videoPlayerObj");

    PlayerController* controller = player("SkipIntro");
    CameraMotionController* rig = controller ? controller->cameraMotionController.get() : nullptr;
    if (difficulty() == DifficultyChosen::Nightmare) {
        LevelChanger* changer = LevelChanger::instance.get();
        if (controller != nullptr && controller->hasHeart) {
            if (LevelColorSettings* colors = LevelColorSettings::instance.get()) colors->SetupFakeMorning();
        }
        if (changer == nullptr) {
            warnOnce("levelChanger", "ZEMT_GameManager: there is no LevelChanger; the player stays where it is.");
        } else {
            // Each part of the move is optional. A missing place, apartment or look-at point skips
            // that part alone, and the return to play below still runs.
            if (engine::Transform* place = changer->apartmentTeleportPos.get()) {
                // Through the controller, so the jump in height is not taken for a fall.
                if (controller != nullptr) {
                    controller->MovePlayerToANewPoint(place->position());
                } else if (engine::GameObject* root = Player.get()) {
                    // Without a controller the root object is moved directly, so the player still
                    // arrives at the place.
                    root->transform().setPosition(place->position());
                }
            }
            engine::GameObject* apartment = changer->loadedApartment.get();
            if (controller != nullptr && apartment != nullptr) {
                // Must precede the currentRoom assignment at the end of this method, which takes
                // the first room of whichever manager is active by then.
                controller->activeRoomManager = apartment->getComponent<AIRoomManager>();
            }
            engine::Transform* lookAt = changer->apartmentTeleportLookAt.get();
            // Turning comes after the move, because the direction to a point depends on where the
            // player stands.
            if (rig != nullptr && lookAt != nullptr) rig->RotatePlayerToFacePosition(false, lookAt->position());
        }
    }

    show(Player, true, "Player");
    show(blackPanel, false, "blackPanel");
    showEndingCamera(false);
    showEyeBlinkOverlay(true);
    show(MainGamePanel, true, "MainGamePanel");
    setTouchControls(true);
    uiInteractive = true;
    ShowCursor(true);
    if (rig != nullptr) rig->Revive();
    if (SoundManager* sound = SoundManager::instance.get()) sound->GameEnded = false;
    if (ApartmentMorpher* morpher = ApartmentMorpher::instance.get()) morpher->StartInitiateApartmentSettings();
    // The checks for a missing controller wait until here, so that the black panel is gone and the
    // main panel is back even without one.
    if (controller == nullptr) return;
    controller->SetNotFallingDown();
    if (rig != nullptr) {
        // The animator goes off before the rotation is cleared; left running, it could write its
        // own rotation over the zero angles.
        if (engine::Animator* motion = rig->cameraMotionAnim.get()) motion->setEnabled(false);
        rig->transform().setLocalEulerAngles(engine::Vector3{});
    }
    AIRoomManager* rooms = controller->activeRoomManager.get();
    // The empty check protects rooms[0]. Without a usable list the player keeps the room it had.
    if (rooms != nullptr && !rooms->rooms.empty()) {
        controller->currentRoom = rooms->rooms[0];
    } else {
        warnOnce("activeRoomManager", "ZEMT_GameManager: the player has no room manager with rooms; currentRoom is kept.");
    }
}

// Falls back to halloweenClip in three cases: no loader, no loaded bundle, or a bundle that lacks
// the clip. The result can still be null when the fallback is not set, so startBundleClip checks
// it.
std::shared_ptr<engine::VideoClip> ZEMT_GameManager::bundleClipOrFallback(const std::string& videoFile) const {
    AssetLoader* loader = AssetLoader::loader.get();
    std::shared_ptr<engine::DataBundle> bundle = loader ? loader->databundle : nullptr;
    std::shared_ptr<engine::VideoClip> clip;
    if (bundle && !bundle->isUnloaded()) clip = bundle->loadAsset<engine::VideoClip>(videoFile);
    // A bundle without the clip falls back like no bundle at all, so play never waits on nothing.
    return clip ? clip : halloweenClip;
}

// Sets up the player and starts the waiting sequence. True means only that the sequence was
// started; the video may still fail to get ready, and playBundleClip then takes the exit itself.
// On false nothing was started, and the caller must leave the black screen.
bool ZEMT_GameManager::startBundleClip(const std::string& videoFile, int subtitleIndex, bool looping, bool continueGame) {
    std::shared_ptr<engine::VideoClip> clip = bundleClipOrFallback(videoFile);
    engine::VideoPlayer* player = endingPlayer.get();
    if (clip == nullptr || player == nullptr) {
        engine::log::warning("ZEMT_GameManager: no video '" + videoFile + "' to play");
        return false;
    }
    player->source = engine::VideoSource::VideoClip;
    player->clip = clip;
    player->isLooping = looping;
    // The sequence gets its own shared pointer to the clip, so the clip stays alive while it
    // waits, even if the player is given another one.
    startSequence("playBundleClip", playBundleClip(clip, subtitleIndex, continueGame));
    return true;
}

// For videos that end the game: with nothing to play it goes straight on to SkipEnding.
void ZEMT_GameManager::PlayStreamingClipAssetBundle(std::string videoFile, int currentVideoSubtitleIndexChosen, bool looping) {
    if (!startBundleClip(videoFile, currentVideoSubtitleIndexChosen, looping, false)) SkipEnding();
}

// For videos that lead back into play: its exit is SkipIntro, and it never loops, since play
// resumes when the video ends.
void ZEMT_GameManager::PlayStreamingClipAssetBundleContinue(std::string videoFile, int currentVideoSubtitleIndexChosen) {
    if (!startBundleClip(videoFile, currentVideoSubtitleIndexChosen, false, true)) SkipIntro();
}

// Prepares, plays and then waits for the end, a frame at a time. Whichever way the video finishes,
// one exit runs: the skip action's own, or the one chosen here by continueGame.
engine::Sequence ZEMT_GameManager::playBundleClip(std::shared_ptr<engine::VideoClip> clip, int subtitleIndex, bool continueGame) {
    // Recorded for SkipEnding, which has no argument to tell it which kind of video is being
    // skipped.
    isContinueGame = continueGame;
    // A new video ends by itself again, whatever an earlier skip did.
    skippedEnding = false;
    engine::VideoPlayer* player = endingPlayer.get();
    if (player == nullptr) co_return;
    RouteVideoSoundBelowMasterVolume(*player);
    player->prepare();
    // Limits the wait on real time, so a video that never gets ready cannot hold the player on a
    // black screen.
    const float deadline = engine::Time::realtimeSinceStartup() + kVideoPrepareTimeout;
    // The handle is read anew each time, because the player object can disappear while the
    // sequence is suspended.
    while (endingPlayer.get() != nullptr && !endingPlayer.get()->isPrepared()) {
        if (engine::Time::realtimeSinceStartup() >= deadline) {
            engine::log::warning("ZEMT_GameManager: the video '" + clip->name() + "' did not get ready; leaving it");
            if (continueGame) SkipIntro(); else SkipEnding();
            co_return;
        }
        co_await engine::nextFrame();
    }
    // The loop above also ends when the player is gone, so the pointer taken before the wait must
    // not be used here.
    player = endingPlayer.get();
    if (player == nullptr) co_return;
    player->play();
    if (engine::RawImage* image = videoImage.get()) image->texture = engine::Texture2D::placeholder(player->texture());
    engine::log::info("Subtitle index: " + std::to_string(subtitleIndex));
    // Set once the video is ready and playing, so a clip that times out leaves the subtitle index
    // unchanged.
    if (VideoSubtitlesManager* subtitles = videoSubtitleManager.get()) subtitles->currentScriptIndex = subtitleIndex;
    show(VideoPlayer, true, "VideoPlayer");
    // The skip button appears only now; during preparation the timeout is what ends a stuck video.
    show(skipButton, true, "skipButton");
    while (endingPlayer.get() != nullptr && endingPlayer.get()->isPlaying()) co_await engine::nextFrame();
    // Tells a skip from a natural end. After a skip the exit has already run, and a second run
    // would repeat its work, such as moving the player again.
    if (skippedEnding) co_return;
    if (continueGame) SkipIntro(); else SkipEnding();
}

// Plays a file from the streaming assets folder by its path, without a bundle, a fallback clip or
// subtitles. With no player it goes on to SkipEnding at once.
void ZEMT_GameManager::PlayStreamingClip(std::string videoFile, bool looping) {
    engine::VideoPlayer* player = endingPlayer.get();
    if (player == nullptr) {
        engine::log::warning("ZEMT_GameManager: no endingPlayer to play '" + videoFile + "'");
        SkipEnding();
        return;
    }
    const std::string address = engine::Application::streamingAssetsPath() + "/" + videoFile;
    player->source = engine::VideoSource::Url;
    player->url = address;
    player->isLooping = looping;
    startSequence("playStreamingFile", playStreamingFile(address));
}

// Follows the same steps as playBundleClip, but SkipEnding is its one exit. The address is held by
// value because the warning after the wait still needs it.
engine::Sequence ZEMT_GameManager::playStreamingFile(std::string address) {
    // A plain ending video: its end leads to the complete screen, never back into play.
    isContinueGame = false;
    skippedEnding = false;
    engine::VideoPlayer* player = endingPlayer.get();
    if (player == nullptr) co_return;
    player->prepare();
    const float deadline = engine::Time::realtimeSinceStartup() + kVideoPrepareTimeout;
    // As in playBundleClip, the handle is checked on each pass, and passing the deadline leaves
    // through the normal exit.
    while (endingPlayer.get() != nullptr && !endingPlayer.get()->isPrepared()) {
        if (engine::Time::realtimeSinceStartup() >= deadline) {
            engine::log::warning("ZEMT_GameManager: the video '" + address + "' did not get ready; leaving it");
            SkipEnding();
            co_return;
        }
        co_await engine::nextFrame();
    }
    player = endingPlayer.get();
    if (player == nullptr) co_return;
    player->play();
    if (engine::RawImage* image = videoImage.get()) image->texture = engine::Texture2D::placeholder(player->texture());
    show(VideoPlayer, true, "VideoPlayer");
    show(skipButton, true, "skipButton");
    while (endingPlayer.get() != nullptr && endingPlayer.get()->isPlaying()) co_await engine::nextFrame();
    // When the skip action has already run, the flag is set and the complete screen is not opened
    // twice.
    if (!skippedEnding) SkipEnding();
}

// -- the ending table ------------------------------------------------------------------------------

ZEMT_GameManager::EndingVideo ZEMT_GameManager::endingVideoFor(EndingKind kind, DifficultyChosen difficulty,
                                                               bool extreme, bool sleepEnding) {
    // Each row holds the file, the preference key set when the ending is reached, and the subtitle
    // index. For example, Bad on Hard with extreme and sleepEnding gives the half file with
    // subtitles 9, but the key "badendingyangirex"; without sleepEnding it is the full file, the
    // same key and subtitles 7.
    switch (kind) {
        case EndingKind::Good:
            if (difficulty == DifficultyChosen::Rovedov) return {"goodendingyandere.mp4", "goodendingyandere", 4};
            if (difficulty == DifficultyChosen::Hard) {
                if (extreme) return {"goodendingyangirex.mp4", "goodendingyangirex", 8};
                return {"goodendingyangire.mp4", "goodendingyangire", 6};
            }
            if (difficulty == DifficultyChosen::Halloween) return {"badendinghalloween.mp4", "badendinghalloween", 11};
            // Reached by Normal, Easy, Nightmare and DebugMode, which have no row of their own for
            // this kind.
            return {"nareiending.mp4", "nareiending", 1};
        case EndingKind::Best:
            // One row whatever the difficulty; the other arguments are ignored.
            return {"goodending.mp4", "goodending", 2};
        case EndingKind::Bad:
            if (difficulty == DifficultyChosen::Rovedov) return {"badendingyandere.mp4", "badendingyandere", 3};
            if (difficulty == DifficultyChosen::Hard) {
                // The short cut of the extreme ending still counts as that ending in the gallery.
                if (extreme && sleepEnding) return {"badendingyangirexhalf.mp4", "badendingyangirex", 9};
                if (extreme) return {"badendingyangirex.mp4", "badendingyangirex", 7};
                return {"badendingyangire.mp4", "badendingyangire", 5};
            }
            // Halloween also lands here: its own clip belongs to the Good kind.
            return {"badending.mp4", "badending", 0};
        case EndingKind::NightmareIntro:
            return {"nightmareintro.mp4", "nightmareintro", 10};
    }
    // Reached only by a value outside the four kinds, so that every path returns a playable row.
    return {"badending.mp4", "badending", 0};
}

// -- endings ------------------------------------------------------------------------------------------

namespace {

// An unknown health state counts as hurt, so a missing controller or health manager cannot earn an
// achievement.
bool neverHurt(PlayerController* controller) {
    const HealthManager* health = controller ? controller->hm.get() : nullptr;
    return health != nullptr && !health->gotHurtOnce;
}

}  // namespace

// Hides play behind the black panel, fills in the texts and achievements for the difficulty, then
// ends play and starts the video. The texts are set now because the complete screen appears later,
// when the video is over or skipped.
void ZEMT_GameManager::GoodEnding() {
    show(Player, false, "Player");
    sendAntagonistAway();
    show(blackPanel, true, "blackPanel");
    showEndingCamera(true);
    if (engine::Text* top = topCompletionText.get()) top->text = message(23);
    if (engine::Text* bottom = bottomCompletionText.get()) bottom->text = message(25);

    PlayerController* controller = playerController.get();
    DarozurController* her = antagonist();
    DarozurMoodController* mood = her ? her->mood.get() : nullptr;
    // Both mood flags need a mood controller to be true. Without one the count is unknown, and the
    // achievements that depend on it are withheld.
    const bool noMercyLeft = mood != nullptr && mood->mercyTokens == 0;
    const bool neverSwitched = mood != nullptr && mood->numberOfTimeSwitchedToYangire == 0;
    const bool unlimitedStamina = controller != nullptr && controller->unlimitedStamina;
    const bool usedProtectiveItem = controller != nullptr && controller->usedProtectiveItem;
    const DifficultyChosen chosen = difficulty();
    const bool extreme = extremeModeActive();
    engine::Text* mode = modeType.get();
    auto setMode = [mode](const std::string& text) {
        if (mode != nullptr) mode->text = text;
    };

    switch (chosen) {
        // The checks are independent and can add up: a run of 250 with no injury, no switch and no
        // mercy tokens left reports 20, 1, 5, 4 and 16.
        case DifficultyChosen::Normal:
            if (noMercyLeft) reportAchievement(20);
            reportAchievement(1);
            if (seconds < 300) reportAchievement(5);
            if (neverHurt(controller)) reportAchievement(4);
            if (neverSwitched) reportAchievement(16);
            setMode(message(19));
            break;
        case DifficultyChosen::Easy:
            if (noMercyLeft) reportAchievement(20);
            reportAchievement(1);
            setMode(message(20));
            break;
        case DifficultyChosen::Hard:
            // Extreme replaces the plain Hard achievements rather than adding to them: an unhurt
            // extreme run with limited stamina reports 19 and 28, and none of 22, 6, 2 or 7.
            if (extreme) {
                reportAchievement(19);
                setMode(message(27));
                if (neverHurt(controller) && !unlimitedStamina) reportAchievement(28);
            } else {
                if (!usedProtectiveItem) reportAchievement(22);
                if (hasStolenKey) {
                    reportAchievement(6);
                    // Overwrites the general heading set at the top of the method, so it has to
                    // come after it.
                    if (engine::Text* top = topCompletionText.get()) top->text = message(24);
                } else {
                    reportAchievement(2);
                    // An unhurt run without the stolen key or a protective item reports 22, 2 and
                    // 7. Taking the key gives 22 and 6 instead.
                    if (neverHurt(controller) && !usedProtectiveItem) reportAchievement(7);
                }
                setMode(message(18));
            }
            if (mode != nullptr) {
                LanguageManagerGame* language = LanguageManagerGame::instance.get();
                const std::string stamina = language ? language->GetMainMenuTextAtIndex(unlimitedStamina ? 0 : 1) : std::string();
                // Puts the stamina wording in front of the mode name, so it must follow the
                // setMode calls above, which replace the whole text. Index 0 is used for unlimited
                // stamina, 1 otherwise.
                mode->text = stamina + " " + mode->text;
            }
            break;
        case DifficultyChosen::Rovedov:
            reportAchievement(12);
            setMode(message(21));
            break;
        case DifficultyChosen::Halloween:
            // The label follows the challenge here, not the difficulty: Hard uses the text that
            // Normal has elsewhere, and Normal the one that Easy has. Extreme and Practice leave
            // the label as it was.
            switch (challenge()) {
                case ChallengeChosen::Hard: setMode(message(19)); break;
                case ChallengeChosen::Normal: setMode(message(20)); break;
                case ChallengeChosen::Easy: setMode(message(39)); break;
                case ChallengeChosen::Extreme:
                case ChallengeChosen::Practice: break;
            }
            break;
        case DifficultyChosen::Nightmare:
        case DifficultyChosen::DebugMode:
            break;
    }

    endPlay();
    showEyeBlinkOverlay(false);
    playEnding(endingVideoFor(EndingKind::Good, chosen, extreme, false));
}

// Runs the same steps as GoodEnding, but only Normal and Easy report achievements or set the mode
// label. On other difficulties the same video plays and the label keeps its earlier text.
void ZEMT_GameManager::BestEnding() {
    sendAntagonistAway();
    show(Player, false, "Player");
    show(blackPanel, true, "blackPanel");
    showEndingCamera(true);
    if (engine::Text* top = topCompletionText.get()) top->text = message(23);
    if (engine::Text* bottom = bottomCompletionText.get()) bottom->text = message(35);

    PlayerController* controller = playerController.get();
    DarozurController* her = antagonist();
    DarozurMoodController* mood = her ? her->mood.get() : nullptr;
    const bool neverSwitched = mood != nullptr && mood->numberOfTimeSwitchedToYangire == 0;
    // Having more pages than the total still counts as complete.
    const bool allPages = numberOfPagesCollected >= totalNumberOfPagesCollected;
    engine::Text* mode = modeType.get();
    const DifficultyChosen chosen = difficulty();
    if (chosen == DifficultyChosen::Normal) {
        if (allPages) reportAchievement(24);
        reportAchievement(15);
        if (seconds < 300) reportAchievement(5);
        if (neverHurt(controller)) reportAchievement(4);
        if (neverSwitched) reportAchievement(16);
        if (mode != nullptr) mode->text = message(19);
    } else if (chosen == DifficultyChosen::Easy) {
        if (allPages) reportAchievement(24);
        if (neverSwitched) reportAchievement(16);
        reportAchievement(15);
        if (mode != nullptr) mode->text = message(20);
    }

    endPlay();
    showEyeBlinkOverlay(false);
    playEnding(endingVideoFor(EndingKind::Best, chosen, extremeModeActive(), false));
}

// isSleepEnding only affects which video is picked, and there only on Hard with extreme active.
// Achievements and texts do not depend on it.
void ZEMT_GameManager::BadEnding(bool isSleepEnding) {
    show(Player, false, "Player");
    // The antagonist is just deactivated; its AI state is not set to GoodEnding as
    // sendAntagonistAway would do.
    if (DarozurController* her = antagonist()) her->gameObject().setActive(false);
    show(blackPanel, true, "blackPanel");
    showEndingCamera(true);
    engine::Text* top = topCompletionText.get();
    engine::Text* bottom = bottomCompletionText.get();
    if (top != nullptr) top->text = message(22);
    if (bottom != nullptr) bottom->text = message(26);

    PlayerController* controller = playerController.get();
    const bool unlimitedStamina = controller != nullptr && controller->unlimitedStamina;
    engine::Text* mode = modeType.get();
    const DifficultyChosen chosen = difficulty();
    const bool extreme = extremeModeActive();
    switch (chosen) {
        case DifficultyChosen::Normal:
            reportAchievement(0);
            if (mode != nullptr) mode->text = message(19);
            break;
        case DifficultyChosen::Easy:
            reportAchievement(0);
            if (mode != nullptr) mode->text = message(20);
            break;
        case DifficultyChosen::Hard: {
            reportAchievement(extreme ? 17 : 3);
            const std::string line = message(extreme ? 27 : 18);
            if (mode != nullptr) mode->text = std::string(unlimitedStamina ? "Normal " : "Hard ") + line;
            break;
        }
        case DifficultyChosen::Rovedov:
            reportAchievement(11);
            if (top != nullptr) top->text = message(22);
            if (bottom != nullptr) bottom->text = message(26);
            if (mode != nullptr) mode->text = message(21);
            break;
        case DifficultyChosen::Nightmare:
        case DifficultyChosen::Halloween:
        case DifficultyChosen::DebugMode:
            break;
    }

    endPlay();
    showEyeBlinkOverlay(false);
    playEnding(endingVideoFor(EndingKind::Bad, chosen, extreme, isSleepEnding));
}

void ZEMT_GameManager::StartGoodEndingSequence() {
    if (EndingSequenceController* ending = EndingSequenceController::instance.get()) {
        ending->StartGoodEndingSequence();
    } else {
        warnOnce("endingSequence", "ZEMT_GameManager: there is no EndingSequenceController; no good-ending sequence.");
    }
}

// -- mode transfers -------------------------------------------------------------------------------------

void ZEMT_GameManager::TransferToDifferentModeWithIntro() {
    sendAntagonistAway();
    show(Player, false, "Player");
    show(blackPanel, true, "blackPanel");
    showEndingCamera(true);
    endPlay();
    showEyeBlinkOverlay(false);
    if (difficulty() != DifficultyChosen::Nightmare) {
        // Nothing else would lift the black screen: go back to play at once.
        engine::log::warning("ZEMT_GameManager: the intro transfer runs only in Nightmare; returning to play");
        SkipIntro();
        return;
    }
    const EndingVideo intro = endingVideoFor(EndingKind::NightmareIntro, DifficultyChosen::Nightmare, false, false);
    PlayStreamingClipAssetBundleContinue(intro.file, intro.subtitles);
    // Recorded after the request to play and whether or not a clip was found, as playEnding does
    // for endings.
    engine::Preferences::setInt(intro.key, 1);
}

// Moves the player to a wake-up place without a video. Player and eye overlay stay active here,
// unlike in the intro transfer, because finishWakeUp does not bring them back.
void ZEMT_GameManager::TransferToDifferentMode(LevelFlag level) {
    sendAntagonistAway();
    show(blackPanel, true, "blackPanel");
    showEndingCamera(true);
    endPlay();
    if (MouseLook* look = mouseLook.get()) look->setEnabled(false);
    switch (level) {
        // Each wake-up calls finishWakeUp itself, which lifts the black panel. A new level kind
        // needs a case here whose wake-up does the same.
        case LevelFlag::Apartment: WakeUpFromNightmareInZuzidApartment(); return;
        case LevelFlag::Apartment2: WakeUpOutsideNareiApartment(); return;
        case LevelFlag::Forest: WakeUpInForest(); return;
        case LevelFlag::School:
        case LevelFlag::Hallway: break;
    }
    // No wake-up belongs to this level kind; without one the screen would stay black.
    engine::log::warning("ZEMT_GameManager: no wake-up for this level kind; returning to play");
    // This path schedules no get-up step, so it undoes the change to the mouse look itself.
    if (MouseLook* look = mouseLook.get()) look->setEnabled(true);
    skippedEnding = true;
    ShowCursor(true);
    finishWakeUp();
}

// Moves, then turns, then freezes the player. An unset place only skips the move, and an empty
// look-at handle only skips the turn, so callers may pass one on purpose.
void ZEMT_GameManager::placeForWakeUp(const engine::Ref<engine::Transform>& place, const engine::Ref<engine::Transform>& lookAt) {
    PlayerController* controller = player("wake-up");
    if (controller == nullptr) return;
    if (engine::Transform* at = place.get()) {
        controller->MovePlayerToANewPoint(at->position());
    } else {
        warnOnce("wakeUpPlace", "ZEMT_GameManager: a wake-up place of the LevelChanger is not set.");
    }
    CameraMotionController* rig = controller->cameraMotionController.get();
    if (rig == nullptr) return;
    if (engine::Transform* target = lookAt.get()) rig->RotatePlayerToFacePosition(false, target->position());
    rig->FreezeMovement();
}

// Puts the player in bed and schedules the get-up. The move and the bed pose apply to Nightmare
// alone; the two later steps and finishWakeUp run on each difficulty.
void ZEMT_GameManager::WakeUpFromNightmareInZuzidApartment() {
    // Marks a video that is still being waited on as already left, so its sequence does not run an
    // exit of its own after the wake-up.
    skippedEnding = true;
    ShowCursor(true);
    if (difficulty() == DifficultyChosen::Nightmare) {
        PlayerController* controller = playerController.get();
        if (controller != nullptr && controller->hasHeart) {
            if (LevelColorSettings* colors = LevelColorSettings::instance.get()) colors->SetupFakeMorning();
        }
        if (LevelChanger* changer = LevelChanger::instance.get()) {
            PlayerController* p = player("WakeUpFromNightmareInZuzidApartment");
            if (p != nullptr && changer->apartmentTeleportPos.get() != nullptr) {
                p->MovePlayerToANewPoint(changer->apartmentTeleportPos->position());
            }
            engine::log::info("boolean called");
            // Stays set until LateGetUpFromBed clears it.
            if (engine::Animator* body = p ? p->playerAnimModel.get() : nullptr) body->setBool("SleepinBed", true);
            CameraMotionController* rig = p ? p->cameraMotionController.get() : nullptr;
            if (rig != nullptr) {
                if (engine::Transform* lookAt = changer->apartmentTeleportLookAt.get()) {
                    rig->RotatePlayerToFacePosition(false, lookAt->position());
                }
                rig->FreezeMovement();
            }
        } else {
            warnOnce("levelChanger", "ZEMT_GameManager: there is no LevelChanger; the player stays where it is.");
        }
    }
    // The heavy breathing comes 1.0 after the get-up, which plays its own sound first. Both steps
    // are scheduled by name, and describeEndings registers them under the same strings, so keep
    // the two in step.
    callLater("LateGetUpFromBed", 0.5f);
    callLater("ShockBreathUp", 1.5f);
    finishWakeUp();
}

// Wakes the player on the ground. The place is used only in Nightmare, while the lying pose and
// the later get-up apply to each difficulty.
void ZEMT_GameManager::WakeUpOutsideNareiApartment() {
    skippedEnding = true;
    ShowCursor(true);
    if (difficulty() == DifficultyChosen::Nightmare) {
        if (LevelChanger* changer = LevelChanger::instance.get()) {
            placeForWakeUp(changer->nareiApartmentTeleportPos, changer->nareiApartmentlookAtpos);
        } else {
            warnOnce("levelChanger", "ZEMT_GameManager: there is no LevelChanger; the player stays where it is.");
        }
    }
    PlayerController* controller = playerController.get();
    if (engine::Animator* body = controller ? controller->playerAnimModel.get() : nullptr) body->setTrigger("ChangeLayDown");
    callLater("LateGetUpFromGround", 0.5f);
    finishWakeUp();
}

// Like the wake-up outside the apartment, but the place comes from the forest generator's starting
// hallway, and it is also used for Halloween and DebugMode.
void ZEMT_GameManager::WakeUpInForest() {
    skippedEnding = true;
    ShowCursor(true);
    const DifficultyChosen chosen = difficulty();
    if (chosen == DifficultyChosen::Nightmare || chosen == DifficultyChosen::Halloween ||
        chosen == DifficultyChosen::DebugMode) {
        LevelChanger* changer = LevelChanger::instance.get();
        HallwayGenerator* forest = changer ? changer->forestLevelGenerator.get() : nullptr;
        HallwayTeleporter* start = forest ? forest->startingHallway.get() : nullptr;
        if (start != nullptr) {
            engine::Ref<engine::Transform> lookAt;
            // Index 2 needs at least three points. With fewer, the handle stays empty and
            // placeForWakeUp leaves the player's facing alone.
            if (start->teleportPoints.size() > 2) lookAt = start->teleportPoints[2];
            placeForWakeUp(start->playerSpawnPosition, lookAt);
        } else {
            warnOnce("forestStart", "ZEMT_GameManager: the forest has no starting hallway; the player stays where it is.");
        }
    }
    PlayerController* controller = playerController.get();
    if (engine::Animator* body = controller ? controller->playerAnimModel.get() : nullptr) body->setTrigger("ChangeLayDown2");
    callLater("LateGetUpFromGround", 0.5f);
    finishWakeUp();
}

// Shared end of the wake-ups and the counterpart of endPlay: panels, touch controls, uiInteractive
// and GameEnded go back to play. It runs at once, so the screen is already visible when the
// scheduled get-up begins.
void ZEMT_GameManager::finishWakeUp() {
    if (ApartmentMorpher* morpher = ApartmentMorpher::instance.get()) {
        morpher->StartInitiateApartmentSettings();
    } else {
        warnOnce("apartmentMorpher", "ZEMT_GameManager: there is no ApartmentMorpher; the apartment keeps its settings.");
    }
    show(blackPanel, false, "blackPanel");
    showEndingCamera(false);
    show(MainGamePanel, true, "MainGamePanel");
    setTouchControls(true);
    uiInteractive = true;
    if (SoundManager* sound = SoundManager::instance.get()) sound->GameEnded = false;
}

// Second half of the bed wake-up. Clearing "SleepinBed" ends the pose set earlier, and
// WakeUp(true) marks the bed variant, where the ground one passes false.
void ZEMT_GameManager::LateGetUpFromBed() {
    PlayerController* controller = player("LateGetUpFromBed");
    if (controller == nullptr) return;
    if (PlayerVoiceBox* voice = controller->voiceBox.get()) voice->PlayShockUhh();
    CameraMotionController* rig = controller->cameraMotionController.get();
    if (engine::Animator* eyes = rig ? rig->eyeBlinkAnim.get() : nullptr) eyes->setTrigger("ShockWakeUp");
    if (engine::Animator* body = controller->playerAnimModel.get()) body->setBool("SleepinBed", false);
    if (rig != nullptr) rig->WakeUp(true);
}

// Shared by the two wake-ups on the ground. Their poses were started by triggers, so unlike the
// bed version there is no flag to clear.
void ZEMT_GameManager::LateGetUpFromGround() {
    PlayerController* controller = player("LateGetUpFromGround");
    if (controller == nullptr) return;
    if (PlayerVoiceBox* voice = controller->voiceBox.get()) voice->PlayShockUhh();
    CameraMotionController* rig = controller->cameraMotionController.get();
    if (engine::Animator* eyes = rig ? rig->eyeBlinkAnim.get() : nullptr) eyes->setTrigger("ShockWakeUp");
    if (rig != nullptr) rig->WakeUp(false);
    // Stops at the early return above without a controller, so this flag and the glass removal
    // both depend on the player being there.
    controller->canBeKidnapped = false;
    if (DarozurController* her = antagonist()) her->RemoveAllGlass();
}

void ZEMT_GameManager::ShockBreathUp() {
    PlayerController* controller = player("ShockBreathUp");
    if (PlayerVoiceBox* voice = controller ? controller->voiceBox.get() : nullptr) voice->PlayHeavyBreathing();
}

// -- shared steps ------------------------------------------------------------------------------------------

DarozurController* ZEMT_GameManager::antagonist() {
    PlayerController* controller = playerController.get();
    return controller ? controller->darozurController.get() : nullptr;
}

// With no director the mode counts as off, so the endings use the plain Hard texts, achievements
// and videos.
bool ZEMT_GameManager::extremeModeActive() const {
    const MultiNPCDirector* director = MultiNPCDirector::director.get();
    return director != nullptr && director->extremeYangireActive;
}

// Returns an empty string when there is no language manager, so callers can assign the result
// without a check.
std::string ZEMT_GameManager::message(int index) {
    if (LanguageManagerGame* language = LanguageManagerGame::instance.get()) return language->GetMessageAtIndex(index);
    warnOnce("language", "ZEMT_GameManager: there is no LanguageManagerGame; the end-screen texts stay empty.");
    return {};
}

// Does nothing without an achievement manager, so an ending still runs to its end.
void ZEMT_GameManager::reportAchievement(int id) {
    if (SteamAchievementManager* achievements = SteamAchievementManager::instance.get()) achievements->SetAchievement(id);
}

// The AI state is written before the object is deactivated, so it is already in place when the
// object goes off.
void ZEMT_GameManager::sendAntagonistAway() {
    DarozurController* her = antagonist();
    if (her == nullptr) return;
    if (DarozurAI* mind = her->aI.get()) mind->currentState = AIState::GoodEnding;
    her->gameObject().setActive(false);
}

// Closes play for an ending or a transfer. SkipIntro and finishWakeUp are the ways back; after a
// game-ending video ShowCompletePanel takes over instead.
void ZEMT_GameManager::endPlay() {
    if (ItemSwitcher* switcher = scriptManager ? scriptManager->GetScript<ItemSwitcher>() : nullptr) switcher->DisableItems();
    show(PauseGamePanel, false, "PauseGamePanel");
    show(MainGamePanel, false, "MainGamePanel");
    setTouchControls(false);
    uiInteractive = false;
    ShowCursor(true);
    if (SoundManager* sound = SoundManager::instance.get()) sound->GameEnded = true;
}

// Switches the camera of the ending sequence on or off. Each call with true is paired with a later
// false in SkipIntro or finishWakeUp when play goes on.
void ZEMT_GameManager::showEndingCamera(bool shown) {
    EndingSequenceController* ending = EndingSequenceController::instance.get();
    if (engine::GameObject* camera = ending ? ending->endingCam.get() : nullptr) {
        camera->setActive(shown);
    } else {
        warnOnce("endingCam", "ZEMT_GameManager: there is no ending camera to show.");
    }
}

// Quietly does nothing when a link from player to camera rig to animator is missing. The endings
// hide the overlay and SkipIntro shows it again.
void ZEMT_GameManager::showEyeBlinkOverlay(bool shown) {
    PlayerController* controller = playerController.get();
    CameraMotionController* rig = controller ? controller->cameraMotionController.get() : nullptr;
    if (engine::Animator* eyes = rig ? rig->eyeBlinkAnim.get() : nullptr) eyes->gameObject().setActive(shown);
}

// When nothing can be played, the call below has already opened the complete screen by the time it
// returns, so the steps after it must work in both situations.
void ZEMT_GameManager::playEnding(const EndingVideo& video) {
    PlayStreamingClipAssetBundle(video.file, video.subtitles, false);
    // Recorded even when no video could play: the ending was reached.
    engine::Preferences::setInt(video.key, 1);
    if (engine::Button* retry = endingRetryButton.get()) retry->select();
}

// The late steps are registered along with the endings because callLater refers to them by these
// strings. Changing one here means changing its callLater call too.
void ZEMT_GameManager::describeEndings(engine::TypeInfo<ZEMT_GameManager>& t) {
    t.method("ShowCompletePanel", &ZEMT_GameManager::ShowCompletePanel);
    t.method("SkipEnding", &ZEMT_GameManager::SkipEnding);
    t.method("SkipIntro", &ZEMT_GameManager::SkipIntro);
    t.method("GoodEnding", &ZEMT_GameManager::GoodEnding);
    t.method("BestEnding", &ZEMT_GameManager::BestEnding);
    t.method("BadEnding", &ZEMT_GameManager::BadEnding);
    t.method("TransferToDifferentModeWithIntro", &ZEMT_GameManager::TransferToDifferentModeWithIntro);
    t.method("TransferToDifferentMode", &ZEMT_GameManager::TransferToDifferentMode);
    t.method("StartGoodEndingSequence", &ZEMT_GameManager::StartGoodEndingSequence);
    t.method("WakeUpFromNightmareInZuzidApartment", &ZEMT_GameManager::WakeUpFromNightmareInZuzidApartment);
    t.method("WakeUpOutsideNareiApartment", &ZEMT_GameManager::WakeUpOutsideNareiApartment);
    t.method("WakeUpInForest", &ZEMT_GameManager::WakeUpInForest);
    t.method("LateGetUpFromBed", &ZEMT_GameManager::LateGetUpFromBed);
    t.method("LateGetUpFromGround", &ZEMT_GameManager::LateGetUpFromGround);
    t.method("ShockBreathUp", &ZEMT_GameManager::ShockBreathUp);
}
