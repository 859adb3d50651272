/*
 * Connects a scene object to the shared configuration store. On creation it sets the folder and
 * then the file, which also loads it, and a preference carries the file name from the menus to the
 * levels. After that the store methods pass their calls straight on, so all handlers see the same
 * values. Apart from the store, it can show a busy indicator for a given time.
 */
#include "game/framework/config_handler.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/preferences.hpp"

using Orvanthe::Configuration::ConfigManager;

namespace {

constexpr std::string_view kConfigPreference = "GameConfig";

/// Only a name that stays inside the configuration folder, as itself and with its extension.
bool isConfinedName(const std::string& name) {
    // Both forms are tested because both are used: the bare name goes into the preference, while
    // the result of CheckExtension is the name that reaches the disk.
    return engine::files::isPlainFileName(name) && engine::files::isPlainFileName(ConfigManager::CheckExtension(name));
}

}  // namespace

void ConfigHandler::onCreate() {
    // The folder has to be set before SetFilename, which joins folder and name and reads the file
    // at once. If no folder had been set, the store would use GameDataPath whatever savePath says.
    ConfigManager::SetFilePath(savePath);
    ConfigManager::EnableDebugging(showDebug);

    // The hub's object marks a level: the menus chose the file and left its name in a preference.
    const bool inLevel = gameObject().getComponent("ZEMT_GameManager") != nullptr;
    if (inLevel) {
        if (engine::Preferences::hasKey(kConfigPreference)) {
            const std::string stored = engine::Preferences::getString(kConfigPreference);
            // The stored name replaces ConfigName only when it passes; otherwise the name set on
            // the component is used.
            if (isConfinedName(stored)) {
                ConfigName = stored;
            } else {
                engine::log::warning("Config Warning: the stored config name \"" + stored +
                                     "\" is not a plain file name; using " + ConfigName);
            }
        }
        ConfigManager::SetFilename(ConfigName);
        // The path stays chosen even when the file is missing, so Error only records the fact and
        // a later Serialize can still create the file.
        if (!ConfigManager::ExistFile(ConfigName)) {
            engine::log::error("Config Error: " + ConfigName + " does not exist in the Data folder!");
            Error = true;
        }
        return;
    }

    ConfigManager::SetFilename(ConfigName);
    // A name that does not pass leaves the preference as it was, so a level goes on using the name
    // stored before.
    if (isConfinedName(ConfigName)) engine::Preferences::setString(kConfigPreference, ConfigName);
    if (!ConfigManager::ExistFile(ConfigName)) {
        engine::log::warning("<color=yellow>Config Warning: " + ConfigName +
                             " does not exist in the Data folder! Config will be created automatically.</color>");
        Error = true;
    }
}

std::optional<std::string> ConfigHandler::Deserialize(std::string_view section, std::string_view key) {
    return ConfigManager::Deserialize(section, key);
}

const Orvanthe::Configuration::ConfigSection* ConfigHandler::DeserializeSection(const std::string& section) {
    return ConfigManager::DeserializeSection(section);
}

ConfigManager::WriteHandle ConfigHandler::Serialize(std::string_view section, std::string_view key,
                                                    std::string_view value) {
    return ConfigManager::Serialize(section, key, value);
}

ConfigManager::WriteHandle ConfigHandler::Serialize(std::string_view section,
                                                    const Orvanthe::Configuration::ConfigSection& values) {
    return ConfigManager::Serialize(section, values);
}

void ConfigHandler::CreateSection(const std::string& section) { ConfigManager::CreateSection(section); }

bool ConfigHandler::ContainsSection(const std::string& section) { return ConfigManager::ContainsSection(section); }

bool ConfigHandler::ContainsSectionKey(std::string_view section, std::string_view key) {
    return ConfigManager::ContainsSectionKey(section, key);
}

void ConfigHandler::RemoveSectionKey(std::string_view section, std::string_view key) {
    ConfigManager::RemoveSectionKey(section, key);
}

void ConfigHandler::RemoveSection(const std::string& section) { ConfigManager::RemoveSection(section); }

bool ConfigHandler::ExistFile(const std::string& file) { return ConfigManager::ExistFile(file); }

std::string ConfigHandler::GetKey(int index) {
    const auto& keys = ConfigManager::ConfigKeysCache;
    // The size is cast to int so that the comparison stays signed. With 3 keys read, indexes 0 to
    // 2 pass, and -1 or 3 is logged and gives an empty string.
    if (index < 0 || index >= static_cast<int>(keys.size())) {
        engine::log::error("Config Error: key index " + std::to_string(index) + " is outside the " +
                           std::to_string(keys.size()) + " keys read");
        return {};
    }
    return keys[static_cast<std::size_t>(index)];
}

// Counts key lines, not distinct names: a key found in two sections counts twice. Valid indexes
// for GetKey run from 0 to this count minus 1.
int ConfigHandler::GetKeysCount() { return static_cast<int>(ConfigManager::ConfigKeysCache.size()); }

int ConfigHandler::GetKeysSectionCount(const std::string& section) { return ConfigManager::GetSectionKeys(section); }

void ConfigHandler::ShowSpinner(float seconds) {
    if (Spinner.get() == nullptr) return;
    startSequence("Spinning", Spinning(seconds));
}

engine::Sequence ConfigHandler::Spinning(float seconds) {
    if (engine::GameObject* spinner = Spinner.get()) spinner->setActive(true);
    co_await engine::seconds(seconds);
    // The reference is asked again after the wait, since the object may have gone meanwhile and a
    // pointer taken before the wait could be stale.
    if (engine::GameObject* spinner = Spinner.get()) spinner->setActive(false);
}

void ConfigHandler::describe(engine::TypeInfo<ConfigHandler>& t) {
    t.field("ConfigName", &ConfigHandler::ConfigName);
    t.field("savePath", &ConfigHandler::savePath);
    t.field("showDebug", &ConfigHandler::showDebug);
    t.field("Spinner", &ConfigHandler::Spinner);
    t.field("Error", &ConfigHandler::Error);
    t.method("DeserializeSection", &ConfigHandler::DeserializeSection);
    t.method("CreateSection", &ConfigHandler::CreateSection);
    t.method("ContainsSection", &ConfigHandler::ContainsSection);
    t.method("RemoveSection", &ConfigHandler::RemoveSection);
    t.method("ExistFile", &ConfigHandler::ExistFile);
    t.method("GetKey", &ConfigHandler::GetKey);
    t.method("GetKeysCount", &ConfigHandler::GetKeysCount);
    t.method("GetKeysSectionCount", &ConfigHandler::GetKeysSectionCount);
    t.method("ShowSpinner", &ConfigHandler::ShowSpinner);
    // This is the name ShowSpinner passes to startSequence; keep the two alike.
    t.sequence("Spinning", &ConfigHandler::Spinning);
}
