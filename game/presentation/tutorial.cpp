/*
 * Holds a level at its start panel and then hands it over to play. The first frame starts
 * stopController, which takes the controls away and later sets canStartGame, and schedules
 * DelayActivateButton, which shows the buttons that fit the difficulty. StartGame gives the
 * controls back by one of several routes, chosen by the difficulty and the stored "intro"
 * preference. That preference links the two halves: it decides which buttons appear and whether a
 * start counts as the first run.
 */
#include "game/presentation/tutorial.hpp"

#include <string>

#include "engine/animation/animator.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/ui/event_system.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/narei_chooser.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/player_functions.hpp"
#include "game/levels/level_changer.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/player_controller.hpp"

namespace {

void setTutorialObjectActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

// A null object leaves the current selection alone instead of clearing it.
void selectObject(engine::GameObject* object) {
    if (object == nullptr) return;
    if (engine::EventSystem* events = engine::EventSystem::current()) events->setSelectedGameObject(object);
}

// Without a GameData instance the level counts as Normal, so the panel still has a start button to
// offer.
DifficultyChosen difficulty() {
    GameData* data = GameData::instance.get();
    return data != nullptr ? data->difficultyChosen : DifficultyChosen::Normal;
}

// For these two difficulties the "intro" preference decides the buttons and the start route; the
// others ignore it.
bool firstRunKind(DifficultyChosen d) { return d == DifficultyChosen::Normal || d == DifficultyChosen::Easy; }

}  // namespace

void Tutorial::onFirstFrame() {
    startSequence("stopController");
    callLater("DelayActivateButton", 0.1f);
    // With any value other than 1 both image sets keep the state they already have.
    if (engine::Preferences::getInt("joystick", 0) == 1) {
        for (const auto& image : joystickImages) setTutorialObjectActive(image, true);
        for (const auto& image : keyboardMouseImages) setTutorialObjectActive(image, false);
    }
    // A reference that is already filled wins; the chooser's first entry only fills an empty one.
    if (darozur.get() == nullptr) {
        if (NareiChooser* chooser = NareiChooser::instance.get(); chooser != nullptr && !chooser->nareis.empty()) {
            if (DarozurController* first = chooser->nareis[0].get()) darozur = first;
        }
    }
}

// Switches the lean and zoom component, the touch rig and the touch canvas together. A missing
// link skips only its own part, and the canvas is switched in any case.
void Tutorial::setControls(bool on) {
    // The lean and zoom component lives on the player rig, reached through its registry.
    PlayerController* player = playerController.get();
    ScriptManager* registry = player != nullptr ? player->scriptManager.get() : nullptr;
    if (registry != nullptr)
        if (PlayerFunctions* functions = registry->GetScript<PlayerFunctions>()) functions->setEnabled(on);
    ZEMT_GameManager* hub = gamemanager.get();
    if (hub != nullptr && hub->touchControlRig.get() != nullptr) hub->touchControlRig->setEnabled(on);
    engine::TouchControls::setCanvasEnabled(on);
}

// The freeze comes 0.2 s in and canStartGame a second after it. The flag has to stay last: a start
// accepted before the freeze could be followed by the freeze taking the controls away again.
engine::Sequence Tutorial::stopController() {
    co_await engine::seconds(0.2f);
    if (PlayerController* player = playerController.get()) player->controllable = false;
    if (ZEMT_GameManager* hub = gamemanager.get()) {
        hub->uiInteractive = false;
        hub->ShowCursor(true);
    }
    setControls(false);
    co_await engine::seconds(1.0f);
    canStartGame = true;
}

// Follows the same difficulty and preference tests as DelayActivateButton and has to change with
// it, or a hidden button would be selected. Easy with "intro" at 1 gives startButton, at 0
// normalStartButton; Hard gives normalYangire, and the remaining difficulties give noIntroStart.
engine::GameObject* Tutorial::startChoice() const {
    const DifficultyChosen d = difficulty();
    if (firstRunKind(d)) {
        return engine::Preferences::getInt("intro", 0) == 1 ? startButton.get() : normalStartButton.get();
    }
    return d == DifficultyChosen::Hard ? normalYangire.get() : noIntroStart.get();
}

void Tutorial::DelayActivateButton() {
    const DifficultyChosen d = difficulty();
    if (firstRunKind(d)) {
        setTutorialObjectActive(noIntroStart, false);
        // Once the intro has been seen there are two choices, startButton and startIntroButton;
        // before that, normalStartButton takes the place of both.
        const bool introSeen = engine::Preferences::getInt("intro", 0) == 1;
        setTutorialObjectActive(startButton, introSeen);
        setTutorialObjectActive(startIntroButton, introSeen);
        setTutorialObjectActive(normalStartButton, !introSeen);
    } else {
        setTutorialObjectActive(startButton, false);
        setTutorialObjectActive(startIntroButton, false);
        setTutorialObjectActive(normalStartButton, false);
        const bool hard = d == DifficultyChosen::Hard;
        setTutorialObjectActive(noIntroStart, !hard);
        setTutorialObjectActive(normalYangire, hard);
        setTutorialObjectActive(hardYangire, hard);
    }
    // Selected after the activation above, so the choice is already showing when it takes the
    // selection.
    selectObject(startChoice());
}

