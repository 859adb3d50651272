/*
 * Runs the level's hub object, which publishes itself through instance and holds the references,
 * counters and interface pieces that other code reads and changes. Start-up goes in order:
 * onCreate finds companions and loads stored preferences, onEnable requests the data bundle for
 * the difficulty, and onFirstFrame hides the prompts, unpauses and sets the page total. After
 * that, the operations change state on request, and Unpause and LockStates release or lock the
 * player. Scene references may be unset: the helpers return an empty result and log the gap once
 * under a key, so the step is skipped and the level goes on. The type table at the end registers
 * members by name.
 */
#include "game/framework/zemt_game_manager.hpp"

#include <algorithm>

#include "engine/audio/audio_listener.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/camera.hpp"
#include "game/framework/config_handler.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/save_game_handler.hpp"
#include "game/framework/script_manager.hpp"
#include "game/items/interact_manager.hpp"
#include "game/items/inventory.hpp"
#include "game/player/player_functions.hpp"
#include "game/items/take_note.hpp"
#include "game/levels/nightmare_switcher.hpp"
#include "game/levels/random_spawner.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/mouse_look.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/asset_loader.hpp"
#include "game/presentation/rps_ui.hpp"
#include "game/presentation/video_subtitles_manager.hpp"
#include "game/world/cctv_camera_system.hpp"

namespace {

// Upper limit that IncreaseFearLevel applies to fearLevel.
constexpr float kMaximumFear = 100.0f;

}  // namespace

// -- creation, enable, first frame ------------------------------------------------------------

void ZEMT_GameManager::onCreate() {
    configHandler = getComponent<ConfigHandler>();
    saveHandler = getComponent<SaveGameHandler>();
    // The health manager is looked up on the topmost object of the main camera's hierarchy, so the
    // camera has to sit somewhere under the player rig for it to be found.
    if (engine::Camera* camera = engine::Camera::main()) {
        healthManager = camera->transform().root().gameObject().getComponent<HealthManager>();
    } else {
        warnOnce("mainCamera", "ZEMT_GameManager: there is no main camera; healthManager stays empty.");
    }

    uiInteractive = true;
    // A later hub replaces an earlier one here; there is no check for an existing instance.
    instance = this;
    mobileButtons = true;
    m_ShowCursor = true;

    for (std::size_t i = 0; i < gameButtons.size(); ++i) show(gameButtons[i], true, "gameButtons");

    // The stored sensitivity has to reach the slider before the first Unpause, which writes the
    // slider's value back to the same preference. Without this step the scene's slider position
    // would overwrite the player's choice. 2.0 applies when nothing is stored.
    if (engine::Slider* slider = mouseSlider.get()) {
        slider->setValue(engine::Preferences::getFloat("mouseSensitive", 2.0f));
    } else {
        warnOnce("mouseSlider", "ZEMT_GameManager: mouseSlider is not set; the look sensitivity is not shown.");
    }

    timeBeforeUpdateSeconds = 0.0f;
    seconds = 0;
    // An unset Player leaves playerController as it was, so the warning below tests the result and
    // not Player itself.
    if (engine::GameObject* root = Player.get()) {
        playerController = root->getComponent<PlayerController>();
    }
    if (!playerController) warnOnce("player", "ZEMT_GameManager: Player is not set or has no PlayerController.");

    // Only a stored 1 turns the joystick on; a missing entry counts as 0.
    joystickActive = engine::Preferences::getInt("joystick", 0) == 1;

    // Entries 0 to 3 start hidden and entries 4 and 5 start shown. With a shorter array, element
    // hands back an empty reference and show skips it, so the loop can run to six regardless of
    // the array's size.
    for (std::size_t i = 0; i < 6; ++i) {
        show(element(quickTimeBtnImages, i, "quickTimeBtnImages"), i >= 4, "quickTimeBtnImages");
    }
    for (const auto& image : rpsBtnImages) show(image, false, "rpsBtnImages");
}

// Passes only the difficulty to the loader, not the challenge. Without GameData this requests the
// Normal bundle.
void ZEMT_GameManager::onEnable() {
    AssetLoader* loader = AssetLoader::loader.get();
    if (loader == nullptr) {
        warnOnce("assetLoader", "ZEMT_GameManager: no AssetLoader is loaded; no data bundle is requested.");
        return;
    }
    loader->UpdateBundle(difficulty());
}

