// Her behaviour gates, cool-down setters and the attack kind.
#include <vector>

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/multi_npc_director.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/electricity.hpp"
#include "game/world/stair_trap.hpp"

namespace {

/// Gates that read the target's player answer for a player who is not drugged, has no unlimited stamina
/// and holds no key when the target is not the player.
bool drugged(const PlayerController* player) { return player != nullptr && player->isDrugged; }

// Refuses hide and seek and both bunny leaps while the director's flag is set. A missing director
// counts as "not both active", so those gates are then decided by their other tests alone.
bool bothHostileBodiesActive() {
    const MultiNPCDirector* director = MultiNPCDirector::director.get();
    return director != nullptr && director->bothYangireActive;
}

}  // namespace

// -- difficulty and simple cool-downs -----------------------------------------------------------

bool DarozurMoodController::IsHardMode() {
    // The Rovedov difficulty counts as hard too, so CanStealKey and chooseAttackKind treat it like
    // Hard, although its tuning is much gentler.
    const DifficultyChosen d = difficulty();
    return d == DifficultyChosen::Hard || d == DifficultyChosen::Rovedov;
}

bool DarozurMoodController::IsDarozurMode() { return difficulty() == DifficultyChosen::Rovedov; }

// The start pass writes 0 tokens on Hard and Rovedov, so there this answers true from the start
// unless tokens are added later.
bool DarozurMoodController::CanInstaKill() { return mercyTokens <= 0; }

bool DarozurMoodController::CanTrapRoomNow() { return ableToStringTrap && trappingInBetweenDelay <= 0.0f; }

bool DarozurMoodController::CanTellCode() {
    // canTellNumber counts up and SetCanTellCode puts it back to 0, so the wait is measured from
    // the last telling. The comparison is strict: with a limit of 180, a timer at exactly 180
    // still refuses. The fourth unlocked key closes the gate whatever the timer says.
    return ableToTellCode && numberOfKeysUnlocked <= 3 && canTellNumber > totalTimeBeforeCanTellCodeAgain &&
           !canExitAtemptKidnap;
}

bool DarozurMoodController::CanHappilyTellCode() { return angerLevel <= 2 && weakenStateIndex() < 2; }

bool DarozurMoodController::CanGiveLockedRoomKey() {
    // This timer counts up as well. SetCanGiveLockedRoomKey restarts the whole wait, while the
    // half setter leaves only half of it to go.
    return ableToPlayRPSForKey && canGiveLockedRoomKey > timeBeforeCanGiveLockedRoomKey;
}

bool DarozurMoodController::CanGoToOfficeAndWait() {
    const DarozurController* body = controller.get();
    const bool bunny = body != nullptr && body->yangirebunny;
    // The key test is the reverse of the one in CanTellCode: that gate needs at most 3 unlocked
    // keys, this one at least 4, so the two are never open together. A missing controller counts
    // as not being in the bunny form.
    return nareiState == NareiState::Rovedov && numberOfKeysUnlocked > 3 && angerLevel <= 2 && weakenStateIndex() <= 1 &&
           !bunny;
}

bool DarozurMoodController::CanDoHideAndSeek() {
    if (bothHostileBodiesActive()) return false;
    return hideAndSeekCoolDown <= 0.0f;
}

bool DarozurMoodController::CanDoHoldTheDoor() {
    // Tests nareiState and not IsDarozur(), so a hostile persona that is only acting sweet cannot
    // hold a door.
    if (nareiState != NareiState::Rovedov || holdTheDoorCoolDown > 0.0f) return false;
    NPCDetectionTag* who = target();
    const AIRoom* room = who != nullptr ? who->GetCurrentRoom().get() : nullptr;
    // The empty check must come before front(), which is undefined on an empty vector. Only the
    // first door of the target's room is considered, even when the room has more.
    if (room == nullptr || room->door.empty()) return false;
    const AIInteractibleObject* spot = room->door.front().get();
    const DynamicObject* door = spot != nullptr ? spot->dynamicObj.get() : nullptr;
    return door != nullptr && !door->isBroken && !door->isOpened && !door->isLocked;
}

