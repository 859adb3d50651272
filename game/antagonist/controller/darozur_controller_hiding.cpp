// Her retreats and lurking: behind a desk or inside a locker to ambush the player, the infirmary where
// she rests and picks glass out of her wounds, the new knife, and shutting the infirmary behind her.
#include <algorithm>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/antagonist/controller/darozur_controller_fittings.hpp"
#include "game/antagonist/mind/hide_behind.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"

using namespace darozur;

namespace {

// The amount by which the timers in this part change on each call, whether they count up or down.
float hidingStep() { return engine::Time::fixedDeltaTime(); }

// Her own position is the fallback, so a missing point turns into a walk that ends where she
// stands.
engine::Vector3 hidingPositionOf(const engine::Transform* t, const DarozurController& her) {
    return t != nullptr ? t->position() : her.transform().position();
}

// Gives null both without a room manager and without an infirmary, so callers need a single check.
AIRoom* infirmaryRoom() {
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    return rooms != nullptr ? rooms->infirmaryRoom.get() : nullptr;
}

DynamicObject* hidingLeafOf(const engine::Ref<AIInteractibleObject>& fitting) {
    AIInteractibleObject* spot = fitting.get();
    return spot != nullptr ? spot->dynamicObj.get() : nullptr;
}

/// Opens the leaf when it is shut; the leaf's use toggles, so an open one is left alone.
void openLeaf(DynamicObject* leaf) {
    if (leaf != nullptr && !leaf->isOpened) leaf->UseObject(false);
}

/// State Attacking with her target's object as the attack target and a walk to it; the desk's give-up
/// also drops her stalk point, the burst out of a locker laughs first.
void hidingAttack(DarozurController& her, bool fromLocker) {
    // From a locker she keeps her stalk point; only leaving the desk clears it.
    if (fromLocker) {
        if (DarozurFacialControl* face = her.facial.get()) face->PlayRandomLaugh();
    } else if (DarozurAI* mind = her.aI.get()) {
        mind->chosenStalkPoint = nullptr;
    }
    setState(her, AIState::Attacking);
    NPCDetectionTag* target = her.currentTarget.get();
    // She is already in Attacking here; without a target just the attack target and the walk are
    // left out.
    if (target == nullptr) return;
    her.attackTarget = &target->gameObject();
    her.PatrolToDestination(target->transform().position());
}

engine::Ref<PlayerController> hidingTargetPlayer(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr ? target->playerController : engine::Ref<PlayerController>{};
}

/// The target holds a key whose id is that of the key she stole.
bool keyMatches(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    if (target == nullptr || !target->HasKeyInHand()) return false;
    // A target that is no player has no player controller and so never matches, even with a key in
    // hand.
    const PlayerController* player = target->playerController.get();
    return player != nullptr && player->currentKeyIdInHand == her.stolenKeyId;
}

bool noGlassLeft(const DarozurController& her) { return her.feetGlassStack < 1 && her.armGlassStack < 1; }

}  // namespace

// ---- behind a desk ----

bool DarozurController::CheckIfCanHideBehindDesk(engine::Ref<AIRoom> room) {
    // Decides whether an ambush behind a desk makes sense: she is fast enough, the target carries
    // a key, the room is a classroom and the cooldown has run out. The distance tests below come
    // after these cheaper ones.
    NPCDetectionTag* target = currentTarget.get();
    const AIRoom* r = room.get();
    const DarozurMoodController* feelings = mood.get();
    if (chaseSpeed < 6.0f || target == nullptr || !target->HasKeyInHand() || r == nullptr) return false;
    if (r->roomType != RoomType::ClassRoom || feelings == nullptr || feelings->hideBehindDeskCoolDown > 0.0f) return false;
    const AIInteractibleObject* door = at(r->door, 0, "room.door").get();
    if (door == nullptr) return false;
    const engine::Vector3 doorAt = door->transform().position();
    const engine::Vector3 theirs = target->transform().position();
    const engine::Vector3 mine = transform().position();
    const float dT = engine::Vector3::distance(theirs, doorAt);
    const float dS = engine::Vector3::distance(mine, doorAt);
    // The target has to be more than 8 from the door and farther from it than she is. With the
    // target at 10 and her at 6 this passes; with her at 12 it fails.
    if (!(dT > 8.0f && dT > dS) || r->hidingSpots.empty()) return false;
    for (const engine::Ref<HideBehind>& spotRef : r->hidingSpots) {
        const HideBehind* spot = spotRef.get();
        if (spot == nullptr) continue;
        const engine::Vector3 p = spot->transform().position();
        // A single spot nearer to the target than to her rules out the whole room: at 3 from the
        // target and 5 from her, the answer is no, however good the other desks are.
        if (engine::Vector3::distance(p, theirs) < engine::Vector3::distance(p, mine)) return false;
    }
    return true;
}

