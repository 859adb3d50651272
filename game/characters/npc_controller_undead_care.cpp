// The undead girl's care: the stand-still actions she enters, her walks to what she wants, the gifts
// she holds out, the paired care with the player, and the lines she chooses to say.
#include <vector>

#include "engine/core/random.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_skin_manager.hpp"
#include "game/characters/npc_undead_steps.hpp"
#include "game/items/pickable_item.hpp"
#include "game/items/skeleton_body.hpp"
#include "game/presentation/blood_on_floor.hpp"

using undead_steps::kinematic;
using undead_steps::mount;
using undead_steps::show;

namespace {

using Action = StandStillActionType;
using Hunger = NPCController::HungerLevel;

/// How a stand-still starter begins: the state it passes through first (or none), the flags it sets.
struct Start {
    Action action;
    // Copied to standStillActionDelay, the length of the action.
    float seconds;
    // Can only raise the flag on the NPC; false leaves it as it was and does not allow combat
    // again.
    bool cantDoCombat = true;
    bool dontLook = false;
    // When false, the state she is in at the call is the one kept in stateBeforeAction, so the
    // action is not routed through firstState.
    bool setsFirstState = true;
    NPCAIState firstState = NPCAIState::Searching;
};

/// The common writes of every starter, in their order; the voice and the animator follow at the caller.
void enterStandStill(NPCController& npc, const Start& start) {
    // The order counts. The first state is entered before stateBeforeAction is read, so that state
    // is what gets remembered: BlindNPC for TryingToTouch, Searching for EatingMeat. Storing it
    // after the last line would remember the action's own state.
    if (start.cantDoCombat) npc.cantDoCombat = true;
    if (start.setsFirstState) npc.SetNewNPCState(start.firstState);
    npc.standStillActionDelay = start.seconds;
    if (NPCAI* brain = npc.npcAI.get()) brain->stateBeforeAction = brain->currentState;
    if (start.dontLook) npc.dontLookForced = true;
    // Action and delay are in place before the state changes, so code that reacts to
    // StandStillAction finds them set.
    npc.currentStandStillAction = start.action;
    npc.SetNewNPCState(NPCAIState::StandStillAction);
}

NPCFacialController* faceOf(NPCController& npc) { return npc.facial.get(); }

void otherVoiceEightToTen(NPCController& npc) {
    // The upper bound is left out, so one of 8, 9 and 10.
    if (NPCFacialController* face = faceOf(npc)) face->PlayOtherVoiceNumber(engine::Random::range(8, 11));
}

void faceTarget(NPCController& npc) {
    if (const NPCDetectionTag* target = npc.currentTarget.get()) npc.RotateTowardsObject(target->transform().position());
}

/// The care pairings with the player all go the same way; only the clips differ.
void pairWithPlayer(NPCController& npc, const char* ownClip, const char* playerClip) {
    // Clips, delay and following state are written before the sequence is created, so it does not
    // meet the values of an earlier pairing.
    npc.combineActionName = ownClip;
    npc.combinePlayerActionName = playerClip;
    npc.waitingAfterCombinedAction = 1.0f;
    npc.combinedActionAIState = NPCAIState::FoundPlayer;
    npc.startSequence("playCombineActionForPlayer", npc.playCombineActionForPlayer(false));
}

void boolOffIfOn(NPCController& npc, const char* name) {
    // Writes only if the flag is on, so an animator already out of the pose is left alone.
    engine::Animator* animator = npc.anim.get();
    if (npc_steps::getBool(animator, name)) animator->setBool(name, false);
}

void capsuleOff(NPCController& npc) {
    if (engine::CapsuleCollider* capsule = npc.capcollider.get()) capsule->setEnabled(false);
}

/// Holds a gift out: the real part shown at its spot, fixed in her hand and not pickable by itself.
void holdOut(engine::GameObject* gift, engine::Transform* spot) {
    if (gift == nullptr) return;
    gift->setActive(true);
    // Physics is taken off the gift before it is mounted; a body still simulated would fall from
    // her hand.
    kinematic(gift, true);
    // Inactive children are searched too. With its pickable switched off, the part stays a gift
    // and cannot be collected as a loose item.
    if (PickableItem* pickable = gift->getComponentInChildren<PickableItem>(true)) pickable->setEnabled(false);
    mount(gift, spot);
}

/// The gift's common start; she walks up to her target and says the gift's line.
void offerGift(NPCController& npc, OfferGiftType type, int voice) {
    npc.offerType = type;
    // Patience starts anew with each gift, so time spent on an earlier offer does not count
    // against this one.
    npc.timeBeforeNareiLoosePatience = 0.0f;
    npc.SetNewNPCState(NPCAIState::OfferGift);
    npc.SetAgentSpeed(npc.patrolSpeed);
    // She stops 2 short of the target. Without a target she still enters the offer, plays the pose
    // and speaks, but gets no destination.
    if (const NPCDetectionTag* target = npc.currentTarget.get()) npc.SetDestinationOnly(target->transform().position(), 2.0f);
    npc_steps::setBool(npc.anim.get(), "OfferGift", true);
    if (NPCFacialController* face = faceOf(npc)) {
        face->PlayFriendlyVoiceNumber(voice, true);
        // Set after the line has been started, so the pause covers the gift's own line.
        face->timeBeforeCanSayVoiceAgain = 4.0f;
    }
}

}  // namespace