bool DarozurMoodController::CanHallwayAmbush() { return canHallwayAmbush <= 0.0f; }

bool DarozurMoodController::CanAmbushPlayers() { return AmbushPlayerCooldown <= 0.0f; }

bool DarozurMoodController::CheckIfCanLookAtCamer() { return lookingAtCameraCoolDown <= 0.0f; }

bool DarozurMoodController::CanCheckRoomWindows() {
    NPCDetectionTag* who = target();
    // With no target the drugged test cannot refuse, so the cool-down alone decides.
    return CheckWindowsCoolDown <= 0.0f && !(who != nullptr && who->IsDrugged());
}

// Deliberately constant: the first harassment behaviour never starts, and callers rely on that.
bool DarozurMoodController::CanHarrassPlayer() { return false; }

// The exact comparison relies on the countdown stopping at exactly 0. If it were allowed to run
// below 0, this gate would stay shut, unlike the neighbouring gates that test with <=.
bool DarozurMoodController::CanSecondHarrassPlayer() { return HarrassPlayerSecondCooldown == 0.0f; }

// -- kidnap exit, extreme end and the bunny leap ------------------------------------------------

bool DarozurMoodController::CanExitAtemptKidnap() {
    // After these refusals there are two separate ways to true: the target stands on an Exit tile
    // while the exit door is unlocked, or the player holds the key with id 10.
    if (CanGoToOfficeAndWait() || nareiState == NareiState::Rovedov || !canExitAtemptKidnap) return false;
    NPCDetectionTag* who = target();
    if (who == nullptr) return false;
    const DarozurController* body = controller.get();
    const DynamicObject* exit = body != nullptr ? body->exitDoor.get() : nullptr;
    const CustomTag* floor = who->GetFloorTag().get();
    // Only this way looks at atemptKidnapCoolDown. Once SetAtemptKidnapCooldown has written 60
    // there, no countdown brings it back, so the key in hand below is what can still open the gate
    // until the field is written again.
    if (atemptKidnapCoolDown <= 0.0f && exit != nullptr && !exit->isLocked && floor != nullptr &&
        floor->tileFlag == TileFlag::Exit)
        return true;
    const PlayerController* player = targetPlayer();
    return who->HasKeyInHand() && player != nullptr && player->currentKeyIdInHand == 10;
}

bool DarozurMoodController::CanEndExtremeMode() {
    const MultiNPCDirector* director = MultiNPCDirector::director.get();
    if (director == nullptr || !director->extremeYangireActive || nareiState == NareiState::Rovedov) return false;
    const PlayerController* player = targetPlayer();
    // Either the flag or the player's unlimited stamina is enough. When the target is not the
    // player, only the flag can satisfy this.
    if (!canEndExtremeMode && !(player != nullptr && player->unlimitedStamina)) return false;
    // Deliberately exact: a chase speed tuned to anything but 6 (Hard sets 7) never ends the mode here.
    const DarozurController* body = controller.get();
    return body != nullptr && body->chaseSpeed == 6.0f;
}

// Works in two stages: first everything that must hold for a leap to be possible, then at least
// one reason to make it. Changing the order would not change the answer, but the cheap tests on
// her own state come first.
bool DarozurMoodController::CanJumpOnPlayer() {
    const DarozurController* body = controller.get();
    NPCDetectionTag* who = target();
    DarozurAI* mind = ai.get();
    if (body == nullptr || who == nullptr || mind == nullptr) return false;
    // The chase speed must be at least 6, so the 4 that the start pass writes on Rovedov rules
    // this leap out, while 6 and 7 pass.
    if (!body->yangirebunny || body->chaseSpeed < 6.0f || who->IsOnStairs()) return false;
    const engine::Transform* at = &who->transform();
    // This leap is for a distant target: exactly 4 is still too near. The sampled point is the
    // target's own position, so she does not leap at someone standing where no valid point lies
    // within 2.
    if (targetDistance() <= 4.0f || !mind->PlayerCanDetectAI(who) ||
        !mind->SamplePointValid(at->position(), 2.0f, -1) || delayBetweenBunnyJumps > 0.0f || bothHostileBodiesActive())
        return false;
    // The reasons to leap: a target that is slowed or has fallen, an open kidnap exit, or an
    // extreme mode that may end.
    if (who->TimeUntilSlowed() > 0.0f || who->FellDown() || CanExitAtemptKidnap()) return true;
    return CanEndExtremeMode();
}