// Picks the spot that lies most nearly in the direction of the target as seen from the door, or
// from her own position when the room has no door. With angles of 35, 12 and 12 the result is
// index 1.
engine::Ref<HideBehind> DarozurController::GetHideBehindDesk(engine::Ref<AIRoom> room) {
    const AIRoom* r = room.get();
    if (r == nullptr || r->hidingSpots.empty()) return {};
    const AIInteractibleObject* door = at(r->door, 0, "room.door").get();
    const engine::Vector3 from = door != nullptr ? door->transform().position() : transform().position();
    const engine::Vector3 toTarget = targetAt(*this) - from;
    // Angles run from 0 to 180, so any existing spot beats this start value.
    float least = 400.0f;
    // If every entry is empty, index 0 is returned as an empty handle, and HideBehindDesk stops on
    // it.
    int chosen = 0;
    for (std::size_t i = 0; i < r->hidingSpots.size(); ++i) {
        const HideBehind* spot = r->hidingSpots[i].get();
        if (spot == nullptr) continue;
        const float angle = engine::Vector3::angle(spot->transform().position() - from, toTarget);
        engine::log::info("Angle found of " + std::to_string(i) + " " + std::to_string(angle));
        // Only a strictly smaller angle replaces the minimum: the first spot wins ties.
        if (angle < least) {
            least = angle;
            chosen = static_cast<int>(i);
        }
    }
    engine::log::info("Index chosen " + std::to_string(chosen) + " " + std::to_string(least));
    return r->hidingSpots[static_cast<std::size_t>(chosen)];
}

void DarozurController::HideBehindDesk(engine::Ref<AIRoom> room) {
    DarozurAI* mind = aI.get();
    if (mind == nullptr) return;
    // The chosen spot is stored before the checks, while the state changes only once a usable
    // point is known. The branch may also call this method again to move her to another desk.
    mind->chosenHideBehindPoint = GetHideBehindDesk(room);
    HideBehind* spot = mind->chosenHideBehindPoint.get();
    const PlayerController* player = playerOf(*this);
    if (spot == nullptr || player == nullptr) return;
    // The hiding point is asked for against the player's head, the place he sees from; without one
    // the spot gets null.
    const engine::Transform* head = player->playerHeadPos.get();
    engine::Ref<engine::Transform> p = spot->GetPossibleHidePoint(head != nullptr ? &head->gameObject() : nullptr);
    const engine::Transform* point = p.get();
    if (point == nullptr) return;
    setState(*this, AIState::HideBehindDesk);
    // No stopping distance, so that she ends on the hiding point itself and not somewhere short of
    // the desk.
    setStopping(*this, 0.0f);
    RunToDestination(point->position());
}

