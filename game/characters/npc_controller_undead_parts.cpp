// The undead girl's body parts: what comes into her hands, what goes back into her sockets, her head
// coming off and going back, and the animation events of those clips.
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_skin_manager.hpp"
#include "game/characters/npc_sounds.hpp"
#include "game/characters/npc_undead_steps.hpp"
#include "game/items/pickable_item.hpp"
#include "game/items/skeleton_body.hpp"
#include "game/levels/apartment_morpher.hpp"
#include "game/levels/level_color_settings.hpp"
#include "game/presentation/sound_manager.hpp"

using undead_steps::kinematic;
using undead_steps::meshMaterial;
using undead_steps::mount;
using undead_steps::show;

namespace {

/// The colour profile of the nightmare floor.
constexpr std::size_t kNightmareFloorProfile = 5;

// A character without a face says nothing. `forced` only skips the voice delay of the Friendly
// gate: a missing tongue still silences the line, and an index past the end of friendlyVoices is
// still refused.
void sayFriendly(NPCController& npc, int index, bool forced) {
    if (NPCFacialController* face = npc.facial.get()) face->PlayFriendlyVoiceNumber(index, forced);
}

// The sound component is reached through the face, so a character with no face makes no gore sound
// even if she has an NPCSounds of her own.
void goreAtHead(NPCController& npc) {
    NPCFacialController* face = npc.facial.get();
    if (NPCSounds* sounds = face != nullptr ? face->sounds.get() : nullptr) sounds->PlayGoreSoundAtHead();
}

bool playerHoldsHead(const NPCController& npc) {
    const PlayerController* player = npc.playerChar.get();
    return player != nullptr && player->hasHeadInHand;
}

/// A carried part let go: loose in the world, pickable again after 5 s, falling.
void letGo(engine::GameObject* object) {
    if (object == nullptr) return;
    object->transform().setParent(nullptr, true);
    // PickItemFromGround deactivates the object it remembers, so without this a dropped foot or
    // piece of meat would stay hidden.
    object->setActive(true);
    if (PickableItem* pickable = object->getComponentInChildren<PickableItem>(true)) {
        pickable->setEnabled(true);
        pickable->timeBeforeCanBePickedUpAgain = 5.0f;
    }
    kinematic(object, false);
}

/// The remain she is pulling a part from, when its part is still there.
SkeletonBody* wholeRemain(NPCController& npc) {
    SkeletonBody* remain = npc.currentInteractedSkeletonBody.get();
    // Null stands for both no remain and one already stripped, so a second break on the same
    // remain leaves her hands and flags as they were.
    return remain != nullptr && !remain->isPartRemoved ? remain : nullptr;
}

// The flag is what makes wholeRemain turn this remain down from now on; the collider is optional,
// but the flag is set either way.
void markRemoved(SkeletonBody& remain) {
    remain.isPartRemoved = true;
    if (engine::Collider* collider = remain.colliderToToggle.get()) collider->setEnabled(false);
    show(remain.partToRmove, false);
}

}  // namespace

// -- into her hands -------------------------------------------------------------------------------

void NPCController::PickItemFromGround() {
    // Her hand shows a prop of its own, while the picked object is hidden and, for all but the
    // eye, remembered. The hasXInHand flags are what the other methods here test to know what she
    // holds.
    PickableItem* item = currentTargetPickableItem.get();
    if (item == nullptr) return;
    engine::GameObject& object = item->gameObject();
    switch (item->pickableType) {
    case PickableItemType::Foot:
        hasFootInHand = true;
        show(footInHand, true);
        // The reference is kept because DropItemFromHand puts this same object back into the world
        // instead of creating a new one.
        footObject = &object;
        break;
    case PickableItemType::Arm:
        hasArmInHand = true;
        show(armInHand, true);
        attachedArm = &object;
        break;
    case PickableItemType::Meat:
        hasMeatInHand = true;
        // There are two meat props, and the kind of piece decides which one appears;
        // EatingMeatFromHand therefore hides both without asking which was shown.
        show(undead_steps::isFootPiece(&object) ? meatInHand2 : meatInHand, true);
        meatObj = &object;
        break;
    case PickableItemType::Eye:
        hasEyeInHand = true;
        show(eyeInHand, true);
        // No reference to the eye object is kept. Its material is all that survives, carried on
        // the prop until InsertEye reads it from there.
        undead_steps::setMeshMaterial(eyeInHand.get(), meshMaterial(&object));
        break;
    case PickableItemType::None: break;
    }
    pickedUpItemsOnItsOwn = true;
    sayFriendly(*this, 20, true);
    // Hiding comes last, after the switch has stored the object or read its material. It also runs
    // for a None item, which vanishes without filling a hand.
    object.setActive(false);
}

