// A world object the player can take: what it gives, how much, the message it shows and how it leaves.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

/// Read and taken by the interaction ray; answers its "UseObject" message.
class InventoryItem : public engine::Behaviour {
public:
    /// What the object gives (NoInventoryItem and HandItem give nothing through the ray).
    enum class Type : int { NoInventoryItem = 0, SwitcherItem = 1, InventoryItem = 2, WeaponItem = 3, BackpackExpand = 4, HandItem = 5 };
    enum class WeaponType : int { Weapon = 0, Ammo = 1 };
    /// How `message` is shown on pickup.
    enum class MessageType : int { None = 0, Hint = 1, Message = 2, ItemName = 3 };
    enum class DisableType : int { Disable = 0, Destroy = 1 };

    Type ItemType = Type::InventoryItem;
    WeaponType weaponType = WeaponType::Weapon;
    MessageType messageType = MessageType::None;
    DisableType disableType = DisableType::Disable;
    std::string message;
    std::shared_ptr<engine::AudioClip> PickupSound;
    float PickupVolume = 0.0f;
    /// Units given.
    int Amount = 1;
    /// The item becomes the switcher's light item.
    bool markLightObject = false;
    /// Item switcher id selected by weapons and switcher items.
    int WeaponID = 0;
    /// Item database id.
    int InventoryID = 0;
    /// Slots added by a backpack.
    int BackpackExpand = 0;
    /// The player rig's sound-effect source, found at start.
    engine::Ref<engine::AudioSource> audioSource;

    void onFirstFrame() override;

    /// The pickup: its sound, then destroyed or hidden.
    void UseObject();
    /// With false, hides the object as a pickup does, silently (an item already taken in a save);
    /// with true, nothing.
    void DisableObject(bool Disable);

    static void describe(engine::TypeInfo<InventoryItem>& t);

private:
    void hide();
};

NAREI_ENUM(InventoryItem::Type, {"NoInventoryItem", 0}, {"SwitcherItem", 1}, {"InventoryItem", 2}, {"WeaponItem", 3},
           {"BackpackExpand", 4}, {"HandItem", 5});
NAREI_ENUM(InventoryItem::WeaponType, {"Weapon", 0}, {"Ammo", 1});
NAREI_ENUM(InventoryItem::MessageType, {"None", 0}, {"Hint", 1}, {"Message", 2}, {"ItemName", 3});
NAREI_ENUM(InventoryItem::DisableType, {"Disable", 0}, {"Destroy", 1});