// One step of the desk ambush. She breaks it off when the target is close or about to slip away,
// and otherwise walks to the point, crouches there and looks for a better one if she can be seen.
bool DarozurController::branchHideBehindDesk() {
    if (doorCheck(*this)) return true;
    DarozurAI* mind = aI.get();
    DarozurMoodController* feelings = mood.get();
    if (mind == nullptr || feelings == nullptr) return false;
    const engine::Ref<AIRoom> theirRoom = targetRoom(*this);
    const engine::Ref<PlayerController> player = hidingTargetPlayer(*this);
    HideBehind* spot = mind->chosenHideBehindPoint.get();
    // Three reasons end the ambush: the target is within 4, is in no known room, or the spot
    // reports him closer to the door.
    if (within(*this, 4.0f) || theirRoom.get() == nullptr || (spot != nullptr && spot->IsCloserToDoor(player, theirRoom))) {
        // The cooldown makes CheckIfCanHideBehindDesk refuse for a while, so she does not go
        // straight back behind a desk.
        feelings->SetHideBehindCooldown();
        feelings->canSlideAttack = true;
        jumpCooldown = 1.0f;
        if (getBool(*this, "Crouching")) setBool(*this, "Crouching", false);
        hidingAttack(*this, false);
        return true;
    }
    if (spot == nullptr) return false;
    const engine::Transform* used = spot->currentPointUsed.get();
    if (PathCompleted()) {
        if (used != nullptr) RotateTowardsObjectForward(used->forward());
        // The flag makes the crouch and its sound happen once on arrival and not on each step.
        if (!getBool(*this, "Crouching")) {
            setBool(*this, "Crouching", true);
            if (DarozurFacialControl* face = facial.get()) face->PlayerSurprisedForce();
        }
        if (used != nullptr) {
            StopAgent(true);
            // She moves only if the current point has become invalid and the room still passes all
            // ambush conditions; otherwise she stays crouched where she is.
            if (!spot->IsChosenPointValid(player, theirRoom) && CheckIfCanHideBehindDesk(theirRoom)) HideBehindDesk(theirRoom);
        }
    } else {
        // On the way she stands upright, which also covers leaving one desk for another after
        // having crouched.
        setBool(*this, "Crouching", false);
        RotateTowardsObject(used != nullptr ? used->position() : targetAt(*this));
    }
    return false;
}

// ---- inside a locker ----

void DarozurController::HideInsideLockerCurrentRoom() {
    AIRoom* room = hideRoom.get();
    if (room == nullptr) return;
    // A room without lockers leaves her where she is rather than picking from nothing.
    if (room->lockers.empty()) {
        logMissingOnce("hideRoom.lockers");
        return;
    }
    // The upper bound is exclusive, so the pick is a valid index: four lockers give 0 to 3.
    const int pick = engine::Random::range(0, static_cast<int>(room->lockers.size()));
    currentLockerForHide = room->lockers[static_cast<std::size_t>(pick)];
    // Using a leaf toggles it, hence the check: a locker standing open is shut, and a shut one is
    // not opened by mistake.
    if (DynamicObject* leaf = hidingLeafOf(currentLockerForHide); leaf != nullptr && leaf->isOpened) leaf->UseObject(false);
    setState(*this, AIState::HideInsideLocker);
    // Point 2 of a locker is where she stands inside; point 0, used by the branch, is what she
    // looks at from there. Without point 2 she runs to the locker itself.
    const engine::Transform* inside = interactionPoint(currentLockerForHide, 2, "currentLockerForHide.pointsOfInteraction");
    const AIInteractibleObject* locker = currentLockerForHide.get();
    RunToDestination(inside != nullptr ? inside->position() : hidingPositionOf(locker != nullptr ? &locker->transform() : nullptr, *this));
}

