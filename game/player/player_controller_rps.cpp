// The player's side of rock-paper-scissors: the game pose and choosing a sign.
#include "engine/animation/animator.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/ui/canvas.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/player_controller.hpp"

// Puts the player into the rock-paper-scissors pose and plays the chosen sign on the body's
// animator. startedRPS holds the rpsBegin sequence open and must be set before it starts; once it
// turns false, control returns three seconds later. Sign choice goes through SetSignOnHand, which
// the switch timer can block for a second.
void PlayerController::BeginRPS() {
    stopSequence("rpsBegin");
    inAction = true;
    controllable = false;
    startedRPS = true;
    isInSwitchingHands = false;
    // Only the hub's own rig goes off: the sign buttons are touch buttons too and must keep reading.
    if (ZEMT_GameManager* gm = ZEMT_GameManager::instance.get())
        if (engine::Canvas* rig = gm->touchControlRig.get()) rig->setEnabled(false);
    startSequence("rpsBegin", rpsBegin());
}

engine::Sequence PlayerController::rpsBegin() {
    inRPSProcess = true;
    // Cleared so that the first sign of a game doesn't trigger RPSEND for an earlier one.
    chosenSign = false;
    if (CameraMotionController* rig = cameraMotionController.get()) rig->isFollowingRPSHead = true;
    if (engine::Animator* body = playerAnimModel.get()) body->setTrigger("RPSSTART");
    fellDown = true;
    while (startedRPS) co_await engine::endOfFrame();
    chosenSign = false;
    // Control stays off and the camera keeps following for these three seconds after the game
    // ends.
    co_await engine::seconds(3.0f);
    controllable = true;
    if (CameraMotionController* rig = cameraMotionController.get()) rig->isFollowingRPSHead = false;
    fellDown = false;
    inRPSProcess = false;
}

void PlayerController::SetSignOnHand() {
    if (isInSwitchingHands) return;
    engine::Animator* body = playerAnimModel.get();
    if (body != nullptr) {
        // A sign already shown is ended before the new one is triggered.
        if (chosenSign) body->setTrigger("RPSEND");
        body->setTrigger(playerChosenSign == 2 ? "RPSSCISSOR" : playerChosenSign == 1 ? "RPSPAPER" : "RPSROCK");
    }
    chosenSign = true;
}

void PlayerController::SwitchHandTimer() {
    stopSequence("switchHandTimer");
    startSequence("switchHandTimer", switchHandTimer());
}

engine::Sequence PlayerController::switchHandTimer() {
    isInSwitchingHands = true;
    co_await engine::seconds(1.0f);
    isInSwitchingHands = false;
}

void PlayerController::describeRockPaperScissors(engine::TypeInfo<PlayerController>& t) {
    using P = PlayerController;
    // The strings must match the names used with startSequence and stopSequence; the compiler
    // checks just the member pointers.
    t.field("inRPSProcess", &P::inRPSProcess);
    t.method("BeginRPS", &P::BeginRPS);
    t.method("SetSignOnHand", &P::SetSignOnHand);
    t.method("SwitchHandTimer", &P::SwitchHandTimer);
    t.sequence("rpsBegin", &P::rpsBegin);
    t.sequence("switchHandTimer", &P::switchHandTimer);
}
