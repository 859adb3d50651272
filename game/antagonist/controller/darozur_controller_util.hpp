// Small helpers shared by the areas of her controller: checked access into scene arrays and animator writes.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/presentation/steam_achievement_manager.hpp"

namespace darozur {

/// Unlocks an achievement when the game has its achievement manager.
inline void unlockAchievement(int id) {
    if (SteamAchievementManager* achievements = SteamAchievementManager::instance.get()) achievements->SetAchievement(id);
}

/// The chase music and the not-found loop take one pitch: 1 while she is sweet or acting, 1.3 once revealed.
inline void setMusicPitch(float pitch) {
    SoundManager* director = SoundManager::instance.get();
    if (director == nullptr) return;
    if (engine::AudioSource* music = director->music.get()) music->setPitch(pitch);
    if (engine::AudioSource* loop = director->source.get()) loop->setPitch(pitch);
}

inline void setBool(DarozurController& her, const char* name, bool value) {
    if (engine::Animator* animator = her.anim.get()) animator->setBool(name, value);
}

inline bool getBool(DarozurController& her, const char* name) {
    const engine::Animator* animator = her.anim.get();
    return animator != nullptr && animator->getBool(name);
}

inline void setTrigger(DarozurController& her, const char* name) {
    if (engine::Animator* animator = her.anim.get()) animator->setTrigger(name);
}

inline void setFloat(DarozurController& her, const char* name, float value) {
    if (engine::Animator* animator = her.anim.get()) animator->setFloat(name, value);
}

inline float getFloat(DarozurController& her, const char* name) {
    const engine::Animator* animator = her.anim.get();
    return animator != nullptr ? animator->getFloat(name) : 0.0f;
}

inline AIState state(const DarozurController& her) {
    const DarozurAI* mind = her.aI.get();
    return mind != nullptr ? mind->currentState : AIState::Idle;
}

inline void setState(DarozurController& her, AIState value) {
    if (DarozurAI* mind = her.aI.get()) mind->currentState = value;
}

template <typename... States>
bool stateIn(const DarozurController& her, States... states) {
    const AIState current = state(her);
    return ((current == states) || ...);
}

/// The player behind her target, or the scene's player when the target is an NPC or none.
inline PlayerController* playerOf(DarozurController& her) {
    if (NPCDetectionTag* target = her.currentTarget.get()) {
        if (PlayerController* player = target->playerController.get()) return player;
    }
    return her.playerChar.get();
}

inline bool targetIsPlayer(DarozurController& her) {
    const NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr && target->type == NPCType::Player && target->playerController.get() != nullptr;
}

/// Hostile: her mood's persona is Yangire.
inline bool hostile(const DarozurController& her) {
    const DarozurMoodController* feelings = her.mood.get();
    return feelings != nullptr && feelings->nareiState == NareiState::Yangire;
}

/// Sweet: her mood's persona is Rovedov (acting sweet does not count).
inline bool sweetPersona(const DarozurController& her) {
    const DarozurMoodController* feelings = her.mood.get();
    return feelings != nullptr && feelings->nareiState == NareiState::Rovedov;
}

/// Sweet, or acting sweet.
inline bool actsSweet(DarozurController& her) {
    DarozurMoodController* feelings = her.mood.get();
    return feelings != nullptr && feelings->IsDarozur();
}

/// Weakened to stage 3 with her mood's weakened pace.
inline bool slowedByWounds(const DarozurController& her) {
    const DarozurMoodController* feelings = her.mood.get();
    return her.weakenStateIndex == 3 && feelings != nullptr && feelings->weakenedSpeed;
}

inline void setPace(DarozurController& her, float value) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setSpeed(value);
}

inline void setStopping(DarozurController& her, float value) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setStoppingDistance(value);
}

inline void resumeAgent(DarozurController& her) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get(); agent != nullptr && agent->enabled()) agent->setIsStopped(false);
}

inline void haltAgent(DarozurController& her) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get(); agent != nullptr && agent->enabled()) agent->setIsStopped(true);
}

inline void setDestination(DarozurController& her, engine::Vector3 point) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get(); agent != nullptr && agent->enabled()) agent->setDestination(point);
}

inline bool onLink(const DarozurController& her) {
    const engine::NavMeshAgent* agent = her.playerAgent.get();
    return agent != nullptr && agent->isOnOffMeshLink();
}

