// The follower states: keeping up with an ally, the undead girl groping about blind, fetching her head or
// arm, taking a part from skeleton remains, licking blood, offering a gift and picking an item up.
#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_skin_manager.hpp"
#include "game/items/interact_manager.hpp"
#include "game/items/pickable_item.hpp"
#include "game/items/skeleton_body.hpp"
#include "game/presentation/language_manager_game.hpp"

namespace follow_steps {

using Hunger = NPCController::HungerLevel;

/// Seconds of the pick-up clips: the head, and the arm or an item.
constexpr float kHeadPickUpSeconds = 6.0f;
constexpr float kHandPickUpSeconds = 2.0f;
/// Seconds a gift is held out before she gives up on it.
constexpr float kOfferPatience = 10.0f;

float distanceTo(const NPCController& npc, const engine::Vector3& point) {
    return (point - npc.transform().position()).magnitude();
}

// A missing face gives false, so after a true result the callers use the face without a null test
// of their own.
bool voiceWaitOver(const NPCFacialController* face) { return face != nullptr && face->timeBeforeCanSayVoiceAgain <= 0.0f; }

/// The hunger show of the bool "NPCHunger" ends: the voice wait goes with it.
void clearHungerShow(NPCController& npc) {
    // Does nothing unless the show is on, so it can be called on each step without wiping a voice
    // delay that a wish has just set.
    engine::Animator* animator = npc.anim.get();
    if (animator == nullptr || !animator->getBool("NPCHunger")) return;
    if (NPCFacialController* face = npc.facial.get()) face->SetVoiceDelay(0.0f);
    animator->setBool("NPCHunger", false);
}

/// At NormalHunger: a main line every 8 s, and a second one the moment the hunger show starts.
void talkOfHunger(NPCController& npc) {
    NPCFacialController* face = npc.facial.get();
    if (voiceWaitOver(face)) {
        npc.SayZombieMainVoiceLines();
        face->SetVoiceDelay(8.0f);
    }
    // The animator bool remembers that the show has begun, which keeps the extra line to one per
    // show. clearHungerShow sets it back when the hunger level changes.
    if (!npc_steps::getBool(npc.anim.get(), "NPCHunger")) {
        npc.SayZombieMainVoiceLines();
        npc_steps::setBool(npc.anim.get(), "NPCHunger", true);
    }
}

void voiceDelay(NPCController& npc, float seconds) {
    if (NPCFacialController* face = npc.facial.get()) face->SetVoiceDelay(seconds);
}

/// The end of a walk to something: she stays where she is with the agent free again.
void standDown(NPCController& npc) {
    // The destination moves to her own position before the agent is freed. In the other order the
    // freed agent would still have the old goal to walk to.
    npc.SetDestinationOnly(npc.transform().position(), 0.0f);
    npc_steps::hold(npc.playerAgent.get(), false);
    npc.dontLookForced = false;
}

/// One pick-up clip at the thing she came for: started once, then waited out. True when the wait is over.
bool pickUpClip(NPCController& npc, const char* trigger, float seconds) {
    // isInteracting marks the clip as started and doorOpenCoolDown serves as its clock. The first
    // call only triggers the clip and returns false; later calls count down. With 2 seconds and
    // steps of 0.02, the wait ends after about 100 further calls.
    npc_steps::hold(npc.playerAgent.get(), true);
    npc.dontLookForced = true;
    if (!npc.isInteracting) {
        npc.isInteracting = true;
        npc.doorOpenCoolDown = seconds;
        npc_steps::trigger(npc.anim.get(), trigger);
        return false;
    }
    npc.doorOpenCoolDown -= npc_steps::stepLength();
    return npc.doorOpenCoolDown <= 0.0f;
}

/// Turns to the last hostile position while one is known (the agent then keeps her facing), else to the target.
void watchOver(NPCController& npc, const NPCDetectionTag& target) {
    engine::NavMeshAgent* agent = npc.playerAgent.get();
    // A zero vector stands for no known hostile. When one is known the agent's own turning is
    // switched off, since it would work against the turn made here.
    const bool hostileSeen = npc.lastHostilePositionWhileGuarding != engine::Vector3();
    if (agent != nullptr) agent->setUpdateRotation(!hostileSeen);
    npc.RotateTowardsObject(hostileSeen ? npc.lastHostilePositionWhileGuarding : target.transform().position());
}

}  // namespace follow_steps

// -- following ----------------------------------------------------------------------------------

