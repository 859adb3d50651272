// Knock-downs, sleep and kidnap hand-offs, murder and revive.
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/mouse_look.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/dynamic_object.hpp"

namespace {

// Counts as Normal without game data, which leads DropKeyAndGoToSleep to the plain sleep
// animation.
DifficultyChosen knockdownDifficulty() {
    const GameData* data = GameData::instance.get();
    return data != nullptr ? data->difficultyChosen : DifficultyChosen::Normal;
}

/// The first door of the room the player is in, when it is locked.
DynamicObject* lockedFirstDoor(const AIRoom* room) {
    // Only the first door counts, whatever the others are. No room, an empty door list, a missing
    // door object and an unlocked door all give null, so callers need a single check.
    if (room == nullptr || room->door.empty()) return nullptr;
    const AIInteractibleObject* spot = room->door[0].get();
    DynamicObject* door = spot != nullptr ? spot->dynamicObj.get() : nullptr;
    return door != nullptr && door->isLocked ? door : nullptr;
}

}  // namespace

// Empties the hands of more than the name says: DropBook also releases any held body part, even
// when no journal is held. The brick is not affected.
void PlayerController::dropKeyAndBook() {
    if (hasKeyInHand) DropKey(currentKeyIdInHand);
    DropBook();
}

void PlayerController::recordAntagonistAsAttacker() {
    // Her jump-on and drop kick come without an attacker; the fall turns the player toward whoever is
    // recorded, so she is recorded when nobody is.
    if (currentAttackingTarget.get() != nullptr) return;
    if (const DarozurController* her = darozurController.get()) currentAttackingTarget = her->myDetectionTag;
}

// -- knock-downs --

void PlayerController::StartFallDown(engine::Ref<NPCDetectionTag> npc) {
    // The attacker is updated even when the player is already down, but the fall itself does not
    // start twice.
    currentAttackingTarget = npc;
    if (!fellDown) startSequence("pushedDown", pushedDown());
}

void PlayerController::GetJumpedOn() {
    if (fellDown) return;
    // Recorded before the sequence begins, so the attacker is known when the fall animation plays.
    recordAntagonistAsAttacker();
    startSequence("getJumpedOn", getJumpedOn());
}

void PlayerController::GetDropKicked() {
    if (fellDown) return;
    recordAntagonistAsAttacker();
    startSequence("droppedKicked", droppedKicked());
}

engine::Sequence PlayerController::pushedDown() {
    dropKeyAndBook();
    controllable = false;
    // Set before the first wait, so a further push, jump or kick during the fall is turned away by
    // the fellDown checks.
    fellDown = true;
    co_await engine::seconds(0.1f);
    // The two flags choose the kind of fall: both false for a push, only the second true when she
    // jumps on the player, only the first true for a drop kick.
    if (CameraMotionController* rig = cameraMotionController.get()) rig->PlayFallDown(false, false);
    co_await engine::seconds(2.0f);
    co_await engine::nextFrame();
}

engine::Sequence PlayerController::getJumpedOn() {
    // The journal stays in hand: she lands on the player, nothing knocks it loose.
    if (hasKeyInHand) DropKey(currentKeyIdInHand);
    controllable = false;
    fellDown = true;
    if (CameraMotionController* rig = cameraMotionController.get()) rig->PlayFallDown(false, true);
    co_await engine::seconds(2.0f);
    co_await engine::nextFrame();
}

engine::Sequence PlayerController::droppedKicked() {
    dropKeyAndBook();
    controllable = false;
    fellDown = true;
    // The player is already helpless during this half second; her part of the attack and the fall
    // follow together after it.
    co_await engine::seconds(0.5f);
    if (DarozurController* her = darozurController.get()) her->DropKickedPlayerAttack();
    // Started alongside and not awaited, so the fall animation begins without waiting for it.
    startSequence("checkDoorBehindForBreak", checkDoorBehindForBreak());
    if (CameraMotionController* rig = cameraMotionController.get()) rig->PlayFallDown(true, false);
    co_await engine::seconds(2.0f);
    co_await engine::nextFrame();
}