// Puts the interface into its playing state. It relies on onCreate having filled the slider and
// set m_ShowCursor.
void ZEMT_GameManager::onFirstFrame() {
    show(saveNotification, false, "saveNotification");
    HideSprites(hideType::Interact);
    show(DownGrabUI, false, "DownGrabUI");
    show(DownExamineUI, false, "DownExamineUI");

    Unpause();
    // Unpause ends by showing the cursor, so this call must come after it for m_ShowCursor to
    // decide the final state.
    ShowCursor(m_ShowCursor);

    // HintText refers to a text component, not an object, so it can't go through show and needs
    // its own test and warning.
    if (engine::Text* hint = HintText.get()) {
        hint->gameObject().setActive(false);
    } else {
        warnOnce("HintText", "ZEMT_GameManager: HintText is not set.");
    }

    engine::AudioListener::setVolume(engine::Preferences::getFloat("MasterVolume", 1.0f));

    // Other difficulties keep the default total and the text the scene gives.
    const DifficultyChosen chosen = difficulty();
    // Zero means no override: the total and its text are then left alone.
    int pages = 0;
    if (chosen == DifficultyChosen::Normal) {
        pages = 9;
    } else if (chosen == DifficultyChosen::Easy) {
        // Easy difficulty asks for 5 pages with the Easy challenge and 7 with any other. The
        // challenge has no effect on Normal, which asks for 9, and that is also the result when
        // GameData is absent.
        pages = challenge() == ChallengeChosen::Easy ? 5 : 7;
    }
    if (pages > 0) {
        // The total is stored even if the text is unset, so only the display suffers from a
        // missing reference.
        totalNumberOfPagesCollected = pages;
        if (engine::Text* text = totalPageText.get()) {
            text->text = std::to_string(pages);
        } else {
            warnOnce("totalPageText", "ZEMT_GameManager: totalPageText is not set.");
        }
    }
}

// -- operations ----------------------------------------------------------------------------------

void ZEMT_GameManager::Unpause() {
    // Clears only the interaction lock. The Controller argument is false, so controllable keeps
    // its value and a player locked through LockStates stays locked after unpausing; the player
    // functions are switched on separately by the next call.
    LockStates(false, true, false, false, 0);
    setPlayerFunctions(true);
    setTouchControls(true);
    show(PauseGamePanel, false, "PauseGamePanel");
    show(MainGamePanel, true, "MainGamePanel");
    isPaused = false;
    // The sensitivity is saved on leaving the pause, whether or not the slider was moved. onCreate
    // reads the same key at the next start.
    if (engine::Slider* slider = mouseSlider.get()) {
        engine::Preferences::setFloat("mouseSensitive", slider->value());
    }
    // Time is restored only if reallyPause is set; otherwise the current time scale is left
    // untouched.
    if (reallyPause) engine::Time::setTimeScale(1.0f);
    ShowCursor(true);
}

// LockState true locks and false releases; Interact and Controller choose which parts are
// affected, and a part not chosen keeps its state. The two values have opposite senses: locking
// sets inUse to true but controllable to false. The last two parameters are unnamed and have no
// effect.
void ZEMT_GameManager::LockStates(bool LockState, bool Interact, bool Controller, bool, int) {
    if (Interact) {
        InteractManager* interact = scriptManager ? scriptManager->GetScript<InteractManager>() : nullptr;
        if (interact != nullptr) {
            interact->inUse = LockState;
        } else {
            warnOnce("interactManager", "ZEMT_GameManager: the player rig has no InteractManager to lock.");
        }
    }
    if (Controller) {
        if (PlayerController* p = player("LockStates")) p->controllable = !LockState;
        // Player functions follow the controller, not the interaction flag, and are switched even
        // when no PlayerController was found.
        setPlayerFunctions(!LockState);
    }
}

// Visibility and lock change together: a visible cursor moves freely, a hidden one is locked.
// m_ShowCursor is not updated, so it does not tell the current state.
void ZEMT_GameManager::ShowCursor(bool state) {
    engine::Input::setCursorVisible(state);
    engine::Input::setLockState(state ? engine::CursorLockMode::None : engine::CursorLockMode::Locked);
}

