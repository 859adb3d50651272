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

class NPCController : public engine::Behaviour {
public:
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

    static void describe(engine::TypeInfo<NPCController>& t) {
        t.field("attachedArm", &NPCController::attachedArm);
        t.field("arm", &NPCController::arm);
        t.field("foot", &NPCController::foot);
        t.field("attachedFoot", &NPCController::attachedFoot);
        t.field("attachedFootParent", &NPCController::attachedFootParent);
        t.field("hasNoArm", &NPCController::hasNoArm);
        t.field("armBrokeOff", &NPCController::armBrokeOff);
        t.field("hasNoFoot", &NPCController::hasNoFoot);
        t.field("frontSpotForPlayer", &NPCController::frontSpotForPlayer);
        t.field("frontSpotForPlayer2", &NPCController::frontSpotForPlayer2);
        t.field("frontSpotForPlayer3", &NPCController::frontSpotForPlayer3);
        t.field("frontSpotForPlayer4", &NPCController::frontSpotForPlayer4);
        t.field("frontSpotForPlayer5", &NPCController::frontSpotForPlayer5);
        t.field("frontSpotForPlayer6", &NPCController::frontSpotForPlayer6);
        t.field("capcollider", &NPCController::capcollider);
        t.field("heartSpeedController", &NPCController::heartSpeedController);
        t.method("ReviveByHeartWithPlayer", &NPCController::ReviveByHeartWithPlayer);
        t.method("GettingEyeFromPlayer", &NPCController::GettingEyeFromPlayer);
        t.method("GettingMeatFromPlayer", &NPCController::GettingMeatFromPlayer);
        t.method("GettingHeadFromPlayer", &NPCController::GettingHeadFromPlayer);
        t.method("GettingFootFromPlayer", &NPCController::GettingFootFromPlayer);
        t.method("HoldingHandWithZombie", &NPCController::HoldingHandWithZombie);
        t.method("HeadPatZombie", &NPCController::HeadPatZombie);
        t.method("AttachHead", &NPCController::AttachHead);
        t.method("PlayNareiQuickMoved", &NPCController::PlayNareiQuickMoved);
        t.method("GoreTouch", &NPCController::GoreTouch);
        t.field("playerKnows", &NPCController::playerKnows);
        t.field("myDetectionTag", &NPCController::myDetectionTag);
        t.field("lastTargetAttacked", &NPCController::lastTargetAttacked);
        t.method("DelayFullLaugh", &NPCController::DelayFullLaugh);
    }
};

NAREI_ENUM(NPCController::SkeletonRemainTaking, {"None", 0}, {"Arm", 1}, {"Foot", 2});
