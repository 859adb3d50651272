// One row of the notification panel: shows a pickup, message or warning line, then fades away by itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

/// Made by the hub for each line; 1.5 s of game time after a text is set it fades to alpha 0.1
/// over 0.5 s and, 2 s after the text, it is gone. While game time stands still the row stays.
class ItemPickupNotification : public engine::Behaviour {
public:
    engine::Ref<engine::Text> ItemText;
    engine::Ref<engine::Image> ItemImage;
    /// The fade has ended; the row removes itself in the next frame.
    bool isFaded = false;

    void onFrame() override;

    /// "PICKED UP " followed by the text in capitals.
    void SetPickupNotification(const std::string& notification);
    /// The text in capitals as the whole line.
    void SetNotification(const std::string& notification);
    /// As SetNotification, with `icon` as the row's image.
    void SetNotificationIcon(const std::string& notification, std::shared_ptr<engine::Sprite> icon);

    static void describe(engine::TypeInfo<ItemPickupNotification>& t);

private:
    void show(std::string line);
    engine::Sequence fadeAway();
    engine::Sequence fadeTo(float alpha, float seconds);
};

/// Capitals of UTF-8 text by the simple per-letter mapping (Latin, Greek, Cyrillic); other
/// characters, and bytes that are not UTF-8, are kept as they are.
std::string upperCaseText(std::string_view text);