void ZEMT_GameManager::MouseLookState(bool State) {
    if (MouseLook* look = mouseLook.get()) {
        look->setEnabled(State);
    } else {
        warnOnce("mouseLook", "ZEMT_GameManager: mouseLook is not set.");
    }
}

void ZEMT_GameManager::UIPreventOverlap(bool State) { isOverlapping = State; }

// False means either that the player is locked or that there is no PlayerController; callers can't
// tell the two apart.
bool ZEMT_GameManager::CheckController() {
    PlayerController* p = player("CheckController");
    return p != nullptr && p->controllable;
}

// Exactly one of greyscaleIn and greyscaleOut is set after a call. greyscale is raised for both
// directions, so it can't be read as meaning that the screen is grey.
void ZEMT_GameManager::GreyscaleScreen(bool Greyscale) {
    greyscaleIn = Greyscale;
    greyscaleOut = !Greyscale;
    greyscale = true;
}

// Adds to the level and stops at the maximum: 95 plus 10 gives 100. Only the upper end is limited
// here.
void ZEMT_GameManager::IncreaseFearLevel(float fearAmount) {
    fearLevel = std::min(fearLevel + fearAmount, kMaximumFear);
}

// The count goes up even when its text is unset. It is not compared with the total here.
void ZEMT_GameManager::IncreasePagesCollected() {
    ++numberOfPagesCollected;
    if (engine::Text* text = currentPagesText.get()) {
        text->text = std::to_string(numberOfPagesCollected);
    } else {
        warnOnce("currentPagesText", "ZEMT_GameManager: currentPagesText is not set.");
    }
}

// Changes the count on the PlayerController, which owns it, then mirrors it to MagazinesText.
// Without a player nothing changes; without the text the count still changes and no warning is
// logged.
void ZEMT_GameManager::DecreaseBullets() {
    PlayerController* p = player("DecreaseBullets");
    if (p == nullptr) return;
    --p->currentBullets;
    if (engine::Text* text = MagazinesText.get()) text->text = std::to_string(p->currentBullets);
}

void ZEMT_GameManager::IncreaseBullets() {
    PlayerController* p = player("IncreaseBullets");
    if (p == nullptr) return;
    ++p->currentBullets;
    if (engine::Text* text = MagazinesText.get()) text->text = std::to_string(p->currentBullets);
}

// Entry 2 of touchControls is the crouch button. True picks crouchSprite entry 0 and false entry
// 1; if that entry is missing, the button is given an empty sprite.
void ZEMT_GameManager::ToggleCrouchSprite(bool toggle) {
    engine::Image* button = element(touchControls, 2, "touchControls").get();
    if (button == nullptr) return;
    button->sprite = element(crouchSprite, toggle ? 0 : 1, "crouchSprite");
}

void ZEMT_GameManager::SetDebugTexts(const std::string& nareistate, const std::string& nareiNumberOfYangire,
                                     const std::string& nareianger) {
    // Holds pointers to avoid copying the strings; they are used only within this call. The order
    // fixes which debugTexts entry gets which value.
    const std::string* values[] = {&nareistate, &nareiNumberOfYangire, &nareianger};
    for (std::size_t i = 0; i < 3; ++i) {
        if (engine::Text* text = element(debugTexts, i, "debugTexts").get()) text->text = *values[i];
    }
}

void ZEMT_GameManager::SetAllPagesOnFire() {
    for (TakeNote* page : engine::GameObject::findObjectsOfType<TakeNote>()) {
        // The page list is collected before the first page burns. Asking the reference again
        // inside the call skips a page that has gone by the time its turn comes.
        engine::Ref<TakeNote> ref(page);
        gameObject().world().guarded(page, "SetPagesOnFire", [&] {
            if (TakeNote* p = ref.get()) p->SetPagesOnFire();
        });
    }
    if (PlayerController* p = player("SetAllPagesOnFire")) {
        // Shortens a running ward to at most 1.0 and never extends it: 5.0 becomes 1.0, while 0.4
        // stays 0.4.
        if (p->protectedByWardTime > 1.0f) p->protectedByWardTime = 1.0f;
    }
}

// -- helpers -----------------------------------------------------------------------------------

