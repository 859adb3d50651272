// A world object that only shows a text when it is used.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

/// Read by the interaction ray when the object is used. Its kinds are numbered apart from the
/// pickup's InventoryItem::MessageType.
class Message : public engine::Behaviour {
public:
    enum class MessageType : int { Hint = 0, Message = 1, ItemName = 2 };

    MessageType messageType = MessageType::Message;
    std::string message;

    static void describe(engine::TypeInfo<Message>& t);
};

NAREI_ENUM(Message::MessageType, {"Hint", 0}, {"Message", 1}, {"ItemName", 2});
