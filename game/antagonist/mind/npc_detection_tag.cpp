#include "game/antagonist/mind/npc_detection_tag.hpp"

#include "game/player/player_controller.hpp"

void NPCDetectionTag::describe(engine::TypeInfo<NPCDetectionTag>& t) {
    t.field("type", &NPCDetectionTag::type);
    t.field("playerController", &NPCDetectionTag::playerController);
    t.method("IsAttacked", &NPCDetectionTag::IsAttacked);
}