// One step of waiting in the locker. She bursts out when the target faces her and the leaf is
// open, when he holds the key matching the guarded one in her room, or when he comes near the
// power switch in the storage room. Otherwise she waits, up to a limit.
bool DarozurController::branchHideInsideLocker() {
    if (!PathCompleted()) return false;
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr) return false;
    // Counts only after she has arrived, since the branch returns earlier while she is still
    // running.
    feelings->waitingExpireTimer += hidingStep();
    // After 60 s without an ambush she gives up hiding and is sent towards the player. The timer
    // is reset for the next time.
    if (feelings->waitingExpireTimer >= 60.0f) {
        feelings->waitingExpireTimer = 0.0f;
        AlertToPlayerPosition(true, false);
        return true;
    }
    haltAgent(*this);
    if (const engine::Transform* front = interactionPoint(currentLockerForHide, 0, "currentLockerForHide.pointsOfInteraction"))
        RotateTowardsObject(front->position());
    if (!getBool(*this, "CrouchingHide")) setBool(*this, "CrouchingHide", true);

    DynamicObject* leaf = hidingLeafOf(currentLockerForHide);
    const bool matches = keyMatches(*this);
    const AIRoom* mine = herRoom(*this).get();
    const bool sameRoom = mine != nullptr && targetRoom(*this).get() == mine;
    if (targetFacesHer(*this)) {
        // Only the matching key makes her push the leaf open herself. Without it she reacts just
        // when the leaf is already open.
        if (matches) {
            setBool(*this, "CrouchingHide", false);
            openLeaf(leaf);
        }
        if (leaf != nullptr && leaf->isOpened) {
            setBool(*this, "CrouchingHide", false);
            // The open time is never reset: once she has burst out, every later opening makes her react at once.
            if (waitForTheLockerToOpen > 0.25f) {
                QuickNareiSwitchToYangire();
                // Asked again after the switch: if the target still faces her she attacks,
                // otherwise she leaves the locker to scare him.
                if (targetFacesHer(*this)) {
                    hidingAttack(*this, true);
                    guardKey = nullptr;
                } else {
                    currentLockerForHide = nullptr;
                    ScarePlayer();
                }
                return true;
            }
            // Gives the leaf time to swing. With a step of 0.02 the value reaches 0.26 after 13
            // calls, and the next call acts.
            waitForTheLockerToOpen += hidingStep();
        }
    } else if (guardKey.get() != nullptr && sameRoom && matches) {
        // He need not look at her in this case: carrying the matching key in the same room is
        // enough while she guards a key.
        setBool(*this, "CrouchingHide", false);
        openLeaf(leaf);
        if (waitForTheLockerToOpen > 0.25f) {
            hidingAttack(*this, true);
            guardKey = nullptr;
            return true;
        }
        waitForTheLockerToOpen += hidingStep();
    } else if (guardKey.get() == nullptr && mine != nullptr && mine->roomName == "Storage" && sameRoom) {
        const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
        const AIInteractibleObject* power = keys != nullptr ? keys->powerSwitch.get() : nullptr;
        // The storage ambush is tied to the switch: within 3 of it she opens the locker, and
        // anywhere else in the room she stays hidden.
        if (power != nullptr && engine::Vector3::distance(targetAt(*this), power->transform().position()) < 3.0f) {
            setBool(*this, "CrouchingHide", false);
            openLeaf(leaf);
            if (waitForTheLockerToOpen > 0.25f) {
                if (targetFacesHer(*this)) {
                    hidingAttack(*this, true);
                } else {
                    currentLockerForHide = nullptr;
                    ScarePlayer();
                }
                return true;
            }
            waitForTheLockerToOpen += hidingStep();
        }
    }
    // Reached only when no ambush ended the step above. The look-around is cancelled first so that
    // it does not run on during the errand.
    if (feelings->timeBeforeGoToTakeKnife >= 10.0f) {
        cancelLookAround(*this);
        GoTakeNewKnife();
    }
    return false;
}

// ---- the hiding spot state (no starter enters it) ----

bool DarozurController::branchHiding() {
    if (!PathCompleted()) return false;
    DarozurAI* mind = aI.get();
    if (mind == nullptr) return false;
    // Exactly 0 means the wait has not begun, so the first call sets 2. Later calls lower it and
    // stop at 0, which ends the state below and leaves the field ready for the next visit.
    if (hidingCoolDown == 0.0f) hidingCoolDown = 2.0f;
    else hidingCoolDown = std::max(hidingCoolDown - hidingStep(), 0.0f);
    DisablePendingAnimations();
    speed = 0.0f;
    const StalkPoint* point = mind->prevStakPoint.get();
    // Without a stalk point to watch from there is nothing to hide for: she goes back to stalking.
    const float d = point != nullptr ? engine::Vector3::distance(point->stalkMid, targetAt(*this)) : 1.0e30f;
    if (d > 10.0f || mind->CheckIfNewStalkBecomeValid() || hidingCoolDown == 0.0f) {
        mind->prevStakPoint = nullptr;
        mind->currentState = AIState::Stalking;
    }
    return false;
}

// ---- the safe place and her rest ----

