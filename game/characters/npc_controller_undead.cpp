// The undead girl's life: lying dead without a heart, the two revivals, what each hunger level does to
// her, and her share of the physics step's prelude (searches, held parts, the blind contact).
#include <algorithm>
#include <cstddef>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/items/pickable_item.hpp"
#include "game/items/skeleton_body.hpp"
#include "game/levels/items_manager.hpp"
#include "game/presentation/blood_on_floor.hpp"
#include "game/presentation/blood_trail.hpp"

namespace {

using Hunger = NPCController::HungerLevel;

using npc_steps::stateIn;
using npc_steps::stateOf;

// Does nothing for a body without a heart component, so callers need not check.
void setHeartRate(NPCController& npc, float rate) {
    if (HeartSpeedController* heart = npc.heartSpeedController.get()) heart->heartSpeed = rate;
}

// Identity is read from the detection tag; a body without a tag counts as someone else.
bool isZombieNarei(const NPCController& npc) {
    const NPCDetectionTag* own = npc.myDetectionTag.get();
    return own != nullptr && own->npcCharacter == NPCCharacter::ZombieNarei;
}

/// The first remain in view whose missing part she can take.
engine::Ref<SkeletonBody> remainToTake(NPCController& npc, const ItemsManager& items) {
    using Part = NPCController::SkeletonRemainTaking;
    // List order decides, not distance: the first fitting remain in view is returned even if
    // another lies nearer.
    for (const engine::Ref<SkeletonBody>& ref : items.skeletonRemains) {
        const SkeletonBody* remain = ref.get();
        if (remain == nullptr || remain->isPartRemoved) continue;
        // An arm is wanted whenever hers is missing. A foot is also refused while she holds one or
        // is starving. Holding an arm is not tested here because undeadSearches calls this only
        // with free hands.
        const bool wanted = (remain->skeletonRemainType == Part::Arm && npc.hasNoArm) ||
                            (remain->skeletonRemainType == Part::Foot && npc.hasNoFoot && !npc.hasFootInHand &&
                             npc.currentHungerLevel != Hunger::ExtremeHunger);
        // The view test runs last, so it is spent only on parts she can use.
        if (wanted && npc.IsInViewRange(engine::Ref<engine::GameObject>(&remain->gameObject()))) return ref;
    }
    return {};
}

/// The first loose item in view she may pick up.
engine::Ref<PickableItem> itemToPickUp(NPCController& npc, const ItemsManager& items) {
    for (const engine::Ref<PickableItem>& ref : items.ItemsInVicinity) {
        const PickableItem* item = ref.get();
        if (item == nullptr || item->pickedUp || item->timeBeforeCanBePickedUpAgain > 0.0f) continue;
        // An eye is of use in two cases: to fill the missing right socket, or as food at
        // ExtremeHunger, where undeadSearches has her eat a held eye. Other kinds of item pass
        // without this test.
        const bool eyeWanted = npc.hasNoRightEye || npc.currentHungerLevel == Hunger::ExtremeHunger;
        if (item->pickableType == PickableItemType::Eye && !eyeWanted) continue;
        if (npc.IsInViewRange(engine::Ref<engine::GameObject>(&item->gameObject()))) return ref;
    }
    return {};
}

}  // namespace

// -- lying dead and the revivals ------------------------------------------------------------------

void NPCController::SetZombieNareiNPC() {
    // Both this flag and the one on the tag go down, together with isDead and the agent.
    // unDeadReviveAfterTime puts these four back; hasNoHeart is not among them.
    isActive = false;
    hasNoHeart = true;
    if (NPCDetectionTag* own = myDetectionTag.get()) own->isActive = false;
    isDead = true;
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setEnabled(false);
    npc_steps::trigger(anim.get(), "NareiLayingDown");
    SetTopWeight();
    if (HeartSpeedController* heart = heartSpeedController.get()) heart->gameObject().setActive(false);
    if (engine::LookAtIK* look = lookAtIK.get()) look->weight = 0.4f;
}

void NPCController::ReviveByHeartWithPlayer(bool revives) {
    // The pairing is described in fields before the sequence is created, so it finds the right
    // clips, delay and following state whenever it reads them.
    combineActionName = "GettingRevivedByPlayer";
    combinePlayerActionName = "RevivingNPCWithHeart";
    waitingAfterCombinedAction = 2.0f;
    combinedActionAIState = NPCAIState::FoundPlayer;
    startSequence("playCombineActionForPlayer", playCombineActionForPlayer(revives));
}

void NPCController::ReviveUndead() { startSequence("unDeadReviveAfterTime"); }

