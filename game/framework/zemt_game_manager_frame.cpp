// The hub's per-frame and per-physics-step work.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/audio/audio_listener.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/input/touch_controls.hpp"
#include "game/framework/config_handler.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/player_controller.hpp"

namespace {

// trimNotifications removes a single row per call, so this limit is approached one frame at a
// time: five live rows become four, then three.
constexpr std::size_t kMaximumNotifications = 3;

/// The configured volume in the invariant format; nothing for text that is not a finite number
/// of at least 0 (a ',' written by a localised build is read as the decimal point).
std::optional<float> parseVolume(std::string text) {
    // The swap comes first because std::from_chars takes only '.' as the decimal point. "0,5"
    // gives 0.5, and "1,000" gives 1, since a comma is not seen as a thousands separator.
    std::replace(text.begin(), text.end(), ',', '.');
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    // Empty or blank text leaves both positions at npos, so this return must precede the pointer
    // arithmetic below.
    if (first == std::string::npos) return std::nullopt;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    float value = 0.0f;
    // std::from_chars does not skip leading blanks, hence the trimming above. It stops at the
    // first character it cannot use, so "0.5x" parses and is refused only because ptr falls short
    // of end. It also accepts "inf" and "nan", which is why the result is tested with isfinite.
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0.0f) return std::nullopt;
    return value;
}

