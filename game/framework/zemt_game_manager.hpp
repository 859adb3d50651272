// The level hub: heads-up display, pause, play timer, status icons, fear and page counters.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/material.hpp"
#include "engine/render/post_process_effects.hpp"
#include "engine/render/post_process_layer.hpp"
#include "engine/render/post_process_profile.hpp"
#include "engine/render/post_process_volume.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/video_clip.hpp"
#include "engine/video/video_player.hpp"
#include "game/framework/shared_types.hpp"

class ConfigHandler;
class RandomSpawner;
class RPSUI;
class InputController;
class Inventory;
class NightmareSwitcher;
class SaveGameHandler;
class ScriptManager;
class HealthManager;
class VideoSubtitlesManager;
class PlayerController;
class CCTVCameraSystem;
class DarozurController;
class MouseLook;
class PlayerFunctions;
class ItemPickupNotification;

/// The three prompt groups of the heads-up display.
enum class hideType : int { Interact = 0, Grab = 1, Examine = 2 };
NAREI_ENUM(hideType, {"Interact", 0}, {"Grab", 1}, {"Examine", 2});

/// One per level scene, on the object "GAMEMANAGER". Other components reach the player through
/// `instance->playerController` and read and write the public fields directly.
class ZEMT_GameManager : public engine::Behaviour {
public:
    inline static engine::Ref<ZEMT_GameManager> instance;