bool DarozurMoodController::CanJumpOnPlayerClose() {
    const DarozurController* body = controller.get();
    NPCDetectionTag* who = target();
    DarozurAI* mind = ai.get();
    if (body == nullptr || who == nullptr || mind == nullptr) return false;
    // The close leap demands one of the two endings, so a slowed or fallen target is not reason
    // enough here. In exchange it has no minimum distance and no chase speed limit of its own.
    if (!CanExitAtemptKidnap() && !CanEndExtremeMode()) return false;
    if (!body->yangirebunny || who->IsOnStairs()) return false;
    const engine::Transform* at = &who->transform();
    return mind->PlayerCanDetectAI(who) && mind->SamplePointValid(at->position(), 2.0f, -1) &&
           delayBetweenBunnyJumps <= 0.0f && !bothHostileBodiesActive();
}

// -- the power room -----------------------------------------------------------------------------

bool DarozurMoodController::powerGate(bool classRoomOnly) {
    NPCDetectionTag* who = target();
    // A drugged player stops the gate before the countdown below, so the cool-down stands still
    // for as long as that lasts.
    if (who == nullptr || drugged(targetPlayer()) || !canShutDownPower) return false;
    const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    const Electricity* power = keys != nullptr ? keys->electricity.get() : nullptr;
    if (power == nullptr) return false;
    const bool senpai = who->IsSenpai();
    // The kind of target decides the direction: a senpai target lets her cut power that is on, any
    // other target lets her restore power that is off, and then only while she is openly hostile.
    // At most one of the two can be true.
    const bool cutIt = power->isPoweredOn && senpai;
    const bool restoreIt = !senpai && !power->isPoweredOn && IsYangire() && !isActing;
    if (!cutIt && !restoreIt) return false;
    if (classRoomOnly) {
        const AIRoom* room = who->GetCurrentRoom().get();
        if (room == nullptr || room->roomType != RoomType::ClassRoom) return false;
    }
    // Has to stay the last test, because the countdown runs only on calls that passed all the
    // others. With a step of 0.02 s, a cool-down of 30 takes about 1500 such calls. The call that
    // brings it to 0 still answers false, and the next one answers true. Both power gates share
    // this field, so asking both in one step can count it down twice.
    if (PowerShutDownCoolDown <= 0.0f) return true;
    PowerShutDownCoolDown -= engine::Time::fixedDeltaTime();
    return false;
}

bool DarozurMoodController::CanGoToPowerRoom() { return powerGate(true); }

bool DarozurMoodController::CanGoToPowerRoomOther() { return powerGate(false); }

// -- throws -------------------------------------------------------------------------------------

bool DarozurMoodController::CanThrowKnife() {
    const DarozurController* body = controller.get();
    NPCDetectionTag* who = target();
    DarozurAI* mind = ai.get();
    if (body == nullptr || who == nullptr || mind == nullptr) return false;
    const engine::Transform* at = &who->transform();
    // The charge is only read here, so the gate keeps answering true until something else lowers
    // canThrowKnife. The switch count must be above 0, which the start pass already arranges on
    // Hard by writing 1. The target must be farther away than 4.
    return who->IsSenpai() && ableToThrowKnife && body->hasKnife &&
           mind->IsDistanceBetweenTwoPointsGreater(transform().position(), at->position(), 4.0f) &&
           numberOfTimeSwitchedToYangire > 0 && IsYangire() && !isActing && mind->playerLookingAt() &&
           canThrowKnife >= timeBetweenKnifeThrow;
}

