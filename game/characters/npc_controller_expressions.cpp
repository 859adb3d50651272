// The NPC's expression starters (raging, screaming close up, threatening, posing, relaxing and begging), its
// spoken reactions and laughs, bone and flesh sounds, body mesh, phone and camera shake.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_skin_manager.hpp"
#include "game/characters/npc_sounds.hpp"
#include "game/levels/apartment_morpher.hpp"
#include "game/presentation/sound_manager.hpp"

namespace {

/// How a starter begins: the state it faces the target from (none: it does not turn), and its hold.
struct Expression {
    // When false, facingState is not read; calmDown passes Idle merely to fill the place.
    bool faces;
    NPCAIState facingState;
    float delay;
    StandStillActionType action;
};

}  // namespace

// Puts the NPC into its standing action. When it faces, the facing state is set first, so the
// state remembered for afterwards is the one set there and not what the NPC was doing earlier.
static void beginExpression(NPCController& npc, const Expression& e) {
    if (e.faces) {
        npc.cantDoCombat = true;
        npc.SetNewNPCState(e.facingState);
        if (const NPCDetectionTag* target = npc.currentTarget.get()) npc.RotateTowardsObject(target->transform().position());
    }
    npc.standStillActionDelay = e.delay;
    // Must come before StandStillAction is set, or the NPC would remember the action itself as the
    // state to go back to.
    if (NPCAI* brain = npc.npcAI.get()) brain->stateBeforeAction = brain->currentState;
    npc.currentStandStillAction = e.action;
    npc.SetNewNPCState(NPCAIState::StandStillAction);
}

static void otherLine(NPCController& npc, int first, int last) {
    if (NPCFacialController* face = npc.facial.get()) face->PlayOtherVoiceNumber(engine::Random::range(first, last + 1));
}

static void trigger(NPCController& npc, const char* name) {
    if (engine::Animator* animator = npc.anim.get()) animator->setTrigger(name);
}

void NPCController::Raging() {
    beginExpression(*this, {true, NPCAIState::FoundPlayer, 1.5f, StandStillActionType::Raging});
    otherLine(*this, 5, 7);
    trigger(*this, "Raging");
    // Anger adds up from one expression to the next with no limit here: a rage, a threat and a
    // close scream together add 50. Relaxing or begging sets it back to zero.
    angerLevel += 25.0f;
}

void NPCController::ScreamingCloseUp() {
    engine::log::info("screaming closeup");
    beginExpression(*this, {true, NPCAIState::FoundPlayer, 1.5f, StandStillActionType::ScreamingCloseUp});
    otherLine(*this, 5, 7);
    trigger(*this, "ScreamCloseUp");
    angerLevel += 10.0f;
}

void NPCController::Threaten() {
    beginExpression(*this, {true, NPCAIState::FoundPlayer, 3.0f, StandStillActionType::Threatened});
    otherLine(*this, 15, 18);
    trigger(*this, "Threaten");
    angerLevel += 15.0f;
}

// Faces the target in the following state, not the one for a found player, and adds no anger.
// Without thanks the friendly line is 7 or 8, as the upper bound is exclusive.
void NPCController::DarozurPose(bool isThankYou) {
    beginExpression(*this, {true, NPCAIState::FollowPlayer, 3.0f, StandStillActionType::DarozurPose});
    if (NPCFacialController* face = facial.get()) {
        if (isThankYou)
            face->PlayVoiceNumber(10, false);
        else
            face->PlayFriendlyVoiceNumber(engine::Random::range(7, 9), true);
    }
    trigger(*this, "DarozurPose");
}

/// Relaxing and begging: no turn, a long hold, a calm line, the animator bool up and the anger gone.
static void calmDown(NPCController& npc, StandStillActionType action, const char* animatorBool) {
    npc.dontLookForced = true;
    beginExpression(npc, {false, NPCAIState::Idle, 10.0f, action});
    otherLine(npc, 8, 10);
    // A bool, unlike the triggers of the other expressions, stays up until something lowers it,
    // and nothing here does.
    if (engine::Animator* animator = npc.anim.get()) animator->setBool(animatorBool, true);
    npc.angerLevel = 0.0f;
}

void NPCController::Relaxed() { calmDown(*this, StandStillActionType::Relaxed, "Relaxed"); }

void NPCController::KillMeNow() { calmDown(*this, StandStillActionType::KillMeNow, "KillMeNow"); }

// ---- spoken reactions ----

/// The face, or null: a body without one stays silent.
static NPCFacialController* face(NPCController& npc) { return npc.facial.get(); }