void NPCController::showWish() {
    using namespace follow_steps;
    // Runs when the voice wait is over. Each choice sets the next delay, and that delay spaces the
    // wishes: 2 seconds after asking for a head pat, 6 after reacting to meat, 10 after asking to
    // hold hands, 20 after the blind action.
    const PlayerController* player = playerChar.get();
    const bool meatShown = player != nullptr && player->hasMeatInHand;
    if (currentHungerLevel == Hunger::SevereHunger) {
        // Meat in the player's hand comes before the wish for a pat, and so does a pat that is
        // still cooling down.
        if (meatShown || coolDownHeadPat > 0.0f) {
            UndeadCanSeeActionRandom();
            voiceDelay(*this, 6.0f);
        } else {
            WantHeadPat();
            voiceDelay(*this, 2.0f);
        }
        return;
    }
    if (meatShown) {
        UndeadCanSeeActionRandom();
        voiceDelay(*this, 6.0f);
    } else if (hasNoArm || coolDownHandHold > 0.0f) {
        UndeadCantSeeAction();
        voiceDelay(*this, 20.0f);
    } else {
        WantHoldHand();
        voiceDelay(*this, 10.0f);
    }
}

bool NPCController::branchFollowPlayer() {
    using namespace follow_steps;
    // The checks run by rank: hostility or extreme hunger, meat held out, her missing head, an
    // attack on the player, then greetings and wishes. A check that takes over returns early;
    // otherwise the step ends in followTarget.
    NPCDetectionTag* target = currentTarget.get();
    NPCDetectionTag* own = myDetectionTag.get();
    NPCAI* brain = npcAI.get();
    if (target == nullptr || own == nullptr) {
        meetTargetOrSearch();
        return false;
    }
    const float dt = npc_steps::stepLength();
    NPCFacialController* face = facial.get();
    PlayerController* player = playerChar.get();
    const bool extreme = currentHungerLevel == Hunger::ExtremeHunger;
    const engine::Vector3 targetAt = target->transform().position();
    const float distance = distanceTo(*this, targetAt);

    if (npc_steps::getBool(anim.get(), "NareiRaisingLeg")) npc_steps::setBool(anim.get(), "NareiRaisingLeg", false);

    const bool ally = own->IsAlly(currentTarget);
    if (!ally || extreme) {
        lastHostilePositionLookerTimer = 10.0f;
        // Stored only for a target that is not an ally. Extreme hunger also leads to FoundPlayer,
        // but an ally's position must not be kept as a hostile one, because watchOver turns
        // towards it.
        if (!ally) lastHostilePositionWhileGuarding = targetAt;
        if (extreme && face != nullptr) {
            face->PlayZombieStartBiteOnly();
            face->SetVoiceDelay(engine::Random::range(3.0f, 4.0f));
        }
        SetNewNPCState(NPCAIState::FoundPlayer);
        return true;
    }

    // Meat in the player's hand: held close for long enough, she takes it.
    if (player != nullptr && player->hasMeatInHand && currentHungerLevel != Hunger::NoHunger) {
        if (brain->DistanceReachedPlayerAndAI(4.0f)) {
            // The time grows within 4 and shrinks at the same rate farther away, never below zero.
            // After 1.5 seconds near and 1 second away 0.5 is left, so she needs a little over 1.5
            // seconds more to take the meat.
            holdingMeatInFrontOfHungryNPC += dt;
            if (holdingMeatInFrontOfHungryNPC > 2.0f) {
                holdingMeatInFrontOfHungryNPC = 0.0f;
                if (face != nullptr) face->PlayFriendlyVoiceNumber(24, true);
                GoOnAndStealItem();
            }
        } else {
            holdingMeatInFrontOfHungryNPC = std::max(0.0f, holdingMeatInFrontOfHungryNPC - dt);
        }
    }

    const bool playerHasHead = player != nullptr && player->hasHeadInHand;
    // With her head off and not in the player's hand, looking for it replaces all the following
    // below.
    if (!playerHasHead && headsOff) {
        NareiLookingForHerHeadLoop(5.0f);
        return true;
    }
    if (playerHasHead && voiceWaitOver(face)) {
        const NPCDetectionTag* playerTag = player->npcDetect.get();
        const bool near = playerTag != nullptr && distanceTo(*this, playerTag->transform().position()) < 10.0f;
        if (near && engine::Random::range(0, 2) == 0) {
            face->PlayVoiceNumber(11, false);
            face->SetVoiceDelay(5.0f);
        } else {
            face->PlayVoiceNumber(near ? 9 : engine::Random::range(13, 15), false);
            face->SetVoiceDelay(engine::Random::range(5.0f, 10.0f));
        }
    }

    bool follows = true;  // false: she has been seen and greets or wishes, which may still send her on
    if (IsInViewRange(currentTarget) && target->type == NPCType::Player) {
        // Someone attacking the player outranks any greeting. She needs eyes for it and must be
        // within 10 of the player.
        if (!hasNoEyes && distance < 10.0f && player != nullptr && player->lastAttackedPlayer.get() != nullptr) {
            CancelAllAnimations();
            AggroToPlayerAttacker();
            return true;
        }
        if (brain->playerLookingAt(currentTarget) && brain->PlayerCanDetectAI(currentTarget)) {
            // Set only while the player looks at her and can detect her. Following still happens
            // this step unless one of the cases below returns first.
            follows = false;
            if (player != nullptr && player->hasFootInHand && hasNoFoot) {
                // The delay runs down only while she is being watched and the player holds the
                // foot, so looking away pauses it. When it is used up she raises her leg.
                if (standStillActionDelay > 0.0f) {
                    standStillActionDelay -= dt;
                } else {
                    RaiseLeg();
                    return true;
                }
            } else if (own->npcCharacter == NPCCharacter::ZombieNarei && distance < 5.0f) {
                if (currentHungerLevel == Hunger::NormalHunger) {
                    talkOfHunger(*this);
                } else {
                    clearHungerShow(*this);
                    if (voiceWaitOver(facial.get())) {
                        showWish();
                        return true;
                    }
                }
            }
        }
    }

    // A ridden player frightens her only if she was seen this step; otherwise she goes on
    // following.
    if (!follows && player != nullptr && player->beingRide) {
        if (face != nullptr) {
            face->PlayVoiceNumber(33, false);
            face->SetVoiceDelay(5.0f);
        }
        // watchOver may have switched the agent's turning off, so it is given back before she
        // runs.
        if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setUpdateRotation(true);
        CancelLookingAroundWithGun();
        if (face != nullptr) face->PlayVoiceNumber(6, false);
        startFleeing();
        return true;
    }
    return followTarget(*target, distance);
}