    engine::Ref<ConfigHandler> configHandler;
    engine::Ref<engine::PostProcessLayer> processingBehaviour;
    std::shared_ptr<engine::PostProcessProfile> processingProfile;
    engine::Ref<engine::PostProcessVolume> postProcessVolume;
    std::vector<std::shared_ptr<engine::PostProcessProfile>> profiles;
    engine::Ref<RandomSpawner> spawner;
    engine::Ref<RPSUI> rpsUI;
    engine::Ref<engine::GameObject> staminaBar;
    /// Holds the saturation of the greyscale fade (0 grey to 1 full colour).
    engine::ColorGrading colorGrading;
    engine::Ref<engine::GameObject> Player;
    engine::Ref<InputController> inputManager;
    engine::Ref<Inventory> inventoryScript;
    /// Name of the loader scene.
    std::string m_sceneLoader;
    engine::Ref<NightmareSwitcher> nightmareSwitcher;
    engine::Ref<SaveGameHandler> saveHandler;
    engine::Ref<engine::GameObject> flashBang;
    engine::Ref<ScriptManager> scriptManager;
    engine::Ref<HealthManager> healthManager;
    bool m_ShowCursor = false;
    engine::Ref<engine::GameObject> PauseGamePanel;
    engine::Ref<engine::GameObject> MainGamePanel;
    engine::Ref<engine::GameObject> PlayerDeadPanel;
    engine::Ref<engine::GameObject> CompletePanel;
    engine::Ref<engine::GameObject> TabButtonPanel;
    engine::Ref<engine::GameObject> notePanel;
    engine::Ref<engine::Text> noteText;
    engine::Ref<engine::Text> completionTimerText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> modeType;
    engine::Ref<engine::Slider> mouseSlider;
    /// The canvas of the touch controls; switching the rig off hides it and stops every touch button.
    engine::Ref<engine::Canvas> touchControlRig;
    engine::Ref<engine::GameObject> exitPlayer;
    engine::Ref<engine::GameObject> ExitPlayerCam;
    engine::Ref<VideoSubtitlesManager> videoSubtitleManager;
    /// The video screen object.
    engine::Ref<engine::GameObject> VideoPlayer;
    engine::Ref<engine::VideoPlayer> endingPlayer;
    engine::Ref<engine::RawImage> videoImage;
    engine::Ref<engine::GameObject> videoPlayerObj;
    engine::Ref<engine::GameObject> skipButton;
    engine::Ref<engine::GameObject> maskUI;
    engine::Ref<engine::Transform> outSideGateLocation;
    engine::Ref<engine::Text> topCompletionText;
    engine::Ref<engine::Text> bottomCompletionText;
    engine::Ref<engine::Text> messageBoxText;
    engine::KeyCode ShowPauseMenuKey = engine::KeyCode::Escape;
    /// Pausing also stops game time (time scale 0).
    bool reallyPause = false;
    bool useGreyscale = true;
    /// Saturation per second of physics-step time.
    float greyscaleFadeSpeed = 0.0f;
    /// 0 to 100.
    float fearLevel = 0.0f;
    bool greyscale = false;
    bool greyscaleIn = false;
    bool greyscaleOut = false;
    /// The pause menu or the note pad is open.
    bool isPaused = false;
    engine::Ref<engine::GameObject> PaperTextUI;
    engine::Ref<engine::Text> PaperReadText;
    engine::Ref<engine::GameObject> BatteryRemaining;
    engine::Ref<engine::GameObject> OilRemaining;
    engine::Ref<engine::Slider> ValveSlider;
    float slideTime = 0.0f;
    float slideValue = 0.0f;
    engine::Ref<engine::GameObject> saveNotification;
    engine::Ref<engine::GameObject> NotificationPanel;
    /// Template of one notification row.
    engine::Ref<engine::GameObject> NotificationPrefab;
    std::shared_ptr<engine::Sprite> WarningSprite;
    /// Alpha per second of physics-step time.
    float saveFadeSpeed = 0.0f;
    /// Oldest first.
    std::vector<engine::Ref<engine::GameObject>> Notifications;
    engine::Ref<engine::Text> HintText;
    engine::Ref<engine::Image> Crosshair;
    engine::Ref<engine::Text> HealthText;
    engine::Ref<engine::GameObject> AmmoUI;
    engine::Ref<engine::Text> BulletsText;
    engine::Ref<engine::GameObject> pagesUI;
    engine::Ref<engine::Text> MagazinesText;
    engine::Ref<engine::Text> currentPagesText;
    engine::Ref<engine::Text> totalPageText;
    /// 3 texts.
    std::vector<engine::Ref<engine::Text>> debugTexts;
    /// [4] interact button for the E key, [6] the second interact button, [7] the fire button.
    std::vector<engine::Ref<engine::GameObject>> gameButtons;
    /// [0] left, [1] right.
    std::vector<engine::Ref<engine::GameObject>> quickTimeButtons;
    engine::Ref<engine::GameObject> InteractUI;
    engine::Ref<engine::GameObject> InteractInfoUI;
    engine::Ref<engine::GameObject> KeyboardButton1;
    engine::Ref<engine::GameObject> KeyboardButton2;
    engine::Ref<engine::GameObject> joystickButton1;
    engine::Ref<engine::GameObject> joystickButton2;
    engine::Ref<engine::GameObject> DownExamineUI;
    engine::Ref<engine::GameObject> ExamineButton1;
    engine::Ref<engine::GameObject> ExamineButton2;
    engine::Ref<engine::GameObject> ExamineButton3;
    engine::Ref<engine::GameObject> DownGrabUI;
    engine::Ref<engine::GameObject> GrabButton1;
    engine::Ref<engine::GameObject> GrabButton2;
    engine::Ref<engine::GameObject> GrabButton3;
    std::shared_ptr<engine::Sprite> DefaultSprite;
    std::vector<engine::Ref<engine::GameObject>> objectsToApearLater;
    engine::Ref<engine::GameObject> blackPanel;
    bool isHeld = false;
    bool canGrab = false;
    bool isGrabbed = false;
    float fadeHint = 0.0f;
    // key codes of the input names "Use", "Pickup", "Throw", "Fire" and "Inventory", read each frame
    engine::KeyCode UseKey = engine::KeyCode::None;
    engine::KeyCode GrabKey = engine::KeyCode::None;
    engine::KeyCode ThrowKey = engine::KeyCode::None;
    engine::KeyCode RotateKey = engine::KeyCode::None;
    engine::KeyCode InventoryKey = engine::KeyCode::None;
    /// The per-frame HUD and pause work runs only while set.
    bool uiInteractive = true;
    /// Another UI owns the screen.
    bool isOverlapping = false;
    /// One-frame latch of the pause and inventory keys.
    bool isPressed = false;
    bool antiSpam = false;
    bool ConfigError = false;
    /// Play time in whole seconds.
    int seconds = 0;
    /// Prompts use the game-pad key boxes.
    bool joystickActive = false;
    /// 6 images.
    std::vector<engine::Ref<engine::GameObject>> quickTimeBtnImages;
    /// 12 images.
    std::vector<engine::Ref<engine::GameObject>> rpsBtnImages;
    engine::Ref<PlayerController> playerController;
    engine::Ref<CCTVCameraSystem> camSystem;
    engine::Ref<engine::GameObject> reviveBtn;
    engine::Ref<engine::GameObject> directReviveBtn;
    engine::Ref<engine::GameObject> debugPanelButton;
    std::vector<std::shared_ptr<engine::Sprite>> interactMobileIcon;
    std::vector<std::shared_ptr<engine::Sprite>> fireMobileIcon;
    std::vector<engine::Ref<engine::Image>> interactImageQ;
    std::vector<engine::Ref<engine::Image>> interactImageE;
    /// The touch buttons' images; each one's sprite is the button's neutral sprite. [0] E interact
    /// button, [1] second interact button, [2] crouch button, [3] fire button.
    std::vector<engine::Ref<engine::Image>> touchControls;
    /// [0] standing, [1] crouched.
    std::vector<std::shared_ptr<engine::Sprite>> crouchSprite;
    std::vector<std::shared_ptr<engine::Material>> chalkBoardMats;
    /// Play time in seconds.
    float timeBeforeUpdateSeconds = 0.0f;
    /// While set the play timer does not advance.
    bool stopTimer = false;
    std::shared_ptr<engine::VideoClip> halloweenClip;
    bool isContinueGame = false;
    bool skippedEnding = false;
    /// The normal touch buttons are in use (false during quick-time events).
    bool mobileButtons = false;
    int numberOfTimeQuickClicked = 0;
    int numberOfTimeQuickTimeNeedsToPress = 30;
    /// 10 status icons and 4 fill images.
    std::vector<engine::Ref<engine::GameObject>> icons;
    std::vector<engine::Ref<engine::Image>> iconsImg;
    engine::Ref<engine::Button> resumeButton;
    engine::Ref<engine::Button> deathRetryButton;
    engine::Ref<engine::Button> endingRetryButton;
    int numberOfPagesCollected = 0;
    int totalNumberOfPagesCollected = 9;
    engine::Ref<MouseLook> mouseLook;
    bool hasStolenKey = false;
    /// Template of the thrown knife.
    engine::Ref<engine::GameObject> knifeProjectile;
    engine::Ref<engine::Transform> knifeThrowPos;
    float knifeThrowHeight = 1.0f;
    /// Progress of the knife's arc per second.
    float knifeThrowSpeed = 4.0f;

    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

