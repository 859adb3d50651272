// The camera rig's sequences: captivity in the chair and the bed, kidnap and escapes.
#include "engine/core/log.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/antagonist/mind/multi_npc_director.hpp"
#include "game/antagonist/mind/narei_chooser.hpp"
#include "game/framework/game_data.hpp"
#include "game/levels/level_color_settings.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/camera_sequences.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/dynamic_object.hpp"

using engine::nextFrame;
using engine::seconds;
using engine::Vector3;
using namespace camera_sequences;

namespace {

// Accepts null so that it can wrap her() directly after each wait, when the antagonist may no
// longer be there.
DarozurFacialControl* captivityFace(DarozurController* d) { return d != nullptr ? d->facial.get() : nullptr; }

/// The room's first door, which the kidnap outcomes lock or open; none when the room has no door.
AIInteractibleObject* firstDoor(AIRoom* room) {
    // The result can be null even for a room with doors, since the first entry may refer to an
    // object that is gone; callers test it.
    return room != nullptr && !room->door.empty() ? room->door[0].get() : nullptr;
}

// Copies position and Euler angles only; parent and scale stay as they were.
void putAt(engine::Transform& t, const engine::Transform& spot) {
    t.setPosition(spot.position());
    t.setEulerAngles(spot.eulerAngles());
}

void cloth() {
    if (SoundManager* s = sound()) s->PlayClothSound();
}

// A missing chooser, an index past the end of the list and an entry that is gone all give null, so
// callers need a single test.
DarozurController* nareiAt(std::size_t index) {
    NareiChooser* chooser = NareiChooser::instance.get();
    return chooser != nullptr && index < chooser->nareis.size() ? chooser->nareis[index].get() : nullptr;
}

bool isHard() {
    // Missing game data counts as not hard.
    GameData* data = GameData::instance.get();
    return data != nullptr && data->difficultyChosen == DifficultyChosen::Hard;
}

bool extremeActive() {
    MultiNPCDirector* director = MultiNPCDirector::director.get();
    // True implies that the director exists; sittingInChair relies on this when it uses the
    // director without a null test.
    return director != nullptr && director->extremeYangireActive;
}

}  // namespace

// Each starter passes a name that describeCaptivity registers with t.sequence; the two strings
// must stay the same. The starters return without waiting for the sequence to finish.
void CameraMotionController::SittingInChair() { startSequence("sittingInChair"); }
void CameraMotionController::PlayKidnapAnim() { startSequence("playKidnappedAnim"); }
void CameraMotionController::WakeUpFromKidnap() { startSequence("wakeUpFromKidnap"); }
void CameraMotionController::EscapeChair() { startSequence("escapeChair"); }
void CameraMotionController::EscapeKidnap() { startSequence("escapeKidnap"); }
void CameraMotionController::TiedToBed() { startSequence("tiedToBed"); }
void CameraMotionController::WakeUpOnBed() { startSequence("wakeUpOnBed"); }

engine::Sequence CameraMotionController::chairHold() {
    // A handle, checked on each use: the player controller may be gone after a wait.
    const engine::Ref<PlayerController> pc(&*playerController);
    // There is no time limit: the loop ends once boundedInChair is cleared, as escapeStep does. If
    // the flag is already false on entry, control is handed back at once, without waiting a frame.
    while (pc->boundedInChair) {
        // Repeated every frame so that an UnFreezeMovement from elsewhere cannot give the player
        // lasting control while still bound.
        pc->controllable = false;
        co_await nextFrame();
    }
    pc->controllable = true;
    if (auto* cc = pc->controller.get()) cc->setEnabled(true);
}