// True is returned when she starts aiming or when the look-around step is taken. False covers
// walking, standing close and watching.
bool NPCController::followTarget(NPCDetectionTag& target, float distance) {
    using namespace follow_steps;
    // Close enough: no new destination and no looking around.
    if (distance <= 2.0f) return false;
    engine::NavMeshAgent* agent = playerAgent.get();
    NPCAI* brain = npcAI.get();
    NPCDetectionTag* own = myDetectionTag.get();
    const engine::Vector3 targetAt = target.transform().position();
    // Two limits keep her speed from flickering. Hurrying starts at 10 and ends below 3: at 12 she
    // speeds up, at 5 she is still fast, and at 2.9 the flag drops, so the next step uses
    // patrolSpeed.
    if (distance >= 10.0f || isSpeedingFollow) {
        SetAgentSpeed(undead ? 4.0f : 6.0f);
        isSpeedingFollow = true;
    } else {
        SetAgentSpeed(patrolSpeed);
    }
    if (distance < 3.0f) isSpeedingFollow = false;

    const bool gun = weaponType == WeaponType::Gun;
    // Aiming needs a hostile target, eyes, a gun and the target in body view range. The look
    // around is cancelled first so that it does not run on into GunAiming.
    if (own != nullptr && own->IsHostile(currentTarget) && !hasNoEyes && gun && IsInBodyViewRange(currentTarget)) {
        if (agent != nullptr) agent->setUpdateRotation(true);
        CancelLookingAroundWithGun();
        npc_steps::setBool(anim.get(), "GunAttacking", true);
        SetNewNPCState(NPCAIState::GunAiming);
        RotateTowardsObject(targetAt);
        return true;
    }
    engine::Vector3 sound;
    // Only the yes or no of the sound matters here; its position is not used. She stops to watch
    // and gets no new destination this step.
    if (brain->PlayerAttactAI(sound) && !isLookingAroundWithGun && distance < 5.0f) {
        watchOver(*this, target);
        if (gun) LookingAroundWithGun();
        return false;
    }
    engine::log::info("dont hear any sound while guarding ");
    if (!isLookingAroundWithGun) {
        // The cool-down runs only while she is not looking around. Once it is over she must also
        // be nearer than 5, so she does not stop to look while lagging behind.
        if (lookingAroundCoolDown > 0.0f) {
            lookingAroundCoolDown -= npc_steps::stepLength();
        } else if (distance < 5.0f) {
            // ZombieNarei skips this friendly line; her talk comes from the hunger and wish code
            // in branchFollowPlayer.
            if (own == nullptr || own->npcCharacter != NPCCharacter::ZombieNarei)
                if (NPCFacialController* face = facial.get()) {
                    face->PlayFriendlyVoiceNumber(engine::Random::range(0, 3), false);
                    face->SetVoiceDelay(3.0f);
                }
            if (gun) LookingAroundWithGun();
            return true;
        }
    }
    if (isLookingAroundWithGun) {
        npc_steps::hold(agent, true);
        return false;
    }
    // Frees an agent that an earlier look around may have left held; otherwise the new destination
    // would not get her moving.
    npc_steps::hold(agent, false);
    watchOver(*this, target);
    SetDestinationOnly(targetAt, 1.5f);
    return false;
}