bool DarozurMoodController::CanThrowGas() {
    const DarozurController* body = controller.get();
    NPCDetectionTag* who = target();
    DarozurAI* mind = ai.get();
    if (body == nullptr || who == nullptr || mind == nullptr) return false;
    const engine::Transform* at = &who->transform();
    // The counterpart for targets that are not senpai: it needs a bomb instead of the knife and a
    // target not yet poisoned. It shares the knife's charge, so spending that charge on one throw
    // delays the other as well.
    return !who->IsSenpai() && !who->IsPoisoned() && body->hasBomb &&
           mind->IsDistanceBetweenTwoPointsGreater(transform().position(), at->position(), 4.0f) && IsYangire() &&
           !isActing && mind->playerLookingAt() && canThrowKnife >= timeBetweenKnifeThrow;
}

// -- pushes -------------------------------------------------------------------------------------

bool DarozurMoodController::pushGranted() {
    // Granting and starting the cool-down are one step, so asking is not free: a second question
    // right after a true answer gets false. A caller should ask once, keep the answer and act on
    // it. CanPushFromFront neither reads nor sets this cool-down.
    pushBackPlayerCooldown = 20.0f;
    return true;
}

bool DarozurMoodController::CanPushDownStairsFromBehind() {
    NPCDetectionTag* who = target();
    PlayerController* player = targetPlayer();
    DarozurAI* mind = ai.get();
    if (who == nullptr || player == nullptr || mind == nullptr) return false;
    if (who->FellDown() || who->IsFeelingSleepy() || !player->canDropFromStairs) return false;
    // The exact test against 0 works because the countdown stops at exactly 0. The distance must
    // be below 3, so 3 itself refuses.
    if (targetDistance() >= 3.0f || pushBackPlayerCooldown != 0.0f || !player->IsNareiInPushStairRange()) return false;
    const StairTrap* stairs = player->currentStairTrap.get();
    const engine::Transform* drop = stairs != nullptr ? stairs->stairDrop.get() : nullptr;
    // Without a stair trap, or a trap without a drop point, there is nowhere to push the player,
    // so the gate refuses before the cool-down is touched.
    if (drop == nullptr || !mind->playerLookingAtStairPoint(who, drop->position())) return false;
    return pushGranted();
}

bool DarozurMoodController::CanPushFromBehind() {
    NPCDetectionTag* who = target();
    DarozurAI* mind = ai.get();
    DarozurController* body = controller.get();
    if (who == nullptr || mind == nullptr || body == nullptr) return false;
    // The angle must be under 45 and the distance under 2, and the target must carry a key or a
    // book. Acting sweet does not count, since the persona itself is tested.
    if (who->IsFeelingSleepy() || nareiState != NareiState::Rovedov || mind->GetAngleBetweenAIandPlayer() >= 45.0f ||
        targetDistance() >= 2.0f || pushBackPlayerCooldown != 0.0f || !(who->HasKeyInHand() || who->HasBookInHand()))
        return false;
    // The path is tested before pushGranted, so a blocked path does not cost her the 20 second
    // cool-down.
    if (!body->CheckObjectInPathForPushTester()) return false;
    return pushGranted();
}

bool DarozurMoodController::CanPushFromBehindWithOutLooking() {
    NPCDetectionTag* who = target();
    DarozurController* body = controller.get();
    if (who == nullptr || body == nullptr || who->type != NPCType::Player) return false;
    // Open only until the first key is unlocked. It has no angle test and reaches a little farther
    // than CanPushFromBehind, 2.5 against 2.
    if (who->FellDown() || who->IsFeelingSleepy() || nareiState != NareiState::Rovedov || numberOfKeysUnlocked != 0 ||
        targetDistance() >= 2.5f || pushBackPlayerCooldown != 0.0f)
        return false;
    // A key in hand counts only while the target is in no room, whereas a book counts anywhere.
    const bool keyOutsideRooms = who->HasKeyInHand() && who->GetCurrentRoom().get() == nullptr;
    if (!keyOutsideRooms && !who->HasBookInHand()) return false;
    if (!body->CheckObjectInPathForPushTester()) return false;
    return pushGranted();
}