engine::Sequence CameraMotionController::sittingInChair() {
    // The player controller must exist when the sequence starts, because it is dereferenced here
    // to make the handle.
    const engine::Ref<PlayerController> pc(&*playerController);
    pc->druggedToSleep = false;
    if (engine::Transform* chair = chairTransform.get()) {
        trigger(chairAnim, "Idle");
        // The parent comes first, since the saved scale, angles and position are relative to it.
        // This also undoes ChangeParentOfChair, which moves the chair up the hierarchy during an
        // escape.
        chair->setParent(chairOriginalParent.get(), false);
        chair->setLocalScale(chairScale);
        chair->setLocalEulerAngles(chairRot);
        chair->setLocalPosition(chairPos);
    }
    pc->isFeelingSleepy = false;
    pc->isDruggedFeeling = false;
    pc->isDrugged = false;
    // The player is placed before being turned, because the turn is measured from the player's
    // current position to the kidnap point.
    if (engine::Transform* spot = pc->kidnappedSpot.get()) putAt(pc->transform(), *spot);
    RotatePlayerToFaceKidnapPosition(true);
    pc->controllable = false;
    setBool(pc->playerAnimModel, "Sitting", true);
    rigAnimator(false);
    // Set directly instead of through SwitchToIntroCam, so isFollowingPlayerHead is left alone;
    // the intro camera is tested later in onLateFrame and wins over it.
    isFollowingIntroCam = true;
    co_await seconds(0.5f);

    // Turned a second time after the wait, which overrides anything that moved the body or the
    // look during that half second.
    RotatePlayerToFaceKidnapPosition(true);
    // The plain seat: no outcome follows and the player just stays until freed. The infirmary
    // branch below clears canBeKidnapped, so sitting down again after it ends up here.
    if (!pc->canBeKidnapped) {
        co_await chairHold();
        co_return;
    }

    ZEMT_GameManager* h = hub();
    DarozurController* d = her();
    // Three outcomes follow. Hard with extreme mode active leads to the extreme room. Hard without
    // it gives the bad ending even at a kidnap count of 0, and so does any other difficulty once
    // the count is 1 or more. Not hard with a count of 0 leads to the infirmary.
    if (isHard() && extremeActive()) {
        isFollowingIntroCam = false;
        AIRoomManager* rooms = AIRoomManager::instance.get();
        AIRoom* office = rooms != nullptr ? rooms->officeRoom.get() : nullptr;
        if (AIInteractibleObject* door = firstDoor(office))
            if (DynamicObject* dyn = door->dynamicObj.get(); dyn != nullptr && !dyn->isOpened) {
                dyn->ChangeToUnlockDoor();
                dyn->UseObject(false);
            }
        setBool(pc->playerAnimModel, "Sitting", false);
        if (auto* cc = pc->controller.get()) cc->setEnabled(true);
        // Not tested for null: extremeActive() has just found it, and nothing has suspended the
        // sequence since.
        MultiNPCDirector* director = MultiNPCDirector::director.get();
        director->finalExtremePoint = true;
        director->StartExtremeModeFinally();
        // These need at least three and four entries in the chooser. With exactly three, the
        // sitting one is found, the standing one is null, and every step for her is skipped.
        DarozurController* sitting = nareiAt(2);
        DarozurController* standing = nareiAt(3);
        if (sitting != nullptr) trigger(sitting->anim, "EndStrangle");
        if (standing != nullptr) trigger(standing->anim, "EndStrangle");
        trigger(pc->playerAnimModel, "EndStrangle");
        if (sitting != nullptr) sitting->SpawnAtExtremeSittingPosition();
        if (standing != nullptr) standing->SpawnAtExtremeStandingPosition();
        pc->SpawnAtExtremeModeRoomPoint();
        if (office != nullptr) office->DestroyKeySpawnedInRoom();
        if (standing != nullptr) standing->DestroyAllKeysInVicinity();
        if (sitting != nullptr) sitting->DestroyAllKeysInVicinity();
        co_await seconds(4.0f);
    } else if (isHard() || pc->numberOfTimesKidnapped > 0) {
        if (h != nullptr) {
            h->DeactivateDarozur();
            h->BadEnding(false);
        }
        co_await seconds(4.0f);
    } else {
        AIRoomManager* rooms = AIRoomManager::instance.get();
        AIRoom* infirmary = rooms != nullptr ? rooms->infirmaryRoom.get() : nullptr;
        // Assigned even when the manager or the room is missing; the current room is then empty.
        pc->currentRoom = infirmary;
        if (rooms != nullptr) rooms->SwitchSets(15);
        DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
        // Shoes respawn only if they were being worn, so a barefoot player does not cause another
        // pair to appear.
        if (pc->hasShoes) {
            pc->TakeOffShoes();
            if (keys != nullptr) keys->RespawnShoes();
        }
        if (d != nullptr) d->RemoveAllGlass();
        if (AIInteractibleObject* door = firstDoor(infirmary))
            if (DynamicObject* dyn = door->dynamicObj.get()) {
                // An open door is closed and locked by the antagonist, and stays open if she is
                // absent. A closed but unlocked door gets a delayed lock of its own, and a locked
                // one needs nothing.
                if (dyn->isOpened) {
                    if (d != nullptr) d->CloseTheDoorAndKeyLock();
                } else if (!dyn->isLocked) {
                    door->DelayKeyLockDoor();
                }
            }
        if (keys != nullptr) keys->SpawnInfirmaryKeyInRoom();
        if (d != nullptr) d->GoToWaitForPlayerToSleepPosition();
        if (engine::Animator* chair = chairAnim.get())
            if (engine::Transform* infirmaryPos = chairPosInfirmary.get()) putAt(chair->transform(), *infirmaryPos);
        // kidnappedSpot is read again after the chair has moved, so a spot attached to the chair
        // would already be at its new place.
        if (engine::Transform* spot = pc->kidnappedSpot.get()) putAt(pc->transform(), *spot);
        // Starts a separate sequence that runs beside this one; the four-second wait below does
        // not depend on its end.
        WakeUpFromKidnap();
        pc->canBeKidnapped = false;
        co_await seconds(4.0f);
        // Fetched again because the pointer taken before the wait may no longer be valid.
        if ((h = hub()) != nullptr) h->StartEscapeKidnapQuickTimeEvents();
    }
    // All three outcomes end in the same hold, so control returns only when boundedInChair is
    // cleared.
    co_await chairHold();
}

