// One NPC character's controller: its per-physics-step state machine, combat and paired actions.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/player/heart_speed_controller.hpp"

class NPCAI;

/// An `Evil` character takes the undead skin when it starts.
enum class CharacterType : int { Evil = 0, Good = 1 };
/// The pose a character holds while it stands still.
enum class StandStillActionType : int {
    Raging = 0,
    Relaxed = 1,
    Threatened = 2,
    ScreamingCloseUp = 3,
    StalkingBackOut = 4,
    KillMeNow = 5,
    LookingForHead = 6,
    TryingToTouch = 7,
    UndeadNoEyesAction = 8,
    UndeadEyesActionA = 9,
    UndeadEyesActionB = 10,
    CantSee = 11,
    NoHead = 12,
    InsertEyes = 13,
    RaiseLeg = 14,
    InsertArm = 15,
    DarozurPose = 16,
    EatingMeat = 17,
    CleaningMouth = 18,
    LickingBloodFromFloor = 19,
    WantHoldHand = 20,
    WantHeadPat = 21,
    ChargeForJumpToTree = 22,
};

NAREI_ENUM(CharacterType, {"Evil", 0}, {"Good", 1});
NAREI_ENUM(StandStillActionType, {"Raging", 0}, {"Relaxed", 1}, {"Threatened", 2}, {"ScreamingCloseUp", 3},
           {"StalkingBackOut", 4}, {"KillMeNow", 5}, {"LookingForHead", 6}, {"TryingToTouch", 7},
           {"UndeadNoEyesAction", 8}, {"UndeadEyesActionA", 9}, {"UndeadEyesActionB", 10}, {"CantSee", 11},
           {"NoHead", 12}, {"InsertEyes", 13}, {"RaiseLeg", 14}, {"InsertArm", 15}, {"DarozurPose", 16},
           {"EatingMeat", 17}, {"CleaningMouth", 18}, {"LickingBloodFromFloor", 19}, {"WantHoldHand", 20},
           {"WantHeadPat", 21}, {"ChargeForJumpToTree", 22});

class NPCController : public engine::Behaviour {
public:
    /// How hungry the undead girl is.
    enum class HungerLevel : int { NoHunger = 0, MildHunger = 1, NormalHunger = 2, SevereHunger = 3, ExtremeHunger = 4 };
    /// The part a skeleton remain offers. Numbers are kept by scenes.
    enum class SkeletonRemainTaking : int { None = 0, Arm = 1, Foot = 2 };

    /// This NPC knows where the player is.
    bool playerKnows = false;
    /// This NPC's own handle; its npcCharacter names the character.
    engine::Ref<NPCDetectionTag> myDetectionTag;
    /// The character this NPC last struck, or the one that last struck it.
    engine::Ref<NPCDetectionTag> lastTargetAttacked;

    /// The NPC's delayed full laugh.
    void DelayFullLaugh();

    /// A skeleton's or undead body's arm and foot: the loose part, the part on the body, and their state.
    engine::Ref<engine::GameObject> attachedArm, arm, foot, attachedFoot;
    engine::Ref<engine::Transform> attachedFootParent;
    bool hasNoArm = false;
    bool armBrokeOff = false;
    bool hasNoFoot = false;
    /// Where the player stands for the paired actions.
    engine::Ref<engine::Transform> frontSpotForPlayer, frontSpotForPlayer2, frontSpotForPlayer3, frontSpotForPlayer4,
        frontSpotForPlayer5, frontSpotForPlayer6;
    engine::Ref<engine::CapsuleCollider> capcollider;
    engine::Ref<HeartSpeedController> heartSpeedController;
    /// Paired actions with the player.
    void ReviveByHeartWithPlayer(bool revives);
    void GettingEyeFromPlayer();
    void GettingMeatFromPlayer();
    void GettingHeadFromPlayer();
    void GettingFootFromPlayer();
    void HoldingHandWithZombie();
    void HeadPatZombie();
    /// The severed head goes back on.
    void AttachHead();
    void PlayNareiQuickMoved();
    void GoreTouch();

    /// Its brain, which holds its behaviour state.
    engine::Ref<NPCAI> npcAI;
    /// Takes part in play.
    bool isActive = true;
    /// Busy in a scripted or paired action.
    bool inAction = false;
    bool isDead = false;
    /// Another character carries it.
    bool isHoldedByAnotherNPC = false;
    /// Missing parts of the undead girl (hasNoArm and hasNoFoot above).
    bool hasNoHeart = false;
    bool hasNoEyes = false;
    bool hasNoRightEye = false;
    /// Her head is off.
    bool headsOff = false;
    /// The part she holds.
    bool hasMeatInHand = false;
    bool hasArmInHand = false;
    bool hasFootInHand = false;
    bool hasEyeInHand = false;
    StandStillActionType currentStandStillAction = StandStillActionType::Raging;
    /// The character it attends to.
    engine::Ref<NPCDetectionTag> currentTarget;
    HungerLevel currentHungerLevel = HungerLevel::NoHunger;
    CharacterType charType = CharacterType::Evil;
    /// Seconds before it may choose a new target.
    float relaxTimer = 0.0f;

    static void describe(engine::TypeInfo<NPCController>& t);
};

NAREI_ENUM(NPCController::HungerLevel, {"NoHunger", 0}, {"MildHunger", 1}, {"NormalHunger", 2}, {"SevereHunger", 3},
           {"ExtremeHunger", 4});
NAREI_ENUM(NPCController::SkeletonRemainTaking, {"None", 0}, {"Arm", 1}, {"Foot", 2});