// -- groping about blind ------------------------------------------------------------------------

bool NPCController::branchBlindNPC() {
    using namespace follow_steps;
    NPCDetectionTag* target = currentTarget.get();
    NPCAI* brain = npcAI.get();
    const float dt = npc_steps::stepLength();
    // timeBeforeNPCStartsToQuestion is her patience. Contact or a sound can refill it to 5 seconds
    // below; when it runs out, or the target is gone or not IsSenpai(), she goes over to
    // LookingAroundCantSee. The null test has to come before IsSenpai().
    if (timeBeforeNPCStartsToQuestion <= 0.0f || target == nullptr || !target->IsSenpai()) {
        LookingAroundCantSee();
        return true;
    }
    const bool extreme = currentHungerLevel == Hunger::ExtremeHunger;
    if (currentHungerLevel == Hunger::NormalHunger) {
        talkOfHunger(*this);
    } else {
        clearHungerShow(*this);
        // After an action the step ends here. On the steps in between, the voice delay of 6 or 20
        // seconds lets control go on to the touch and sound checks.
        if (voiceWaitOver(facial.get())) {
            if (currentHungerLevel == Hunger::SevereHunger) {
                UndeadCanSeeActionRandom();
                voiceDelay(*this, 6.0f);
            } else {
                UndeadCantSeeAction();
                voiceDelay(*this, 20.0f);
            }
            return true;
        }
    }

    // Another tag within 2 keeps the patience full and skips the sphere cast, so the touch
    // reactions below run only when this wider check finds nothing.
    if (brain->DetectAnotherNPCDetectionTag(2.0f).get() != nullptr) {
        timeBeforeNPCStartsToQuestion = 5.0f;
    } else {
        timeBeforeNPCStartsToQuestion -= dt;
        engine::Ref<NPCDetectionTag> contactRef = brain->DetectAnotherNPCDetectionTagWithSphereCast(2.0f);
        NPCDetectionTag* contact = contactRef.get();
        if (contact != nullptr && contact->type == NPCType::Player) {
            if (contact->IsSenpai()) {
                // At extreme hunger even the player she is attached to gets bitten. At other
                // levels the touch calms her and she turns to the player. A player who is not
                // IsSenpai() gets no reaction.
                if (extreme) {
                    ZombiePlayerAttackAction();
                } else {
                    timeBeforeNPCStartsToQuestion = 5.0f;
                    RotateTowardsObject(contact->transform().position());
                }
            }
        } else if (contact != nullptr && contact->npcController.get() != nullptr) {
            // A touch that is not an NPC (her) is not taken for a character to bite or fight.
            if (extreme) {
                // Set before the attack starts, so that the attack finds the touched character as
                // the current target. The local target still points to the earlier one for the
                // rest of the step.
                currentTarget = contactRef;
                ZombieNPCAttackAction();
            } else {
                if (NPCFacialController* face = facial.get(); voiceWaitOver(face)) {
                    face->PlayVoiceNumber(45, false);
                    face->SetVoiceDelay(5.0f);
                }
                // The combat lock and the hold on the agent are both lifted before the attack
                // begins.
                cantDoCombat = false;
                npc_steps::hold(playerAgent.get(), false);
                AttackingPlayer();
            }
        }
    }

    engine::Vector3 sound;
    if (!brain->PlayerAttactAI(sound)) return false;
    isLookingAround = false;
    // Adds up the time a sound is heard. Up to 0.2 seconds nothing else happens; after that she
    // turns or walks towards it, and past 3 seconds she runs, unless the target is a player in a
    // locker. At 0.5 seconds she walks without the change to runSpeed.
    timeBeforeAIStartsToAttract += dt;
    const bool playerInLocker = target->type == NPCType::Player && target->IsInLocker();
    if (timeBeforeAIStartsToAttract > 3.0f && !playerInLocker) SetAgentSpeed(runSpeed);
    if (timeBeforeAIStartsToAttract <= 0.2f) return false;
    engine::NavMeshAgent* agent = playerAgent.get();
    if (timeBeforeAIStartsToAttract < 1.0f) npc_steps::hold(agent, false);
    lastPositionToLook = sound;
    wayPointChosenLocation = sound;
    // A good character with eyes and no extreme hunger only turns to the sound. The others walk
    // there, and their patience is refilled so that it does not run out on the way.
    if (charType == CharacterType::Good && !hasNoEyes && !extreme) {
        RotateTowardsObject(sound);
    } else {
        timeBeforeNPCStartsToQuestion = 5.0f;
        if (agent != nullptr && agent->enabled() && agent->isOnNavMesh()) agent->setDestination(sound);
    }
    npc_steps::stoppingDistance(agent, 0.0f);
    return false;
}