void Tutorial::onApplicationFocus(bool focus) {
    engine::log::info(std::string("application focused : ") + (focus ? "True" : "False"));
    // Coming back to the application repeats the button pass, which also selects the start choice
    // again; losing focus is only logged.
    if (focus) callLater("DelayActivateButton", 0.1f);
}

void Tutorial::onPhysicsStep() {
    // This moves the selection to the start choice and does not press it.
    if (engine::TouchControls::getButtonUp("Jump")) selectObject(startChoice());
}

void Tutorial::StartGame() {
    if (!canStartGame) return;
    PlayerController* player = playerController.get();
    ZEMT_GameManager* hub = gamemanager.get();
    const DifficultyChosen d = difficulty();
    // Holds the player pointer by value and does nothing when it is null, so both routes below can
    // call it unchecked.
    auto standUp = [player] {
        if (player == nullptr) return;
        player->boundedInChair = false;
        if (engine::Animator* body = player->playerAnimModel.get()) body->setBool("Sitting", false);
    };
    // These three modes go through the black panel and touch neither fakeGround nor darozur.
    // Nightmare then hands over to the level changer, while the other two play the camera's
    // drop-down animation.
    if (d == DifficultyChosen::Halloween || d == DifficultyChosen::DebugMode || d == DifficultyChosen::Nightmare) {
        if (hub != nullptr) setTutorialObjectActive(hub->blackPanel, true);
        standUp();
        if (hub != nullptr) hub->uiInteractive = true;
        // Deactivating the panel's object does not end this call: the steps below, down to
        // setControls, still run.
        gameObject().setActive(false);
        if (d == DifficultyChosen::Nightmare) {
            if (LevelChanger* changer = LevelChanger::instance.get()) changer->SpawnApartmentAndLoadNightmare();
        } else if (player != nullptr) {
            if (CameraMotionController* rig = player->cameraMotionController.get()) rig->PlayDropDownAnim();
        }
    } else {
        setTutorialObjectActive(fakeGround, false);
        // Hard takes this side whatever is stored, Normal and Easy only when "intro" is not 0. The
        // other side is the first run, which leaves the player seated, makes them controllable and
        // activates darozur.
        if (!firstRunKind(d) || engine::Preferences::getInt("intro", 0) != 0) {
            if (DarozurController* body = darozur.get()) body->ResetToNormalPosition();
            standUp();
        } else {
            // Stored as the first run begins, so the next panel on Normal or Easy offers
            // startButton and startIntroButton.
            engine::Preferences::setInt("intro", 1);
            if (player != nullptr) player->controllable = true;
            if (DarozurController* body = darozur.get()) body->isActive = true;
        }
        if (hub != nullptr) hub->uiInteractive = true;
        gameObject().setActive(false);
    }
    if (hub != nullptr) hub->ShowCursor(true);
    setControls(true);
}

void Tutorial::StartFromIntro() {
    // On Normal or Easy the 0 sends StartGame down its first-run side, which stores 1 again.
    engine::Preferences::setInt("intro", 0);
    StartGame();
}

void Tutorial::SetUnlimitedStamina() {
    if (PlayerController* player = playerController.get()) {
        player->unlimitedStamina = true;
        player->BuffHealth();
    }
}

// "DelayActivateButton" and "stopController" are also the strings passed in onFirstFrame, so a
// rename has to keep both places in step.
void Tutorial::describe(engine::TypeInfo<Tutorial>& t) {
    t.field("playerController", &Tutorial::playerController);
    t.field("darozur", &Tutorial::darozur);
    t.field("gamemanager", &Tutorial::gamemanager);
    t.field("normalStartButton", &Tutorial::normalStartButton);
    t.field("startButton", &Tutorial::startButton);
    t.field("startIntroButton", &Tutorial::startIntroButton);
    t.field("noIntroStart", &Tutorial::noIntroStart);
    t.field("normalYangire", &Tutorial::normalYangire);
    t.field("hardYangire", &Tutorial::hardYangire);
    t.field("joystickImages", &Tutorial::joystickImages);
    t.field("keyboardMouseImages", &Tutorial::keyboardMouseImages);
    t.field("canStartGame", &Tutorial::canStartGame);
    t.field("fakeGround", &Tutorial::fakeGround);
    t.method("StartGame", &Tutorial::StartGame);
    t.method("StartFromIntro", &Tutorial::StartFromIntro);
    t.method("SetUnlimitedStamina", &Tutorial::SetUnlimitedStamina);
    t.method("DelayActivateButton", &Tutorial::DelayActivateButton);
    t.sequence("stopController", &Tutorial::stopController);
}
