/*
 * Describes the key label's six fields to the engine under their own member names; it registers no
 * methods, so the type is exposed as plain data.
 */
#include "game/world/key_name_tag.hpp"

#include "engine/core/field_codecs.hpp"
#include "game/world/ai_interactible_object.hpp"

void KeyNameTag::describe(engine::TypeInfo<KeyNameTag>& t) {
    t.field("roomName", &KeyNameTag::roomName);
    t.field("keyId", &KeyNameTag::keyId);
    t.field("textMesh", &KeyNameTag::textMesh);
    t.field("keyHolder", &KeyNameTag::keyHolder);
    t.field("aiKnowsPos", &KeyNameTag::aiKnowsPos);
    t.field("pickedUp", &KeyNameTag::pickedUp);
}