engine::Sequence CameraMotionController::playKidnappedAnim() {
    const engine::Ref<PlayerController> pc(&*playerController);
    // Control is taken away for the whole wait and is given back at the end of chairHold, not in
    // this sequence.
    pc->controllable = false;
    if (auto* cc = pc->controller.get()) cc->setEnabled(false);
    // Extreme mode waits 3 seconds; plain hard waits 1 + 3 = 4 seconds with a sound after the
    // first. sittingInChair checks the mode again later, so a change in between leads to the other
    // outcome.
    if (isHard()) {
        if (extremeActive()) {
            co_await seconds(3.0f);
        } else {
            co_await seconds(1.0f);
            if (SoundManager* s = sound()) s->PlayCuttingHeadSoundInTheBackGround();
            co_await seconds(3.0f);
        }
        // Must be set before SittingInChair, because chairHold lets the player go at once if it
        // finds the flag false.
        pc->boundedInChair = true;
        SittingInChair();
        co_return;
    }
    co_await seconds(4.0f);
    if (ZEMT_GameManager* h = hub()) h->ShowHint(message(14));
    // The rope appears on this path only; the hard path above returns without it. escapeStep hides
    // it again.
    if (engine::GameObject* rope = chairWithRope.get()) rope->setActive(true);
    pc->boundedInChair = true;
    SittingInChair();
}