/// Her straight distance to the target is below `d`.
inline bool within(DarozurController& her, float d) {
    DarozurAI* mind = her.aI.get();
    return mind != nullptr && mind->DistanceReachedPlayerAndAI(d);
}

inline bool targetFacesHer(DarozurController& her) {
    DarozurAI* mind = her.aI.get();
    return mind != nullptr && mind->playerLookingAt();
}

inline bool seesTarget(DarozurController& her) {
    DarozurAI* mind = her.aI.get();
    return mind != nullptr && mind->PlayerCanDetectAI(her.currentTarget);
}

inline bool voicePlaying(DarozurController& her) {
    DarozurFacialControl* face = her.facial.get();
    return face != nullptr && face->IsPlaying();
}

inline engine::Vector3 targetAt(DarozurController& her) {
    const NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr ? target->transform().position() : her.transform().position();
}

inline bool targetInLocker(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr && target->IsInLocker();
}

inline engine::Ref<AIRoom> targetRoom(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr ? target->GetCurrentRoom() : engine::Ref<AIRoom>{};
}

/// The room of the floor tile she last stood on; none before her first floor hit.
inline engine::Ref<AIRoom> herRoom(const DarozurController& her) {
    const CustomTag* tile = her.lastFloorTag.get();
    return tile != nullptr ? tile->room : engine::Ref<AIRoom>{};
}

// ---- the phrases her hubs and states share ----

/// Cancels the look-around: the trigger is set only while hostile.
inline void cancelLookAround(DarozurController& her) {
    if (hostile(her)) setTrigger(her, "CancelLookingAround");
}

/// Her sweet act is over: her agent goes on, the hostile eye shows and she and her target know of each other.
inline void endActShowingHostile(DarozurController& her) {
    if (DarozurMoodController* feelings = her.mood.get()) feelings->isActing = false;
    resumeAgent(her);
    if (DarozurAI* mind = her.aI.get()) mind->SwitchNareiEye(NareiState::Yangire);
    her.playerKnows = true;
    her.enemyKnows = true;
}

/// Releases the book before the starter that follows.
inline void releaseBook(DarozurController& her) { her.ReleaseBookFromHand(); }

/// The door check: takes the door ahead and, when she may work it, hands over to the door check-up.
/// True when she handed over.
inline bool doorCheck(DarozurController& her) {
    DarozurAI* mind = her.aI.get();
    if (mind == nullptr) return false;
    her.playerInteractedDoor = mind->DetectDoor(false);
    if (!her.IsDoorCanBeInteracted(her.playerInteractedDoor)) return false;
    her.RunDoorCheckUp(her.playerInteractedDoor);
    return true;
}

/// The check-ups on her way: the player's locker first, then the door ahead. True when she handed over.
inline bool lockerOrDoorCheckUp(DarozurController& her) {
    DarozurAI* mind = her.aI.get();
    if (mind == nullptr) return false;
    her.playerInteractedDoor = mind->DetectDoor(false);
    if (her.IsLockerCanBeInteracted(her.lockerToCheck)) {
        her.RunLockUpCheckUp(her.lockerToCheck);
        return true;
    }
    if (!her.IsDoorCanBeInteracted(her.playerInteractedDoor)) return false;
    her.RunDoorCheckUp(her.playerInteractedDoor);
    return true;
}

/// The fast chase: anger 2 or more, two missed swings, a key she may ask for in the target's hand, or the book.
inline bool fastChase(DarozurController& her) {
    const DarozurMoodController* feelings = her.mood.get();
    NPCDetectionTag* target = her.currentTarget.get();
    if (feelings == nullptr || target == nullptr) return false;
    if (feelings->angerLevel >= 2 || her.numberOfTimeAttackMissed >= 2) return true;
    if (target->HasKeyInHand() && her.IfCanAskKey()) return true;
    return target->HasBookInHand();
}

/// Faces her along a door's interaction point: its forward taken into the space of the door's parent, as
/// every door act turns her.
inline void faceAlongDoorPoint(DarozurController& her, const AIInteractibleObject& door, int index) {
    if (index < 0) return;
    const engine::GameObject* point = her.at(door.pointsOfInteraction, static_cast<std::size_t>(index), "door.pointsOfInteraction").get();
    if (point == nullptr) return;
    engine::Vector3 forward = point->transform().forward();
    if (const engine::Transform* parent = door.transform().parent()) forward = parent->inverseTransformDirection(forward);
    her.RotateTowardsObjectForward(forward);
}