bool DarozurController::HasReasonToGoToSafePlace() {
    // A stolen key is reason enough on its own. Glass counts only once the damage taken has
    // reached the limit, and an injury counts without either.
    if (stolenKey.get() != nullptr) return true;
    const DarozurMoodController* feelings = mood.get();
    if ((armGlassStack > 0 || feetGlassStack > 0) && feelings != nullptr &&
        damageDealthSoFar >= feelings->damageDealthBeforeDecidingToTakeRest)
        return true;
    return healthState == HealthState::Injured;
}

void DarozurController::GoToSafePlace() {
    // With a stolen key there is a one in four chance that she hides it elsewhere instead, unless
    // she is just picking it up.
    if (stolenKey.get() != nullptr && engine::Random::range(0, 4) == 0 && state(*this) != AIState::PickUpKey) {
        HideTheKeyInOtherRoom();
        return;
    }
    AIRoomManager* rooms = AIRoomManager::instance.get();
    if (rooms == nullptr) return;
    // Remembered before she leaves, because this is where she returns after shutting the
    // infirmary.
    rooms->lastPositionToGoBack = transform().position();
    slowDownType = SlowDownType::GoToSafePlace;
    helpingRoom = rooms->infirmaryRoom;
    AIRoom* infirmary = rooms->infirmaryRoom.get();
    // The room's own point is preferred, then the position of the room, then her own position.
    const engine::Transform* point = roomPointOf(infirmary);
    MoveToCertainLocation(point != nullptr ? point->position() : hidingPositionOf(infirmary != nullptr ? &infirmary->transform() : nullptr, *this));
}

bool DarozurController::CanTakeRest() {
    // Glass in the arm is enough by itself, while glass in the feet also needs damage above the
    // limit.
    if (armGlassStack > 0) return true;
    const DarozurMoodController* feelings = mood.get();
    return feetGlassStack > 0 && feelings != nullptr && damageDealthSoFar > feelings->damageDealthBeforeDecidingToTakeRest;
}

void DarozurController::GoTakeRest() {
    playerKnows = false;
    enemyKnows = false;
    sleepPos = 0;
    // This timer counts up to 10, so a start between 0 and 3 puts her first change of position 7
    // to 10 seconds after she lies down.
    timeBeforeSleepPositionChange = engine::Random::range(0.0f, 3.0f);
    if (engine::Animator* animator = anim.get()) animator->setInt("SleepPosIndex", 0);
    getUpFromTired = false;
    isGettingUpFromSleep = false;
    timeBeforeFinalWakeUp = 30.0f;
    setState(*this, AIState::TakeRest);
    if (const AIRoom* infirmary = infirmaryRoom()) {
        const DynamicObject* leaf = hidingLeafOf(at(infirmary->door, 0, "infirmaryRoom.door"));
        // Shutting is delayed by half a second and skipped if the door is already closed.
        if (leaf != nullptr && leaf->isOpened) callLater("CloseTheDoorAndKeyLock", 0.5f);
    }
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    PatrolToDestination(hidingPositionOf(rooms != nullptr ? rooms->restPoint.get() : nullptr, *this));
}

