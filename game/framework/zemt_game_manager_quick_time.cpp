// The hub's quick-time events: alternate left and right touch presses to break free.
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/input/touch_controls.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/sound_manager.hpp"

namespace {

// Sequence names double as handles: each Start function stops and starts under the same name, so a
// second call restarts that event instead of running it twice.
constexpr const char* kAttackEvent = "startQuickTimeEvents";
constexpr const char* kSpecificEvent = "startQuickTimeEventsSpecific";
constexpr const char* kEscapeEvent = "startEscapeKidnapQuickTimeEvents";

// Compared with a strict greater-than in holdEvent, so the attack ends on the ninth counted press.
constexpr int kAttackPresses = 8;
// Compared with greater-or-equal, so the fifteenth press itself ends the struggle.
constexpr int kEscapePresses = 15;
constexpr float kEscapeGraceSeconds = 0.5f;

}  // namespace

void ZEMT_GameManager::StartQuickTimeEvents() {
    stopSequence(kAttackEvent);
    startSequence(kAttackEvent, startQuickTimeEvents());
}

// The count is stored in a member rather than passed on, because holdEvent reads it again every
// frame; changing it during the event moves the target.
void ZEMT_GameManager::StartQuickTimeEventsSpecific(int numberOfTimeNeedPress) {
    numberOfTimeQuickTimeNeedsToPress = numberOfTimeNeedPress;
    stopSequence(kSpecificEvent);
    startSequence(kSpecificEvent, startQuickTimeEventsSpecific());
}

void ZEMT_GameManager::StartEscapeKidnapQuickTimeEvents() {
    stopSequence(kEscapeEvent);
    startSequence(kEscapeEvent, startEscapeKidnapQuickTimeEvents());
}

// A stopped sequence never reaches its own closing lines, so the buttons have to be given back
// here. The player's attacked flag is left as it was.
void ZEMT_GameManager::StopQuickTimeEvents() {
    stopSequence(kAttackEvent);
    restoreNormalButtons();
}

void ZEMT_GameManager::StopQuickTimeEventsSpecific() {
    stopSequence(kSpecificEvent);
    restoreNormalButtons();
}

engine::Sequence ZEMT_GameManager::startQuickTimeEvents() { return holdEvent(false); }

engine::Sequence ZEMT_GameManager::startQuickTimeEventsSpecific() { return holdEvent(true); }

// Every event begins here, which resets the press counter that all of them share.
void ZEMT_GameManager::takeButtonsForEvent() {
    mobileButtons = false;
    for (const auto& button : gameButtons) show(button, false, "gameButtons");
    numberOfTimeQuickClicked = 0;
}

// Hides both prompts whichever one was showing, so it can be called at any point of an event.
void ZEMT_GameManager::restoreNormalButtons() {
    for (std::size_t i = 0; i < 2; ++i) show(element(quickTimeButtons, i, "quickTimeButtons"), false, "quickTimeButtons");
    mobileButtons = true;
    for (const auto& button : gameButtons) show(button, true, "gameButtons");
}

// Counts a release only on the expected side, then flips isLeft so that the other side is due.
// Repeated taps on one side add nothing. The result is true for a counted left press alone; right
// presses raise the counter and return false.
bool ZEMT_GameManager::readQuickPress(bool& isLeft) {
    bool pressed = false;
    if (isLeft) {
        if (engine::TouchControls::getButtonUp("QuickLeft")) {
            ++numberOfTimeQuickClicked;
            isLeft = false;
            pressed = true;
        }
        // The buttons follow the expectation at the start of the frame.
        show(element(quickTimeButtons, 0, "quickTimeButtons"), true, "quickTimeButtons");
        show(element(quickTimeButtons, 1, "quickTimeButtons"), false, "quickTimeButtons");
    } else {
        if (engine::TouchControls::getButtonUp("QuickRight")) {
            ++numberOfTimeQuickClicked;
            isLeft = true;
        }
        show(element(quickTimeButtons, 0, "quickTimeButtons"), false, "quickTimeButtons");
        show(element(quickTimeButtons, 1, "quickTimeButtons"), true, "quickTimeButtons");
    }
    return pressed;
}