// Brings her back by stages. The heart rises over 24 seconds from 70 to 180, then the waking clip
// is triggered, and 4 seconds later she is active again, 28 seconds in all.
engine::Sequence NPCController::unDeadReviveAfterTime() {
    co_await engine::seconds(10.0f);
    setHeartRate(*this, 70.0f);
    co_await engine::seconds(5.0f);
    setHeartRate(*this, 90.0f);
    co_await engine::seconds(5.0f);
    setHeartRate(*this, 120.0f);
    co_await engine::seconds(4.0f);
    setHeartRate(*this, 180.0f);
    npc_steps::trigger(anim.get(), "WakeUpFromDeath");
    // Until this wait is over she still counts as dead and inactive, so the waking clip has time
    // to play before she moves.
    co_await engine::seconds(4.0f);
    ToggleCollision(true);
    if (engine::NavMeshAgent* agent = playerAgent.get()) {
        // The agent is enabled before it is released, since a disabled agent cannot take up
        // movement.
        agent->setEnabled(true);
        npc_steps::hold(agent, false);
    }
    if (NPCAI* brain = npcAI.get()) brain->currentState = NPCAIState::Searching;
    isActive = true;
    if (NPCDetectionTag* own = myDetectionTag.get()) own->isActive = true;
    isDead = false;
}

// Only her voice; the dead and inactive flags are lifted by unDeadReviveAfterTime.
void NPCController::GetBackToLife() {
    if (NPCFacialController* face = facial.get()) face->PlaySurprise(0);
}

// -- hunger ---------------------------------------------------------------------------------------

void NPCController::applyHungerEffects() {
    NPCFacialController* face = facial.get();
    engine::Animator* animator = anim.get();
    // The voice delay is cleared only when the flag was really on. Clearing it on each call would
    // let her speak without any pause.
    const auto clearHungerBool = [&] {
        if (!npc_steps::getBool(animator, "NPCHunger")) return;
        if (face != nullptr) face->timeBeforeCanSayVoiceAgain = 0.0f;
        animator->setBool("NPCHunger", false);
    };
    const NPCAIState state = stateOf(*this);
    // Each level sets the heart rate and whether she may fight; only ExtremeHunger forbids it.
    // NormalHunger is the one level that leaves the NPCHunger flag standing.
    switch (currentHungerLevel) {
    case Hunger::ExtremeHunger:
        // A stalker at a tree keeps a silent heart, as branchTreeStalk also sets it near its spot;
        // otherwise starving gives the highest rate.
        setHeartRate(*this, state == NPCAIState::TreeStalk ? 0.0f : 180.0f);
        cantDoCombat = true;
        clearHungerBool();
        break;
    case Hunger::SevereHunger:
        setHeartRate(*this, 120.0f);
        cantDoCombat = false;
        clearHungerBool();
        // In this switch the head pat delay runs down only at SevereHunger. It stops at zero, so
        // 0.01 left with a step of 0.02 becomes 0 and not -0.01.
        coolDownHeadPat = std::max(0.0f, coolDownHeadPat - npc_steps::stepLength());
        break;
    case Hunger::NormalHunger:
        setHeartRate(*this, 90.0f);
        cantDoCombat = false;
        break;
    case Hunger::MildHunger:
    case Hunger::NoHunger:
        setHeartRate(*this, 70.0f);
        cantDoCombat = false;
        clearHungerBool();
        break;
    }
    // previousHungerLevel is only read here, so in combat the line is asked for on each call until
    // the two levels match again.
    if (currentHungerLevel != previousHungerLevel && state == NPCAIState::CombatMode && face != nullptr)
        face->PlayFriendlyVoiceNumber(11, false);
}

void NPCController::AtemptFixHunger() {
    NPCFacialController* face = facial.get();
    // The draw gives 0 to 99, so 51 to 99 refuse: 49 chances in 100 that only a line is spoken and
    // the hunger stays.
    if (engine::Random::range(0, 100) > 50) {
        if (face != nullptr) face->PlayFriendlyVoiceNumber(25, true);
        return;
    }
    // The accepted case: a hunger of 40 ends at -20 and has to climb back through zero first.
    if (face != nullptr) face->PlayVoiceNumber(43, false);
    // No floor here: a value below zero only puts off her next hunger.
    hungerLevel -= 60.0f;
}

// -- her share of the prelude ---------------------------------------------------------------------