/// A uniform draw over every line of an array (0 for an empty one, which the face's checked accessor reports).
static int anyOf(const std::vector<LipSyncVoice>& lines) {
    return lines.empty() ? 0 : engine::Random::range(0, static_cast<int>(lines.size()));
}

void NPCController::ScreamAtTarget() { otherLine(*this, 15, 16); }

void NPCController::ScreamInFear() { otherLine(*this, 2, 4); }

void NPCController::EhhAtTarget() { otherLine(*this, 17, 18); }

void NPCController::AttackingVoice() { otherLine(*this, 1, 1); }

void NPCController::PlayAngryReaction() {
    if (NPCFacialController* f = face(*this)) f->PlayCombatNumber(engine::Random::range(5, 7), true);
}

void NPCController::MakeAttackSound() {
    if (NPCFacialController* f = face(*this)) f->PlayAttackNumber(anyOf(f->attackVoice));
}

void NPCController::SayThisIsGreatLookingGun() {
    if (NPCFacialController* f = face(*this)) f->PlayVoiceNumber(10, false);
}

void NPCController::SayIamSorry() {
    if (NPCFacialController* f = face(*this)) f->PlayVoiceNumber(44, true);
}

void NPCController::SayIMissedYou() {
    if (NPCFacialController* f = face(*this)) f->PlayVoiceNumber(43, true);
}

void NPCController::SayVoice() {
    // Not just a voice line: the layer of the detached head is changed as well, even for an NPC
    // that has no face to speak with.
    if (NPCSkinManager* skin = skinManager.get()) skin->ChangeLayerOfDeattachedHead();
    if (NPCFacialController* f = face(*this)) f->PlayVoiceNumber(8, false);
}

void NPCController::SayISwearItWontHurt() {
    if (NPCFacialController* f = face(*this)) f->PlayHostileVoiceNumber(4, false);
}

void NPCController::SorryAreYouHurt() { SayISwearItWontHurt(); }

void NPCController::ThatsEnough() {
    if (NPCFacialController* f = face(*this)) f->PlayHostileVoiceNumber(12, true);
}

void NPCController::LetMeGo() {
    NPCFacialController* f = face(*this);
    if (f == nullptr || f->IsPlaying()) return;
    if (engine::Random::range(0, 4) != 0) {
        f->PlayRandomStruggle();
    } else if (engine::Random::range(0, 2) == 0) {
        f->PlayCowardlyVoiceNumber(anyOf(f->cowardVoices));
    } else {
        f->PlayHostileVoiceNumber(8, true);
    }
}

namespace {
/// The voice delay after she slips from its hold: longer for a body that holds her with one arm.
constexpr float kHoldLineDelayOneArm = 10.0f;
constexpr float kHoldLineDelay = 7.0f;
}  // namespace

void NPCController::ICantHoldHerAnyMore() {
    NPCFacialController* f = face(*this);
    if (f == nullptr || f->timeBeforeCanSayVoiceAgain > 0.0f) return;
    // With an arm gone the line is 37 or 38, otherwise 39 or 40.
    const int first = hasNoArm ? 37 : 39;
    f->PlayVoiceNumber(engine::Random::range(first, first + 2), true);
    // Set after the line is started, so this delay stands whatever the play call may have left
    // there. Until it runs out, the test at the top keeps the NPC quiet.
    f->timeBeforeCanSayVoiceAgain = hasNoArm ? kHoldLineDelayOneArm : kHoldLineDelay;
}