engine::Sequence CameraMotionController::wakeUpFromKidnap() {
    trigger(introCamAnim, "WakeUp");
    trigger(eyeBlinkAnim, "WakeUp");
    // Stays true after this sequence ends; escapeKidnap sets it back to false.
    setBool(eyeBlinkAnim, "NormalIntro", true);
    // The body needs a co_await to be a coroutine at all, so this line has to stay even though
    // nothing follows it.
    co_await nextFrame();
}

engine::Sequence CameraMotionController::escapeStep() {
    const engine::Ref<PlayerController> pc(&*playerController);
    cloth();
    // The intro flag has to go as well: it is tested after the head flag and would otherwise keep
    // deciding the pose.
    isFollowingPlayerHead = true;
    isFollowingIntroCam = false;
    trigger(chairAnim, "Escape");
    setBool(pc->playerAnimModel, "Sitting", false);
    // Both delayed calls run alongside the wait below, at 1.7 and 2.65 seconds, and so finish
    // before the step ends at 4. Anyone shortening that wait must keep it longer than both delays.
    callLater("PlayChairImpactSound", 1.7f);
    callLater("ChangeParentOfChair", 2.65f);
    co_await seconds(4.0f);
    isFollowingPlayerHead = false;
    // This releases the chairHold that is still running in another sequence; that loop sees the
    // change on its next pass and hands control back itself.
    pc->boundedInChair = false;
    if (engine::GameObject* rope = chairWithRope.get()) rope->setActive(false);
    if (engine::Animator* a = cameraMotionAnim.get()) a->setEnabled(true);
}

engine::Sequence CameraMotionController::escapeChair() {
    // The door closes at 0.8 seconds, and its lock sound follows 0.5 later, at 1.3. The waits add
    // up to 5 seconds before escapeStep, so the player is free after 9.
    callLater("PlayDoorCloseDelay", 0.8f);
    co_await seconds(1.0f);
    cloth();
    trigger(introCamAnim, "LookAtRope");
    co_await seconds(1.0f);
    trigger(introCamAnim, "LookAround");
    co_await seconds(3.0f);
    co_await escapeStep();
}

engine::Sequence CameraMotionController::escapeKidnap() {
    cloth();
    trigger(introCamAnim, "LookAtRope");
    co_await seconds(1.0f);
    co_await escapeStep();
    co_await seconds(1.0f);
    // Reset one second after the player is free, about 6 seconds into the sequence.
    setBool(eyeBlinkAnim, "NormalIntro", false);
}

void CameraMotionController::PlayChairImpactSound() {
    // Fires an eye-blink trigger along with the sound, so the call changes the view too.
    trigger(eyeBlinkAnim, "LookingAtRope");
    if (SoundManager* s = sound()) s->PlayWoodImpact();
}

void CameraMotionController::ChangeParentOfChair() {
    engine::Transform* chair = chairTransform.get();
    engine::Transform* parent = chair != nullptr ? chair->parent() : nullptr;
    engine::Transform* grand = parent != nullptr ? parent->parent() : nullptr;
    // Moves the chair up three levels at most: for a chair under A, A under B and B under C,
    // parent is A, grand is B and the chair goes to C. Without a B the chair stays where it is;
    // with B at the root, the new parent is null.
    if (grand == nullptr) {
        engine::log::warning("ChangeParentOfChair: the chair has no great-grandparent; it stays where it is");
        return;
    }
    chair->setParent(grand->parent(), true);
}

void CameraMotionController::PlayDoorCloseDelay() {
    if (SoundManager* s = sound()) s->PlayDoorClose();
    callLater("PlayDoorLockedDelay", 0.5f);
}

void CameraMotionController::PlayDoorLockedDelay() {
    if (SoundManager* s = sound()) s->PlayDoorLocked();
}