    /// Resumes from the pause menu (also the resume button's call).
    void Unpause();
    /// LockState true locks the parts named by Interact and Controller, false frees them;
    /// CursorVisible and BlurLevel have no effect.
    void LockStates(bool LockState, bool Interact, bool Controller, bool CursorVisible, int BlurLevel);
    /// True: cursor visible and free; false: hidden and locked.
    void ShowCursor(bool state);
    void MouseLookState(bool State);
    void UIPreventOverlap(bool State);
    bool CheckController();
    void GreyscaleScreen(bool Greyscale);
    /// Adds fear, capped at 100; nothing lowers it.
    void IncreaseFearLevel(float fearAmount);
    void IncreasePagesCollected();
    void DecreaseBullets();
    void IncreaseBullets();
    void ToggleCrouchSprite(bool toggle);
    void SetDebugTexts(const std::string& nareistate, const std::string& nareiNumberOfYangire,
                       const std::string& nareianger);
    void SetAllPagesOnFire();

    // -- prompts and the note pad (hints, messages and prompts of the HUD) --
    void HideSprites(hideType type);
    void CloseNotePad();
    /// Fades the "saved" notice in, holds it `time` seconds of real time and fades it out.
    void ShowSaveNotification(float time);
    /// `Row` 1 or 2 picks a key box; other rows show the prompt with no box. Nothing while isHeld.
    void ShowInteractSprite(int Row, const std::string& KeyName, engine::KeyCode Key, int interactIndex);
    void ShowInteractInfo(const std::string& info);
    void ShowExamineSprites(bool btn1, bool btn2, bool btn3, const std::string& useText);
    void ShowExamineSprites(engine::KeyCode ExamineKey, const std::string& ExamineText);
    void ShowGrabSprites();
    /// Fills a key box (children: [0] key image, [1] key-name box, [2] label); an empty customName
    /// keeps the label; interactIndex -1 leaves the touch buttons alone.
    void SetKey(engine::Ref<engine::Transform> KeyObject, engine::KeyCode Key, const std::string& customName,
                int interactIndex);
    std::shared_ptr<engine::Sprite> GetKeySprite(const std::string& Key);
    /// About three seconds of hint line; replaces any earlier hint or examine text.
    void ShowHint(const std::string& hint);
    /// Stays until HideHint.
    void ShowExamineText(const std::string& text);
    void HideHint();
    void AddPickupMessage(const std::string& itemName);
    void AddMessage(const std::string& message);
    void WarningMessage(const std::string& warning);
    void NewValveSlider(float start, float time);
    void DisableValveSlider();
    void SetFlashBang();
    void setOffBang();
    /// Shows message `index` of the message table on the note pad and pauses the level.
    void OpenNotePad(int index);