void ZEMT_GameManager::setTouchControls(bool enabled) {
    // Two separate switches have to agree: the rig's own canvas and the engine's touch canvas. An
    // unset rig is skipped without a warning and the engine's is still switched.
    if (engine::Canvas* canvas = touchControlRig.get()) canvas->setEnabled(enabled);
    engine::TouchControls::setCanvasEnabled(enabled);
}

// Looks the script up on each call instead of keeping it, and may return null, so callers have to
// test the result.
PlayerFunctions* ZEMT_GameManager::playerFunctions() {
    PlayerFunctions* functions = scriptManager ? scriptManager->GetScript<PlayerFunctions>() : nullptr;
    if (functions == nullptr) warnOnce("playerFunctions", "ZEMT_GameManager: the player rig has no PlayerFunctions.");
    return functions;
}

void ZEMT_GameManager::setPlayerFunctions(bool enabled) {
    if (PlayerFunctions* functions = playerFunctions()) functions->setEnabled(enabled);
}

// The use text appears only in the first warning. onCreate reports under the same key, so if it
// already found no controller, calls from here stay silent.
PlayerController* ZEMT_GameManager::player(std::string_view use) {
    PlayerController* p = playerController.get();
    if (p == nullptr) {
        warnOnce("player", std::string("ZEMT_GameManager: no PlayerController for ") + std::string(use) +
                               " (further uses are skipped silently).");
    }
    return p;
}

// Reads GameData anew at each call and falls back to Normal without it. It shares its warning key
// with challenge, so the gap is logged once for both.
DifficultyChosen ZEMT_GameManager::difficulty() {
    if (GameData* data = GameData::instance.get()) return data->difficultyChosen;
    warnOnce("gameData", "ZEMT_GameManager: there is no GameData; the level plays as difficulty Normal, challenge Normal.");
    return DifficultyChosen::Normal;
}

ChallengeChosen ZEMT_GameManager::challenge() {
    if (GameData* data = GameData::instance.get()) return data->challengeChosen;
    warnOnce("gameData", "ZEMT_GameManager: there is no GameData; the level plays as difficulty Normal, challenge Normal.");
    return ChallengeChosen::Normal;
}

// Shows or hides an object if it is set. The name pointer is kept after the call, so it must be a
// string literal or something else that outlives this object.
void ZEMT_GameManager::show(const engine::Ref<engine::GameObject>& object, bool shown, const char* name) {
    if (engine::GameObject* o = object.get()) {
        o->setActive(shown);
        return;
    }
    // the prompts hide unset boxes every frame: the line is built only the first time, and a name
    // literal reported before is known by its address without a lookup
    for (const char* seen : reportedUnset_) {
        // Compares addresses, not text. An equal name at another address falls through to the
        // lookup below, which compares the characters.
        if (seen == name) return;
    }
    // The name may already be known through a direct warnOnce with the same key, or from an equal
    // literal elsewhere. Then no second line is logged.
    if (!reported_.contains(std::string_view(name))) {
        const std::string key(name);
        warnOnce(key, "ZEMT_GameManager: " + key + " is not set.");
    }
    // Recorded even when the line was logged earlier, so the next call with this pointer ends in
    // the loop above.
    reportedUnset_.push_back(name);
}

// Returns a copy of the entry, or an empty value when the index is out of range, so callers test
// the result instead of the size. Misses are keyed per index, such as touchControls#2, and each
// missing entry gets its own warning.
template <class T>
T ZEMT_GameManager::element(const std::vector<T>& array, std::size_t index, std::string_view name) {
    if (index < array.size()) return array[index];
    warnOnce(std::string(name) + "#" + std::to_string(index),
             "ZEMT_GameManager: " + std::string(name) + " has no element " + std::to_string(index) + ".");
    return T{};
}

// The insert succeeds only for a new key, and that decides whether to log. The key alone counts: a
// different text under a used key is dropped.
void ZEMT_GameManager::warnOnce(const std::string& key, std::string_view text) {
    if (reported_.insert(key).second) engine::log::warning(text);
}

// Explicit uses outside this file (the per-frame source).
template engine::Ref<engine::GameObject> ZEMT_GameManager::element(const std::vector<engine::Ref<engine::GameObject>>&,
                                                                    std::size_t, std::string_view);