engine::Sequence ZEMT_GameManager::holdEvent(bool specific) {
    takeButtonsForEvent();
    // The sequence sleeps between frames and the player may be gone when it wakes, so the Ref is
    // tested again after each wait.
    engine::Ref<PlayerController> held(Player ? Player->getComponent<PlayerController>() : nullptr);
    if (!held) {
        // Nobody to free: give the buttons back rather than leave the touch controls hidden for good.
        warnOnce("quickTimePlayer", "ZEMT_GameManager: Player has no PlayerController; the quick-time event ends.");
        restoreNormalButtons();
        co_return;
    }
    bool isLeft = true;
    show(element(quickTimeButtons, 0, "quickTimeButtons"), true, "quickTimeButtons");

    // Clearing attacked from elsewhere ends the event too. If it is already false on entry, the
    // loop is skipped and the buttons come straight back.
    while (held && held->attacked) {
        // While paused the sequence keeps waiting frame by frame, but presses are neither read nor
        // counted.
        if (!isPaused) readQuickPress(isLeft);
        co_await engine::nextFrame();
        const int needed = specific ? numberOfTimeQuickTimeNeedsToPress : kAttackPresses;
        // With a needed count of 3, the fourth press clears attacked, and the loop condition then
        // ends the event.
        if (numberOfTimeQuickClicked > needed) {
            if (PlayerController* p = held.get()) p->attacked = false;
        }
    }

    restoreNormalButtons();
    co_await engine::nextFrame();
}

engine::Sequence ZEMT_GameManager::startEscapeKidnapQuickTimeEvents() {
    takeButtonsForEvent();
    engine::Ref<PlayerController> tied(Player ? Player->getComponent<PlayerController>() : nullptr);
    if (!tied) {
        warnOnce("quickTimePlayer", "ZEMT_GameManager: Player has no PlayerController; the quick-time event ends.");
        restoreNormalButtons();
        co_return;
    }
    // The normal buttons are already hidden during this wait, but no prompt is shown and no press
    // is counted yet.
    co_await engine::seconds(kEscapeGraceSeconds);

    bool isLeft = true;
    show(element(quickTimeButtons, 0, "quickTimeButtons"), true, "quickTimeButtons");
    int struggles = 0;

    while (tied && tied->boundedInChair) {
        // Only left presses advance struggles, so the sound and animation come with every second
        // one. Over a full run of 15 presses the left ones are 1, 3, 5 and so on, and the reaction
        // plays on presses 3, 7, 11 and 15.
        if (!isPaused && readQuickPress(isLeft) && ++struggles == 2) {
            struggles = 0;
            if (SoundManager* sound = SoundManager::instance.get()) {
                sound->PlayClothSound();
            } else {
                warnOnce("soundManager", "ZEMT_GameManager: there is no SoundManager; the struggle is silent.");
            }
            if (engine::Animator* body = tied->playerAnimModel.get()) body->setTrigger("Resist");
        }
        co_await engine::nextFrame();
        if (numberOfTimeQuickClicked >= kEscapePresses) break;
    }

    // Reached after enough presses or once boundedInChair is cleared elsewhere; both lead to the
    // camera's escape. A player lost meanwhile skips it, yet the buttons are still restored.
    if (PlayerController* p = tied.get()) {
        if (CameraMotionController* camera = p->cameraMotionController.get()) {
            camera->EscapeKidnap();
        } else {
            warnOnce("cameraMotionController", "ZEMT_GameManager: the player has no CameraMotionController to escape with.");
        }
    }
    restoreNormalButtons();
    co_await engine::nextFrame();
}