    // -- quick-time events --
    void StartQuickTimeEvents();
    void StartQuickTimeEventsSpecific(int numberOfTimeNeedPress);
    void StartEscapeKidnapQuickTimeEvents();
    void StopQuickTimeEvents();
    void StopQuickTimeEventsSpecific();
    engine::Sequence startQuickTimeEvents();
    engine::Sequence startQuickTimeEventsSpecific();
    engine::Sequence startEscapeKidnapQuickTimeEvents();

    // -- ending videos and the level-complete screen --
    /// Seconds of real time a clip may take to get ready before the video is given up.
    static constexpr float kVideoPrepareTimeout = 5.0f;
    void ShowCompletePanel();
    /// Leaves an ending video for the complete screen (the intro: SkipIntro).
    void SkipEnding();
    /// Leaves the nightmare intro and returns to play.
    void SkipIntro();
    /// A clip of the loaded data bundle (else halloweenClip); with neither, SkipEnding at once.
    void PlayStreamingClipAssetBundle(std::string videoFile, int currentVideoSubtitleIndexChosen, bool looping);
    /// As above, for the intro that continues play: SkipIntro in place of SkipEnding.
    void PlayStreamingClipAssetBundleContinue(std::string videoFile, int currentVideoSubtitleIndexChosen);
    /// "00h:04m:59s" for 299 seconds.
    static std::string formatCompletionTime(int totalSeconds);
    /// Leaves through the exit: the good ending of the current difficulty.
    void GoodEnding();
    void BestEnding();
    /// Only the sleep-and-bad-ending sequence passes true.
    void BadEnding(bool isSleepEnding);
    /// The level changer has just set Nightmare: the intro video, then SkipIntro.
    void TransferToDifferentModeWithIntro();
    /// Blacks out and wakes the player at the new place of `level`.
    void TransferToDifferentMode(LevelFlag level);
    void StartGoodEndingSequence();
    /// Plays streamingAssetsPath() + "/" + videoFile, with no volume, subtitles or continue handling.
    void PlayStreamingClip(std::string videoFile, bool looping);
    void WakeUpFromNightmareInZuzidApartment();
    void WakeUpOutsideNareiApartment();
    void WakeUpInForest();
    /// Reached by delayed calls of the wake-ups, 0.5 s and 1.5 s after them.
    void LateGetUpFromBed();
    void LateGetUpFromGround();
    void ShockBreathUp();

    /// Which video an ending plays, the preference key it sets to 1 and its subtitle script.
    struct EndingVideo {
        std::string file;
        std::string key;
        int subtitles = 0;
    };
    enum class EndingKind { Good, Best, Bad, NightmareIntro };
    /// The ending table by difficulty; `extreme` is the two-antagonist mode, `sleepEnding` BadEnding(true).
    static EndingVideo endingVideoFor(EndingKind kind, DifficultyChosen difficulty, bool extreme, bool sleepEnding);
    /// The table entries of the ending operations; called from describe.
    static void describeEndings(engine::TypeInfo<ZEMT_GameManager>& t);