bool DarozurMoodController::CanPushFromFront() {
    NPCDetectionTag* who = target();
    if (who == nullptr || who->FellDown()) return false;
    // A senpai target needs the truly sweet persona, a key in hand and the steal mode, which this
    // gate reads but does not clear. For any other target acting sweet is enough, because
    // IsDarozur() includes it.
    if (who->IsSenpai()) return nareiState == NareiState::Rovedov && who->HasKeyInHand() && activateStealMode;
    return IsDarozur();
}

// -- keys ---------------------------------------------------------------------------------------

bool DarozurMoodController::CanStealKey(bool isForced) {
    NPCDetectionTag* who = target();
    const DarozurController* body = controller.get();
    if (!canStealKey || who == nullptr || who->IsDrugged()) return false;
    const bool herKey = body != nullptr && body->stolenKey.get() != nullptr;
    if (!who->HasKeyInHand() && !herKey) return false;
    // A forced steal returns before the steal mode is looked at, so it leaves that flag set for a
    // later unforced call.
    if (isForced) return true;
    // The steal mode works once: the first unforced call that gets this far uses it up, so callers
    // should not ask merely out of curiosity.
    if (activateStealMode) {
        activateStealMode = false;
        return true;
    }
    // Without a key manager no room is known to be empty of keys.
    DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    // When the rooms hold no keys, every other push-down spares the player outside the hard modes.
    // With numberOfTimePushedDown at 1, Normal gets false and Hard gets true; at 2 both get true.
    if (keys != nullptr && !keys->CheckIfRoomsHaveKeys() && numberOfTimePushedDown % 2 != 0) return IsHardMode();
    return true;
}

void DarozurMoodController::TriggerDoorOpenCloseEvent() {}

int DarozurMoodController::GetNumberOfTimeHiddenInLockerBasedOnDifficulty() {
    return difficulty() == DifficultyChosen::Normal ? 1 : 0;
}

int DarozurMoodController::GiveLockedRoomKeyId() {
    if (numberOfKeysUnlocked > 3) return -1;
    DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    if (keys == nullptr) return -1;
    // The ids already offered are passed along so that they can be left out of the draw. Any
    // negative result is folded into -1, so callers have a single value to test.
    const int id = keys->GetRandomLockedRoomKeyId(listOfKeyIdSpawned);
    return id < 0 ? -1 : id;
}

// -- setters ------------------------------------------------------------------------------------

void DarozurMoodController::SetTrappingInBetweenDelay() {
    canGoToOfficeRoomForWait = 10.0f;
    const DarozurController* body = controller.get();
    // The trap delay doubles while she has a task: 60 instead of 30. A missing controller counts
    // as having none.
    trappingInBetweenDelay = body != nullptr && body->hasTask ? 60.0f : 30.0f;
}

void DarozurMoodController::SetCanGoToOfficeAndWait() { canGoToOfficeRoomForWait = 10.0f; }

void DarozurMoodController::SetCanTellCode() {
    canTellNumber = 0.0f;
    ++numberOfTimesTrolled;
}

void DarozurMoodController::SetCanGiveLockedRoomKey() { canGiveLockedRoomKey = 0.0f; }

// With the 360 that Normal tunes, the timer restarts at 180, so 180 seconds remain instead of 360.
void DarozurMoodController::SetCanGiveLockedRoomKeyHalf() { canGiveLockedRoomKey = timeBeforeCanGiveLockedRoomKey / 2.0f; }

void DarozurMoodController::SetCanStealKeyFromPlayer() { canStealKeyFromPlayer = 20.0f; }

void DarozurMoodController::SetGiveMeKey() { giveMeKeyTimer = 15.0f; }

void DarozurMoodController::SetHideBehindCooldown() { hideBehindDeskCoolDown = 15.0f; }

void DarozurMoodController::SetComeHereCooldown() { comeHereCoolDown = 60.0f; }

void DarozurMoodController::SetHideAndSeekCooldown() {
    const DifficultyChosen d = difficulty();
    // Normal waits 100 and Easy 150; every other difficulty, Halloween and DebugMode included,
    // gets 90.
    hideAndSeekCoolDown = d == DifficultyChosen::Normal ? 100.0f : d == DifficultyChosen::Easy ? 150.0f : 90.0f;
}

