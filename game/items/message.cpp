/*
 * Registers the message kind and text under their field names.
 */
#include "game/items/message.hpp"

#include "engine/core/field_codecs.hpp"

void Message::describe(engine::TypeInfo<Message>& t) {
    t.field("messageType", &Message::messageType);
    t.field("message", &Message::message);
}
