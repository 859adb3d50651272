#include "game/world/key_name_tag.hpp"

#include "game/world/ai_interactible_object.hpp"

void KeyNameTag::describe(engine::TypeInfo<KeyNameTag>& t) { t.field("keyHolder", &KeyNameTag::keyHolder); }