// -- stand-still starters -------------------------------------------------------------------------

void NPCController::EatingMeat() {
    // No first state is given, so she passes through Searching, and that is what she has as the
    // state before the action. A held eye is also eaten this way at ExtremeHunger.
    enterStandStill(*this, {Action::EatingMeat, 5.0f, true, true});
    npc_steps::trigger(anim.get(), "NPCEating");
}

void NPCController::InsertHoldingEyesInSocket() {
    enterStandStill(*this, {Action::InsertEyes, 4.0f, true, true});
    npc_steps::trigger(anim.get(), "InsertEyes");
}

void NPCController::InsertHoldingArm() {
    // Same shape as the eye insertion: combat and looking are blocked for 4 seconds, and only the
    // trigger tells the two apart on the animator.
    enterStandStill(*this, {Action::InsertArm, 4.0f, true, true});
    npc_steps::trigger(anim.get(), "NareiPuttingArmOnSelf");
}

void NPCController::LickingBloodFromFloor() {
    enterStandStill(*this, {Action::LickingBloodFromFloor, 3.0f, true, true});
    npc_steps::trigger(anim.get(), "LickingBlood");
}

void NPCController::CleaningMouth() {
    // The line comes before the state change here, while TryingToTouch speaks after it.
    if (NPCFacialController* face = faceOf(*this)) face->PlayHostileVoiceNumber(8, true);
    enterStandStill(*this, {Action::CleaningMouth, 4.0f, true, true});
    npc_steps::trigger(anim.get(), "NPCCleaningMouth");
}

void NPCController::TryingToTouch() {
    // Fields in order: action, seconds, no combat, looking allowed, first state used, and BlindNPC
    // as that state.
    enterStandStill(*this, {Action::TryingToTouch, 3.0f, true, false, true, NPCAIState::BlindNPC});
    if (NPCFacialController* face = faceOf(*this)) face->PlayFriendlyVoiceNumber(4, true);
    npc_steps::trigger(anim.get(), "NareiWantsToTouch");
    timeBeforeNPCStartsToQuestion = 5.0f;
    faceTarget(*this);
}

void NPCController::UndeadCanSeeActionRandom() {
    // Draws 1 or 2, and the same number picks both the action and the animation variant, so the
    // two cannot disagree. UndeadCantSeeAction uses variant 0 of the same trigger.
    const int k = engine::Random::range(1, 3);
    enterStandStill(*this, {k == 1 ? Action::UndeadEyesActionA : Action::UndeadEyesActionB, 7.0f, true, false, true,
                            NPCAIState::FollowPlayer});
    SayZombieMainVoiceLines();
    if (engine::Animator* animator = anim.get()) {
        // The variant is written before the trigger so that the transition starts with the right
        // value.
        animator->setFloat("NareiExcitedWithPlayerType", static_cast<float>(k));
        animator->setTrigger("NareiExcitedWithPlayer");
    }
}

