// What she sees: her view cone, see distances, her choice of target, her floor tile and the player's locker.
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"

using namespace darozur;

namespace {

bool inCone(const DarozurController& her, const engine::Transform& head, engine::Vector3 point) {
    const engine::Vector3 toPoint = (point - head.position()).normalized();
    const float offFacing = (1.0f - engine::Vector3::dot(head.forward(), toPoint)) * 90.0f;
    return std::min(her.FOVAngle, 359.9999f) / 2.0f >= offFacing;
}

const engine::Transform& headOf(DarozurController& her) {
    const engine::Transform* head = her.headPos.get();
    return head != nullptr ? *head : her.transform();
}

}  // namespace

bool DarozurController::isInNpcFOV() { return isInNpcFOV(currentTarget); }

bool DarozurController::isInNpcFOV(engine::Ref<NPCDetectionTag> npc) {
    const NPCDetectionTag* who = npc.get();
    return who != nullptr && inCone(*this, headOf(*this), who->transform().position());
}

bool DarozurController::isInNpcFOVObject(engine::Ref<engine::Transform> objectInView) {
    const engine::Transform* point = objectInView.get();
    return point != nullptr && inCone(*this, headOf(*this), point->position());
}

bool DarozurController::isDetected(engine::Ref<NPCDetectionTag> npc) { return isInNpcFOV(npc); }

bool DarozurController::isInSeeDistance(engine::Ref<NPCDetectionTag> npc) { return isInSeeDistance(npc, seeDistance); }

bool DarozurController::isInSeeDistance(engine::Ref<NPCDetectionTag> npc, float distance) {
    NPCDetectionTag* who = npc.get();
    DarozurAI* mind = aI.get();
    if (who == nullptr || mind == nullptr) return false;
    const float d = mind->GetPlayerDistance(npc);
    const PlayerController* player = who->type == NPCType::Player ? who->playerController.get() : nullptr;
    if (player == nullptr) return d <= seeDistance;
    const bool crouching = player->state == 1;
    return (d <= distance && !crouching) || d <= crouchSeeDistance;
}

bool DarozurController::IsInViewRange(engine::Ref<NPCDetectionTag> npc) {
    DarozurAI* mind = aI.get();
    return mind != nullptr && isInNpcFOV(npc) && isInSeeDistance(npc) && mind->PlayerCanDetectAI(npc);
}

void DarozurController::CanSeePlayerInRange() {
    DarozurAI* mind = aI.get();
    NPCDetectionTag* target = currentTarget.get();
    if (mind == nullptr || target == nullptr) return;
    if (!mind->DistanceReachedPlayerAndAI(8.0f) || !mind->PlayerCanDetectAI(currentTarget)) return;
    setState(*this, AIState::FoundYou);
    if (mind->playerLookingAt())
        if (DarozurFacialControl* face = facial.get()) face->FoundYou(false);
    attackTarget = &target->gameObject();
    PatrolToDestination(target->transform().position());
}

bool DarozurController::CheckPlayerAroundCircle(std::string) {
    const engine::Vector3 centre = transform().position() + engine::Vector3::up();
    for (const engine::Collider* collider : engine::Physics::overlapSphere(centre, 1.5f, detectMask))
        if (collider->gameObject().tag() == "Player") return true;
    return false;
}

float DarozurController::GetDistanceBetweenPlayer() {
    DarozurAI* mind = aI.get();
    return mind != nullptr ? mind->GetPlayerDistance(currentTarget) : 0.0f;
}

float DarozurController::GetLastTimeDetected() { return lastTimeDetected; }

bool DarozurController::NotSeenSinceSomeTime() { return lastTimeDetected > maxTimeBeforeLoseSight; }

engine::Ref<NPCDetectionTag> DarozurController::npcsDetectedInViews() {
    DarozurAI* mind = aI.get();
    if (mind == nullptr) return nullptr;
    engine::Ref<NPCDetectionTag> nearest;
    float best = 1000.0f;
    for (const engine::Ref<NPCDetectionTag>& candidate : npcDetected) {
        NPCDetectionTag* who = candidate.get();
        if (who == nullptr || !who->isActive) continue;
        if (!isInNpcFOV(candidate) || !isInSeeDistance(candidate)) continue;
        engine::log::info("npc that are in see range : " + who->gameObject().name());
        if (!mind->PlayerCanDetectAI(candidate)) continue;
        if (!who->IsSenpai() && who->IsRelaxed()) return candidate;
        engine::log::info("npc that can be detected : " + who->gameObject().name());
        const float d = mind->GetPlayerDistance(candidate);
        if (d < best) {
            best = d;
            nearest = candidate;
        }
    }
    // Only a character actually found sends her off her engagement; seeing nobody this step keeps it.
    if (nearest.get() != nullptr && nearest.get() != currentTarget.get() && stateIn(*this, AIState::FoundYou, AIState::Attacking)) {
        currentTarget = nearest;
        setState(*this, AIState::Investigating);
        PatrolToDestination(lastPlayerPos);
    }
    return nearest;
}

void DarozurController::RefreshNPCDetectionTags() {
    npcDetected.clear();
    const NPCTagManager* registry = NPCTagManager::instance.get();
    if (registry == nullptr) return;
    const std::string& own = gameObject().name();
    for (const engine::Ref<NPCDetectionTag>& tag : registry->npcTags) {
        const NPCDetectionTag* who = tag.get();
        if (who != nullptr && who->gameObject().name() == own) continue;
        npcDetected.push_back(tag);
    }
}