engine::Sequence CameraMotionController::tiedToBed() {
    // Timeline from the start, in seconds: second turn at 0.5, gate at 7.5, bedside at 9.75,
    // second phase at 14.75, metal clamp at 25.75, eyes close at 26.3, bad ending at 32.3. The
    // waits add up, so changing one shifts everything after it.
    const engine::Ref<PlayerController> pc(&*playerController);
    for (auto& rope : wristRopes)
        if (engine::GameObject* g = rope.get()) g->setActive(true);
    // The current antagonist is switched off before the chooser changes over. her() may return a
    // different one afterwards, so each later step looks her up again.
    if (DarozurController* current = her()) current->gameObject().setActive(false);
    if (LevelColorSettings* colors = LevelColorSettings::instance.get()) colors->SetupNormalProfile();
    if (NareiChooser* chooser = NareiChooser::instance.get()) chooser->SwitchToNormalNarei();
    if (DarozurController* d = her())
        if (DarozurAI* ai = d->aI.get()) {
            ai->ForceBrightGlow();
            ai->SwitchNareiEye(NareiState::Yangire);
        }
    // Switched off before the player is put at bedSpot, as an active box could get in the way of a
    // body placed inside it.
    if (engine::BoxCollider* bed = bedCollider.get()) bed->setEnabled(false);
    pc->isFeelingSleepy = false;
    pc->isDruggedFeeling = false;
    pc->isDrugged = false;
    if (engine::Transform* spot = bedSpot.get()) pc->transform().setPosition(spot->position());
    // Element 1 is the bedside place, kept as a handle because it is used again after a wait. With
    // fewer than two entries it is empty and the player is frozen without being turned.
    const engine::Ref<engine::Transform> bedside =
        darozurEndingStandPos.size() > 1 ? darozurEndingStandPos[1] : engine::Ref<engine::Transform>();
    if (bedside) RotatePlayerToFacePosition(true, bedside->position());
    else FreezeMovement();
    trigger(pc->playerAnimModel, "BadEndingDarozurStart");
    rigAnimator(false);
    headCamera(true);
    co_await seconds(0.5f);

    if (engine::Transform* side = bedside.get()) RotatePlayerToFacePosition(true, side->position());
    trigger(pc->playerAnimModel, "BadEndingDarozur");
    if (SoundManager* s = sound()) s->YouWaitHere();
    WakeUpOnBed();
    if (SoundManager* s = sound()) s->PlayDarozurEndingBackground();
    co_await seconds(7.0f);

    if (DarozurController* d = her()) d->currentBehaviourPhase = BehaviourPhase::First;
    SpawnAtDarozurGate();
    co_await seconds(0.25f);
    if (DarozurFacialControl* f = captivityFace(her())) f->PlayRandomLaughForce();
    co_await seconds(2.0f);
    if (DarozurFacialControl* f = captivityFace(her())) f->PlayRandomSurprise();
    SpawnDarozurAtBed();
    if (DarozurController* d = her()) {
        // Each stage tests her separately, so if she disappears midway, the player's animations
        // and the ending still run.
        if (DarozurAI* ai = d->aI.get()) ai->currentState = AIState::BadEndingDarozur;
        d->isActive = true;
    }
    co_await seconds(2.0f);
    if (DarozurFacialControl* f = captivityFace(her())) f->PlayRandomLaughForce();
    co_await seconds(1.0f);
    if (DarozurFacialControl* f = captivityFace(her())) f->PlayRandomSurprise();
    co_await seconds(2.0f);
    if (DarozurController* d = her()) {
        if (DarozurFacialControl* f = captivityFace(d)) f->PlayRandomLaughForce();
        d->dontLookForced = true;
        d->currentBehaviourPhase = BehaviourPhase::Second;
        trigger(d->anim, "BadEndDarozurStart");
    }
    trigger(pc->playerAnimModel, "BadEndingDarozurSecond");
    co_await seconds(11.0f);
    if (SoundManager* s = sound()) s->PlayMetalClamp();
    trigger(pc->playerAnimModel, "BadEndingDarozurFinal");
    co_await seconds(0.05f);
    if (DarozurController* d = her()) trigger(d->anim, "BadEndDarozurSecond");
    co_await seconds(0.5f);
    trigger(eyeBlinkAnim, "FallDown");
    co_await seconds(6.0f);
    if (ZEMT_GameManager* h = hub()) h->BadEnding(false);
    // The bed has no flag of its own: chairHold watches boundedInChair here too, so control is
    // withheld only while that flag is set.
    co_await chairHold();
}