void NPCController::UndeadCantSeeAction() {
    // The state kept for afterwards depends on her eyes: BlindNPC without them, otherwise
    // FollowPlayer.
    enterStandStill(*this, {Action::UndeadNoEyesAction, 7.0f, true, false, true,
                            hasNoEyes ? NPCAIState::BlindNPC : NPCAIState::FollowPlayer});
    if (NPCFacialController* face = faceOf(*this)) face->PlayFriendlyVoiceNumber(VoicesThatCanSay(), false);
    if (engine::Animator* animator = anim.get()) {
        animator->setFloat("NareiExcitedWithPlayerType", 0.0f);
        animator->setTrigger("NareiExcitedWithPlayer");
    }
}

void NPCController::LookingAroundCantSee() {
    enterStandStill(*this, {Action::CantSee, 9.0f, true, false, true, NPCAIState::BlindNPC});
    if (NPCFacialController* face = faceOf(*this)) face->PlayFriendlyVoiceNumber(engine::Random::range(5, 7), true);
    npc_steps::trigger(anim.get(), "NareiLookingForHerHead");
}

void NPCController::NareiLookingForHerHeadLoop(float time) {
    // Passes through no first state and leaves the combat flag alone, so she keeps the state she
    // was in when the loop began. The caller decides how long it lasts.
    enterStandStill(*this, {Action::NoHead, time, false, true, false});
    // A starving body makes no sound here.
    if (currentHungerLevel != Hunger::ExtremeHunger) otherVoiceEightToTen(*this);
    npc_steps::setBool(anim.get(), "NareiLookingForHerHeadLoop", true);
}

void NPCController::RaiseLeg() {
    // Cancelling comes first; after the flag is raised it could wipe the new pose as well.
    CancelAllAnimations();
    enterStandStill(*this, {Action::RaiseLeg, 10.0f, false, true, false});
    // A flag, not a trigger, so the leg stays up until it is cleared; GettingFootFromPlayer does
    // that.
    npc_steps::setBool(anim.get(), "NareiRaisingLeg", true);
}

void NPCController::WantHeadPat() {
    CancelAllAnimations();
    enterStandStill(*this, {Action::WantHeadPat, 10.0f, false, true, false});
    if (NPCFacialController* face = faceOf(*this)) {
        // Says 17 or 18, then holds the next line back for a random 3 to 5 seconds.
        face->PlayFriendlyVoiceNumber(engine::Random::range(17, 19), true);
        face->timeBeforeCanSayVoiceAgain = engine::Random::range(3.0f, 5.0f);
    }
    npc_steps::setBool(anim.get(), "NPCWantHeadPat", true);
}

void NPCController::WantHoldHand() {
    CancelAllAnimations();
    // The one request pose here that leaves her free to look about; the raised leg and the head
    // pat both force that off.
    enterStandStill(*this, {Action::WantHoldHand, 10.0f, false, false, false});
    if (NPCFacialController* face = faceOf(*this)) face->PlayVoiceNumber(42, false);
    npc_steps::setBool(anim.get(), "NPCHoldHand", true);
}

// -- walks to what she wants ----------------------------------------------------------------------

void NPCController::GoAndPickUpHead() {
    const NPCSkinManager* skins = skinManager.get();
    const engine::GameObject* head = skins != nullptr ? skins->npcSeperateHead.get() : nullptr;
    const engine::Transform* rest = skins != nullptr ? skins->npcSpeperatedHeadOrigin.get() : nullptr;
    // Both the head and its rest point are needed. If one is missing she stays in her present
    // state and only the warning is given.
    if (head == nullptr || rest == nullptr) {
        warnMissingOnce("loose head and its rest point (npcSpeperatedHeadOrigin)");
        return;
    }
    RotateTowardsObject(rest->position());
    // Stops the head's movement and spin so that it does not roll on while she walks to its rest
    // point. Inactive children are searched too.
    if (engine::Rigidbody* body = head->getComponentInChildren<engine::Rigidbody>(true)) {
        body->setVelocity(engine::Vector3::zero());
        body->setAngularVelocity(engine::Vector3::zero());
    }
    // The destination is the rest point, not the head's own position.
    SetDestinationOnly(rest->position(), 1.0f);
    npc_steps::hold(playerAgent.get(), false);
    SetNewNPCState(NPCAIState::GoPickUpOwnHead);
    isInteracting = false;
}

