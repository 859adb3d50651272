// The scene's face of the configuration store: picks the file on creation and forwards every call.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "game/framework/config_manager.hpp"

/// On creation it chooses the folder and the file and reads it, so every component can read the
/// configuration from its first frame on. In a level (beside the hub) the file name comes from the
/// preference "GameConfig" that the menus write; elsewhere the handler writes that preference.
class ConfigHandler : public engine::Behaviour {
public:
    /// The file name without extension.
    std::string ConfigName = "GameConfig";
    Orvanthe::Configuration::FilePath savePath = Orvanthe::Configuration::FilePath::GameDataPath;
    bool showDebug = false;
    /// Busy indicator shown by ShowSpinner; optional.
    engine::Ref<engine::GameObject> Spinner;
    /// Set on creation when the file did not exist.
    bool Error = false;

    void onCreate() override;

    // -- forwarded to the store --
    std::optional<std::string> Deserialize(std::string_view section, std::string_view key);
    /// bool, integers, float, KeyCode, Color or std::string; T{} when missing or unreadable.
    template <class T>
    T Deserialize(std::string_view section, std::string_view key) {
        return Orvanthe::Configuration::ConfigManager::Deserialize<T>(section, key);
    }
    /// Valid until the store next changes; null when missing.
    const Orvanthe::Configuration::ConfigSection* DeserializeSection(const std::string& section);
    Orvanthe::Configuration::ConfigManager::WriteHandle Serialize(std::string_view section, std::string_view key,
                                                                  std::string_view value);
    /// Numbers and flags in the invariant format.
    template <class T>
        requires std::is_arithmetic_v<T>
    Orvanthe::Configuration::ConfigManager::WriteHandle Serialize(std::string_view section, std::string_view key,
                                                                  T value) {
        return Orvanthe::Configuration::ConfigManager::Serialize(section, key, value);
    }
    Orvanthe::Configuration::ConfigManager::WriteHandle Serialize(std::string_view section,
                                                                  const Orvanthe::Configuration::ConfigSection& values);
    void CreateSection(const std::string& section);
    bool ContainsSection(const std::string& section);
    /// False when the section is missing.
    bool ContainsSectionKey(std::string_view section, std::string_view key);
    void RemoveSectionKey(std::string_view section, std::string_view key);
    void RemoveSection(const std::string& section);
    bool ExistFile(const std::string& file);

    // -- its own --
    /// The key text read at that index of every key line read so far; empty (logged) outside it.
    std::string GetKey(int index);
    int GetKeysCount();
    int GetKeysSectionCount(const std::string& section);
    /// Shows Spinner for that many seconds of game time (nothing without a Spinner).
    void ShowSpinner(float seconds);
    engine::Sequence Spinning(float seconds);

    static void describe(engine::TypeInfo<ConfigHandler>& t);
};