engine::Sequence CameraMotionController::wakeUpOnBed() {
    // Unlike wakeUpFromKidnap, this leaves introCamAnim alone and wakes only the eye-blink
    // animator.
    trigger(eyeBlinkAnim, "WakeUp");
    setBool(eyeBlinkAnim, "NormalIntro", true);
    co_await nextFrame();
}

void CameraMotionController::SpawnAtDarozurGate() {
    DarozurController* d = her();
    if (d == nullptr) return;
    // Element 0 is the gate. She is placed before being activated, so she does not appear at her
    // old position first; without a gate entry she is activated where she stands.
    if (!darozurEndingStandPos.empty())
        if (engine::Transform* gate = darozurEndingStandPos[0].get()) putAt(d->transform(), *gate);
    d->gameObject().setActive(true);
    d->SetHasCountedDown();
    d->isActive = true;
    d->hasKnife = true;
    if (DarozurAI* ai = d->aI.get()) ai->currentState = AIState::BadEndingDarozur;
    if (DoorAndKeyManager* keys = DoorAndKeyManager::instance.get()) keys->OpenInfirmaryRoomDoors();
}

// Does not activate her object, so it counts on SpawnAtDarozurGate having run before. It also
// closes the infirmary doors which that method opened.
void CameraMotionController::SpawnDarozurAtBed() {
    DarozurController* d = her();
    if (d == nullptr) return;
    if (darozurEndingStandPos.size() > 1)
        if (engine::Transform* bedside = darozurEndingStandPos[1].get()) putAt(d->transform(), *bedside);
    trigger(d->anim, "BadEndDarozurPose");
    d->isActive = true;
    if (DoorAndKeyManager* keys = DoorAndKeyManager::instance.get()) keys->CloseInfirmaryRoomDoors();
}

void CameraMotionController::describeCaptivity(engine::TypeInfo<CameraMotionController>& t) {
    using C = CameraMotionController;
    t.method("EscapeKidnap", &C::EscapeKidnap);
    t.method("PlayKidnapAnim", &C::PlayKidnapAnim);
    t.method("WakeUpFromKidnap", &C::WakeUpFromKidnap);
    t.method("EscapeChair", &C::EscapeChair);
    t.method("TiedToBed", &C::TiedToBed);
    t.method("WakeUpOnBed", &C::WakeUpOnBed);
    t.method("SpawnAtDarozurGate", &C::SpawnAtDarozurGate);
    t.method("SpawnDarozurAtBed", &C::SpawnDarozurAtBed);
    // callLater finds its target by these strings, so the delayed steps must be registered even
    // though they are plain methods.
    t.method("ChangeParentOfChair", &C::ChangeParentOfChair);
    t.method("PlayChairImpactSound", &C::PlayChairImpactSound);
    t.method("PlayDoorCloseDelay", &C::PlayDoorCloseDelay);
    t.method("PlayDoorLockedDelay", &C::PlayDoorLockedDelay);
    // chairHold and escapeStep are missing from this list because they are awaited directly by
    // other sequences and never started by name.
    t.sequence("sittingInChair", &C::sittingInChair);
    t.sequence("playKidnappedAnim", &C::playKidnappedAnim);
    t.sequence("wakeUpFromKidnap", &C::wakeUpFromKidnap);
    t.sequence("escapeChair", &C::escapeChair);
    t.sequence("escapeKidnap", &C::escapeKidnap);
    t.sequence("tiedToBed", &C::tiedToBed);
    t.sequence("wakeUpOnBed", &C::wakeUpOnBed);
}