// Works on the arm already stored in attachedArm, not on currentTargetPickableItem: the arm object
// is hidden and the hand prop stands in for it.
void NPCController::PickArmFromGround() {
    sayFriendly(*this, 20, true);
    armBrokeOff = false;
    show(armInHand, true);
    hasArmInHand = true;
    show(attachedArm, false);
}

void NPCController::PickUpEyes() {
    show(eyeInHand, true);
    hasEyeInHand = true;
    PlayerController* player = playerChar.get();
    // The prop and flag are set before this check, so without a player she still ends up holding
    // an eye, in whatever material the prop had.
    if (player == nullptr) return;
    player->hasEyeInHand = false;
    player->holdingEye = nullptr;
    undead_steps::setMeshMaterial(eyeInHand.get(), meshMaterial(player->eyeObj.get()));
    show(player->eyeObj, false);
}

void NPCController::TakeMeatFromSenpaiHand() {
    PlayerController* player = playerChar.get();
    if (player == nullptr) return;
    // One part changes hands per call, and meat goes first: a player holding both meat and an arm
    // gives the meat and keeps the arm.
    if (player->hasMeatInHand) {
        hasMeatInHand = true;
        // The reference is copied before GiveMeat runs, so her meatObj does not depend on what
        // that call does to the player's holdingMeat. The arm branch below keeps the same order.
        meatObj = player->holdingMeat;
        show(undead_steps::isFootPiece(meatObj.get()) ? meatInHand2 : meatInHand, true);
        player->GiveMeat();
    } else if (player->hasArmInHand) {
        hasArmInHand = true;
        attachedArm = player->holdingArm;
        show(armInHand, true);
        player->GiveArm();
    }
}

void NPCController::EatingMeatFromHand() {
    // Meat is eaten before an eye, one per call. Meat has a world object to destroy and forget;
    // the eye exists only as the prop, so hiding it is enough.
    if (hasMeatInHand) {
        show(meatInHand, false);
        show(meatInHand2, false);
        hasMeatInHand = false;
        if (engine::GameObject* meat = meatObj.get()) engine::destroy(*meat);
        meatObj = nullptr;
    } else if (hasEyeInHand) {
        show(eyeInHand, false);
        hasEyeInHand = false;
    }
    // The meal counts even when neither branch ran. Hunger 85 falls to 25, while 40 would give -20
    // and is held at 0.
    hungerLevel = std::max(hungerLevel - 60.0f, 0.0f);
}

// -- back into her sockets ------------------------------------------------------------------------

void NPCController::InsertEye() {
    NPCSkinManager* skins = skinManager.get();
    // A held eye without a material of its own leaves the socket's material as it was.
    std::shared_ptr<engine::Material> eye = meshMaterial(eyeInHand.get());
    // Two calls fill both sockets when she starts with no eyes: the first clears hasNoEyes and
    // sets the left material, the second finds it false and does the right one. The material is
    // assigned before SetHeadBlendShape in both branches.
    if (hasNoEyes) {
        // The first eye is the left one: she sees again.
        if (skins != nullptr) {
            if (eye != nullptr) skins->leftEyeMat = eye;
            skins->SetHeadBlendShape(false);
        }
        hasNoEyes = false;
    } else {
        if (skins != nullptr) {
            if (eye != nullptr) skins->rightEyeMat = eye;
            skins->SetHeadBlendShape(true);
        }
        hasNoRightEye = false;
    }
    hasEyeInHand = false;
    show(eyeInHand, false);
    GoreTouch();
}

