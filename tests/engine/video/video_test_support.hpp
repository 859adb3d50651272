// A throw-away streaming-assets folder for video and bundle tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/application.hpp"
#include "engine/platform/files.hpp"

namespace engine::testing {

/// Points the streaming-assets folder at a fresh temporary folder; removes it afterwards.
class StreamingFolder {
public:
    StreamingFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string leaf = "narei-video-" + std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : leaf) {
            if (c == '/') c = '_';  // parameterised names carry slashes
        }
        path_ = (std::filesystem::temp_directory_path() / leaf).string();
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        Application::setStreamingAssetsPath(path_);
    }
    ~StreamingFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        Application::resetForTests();
    }
    const std::string& path() const { return path_; }

    /// Writes `<folder>/<bundle>/manifest.json`.
    void addBundle(const std::string& bundle, const std::string& manifest) const {
        std::filesystem::create_directories(path_ + "/" + bundle);
        files::writeText(path_ + "/" + bundle + "/manifest.json", manifest);
    }

private:
    std::string path_;
};

}  // namespace engine::testing