// -- fetching her parts and things --------------------------------------------------------------

bool NPCController::branchGoPickUpOwnHead() {
    using namespace follow_steps;
    const NPCSkinManager* skin = skinManager.get();
    const engine::Transform* rest = skin != nullptr ? skin->npcSpeperatedHeadOrigin.get() : nullptr;
    // Without a rest point there is nowhere to walk, so she is released from the errand. headsOff
    // decides whether she follows the player or goes back to Searching.
    if (rest == nullptr) {
        warnMissingOnce("head rest point");
        standDown(*this);
        SetNewNPCState(headsOff ? NPCAIState::FollowPlayer : NPCAIState::Searching);
        return false;
    }
    // isInteracting keeps the clip running to its end even if the head is moved out of reach after
    // the start.
    if (distanceTo(*this, rest->position()) < 1.1f || isInteracting) {
        if (pickUpClip(*this, "PickUpHeadFromGround", kHeadPickUpSeconds)) {
            standDown(*this);
            // Still off when the clip ends: the player took it, so she follows the player.
            SetNewNPCState(headsOff ? NPCAIState::FollowPlayer : NPCAIState::Searching);
        }
        return false;
    }
    const PlayerController* player = playerChar.get();
    // Covers a head taken before the clip starts. Once it has started, the block above returns
    // first and looks at headsOff at the end instead.
    if (player != nullptr && player->hasHeadInHand) {
        standDown(*this);
        SetNewNPCState(NPCAIState::FollowPlayer);
        return false;
    }
    // The 1.0 passed here is less than the 1.1 reach tested above, so she can come close enough to
    // start the clip.
    SetDestinationOnly(rest->position(), 1.0f);
    return false;
}

bool NPCController::branchGoPickUpOwnArm() {
    using namespace follow_steps;
    const engine::GameObject* loose = attachedArm.get();
    if (loose == nullptr) {
        warnMissingOnce("attachedArm");
        standDown(*this);
        SetNewNPCState(NPCAIState::Searching);
        return false;
    }
    // Works like the head: within 1.1 the clip starts, and isInteracting then carries it through
    // whatever the distance.
    if (distanceTo(*this, loose->transform().position()) < 1.1f || isInteracting) {
        if (pickUpClip(*this, "PIckingFromGroundLeftHand", kHandPickUpSeconds)) {
            standDown(*this);
            SetNewNPCState(NPCAIState::Searching);
            // Called only after the wait has ended, with the agent already free and the state back
            // at Searching.
            InsertHoldingArm();
        }
        return false;
    }
    SetDestinationOnly(loose->transform().position(), 1.0f);
    return false;
}