engine::Sequence PlayerController::checkDoorBehindForBreak() {
    co_await engine::seconds(0.1f);
    float elapsed = 0.0f;
    while (true) {
        const bool door = DetectSolid(0.5f, engine::Vector3::back());
        elapsed += engine::Time::deltaTime();
        if (door || elapsed > 2.0f) co_return;
        co_await engine::nextFrame();
    }
}

// -- sleep and kidnap hand-offs --

void PlayerController::DropKeyAndGoToSleep() {
    if (IsDead()) return;
    // One hand-off at a time: a second dose ending while the player already sleeps starts no second one.
    if (druggedToSleep) {
        engine::log::info("PlayerController: already asleep, no second sleep");
        return;
    }
    // A door that is locked is released before anything else, while currentRoom still names the
    // room the player falls asleep in.
    if (DynamicObject* door = lockedFirstDoor(currentRoom.get())) door->UnjamDoor();
    // Shared with DropKeyAndDropDown, so whichever runs first blocks the other until the flag is
    // cleared.
    druggedToSleep = true;
    dropKeyAndBook();
    if (ZEMT_GameManager* gm = ZEMT_GameManager::instance.get()) {
        LanguageManagerGame* language = LanguageManagerGame::instance.get();
        // Without a language manager the hint is still shown, with empty text.
        gm->ShowHint(language != nullptr ? language->GetMessageAtIndex(13) : std::string());
    }
    canBeKidnapped = true;
    CameraMotionController* rig = cameraMotionController.get();
    // Comes last on purpose of order: even with no camera rig, the player is already marked
    // asleep, empty-handed and open to kidnapping.
    if (rig == nullptr) return;
    const DifficultyChosen d = knockdownDifficulty();
    // The two harder choices lead to the bad ending; every other difficulty gets the ordinary
    // sleep.
    if (d == DifficultyChosen::Rovedov || d == DifficultyChosen::Hard) rig->PlaySleepAnimAndBadEnding();
    else rig->PlaySleepAnim();
}

// The quiet variant of DropKeyAndGoToSleep: no hint, and the ordinary sleep animation whatever the
// difficulty.
void PlayerController::DropKeyAndDropDown() {
    if (IsDead()) return;
    if (druggedToSleep) return;
    if (DynamicObject* door = lockedFirstDoor(currentRoom.get())) door->UnjamDoor();
    druggedToSleep = true;
    dropKeyAndBook();
    canBeKidnapped = true;
    if (CameraMotionController* rig = cameraMotionController.get()) rig->PlaySleepAnim();
}

void PlayerController::DropKeyAndGetKidnapped() {
    if (IsDead()) return;
    // This path neither tests nor sets druggedToSleep itself, so a player who is already asleep
    // can still be taken.
    GetsCured();
    dropKeyAndBook();
    canBeKidnapped = true;
    if (CameraMotionController* rig = cameraMotionController.get()) rig->PlayKidnapAnim();
}

void PlayerController::SpawnAtExtremeModeRoomPoint() {
    if (const engine::Transform* point = playerExtremeModeRoomPoint.get()) transform().setPosition(point->position());
    // The room is assigned by hand to match the new position, since DropKey and the sleep methods
    // work on currentRoom. Without a spawn point the player stays put but the room still changes.
    if (const AIRoomManager* rooms = AIRoomManager::instance.get()) currentRoom = rooms->officeRoom;
    if (CameraMotionController* rig = cameraMotionController.get()) rig->WakeUpInTheSamePlace();
}

// -- murder --

void PlayerController::GetsMurdered() { startSequence("playMurderAnimation", playMurderAnimation()); }

engine::Sequence PlayerController::playMurderAnimation() {
    controllable = false;
    // With the character controller off, the body can no longer be moved through it, and the
    // narrowed field of view zooms in on her head.
    if (engine::CharacterController* cc = controller.get()) cc->setEnabled(false);
    if (engine::Camera* camera = engine::Camera::main()) camera->fieldOfView = 30.0f;
    CameraMotionController* rig = cameraMotionController.get();
    if (MouseLook* look = rig != nullptr ? rig->mouseLook.get() : nullptr)
        if (const DarozurController* her = darozurController.get()) look->LookAtTransform(her->headPos);
    // Leaves 0.7 seconds to see her face before the panel covers the screen.
    co_await engine::seconds(0.7f);
    if (ZEMT_GameManager* gm = ZEMT_GameManager::instance.get()) gm->ShowDeadPanel();
    // Repeated after the wait, in case control was given back in the meantime.
    controllable = false;
    co_await engine::nextFrame();
}

