#include "game/antagonist/mind/npc_detection_tag.hpp"

#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/presentation/blood_trail.hpp"
#include "game/player/player_controller.hpp"

bool NPCDetectionTag::isInNpcBodyFOV(engine::Ref<NPCDetectionTag> other) {
    const NPCDetectionTag* tag = other.get();
    if (tag == nullptr) return false;
    // the same position gives no direction, which counts as in front
    const engine::Vector3 toOther = (tag->transform().position() - transform().position()).normalized();
    return engine::Vector3::dot(transform().forward(), toOther) >= 0.0f;
}

void NPCDetectionTag::describe(engine::TypeInfo<NPCDetectionTag>& t) {
    t.field("type", &NPCDetectionTag::type);
    t.field("playerController", &NPCDetectionTag::playerController);
    t.field("npcController", &NPCDetectionTag::npcController);
    t.field("npcCharacter", &NPCDetectionTag::npcCharacter);
    t.method("IsAttacked", &NPCDetectionTag::IsAttacked);
    t.field("darozurController", &NPCDetectionTag::darozurController);
    t.field("npcHead", &NPCDetectionTag::npcHead);
    t.field("bloodTrail", &NPCDetectionTag::bloodTrail);
    t.method("CanDodgeAttack", &NPCDetectionTag::CanDodgeAttack);
    t.method("DodgeAttack", &NPCDetectionTag::DodgeAttack);
    t.method("isInNpcBodyFOV", &NPCDetectionTag::isInNpcBodyFOV);
}