void NPCController::PlaySpecificCharacterSituationSound() {
    const NPCDetectionTag* own = myDetectionTag.get();
    if (own == nullptr || own->npcCharacter != NPCCharacter::Duz) return;
    const NPCDetectionTag* target = currentTarget.get();
    const PlayerController* player = playerChar.get();
    std::vector<int> candidates;
    if (target != nullptr && target->type != NPCType::Player)
        candidates = {9, 10};
    else if (std::exchange(justKilledNPC, false))
        candidates = {7};
    else if (player != nullptr && player->hasHeartInHand)
        candidates = {6, 11};
    else
        candidates = {5};
    specificSituationSoundsCooldown = 100.0f;
    const int line = candidates[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
    if (NPCFacialController* f = face(*this)) f->PlayHostileVoiceNumber(line, true);
}

void NPCController::KickInGutsSound() {
    if (NPCFacialController* f = face(*this)) f->PlaySurprise(anyOf(f->surpriseVoices));
    // The slam does not depend on the face: a body without one still makes it.
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayDoorSlamOnPoint(transform().position());
}

// ---- laughs ----

namespace {
constexpr float kFullLaughDelay = 0.75f;
}

// The call is made by name, so the string must stay equal to the method's name if that is changed.
void NPCController::DelayFullLaugh() { callLater("PlayFullLaughWithAnimation", kFullLaughDelay); }

void NPCController::PlayFullLaughWithAnimation() {
    NPCAI* brain = npcAI.get();
    // The aiming animations are cancelled while the state still tells that the NPC was aiming;
    // after the change to Dialogue that could no longer be seen.
    if (brain != nullptr && brain->currentState == NPCAIState::GunAiming) CancelAllGunAimingAnimations();
    if (NPCFacialController* f = face(*this)) f->PlayFullLaugh();
    trigger(*this, "Laugh");
    // Saved before the change to Dialogue, which would otherwise be remembered as its own
    // predecessor.
    if (brain != nullptr) brain->stateBeforeDialogue = brain->currentState;
    SetNewNPCState(NPCAIState::Dialogue);
}

// ---- bone and flesh ----

static void boneAndFlesh(NPCController& npc, int index) {
    // The sound source is reached through the face, so a body without a face makes no bone or
    // flesh sounds either.
    NPCFacialController* f = face(npc);
    if (NPCSounds* sounds = f != nullptr ? f->sounds.get() : nullptr) sounds->BoneAndFleshMovement(index);
}

/// Bones creak only in a body whose heart beats, and then one time in three.
static void boneMovement(NPCController& npc, int first, int last) {
    // A body without a heart controller is treated like one whose heart has stopped.
    const HeartSpeedController* heart = npc.heartSpeedController.get();
    if (heart == nullptr || heart->heartSpeed <= 0.0f) return;
    if (engine::Random::range(0, 3) != 0) return;
    boneAndFlesh(npc, engine::Random::range(first, last + 1));
}

void NPCController::PlayNareiQuickMoved() { boneAndFlesh(*this, 0); }
void NPCController::PlayNareiMovedWithHand() { boneAndFlesh(*this, 3); }
void NPCController::GoreTouch() { boneAndFlesh(*this, 4); }
// The exclusive bound makes this 2 or 3. The ranges passed to boneMovement below include both ends
// instead.
void NPCController::PlayFleshRipSound() { boneAndFlesh(*this, engine::Random::range(2, 4)); }
void NPCController::PlayFastBoneMovementSound() { boneMovement(*this, 0, 1); }
void NPCController::PlayNormalBoneMovementSound() { boneMovement(*this, 2, 3); }
void NPCController::PlaySlowBoneMovementSound() { boneMovement(*this, 4, 4); }

// ---- body mesh ----

static void showBody(NPCController& npc, bool shown) {
    // Body parts and carried items are switched together so that no item hangs in the air, and
    // empty entries are skipped.
    for (const auto& part : npc.bodyMesh)
        if (engine::SkinnedMeshRenderer* renderer = part.get()) renderer->setEnabled(shown);
    for (const auto& item : npc.itemsMesh)
        if (engine::MeshRenderer* renderer = item.get()) renderer->setEnabled(shown);
    // Records what was asked for, even if the lists held nothing to switch.
    npc.bodyMeshVisible = shown;
}

void NPCController::HideFullBodyMesh() { showBody(*this, false); }
void NPCController::ShowFullBodyMesh() { showBody(*this, true); }

// ---- the phone ----

void NPCController::Calling() {
    // Keeps the phone from being rung again for the same call. PutBackMobile clears the flag and
    // so allows the next one.
    if (inCall) return;
    // Raised even when there is no morpher to ring the phone, so that branchCallPlayerWithMobile
    // can go on and fail the call instead of waiting forever.
    inCall = true;
    if (ApartmentMorpher* morpher = ApartmentMorpher::instance.get())
        morpher->StartMobileRinging(this);
    else
        warnMissingOnce("apartment morpher to ring the player's phone");
}

static void showPhone(NPCController& npc, bool shown) {
    if (engine::GameObject* phone = npc.mobileLeftHand.get())
        phone->setActive(shown);
    else
        npc.warnMissingOnce("mobileLeftHand");
}

void NPCController::TakeOutMobile() { showPhone(*this, true); }

void NPCController::PutBackMobile() {
    // Ends the call as well as hiding the phone, and does so even if the NPC has no phone object.
    inCall = false;
    showPhone(*this, false);
}

// ---- camera ----

void NPCController::ShakeCamera() {
    // The shake goes to the player being targeted, so nothing happens when the target carries no
    // player controller, as with another NPC.
    const NPCDetectionTag* target = currentTarget.get();
    if (PlayerController* player = target != nullptr ? target->playerController.get() : nullptr) player->ShakeCamera();
}