bool NPCController::branchPickingUpItemFromGround() {
    using namespace follow_steps;
    const PickableItem* item = currentTargetPickableItem.get();
    // Tested on each step before the clip, so an item that vanishes or is switched off ends the
    // errand even in the middle of the clip.
    if (item == nullptr || !item->gameObject().activeInHierarchy()) {
        standDown(*this);
        SetNewNPCState(NPCAIState::Searching);
        return false;
    }
    const engine::Vector3 itemAt = item->transform().position();
    // The reach is shorter than for her head or arm, 0.75 instead of 1.1, and the walk below aims
    // at the item itself with a distance of 0.
    if (distanceTo(*this, itemAt) < 0.75f || isInteracting) {
        if (pickUpClip(*this, "PIckingFromGroundLeftHandA", kHandPickUpSeconds)) {
            standDown(*this);
            SetNewNPCState(NPCAIState::Searching);
        }
        return false;
    }
    npc_steps::hold(playerAgent.get(), false);
    SetDestinationOnly(itemAt, 0.0f);
    return false;
}

bool NPCController::branchInteractWithSkeletonRemains() {
    using namespace follow_steps;
    SkeletonBody* remain = currentInteractedSkeletonBody.get();
    // Nothing is taken until the walk to the remains is finished. After that the matching routine
    // is called on each step while this state lasts, and a value other than Foot or Arm does
    // nothing.
    if (remain == nullptr || !PathCompletedAccurate()) return false;
    if (partBeingTaken == SkeletonRemainTaking::Foot)
        GettingFootFromSkeleton();
    else if (partBeingTaken == SkeletonRemainTaking::Arm)
        GettingArmFromSkeleton();
    return false;
}

bool NPCController::branchLickingBlood() {
    using namespace follow_steps;
    // The same pattern as with the remains: first the walk, then the licking on each step.
    if (PathCompletedAccurate()) LickingBloodFromFloor();
    return false;
}

// -- offering a gift ----------------------------------------------------------------------------

bool NPCController::branchOfferGift() {
    using namespace follow_steps;
    // She keeps turning to the target and walking up to it even when offerType is None. Without a
    // target she still holds the gift out and her patience still counts.
    if (const NPCDetectionTag* target = currentTarget.get()) {
        const engine::Vector3 targetAt = target->transform().position();
        RotateTowardsObject(targetAt);
        SetDestinationOnly(targetAt, 2.0f);
    }
    if (offerType == OfferGiftType::None) return false;
    const bool foot = offerType == OfferGiftType::Foot;
    // A reference to the member, so setting gift to null further down clears footObject or meatObj
    // itself and not a copy.
    engine::Ref<engine::GameObject>& gift = foot ? footObject : meatObj;
    engine::GameObject* held = gift.get();
    // Either sign means the gift has left her hand: the object no longer exists, or it has been
    // switched off.
    if (held == nullptr || !held->activeInHierarchy()) {
        // The player took it.
        if (const LanguageManagerGame* language = LanguageManagerGame::instance.get())
            if (InteractManager* ray = language->interactManager.get()) ray->RaycastObject = nullptr;
        npc_steps::setBool(anim.get(), "OfferGift", false);
        (foot ? hasFootInHand : hasMeatInHand) = false;
        // Only a switched-off object still has a parent to leave; a destroyed one gives null. This
        // has to happen before the member is cleared.
        if (held != nullptr) held->transform().setParent(nullptr, true);
        gift = nullptr;
        FoundPlayer();
        return true;
    }
    NPCFacialController* face = facial.get();
    if (face != nullptr && !face->IsPlaying() && voiceWaitOver(face)) {
        face->PlayFriendlyVoiceNumber(foot ? 3 : engine::Random::range(26, 29), false);
        face->SetVoiceDelay(4.0f);
    }
    // Meat is not offered on once she is hungry: she stops the offer and eats it herself. A foot
    // is held out whatever her hunger.
    if (!foot && currentHungerLevel != Hunger::NoHunger) {
        npc_steps::setBool(anim.get(), "OfferGift", false);
        SetNewNPCState(NPCAIState::Searching);
        EatingMeat();
        return true;
    }
    // Once more than 10 seconds of offering have added up she complains and drops the gift. The
    // member is cleared after DropItemFromHand, so it still names the object while that runs.
    if (timeBeforeNareiLoosePatience > kOfferPatience) {
        if (face != nullptr) face->PlayVoiceNumber(46, true);
        npc_steps::setBool(anim.get(), "OfferGift", false);
        DropItemFromHand();
        gift = nullptr;
        return true;
    }
    // Reached only while the gift is still in her hand and she is not about to eat it, so only
    // real offering time counts.
    timeBeforeNareiLoosePatience += npc_steps::stepLength();
    return false;
}