bool NPCController::undeadSearches() {
    // The state is read once, so the later tests in this method judge the state she came in with,
    // even after a walk has been started.
    const NPCAIState state = stateOf(*this);
    // Looking for parts, items and blood needs eyes; the meat handling at the end does not and
    // runs for others too.
    if (isZombieNarei(*this) && !hasNoEyes) {
        const ItemsManager* items = ItemsManager::instance.get();
        if (stateIn(state, NPCAIState::FollowPlayer, NPCAIState::Investigating, NPCAIState::Searching)) {
            if (hasNoArm || hasNoFoot) {
                // A held arm comes before a held foot, and the foot is offered only while she
                // follows the player. Returning true stops the method before another action can
                // replace the one just started.
                if (hasArmInHand) {
                    InsertHoldingArm();
                    return true;
                }
                if (hasFootInHand && state == NPCAIState::FollowPlayer) {
                    GiveFootToSenpai();
                    return true;
                }
            }
            // With any part in hand she looks for nothing new, so one hand item is dealt with
            // before the next is fetched.
            const bool handsFree = !hasArmInHand && !hasFootInHand && !hasMeatInHand && !hasEyeInHand;
            if (handsFree && !headsOff && items != nullptr) {
                // Remains come before loose items: if both are in view she goes for the body part.
                if (engine::Ref<SkeletonBody> remain = remainToTake(*this, *items); remain.get() != nullptr) {
                    GoAndInteractWithSkeletonToTakePart(remain);
                    return true;
                }
                if (engine::Ref<PickableItem> item = itemToPickUp(*this, *items); item.get() != nullptr) {
                    GoAndPickUpItemFromGround(item);
                    return true;
                }
            }
        }
        const NPCDetectionTag* target = currentTarget.get();
        BloodTrail* trail = target != nullptr ? target->bloodTrail.get() : nullptr;
        if (trail != nullptr && stateIn(state, NPCAIState::Moving, NPCAIState::Investigating, NPCAIState::Searching)) {
            std::vector<engine::Ref<BloodOnFloor>>& spots = trail->bloodsOnFloor;
            // Each spot of the trail is told it was found, not just the three considered below.
            for (const engine::Ref<BloodOnFloor>& spot : spots)
                if (BloodOnFloor* blood = spot.get()) blood->FoundBlood();
            // The last spot in view among the first three wins; the older ones before it go.
            std::ptrdiff_t chosen = -1;
            const std::size_t considered = std::min<std::size_t>(spots.size(), 3);
            for (std::size_t i = 0; i < considered; ++i) {
                BloodOnFloor* blood = spots[i].get();
                if (blood == nullptr || !IsInViewRange(engine::Ref<engine::GameObject>(&blood->gameObject()))) continue;
                // Called again for each later spot in view, and the last call overwrites the walk
                // and the remembered spot of those before.
                GoAndLickBlood(spots[i]);
                chosen = static_cast<std::ptrdiff_t>(i);
            }
            // With spot 2 chosen, spots 0 and 1 are destroyed and erased and the chosen one moves
            // to the front. With 0 or -1 there is nothing older to remove.
            if (chosen > 0) {
                for (std::ptrdiff_t i = 0; i < chosen; ++i)
                    if (BloodOnFloor* blood = spots[static_cast<std::size_t>(i)].get()) engine::destroy(blood->gameObject());
                // Erased right after the objects are destroyed, so the trail keeps no references
                // to them.
                spots.erase(spots.begin(), spots.begin() + chosen);
            }
        }
    }
    // Meat in hand is eaten at any level of hunger and becomes a gift only at NoHunger.
    if (hasMeatInHand) {
        if (currentHungerLevel == Hunger::NoHunger) GiveMeatToSenpai();
        else EatingMeat();
    } else if (currentHungerLevel == Hunger::ExtremeHunger && hasEyeInHand) {
        // Only a starving body eats the eye; at the other levels heldPartsAndBlindContact puts it
        // in the socket.
        EatingMeat();
    }
    // Blood, eating and the meat gift also end here, so false does not mean that nothing was
    // started.
    return false;
}

bool NPCController::heldPartsAndBlindContact() {
    // No return after the eye. The arm test below reads the state afresh, so an insertion that has
    // just begun makes the arm wait.
    if (hasEyeInHand && currentHungerLevel != Hunger::ExtremeHunger && !inAction &&
        stateOf(*this) != NPCAIState::StandStillAction)
        InsertHoldingEyesInSocket();
    if (hasArmInHand && !inAction && stateOf(*this) != NPCAIState::StandStillAction) {
        InsertHoldingArm();
        return true;
    }
    NPCAI* brain = npcAI.get();
    // Contact by touch is for a blind body in a calm state; with eyes, or in any other state, the
    // sweep is not made.
    if (!hasNoEyes || brain == nullptr ||
        !stateIn(brain->currentState, NPCAIState::Searching, NPCAIState::Idle, NPCAIState::Moving, NPCAIState::Investigating))
        return false;
    engine::Ref<NPCDetectionTag> contactRef = brain->DetectAnotherNPCDetectionTagWithSphereCast(2.0f);
    NPCDetectionTag* contact = contactRef.get();
    if (contact == nullptr) return false;
    const bool isPlayer = contact->type == NPCType::Player;
    if (isPlayer && !contact->IsSenpai()) return false;
    const bool starving = currentHungerLevel == Hunger::ExtremeHunger;
    // Only a body with an NPC controller can be bitten as an NPC: her (the antagonist) is left alone.
    if (starving && !isPlayer && contact->npcController.get() == nullptr) return false;
    // Set only after the refusals above, so a contact that is turned down does not replace the
    // current target.
    currentTarget = contactRef;
    if (starving) {
        if (isPlayer) ZombiePlayerAttackAction();
        else ZombieNPCAttackAction();
        return true;
    }
    if (NPCFacialController* face = facial.get()) face->PlaySurprise(0);
    npc_steps::trigger(anim.get(), "Shocked");
    // Names the chase as the state that belongs to this dialogue before the dialogue itself is
    // entered.
    brain->stateBeforeDialogue = NPCAIState::FoundPlayer;
    npc_steps::hold(playerAgent.get(), true);
    SetNewNPCState(NPCAIState::Dialogue);
    return true;
}