// One step of the rest: walk to the bed, lie down, pull out glass at intervals and get up. She
// gets up when woken, when forced, or when damage and the final countdown are both used up.
bool DarozurController::branchTakeRest() {
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    const engine::Transform* rest = rooms != nullptr ? rooms->restPoint.get() : nullptr;
    if (!PathCompletedAccurate() || rest == nullptr || DistanceTo(rest->position()) > 0.3f) {
        // Until she lies at the rest point a wake-up request is dropped, so being disturbed on the
        // way does not count as being woken.
        getUpFromTired = false;
        return false;
    }
    if (isGettingUpFromSleep) return false;
    dontLookForced = true;
    if (!getBool(*this, "Sleeping")) {
        AIRoom* infirmary = infirmaryRoom();
        // The door may have been locked behind her, so a target caught in the same room is given a
        // key to get out.
        if (infirmary != nullptr && targetRoom(*this).get() == infirmary)
            if (DoorAndKeyManager* keys = DoorAndKeyManager::instance.get()) keys->SpawnInfirmaryKeyInRoom();
        sleeping = true;
        setBool(*this, "Sleeping", true);
        // Her capsule is off while she lies down.
        setBodyCapsuleEnabled(false);
    }
    if (getUpFromTired) {
        // Being woken from her rest costs the player one level of anger, besides ending the rest.
        if (DarozurMoodController* feelings = mood.get()) feelings->angerLevel += 1;
        if (DarozurFacialControl* face = facial.get()) face->PlayIWontAllowNumber(0);
        GetUpFromSleep();
        sleeping = false;
        dontLookForced = false;
        unlockAchievement(23);
        return true;
    }
    RotateTowardsObjectForward(engine::Vector3::right());
    StopAgent(true);
    if ((damageDealthSoFar <= 0.0f && timeBeforeFinalWakeUp <= 0.0f) || forcedWakeup) {
        GetUpFromSleep();
        sleeping = false;
        dontLookForced = false;
        if (forcedWakeup) unlockAchievement(23);
        return true;
    }
    // The final countdown runs only once both limbs are free of glass, so she does not wake with
    // shards left unless she is disturbed or forced.
    if (noGlassLeft(*this)) timeBeforeFinalWakeUp = std::max(timeBeforeFinalWakeUp - hidingStep(), 0.0f);
    if (timeBeforeSleepPositionChange < 10.0f) {
        timeBeforeSleepPositionChange += hidingStep();
        return false;
    }
    // Starting again between 0 and 5 makes the following intervals 5 to 10 seconds long.
    timeBeforeSleepPositionChange = engine::Random::range(0.0f, 5.0f);
    // A pull from a limb without glass does nothing, so once the last shard is out her rest runs its 10 s.
    if (feetGlassStack > 0) RemoveGlassInFeet();
    else RemoveGlassFromArm();
    // Setting the damage to 0 also keeps this from running again, so the 10 seconds are granted
    // once. If she lay down without glass and without damage, the 30 seconds from GoTakeRest apply
    // instead.
    if (noGlassLeft(*this) && damageDealthSoFar > 0.0f) {
        damageDealthSoFar = 0.0f;
        timeBeforeFinalWakeUp = 10.0f;
    }
    ChangeSleepPosition();
    return false;
}

// ---- the new knife ----

void DarozurController::GoTakeNewKnife() {
    // Reset at the start, since the locker branch begins this errand as soon as the value reaches
    // 10 and would ask for it again.
    if (DarozurMoodController* feelings = mood.get()) feelings->timeBeforeGoToTakeKnife = 0.0f;
    AIRoomManager* rooms = AIRoomManager::instance.get();
    if (rooms != nullptr) rooms->lastPositionToGoBack = transform().position();
    // Records the reason for the walk, as GoToSafePlace does, because both use the same movement
    // method.
    slowDownType = SlowDownType::TakeNewKnife;
    MoveToCertainLocation(hidingPositionOf(rooms != nullptr ? rooms->takeNewKnifeLocation.get() : nullptr, *this));
}

