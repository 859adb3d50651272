// One authored record of the item database: texts, icon, world templates, switches, sounds, limits and combinations.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"  // type_info.hpp needs Component complete
#include "engine/core/type_info.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/prefab.hpp"

/// What an item does when it is used or combined (the inventory acts on it).
enum class typeEnum : int { Normal = 0, Heal = 1, ItemPart = 2, Weapon = 3, Bullets = 4, Light = 5 };

/// Held by the database asset in list order; the game names an item by its position in that list.
struct ItemMapper {
    struct Booleans {
        /// Units share one slot with a count.
        bool isStackable = false;
        bool isUsable = false;
        bool isCombinable = false;
        bool isDroppable = false;
        /// A combination yields resultCombineID.
        bool CombineGetItem = false;
        /// The item survives being combined.
        bool CombineNoRemove = false;
        /// A combination selects combineSwitcherID in the item switcher.
        bool CombineGetSwItem = false;
        /// Using the item selects its switcher item.
        bool UseItemSwitcher = false;

        static void describe(engine::TypeInfo<Booleans>& t);
    };

    struct Sounds {
        std::shared_ptr<engine::AudioClip> useSound;
        std::shared_ptr<engine::AudioClip> combineSound;
        float soundVolume = 1.0f;

        static void describe(engine::TypeInfo<Sounds>& t);
    };

    struct Settings {
        /// 0: no limit.
        int maxItemCount = 0;
        /// Item switcher id; -1 none.
        int useSwitcherID = -1;
        /// Health restored by a Heal item.
        int healAmount = 0;

        static void describe(engine::TypeInfo<Settings>& t);
    };

    /// One partner of a combination.
    struct CombineSettings {
        int combineWithID = 0;
        int resultCombineID = 0;
        int combineSwitcherID = 0;

        static void describe(engine::TypeInfo<CombineSettings>& t);
    };

    std::string Title;
    /// Kept equal to the record's index by the authoring operations; the game never reads it.
    int ID = 0;
    std::string Description;
    typeEnum itemType = typeEnum::Normal;
    std::shared_ptr<engine::Sprite> itemSprite;
    /// Spawned when one unit is dropped.
    std::shared_ptr<engine::Prefab> dropObject;
    /// Spawned when a stack is dropped.
    std::shared_ptr<engine::Prefab> packDropObject;
    Booleans itemToggles;
    Sounds itemSounds;
    Settings itemSettings;
    std::vector<CombineSettings> combineSettings;

    static void describe(engine::TypeInfo<ItemMapper>& t);
};

NAREI_ENUM(typeEnum, {"Normal", 0}, {"Heal", 1}, {"ItemPart", 2}, {"Weapon", 3}, {"Bullets", 4}, {"Light", 5});