/// How the locker approach of one state differs from another's.
struct LockerApproach {
    /// Cancel the look-around (and clear `dontLookForced`) before she goes.
    bool cancel = true;
    bool clearDontLook = false;
    /// Set her pace: patrol when sweet or weakened, else chase.
    bool setSpeed = false;
    /// With no locker found, move `lastPlayerPos` to the room's point.
    bool fallBack = false;
};

/// The locker approach: in her room (or, outside any room, in the room named "Main") she takes the target
/// room's locker at `probe`; with two or more interaction points she goes to stand by the second.
/// True when she was sent (state AroundLocker).
inline bool lockerApproach(DarozurController& her, engine::Vector3 probe, LockerApproach how) {
    engine::Ref<AIRoom> theirs = targetRoom(her);
    AIRoom* room = theirs.get();
    if (room == nullptr) return false;
    const AIRoom* mine = herRoom(her).get();
    const bool mainRoom = room->roomName == "Main";
    if (!(mine == room || (mine == nullptr && mainRoom))) return false;
    engine::Ref<AIInteractibleObject> lockerRef = room->GetLockerAtTheGivenPosition(probe);
    const AIInteractibleObject* locker = lockerRef.get();
    if (locker != nullptr && locker->pointsOfInteraction.size() >= 2) {
        if (how.cancel) cancelLookAround(her);
        if (how.clearDontLook) her.dontLookForced = false;
        her.waitForLookAroundLocker = 3.0f;
        her.timeBeforeRecheckingTheLocker = 10.0f;
        setState(her, AIState::AroundLocker);
        const engine::GameObject* spot = locker->pointsOfInteraction[1].get();
        const engine::Vector3 p = spot != nullptr ? spot->transform().position() : probe;
        her.lastPlayerPos = p;
        her.wayPointChosenLocation = p;
        if (how.setSpeed) setPace(her, (!hostile(her) || slowedByWounds(her)) ? her.patrolSpeed : her.chaseSpeed);
        setStopping(her, 0.0f);
        setDestination(her, p);
        return true;
    }
    if (!how.fallBack) return false;
    // The "Main" rule reads the player's current locker; with none, or fewer than three points, she
    // falls back on the room's point like any other room.
    const PlayerController* player = playerOf(her);
    const AIInteractibleObject* hidden = player != nullptr ? player->currentLocker.get() : nullptr;
    if (mainRoom && hidden != nullptr && hidden->pointsOfInteraction.size() >= 3 &&
        hidden->pointsOfInteraction[2].get() != nullptr) {
        her.lastPlayerPos = hidden->pointsOfInteraction[2].get()->transform().position();
    } else if (const Waypoint* point = room->roomPoint.get()) {
        her.lastPlayerPos = point->transform().position();
    }
    return false;
}

/// The answer to a noise she keeps hearing: past 0.2 s she heads for the target, greeting it (when it
/// faces her and she is silent) and resuming her agent only within the first second.
inline void answerNoise(DarozurController& her) {
    if (her.timeBeforeAIStartsToAttract <= 0.2f) return;
    if (her.timeBeforeAIStartsToAttract < 1.0f) {
        if (targetFacesHer(her) && !voicePlaying(her))
            if (DarozurFacialControl* voice = her.facial.get()) voice->HeyYou(true);
        resumeAgent(her);
    }
    const engine::Vector3 p = targetAt(her);
    her.lastPlayerPos = p;
    her.wayPointChosenLocation = p;
    setDestination(her, p);
    setStopping(her, 0.0f);
}

/// To the scare: the stalk point is dropped and she runs for the target's back. The caller ends the step.
inline void sendToScare(DarozurController& her) {
    if (DarozurAI* mind = her.aI.get()) mind->chosenStalkPoint = nullptr;
    setState(her, AIState::ScarePlayer);
    her.scareTimer = 20.0f;
    NPCDetectionTag* target = her.currentTarget.get();
    const engine::Transform* back = target != nullptr ? target->BackSpot().get() : nullptr;
    if (back != nullptr) her.RunToDestination(back->position());
}

}  // namespace darozur