// -- revive --

void PlayerController::Revived() { startSequence("revived", revived()); }

// Restores health and the blood effect only, at once and without animation. The revived sequence
// handles the panel, camera and body.
void PlayerController::Revive() {
    HealthManager* health = hm.get();
    if (health == nullptr) return;
    health->Health = 100.0f;
    health->isDead = false;
    health->SetBloodEffect();
}

engine::Sequence PlayerController::revived() {
    if (ZEMT_GameManager* gm = ZEMT_GameManager::instance.get()) gm->HideDeadPanel();
    if (CameraMotionController* rig = cameraMotionController.get()) rig->isFollowingPlayerHead = true;
    // The player's own handle answers with and for this controller's flags.
    if (attacked) {
        // Triggers left over from the attack are cleared first, so that none of them fires once
        // the player is free.
        ResetAllTriggers();
        if (HealthManager* health = hm.get()) {
            // Health is refilled only in this branch; the ordinary revive below does not touch it.
            health->Health = 100.0f;
            health->isDead = false;
        }
        engine::log::info("code going here");
        StopBeingPinnedDown();
        if (ZEMT_GameManager* gm = ZEMT_GameManager::instance.get()) gm->StopQuickTimeEventsSpecific();
        attacked = false;
        // Marks the player as busy for 4 seconds after an attack, against 2 in the ordinary case.
        // Bleeding stops only when that wait is over.
        inAction = true;
        co_await engine::seconds(4.0f);
        StopBleeding();
    } else {
        if (engine::Animator* body = playerAnimModel.get()) body->setTrigger("Revive");
        if (PlayerVoiceBox* voice = voiceBox.get()) voice->PlayShockUhh();
        inAction = true;
        co_await engine::seconds(2.0f);
    }
    // Both branches meet here, and the busy flag is lifted only after the camera has been told of
    // the revive.
    if (CameraMotionController* rig = cameraMotionController.get()) rig->JustRevive();
    inAction = false;
}

void PlayerController::ResetAllTriggers() {
    engine::Animator* body = playerAnimModel.get();
    if (body == nullptr) return;
    for (const engine::AnimatorParameterInfo& p : body->parameters())
        if (p.type == engine::AnimatorParameterType::Trigger) body->resetTrigger(p.name);
}

void PlayerController::describeKnockDowns(engine::TypeInfo<PlayerController>& t) {
    using P = PlayerController;
    t.method("StartFallDown", &P::StartFallDown);
    t.method("GetJumpedOn", &P::GetJumpedOn);
    t.method("GetDropKicked", &P::GetDropKicked);
    t.method("DropKeyAndGoToSleep", &P::DropKeyAndGoToSleep);
    t.method("DropKeyAndDropDown", &P::DropKeyAndDropDown);
    t.method("DropKeyAndGetKidnapped", &P::DropKeyAndGetKidnapped);
    t.method("SpawnAtExtremeModeRoomPoint", &P::SpawnAtExtremeModeRoomPoint);
    t.method("GetsMurdered", &P::GetsMurdered);
    t.method("Revived", &P::Revived);
    t.method("Revive", &P::Revive);
    t.method("ResetAllTriggers", &P::ResetAllTriggers);
    // The sequence names match the text passed to startSequence in this file, so both must be
    // changed together.
    t.sequence("pushedDown", &P::pushedDown);
    t.sequence("getJumpedOn", &P::getJumpedOn);
    t.sequence("droppedKicked", &P::droppedKicked);
    t.sequence("checkDoorBehindForBreak", &P::checkDoorBehindForBreak);
    t.sequence("playMurderAnimation", &P::playMurderAnimation);
    t.sequence("revived", &P::revived);
}