// The template's body is in this source file, so other sources can link only against the element
// types instantiated here. Using element elsewhere with a new type needs another such line.
template engine::Ref<engine::Image> ZEMT_GameManager::element(const std::vector<engine::Ref<engine::Image>>&,
                                                               std::size_t, std::string_view);
template std::shared_ptr<engine::Sprite> ZEMT_GameManager::element(
    const std::vector<std::shared_ptr<engine::Sprite>>&, std::size_t, std::string_view);

// -- type table ----------------------------------------------------------------------------------

void ZEMT_GameManager::describe(engine::TypeInfo<ZEMT_GameManager>& t) {
    using G = ZEMT_GameManager;
    // These two register their own groups of members; the rest follows below. Each entry pairs a
    // name string with a member pointer, and the compiler does not check that the two match, so a
    // renamed member needs its string considered as well.
    describeDeadPanel(t);
    describeEndings(t);
    t.field("configHandler", &G::configHandler);
    t.field("processingBehaviour", &G::processingBehaviour);
    t.field("processingProfile", &G::processingProfile);
    t.field("postProcessVolume", &G::postProcessVolume);
    t.field("profiles", &G::profiles);
    t.field("spawner", &G::spawner);
    t.field("rpsUI", &G::rpsUI);
    t.field("staminaBar", &G::staminaBar);
    t.field("colorGrading", &G::colorGrading);
    t.field("Player", &G::Player);
    t.field("inputManager", &G::inputManager);
    t.field("inventoryScript", &G::inventoryScript);
    t.field("m_sceneLoader", &G::m_sceneLoader);
    t.field("nightmareSwitcher", &G::nightmareSwitcher);
    t.field("saveHandler", &G::saveHandler);
    t.field("flashBang", &G::flashBang);
    t.field("scriptManager", &G::scriptManager);
    t.field("healthManager", &G::healthManager);
    // onCreate sets this to true, so a value given before that does not survive to the first
    // frame.
    t.field("m_ShowCursor", &G::m_ShowCursor);
    t.field("PauseGamePanel", &G::PauseGamePanel);
    t.field("MainGamePanel", &G::MainGamePanel);
    t.field("PlayerDeadPanel", &G::PlayerDeadPanel);
    t.field("CompletePanel", &G::CompletePanel);
    t.field("TabButtonPanel", &G::TabButtonPanel);
    t.field("notePanel", &G::notePanel);
    t.field("noteText", &G::noteText);
    t.field("completionTimerText", &G::completionTimerText);
    t.field("rewardText", &G::rewardText);
    t.field("modeType", &G::modeType);
    t.field("mouseSlider", &G::mouseSlider);
    t.field("touchControlRig", &G::touchControlRig);
    t.field("exitPlayer", &G::exitPlayer);
    t.field("ExitPlayerCam", &G::ExitPlayerCam);
    t.field("videoSubtitleManager", &G::videoSubtitleManager);
    t.field("VideoPlayer", &G::VideoPlayer);
    t.field("endingPlayer", &G::endingPlayer);
    t.field("videoImage", &G::videoImage);
    t.field("videoPlayerObj", &G::videoPlayerObj);
    t.field("skipButton", &G::skipButton);
    t.field("maskUI", &G::maskUI);
    t.field("outSideGateLocation", &G::outSideGateLocation);
    t.field("topCompletionText", &G::topCompletionText);
    t.field("bottomCompletionText", &G::bottomCompletionText);
    t.field("messageBoxText", &G::messageBoxText);
    t.field("ShowPauseMenuKey", &G::ShowPauseMenuKey);
    t.field("reallyPause", &G::reallyPause);
    t.field("useGreyscale", &G::useGreyscale);
    t.field("greyscaleFadeSpeed", &G::greyscaleFadeSpeed);
    t.field("fearLevel", &G::fearLevel);
    t.field("greyscale", &G::greyscale);
    t.field("greyscaleIn", &G::greyscaleIn);
    t.field("greyscaleOut", &G::greyscaleOut);
    t.field("isPaused", &G::isPaused);
    t.field("PaperTextUI", &G::PaperTextUI);
    t.field("PaperReadText", &G::PaperReadText);
    t.field("BatteryRemaining", &G::BatteryRemaining);
    t.field("OilRemaining", &G::OilRemaining);
    t.field("ValveSlider", &G::ValveSlider);
    t.field("slideTime", &G::slideTime);
    t.field("slideValue", &G::slideValue);
    t.field("saveNotification", &G::saveNotification);
    t.field("NotificationPanel", &G::NotificationPanel);
    t.field("NotificationPrefab", &G::NotificationPrefab);
    t.field("WarningSprite", &G::WarningSprite);
    t.field("saveFadeSpeed", &G::saveFadeSpeed);
    t.field("Notifications", &G::Notifications);
    t.field("HintText", &G::HintText);
    t.field("Crosshair", &G::Crosshair);
    t.field("HealthText", &G::HealthText);
    t.field("AmmoUI", &G::AmmoUI);
    t.field("BulletsText", &G::BulletsText);
    t.field("pagesUI", &G::pagesUI);
    // Shows the player's currentBullets, despite the separate BulletsText entry.
    t.field("MagazinesText", &G::MagazinesText);
    t.field("currentPagesText", &G::currentPagesText);
    t.field("totalPageText", &G::totalPageText);
    // Three entries are expected, in the argument order of SetDebugTexts.
    t.field("debugTexts", &G::debugTexts);
    t.field("gameButtons", &G::gameButtons);
    t.field("quickTimeButtons", &G::quickTimeButtons);
    t.field("InteractUI", &G::InteractUI);
    t.field("InteractInfoUI", &G::InteractInfoUI);
    t.field("KeyboardButton1", &G::KeyboardButton1);
    t.field("KeyboardButton2", &G::KeyboardButton2);
    t.field("joystickButton1", &G::joystickButton1);
    t.field("joystickButton2", &G::joystickButton2);
    t.field("DownExamineUI", &G::DownExamineUI);
    t.field("ExamineButton1", &G::ExamineButton1);
    t.field("ExamineButton2", &G::ExamineButton2);
    t.field("ExamineButton3", &G::ExamineButton3);
    t.field("DownGrabUI", &G::DownGrabUI);
    t.field("GrabButton1", &G::GrabButton1);
    t.field("GrabButton2", &G::GrabButton2);
    t.field("GrabButton3", &G::GrabButton3);
    t.field("DefaultSprite", &G::DefaultSprite);
    t.field("objectsToApearLater", &G::objectsToApearLater);
    t.field("blackPanel", &G::blackPanel);
    t.field("isHeld", &G::isHeld);
    t.field("canGrab", &G::canGrab);
    t.field("isGrabbed", &G::isGrabbed);
    t.field("fadeHint", &G::fadeHint);
    t.field("UseKey", &G::UseKey);
    t.field("GrabKey", &G::GrabKey);
    t.field("ThrowKey", &G::ThrowKey);
    t.field("RotateKey", &G::RotateKey);
    t.field("InventoryKey", &G::InventoryKey);
    t.field("uiInteractive", &G::uiInteractive);
    t.field("isOverlapping", &G::isOverlapping);
    t.field("isPressed", &G::isPressed);
    t.field("antiSpam", &G::antiSpam);
    t.field("ConfigError", &G::ConfigError);
    t.field("seconds", &G::seconds);
    t.field("joystickActive", &G::joystickActive);
    // onCreate addresses entries 0 to 5 by position, so the order matters.
    t.field("quickTimeBtnImages", &G::quickTimeBtnImages);
    t.field("rpsBtnImages", &G::rpsBtnImages);
    t.field("playerController", &G::playerController);
    t.field("camSystem", &G::camSystem);
    t.field("reviveBtn", &G::reviveBtn);
    t.field("directReviveBtn", &G::directReviveBtn);
    t.field("debugPanelButton", &G::debugPanelButton);
    t.field("interactMobileIcon", &G::interactMobileIcon);
    t.field("fireMobileIcon", &G::fireMobileIcon);
    t.field("interactImageQ", &G::interactImageQ);
    t.field("interactImageE", &G::interactImageE);
    t.field("touchControls", &G::touchControls);
    t.field("crouchSprite", &G::crouchSprite);
    t.field("chalkBoardMats", &G::chalkBoardMats);
    t.field("timeBeforeUpdateSeconds", &G::timeBeforeUpdateSeconds);
    t.field("stopTimer", &G::stopTimer);
    t.field("halloweenClip", &G::halloweenClip);
    t.field("isContinueGame", &G::isContinueGame);
    t.field("skippedEnding", &G::skippedEnding);
    t.field("mobileButtons", &G::mobileButtons);
    t.field("numberOfTimeQuickClicked", &G::numberOfTimeQuickClicked);
    t.field("numberOfTimeQuickTimeNeedsToPress", &G::numberOfTimeQuickTimeNeedsToPress);
    t.field("icons", &G::icons);
    t.field("iconsImg", &G::iconsImg);
    t.field("resumeButton", &G::resumeButton);
    t.field("deathRetryButton", &G::deathRetryButton);
    t.field("endingRetryButton", &G::endingRetryButton);
    t.field("numberOfPagesCollected", &G::numberOfPagesCollected);
    // The number of pages to collect, not a running count; numberOfPagesCollected is the one that
    // grows.
    t.field("totalNumberOfPagesCollected", &G::totalNumberOfPagesCollected);
    t.field("mouseLook", &G::mouseLook);
    t.field("hasStolenKey", &G::hasStolenKey);
    t.field("knifeProjectile", &G::knifeProjectile);
    t.field("knifeThrowPos", &G::knifeThrowPos);
    t.field("knifeThrowHeight", &G::knifeThrowHeight);
    t.field("knifeThrowSpeed", &G::knifeThrowSpeed);

    t.method("Unpause", &G::Unpause);
    t.method("ShowCursor", &G::ShowCursor);
    t.method("MouseLookState", &G::MouseLookState);
    t.method("UIPreventOverlap", &G::UIPreventOverlap);
    t.method("CheckController", &G::CheckController);
    t.method("GreyscaleScreen", &G::GreyscaleScreen);
    t.method("IncreaseFearLevel", &G::IncreaseFearLevel);
    t.method("IncreasePagesCollected", &G::IncreasePagesCollected);
    t.method("DecreaseBullets", &G::DecreaseBullets);
    t.method("IncreaseBullets", &G::IncreaseBullets);
    t.method("ToggleCrouchSprite", &G::ToggleCrouchSprite);
    t.method("SetAllPagesOnFire", &G::SetAllPagesOnFire);
    t.method("HideSprites", &G::HideSprites);
    t.method("CloseNotePad", &G::CloseNotePad);
    t.method("ShowSaveNotification", &G::ShowSaveNotification);
    t.method("ShowInteractInfo", &G::ShowInteractInfo);
    t.method("ShowGrabSprites", &G::ShowGrabSprites);
    t.method("GetKeySprite", &G::GetKeySprite);
    t.method("ShowHint", &G::ShowHint);
    t.method("ShowExamineText", &G::ShowExamineText);
    t.method("HideHint", &G::HideHint);
    t.method("AddPickupMessage", &G::AddPickupMessage);
    t.method("AddMessage", &G::AddMessage);
    t.method("WarningMessage", &G::WarningMessage);
    t.method("DisableValveSlider", &G::DisableValveSlider);
    t.method("SetFlashBang", &G::SetFlashBang);
    t.method("setOffBang", &G::setOffBang);
    t.method("OpenNotePad", &G::OpenNotePad);
    t.method("StartQuickTimeEvents", &G::StartQuickTimeEvents);
    t.method("StartQuickTimeEventsSpecific", &G::StartQuickTimeEventsSpecific);
    t.method("StartEscapeKidnapQuickTimeEvents", &G::StartEscapeKidnapQuickTimeEvents);
    t.method("StopQuickTimeEvents", &G::StopQuickTimeEvents);
    t.method("StopQuickTimeEventsSpecific", &G::StopQuickTimeEventsSpecific);
    // Sequences are registered apart from methods, and three of these names differ from a method's
    // only in the case of the first letter: startQuickTimeEvents is the sequence,
    // StartQuickTimeEvents the method. Keep the case exact.
    t.sequence("startQuickTimeEvents", &G::startQuickTimeEvents);
    t.sequence("startQuickTimeEventsSpecific", &G::startQuickTimeEventsSpecific);
    t.sequence("startEscapeKidnapQuickTimeEvents", &G::startEscapeKidnapQuickTimeEvents);
    t.sequence("showSaveNotification", &G::showSaveNotification);
    // Differs only in case from the ValveSlider field registered above.
    t.sequence("valveSlider", &G::valveSlider);
}