// The held prop disappears and the arm on her body appears, while the real object in attachedArm
// is mounted under attachedArmParent. Both flags are cleared, so she neither lacks an arm nor
// holds one.
void NPCController::AttachArmIntoSocket() {
    show(armInHand, false);
    hasNoArm = false;
    hasArmInHand = false;
    PlayNareiQuickMoved();
    show(arm, true);
    mount(attachedArm.get(), attachedArmParent.get());
}

void NPCController::BreakArmFromSkeleton() {
    SkeletonBody* remain = wholeRemain(*this);
    if (remain == nullptr) return;
    show(armInHand, true);
    hasArmInHand = true;
    PlayNareiQuickMoved();
    // The skeleton's piece takes the place of any earlier attachedArm, so a later
    // AttachArmIntoSocket mounts this piece.
    attachedArm = remain->skeletonPiece;
    mount(attachedArm.get(), attachedArmParent.get());
    markRemoved(*remain);
}

// Follows the same path as the arm, but stores the piece in footObject, the reference
// DropItemFromHand releases.
void NPCController::BreakFootFromSkeleton() {
    SkeletonBody* remain = wholeRemain(*this);
    if (remain == nullptr) return;
    show(footInHand, true);
    hasFootInHand = true;
    PlayNareiQuickMoved();
    markRemoved(*remain);
    footObject = remain->skeletonPiece;
    mount(footObject.get(), footParent.get());
}

// Lets go of one part per call, the foot before the meat. With neither in hand it returns early,
// so the switch to FoundPlayer happens only after a real drop.
void NPCController::DropItemFromHand() {
    if (hasFootInHand) {
        letGo(footObject.get());
        hasFootInHand = false;
    } else if (hasMeatInHand) {
        letGo(meatObj.get());
        hasMeatInHand = false;
    } else {
        return;
    }
    SetNewNPCState(NPCAIState::FoundPlayer);
}

// The loose foot object is optional: even without one she is marked footless and the foot on her
// body is hidden.
void NPCController::DeattachFoot() {
    if (engine::GameObject* loose = attachedFoot.get()) {
        loose->transform().setParent(nullptr, true);
        loose->setActive(true);
        kinematic(loose, false);
    }
    hasNoFoot = true;
    show(foot, false);
}

// -- her head -------------------------------------------------------------------------------------

void NPCController::HeadFall() {
    // The hunger test guards only this entry; a direct call to DeattachHead takes the head off at
    // any hunger level.
    if (currentHungerLevel != HungerLevel::ExtremeHunger) DeattachHead();
}

void NPCController::DeattachHead() {
    NPCSkinManager* skins = skinManager.get();
    // Without a skin manager nothing is changed, so headsOff cannot become true while the head
    // stays on.
    if (skins == nullptr) return;
    goreAtHead(*this);
    // From here on the body's PlayNumbered hands its lines to headFacial, if there is one, so the
    // voice scheduled for 2 s later can come from the head.
    headsOff = true;
    skins->DeAttachHead();
    callLater("SayVoice", 2.0f);
    // An undead girl starts her search after 0.5 s; a living character gets the neck spray after
    // 0.2 s instead, never both.
    if (undead) callLater("LookForHead", 0.5f);
    else callLater("EnableBloodSprayNeck", 0.2f);
}

void NPCController::LookForHead() { NareiLookingForHerHeadLoop(10.0f); }

void NPCController::PickUpHead() {
    // The player's hold wins: while hasHeadInHand is set the head is left where it is, and PutHead
    // applies the same test before reattaching.
    if (playerHoldsHead(*this)) return;
    const NPCSkinManager* skins = skinManager.get();
    engine::GameObject* head = skins != nullptr ? skins->npcSeperateHead.get() : nullptr;
    if (head == nullptr) return;
    // Physics is switched off before the head goes to the hand, so it does not fall away from its
    // new parent.
    kinematic(head, true);
    engine::Transform& t = head->transform();
    t.setParent(headAttachPointOnHand.get(), false);
    // The offsets are local to the hand, so they are written after the parent is set.
    t.setLocalPosition(skins->headAttachPos);
    t.setLocalEulerAngles(skins->headAttachRot);
}