void NPCController::GoAndPickUpArm() {
    const engine::GameObject* loose = attachedArm.get();
    if (loose == nullptr) {
        warnMissingOnce("loose arm (attachedArm)");
        return;
    }
    RotateTowardsObject(loose->transform().position());
    // The position is taken once, at the start of the walk, so an arm that moves later is not
    // followed from here.
    SetDestinationOnly(loose->transform().position(), 1.0f);
    npc_steps::hold(playerAgent.get(), false);
    SetNewNPCState(NPCAIState::GoPickUpOwnArm);
    isInteracting = false;
}

void NPCController::GoAndPickUpItemFromGround(engine::Ref<PickableItem> item) {
    const PickableItem* it = item.get();
    if (it == nullptr) return;
    // Kept for the pick-up state, which has to know on arrival which item she came for.
    currentTargetPickableItem = item;
    const engine::Vector3 at = it->transform().position();
    RotateTowardsObject(at);
    PatrolToDestination(at);
    npc_steps::hold(playerAgent.get(), false);
    // A stopping distance of zero brings her right up to the item. It is set after the walk
    // begins, so a distance chosen by PatrolToDestination does not remain.
    npc_steps::stoppingDistance(playerAgent.get(), 0.0f);
    isInteracting = false;
    SetNewNPCState(NPCAIState::PickingUpItemFromGround);
}

// She runs to blood but walks at patrol pace to items and remains. Several calls in one step are
// possible from undeadSearches, and the last one stands.
void NPCController::GoAndLickBlood(engine::Ref<BloodOnFloor> blood) {
    const BloodOnFloor* spot = blood.get();
    if (spot == nullptr) return;
    currentInteractedBloodOnFloor = blood;
    RunToDestination(spot->transform().position());
    npc_steps::stoppingDistance(playerAgent.get(), 0.0f);
    SetNewNPCState(NPCAIState::LickingBlood);
}

void NPCController::GoAndInteractWithSkeletonToTakePart(engine::Ref<SkeletonBody> body) {
    const SkeletonBody* remain = body.get();
    if (remain == nullptr) return;
    currentInteractedSkeletonBody = body;
    // The kind of part is copied now, so she still knows what she is taking without asking the
    // remain again.
    partBeingTaken = remain->skeletonRemainType;
    const engine::Transform* spot = remain->positionToInteract.get();
    // Uses the remain's own standing place if it has one, otherwise the position of the remain
    // itself.
    PatrolToDestination(spot != nullptr ? spot->position() : remain->transform().position());
    npc_steps::stoppingDistance(playerAgent.get(), 0.0f);
    SetNewNPCState(NPCAIState::InteractWithSkeletonRemains);
}

// -- gifts ----------------------------------------------------------------------------------------

void NPCController::GiveFootToSenpai() {
    offerGift(*this, OfferGiftType::Foot, 3);
    // The real foot appears at its mount and the copy in her hand is hidden below, so two feet are
    // not seen at once.
    holdOut(footObject.get(), footParent.get());
    show(footInHand, false);
}

void NPCController::GiveMeatToSenpai() {
    // Picks one of 26, 27 and 28.
    offerGift(*this, OfferGiftType::Meat, engine::Random::range(26, 29));
    show(meatInHand, false);
    show(meatInHand2, false);
    // A foot piece has a mount of its own; any other meat goes to the first one. Both hand copies
    // were hidden just above, whichever she was holding.
    holdOut(meatObj.get(), undead_steps::isFootPiece(meatObj.get()) ? meatParent2.get() : meatParent1.get());
}

