// What an NPC sees: its view cones and sight range; its brain holds the sight rays.
#include <string>

#include "engine/core/log.hpp"
#include "game/antagonist/mind/sight_rules.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/player/player_controller.hpp"

namespace {

/// The transform of a handle's body, none when it is gone.
const engine::Transform* bodyOf(const engine::Ref<NPCDetectionTag>& tag) {
    const NPCDetectionTag* t = tag.get();
    return t != nullptr ? &t->transform() : nullptr;
}

}  // namespace

// -- the controller's cones and range ---------------------------------------------------------------

bool NPCController::isInNpcFOV(engine::Ref<NPCDetectionTag> npcDetect) {
    // The cone starts at the head and follows where the head points, so turning the head moves it
    // while the body stays put. A missing head, a missing target or having no eyes all count as
    // unseen.
    const engine::Transform* head = headPos.get();
    const engine::Transform* target = bodyOf(npcDetect);
    if (hasNoEyes || head == nullptr || target == nullptr) return false;
    return sight::inCone(FOVAngle, head->forward(), head->position(), target->position());
}

bool NPCController::isInNpcFOVObject(engine::Ref<engine::Transform> objectInView) {
    const engine::Transform* head = headPos.get();
    const engine::Transform* target = objectInView.get();
    if (hasNoEyes || head == nullptr || target == nullptr) return false;
    return sight::inCone(FOVAngle, head->forward(), head->position(), target->position());
}

// This cone hangs on the controller's own transform and bodyFOVAngle, so it needs no head
// transform and ignores where the head is turned.
bool NPCController::isInNpcBodyFOV(engine::Ref<NPCDetectionTag> npcDetect) {
    const engine::Transform* target = bodyOf(npcDetect);
    if (hasNoEyes || target == nullptr) return false;
    return sight::inCone(bodyFOVAngle, transform().forward(), transform().position(), target->position());
}

bool NPCController::isDetected(engine::Ref<NPCDetectionTag> tag) { return isInNpcFOV(tag); }

// Tests the cone only; distance and sight rays are added by IsInViewRange.
bool NPCController::isDetected(engine::Ref<engine::GameObject> obj) {
    engine::GameObject* object = obj.get();
    return object != nullptr && isInNpcFOVObject(&object->transform());
}

bool NPCController::isInSeeDistance(engine::Ref<NPCDetectionTag> detectedTag) {
    const NPCDetectionTag* tag = detectedTag.get();
    if (tag == nullptr) return false;
    const float d = engine::Vector3::distance(tag->transform().position(), transform().position());
    if (tag->type != NPCType::Player) return d <= seeDistance;
    engine::log::info(tag->gameObject().name());
    const PlayerController* player = tag->playerController.get();
    const bool crouching = player != nullptr && player->state == 1;
    // Crouching shortens the range instead of hiding the player outright. With seeDistance 20 and
    // crouchSeeDistance 5, a crouching player at 12 is missed and one at 4 is still seen. Without
    // a player controller the player counts as standing.
    return (d <= seeDistance && !crouching) || d <= crouchSeeDistance;
}

bool NPCController::isInSeeDistance(engine::Ref<engine::GameObject> obj) {
    const engine::GameObject* object = obj.get();
    return object != nullptr && engine::Vector3::distance(object->transform().position(), transform().position()) <= seeDistance;
}

// The conditions stop at the first failure, so the brain is asked last and only about a tag
// already inside cone and range. The cone is measured from the head, the distance from the body.
bool NPCController::IsInViewRange(engine::Ref<NPCDetectionTag> tag) {
    NPCAI* brain = npcAI.get();
    return !hasNoEyes && isInNpcFOV(tag) && isInSeeDistance(tag) && brain != nullptr && brain->PlayerCanDetectAI(tag);
}

// For plain objects the range is seeDistance alone, with no crouch rule, and the brain is asked
// through its head variant.
bool NPCController::IsInViewRange(engine::Ref<engine::GameObject> obj) {
    NPCAI* brain = npcAI.get();
    return !hasNoEyes && isDetected(obj) && isInSeeDistance(obj) && brain != nullptr && brain->PlayerCanDetectAIHead(obj);
}

bool NPCController::IsInBodyViewRange(engine::Ref<NPCDetectionTag> tag) {
    NPCAI* brain = npcAI.get();
    return !hasNoEyes && isInNpcBodyFOV(tag) && isInSeeDistance(tag) && brain != nullptr && brain->PlayerCanDetectAI(tag);
}