void NPCController::PutHead() {
    if (playerHoldsHead(*this)) return;
    const NPCSkinManager* skins = skinManager.get();
    if (engine::GameObject* head = skins != nullptr ? skins->npcSeperateHead.get() : nullptr) {
        const NPCDetectionTag* own = myDetectionTag.get();
        // The separate head goes back under the body's npcHead, or under no parent when there is
        // no detection tag, and is then hidden, since the body shows its own head again.
        head->transform().setParent(own != nullptr ? own->npcHead.get() : nullptr, false);
        head->setActive(false);
    }
    // Runs even when there is no separate head object, so headsOff is still cleared.
    AttachHead();
}

void NPCController::AttachHead() {
    NPCSkinManager* skins = skinManager.get();
    if (skins == nullptr) return;
    goreAtHead(*this);
    timeBeforeHeadPops = 0.0f;
    // Clearing this gives numbered lines back to the body's own face.
    headsOff = false;
    skins->AttachHead();
    PlayNareiQuickMoved();
}

// -- other events of her clips --------------------------------------------------------------------

void NPCController::DropDownOnBlood() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayGotNeckStabbed(transform().position());
}

void NPCController::ChangeNPCSkin() {
    NPCSkinManager* skins = skinManager.get();
    if (skins == nullptr) return;
    // The skin changes first and does not depend on the morph: a missing morpher or profile only
    // leaves the apartment as it is.
    skins->SwitchIntoUndeadSkin();
    ApartmentMorpher* morpher = ApartmentMorpher::instance.get();
    if (morpher == nullptr) return;
    const LevelColorSettings* colours = LevelColorSettings::instance.get();
    // Index 5 needs at least six profiles; a list of exactly five is turned away here.
    if (colours == nullptr || colours->profiles.size() <= kNightmareFloorProfile) {
        warnMissingOnce("colour profile 5 for the apartment's morph");
        return;
    }
    morpher->MorphApartment(colours->profiles[kNightmareFloorProfile], SoundTypeChosen::Nightmare, true, 2.0f);
}

// -- pulling a part off a skeleton remain ---------------------------------------------------------

void NPCController::GettingArmFromSkeleton() { pullFromSkeleton("TakingArmFromSkeleton", "SkeletonArmPulled"); }

void NPCController::GettingFootFromSkeleton() { pullFromSkeleton("TakingFootFromSkeleton", "GettingFootPulled"); }

// Prepares a paired clip, hers and the remain's, without moving the part; that is done by
// BreakArmFromSkeleton and BreakFootFromSkeleton. Everything is checked before the first write, so
// a failed call leaves the previous action's fields untouched.
void NPCController::pullFromSkeleton(const char* ownClip, const char* remainClip) {
    const SkeletonBody* remain = currentInteractedSkeletonBody.get();
    if (remain == nullptr) {
        warnMissingOnce("skeleton remain to pull a part from");
        return;
    }
    const engine::Transform* spot = remain->positionToInteract.get();
    if (spot == nullptr || remain->anim.get() == nullptr) {
        warnMissingOnce("skeleton remain spot or animator");
        return;
    }
    // These fields are filled before the sequence starts, so it finds the clip names, position and
    // wait of this action and not of the last one.
    combineActionName = ownClip;
    combinePlayerActionName = remainClip;
    waitingAfterCombinedAction = 1.0f;
    actionPosition = spot->position();
    actionTransform = remain->positionToInteract;
    combinedActionAIState = NPCAIState::FoundPlayer;
    if (NPCDetectionTag* own = myDetectionTag.get()) own->InAction(true);
    startSequence("playCombineActionForAnimator", playCombineActionForAnimator(remain->anim));
}
