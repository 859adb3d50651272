// What an NPC sees: its view cones and sight range, and its brain's sight rays and line of sight.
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

bool NPCController::isInNpcBodyFOV(engine::Ref<NPCDetectionTag> npcDetect) {
    const engine::Transform* target = bodyOf(npcDetect);
    if (hasNoEyes || target == nullptr) return false;
    return sight::inCone(bodyFOVAngle, transform().forward(), transform().position(), target->position());
}

bool NPCController::isDetected(engine::Ref<NPCDetectionTag> tag) { return isInNpcFOV(tag); }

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
    return (d <= seeDistance && !crouching) || d <= crouchSeeDistance;
}

bool NPCController::isInSeeDistance(engine::Ref<engine::GameObject> obj) {
    const engine::GameObject* object = obj.get();
    return object != nullptr && engine::Vector3::distance(object->transform().position(), transform().position()) <= seeDistance;
}

bool NPCController::IsInViewRange(engine::Ref<NPCDetectionTag> tag) {
    NPCAI* brain = npcAI.get();
    return !hasNoEyes && isInNpcFOV(tag) && isInSeeDistance(tag) && brain != nullptr && brain->PlayerCanDetectAI(tag);
}

bool NPCController::IsInViewRange(engine::Ref<engine::GameObject> obj) {
    NPCAI* brain = npcAI.get();
    return !hasNoEyes && isDetected(obj) && isInSeeDistance(obj) && brain != nullptr && brain->PlayerCanDetectAIHead(obj);
}

bool NPCController::IsInBodyViewRange(engine::Ref<NPCDetectionTag> tag) {
    NPCAI* brain = npcAI.get();
    return !hasNoEyes && isInNpcBodyFOV(tag) && isInSeeDistance(tag) && brain != nullptr && brain->PlayerCanDetectAI(tag);
}

// -- the brain's sight rays --------------------------------------------------------------------------

bool NPCAI::RayCastToAndFrom(engine::Vector3 From, engine::Vector3 To, engine::Ref<NPCDetectionTag> tag) {
    const NPCDetectionTag* who = tag.get();
    if (who == nullptr) return false;
    const engine::GameObject* first = sight::firstHit(From, To, mask);
    return first != nullptr && sight::namesCharacter(first->name(), who->type);
}

bool NPCAI::RayCastToAndFrom(engine::Vector3 From, engine::Vector3 To, engine::Ref<engine::GameObject> obj) {
    return RayCastToAndFrom(From, To, obj, mask);
}

bool NPCAI::RayCastToAndFrom(engine::Vector3 From, engine::Vector3 To, engine::Ref<engine::GameObject> obj, int masker) {
    const engine::GameObject* first = sight::firstHit(From, To, masker);
    return first != nullptr && first == obj.get();
}

engine::Ref<engine::GameObject> NPCAI::RayCastToAndFrom(engine::Vector3 From, engine::Vector3 To, int masker) {
    return sight::firstHit(From, To, masker);
}

bool NPCAI::RayCastToAndFromShort(engine::Vector3 From, engine::Vector3 To, int dMask) {
    return sight::firstHit(From, To, dMask, 2.5f) != nullptr;
}

// -- the brain's line of sight -----------------------------------------------------------------------

bool NPCAI::PlayerCanDetectAI(engine::Ref<NPCDetectionTag> npc) {
    const NPCController* own = controller.get();
    NPCDetectionTag* who = npc.get();
    if (own == nullptr || own->hasNoEyes || who == nullptr || sight::hiddenInClosedLocker(*who)) return false;
    const engine::Transform* eye = own->headPos.get();
    const engine::Transform* head = who->npcHead.get();
    if (eye == nullptr || head == nullptr) return false;
    return RayCastToAndFrom(eye->position(), head->position(), npc);
}

bool NPCAI::PlayerCanDetectAIHead(engine::Ref<NPCDetectionTag> npc) { return PlayerCanDetectAI(npc); }

bool NPCAI::PlayerCanDetectAIHead(engine::Ref<engine::GameObject> obj) {
    const NPCController* own = controller.get();
    engine::GameObject* object = obj.get();
    const engine::Transform* eye = own != nullptr ? own->headPos.get() : nullptr;
    if (own == nullptr || own->hasNoEyes || object == nullptr || eye == nullptr) return false;
    return RayCastToAndFrom(eye->position(), object->transform().position(), obj);
}

bool NPCAI::PlayerCanDetectObject(engine::Ref<engine::Transform> objectInView) {
    const NPCController* own = controller.get();
    engine::Transform* target = objectInView.get();
    const engine::Transform* eye = own != nullptr ? own->headPos.get() : nullptr;
    if (own == nullptr || own->hasNoEyes || target == nullptr || eye == nullptr) return false;
    return RayCastToAndFrom(eye->position(), target->position(), &target->gameObject());
}