// The timers may exceed the length their bar stands for, so the ratio is limited here: 20 / 15
// gives 1.33 and the bar gets 1.
float fill(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

// The order matters. Keys are read before handleInventoryKey needs InventoryKey, and
// handlePauseButton sets the isPressed and isPaused flags that the later steps read. isPressed
// works as a pulse lasting one frame: the pause button or the inventory key raises it, the steps
// after that act on it, and it is cleared before it can be taken for another press. A dead player
// stops all of this, timer included, while a missing player does not.
void ZEMT_GameManager::onFrame() {
    PlayerController* p = player("the per-frame work");
    if (p != nullptr && p->IsDead()) return;

    readInputKeys();
    applyConfiguredVolume();
    advanceTimer();
    // Keys, volume and timer stay current without an interactive UI; everything below waits for
    // it, including the trimming of notifications and the greyscale fade.
    if (!uiInteractive) return;

    if (mobileButtons) updateFireButton();
    // False means the press went into closing the note pad. CloseNotePad has then already set the
    // resumed state, so the remaining steps are left for the next frame.
    if (!handlePauseButton()) return;
    applyPauseState();
    handleInventoryKey();
    updateInventoryPanel();
    trimNotifications();
    fadeGreyscale();
}

void ZEMT_GameManager::readInputKeys() {
    InputController* input = inputManager.get();
    if (input == nullptr) {
        warnOnce("inputManager", "ZEMT_GameManager: inputManager is not set; no keys are read.");
        return;
    }
    // Without inputs the five key fields keep the values they had.
    if (!input->HasInputs()) return;
    // The binding names and the fields do not match one to one: "Pickup" fills GrabKey and "Fire"
    // fills RotateKey.
    UseKey = input->GetInput("Use");
    GrabKey = input->GetInput("Pickup");
    ThrowKey = input->GetInput("Throw");
    RotateKey = input->GetInput("Fire");
    InventoryKey = input->GetInput("Inventory");
}

void ZEMT_GameManager::applyConfiguredVolume() {
    ConfigHandler* config = configHandler.get();
    if (config == nullptr) {
        warnOnce("configHandler", "ZEMT_GameManager: there is no ConfigHandler beside the hub.");
        return;
    }
    // A configuration without this entry is accepted silently and leaves the listener volume
    // alone.
    if (!config->ContainsSectionKey("Game", "Volume")) return;
    const std::optional<std::string> text = config->Deserialize("Game", "Volume");
    const std::optional<float> volume = text ? parseVolume(*text) : std::nullopt;
    // This tests whether a value is present, not its size, so a configured 0 passes and silences
    // the listener. The text is part of the warning key, which gives a different bad value its own
    // report.
    if (!volume) {
        // Read every frame, so a bad value is reported once and the volume is left as it is.
        warnOnce("volume:" + text.value_or(""), "ZEMT_GameManager: the configured volume \"" + text.value_or("") +
                                                    "\" is not a number; the listener volume is kept.");
        return;
    }
    // There is no upper limit on this path: a configured 1.5 is handed over as 1.5.
    engine::AudioListener::setVolume(*volume);
}

void ZEMT_GameManager::advanceTimer() {
    if (stopTimer) return;
    timeBeforeUpdateSeconds += engine::Time::deltaTime();
    // The cast drops the fraction, so 59.98 still counts as 59 whole seconds. The fraction stays
    // in the float sum and is not lost between frames.
    seconds = static_cast<int>(timeBeforeUpdateSeconds);
}

// A missing player counts as one without a book, so the button is hidden. The icon is set again on
// each frame the book is held and left untouched otherwise.
void ZEMT_GameManager::updateFireButton() {
    engine::GameObject* fireButton = element(gameButtons, 7, "gameButtons").get();
    if (fireButton == nullptr) return;
    PlayerController* p = player("the fire button");
    const bool holdsBook = p != nullptr && p->hasBookInHand;
    fireButton->setActive(holdsBook);
    if (!holdsBook) return;
    if (engine::Image* neutral = element(touchControls, 3, "touchControls").get()) {
        neutral->sprite = element(fireMobileIcon, 0, "fireMobileIcon");
    }
}

// The button acts on release. The result tells onFrame whether to go on with the rest of the
// frame.
bool ZEMT_GameManager::handlePauseButton() {
    if (!engine::TouchControls::getButtonUp("Pause")) {
        // An inventory key press in the previous frame may have left the flag up; lowering it here
        // keeps applyPauseState from treating that as a pause press.
        if (isPressed) isPressed = false;
        return true;
    }
    // An open note pad takes the press before the menu can. Returning here also skips the isPaused
    // toggle below, which would pause the game again right after CloseNotePad cleared it.
    if (notePanel && notePanel->activeSelf()) {
        CloseNotePad();
        return false;
    }
    isPressed = true;
    bool menuShown = false;
    // The menu, the HUD and isPaused are each flipped from their own state, so they agree after a
    // press only if they agreed before it.
    if (engine::GameObject* menu = PauseGamePanel.get()) {
        menu->setActive(!menu->activeSelf());
        // The state is read back after the flip, so menuShown describes the menu as it now is.
        // Without a menu it stays false, which keeps the debug button hidden too.
        menuShown = menu->activeSelf();
    } else {
        warnOnce("PauseGamePanel", "ZEMT_GameManager: PauseGamePanel is not set.");
    }
    if (engine::GameObject* hud = MainGamePanel.get()) {
        hud->setActive(!hud->activeSelf());
    } else {
        warnOnce("MainGamePanel", "ZEMT_GameManager: MainGamePanel is not set.");
    }
    show(debugPanelButton, menuShown && difficulty() == DifficultyChosen::DebugMode, "debugPanelButton");
    isPaused = !isPaused;
    ShowCursor(true);
    if (isPaused) {
        if (engine::Button* resume = resumeButton.get()) {
            resume->select();
        } else {
            warnOnce("resumeButton", "ZEMT_GameManager: resumeButton is not set.");
        }
    }
    return true;
}

// Works only in the frame of a pause press, while isPressed is still up; on other frames neither
// branch is taken and the time scale is not touched.
void ZEMT_GameManager::applyPauseState() {
    const bool menuShown = PauseGamePanel && PauseGamePanel->activeSelf();
    if (menuShown && isPaused && isPressed) {
        setTouchControls(false);
        setPlayerFunctions(false);
        if (reallyPause) engine::Time::setTimeScale(0.0f);
    } else if (isPressed) {
        // Resuming through the pause button leaves the touch controls off; Unpause turns them on.
        setPlayerFunctions(true);
        if (reallyPause) engine::Time::setTimeScale(1.0f);
    }
}

void ZEMT_GameManager::handleInventoryKey() {
    const bool wentDown = InventoryKey != engine::KeyCode::None && engine::Input::getKeyDown(InventoryKey);
    // Within onFrame, a raised flag at this point comes from the pause button in the same frame.
    // The inventory key is then swallowed, so one frame cannot both pause and open the panel.
    if (wentDown && isPressed) {
        isPressed = false;
    } else if (wentDown && !isPaused && !isOverlapping) {
        isPressed = true;
        // the key opens and closes the inventory panel; the crosshair and prompts follow its new state
        if (engine::GameObject* panel = TabButtonPanel.get()) panel->setActive(!panel->activeSelf());
    } else if (!wentDown && isPressed) {
        // applyPauseState has already used the pause press, so the flag is lowered before
        // updateInventoryPanel, which should react only to the inventory key.
        isPressed = false;
    }
}

void ZEMT_GameManager::updateInventoryPanel() {
    if (!isPressed) return;
    engine::GameObject* panel = TabButtonPanel.get();
    if (panel == nullptr) warnOnce("TabButtonPanel", "ZEMT_GameManager: TabButtonPanel is not set.");
    // A missing panel counts as closed, so the crosshair is switched on.
    const bool panelShown = panel != nullptr && panel->activeSelf();
    engine::Image* crosshair = Crosshair.get();
    if (crosshair == nullptr) warnOnce("Crosshair", "ZEMT_GameManager: Crosshair is not set.");
    // Opening the panel hides the crosshair and all three groups of prompts. Closing it restores
    // the crosshair alone.
    if (panelShown) {
        if (crosshair != nullptr) crosshair->setEnabled(false);
        HideSprites(hideType::Interact);
        show(DownGrabUI, false, "DownGrabUI");
        show(DownExamineUI, false, "DownExamineUI");
    } else if (crosshair != nullptr) {
        crosshair->setEnabled(true);
    }
}

void ZEMT_GameManager::trimNotifications() {
    // Rows that faded away by themselves are gone already; drop them before counting.
    std::erase_if(Notifications, [](const engine::Ref<engine::GameObject>& row) { return row.isNull(); });
    if (Notifications.size() <= kMaximumNotifications) return;
    // newNotificationRow appends, so the front row is the oldest. The cleanup above has removed
    // null references, which is what allows the dereference below.
    engine::GameObject* oldest = Notifications.front().get();
    Notifications.erase(Notifications.begin());
    gameObject().world().destroy(*oldest);
}

void ZEMT_GameManager::fadeGreyscale() {
    if (!greyscale) return;
    float& saturation = colorGrading.saturation.value;
    const float change = greyscaleFadeSpeed * engine::Time::fixedDeltaTime();
    if (greyscaleIn) {
        // A step may pass the limit and the next call corrects it: 0.01 less a change of 0.02
        // gives -0.01, then 0.
        if (saturation > 0.0f) {
            saturation -= change;
        } else {
            saturation = 0.0f;
        }
    }
    if (greyscaleOut) {
        if (saturation <= 1.0f) {
            saturation += change;
        } else {
            saturation = 1.0f;
            // Fading out ends itself here. greyscaleIn is not cleared, so it holds the saturation
            // at 0 while it is set.
            greyscaleOut = false;
        }
    }
}

// -- physics step --------------------------------------------------------------------------------

void ZEMT_GameManager::onPhysicsStep() { updateStatusIcons(); }

// Unlike onFrame, this checks neither for a dead player nor for uiInteractive, so the icons keep
// following the state in both cases.
void ZEMT_GameManager::updateStatusIcons() {
    // Returns the requested state even when the icon is missing, so a caller can use it to decide
    // whether the matching bar needs an update.
    auto setIcon = [this](std::size_t index, bool shown) {
        if (engine::GameObject* icon = element(icons, index, "icons").get()) icon->setActive(shown);
        return shown;
    };
    // Bars are numbered apart from icons: icons 3, 4, 5 and 9 use bars 0, 1, 2 and 3. The fear bar
    // runs backwards, so a fearLevel of 25 fills it to 0.75.
    auto setFill = [this](std::size_t image, float amount) {
        if (engine::Image* fillImage = element(iconsImg, image, "iconsImg").get()) fillImage->setFillAmount(fill(amount));
    };

    // The fear icon is the hub's own; the others follow the player.
    if (setIcon(9, fearLevel > 0.0f)) setFill(3, (100.0f - fearLevel) / 100.0f);

    PlayerController* p = player("the status icons");
    // Without a player, icons 0 to 8 keep their last state instead of being hidden.
    if (p == nullptr) return;
    setIcon(0, p->hasBookInHand);
    setIcon(1, p->isPoisoned);
    setIcon(2, p->hasBrickInHand);
    if (setIcon(3, p->protectedByWardTime > 0.0f)) setFill(0, p->protectedByWardTime / 5.0f);
    // The bar shows the share of the bleeding still on the timer: 6 of 20 fills it to 0.3.
    if (setIcon(4, p->isBleeding)) {
        // A full length of 0 would divide by zero: the bar then reads empty.
        setFill(1, p->totalBleedingTimer > 0.0f ? p->bleedingTimer / p->totalBleedingTimer : 0.0f);
    }
    if (setIcon(5, p->protectedByMirtTime > 0.0f)) setFill(2, p->protectedByMirtTime / 15.0f);
    setIcon(6, p->isStunned);
    setIcon(7, p->timeUntilSlowDown > 0.0f);
    setIcon(8, p->isFeelingSleepy);
}