    // -- the dead panel, retry and scene changes --
    void ShowDeadPanel();
    void HideDeadPanel();
    /// Hides the revive button; the revive itself belongs to the player controller.
    void Revive();
    /// Reloads the active level through the loader scene, from its last save.
    void Retry();
    /// Only when the save handler carries data between scenes: hand-over write, fade, then the loader.
    void LoadNextScene(std::string scene);
    /// Loads that scene at once, writing no preferences.
    void ChangeScene(std::string SceneName);
    void ExitGame();
    /// Waits for the fade and any save write, writes the loader's preferences and loads `m_sceneLoader`.
    engine::Sequence LoadScene(std::string scene, bool LoadSceneData);
    /// Starts "knifeMoving": a knife along an arc from knifeThrowPos to where the player is now.
    void ThrowKnifeAtPlayer();
    engine::Sequence knifeMoving();
    /// Ignored while the player switches hands.
    void SetRPSSign(int sign);
    /// Hides the antagonist and disables her navigation agent.
    void DeactivateDarozur();
    /// DeactivateDarozur, then every object of objectsToApearLater shown.
    void SecondPhase();
    void RespawnDarozurBack();
    /// Sends `command` (value false) to every NPC handle of that character.
    void SendCommandToNPC(NPCCharacter npcChar, std::string command);
    /// The table entries of the dead panel's operations; called from describe.
    static void describeDeadPanel(engine::TypeInfo<ZEMT_GameManager>& t);

    static void describe(engine::TypeInfo<ZEMT_GameManager>& t);

private:
    // Per-frame steps after the dead-player and uiInteractive gates.
    void readInputKeys();
    void applyConfiguredVolume();
    void advanceTimer();
    void updateFireButton();
    /// False when the note pad took the release and the frame's work ends.
    bool handlePauseButton();
    void applyPauseState();
    void handleInventoryKey();
    void updateInventoryPanel();
    void trimNotifications();
    void fadeGreyscale();
    void updateStatusIcons();

    void setTouchControls(bool enabled);
    void setPlayerFunctions(bool enabled);
    PlayerFunctions* playerFunctions();
    PlayerController* player(std::string_view use);
    DifficultyChosen difficulty();
    ChallengeChosen challenge();
    /// Shows or hides a scene object; a missing one is reported once. The name is a string literal.
    void show(const engine::Ref<engine::GameObject>& object, bool shown, const char* name);
    /// The element at index, or null (reported once) when the array is too short.
    template <class T>
    T element(const std::vector<T>& array, std::size_t index, std::string_view name);
    /// Logs a warning the first time a key is reported.
    void warnOnce(const std::string& key, std::string_view text);

    // Hints, notifications, the save notice and the valve slider.
    void beginHint(const std::string& text, bool examine);
    engine::Sequence hintColorFollower();
    engine::Sequence hintFadeOutWait(bool examine);
    ItemPickupNotification* newNotificationRow();
    engine::Sequence showSaveNotification(float time);
    engine::Sequence valveSlider();

    // Quick-time events.
    engine::Sequence holdEvent(bool specific);
    void takeButtonsForEvent();
    void restoreNormalButtons();
    /// Reads the expected button and shows it; true for a press of the left one.
    bool readQuickPress(bool& isLeft);

    // Ending videos.
    engine::Sequence playBundleClip(std::shared_ptr<engine::VideoClip> clip, int subtitleIndex, bool continueGame);
    /// The clip from the loaded bundle, else the fallback clip (null when neither exists).
    std::shared_ptr<engine::VideoClip> bundleClipOrFallback(const std::string& videoFile) const;
    engine::Sequence playStreamingFile(std::string address);
    /// The player's antagonist, or null.
    DarozurController* antagonist();
    bool extremeModeActive() const;
    std::string message(int index);
    void reportAchievement(int id);
    /// Her state GoodEnding and her object hidden, when she exists.
    void sendAntagonistAway();
    /// The player's root hidden, the black panel and the ending camera shown.
    void blackOut();
    /// Held item away, pause menu and HUD hidden, touch controls off, uiInteractive off, cursor free, GameEnded.
    void endPlay();
    void showEndingCamera(bool shown);
    void showEyeBlinkOverlay(bool shown);
    void playEnding(const EndingVideo& video);
    /// Starts a bundle clip (or the fallback clip) on the ending player; false when there is neither clip nor player.
    bool startBundleClip(const std::string& videoFile, int subtitleIndex, bool looping, bool continueGame);
    /// The apartment settings started, blackPanel and the ending camera hidden, HUD and touch controls back,
    /// uiInteractive, GameEnded cleared.
    void finishWakeUp();
    /// Moves and turns the player for a wake-up and freezes its movement.
    void placeForWakeUp(const engine::Ref<engine::Transform>& place, const engine::Ref<engine::Transform>& lookAt);

    std::set<std::string, std::less<>> reported_;
    /// The name literals show() was given for unset objects, each already in reported_.
    std::vector<const char*> reportedUnset_;
};