void DarozurMoodController::SetHoldTheDoorCooldown() {
    holdTheDoorCoolDown = difficulty() == DifficultyChosen::Normal ? 60.0f : 90.0f;
}

void DarozurMoodController::SetHallwayAmbush() { canHallwayAmbush = 10.0f; }

void DarozurMoodController::SetRidingCooldown() { ridingCoolDown = 30.0f; }

void DarozurMoodController::SetAtemptKidnapCooldown() {
    // Also blocks riding, for longer than SetRidingCooldown does. Calling that setter afterwards
    // would shorten the 80 to 30.
    ridingCoolDown = 80.0f;
    atemptKidnapCoolDown = 60.0f;
}

void DarozurMoodController::SetDelayBetweenMercy() { delayBetweenNextMercy = 5.0f; }

void DarozurMoodController::SetCooldownForAmbush() {
    // On the other difficulties the cool-down is left as it is, so if it has already reached 0,
    // CanAmbushPlayers goes on answering true.
    if (difficulty() == DifficultyChosen::Normal) AmbushPlayerCooldown = 30.0f;
}

void DarozurMoodController::SetCooldownForPowerOut() {
    const DifficultyChosen d = difficulty();
    // Difficulties other than Normal and Hard keep the current value. These numbers are used up
    // only by powerGate, so 1000 means that many seconds of met conditions, not of play time.
    if (d == DifficultyChosen::Normal) PowerShutDownCoolDown = 1000.0f;
    else if (d == DifficultyChosen::Hard) PowerShutDownCoolDown = 50.0f;
}

void DarozurMoodController::SetCooldownForLookingAtCamera() {
    const DifficultyChosen d = difficulty();
    if (d == DifficultyChosen::Normal) lookingAtCameraCoolDown = 200.0f;
    else if (d == DifficultyChosen::Hard) lookingAtCameraCoolDown = 100.0f;
}

// -- attack kind --------------------------------------------------------------------------------

void DarozurMoodController::chooseAttackKind() {
    DarozurController* body = controller.get();
    if (body == nullptr) return;
    DarozurAI* mind = ai.get();
    NPCDetectionTag* who = target();
    const bool inLocker = who != nullptr && who->IsInLocker();

    // Slice is the fallback: it stands whenever no branch below picks something else, including
    // the last branch when none of its inner cases applies.
    AttackState kind = AttackState::Slice;
    // Being near and sweet, acting included, wins over everything else, even over nightmare and a
    // raised temper.
    if (mind != nullptr && who != nullptr && mind->DistanceReachedPlayerAndAI(4.0f) && IsDarozur()) {
        kind = AttackState::Surprise;
    } else if (CanThrowKnife() || CanThrowGas()) {
        // The throw gates change none of her mood fields, so asking them on each step has no cost
        // to a later throw.
        kind = AttackState::Throw;
    } else if (tempAnger > 0.0f || angerLevel > 2 || isAmbushing || (numberOfKeysUnlocked > 2 && !IsHardMode()) ||
               inLocker || body->nightmare) {
        // Nightmare always stabs. Otherwise a hard mode outside a locker, or an ambush, keeps the
        // slice even when she is angry. After that, fresh anger stabs at once; without it she must
        // be weakened beyond index 2 and have missed enough, and each anger level lowers that
        // number by one. With a limit of 8 and anger 3, the fifth miss is enough.
        if (body->nightmare) kind = AttackState::Stabbing;
        else if ((IsHardMode() && !inLocker) || isAmbushing) kind = AttackState::Slice;
        else if (tempAnger > 0.0f || (body->weakenStateIndex > 2 &&
                                      body->numberOfTimeAttackMissed >= body->numberOfMissedAttackConvert - angerLevel))
            kind = AttackState::Stabbing;
    }
    // Written on every call and not only on a change, so a kind set elsewhere lasts no longer than
    // the next call.
    body->currentAttackState = kind;
}
