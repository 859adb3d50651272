// One row of the notification panel: shows a pickup, message or warning line, then fades away by itself.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/sprite.hpp"

class ItemPickupNotification : public engine::Behaviour {
public:
    /// "PICKED UP " followed by the text in capitals.
    void SetPickupNotification(const std::string& notification);
    /// The text in capitals as the whole line.
    void SetNotification(const std::string& notification);
    /// As SetNotification, with `icon` as the row's image.
    void SetNotificationIcon(const std::string& notification, std::shared_ptr<engine::Sprite> icon);

    static void describe(engine::TypeInfo<ItemPickupNotification>& t) {
        t.method("SetPickupNotification", &ItemPickupNotification::SetPickupNotification);
        t.method("SetNotification", &ItemPickupNotification::SetNotification);
    }
};