void DarozurController::CheckFloorTile() {
    const engine::Transform* feet = ground.get();
    if (feet == nullptr) return;
    for (engine::Collider* collider : engine::Physics::overlapSphere(feet->position(), 0.2f)) {
        engine::GameObject& object = collider->gameObject();
        if (object.tag() != "Floor") continue;
        const CustomTag* last = lastFloorTag.get();
        if (last != nullptr && &last->gameObject() == &object) continue;
        if (CustomTag* tile = object.getComponent<CustomTag>()) lastFloorTag = tile;
    }
}

void DarozurController::CheckIfPlayerInLocker() {
    NPCDetectionTag* target = currentTarget.get();
    const PlayerController* player = targetIsPlayer(*this) ? target->playerController.get() : nullptr;
    if (player != nullptr && target->IsInLocker()) {
        if (player->currentLocker.get() != nullptr) lockerToCheck = player->currentLocker;
        return;
    }
    lockerToCheck = nullptr;
}

bool DarozurController::CheckOutsideRoomFlag() {
    PlayerController* player = playerOf(*this);
    return player != nullptr && player->GetOutSideRoom().get() == helpingRoom.get();
}

void DarozurController::describeSenses(engine::TypeInfo<DarozurController>& t) {
    t.field("timeBeforeFindSpotFails", &DarozurController::timeBeforeFindSpotFails);
    t.field("timeBeforeAIStartsToAttract", &DarozurController::timeBeforeAIStartsToAttract);
    t.field("hasBeenToOffice", &DarozurController::hasBeenToOffice);
    t.field("numberOfTimesLookedAround", &DarozurController::numberOfTimesLookedAround);
    t.field("lastFloorTag", &DarozurController::lastFloorTag);
    t.method("isInNpcFOV", static_cast<bool (DarozurController::*)()>(&DarozurController::isInNpcFOV));
    t.method("isInNpcFOVObject", &DarozurController::isInNpcFOVObject);
    t.method("isDetected", &DarozurController::isDetected);
    t.method("isInSeeDistance", static_cast<bool (DarozurController::*)(engine::Ref<NPCDetectionTag>)>(&DarozurController::isInSeeDistance));
    t.method("IsInViewRange", &DarozurController::IsInViewRange);
    t.method("CanSeePlayerInRange", &DarozurController::CanSeePlayerInRange);
    t.method("CheckPlayerAroundCircle", &DarozurController::CheckPlayerAroundCircle);
    t.method("GetDistanceBetweenPlayer", &DarozurController::GetDistanceBetweenPlayer);
    t.method("GetLastTimeDetected", &DarozurController::GetLastTimeDetected);
    t.method("NotSeenSinceSomeTime", &DarozurController::NotSeenSinceSomeTime);
    t.method("npcsDetectedInViews", &DarozurController::npcsDetectedInViews);
    t.method("RefreshNPCDetectionTags", &DarozurController::RefreshNPCDetectionTags);
    t.method("CheckFloorTile", &DarozurController::CheckFloorTile);
    t.method("CheckIfPlayerInLocker", &DarozurController::CheckIfPlayerInLocker);
    t.method("CheckOutsideRoomFlag", &DarozurController::CheckOutsideRoomFlag);
    t.method("PlayerFoundDetection", &DarozurController::PlayerFoundDetection);
    t.method("StartIntro", &DarozurController::StartIntro);
    t.method("NareiAttackTired", &DarozurController::NareiAttackTired);
    t.method("NareiRunningTired", &DarozurController::NareiRunningTired);
    t.method("GoToSafePlace", &DarozurController::GoToSafePlace);
    t.method("DoKeyAndItemPickupInVicinityCheck", &DarozurController::DoKeyAndItemPickupInVicinityCheck);
    t.method("CanBeScared", &DarozurController::CanBeScared);
    t.method("IsPlayerAThreat", &DarozurController::IsPlayerAThreat);
    t.method("GoDoHallwayAmbush", static_cast<void (DarozurController::*)()>(&DarozurController::GoDoHallwayAmbush));
    t.method("GoTakeNewKnife", &DarozurController::GoTakeNewKnife);
    t.method("GoOutAndCloseTheSafeRoom", &DarozurController::GoOutAndCloseTheSafeRoom);
    t.method("ShowsHerSelf", &DarozurController::ShowsHerSelf);
    t.method("DisapearHerSelf", &DarozurController::DisapearHerSelf);
    t.method("CalculateDarozurHealthState", &DarozurController::CalculateDarozurHealthState);
    t.method("InduceNightmareAroundNarei", &DarozurController::InduceNightmareAroundNarei);
    t.method("StartDragginToRoomAfterTriggeredTrap", &DarozurController::StartDragginToRoomAfterTriggeredTrap);
    t.method("SpawnPlayerAtOfficeWindow", &DarozurController::SpawnPlayerAtOfficeWindow);
    t.method("RunDoorCheckUp", &DarozurController::RunDoorCheckUp);
    t.method("IsDoorCanBeInteracted", &DarozurController::IsDoorCanBeInteracted);
    t.method("ScarePlayer", &DarozurController::ScarePlayer);
    t.method("RunPowerShutDown", &DarozurController::RunPowerShutDown);
    t.method("RemoveKeyFromVicinity", &DarozurController::RemoveKeyFromVicinity);
    t.method("WaitForAmbushInsideRoom", &DarozurController::WaitForAmbushInsideRoom);
    t.method("HideInsideLockerCurrentRoom", &DarozurController::HideInsideLockerCurrentRoom);
    t.method("HasAvailableHangerForKey", &DarozurController::HasAvailableHangerForKey);
    t.method("HangKeyOnTheAvailableHanger", &DarozurController::HangKeyOnTheAvailableHanger);
    t.method("CanTakeRest", &DarozurController::CanTakeRest);
    t.method("GoTakeRest", &DarozurController::GoTakeRest);
}
