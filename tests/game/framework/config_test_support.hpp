// Test helpers for the configuration and input tests: application folders in a fresh temp folder.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/platform/application.hpp"
#include "engine/platform/preferences.hpp"
#include "game/framework/config_manager.hpp"

namespace config_test {

/// Points every application folder into a fresh temporary folder and starts the configuration store
/// and the preferences empty; removes the folder afterwards.
class Sandbox {
public:
    Sandbox() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("narei-config-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engine::Application::resetForTests();
        engine::Application::setDataPath((root_ / "data").string());
        engine::Application::setDocumentsPath((root_ / "documents").string());
        engine::Application::setPersistentDataPath((root_ / "persistent").string());
        engine::Preferences::resetForTests();
        Orvanthe::Configuration::ConfigManager::resetForTests();
    }
    ~Sandbox() {
        Orvanthe::Configuration::ConfigManager::resetForTests();
        engine::Preferences::resetForTests();
        engine::Application::resetForTests();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    std::string root() const { return root_.string(); }
    /// The game-data configuration folder, "<data>/Data".
    std::string dataFolder() const { return (root_ / "data" / "Data").string(); }
    std::string configFile(const std::string& name = "GameConfig.cfg") const {
        return (root_ / "data" / "Data" / name).string();
    }

    void writeConfig(const std::string& text, const std::string& name = "GameConfig.cfg") const {
        std::filesystem::create_directories(dataFolder());
        std::ofstream(configFile(name), std::ios::binary) << text;
    }
    std::optional<std::string> readConfig(const std::string& name = "GameConfig.cfg") const {
        std::ifstream in(configFile(name), std::ios::binary);
        if (!in) return std::nullopt;
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int entryCount() const {
        int n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dataFolder())) ++n;
        return n;
    }

private:
    std::filesystem::path root_;
};

/// The whole store as text, one "section/key=value" per line, in store order.
inline std::string dumpStore() {
    std::string out;
    for (const auto& [section, keys] : Orvanthe::Configuration::ConfigManager::ConfigDictionary) {
        if (keys.empty()) out += section + "/\n";
        for (const auto& [key, value] : keys) out += section + "/" + key + "=" + value + "\n";
    }
    return out;
}

}  // namespace config_test