// Works in two parts told apart by isInteracting: the first step on arrival faces the rack and
// starts the animation, and the later ones wait it out and arm her.
bool DarozurController::branchTakeNewKnife() {
    if (!PathCompleted()) return false;
    lockerToCheck = nullptr;
    AIRoomManager* rooms = AIRoomManager::instance.get();
    if (!isInteracting) {
        if (const engine::Transform* rack = rooms != nullptr ? rooms->takeNewKnifeLocation.get() : nullptr)
            RotateTowardsObjectForward(rack->forward());
        isInteracting = true;
        setTrigger(*this, "TakeKnife");
        doorOpenCoolDown = 0.5f;
        StopAgent(true);
        return false;
    }
    engine::log::info("door cooldown");
    // The countdown rests while the animation plays, so the half second runs only outside that
    // clip.
    if (topStateInfo.isName("TakeKnife") || doorOpenCoolDown <= 0.0f) return false;
    engine::log::info("door interacted wait");
    doorOpenCoolDown -= hidingStep();
    // She holds the knife from the middle of the countdown on, before she is free to move: with a
    // step of 0.02 this happens at 0.24.
    if (doorOpenCoolDown <= 0.25f) hasKnife = true;
    if (doorOpenCoolDown > 0.0f) return false;
    DarozurMoodController* feelings = mood.get();
    if (feelings != nullptr) feelings->canThrowKnife = 0.0f;
    hasKnife = true;
    setStateBeforeDialogue(*this, AIState::Idle);
    // Cleared so that the next visit to the rack starts again with the animation.
    isInteracting = false;
    setState(*this, previous(*this));
    // Back to where she was when the errand began, as stored by GoTakeNewKnife.
    MoveToCertainLocation(rooms != nullptr ? rooms->lastPositionToGoBack : transform().position());
    const AIRoom* mine = herRoom(*this).get();
    if (mine != nullptr && targetRoom(*this).get() == mine) RotateTowardsObject(targetAt(*this));
    NPCDetectionTag* target = currentTarget.get();
    if (target != nullptr && !target->IsSenpai()) {
        // Against another character she arms herself for real: hostile and searching, whatever she came from.
        if (engine::GameObject* mask = gasMask.get()) mask->setActive(true);
        if (feelings != nullptr) {
            feelings->passiveNarei = false;
            feelings->nonLethal = false;
        }
        ForceSwitchToYangire();
        // Set last, so it replaces the previous state restored above.
        setState(*this, AIState::Searching);
    }
    return false;
}

// ---- shutting the infirmary behind her ----

void DarozurController::GoOutAndCloseTheSafeRoom() {
    setStopping(*this, 0.0f);
    // The branch uses this flag to tell the first step after arrival from the later ones, so it
    // has to start cleared.
    isInteracting = false;
    setState(*this, AIState::GoOutAndCloseTheSafeRoom);
    const AIRoom* infirmary = infirmaryRoom();
    const engine::Transform* outside =
        infirmary != nullptr ? at(infirmary->pointsForWaitingPlayer, 3, "infirmaryRoom.pointsForWaitingPlayer").get() : nullptr;
    // Point 3 of the waiting points is the place outside the door; if it is missing she carries on
    // from where she stands.
    RunToDestination(hidingPositionOf(outside, *this));
}

bool DarozurController::branchGoOutAndCloseTheSafeRoom() {
    // While she is still walking she can notice the player, and that check decides the result of
    // the step.
    if (!PathCompletedAccurate()) return PlayerFoundDetection();
    StopAgent(true);
    if (!isInteracting) {
        isInteracting = true;
        // A quarter of a second for the hand movement before the door is dealt with.
        doorOpenCoolDown = 0.25f;
        setTrigger(*this, "Interact");
        return false;
    }
    if (!countDown(doorOpenCoolDown)) return false;
    // Undoes the stop from above, without which the run back at the end would not start.
    resumeAgent(*this);
    dontLookForced = false;
    if (const AIRoom* infirmary = infirmaryRoom()) {
        const DynamicObject* leaf = hidingLeafOf(at(infirmary->door, 0, "infirmaryRoom.door"));
        // Only an open door is shut and locked; one that someone closed in the meantime is left
        // alone.
        if (leaf != nullptr && leaf->isOpened) CloseTheDoorAndKeyLock();
    }
    setState(*this, AIState::Investigating);
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    // She returns to the place stored when she set out and searches from there.
    RunToDestination(rooms != nullptr ? rooms->lastPositionToGoBack : transform().position());
    return false;
}

// Registers members of the hiding, resting and knife code under the names by which they are looked
// up, so a renamed member should keep its string.
void DarozurController::describeHiding(engine::TypeInfo<DarozurController>& t) {
    t.field("currentLockerForHide", &DarozurController::currentLockerForHide);
    t.field("waitForTheLockerToOpen", &DarozurController::waitForTheLockerToOpen);
    t.field("hidingCoolDown", &DarozurController::hidingCoolDown);
    t.field("timeBeforeSleepPositionChange", &DarozurController::timeBeforeSleepPositionChange);
    t.field("forcedWakeup", &DarozurController::forcedWakeup);
    t.field("gasMask", &DarozurController::gasMask);
    t.method("GetHideBehindDesk", &DarozurController::GetHideBehindDesk);
}