// -- paired care with the player ------------------------------------------------------------------

void NPCController::GettingEyeFromPlayer() { pairWithPlayer(*this, "NareiGrabEyes", "GivingNPCEye"); }

void NPCController::GettingMeatFromPlayer() {
    if (NPCFacialController* face = faceOf(*this)) face->PlayFriendlyVoiceNumber(20, true);
    pairWithPlayer(*this, "NPCTakingFood", "GivingFood");
}

void NPCController::GettingHeadFromPlayer() { pairWithPlayer(*this, "GettingHeadBack", "GivingNPCHead"); }

void NPCController::GettingFootFromPlayer() {
    // The raised leg must be lowered before the pairing, or the flag would still be on when the
    // clip ends.
    boolOffIfOn(*this, "NareiRaisingLeg");
    pairWithPlayer(*this, "GettingBackFoot", "PuttingFeetOnNPC");
}

void NPCController::HoldingHandWithZombie() {
    // Starts the delay before the next hand hold at 300. The waiting pose is ended before the
    // pairing begins.
    coolDownHandHold = 300.0f;
    boolOffIfOn(*this, "NPCHoldHand");
    capsuleOff(*this);
    pairWithPlayer(*this, "HoldHandZombie", "HoldHandZombie");
}

void NPCController::HeadPatZombie() {
    // Starts at 120; applyHungerEffects runs it down while she is at SevereHunger.
    coolDownHeadPat = 120.0f;
    boolOffIfOn(*this, "NPCWantHeadPat");
    capsuleOff(*this);
    pairWithPlayer(*this, "HeadPatZombie", "HeadPatZombie");
}

// -- what she says --------------------------------------------------------------------------------

int NPCController::VoicesThatCanSay() {
    const PlayerController* player = playerChar.get();
    // Meat in the player's hand counts only if she can see it, so a blind body chooses among its
    // other lines.
    const bool offeredMeat = player != nullptr && player->hasMeatInHand && !hasNoEyes;
    std::vector<int> lines;
    switch (currentHungerLevel) {
    case Hunger::NormalHunger:
    case Hunger::SevereHunger:
    case Hunger::MildHunger:
        if (offeredMeat) {
            lines = {24, 21};
        } else if (justAteMeat) {
            // Reading the flag uses it up, so this method is not a plain query: a second call in a
            // row picks from another set. Offered meat is tested first and leaves the flag for
            // later.
            justAteMeat = false;
            lines = {22, 23};
        } else if (currentHungerLevel == Hunger::MildHunger) {
            lines = {10, 11};
        } else if (currentHungerLevel == Hunger::NormalHunger) {
            lines = {12, 13, 14};
        } else {
            lines = {15, 16, 17, 18};
            if (!hasNoEyes) lines.push_back(19);
        }
        break;
    case Hunger::NoHunger:
    case Hunger::ExtremeHunger:
        if (offeredMeat) {
            lines = {28, 27};
        } else if (firstTimeRevived) {
            // The first-revival line is spent by this one choice. If meat is being offered at that
            // moment the flag survives until a later call.
            firstTimeRevived = false;
            lines = {9};
        } else {
            if (hasNoArm) lines.push_back(0);
            if (hasNoFoot) lines.push_back(1);
            if (hasNoEyes) lines.push_back(2);
            if (!lines.empty()) lines.push_back(3);
        }
        break;
    }
    // A whole body at NoHunger or ExtremeHunger arrives with an empty list; the fallback also
    // keeps the draw below from an empty range.
    if (lines.empty()) lines = {28};
    // The upper bound is excluded, so three lines give an index of 0, 1 or 2 and the draw stays
    // inside the list.
    return lines[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(lines.size())))];
}

void NPCController::SayZombieMainVoiceLines() {
    // The line is chosen only if there is a face to say it, so the one-time flags are not used up
    // in silence.
    if (NPCFacialController* face = faceOf(*this)) face->PlayFriendlyVoiceNumber(VoicesThatCanSay(), true);
}

void NPCController::MakingYumYumSound() { otherVoiceEightToTen(*this); }
