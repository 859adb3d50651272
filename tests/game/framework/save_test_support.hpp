// Test helpers for the save tests: the application folders of a new run in a fresh temp folder.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/platform/application.hpp"
#include "engine/platform/background_task.hpp"
#include "engine/platform/preferences.hpp"
#include "game/framework/json_manager.hpp"

namespace save_test {

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

/// Folders and preferences of a new run in a temporary folder, the save store empty and background
/// writes run inline; everything is put back and the folder removed afterwards. Declare it before the
/// test world, so the world goes first.
struct Sandbox {
    std::filesystem::path root;

    Sandbox() {
        static std::atomic<int> counter{0};
        root = std::filesystem::temp_directory_path() /
               ("narei-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::Application::resetForTests();
        engine::Application::setDataPath((root / "data").string());
        engine::Application::setDocumentsPath((root / "documents").string());
        engine::Application::setPersistentDataPath((root / "persistent").string());
        engine::Preferences::resetForTests();
        Orvanthe::JsonManager::JsonManager::resetForTests();
        engine::BackgroundTask::setRunInline(true);
    }
    ~Sandbox() {
        Orvanthe::JsonManager::JsonManager::resetForTests();
        engine::BackgroundTask::setRunInline(false);
        engine::Preferences::resetForTests();
        engine::Application::resetForTests();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    std::filesystem::path saves() const { return root / "data" / "Data" / "SavedGame"; }
    std::filesystem::path handOver() const { return root / "data" / "Data" / "_nextSceneData.dat"; }
};

}  // namespace save_test
